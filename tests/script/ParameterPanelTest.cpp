/*
 * Checks the parameter panel: the spin buttons that step the three number boxes, the key rules of
 * the text box and the colour button. Rules are tried by calling the handlers directly with tables
 * of cases, and then again through real clicks and keys to see what reaches the widgets. The Tag
 * of btnColour is shared state: it names whichever of text box and list had the focus last. After
 * the list, a chosen colour also goes to the current entry if it is marked; after the text box it
 * goes only to the button. Reading numbers depends on the default locale, which one fixture
 * changes and puts back.
 */
#include "EditorFixture.h"

#include "core/Program.h"
#include "core/Units.h"
#include "platform/SpinButton.h"

#include <QTimer>

#include <functional>

namespace {

class PanelTest : public EditorTest {
protected:
    // Uses the same index as the spin buttons: 0 for the front gap, 1 for the end gap. Anything
    // else gives the delay box, so only 0 to 2 make sense here.
    TextBox* box(int index) const {
        return index == 0 ? ed->txtStartSpace : index == 1 ? ed->txtEndSpace : ed->txtDelay;
    }
};

TEST_F(PanelTest, DesignAndDefaults) {
    EXPECT_EQ(ed->txtDisplay->text(), "Enter Text Here!");
    EXPECT_EQ(ed->txtStartSpace->text(), "5");
    EXPECT_EQ(ed->txtEndSpace->text(), "5");
    EXPECT_EQ(ed->txtDelay->text(), "50");
    EXPECT_EQ(ed->btnColour->text(), "LED Text Color");
    EXPECT_EQ(ed->btnColour->color(), 0);
    EXPECT_EQ(ed->btnColour->Tag, "");
    EXPECT_EQ(ed->txtDisplay->geometry(), twipsRect(2670, 555, 4470, 330));
    EXPECT_EQ(ed->lvwScript->geometry(), twipsRect(2640, 1050, 5265, 3735));
    EXPECT_FALSE(ed->picHelpBalloon->isVisible());
    EXPECT_FALSE(ed->picHelpBalloon->isEnabled());
    for (const char* name :
         {"picControl(0)", "fraParams",     "Frame3",      "lblStartSpace", "txtStartSpace",
          "spnSpace(0)",   "lblEndSpace",   "txtEndSpace", "spnSpace(1)",   "lblDelay",
          "txtDelay",      "spnSpace(2)",   "btnColour",   "txtDisplay",    "lvwScript",
          "btnScriptUp",   "btnScriptDown", "btnGreenUP",  "btnGreenDown",  "txtIndex",
          "picHelpBalloon"})
        EXPECT_NE(frm->findChild<QWidget*>(name), nullptr) << name;
    // Only index 0 of the array is on view; the other eleven exist but stay hidden.
    for (int k = 1; k <= 11; ++k)
        EXPECT_FALSE(ed->pad->picControl[k]->isVisible());
    EXPECT_EQ(frm->imglstScript.count(), 11);
}

struct SpinCase {
    const char* name;
    int index;
    bool up;
    const char* before;
    const char* after;
};

class Spin : public PanelTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(Spin, StepsTheBox) {
    const SpinCase& c = GetParam();
    box(c.index)->setText(c.before);
    if (c.up)
        ed->panel->spnSpace_SpinUp(c.index);
    else
        ed->panel->spnSpace_SpinDown(c.index);
    EXPECT_EQ(box(c.index)->text(), c.after);
}

// Up on a gap box reads the leading number, so "7x" becomes 8, while "abc" and an empty box count
// as 0 and become 1. Down wants the whole text to be a number, so "7x" stays. The delay moves in
// steps of 50 and is strict both ways, though blanks around the number are allowed. Down stops at
// 0, as in 0.5 to 0 or 30 to 0, and a value already below 0 is left alone.
INSTANTIATE_TEST_SUITE_P(Steps, Spin,
                         ::testing::Values(SpinCase{"StartUp", 0, true, "5", "6"},
                                           SpinCase{"StartUpEmpty", 0, true, "", "1"},
                                           SpinCase{"StartUpFraction", 0, true, "2.5", "3.5"},
                                           SpinCase{"StartUpNotANumber", 0, true, "abc", "1"},
                                           SpinCase{"StartUpLeadingNumber", 0, true, "7x", "8"},
                                           SpinCase{"EndUp", 1, true, "5", "6"},
                                           SpinCase{"StartDownAtZero", 0, false, "0", "0"},
                                           SpinCase{"StartDownOne", 0, false, "1", "0"},
                                           SpinCase{"StartDownStopsAtZero", 0, false, "0.5", "0"},
                                           SpinCase{"StartDownNegativeStays", 0, false, "-3", "-3"},
                                           SpinCase{"StartDownNotANumber", 0, false, "abc", "abc"},
                                           SpinCase{"StartDownStrict", 0, false, "7x", "7x"},
                                           SpinCase{"EndDown", 1, false, "5", "4"},
                                           SpinCase{"DelayUp", 2, true, "50", "100"},
                                           SpinCase{"DelayUpNotANumber", 2, true, "abc", "abc"},
                                           SpinCase{"DelayUpEmpty", 2, true, "", ""},
                                           SpinCase{"DelayUpBlanks", 2, true, " 50 ", "100"},
                                           SpinCase{"DelayDown", 2, false, "50", "0"},
                                           SpinCase{"DelayDownAtZero", 2, false, "0", "0"},
                                           SpinCase{"DelayDownStopsAtZero", 2, false, "30", "0"},
                                           SpinCase{"DelayDownNotANumber", 2, false, "abc", "abc"},
                                           SpinCase{"DelayDownLarge", 2, false, "1000", "950"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelTest, EachStepLetsPendingEventsRun) {
    for (bool up : {true, false}) {
        bool ran = false;
        // A timer of zero fires only when events are processed. The test runs no event loop of its
        // own, so the flag can be set only from inside the step.
        QTimer::singleShot(0, [&] { ran = true; });
        if (up)
            ed->panel->spnSpace_SpinUp(0);
        else
            ed->panel->spnSpace_SpinDown(0);
        EXPECT_TRUE(ran);
    }
}

// Numbers the author reads follow the user's locale; the leading-number
// rule reads "." whatever it is.
class GermanLocale : public PanelTest {
protected:
    void SetUp() override {
        // Set before the editor is built, so that whatever reads the default locale during
        // construction gets the German one as well.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        PanelTest::SetUp();
    }
    void TearDown() override {
        PanelTest::TearDown();
        // The default locale holds for the whole process. Without this the later tests, which
        // expect a point as in "2.5", would fail depending on their order.
        QLocale::setDefault(QLocale::c());
    }
};

TEST_F(GermanLocale, DecimalSeparatorIsTheLocales) {
    ed->txtDelay->setText("1500");
    addEntry(padPoint[9], "");
    EXPECT_EQ(ed->lvwScript->itemText(1), "(Delay for 1,500 seconds)");
    ed->clearScript();
    ed->lstscript << "Pause delay=50";
    ed->RebuildScriptView();
    EXPECT_EQ(ed->lvwScript->itemText(1), "(Delay for 0,050 seconds)");

    // Down reads the whole text by the locale, so "2,5" is two and a half and becomes "1,5".
    ed->txtStartSpace->setText("2,5");
    ed->panel->spnSpace_SpinDown(0);
    EXPECT_EQ(ed->txtStartSpace->text(), "1,5");
    // Up takes the leading number, which ends at the comma: "1,5" counts as 1 and becomes "2",
    // without the fraction.
    ed->panel->spnSpace_SpinUp(0);
    EXPECT_EQ(ed->txtStartSpace->text(), "2");
    // With a point the leading number is the full 2.5. The sum 3.5 is then written by the locale,
    // with a comma.
    ed->txtEndSpace->setText("2.5");
    ed->panel->spnSpace_SpinUp(1);
    EXPECT_EQ(ed->txtEndSpace->text(), "3,5");
}

// 3 is just above the valid indexes and -1 just below. The handlers have to ignore both rather
// than fall through to one of the boxes.
TEST_F(PanelTest, OtherIndexChangesNothing) {
    ed->panel->spnSpace_SpinUp(3);
    ed->panel->spnSpace_SpinDown(-1);
    EXPECT_EQ(ed->txtStartSpace->text(), "5");
    EXPECT_EQ(ed->txtEndSpace->text(), "5");
    EXPECT_EQ(ed->txtDelay->text(), "50");
}

TEST_F(PanelTest, SpinnerHalvesRaiseUpAndDown) {
    SpinButton* spin = ed->panel->spnSpace[2];
    // Two pixels from the top lies in the upper half, which steps up; two from the bottom steps
    // down. From 100 the three lower clicks give 50, 0 and 0 again, so the last one tries the
    // lower limit through a real click.
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, 2));
    EXPECT_EQ(ed->txtDelay->text(), "100");
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, spin->height() - 2));
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, spin->height() - 2));
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, spin->height() - 2));
    EXPECT_EQ(ed->txtDelay->text(), "0");
    SpinButton* start = ed->panel->spnSpace[0];
    QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(start->width() / 2, 2));
    EXPECT_EQ(ed->txtStartSpace->text(), "6");
}

