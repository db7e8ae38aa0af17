/*
 * Exercises the options tab from its freshly loaded defaults: lists, colour boxes, border switch
 * and the set of values read and written as one AppletOptions. Most edits have two effects,
 * updating the sample and marking the script as modified, and the tests watch both. Marking is
 * held back while the document is loading, so the same table of edits is run once normally and
 * once in that state. Colour dialogs are answered from a queue that must be filled before the
 * button is pressed.
 */
#include "support/LoadedWindow.h"

#include "core/Program.h"
#include "options/LedSample.h"
#include "options/OptionsTab.h"
#include "platform/PictureBox.h"
#include "platform/ThreeD.h"
#include "platform/Toolbar.h"
#include "support/QtPrint.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <cctype>
#include <functional>
#include <string>

namespace {

// Shared helpers for the tab's tests; loaded() has to come first, since modified() reads the
// window it creates.
class OptionsTest : public LoadedWindow {
protected:
    OptionsTab& loaded() { return *load().options; }
    // True when both the save state and the script flag are set. A false result therefore does not
    // show that both are clear, and tests that need that check the flags one by one.
    bool modified() const { return frm->saveEnabled() && globals().ScriptModified; }
};

TEST_F(OptionsTest, ControlsSitInTheirFrames) {
    // Each row gives a control, its parent and its rectangle inside that parent.
    const Placement placements[] = {
        {"fraLEDSize", "TabMain.page(1)", {13, 34, 216, 277}},
        {"cmbLEDWidth", "fraLEDSize", {129, 22, 49, 21}},
        {"ssAppColor(2)", "fraLEDSize", {163, 89, 25, 20}},
        {"txtLEDBackColor", "fraLEDSize", {99, 192, 74, 19}},
        {"ssColour(0)", "fraLEDSize", {175, 191, 25, 20}},
        {"optSquares", "fraLEDStyle", {109, 20, 61, 17}},
        {"fraBorder", "TabMain.page(1)", {225, 34, 200, 277}},
        {"optBorderNo", "Frame1", {105, 23, 72, 17}},
        {"fraBorderSize", "fraBorder", {8, 95, 185, 170}},
        {"ssColour(1)", "fraBorderSize", {150, 28, 25, 20}},
        {"cmbMiddleBorderSize", "fraBorderSize", {117, 131, 44, 21}},
        {"fraPreview", "TabMain.page(1)", {423, 34, 133, 277}},
        {"pnlPreview", "fraPreview", {19, 64, 97, 137}},
        {"picMask", "fraPreview", {44, 94, 35, 56}},
        {"picSprite", "fraPreview", {55, 103, 35, 56}},
        {"lblLEDWidth", "fraLEDSize", {25, 27, 98, 17}},
        {"lblLEDHeight", "fraLEDSize", {25, 56, 99, 17}},
        {"Label1", "fraLEDSize", {17, 91, 67, 17}},
        {"lblLEDSpaces", "fraLEDSize", {10, 126, 142, 22}},
        {"lblSpaceWidth", "fraLEDSize", {10, 157, 147, 17}},
        {"lblLEDOffColor", "fraLEDSize", {13, 193, 85, 17}},
        {"lblBorderColor", "fraBorderSize", {8, 30, 67, 17}},
        {"lblOuterBorderSize", "fraBorderSize", {15, 69, 89, 17}},
        {"lblInnerBorderSize", "fraBorderSize", {16, 103, 93, 17}},
        {"lblMiddleBorderSize", "fraBorderSize", {16, 135, 97, 17}},
    };
    load();
    expectPlaced(placements);
    // The mask and sprite boxes have a place in the frame but do not show.
    EXPECT_FALSE(child("picMask")->isVisibleTo(frm.get()));
    EXPECT_FALSE(child("picSprite")->isVisibleTo(frm.get()));
    // Width and height accept free text, while the LED spacing is limited to its list.
    EXPECT_TRUE(child<QComboBox>("cmbLEDWidth")->isEditable());
    EXPECT_TRUE(child<QComboBox>("cmbLEDHeight")->isEditable());
    EXPECT_FALSE(child<QComboBox>("cmbLEDSpaces")->isEditable());
}

TEST_F(OptionsTest, LoadFillsTheLists) {
    struct List {
        // A pointer to member, so the table can be written before the tab it will be applied to
        // exists.
        QComboBox* OptionsTab::*list;
        int count;
        const char* first;
        const char* last;
        const char* shown;
    };
    // Sizes run from 50 to 700 in steps of 25, which makes 650 / 25 + 1 = 27 entries. The others
    // count by one from 0, so 0 to 10 gives 11 and 0 to 40 gives 41.
    const List lists[] = {{&OptionsTab::cmbLEDWidth, 27, "50", "700", "500"},
                          {&OptionsTab::cmbLEDHeight, 27, "50", "700", "100"},
                          {&OptionsTab::cmbLEDSpaces, 11, "0", "10", "1"},
                          {&OptionsTab::cmbSpaceWidth, 41, "0", "40", "5"},
                          {&OptionsTab::cmbOuterBorderSize, 11, "0", "10", "3"},
                          {&OptionsTab::cmbInnerBorderSize, 11, "0", "10", "3"},
                          {&OptionsTab::cmbMiddleBorderSize, 11, "0", "10", "3"}};
    OptionsTab& o = loaded();
    for (const List& l : lists) {
        const QComboBox* c = o.*l.list;
        EXPECT_EQ(c->count(), l.count) << c->objectName().toStdString();
        EXPECT_EQ(c->itemText(0), QString::fromLatin1(l.first));
        EXPECT_EQ(c->itemText(c->count() - 1), QString::fromLatin1(l.last));
        EXPECT_EQ(c->currentText(), QString::fromLatin1(l.shown));
        // An editable box can show a text that is not its current item, so the item is compared as
        // well as the text.
        EXPECT_EQ(c->itemText(c->currentIndex()), QString::fromLatin1(l.shown));
    }
    EXPECT_EQ(o.cmbLEDWidth->itemText(1), QStringLiteral("75"));
    EXPECT_EQ(o.txtLEDBackColor->text(), QStringLiteral("192,192,192"));
    EXPECT_EQ(o.txtAppColor->text(), QStringLiteral("0,0,0"));
    EXPECT_EQ(o.txtBorderColor->text(), QStringLiteral("128,128,128"));
    EXPECT_TRUE(o.optCircles->isChecked());
    EXPECT_TRUE(o.optBorderYes->isChecked());
    EXPECT_FALSE(modified());
    // Checked apart from modified(), which would also be false if this flag alone were set.
    EXPECT_FALSE(globals().ScriptModified);
}

TEST_F(OptionsTest, LoadColoursTheSample) {
    OptionsTab& o = loaded();
    EXPECT_EQ(o.sample->pnlPreview->backColor(), QColor(128, 128, 128));
    EXPECT_EQ(o.sample->picPreview->backColor(), QColor(192, 192, 192));
    EXPECT_EQ(o.sample->pnlPreview->bevelWidth(), 3);
    EXPECT_EQ(o.sample->pnlPreview->borderWidth(), 3);
}

// One edit to the tab, whether it should mark the script as modified, and whether it opens a
// colour dialog that needs an answer waiting.
struct Change {
    const char* what;
    std::function<void(OptionsTab&)> act;
    bool marks;
    bool asksColour = false;
};

class OptionChange : public OptionsTest, public ::testing::WithParamInterface<Change> {};

// Loading leaves nothing marked, so whatever is set afterwards comes from the one edit. Toolbar
// buttons 2 and 5 must follow the same state.
TEST_P(OptionChange, MarksModifiedUnlessLoading) {
    const Change& c = GetParam();
    OptionsTab& o = loaded();
    // The dialog is asked for inside the edit, so its answer has to be queued before the edit
    // runs.
    if (c.asksColour)
        dialogs.answerColour(0x00FF8040);
    c.act(o);
    EXPECT_EQ(modified(), c.marks) << c.what;
    EXPECT_EQ(frm->tbarMain->isButtonEnabled(2), c.marks);
    EXPECT_EQ(frm->tbarMain->isButtonEnabled(5), c.marks);
}

// The loading state is switched on again after the load is complete, and then the same edits are
// made. Both flags are checked separately, because either one alone would be a wrong mark.
TEST_P(OptionChange, NeverMarksWhileLoading) {
    const Change& c = GetParam();
    OptionsTab& o = loaded();
    frm->document().setLoading(true);
    if (c.asksColour)
        dialogs.answerColour(0x00FF8040);
    c.act(o);
    EXPECT_FALSE(frm->saveEnabled()) << c.what;
    EXPECT_FALSE(globals().ScriptModified) << c.what;
}

// Test names should hold no spaces, so each character other than a letter or digit becomes an
// underscore: "LED back colour" turns into "LED_back_colour".
std::string changeName(const ::testing::TestParamInfo<Change>& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// The text must be in the list: findText gives -1 for an unknown one, and that would clear the
// selection instead of picking an item.
void pick(QComboBox* list, const char* text) {
    list->setCurrentIndex(list->findText(QString::fromLatin1(text)));
}

// Each pick differs from the loaded default, for example 650 against 500, because choosing the
// current item again signals no change. The applet colour is the one edit here that must not mark
// the script.
INSTANTIATE_TEST_SUITE_P(
    Handlers, OptionChange,
    ::testing::Values(
        Change{"width", [](OptionsTab& o) { pick(o.cmbLEDWidth, "650"); }, true},
        Change{"height", [](OptionsTab& o) { pick(o.cmbLEDHeight, "50"); }, true},
        Change{"LED spaces", [](OptionsTab& o) { pick(o.cmbLEDSpaces, "0"); }, true},
        Change{"space width", [](OptionsTab& o) { pick(o.cmbSpaceWidth, "40"); }, true},
        Change{"outer border", [](OptionsTab& o) { pick(o.cmbOuterBorderSize, "10"); }, true},
        Change{"inner border", [](OptionsTab& o) { pick(o.cmbInnerBorderSize, "1"); }, true},
        Change{"middle border", [](OptionsTab& o) { pick(o.cmbMiddleBorderSize, "0"); }, true},
        Change{"squares", [](OptionsTab& o) { o.optSquares->click(); }, true},
        Change{"no border", [](OptionsTab& o) { o.optBorderNo->click(); }, true},
        Change{"LED back colour", [](OptionsTab& o) { o.ssColour_Click(0); }, true, true},
        Change{"border colour", [](OptionsTab& o) { o.ssColour_Click(1); }, true, true},
        Change{"applet colour", [](OptionsTab& o) { o.ssAppColor_Click(2); }, false, true},
        Change{"typed width",
               [](OptionsTab& o) { QTest::keyClicks(o.cmbLEDWidth->lineEdit(), "4"); }, true}),
    changeName);

// The two size lists complete nothing: what the user types is the size.
TEST_F(OptionsTest, TypedSizesAreTakenAsTyped) {
    struct Typed {
        const char* keys;
        bool enter;
    };
    // "45", "12" and "6" begin the listed sizes 450, 125 and 600, so automatic completion would
    // lengthen them. "1234" is not listed at all. Return is included because that is when an
    // editable box may match its text to an item.
    const Typed cases[] = {{"45", false}, {"12", true}, {"6", false}, {"1234", true}};
    OptionsTab& o = loaded();
    for (QComboBox* list : {o.cmbLEDWidth, o.cmbLEDHeight}) {
        for (const Typed& t : cases) {
            SCOPED_TRACE(t.keys);
            list->lineEdit()->setFocus();
            // Selecting everything makes the keys replace the text left by the case before.
            list->lineEdit()->selectAll();
            QTest::keyClicks(list->lineEdit(), t.keys);
            if (t.enter)
                QTest::keyClick(list->lineEdit(), Qt::Key_Return);
            EXPECT_EQ(list->currentText(), QString::fromLatin1(t.keys));
        }
    }
    // Both lists end on the last case, and values() must report the typed text although no item
    // has it.
    EXPECT_EQ(o.values().width, QStringLiteral("1234"));
    EXPECT_EQ(o.values().height, QStringLiteral("1234"));
}

TEST_F(OptionsTest, BorderOffKeepsTheSizesAndOnPutsThemBack) {
    OptionsTab& o = loaded();
    // Three different sizes, so that a saved value put back into the wrong list would show.
    pick(o.cmbOuterBorderSize, "5");
    pick(o.cmbInnerBorderSize, "2");
    pick(o.cmbMiddleBorderSize, "7");

    o.optBorderNo->click();
    // The sizes must be saved before the lists are set to 0, or switching the border on again
    // would bring back zeros.
    EXPECT_EQ(o.SavedOuterBorder, QStringLiteral("5"));
    EXPECT_EQ(o.SavedInnerBorder, QStringLiteral("2"));
    EXPECT_EQ(o.SavedMiddleBorder, QStringLiteral("7"));
    for (const QComboBox* c : {o.cmbOuterBorderSize, o.cmbInnerBorderSize, o.cmbMiddleBorderSize})
        EXPECT_EQ(c->currentText(), QStringLiteral("0"));
    EXPECT_FALSE(o.cmbOuterBorderSize->isEnabled());
    EXPECT_FALSE(o.txtBorderColor->isEnabled());
    EXPECT_FALSE(o.ssColour1->isEnabled());
    // With no border the picture fills the whole panel.
    EXPECT_EQ(o.sample->pnlPreview->inset(), 0);
    EXPECT_EQ(o.sample->picPreview->geometry(), o.sample->pnlPreview->rect());
    EXPECT_FALSE(o.values().border);

    o.optBorderYes->click();
    EXPECT_EQ(o.cmbOuterBorderSize->currentText(), QStringLiteral("5"));
    EXPECT_EQ(o.cmbInnerBorderSize->currentText(), QStringLiteral("2"));
    EXPECT_EQ(o.cmbMiddleBorderSize->currentText(), QStringLiteral("7"));
    EXPECT_TRUE(o.cmbMiddleBorderSize->isEnabled());
    EXPECT_TRUE(o.ssColour1->isEnabled());
    // The inner list was set last, so its size is the bevel's.
    EXPECT_EQ(o.sample->pnlPreview->bevelWidth(), 2);
    EXPECT_EQ(o.sample->pnlPreview->borderWidth(), 7);
}

TEST_F(OptionsTest, ColourDialogWritesPlainNumbers) {
    OptionsTab& o = loaded();
    // Red is the lowest byte, then green, then blue, so this is red 0, green 255 and blue 7. The
    // box gets the numbers without padding.
    dialogs.answerColour(0 + 255 * 256 + 7 * 65536);
    o.ssColour1->click();
    EXPECT_EQ(o.txtBorderColor->text(), QStringLiteral("0,255,7"));
    EXPECT_EQ(o.sample->pnlPreview->backColor(), QColor(0, 255, 7));
    EXPECT_TRUE(frm->cmDlg.CancelError);
    EXPECT_EQ(frm->cmDlg.Flags, 1);
}

// Each colour dialog opens on the colour last chosen in any of them.
TEST_F(OptionsTest, ColourDialogOpensOnTheLastChosenColour) {
    OptionsTab& o = loaded();
    // Red is 255 and green is 128 in this number, which is why the applet box reads 255,128,0 at
    // the end. The second dialog is cancelled, since only the colour it opens on matters.
    dialogs.answerColour(0x000080FF);
    dialogs.answerColour(std::nullopt);
    o.ssAppColor2->click();
    o.ssColour0->click();
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown().at(0).initialColour, 0);
    EXPECT_EQ(dialogs.shown().at(1).initialColour, 0x000080FF);
    EXPECT_EQ(o.txtAppColor->text(), QStringLiteral("255,128,0"));
}

TEST_F(OptionsTest, CancelledColourDialogChangesNothing) {
    OptionsTab& o = loaded();
    const AppletOptions before = o.values();
    // One cancelled answer for each of the three buttons.
    for (int i = 0; i < 3; ++i)
        dialogs.answerColour(std::nullopt);
    o.ssColour0->click();
    o.ssColour1->click();
    o.ssAppColor2->click();
    EXPECT_EQ(o.values(), before);
    EXPECT_FALSE(modified());
    EXPECT_EQ(o.sample->picPreview->backColor(), QColor(192, 192, 192));
}

TEST_F(OptionsTest, EnterPadsTheLedAndBorderColours) {
    OptionsTab& o = loaded();
    o.txtLEDBackColor->setText(QStringLiteral("0,255,7"));
    // Setting the text has already marked the script, so both flags are cleared; what modified()
    // reports next is due to the Return key.
    frm->DisableSaveButton();
    globals().ScriptModified = false;
    QTest::keyClick(o.txtLEDBackColor, Qt::Key_Return);
    EXPECT_EQ(o.txtLEDBackColor->text(), QStringLiteral("000,255,007"));
    EXPECT_TRUE(modified());

    QTest::keyClick(o.txtBorderColor, Qt::Key_Enter);
    // Fields that already have three digits come out unchanged.
    EXPECT_EQ(o.txtBorderColor->text(), QStringLiteral("128,128,128"));

    // The applet colour box is not padded: Return leaves 1,2,3 as it is.
    o.txtAppColor->setText(QStringLiteral("1,2,3"));
    QTest::keyClick(o.txtAppColor, Qt::Key_Return);
    EXPECT_EQ(o.txtAppColor->text(), QStringLiteral("1,2,3"));
}

TEST_F(OptionsTest, ColourBoxesTakeNoTyping) {
    OptionsTab& o = loaded();
    // Neither characters nor Backspace may alter the text, and nothing may be marked. Code can
    // still set these boxes, as the dialogs do.
    for (QLineEdit* box : {o.txtLEDBackColor, o.txtBorderColor, o.txtAppColor}) {
        const QString before = box->text();
        QTest::keyClicks(box, "9,9");
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), before);
    }
    EXPECT_FALSE(modified());
}

