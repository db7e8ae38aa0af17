// Draws every picture of the artwork (src/artwork/ArtworkDraw.h) and writes
// their pixels, slot by slot (src/artwork/ArtworkStore.h), as a C++ source
// file: artwork-store <ArtworkPixels.cpp>. The program then carries its
// pictures ready-made instead of drawing them while it starts.
#include "artwork/ArtworkDraw.h"
#include "artwork/ArtworkStore.h"
#include "platform/Fonts.h"

#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

constexpr qsizetype alignment = 16;
constexpr qsizetype bytesPerSourceLine = 32;

QByteArray escaped(const uchar* bytes, qsizetype count) {
    static const char digits[] = "0123456789abcdef";
    QByteArray text;
    text.reserve(count * 4 + 8);
    text += "    \"";
    for (qsizetype k = 0; k < count; ++k) {
        text += "\\x";
        text += digits[bytes[k] >> 4];
        text += digits[bytes[k] & 15];
    }
    text += "\"\n";
    return text;
}

} // namespace

int main(int argc, char** argv) {
    // Whatever the desktop's text settings, the pictures come out the same.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ArtworkPixels.cpp\n", argv[0]);
        return 2;
    }
    // Drawn as under the program's own look: text in the pictures takes what
    // its font leaves open, the width among it, from the application's font.
    QGuiApplication::setFont(ClassicFont());

    QByteArray table, pixels;
    QByteArray stored;
    for (int slot = 0; slot < artwork::store::SlotCount; ++slot) {
        const QImage image = artwork::draw::storedPicture(slot);
        if (image.isNull()) {
            std::fprintf(stderr, "slot %d has no picture\n", slot);
            return 1;
        }
        table += QByteArray("    {") + QByteArray::number(image.width()) + ", " +
                 QByteArray::number(image.height()) + ", " +
                 QByteArray::number(int(image.format())) + ", " +
                 QByteArray::number(image.bytesPerLine()) + ", " +
                 QByteArray::number(stored.size()) + "},\n";
        stored.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        stored.append((alignment - stored.size() % alignment) % alignment, '\0');
    }
    for (qsizetype at = 0; at < stored.size(); at += bytesPerSourceLine)
        pixels += escaped(reinterpret_cast<const uchar*>(stored.constData()) + at,
                          qMin(bytesPerSourceLine, stored.size() - at));

    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    out.write("// Written by artwork-store at build time: every picture's pixels.\n"
              "#include \"artwork/ArtworkStore.h\"\n\n"
              "namespace artwork::store {\n\n"
              "const Picture pictures[SlotCount] = {\n" +
              table +
              "};\n\n"
              "alignas(16) const unsigned char pixels[] =\n" +
              pixels +
              "    ;\n\n"
              "} // namespace artwork::store\n");
    if (!out.flush() || !out.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
