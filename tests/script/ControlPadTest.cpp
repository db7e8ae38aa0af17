/*
 * Drives the control pad and the script list it fills. A press turns pixels into twips, finds the
 * button's code and stores it in CurrentFunction; the click that follows adds an entry for that
 * code. Each entry lives twice, as a row in lvwScript counted from 1 and as a line in lstscript
 * counted from 0, so row n belongs to line n - 1 as long as both are changed together. The later
 * tests call the editor's methods directly to pin down placing, rebuilding and selection.
 */
#include "EditorFixture.h"

#include "core/Program.h"
#include "pictures/PictureEditor.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

// A point in twips and the button code expected there; 0 means that no button was hit.
struct HitCase {
    double x, y;
    int code;
};

TEST(ControlPadHits, FirstRectangleHoldingThePointWins) {
    // The edges belong to the rectangles: button 1 still holds (950, 15) and (1380, 255), while
    // 949 across, or 14 or 256 down, falls outside.
    const HitCase cases[] = {
        {950, 15, 1},     {1380, 255, 1},  {1380, 256, 0},  {949, 15, 0},     {950, 14, 0},
        {1000, 270, 0},   {600, 285, 2},   {1695, 525, 2},  {2025, 930, 3},   {2280, 1365, 3},
        {2281, 1365, 0},  {1770, 585, 4},  {1995, 1710, 4}, {950, 2040, 5},   {1365, 2295, 5},
        {1366, 2295, 0},  {1380, 2100, 0}, {600, 1770, 6},  {1695, 1995, 6},  {0, 915, 7},
        {240, 1365, 7},   {241, 1000, 0},  {300, 585, 8},   {510, 1710, 8},   {585, 975, 9},
        {915, 1320, 9},   {950, 1000, 0},  {975, 975, 10},  {1290, 1320, 10}, {1365, 975, 11},
        {1710, 1320, 11}, {1711, 1320, 0}, {0, 0, 0},       {2385, 2340, 0},  {-1, 1000, 0},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(ControlPad::hitTest(c.x, c.y), c.code) << c.x << ", " << c.y;
}

class PadTest : public EditorTest {};

TEST_F(PadTest, EveryButtonAddsItsEntryAndLine) {
    ed->txtDelay->setText("1500");
    struct Expect {
        QString entry, line;
    };
    // Index 0 stays empty because button codes start at 1, which lets the loop use the code as
    // index.
    const Expect expected[12] = {
        {},
        {"\"Neon\"  (Delay=1500, Start Space=5, End Space=5)",
         "ScrollUp delay=1500 frontGap=5 endGap=5 color=000,000,255 text=Neon"},
        {"\"Neon\"  (Delay=1500, Start Space=5, End Space=5)",
         "OverScrollUp delay=1500 frontGap=5 endGap=5 color=000,000,255 text=Neon"},
        {"\"Neon\"  (Delay=1500, Start Space=5, End Space=5)",
         "ScrollRight delay=1500 frontGap=5 endGap=5 color=000,000,255 text=Neon"},
        {"\"Neon\"  (Delay=1500, Start Space=5, End Space=5)",
         "OverScrollRight delay=1500 frontGap=5 endGap=5 color=000,000,255 text=Neon"},
        {"\"Neon\"  (Delay=1500, Start Space=5, End Space=5)",
         "ScrollDown delay=1500 frontGap=5 endGap=5 color=000,000,255 text=Neon"},
        {"\"Neon\"  (Delay=1500, Start Space=5, End Space=5)",
         "OverScrollDown delay=1500 frontGap=5 endGap=5 color=000,000,255 text=Neon"},
        {"\"Neon\"  (Delay=1500, Start Space=5, End Space=5)",
         "ScrollLeft delay=1500 frontGap=5 endGap=5 color=000,000,255 text=Neon"},
        {"\"Neon\"  (Delay=1500, Start Space=5, End Space=5)",
         "OverScrollLeft delay=1500 frontGap=5 endGap=5 color=000,000,255 text=Neon"},
        {"(Delay for 1.500 seconds)", "Pause delay=1500"},
        {"\"Neon\"", "Show color=000,000,255 text=Neon"},
        {"(Clear the LED)", "Clear"},
    };
    // Nothing is marked in the list, so every entry goes to the end and the code equals both the
    // row number and the number of entries so far.
    for (int code = 1; code <= 11; ++code) {
        SCOPED_TRACE(code);
        // Adding an entry sets the colour back to 0, so it has to be chosen again on each round.
        // Red is the low byte: 16711680 is 255 * 65536, pure blue, written as 000,000,255 in the
        // line.
        ed->btnColour->setColor(16711680);
        addEntry(padPoint[code], "Neon");
        EXPECT_EQ(ed->CurrentFunction, code);
        ASSERT_EQ(ed->lvwScript->count(), code);
        EXPECT_EQ(ed->lvwScript->itemText(code), expected[code].entry);
        EXPECT_EQ(ed->lvwScript->itemIcon(code), code);
        // Pause (9) and Clear (11) have no colour, and their rows get the tag 0 although blue was
        // chosen.
        const bool coloured = code < 9 || code == 10;
        EXPECT_EQ(ed->lvwScript->itemTag(code), coloured ? "16711680" : "0");
        EXPECT_EQ(ed->lstscript.value(code - 1), expected[code].line);
        EXPECT_EQ(ed->txtDisplay->text(), "");
        EXPECT_EQ(ed->btnColour->color(), 0);
        EXPECT_EQ(ed->lvwScript->currentRow(), code);
    }
    EXPECT_TRUE(saveEnabled());
    EXPECT_TRUE(globals().ScriptModified);
    EXPECT_TRUE(frm->tmrHelp->isActive());
    EXPECT_EQ(ed->txtDelay->text(), "1500");
    EXPECT_EQ(ed->txtStartSpace->text(), "5");
}

// The press handler blocks for pressMilliseconds without running the event loop. The pressed image
// must therefore be painted during the press itself, and the zero timer tells whether the loop
// ran: it may fire only in the processEvents call at the end.
TEST_F(PadTest, PressShowsThePressedImageForTheWholeWait) {
    ed->pad->pressMilliseconds = 300;
    PictureBox* pressed = ed->pad->picControl[10];
    int paints = 0;
    struct Counter : QObject {
        int& n;
        explicit Counter(int& n) : n(n) {}
        // Returning false lets the paint event go on to the picture box after it is counted.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                ++n;
            return false;
        }
    } counter(paints);
    pressed->installEventFilter(&counter);
    EXPECT_FALSE(pressed->isVisible());
    bool eventRan = false;
    QTimer::singleShot(0, [&] { eventRan = true; });
    QElapsedTimer clock;
    clock.start();
    // The simulated press returns when its handler does, so the clock covers the whole wait.
    QTest::mousePress(ed->pad->picControl[0], Qt::LeftButton, {}, padPoint[10]);
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_FALSE(eventRan) << "the wait let pending events run";
    EXPECT_GE(paints, 1);
    EXPECT_FALSE(pressed->isVisible());
    EXPECT_EQ(ed->CurrentFunction, 10);
    QTest::mouseRelease(ed->pad->picControl[0], Qt::LeftButton, {}, padPoint[10]);
    pressed->removeEventFilter(&counter);
    QCoreApplication::processEvents();
    EXPECT_TRUE(eventRan);
}

