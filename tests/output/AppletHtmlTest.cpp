/*
 * Checks the text that appletHtml() builds from the options and a script name, the page that
 * previewPageText() wraps around it, and the naming and deletion of preview pages. The naming
 * tests belong together: previewPageName() makes the names, isPreviewPageName() recognises them,
 * and deletePreviewPages() must remove files of that form and leave the rest. Only the deletion
 * test needs a directory; the others compare strings.
 */
#include "output/AppletHtml.h"
#include "support/QtPrint.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QTime>

#include <gtest/gtest.h>

namespace {

TEST(AppletHtml, IsTheAppletTagWithOneParameterALine) {
    // Only the LED style and the border are set. The other option values in the expected text are
    // the defaults of AppletOptions, so changing a default breaks this test. The text has no line
    // break after the closing tag; the page adds its own.
    AppletOptions o;
    o.ledStyle = "Squares";
    o.border = false;
    const QString expected = "<APPLET CODE=\"Lumetta.class\" WIDTH=\"500\" HEIGHT=\"100\">\r\n"
                             "<PARAM NAME=\"script\" VALUE=\"script3.scp\">\r\n"
                             "<PARAM NAME=\"fontfile\" VALUE=\"font.fnt\">\r\n"
                             "<PARAM NAME=\"ledspaces\" VALUE=\"1\">\r\n"
                             "<PARAM NAME=\"spacewidth\" VALUE=\"5\">\r\n"
                             "<PARAM NAME=\"backcolor\" VALUE=\"192,192,192\">\r\n"
                             "<PARAM NAME=\"appcolor\" VALUE=\"0,0,0\">\r\n"
                             "<PARAM NAME=\"ledstyle\" VALUE=\"Squares\">\r\n"
                             "<PARAM NAME=\"border\" VALUE=\"No\">\r\n"
                             "<PARAM NAME=\"bordercolor\" VALUE=\"128,128,128\">\r\n"
                             "<PARAM NAME=\"outerborder\" VALUE=\"3\">\r\n"
                             "<PARAM NAME=\"innerborder\" VALUE=\"3\">\r\n"
                             "<PARAM NAME=\"middleborder\" VALUE=\"3\">\r\n"
                             "</APPLET>";
    EXPECT_EQ(appletHtml(o, "script3.scp"), expected);
}

TEST(AppletHtml, EscapesEveryValue) {
    const QString hostile = "1\" onload=\"x()\"><b>&";
    const QString escaped = "1&quot; onload=&quot;x()&quot;&gt;&lt;b&gt;&amp;";
    AppletOptions o;
    // These are the text options. The border is a bool written as a word, so it can't carry
    // markup. A new text option has to be added here and to the count below.
    for (QString* value :
         {&o.width, &o.height, &o.ledSpaces, &o.spaceWidth, &o.ledBackColor, &o.appColor,
          &o.ledStyle, &o.borderColor, &o.outerBorder, &o.innerBorder, &o.middleBorder})
        *value = hostile;
    const QString html = appletHtml(o, hostile);
    EXPECT_FALSE(html.contains(hostile));
    EXPECT_FALSE(html.contains("<b>"));
    // Twelve is the eleven options and the script name. The exact match also rules out double
    // escaping, which would turn &quot; into &amp;quot;.
    EXPECT_EQ(html.count(escaped), 12) << html.toStdString();
}

TEST(PreviewPage, CentresTheAppletInAWholePage) {
    const QString html = appletHtml({}, "script1.scp");
    const QString page = previewPageText(html);
    EXPECT_TRUE(page.startsWith("<HTML>\r\n"));
    // The applet text must appear in the page unchanged, between line breaks that the page
    // supplies.
    EXPECT_TRUE(page.contains("<CENTER>\r\n" + html + "\r\n</CENTER>"));
    EXPECT_TRUE(page.endsWith("</HTML>\r\n"));
}

TEST(PreviewPage, NameIsLedAndTheTimeOfDay) {
    // Hour, minute and second are padded to two digits: 9:05:07 gives 090507. Without the padding
    // the name would fall short of the six digits that the recogniser below accepts.
    EXPECT_EQ(previewPageName(QTime(9, 5, 7)), "led090507.htm");
    EXPECT_EQ(previewPageName(QTime(23, 59, 59)), "led235959.htm");
}

TEST(PreviewPage, OnlyItsOwnNamesCountAsPreviewPages) {
    // The rejected names each miss the pattern in a different way: too few or too many digits,
    // letters, upper case, a longer extension, or text in front.
    const std::pair<const char*, bool> cases[] = {
        {"led000000.htm", true},   {"led235959.htm", true},   {"led12345.htm", false},
        {"led1234567.htm", false}, {"ledger.htm", false},     {"led12345a.htm", false},
        {"LED123456.HTM", false},  {"led123456.html", false}, {"xled123456.htm", false},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(isPreviewPageName(QString::fromLatin1(name)), expected) << name;
}

class PreviewPagesOnDisk : public TestProgram {};

TEST_F(PreviewPagesOnDisk, DeletesOnlyPreviewPages) {
    for (const char* name :
         {"led000000.htm", "led123456.htm", "ledger.htm", "led12345.htm", "font.fnt"})
        writeFile(name, "x");
    EXPECT_EQ(deletePreviewPages(dir.path()), 2);
    QStringList left = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    // This is the whole directory, so a file left there by the base fixture would fail the test.
    // By name, '1' sorts before 'g', which puts led12345.htm ahead of ledger.htm.
    EXPECT_EQ(left, QStringList({"font.fnt", "led12345.htm", "ledger.htm"}));
}

} // namespace