struct KeyCase {
    const char* name;
    const char* text;
    int keyCode;
    // Whether the handler sets the code it was given to 0, its way of saying that the key is to go
    // no further.
    bool discarded;
};

class KeyDownRule : public PanelTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyDownRule, DiscardsAsTheRuleSays) {
    const KeyCase& c = GetParam();
    ed->txtDisplay->setText(c.text);
    // A copy, because the handler takes the code by reference and changes it, while the case has
    // to keep the original for the comparison.
    int code = c.keyCode;
    ed->panel->txtDisplay_KeyDown(code, 0);
    EXPECT_EQ(code, c.discarded ? 0 : c.keyCode);
}

// A reference is recognised by "[Picture]" with a capital P and the space after it, at any place
// in the text. With one present each key tried is discarded; without one, only Enter is.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDownRule,
    ::testing::Values(KeyCase{"LetterPasses", "Star", 65, false},
                      KeyCase{"EnterAlwaysDiscarded", "Star", 13, true},
                      KeyCase{"PictureDiscardsLetter", "[Picture] Star", 65, true},
                      KeyCase{"PictureDiscardsDelete", "[Picture] Star", 46, true},
                      KeyCase{"PictureAnywhere", "x [Picture] Star", 8, true},
                      KeyCase{"PictureNeedsItsSpace", "[Picture]Star", 65, false},
                      KeyCase{"LowerCaseIsNoPicture", "[picture] Star", 65, false},
                      KeyCase{"LowerCaseEnterDiscarded", "[picture] Star", 13, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The character rule is narrower than the key rule: it drops only the carriage return, and that
// only with a picture reference in the box. A letter passes even then, which is why typing still
// works on such a text.
TEST_F(PanelTest, CarriageReturnCharacterRule) {
    int ascii = 13;
    ed->txtDisplay->setText("Star");
    ed->panel->txtDisplay_KeyPress(ascii);
    EXPECT_EQ(ascii, 13);
    ed->txtDisplay->setText("[Picture] Star");
    ed->panel->txtDisplay_KeyPress(ascii);
    EXPECT_EQ(ascii, 0);
    ascii = 'a';
    ed->panel->txtDisplay_KeyPress(ascii);
    EXPECT_EQ(ascii, 'a');
}

// A discarded key-down leaves the character of its key alone: typing and
// Backspace reach the box; Delete, the arrows, Home and Enter do not.
struct TypingCase {
    const char* name;
    int cursor; // -1: at the end
    std::function<void(QWidget*)> keys;
    const char* after;
};

// GoogleTest finds this by its name and uses it to print the parameter. A case holds a
// std::function, which has no readable form, so the name stands for the whole.
void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

class TypingOnPicture : public PanelTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingOnPicture, KeepsTheCharactersOfDiscardedKeys) {
    const TypingCase& c = GetParam();
    ed->txtDisplay->setText("[Picture] Star");
    ed->txtDisplay->setFocus();
    // A negative value needs no call, since setText has already left the cursor at the end.
    if (c.cursor >= 0)
        ed->txtDisplay->setCursorPosition(c.cursor);
    // Counts Enter keys that got through to the line edit. The text alone would not show one, as
    // Enter adds no character.
    int returns = 0;
    QObject::connect(ed->txtDisplay, &QLineEdit::returnPressed, [&] { ++returns; });
    c.keys(ed->txtDisplay);
    EXPECT_EQ(ed->txtDisplay->text(), QString::fromLatin1(c.after));
    EXPECT_EQ(returns, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TypingOnPicture,
    ::testing::Values(
        TypingCase{"Letters", -1, [](QWidget* w) { QTest::keyClicks(w, "ab"); },
                   "[Picture] Starab"},
        TypingCase{"Backspace", -1, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Backspace); },
                   "[Picture] Sta"},
        TypingCase{"BackspacesClearTheReference", -1,
                   [](QWidget* w) {
                       // "[Picture] Star" has 14 characters, 10 for the reference with its space
                       // and 4 for the name. The presses go on after the reference is broken, so
                       // Backspace has to work under both rules.
                       for (int k = 0; k < 14; ++k)
                           QTest::keyClick(w, Qt::Key_Backspace);
                   },
                   ""},
        TypingCase{"Delete", 0, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Delete); },
                   "[Picture] Star"},
        TypingCase{"ArrowsAndHome", -1,
                   [](QWidget* w) {
                       // Left and Home are discarded, so the cursor is still at the end when
                       // Backspace comes and takes the last letter, leaving "Sta". Had either
                       // worked, another letter or none would have gone.
                       QTest::keyClick(w, Qt::Key_Left);
                       QTest::keyClick(w, Qt::Key_Home);
                       QTest::keyClick(w, Qt::Key_Backspace);
                   },
                   "[Picture] Sta"},
        TypingCase{"Enter", -1, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); },
                   "[Picture] Star"}),
    [](const auto& info) { return std::string(info.param.name); });

