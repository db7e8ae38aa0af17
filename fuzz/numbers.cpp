// The number texts: any text reads by both rules, and the texts the program
// writes for a number read back as that number: the plain text exactly, the
// format pictures within their rounding. Input: one byte choosing the locale,
// then a number text.

#include "FuzzCheck.h"

#include "core/Numbers.h"

#include <QLocale>

#include <array>
#include <cmath>

namespace {

void roundTrips(double value, bool pointIsDecimal) {
    if (!(std::isnormal(value) || value == 0))
        return;
    const QString plain = plainNumberText(value);
    const std::optional<double> read = strictNumber(plain);
    fuzzCheck(read.has_value(), "the plain text", plain);
    fuzzCheck(plainNumberText(*read) == plain, "the plain text", plainNumberText(*read), plain);
    if (pointIsDecimal)
        fuzzCheck(leadingNumber(plain) == *read, "the plain text's leading number",
                  QString::number(leadingNumber(plain), 'g', 17), plain);

    if (std::fabs(value) >= 1e9)
        return;
    struct Picture {
        const char* picture;
        double halfStep;
    };
    for (const Picture p :
         {Picture{"000", 0.5}, Picture{"##0.000", 0.0005}, Picture{"####0.000", 0.0005}}) {
        const QString formatted = formatNumber(value, QString::fromLatin1(p.picture));
        const std::optional<double> back = strictNumber(formatted);
        fuzzCheck(back.has_value(), p.picture, formatted, plain);
        // Half a step of the picture, and the binary error of both numbers.
        const double slack = p.halfStep + std::fabs(value) * 1e-14 + 1e-12;
        fuzzCheck(std::fabs(*back - value) <= slack, p.picture, formatted, plain);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static const std::array<QLocale, 4> locales = {
        QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France)};
    const std::size_t choice = data[0] % locales.size();
    QLocale::setDefault(locales[choice]);
    const QString text = fuzzText(data + 1, size - 1);

    const double leading = leadingNumber(text);
    const std::optional<double> strict = strictNumber(text);
    const bool pointIsDecimal = QLocale().decimalPoint() == QStringLiteral(".");
    roundTrips(leading, pointIsDecimal);
    if (strict)
        roundTrips(*strict, pointIsDecimal);
    return 0;
}