// A colour wider than its box shows its red field, not its blue one.
TEST_F(OptionsTest, ColourBoxesShowTheStartOfTheirText) {
    OptionsTab& o = loaded();
    for (QLineEdit* box : {o.txtLEDBackColor, o.txtBorderColor, o.txtAppColor}) {
        QFont wide = box->font();
        // A large font makes the text wider than the box; the check below stops the test if it
        // does not, since a text that fits would prove nothing.
        wide.setPointSize(20);
        box->setFont(wide);
        box->setText(QStringLiteral("128,128,128"));
        ASSERT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width());
        // A line edit works out its scrolling while it paints, so it is painted once before the
        // cursor's place is asked for. A cursor near the left edge means the start of the text is
        // in view.
        box->grab();
        const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        EXPECT_LT(cursor.left(), 8) << box->objectName().toStdString();
    }
}

TEST_F(OptionsTest, ValuesRoundTrip) {
    OptionsTab& o = loaded();
    AppletOptions wanted;
    // The three border sizes and the three colours all differ, so swapping two fields would break
    // the comparison. The width of 333 is not a listed size, which an editable box allows.
    wanted.width = QStringLiteral("333");
    wanted.height = QStringLiteral("75");
    wanted.ledSpaces = QStringLiteral("2");
    wanted.spaceWidth = QStringLiteral("12");
    wanted.ledBackColor = QStringLiteral("010,020,030");
    wanted.appColor = QStringLiteral("1,2,3");
    wanted.ledStyle = QStringLiteral("Squares");
    wanted.borderColor = QStringLiteral("0,0,255");
    wanted.outerBorder = QStringLiteral("4");
    wanted.innerBorder = QStringLiteral("5");
    wanted.middleBorder = QStringLiteral("6");
    o.setValues(wanted);
    EXPECT_EQ(o.values(), wanted);
    // The box keeps the padded text while the sample gets the plain numbers 10, 20 and 30.
    EXPECT_EQ(o.sample->picPreview->backColor(), QColor(10, 20, 30));
    EXPECT_EQ(o.sample->pnlPreview->backColor(), QColor(0, 0, 255));
    // Values set by code outside loading count as a change like any other.
    EXPECT_TRUE(modified());
}