// Reopening a long entry and adding it again keeps every character.
TEST_F(PanelTest, TextBoxHasNoLengthLimit) {
    // Longer than the 32767 characters a QLineEdit accepts by default, so the text would be cut if
    // the box did not raise that limit.
    const QString longText(40000, u'x');
    ed->txtDisplay->setText(longText);
    EXPECT_EQ(ed->txtDisplay->text().size(), 40000);
    ed->txtDisplay->setFocus();
    ed->txtDisplay->end(false);
    QTest::keyClicks(ed->txtDisplay, "ab");
    EXPECT_EQ(ed->txtDisplay->text().size(), 40002);
    EXPECT_TRUE(ed->txtDisplay->text().endsWith("xab"));
}

TEST_F(PanelTest, EnterIsDiscardedWithoutAPictureReferenceToo) {
    ed->txtDisplay->setText("[picture] Star");
    ed->txtDisplay->setFocus();
    ed->txtDisplay->end(false);
    int returns = 0;
    QObject::connect(ed->txtDisplay, &QLineEdit::returnPressed, [&] { ++returns; });
    // Letters pass as usual here, which shows that it is the Enter key alone that gets lost and
    // not the whole input.
    QTest::keyClicks(ed->txtDisplay, "ab");
    QTest::keyClick(ed->txtDisplay, Qt::Key_Return);
    EXPECT_EQ(ed->txtDisplay->text(), "[picture] Starab");
    EXPECT_EQ(returns, 0);
}

