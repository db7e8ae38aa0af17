/*
 * Checks the text form of a project and its way to disk and back. projectFileText turns a Project
 * into eleven records of fixed width, and parseProjectFile reads such text or refuses it with a
 * reason; writeProjectFile and readProjectFile do the same with a file. The sample project and the
 * padding helper give the cases a known value and the exact layout to compare with or to spoil.
 */
#include "output/ProjectFile.h"
#include "support/QtPrint.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

Project sample() {
    Project p;
    p.scriptFile = "script7.scp";
    p.options.width = "325";
    p.options.height = "75";
    p.options.ledSpaces = "2";
    p.options.spaceWidth = "12";
    p.options.ledBackColor = "010,020,030";
    p.options.appColor = "1,2,3";
    p.options.ledStyle = "Squares";
    p.options.borderColor = "255,255,000";
    p.options.outerBorder = "4";
    p.options.innerBorder = "0";
    p.options.middleBorder = "10";
    p.options.border = false;
    return p;
}

// One record is the value filled up with spaces to 64 characters, then CR and LF, 66 in total.
// leftJustified does not cut a longer value.
QString pad(const QString& value) {
    return value.leftJustified(64, u' ') + "\r\n";
}

TEST(ProjectFileText, IsElevenPaddedRecordsInOrder) {
    // Thirteen fields fit into eleven records because the border sizes share one, in the order
    // outer, inner, middle: 4, 0 and 10 give 4,0,10. The border switch is written as a word, No
    // for false.
    const QString expected = pad("script7.scp") + pad("325") + pad("75") + pad("2") + pad("12") +
                             pad("010,020,030") + pad("1,2,3") + pad("Squares") +
                             pad("255,255,000") + pad("4,0,10") + pad("No");
    EXPECT_EQ(projectFileText(sample()), expected);
    EXPECT_EQ(projectFileText(sample()).size(), 11 * 66);
}

TEST(ProjectFileText, ReadsBackAsTheSameProject) {
    Project defaults;
    defaults.scriptFile = "script1.scp";
    Project spaced = sample();
    spaced.options.appColor = "0, 0, 0"; // inner spaces belong to the value
    for (const Project& p : {defaults, sample(), spaced}) {
        QString error;
        const auto back = parseProjectFile(projectFileText(p), &error);
        ASSERT_TRUE(back) << error.toStdString();
        EXPECT_EQ(*back, p);
    }
}

TEST(ProjectFileText, KeepsEveryRecordOneLineOfSixtyFourCharacters) {
    Project p = sample();
    // Too long a value is cut, here from 70 nines to 64, and CR and LF turn into a space each, so
    // the colour comes back with two spaces. Left as they are, both would break the layout the
    // parser insists on.
    p.options.width = QString(70, u'9');
    p.options.borderColor = "1\r\n2";
    QString error;
    const auto back = parseProjectFile(projectFileText(p), &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(back->options.width, QString(64, u'9'));
    EXPECT_EQ(back->options.borderColor, "1  2");
}

TEST(ParseProjectFile, RefusesWhatIsNotElevenRecords) {
    const QString good = projectFileText(sample());
    QStringList lines = good.split("\r\n");
    lines.removeLast(); // the text ends with a line end
    // Swaps one record, counted from 0, and joins the text again. The record is given without its
    // line end, hence the chopped(2) on padded ones.
    const auto with = [&](int index, const QString& record) {
        QStringList l = lines;
        l[index] = record;
        return l.join("\r\n") + "\r\n";
    };
    struct Case {
        const char* what;
        QString text;
    };
    // Wrong values are padded to 64 characters, so that the value and not the length causes the
    // refusal. The short and long records test the length, with 2 and 65 characters.
    const Case cases[] = {
        {"empty file", ""},
        {"ten records", QStringList(lines.mid(0, 10)).join("\r\n") + "\r\n"},
        {"twelve records", good + pad("extra")},
        {"no line end after the last record", good.chopped(2)},
        {"a short record", with(2, "75")},
        {"a long record", with(2, QString(65, u'7'))},
        {"LF line ends", QString(good).replace("\r\n", "\n")},
        {"a carriage return inside a record", with(4, pad("1\r2").chopped(2))},
        {"an unknown LED style", with(7, pad("Triangles").chopped(2))},
        {"two border sizes", with(9, pad("3,3").chopped(2))},
        {"an unknown border switch", with(10, pad("Maybe").chopped(2))},
        {"text that is not a project", "[General]\r\nDisable DDE=yes\r\n"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(parseProjectFile(c.text, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
}

TEST(ParseProjectFile, TakesStyleAndBorderWordsInAnyLetterCase) {
    QString text = projectFileText(sample());
    text.replace(pad("Squares"), pad("SQUARES")).replace(pad("No"), pad("no"));
    // The error pointer may be null. The style comes back in the program's own spelling, whatever
    // the file's letter case.
    const auto p = parseProjectFile(text, nullptr);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->options.ledStyle, "Squares");
    EXPECT_FALSE(p->options.border);
}

class ProjectFileOnDisk : public TestProgram {};

TEST_F(ProjectFileOnDisk, WriteReplacesTheFileAndReadGivesItBack) {
    writeFile("sign.led", "old contents");
    ASSERT_TRUE(writeProjectFile(programFile("sign.led"), sample()));
    QString error;
    const auto back = readProjectFile(programFile("sign.led"), &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(*back, sample());
}

TEST_F(ProjectFileOnDisk, FailedWriteLeavesNothingBehind) {
    // A directory holds the name, so the write must fail, and the empty list of files shows that
    // no partial file stays behind.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.led"));
    EXPECT_FALSE(writeProjectFile(programFile("taken.led"), sample()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
    EXPECT_FALSE(writeProjectFile(programFile("missing/sign.led"), sample()));
}

TEST_F(ProjectFileOnDisk, ReadOfMissingFileSaysSo) {
    QString error;
    EXPECT_FALSE(readProjectFile(programFile("none.led"), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
