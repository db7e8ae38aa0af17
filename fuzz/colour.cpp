// The colour texts: any text reads as some colour value, and every value's
// padded and plain texts, and its QColor, read back as that value's colour.
// Input: a colour text.

#include "FuzzCheck.h"

#include "core/Colour.h"

#include <cstring>

namespace {

void roundTrips(ColourValue value) {
    const ColourValue colour = value & 0xFFFFFF;
    const QString padded = PaddedColourText(value);
    fuzzCheck(padded.size() == 11, "the padded text's form", padded);
    fuzzCheck(ParseColour(padded) == colour, "the padded text", padded, QString::number(colour));
    const QString plain = PadColourFields(PlainColourText(value));
    fuzzCheck(ParseColour(plain) == colour, "the plain text padded", plain,
              QString::number(colour));
    fuzzCheck(fromQColor(toQColor(value)) == colour, "the QColor", QString::number(value),
              QString::number(colour));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzzText(data, size);
    roundTrips(ParseColour(text));
    ParseColour(PadColourFields(text));
    if (size >= sizeof(ColourValue)) {
        ColourValue raw;
        std::memcpy(&raw, data, sizeof raw);
        roundTrips(raw);
    }
    return 0;
}