// Pixels become twips at 15 to the pixel before the rectangles are tested.
TEST_F(PadTest, RealPressesAtTheEdgesOfTheButtons) {
    struct Press {
        QPoint pixels;
        int code;
    };
    // Across, 63 pixels are 945 twips, short of the left edge at 950, and 64 are 960, inside.
    // Down, 17 pixels are 255 twips, the last that count for button 1, and 18 are 270, in the gap.
    const Press presses[] = {{{63, 1}, 0},  {{64, 1}, 1},   {{92, 17}, 1}, {{92, 18}, 0},
                             {{0, 61}, 7},  {{16, 91}, 7},  {{17, 75}, 0}, {{86, 88}, 10},
                             {{87, 88}, 0}, {{152, 62}, 3}, {{153, 62}, 0}};
    for (const Press& p : presses) {
        // A value that is no button code shows that a miss really writes 0 instead of leaving the
        // old function in place.
        ed->CurrentFunction = -1;
        QTest::mousePress(ed->pad->picControl[0], Qt::LeftButton, {}, p.pixels);
        EXPECT_EQ(ed->CurrentFunction, p.code) << p.pixels.x() << ", " << p.pixels.y();
        // Released off the pad: no click, nothing added.
        QTest::mouseRelease(ed->pad->picControl[0], Qt::LeftButton, {}, QPoint(-5, -5));
    }
    EXPECT_EQ(ed->lvwScript->count(), 0);
}