TEST_F(OptionsTest, ValuesWithTheBorderOff) {
    OptionsTab& o = loaded();
    AppletOptions off;
    // The sizes are 0 to match what the lists show while the border is off; otherwise the values
    // read back would differ from those given.
    off.border = false;
    off.outerBorder = QStringLiteral("0");
    off.innerBorder = QStringLiteral("0");
    off.middleBorder = QStringLiteral("0");
    o.setValues(off);
    EXPECT_EQ(o.values(), off);
    EXPECT_FALSE(o.fraBorderSize->isEnabled());

    // Going straight from off to on must enable the size frame again and take the new sizes, here
    // 8 for the outer one and the defaults for the rest.
    AppletOptions on;
    on.outerBorder = QStringLiteral("8");
    o.setValues(on);
    EXPECT_EQ(o.values(), on);
    EXPECT_TRUE(o.fraBorderSize->isEnabled());
}

TEST_F(OptionsTest, DropDownListsKeepTheirItemForAnUnknownText) {
    OptionsTab& o = loaded();
    AppletOptions odd;
    // A fixed list has no item 99 and stays on the loaded 1, while the editable width takes 1234
    // as free text.
    odd.ledSpaces = QStringLiteral("99");
    odd.width = QStringLiteral("1234");
    o.setValues(odd);
    EXPECT_EQ(o.cmbLEDSpaces->currentText(), QStringLiteral("1"));
    EXPECT_EQ(o.cmbLEDWidth->currentText(), QStringLiteral("1234"));
}