TEST_F(PanelTest, FocusRecordNamesTheLastOfBoxAndList) {
    ed->txtDisplay->setFocus();
    EXPECT_EQ(ed->btnColour->Tag, "txtDisplay");
    // The number boxes do not write the record. It therefore still names the text box here, and
    // the list after the focus has gone on to the front gap box.
    ed->txtDelay->setFocus();
    EXPECT_EQ(ed->btnColour->Tag, "txtDisplay");
    ed->lvwScript->setFocus();
    EXPECT_EQ(ed->btnColour->Tag, "lvwScript");
    ed->txtStartSpace->setFocus();
    EXPECT_EQ(ed->btnColour->Tag, "lvwScript");
}

class ColourTest : public PanelTest {
protected:
    // Three entries: Show, Pause, ScrollUp; the list then holds the focus.
    void SetUp() override {
        PanelTest::SetUp();
        // A failed assert in the base SetUp ends only that function. Without this check the code
        // below would go on with an editor that may not be there.
        if (HasFatalFailure())
            return;
        addEntry(padPoint[10], "Hi");
        addEntry(padPoint[9], "");
        addEntry(padPoint[1], "Up");
        // Adding entries has marked the script as modified. Both signs are reset so that a later
        // check sees only what the colour choice does.
        frm->DisableSaveButton();
        globals().ScriptModified = false;
    }
    void chooseColour(std::optional<ColourValue> colour) {
        // The answer has to be set before the click, since the click opens the dialog and uses the
        // answer at once. No value stands for Cancel.
        dialogs.answerColour(colour);
        QTest::mouseClick(ed->btnColour, Qt::LeftButton);
    }
    // What the three additions in SetUp leave behind, with the default delay 50, gaps of 5 and
    // colour 0 written as 000,000,000. Tests compare against it to show which lines a choice left
    // alone.
    const QStringList lines = {"Show color=000,000,000 text=Hi", "Pause delay=50",
                               "ScrollUp delay=50 frontGap=5 endGap=5 color=000,000,000 text=Up"};
};

TEST_F(ColourTest, OpensOnTheLastConfirmedColour) {
    frm->cmDlg.Color = 4242;
    // Cleared beforehand, so that the 1 read later must have been set by the button's handler.
    frm->cmDlg.Flags = 0;
    chooseColour(255);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].initialColour, 4242);
    EXPECT_TRUE(frm->cmDlg.CancelError);
    EXPECT_EQ(frm->cmDlg.Flags, 1);
    EXPECT_EQ(frm->cmDlg.Color, 255);
}