// The function is chosen by the press alone, before any click is complete.
TEST_F(PadTest, AnyButtonOrShiftSelectsTheFunction) {
    QTest::mousePress(ed->pad->picControl[0], Qt::RightButton, Qt::ShiftModifier, padPoint[3]);
    EXPECT_EQ(ed->CurrentFunction, 3);
    QTest::mouseRelease(ed->pad->picControl[0], Qt::RightButton, Qt::ShiftModifier, padPoint[3]);
}

TEST_F(PadTest, MissAddsNothingAndSaysNothing) {
    // Everything a miss should change or leave alone is set beforehand: the function goes to 0,
    // the balloon hides and the help timer stops, but the typed text stays.
    ed->CurrentFunction = 10;
    ed->txtDisplay->setText("keep");
    ed->picHelpBalloon->show();
    frm->tmrHelp->start();
    clickPad(QPoint(70, 18)); // the gap between the two top arrows
    EXPECT_EQ(ed->CurrentFunction, 0);
    EXPECT_EQ(ed->lvwScript->count(), 0);
    EXPECT_TRUE(ed->lstscript.isEmpty());
    EXPECT_EQ(ed->txtDisplay->text(), "keep");
    EXPECT_FALSE(ed->picHelpBalloon->isVisible());
    EXPECT_FALSE(frm->tmrHelp->isActive());
    EXPECT_FALSE(saveEnabled());
}

// One refused entry: the button pressed, whether a picture was changed before, and the message
// expected. The name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct RefusalCase {
    const char* name;
    int code;
    bool pictureChanged;
    const char* text;
    const char* title;
};

class PadRefusal : public EditorTest, public ::testing::WithParamInterface<RefusalCase> {};

