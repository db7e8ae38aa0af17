/*
 * Checks the data files that go with the program: a text library of characters and pictures, and
 * two wave sounds. Their places come from the build through LUMETTA_FONT_FILE and
 * LUMETTA_PROGRAM_DIR. The library is first checked as raw bytes for its line ends, then split
 * into entries whose names, widths and columns are tested. The sounds are walked chunk by chunk
 * into a small record, from which length and loudness are judged.
 */
#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A file that cannot be opened is recorded as a failure, but the caller still goes on, with an
// empty array, because a fatal assertion cannot be used in a function that returns a value.
QByteArray readAll(const char* path) {
    QFile f(QString::fromLocal8Bit(path));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path;
    return f.readAll();
}

// The width stays text, so that its spelling can be checked before it is read as a number.
struct Entry {
    QString name;
    QString width;
    QStringList columns;
};

// Reads the library the way the picture editor does: a name line is the
// first line or follows an empty line, then the width line, then the
// column lines up to the next empty line.
std::vector<Entry> entries(const QByteArray& text) {
    // Text ending in an empty line splits into two empty strings at the end; the last only marks
    // the end of the text and is dropped. An empty text still gives one string, so there is
    // something to remove.
    QStringList lines = QString::fromLatin1(text).split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the last line end
    std::vector<Entry> out;
    for (qsizetype i = 0; i < lines.size();) {
        if (lines[i].isEmpty()) {
            ++i;
            continue;
        }
        // A name on the very last line gets an empty width, which the width pattern then rejects.
        // The entry named by a single space is found too, since its line is not empty.
        Entry e{lines[i], i + 1 < lines.size() ? lines[i + 1] : QString(), {}};
        i += 2;
        while (i < lines.size() && !lines[i].isEmpty())
            e.columns << lines[i++];
        out.push_back(e);
    }
    return out;
}

class PictureLibrary : public ::testing::Test {
protected:
    QByteArray text = readAll(LUMETTA_FONT_FILE);
};

TEST_F(PictureLibrary, LinesEndInCrLfAndTheFileEndsWithAnEmptyLine) {
    ASSERT_FALSE(text.isEmpty());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at " << i;
        }
        if (text[i] == '\r') {
            ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare CR at " << i;
        }
    }
    EXPECT_TRUE(text.endsWith("\r\n\r\n"));
}

TEST_F(PictureLibrary, EveryEntryIsWellFormed) {
    const QRegularExpression column(QStringLiteral("^[0-9A-F]{4}$"));
    // Refuses a leading zero or plus sign, so "7" passes and "07" fails. Zero and negative numbers
    // match here but fail the checks against the column count below.
    const QRegularExpression width(QStringLiteral("^(0|-?[1-9][0-9]*)$"));
    const auto all = entries(text);
    ASSERT_FALSE(all.empty());
    for (const Entry& e : all) {
        SCOPED_TRACE(e.name.toStdString());
        ASSERT_TRUE(width.match(e.width).hasMatch()) << e.width.toStdString();
        EXPECT_EQ(e.width.toInt(), e.columns.size());
        EXPECT_GE(e.width.toInt(), 1);
        for (const QString& c : e.columns)
            EXPECT_TRUE(column.match(c).hasMatch()) << c.toStdString();
    }
}

TEST_F(PictureLibrary, HoldsEveryPrintableCharacterAndSomePictures) {
    QSet<QString> names;
    int pictures = 0;
    for (const Entry& e : entries(text)) {
        EXPECT_FALSE(names.contains(e.name)) << "twice: " << e.name.toStdString();
        names.insert(e.name);
        // A name of one character is that character's entry; a longer name is a picture.
        pictures += e.name.size() >= 2 ? 1 : 0;
    }
    for (int c = 32; c <= 126; ++c)
        EXPECT_TRUE(names.contains(QString(QChar(c)))) << "missing '" << char(c) << "'";
    EXPECT_GE(pictures, 4);
    for (const char* name : {"Smile", "Heart", "Star", "Arrow"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
}

TEST_F(PictureLibrary, LettersLightSomethingExceptTheSpace) {
    for (const Entry& e : entries(text)) {
        if (e.name.size() != 1)
            continue;
        // The equality works both ways: the space must have only "0000" columns, and every other
        // single character at least one that differs.
        const bool dark = std::all_of(e.columns.begin(), e.columns.end(),
                                      [](const QString& c) { return c == QLatin1String("0000"); });
        EXPECT_EQ(dark, e.name == QLatin1String(" ")) << e.name.toStdString();
    }
}

// The zeros remain when a chunk is absent, so a file without a format chunk fails the checks on
// its values.
struct Wave {
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0, byteRate = 0, dataBytes = 0;
    int peak = 0;
};

// Reads a little-endian number by starting at its highest byte: 44 AC 00 00 gives 0xAC44, or
// 44100. The cast to an unsigned byte keeps values above 7F from spreading their sign. The caller
// must keep the whole range inside the array.
std::uint32_t le(const QByteArray& b, qsizetype at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | std::uint8_t(b[at + i]);
    return v;
}

Wave readWave(const QByteArray& b) {
    Wave w;
    EXPECT_GE(b.size(), 44);
    if (b.size() < 44)
        return w;
    EXPECT_EQ(b.left(4), "RIFF");
    EXPECT_EQ(b.mid(8, 4), "WAVE");
    // The size in the RIFF header leaves out the first 8 bytes, the tag and the size itself.
    EXPECT_EQ(le(b, 4, 4), std::uint32_t(b.size() - 8));
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const std::uint32_t size = le(b, at + 4, 4);
        if (id == "fmt ") {
            // A chunk's body starts 8 bytes after its tag, so the sample width, 14 bytes into the
            // format body, is at 22.
            w.format = std::uint16_t(le(b, at + 8, 2));
            w.channels = std::uint16_t(le(b, at + 10, 2));
            w.rate = le(b, at + 12, 4);
            w.byteRate = le(b, at + 16, 4);
            w.bits = std::uint16_t(le(b, at + 22, 2));
        } else if (id == "data") {
            w.dataBytes = size;
            EXPECT_LE(at + 8 + qsizetype(size), b.size());
            for (qsizetype i = at + 8; w.bits == 16 && i + 1 < at + 8 + size; i += 2)
                w.peak = std::max(w.peak, std::abs(int(std::int16_t(le(b, i, 2)))));
        }
        // Chunks are padded to an even length: one of 5 bytes is passed by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return w;
}

TEST(Sounds, AreValidPcmOfTheirLength) {
    struct Sound {
        const char* file;
        double shortest, longest;
    };
    const Sound sounds[] = {{"corny.wav", 1.5, 2.5}, {"Sound2.wav", 0.1, 0.999}};
    for (const Sound& s : sounds) {
        SCOPED_TRACE(s.file);
        const Wave w =
            readWave(readAll((QByteArray(LUMETTA_PROGRAM_DIR "/") + s.file).constData()));
        EXPECT_EQ(w.format, 1); // PCM
        EXPECT_TRUE(w.channels == 1 || w.channels == 2);
        EXPECT_TRUE(w.bits == 8 || w.bits == 16);
        ASSERT_GT(w.rate, 0u);
        EXPECT_EQ(w.byteRate, w.rate * w.channels * w.bits / 8);
        // For example, 88200 data bytes at 44100 bytes a second last 2 seconds.
        const double seconds = double(w.dataBytes) / w.byteRate;
        EXPECT_GE(seconds, s.shortest);
        EXPECT_LE(seconds, s.longest);
        EXPECT_GT(w.peak, 3000) << "silent";
    }
}

} // namespace