TEST_F(OptionsTest, NewDefaultsKeepAppletColourStyleAndBorderSwitch) {
    OptionsTab& o = loaded();
    AppletOptions changed;
    changed.width = QStringLiteral("700");
    changed.height = QStringLiteral("700");
    changed.ledSpaces = QStringLiteral("9");
    changed.spaceWidth = QStringLiteral("30");
    changed.ledBackColor = QStringLiteral("1,1,1");
    changed.appColor = QStringLiteral("9,9,9");
    changed.ledStyle = QStringLiteral("Squares");
    changed.borderColor = QStringLiteral("2,2,2");
    changed.outerBorder = QStringLiteral("7");
    changed.innerBorder = QStringLiteral("7");
    changed.middleBorder = QStringLiteral("7");
    // Moves every field except the border switch off its default, so a field that returns to it
    // was reset by the call below.
    o.setValues(changed);

    o.setNewDefaults();
    // Starts from the plain defaults and names the exceptions: a white LED background instead of
    // the loaded 192,192,192, and the applet colour and style carried over from before.
    AppletOptions expected;
    expected.ledBackColor = QStringLiteral("255,255,255");
    expected.appColor = QStringLiteral("9,9,9");
    expected.ledStyle = QStringLiteral("Squares");
    EXPECT_EQ(o.values(), expected);
    EXPECT_EQ(o.sample->picPreview->backColor(), QColor(255, 255, 255));
    EXPECT_EQ(o.sample->pnlPreview->backColor(), QColor(128, 128, 128));
}

TEST_F(OptionsTest, NewDefaultsWithTheBorderOffKeepTheSizesForLater) {
    OptionsTab& o = loaded();
    o.optBorderNo->click();
    // With the border off, the new sizes must not appear in the lists, which stay at 0. They wait
    // in the saved values until the border is switched on, and then 3 shows again.
    o.setNewDefaults();
    EXPECT_FALSE(o.values().border);
    EXPECT_EQ(o.cmbOuterBorderSize->currentText(), QStringLiteral("0"));
    o.optBorderYes->click();
    EXPECT_EQ(o.cmbOuterBorderSize->currentText(), QStringLiteral("3"));
    EXPECT_EQ(o.cmbMiddleBorderSize->currentText(), QStringLiteral("3"));
}

} // namespace