// A refusal must leave the editor as it was: the colour stays 255, where a successful add would
// reset it to 0, and the function stays chosen. The text box gets the focus so that the text can
// be typed.
TEST_P(PadRefusal, EmptyTextIsRefusedWithAMessage) {
    const RefusalCase& c = GetParam();
    frm->pictures->PictureChanged = c.pictureChanged;
    ed->btnColour->setColor(255);
    dialogs.answerMessage(MsgAnswer::Ok);
    addEntry(padPoint[c.code], "");
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, c.text);
    EXPECT_EQ(dialogs.shown()[0].title, c.title);
    EXPECT_EQ(dialogs.shown()[0].icon, MsgIcon::Information);
    EXPECT_EQ(dialogs.shown()[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(ed->lvwScript->count(), 0);
    EXPECT_TRUE(ed->lstscript.isEmpty());
    EXPECT_EQ(ed->btnColour->color(), 255);
    EXPECT_EQ(ed->CurrentFunction, c.code);
    EXPECT_FALSE(frm->tmrHelp->isActive());
    EXPECT_FALSE(saveEnabled());
    EXPECT_TRUE(ed->txtDisplay->hasFocus());
}

// The changed picture alters the message for scrolling but not for Show.
INSTANTIATE_TEST_SUITE_P(
    Messages, PadRefusal,
    ::testing::Values(RefusalCase{"Show", 10, false, "You must enter text or a picture to display!",
                                  "Enter Text"},
                      RefusalCase{"ShowAfterDrawing", 10, true,
                                  "You must enter text or a picture to display!", "Enter Text"},
                      RefusalCase{"Scroll", 7, false, "You must enter text to display!",
                                  "Missing Text"},
                      RefusalCase{"ScrollAfterDrawing", 2, true,
                                  "You enter the name of the picture to display!", "Missing Text"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PadTest, PauseAndClearNeedNoText) {
    ed->btnColour->setColor(255);
    addEntry(padPoint[9], "");
    // Chosen again because the pause just added has reset it; both rows must still get the tag 0.
    ed->btnColour->setColor(255);
    addEntry(padPoint[11], "");
    EXPECT_EQ(rowTexts(), QStringList({"(Delay for 0.050 seconds)", "(Clear the LED)"}));
    EXPECT_EQ(ed->lstscript, QStringList({"Pause delay=50", "Clear"}));
    EXPECT_EQ(ed->lvwScript->itemTag(1), "0");
    EXPECT_EQ(ed->lvwScript->itemTag(2), "0");
}

// Text without a leading number counts as 0 in the row, while the script line keeps it as typed.
TEST_F(PadTest, PauseShowsTheDelayByTheLeadingNumber) {
    ed->txtDelay->setText("abc");
    addEntry(padPoint[9], "");
    EXPECT_EQ(ed->lvwScript->itemText(1), "(Delay for 0.000 seconds)");
    EXPECT_EQ(ed->lstscript[0], "Pause delay=abc");
}

TEST_F(PadTest, ShowCutsOneTrailingLineBreakFromTheBox) {
    ed->txtDisplay->setText("Hello\r\n");
    clickPad(padPoint[10]);
    EXPECT_EQ(ed->lvwScript->itemText(1), "\"Hello\"");
    EXPECT_EQ(ed->lstscript[0], "Show color=000,000,000 text=Hello");
}

// The row keeps the reference as typed; in the line the prefix is dropped and the name goes into a
// picture field instead of a text field.
TEST_F(PadTest, PictureReferenceBecomesThePictureField) {
    addEntry(padPoint[5], "[Picture] Star");
    EXPECT_EQ(ed->lvwScript->itemText(1),
              "\"[Picture] Star\"  (Delay=50, Start Space=5, End Space=5)");
    EXPECT_EQ(ed->lstscript[0],
              "ScrollDown delay=50 frontGap=5 endGap=5 color=000,000,000 picture=Star");
}

TEST_F(PadTest, NewEntryGoesAfterTheLastMarkedRow) {
    for (int i = 1; i <= 6; ++i)
        addEntry(padPoint[10], QString::number(i));
    // Rows 2 and 3 are marked, so the new entry becomes row 4, which is index 3 in lstscript. The
    // current row afterwards is the last one, 7, not the new one.
    clickRow(2);
    clickRow(3, Qt::ControlModifier);
    ASSERT_EQ(ed->insertionPoint(), 3);
    ed->btnColour->setColor(65280);
    addEntry(padPoint[7], "new");
    EXPECT_EQ(rowTexts(), QStringList({"\"1\"", "\"2\"", "\"3\"",
                                       "\"new\"  (Delay=50, Start Space=5, End Space=5)", "\"4\"",
                                       "\"5\"", "\"6\""}));
    EXPECT_EQ(ed->lstscript.size(), 7);
    EXPECT_EQ(ed->lstscript[3],
              "ScrollLeft delay=50 frontGap=5 endGap=5 color=000,255,000 text=new");
    EXPECT_EQ(ed->lstscript[4], "Show color=000,000,000 text=4");
    EXPECT_EQ(ed->lvwScript->itemTag(4), "65280");
    EXPECT_EQ(ed->lvwScript->currentRow(), 7);
}

TEST_F(PadTest, WithNothingMarkedTheEntryIsAppended) {
    addEntry(padPoint[10], "a");
    addEntry(padPoint[10], "b");
    EXPECT_EQ(ed->lstscript,
              QStringList({"Show color=000,000,000 text=a", "Show color=000,000,000 text=b"}));
    EXPECT_EQ(ed->lvwScript->currentRow(), 2);
}

// The colour button's Tag holds the name of the control that has the focus, so it changes along
// with it.
TEST_F(PadTest, AddingGivesTheTextBoxTheFocus) {
    ed->lvwScript->setFocus();
    EXPECT_EQ(ed->btnColour->Tag, "lvwScript");
    addEntry(padPoint[10], "a");
    EXPECT_TRUE(ed->txtDisplay->hasFocus());
    EXPECT_EQ(ed->btnColour->Tag, "txtDisplay");
}

// While the document is loading, an entry is added as usual but neither enables saving nor sets
// ScriptModified.
TEST_F(PadTest, WhileLoadingAddingDoesNotMarkModified) {
    frm->document().setLoading(true);
    addEntry(padPoint[10], "a");
    EXPECT_EQ(ed->lvwScript->count(), 1);
    EXPECT_FALSE(saveEnabled());
    EXPECT_FALSE(globals().ScriptModified);
}

TEST_F(PadTest, NoEntryLimit) {
    // Calling the click handler directly skips the press that would choose a function, so it is
    // set here. The 32768 lines are one more than a signed 16-bit counter can hold, and the click
    // adds another.
    ed->CurrentFunction = 11;
    for (int i = 0; i < 32768; ++i)
        ed->lstscript.append("Clear");
    ed->RebuildScriptView();
    ed->picControl_Click(0);
    EXPECT_EQ(ed->lvwScript->count(), 32769);
    EXPECT_EQ(ed->lstscript.size(), 32769);
    EXPECT_EQ(ed->lvwScript->currentRow(), 32769);
}

// Rebuilding adds a row for each line without emptying the list first, so the row already there
// appears twice: one old row and four lines make five rows. A caller that wants a fresh view has
// to clear the list before. The rebuilt Clear row is spelled with a capital "The", unlike the one
// added by a click.
TEST_F(PadTest, RebuildAppendsRowsFromTheLines) {
    addEntry(padPoint[10], "kept");
    ed->lstscript << "Show color=255,000,000 text=Hi"
                  << "Pause delay=1500"
                  << "Clear";
    ed->RebuildScriptView();
    EXPECT_EQ(rowTexts(), QStringList({"\"kept\"", "\"kept\"", "\"Hi\"",
                                       "(Delay for 1.500 seconds)", "(Clear The LED)"}));
    EXPECT_EQ(ed->lvwScript->itemIcon(3), 10);
    // Row 4 is the pause; its line names no colour, and the tag is 255, the colour of the Show
    // line before it.
    EXPECT_EQ(ed->lvwScript->itemTag(4), "255");
    EXPECT_EQ(ed->lstscript.size(), 4);
}

TEST_F(PadTest, ClearScriptEmptiesBothLists) {
    addEntry(padPoint[10], "a");
    ed->clearScript();
    EXPECT_EQ(ed->lvwScript->count(), 0);
    EXPECT_TRUE(ed->lstscript.isEmpty());
    // Rows are rebuilt from lstscript, so a line left behind by clearScript would come back here.
    ed->RebuildScriptView();
    EXPECT_EQ(ed->lvwScript->count(), 0);
}

// The first argument is the position counted from 1, and the line there moves down. After 1 and 2
// the order is 2, 1; position 3 is just past the end and gives 2, 1, 3; position 2 then gives 2,
// 4, 1, 3. Position 99 lies beyond the end and appends. With function 0 no line is added.
TEST_F(PadTest, BuildScriptLinePlacesTheLine) {
    ed->CurrentFunction = 9;
    ed->BuildScriptLine(0, 0, "1", "", "", "");
    ed->BuildScriptLine(1, 0, "2", "", "", "");
    ed->BuildScriptLine(3, 0, "3", "", "", "");
    ed->BuildScriptLine(2, 0, "4", "", "", "");
    ed->BuildScriptLine(99, 0, "5", "", "", "");
    EXPECT_EQ(ed->lstscript, QStringList({"Pause delay=2", "Pause delay=4", "Pause delay=1",
                                          "Pause delay=3", "Pause delay=5"}));
    ed->CurrentFunction = 0;
    ed->BuildScriptLine(1, 0, "6", "", "", "");
    EXPECT_EQ(ed->lstscript.size(), 5);
}

// Matching respects case and looks at the start of the line, so "ClearAll" counts as Clear. The
// Over forms must not be taken for the plain ones they contain: OverScrollDown gives 6, not 5.
TEST_F(PadTest, SetCurrentFunctionFromLineLeavesUnknownWordsAlone) {
    ed->CurrentFunction = 4;
    ed->SetCurrentFunctionFromLine("ScrollSideways delay=5");
    EXPECT_EQ(ed->CurrentFunction, 4);
    ed->SetCurrentFunctionFromLine("scrollup delay=5");
    EXPECT_EQ(ed->CurrentFunction, 4);
    ed->SetCurrentFunctionFromLine("ClearAll now");
    EXPECT_EQ(ed->CurrentFunction, 11);
    ed->SetCurrentFunctionFromLine("OverScrollDown delay=5");
    EXPECT_EQ(ed->CurrentFunction, 6);
}

// Being current and being marked are separate states. selectedEntry gives the current row as soon
// as some row is marked, even if it is another one; markedCurrentItem needs the current row itself
// to be marked; insertionPoint gives the last marked row, or 0 when none is.
TEST_F(PadTest, EntryRules) {
    EXPECT_EQ(ed->selectedEntry(), 0);
    EXPECT_EQ(ed->markedCurrentItem(), 0);
    EXPECT_EQ(ed->insertionPoint(), 0);
    for (int i = 1; i <= 3; ++i)
        addEntry(padPoint[10], QString::number(i));
    ListView* list = ed->lvwScript;
    list->setCurrentRow(1);
    EXPECT_EQ(ed->selectedEntry(), 0);
    EXPECT_EQ(ed->markedCurrentItem(), 0);
    EXPECT_EQ(ed->currentItem(), 1);
    list->setRowSelected(1, true);
    EXPECT_EQ(ed->selectedEntry(), 1);
    EXPECT_EQ(ed->markedCurrentItem(), 1);
    list->setCurrentRow(2);
    EXPECT_EQ(ed->selectedEntry(), 2);
    EXPECT_EQ(ed->markedCurrentItem(), 0);
    EXPECT_EQ(ed->insertionPoint(), 1);
    list->setRowSelected(3, true);
    EXPECT_EQ(ed->insertionPoint(), 3);
}

} // namespace