TEST_F(ColourTest, AfterTheTextBoxOnlyTheButtonChanges) {
    clickRow(1);
    // Row 1 stays marked, but the record now names the text box. The record decides, so the entry
    // keeps its colour.
    ed->txtDisplay->setFocus();
    chooseColour(255);
    EXPECT_EQ(ed->btnColour->color(), 255);
    EXPECT_EQ(ed->lstscript, lines);
    EXPECT_EQ(ed->lvwScript->itemTag(1), "0");
}

TEST_F(ColourTest, RecoloursTheClickedShowEntry) {
    clickRow(1);
    ASSERT_EQ(ed->btnColour->Tag, "lvwScript");
    // A value other than the entry's own, so that 10 afterwards shows that the function was taken
    // from the line being recoloured.
    ed->CurrentFunction = 7;
    chooseColour(255);
    EXPECT_EQ(ed->btnColour->color(), 255);
    EXPECT_EQ(ed->lstscript[0], "Show color=255,000,000 text=Hi");
    EXPECT_EQ(ed->lstscript.mid(1), lines.mid(1));
    EXPECT_EQ(ed->lvwScript->itemTag(1), "255");
    EXPECT_EQ(ed->lvwScript->itemText(1), "\"Hi\"");
    EXPECT_EQ(ed->CurrentFunction, 10);
    EXPECT_EQ(ed->lvwScript->currentRow(), 1);
    EXPECT_TRUE(ed->lvwScript->isRowSelected(1));
    EXPECT_FALSE(saveEnabled());
    EXPECT_FALSE(globals().ScriptModified);
}

TEST_F(ColourTest, RecoloursAScrollEntryKeepingItsFields) {
    clickRow(3);
    // Blue sits in the highest of the three bytes: 65536 * 128 = 8388608 is written into the line
    // as 000,000,128, and the row's tag holds the plain number.
    chooseColour(65536 * 128);
    EXPECT_EQ(ed->lstscript[2], "ScrollUp delay=50 frontGap=5 endGap=5 color=000,000,128 text=Up");
    EXPECT_EQ(ed->lvwScript->itemTag(3), "8388608");
}

TEST_F(ColourTest, PauseLineStaysButItsRowTakesTheColour) {
    clickRow(2);
    chooseColour(255);
    // A Pause line has no colour field, so there is nothing in it to replace; the choice reaches
    // only the tag of its row.
    EXPECT_EQ(ed->lstscript, lines);
    EXPECT_EQ(ed->lvwScript->itemTag(2), "255");
}

TEST_F(ColourTest, CurrentItemNotMarkedOnlySetsTheButton) {
    clickRow(2);
    // Takes off the mark without a click, so the row stays current and the list keeps the focus.
    // The missing mark is then the only thing that holds the change back.
    ed->lvwScript->setRowSelected(2, false);
    chooseColour(255);
    EXPECT_EQ(ed->btnColour->color(), 255);
    EXPECT_EQ(ed->lstscript, lines);
    EXPECT_EQ(ed->lvwScript->itemTag(2), "0");
}

TEST_F(ColourTest, EmptyListOnlySetsTheButton) {
    ed->clearScript();
    // Makes the record name the list, so the handler takes the path that changes an entry and has
    // to cope with there being none.
    ed->lvwScript->setFocus();
    chooseColour(255);
    EXPECT_EQ(ed->btnColour->color(), 255);
    EXPECT_TRUE(ed->lstscript.isEmpty());
}

TEST_F(ColourTest, CancelChangesNothing) {
    clickRow(1);
    // Neither the default nor a colour of an entry, so a Cancel that reset the button to black
    // would be noticed.
    ed->btnColour->setColor(77);
    chooseColour(std::nullopt);
    EXPECT_EQ(ed->btnColour->color(), 77);
    EXPECT_EQ(ed->lstscript, lines);
    EXPECT_EQ(ed->lvwScript->itemTag(1), "0");
}

TEST_F(ColourTest, LineOfNoKnownFunctionIsKept) {
    ed->clearScript();
    ed->lstscript << "Twinkle color=000,000,000 text=x";
    ed->RebuildScriptView();
    // Left standing as if a Show had been handled before. The handler must not use this old code
    // to rewrite a line whose own first word names no function.
    ed->CurrentFunction = 10;
    clickRow(1);
    chooseColour(255);
    EXPECT_EQ(ed->lstscript, QStringList({"Twinkle color=000,000,000 text=x"}));
    EXPECT_EQ(ed->lvwScript->count(), 1);
}

} // namespace
