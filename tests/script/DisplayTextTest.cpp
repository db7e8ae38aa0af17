/*
 * Follows text from the entry box through the script list into the saved file. The box drops
 * characters the file's eight-bit encoding cannot hold, however they are entered, so what the list
 * shows can be written and read back unchanged.
 */
#include "EditorFixture.h"

#include "core/Program.h"
#include "core/TextFile.h"
#include "output/ProjectCommands.h"
#include "output/ScriptFile.h"
#include "output/ScriptOutput.h"
#include "support/QtPrint.h"
#include "support/Typing.h"

namespace {

using DisplayText = EditorTest;

TEST_F(DisplayText, TakesOnlyCharactersTheScriptFileCanHold) {
    for (Entry entry : entries) {
        for (const EnteredText& t : enteredTexts) {
            SCOPED_TRACE(std::string(entryName(entry)) + " " + t.kind);
            ed->txtDisplay->clear();
            enterText(ed->txtDisplay, entry, t.entered);
            EXPECT_EQ(ed->txtDisplay->text(), t.kept);
        }
    }
}

// The cursor starts between a and b and moves past the two kept characters, from 1 to 3. The emoji
// takes two QChars, and both must go.
TEST_F(DisplayText, RefusedCharactersLeaveTheRestWhereItWas) {
    ed->txtDisplay->setText(QStringLiteral("ab"));
    ed->txtDisplay->setCursorPosition(1);
    enterText(ed->txtDisplay, Entry::Pasted, QStringLiteral("\u65e5x\U0001F600y\u263a"));
    EXPECT_EQ(ed->txtDisplay->text(), QStringLiteral("axyb"));
    EXPECT_EQ(ed->txtDisplay->cursorPosition(), 3);
    // Code that sets the text is held to the same characters.
    ed->txtDisplay->setText(QStringLiteral("5\u20ac note"));
    EXPECT_EQ(ed->txtDisplay->text(), QStringLiteral("5 note"));
}

TEST_F(DisplayText, TheSavedScriptFileHoldsWhatTheListShows) {
    QStringList shown;
    for (const EnteredText& t : enteredTexts) {
        // An empty text would be refused with a message instead of adding a row.
        if (t.kept.isEmpty())
            continue;
        ed->txtDisplay->clear();
        typeText(ed->txtDisplay, t.entered);
        clickPad(padPoint[10]);
        shown << u'"' + t.kept + u'"';
    }
    EXPECT_EQ(rowTexts(), shown);
    ASSERT_TRUE(frm->commands->output->WriteScriptFile());
    const QStringList saved = scriptLinesFromText(fromEightBit(readFile(globals().ScriptFile)));
    EXPECT_EQ(saved, ed->lstscript);
    ASSERT_EQ(saved.size(), shown.size());
    // The section runs from the first "text=" to the end of the line, so a text containing that
    // word stays whole.
    for (qsizetype i = 0; i < saved.size(); ++i)
        EXPECT_EQ(u'"' + saved[i].section(QStringLiteral("text="), 1) + u'"', shown[i]);
}

} // namespace
