/*
 * Runs the commands of the picture panel (open, save, apply, pick, clear, close and repaint)
 * against a small library file and checks what the user would see and what is stored. A test opens
 * the panel, picks or types a name, draws, queues the answers to the coming questions and runs one
 * command. Messages pass through a wrapper round the scripted dialogs that notes the busy pointer
 * and the loading state, which are over by the time a command returns. Two things decide most
 * outcomes: whether the drawing is marked as changed, and whether its name is already stored.
 */
#include "support/QtPrint.h"

#include "PictureEditorFixture.h"

#include "core/Hourglass.h"
#include "core/Program.h"
#include "pictures/PictureCommands.h"
#include "pictures/PictureFormat.h"
#include "pictures/PictureLibrary.h"
#include "platform/PictureButton.h"
#include "platform/TabControl.h"
#include "script/ScriptEditor.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

// Answers through the test's scripted dialogs and records, for every message,
// whether the busy pointer was on and whether a picture was loading; a test
// can act while a message shows.
class WatchedDialogs : public DialogLayer {
public:
    // What held at the moment the message came up. It has to be copied then, because the pointer
    // is off again and the load finished before a test can look.
    struct Seen {
        QString text;
        bool busy;
        bool loading;
    };

    // Both are kept as references, so the dialogs and the editor must outlive this object.
    WatchedDialogs(ScriptedDialogs& answers, const PictureEditor& editor)
        : answers(answers), editor(editor) {}

    MsgAnswer message(const QString& text, MsgButtons buttons, MsgIcon icon,
                      const QString& title) override {
        seen.append({text, HourglassIsOn(), editor.pictureLoading()});
        // The action is taken out before it is called. A message raised by the action itself would
        // otherwise start it again.
        if (whileShown)
            std::exchange(whileShown, nullptr)();
        return answers.message(text, buttons, icon, title);
    }
    std::optional<ColourValue> chooseColour(ColourValue initial) override {
        return answers.chooseColour(initial);
    }
    std::optional<QString> openFile(const FileDialogRequest& request) override {
        return answers.openFile(request);
    }
    std::optional<QString> saveFile(const FileDialogRequest& request) override {
        return answers.saveFile(request);
    }
    // Passed on without a record, like the other dialogs above; just messages are noted.
    int execModal(QDialog& dialog) override { return answers.execModal(dialog); }

    // In the order shown, so that an index here matches the same index in the scripted dialogs'
    // list as long as that list is not cleared.
    QList<Seen> seen;
    // Runs once, while the next message shows.
    std::function<void()> whileShown;

private:
    ScriptedDialogs& answers;
    const PictureEditor& editor;
};

// Star is a diagonal from 0,0 to 2,2 and Moon has the cells 0,15 and 1,14. A has a one-character
// name: it can be found in the file but does not appear in the name list.
const char* const Library = "\r\nStar\r\n3\r\n0001\r\n0002\r\n0004\r\n\r\n"
                            "Moon\r\n2\r\n8000\r\n4000\r\n\r\n"
                            "A\r\n1\r\nFFFF\r\n\r\n";

using Command = void (PictureCommands::*)();

// Runs the action at the first moment pending events run while a picture
// loads (giving up after a while, so that nothing is left posted).
void whenLoading(const PictureEditor& editor, std::function<void()> action, int tries = 1000) {
    // Queues itself anew until a load is running, at most 1000 more times. The action is copied
    // into each queued call because this function has long returned by then; the editor is held by
    // reference and must still exist.
    QMetaObject::invokeMethod(
        qApp,
        [&editor, action, tries] {
            if (editor.pictureLoading())
                action();
            else if (tries > 0)
                whenLoading(editor, action, tries - 1);
        },
        Qt::QueuedConnection);
}

class PictureCommandsTest : public PictureEditorTest {
protected:
    void SetUp() override {
        PictureEditorTest::SetUp();
        // The wrapper needs the editor, which the base class sets up, so it can only be made after
        // that call.
        watched = std::make_unique<WatchedDialogs>(dialogs, *editor);
        setDialogs(watched.get());
        // Each test starts with the panel closed, so that opening it is a real step.
        editor->pnlCreatePic->hide();
        commands = editor->commands;
        names = editor->cmbPicNames;
        txtDisplay = frm->script->txtDisplay;
        writeLibrary(Library);
    }

    void TearDown() override {
        // The pointer is off whenever the user is asked to decide.
        for (const auto& seen : watched->seen) {
            // The questions that need a decision begin with one of these two texts. Plain notices
            // such as "Picture Not Found" may show under the busy pointer and are not checked
            // here.
            if (seen.text.startsWith(QStringLiteral("Save")) ||
                seen.text.startsWith(QStringLiteral("This Picture"))) {
                EXPECT_FALSE(seen.busy) << seen.text.toStdString();
            }
        }
        // Puts the plain dialogs back before the base class tears down, so that nothing is sent
        // through the wrapper from here on.
        setDialogs(&dialogs);
        PictureEditorTest::TearDown();
    }

    // Runs a command as a click would; every command ends with the pointer off.
    void run(Command command) {
        (commands->*command)();
        EXPECT_FALSE(HourglassIsOn());
    }
    void open() { run(&PictureCommands::btnCreatePic_Click); }

    // The user types into the name box, replacing its text.
    void typeName(const QString& text) {
        // With all the text selected, the first key replaces it. An empty name types no key at
        // all, so Backspace has to delete the selection instead.
        names->lineEdit()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(names->lineEdit(), Qt::Key_Backspace);
        else
            QTest::keyClicks(names->lineEdit(), text);
        // Makes sure that the box neither completed nor refused the typed text, since the tests
        // rely on the exact name.
        ASSERT_EQ(names->currentText(), text);
    }

    // The user picks a listed name: the box shows it, then the pick runs.
    void pickName(const QString& text) {
        const int index = names->findText(text);
        ASSERT_GE(index, 0) << text.toStdString() << " is not listed";
        // QComboBox sends "activated" only for a user's choice, not for setCurrentIndex, so the
        // signal is sent by hand. The box already shows the new name by then, so the command
        // cannot learn from it which name the drawing had before.
        names->setCurrentIndex(index);
        emit names->activated(index);
        EXPECT_FALSE(HourglassIsOn());
    }

    // A press switches the cell: drawing on a lit one turns it off.
    void draw(int column, int row) { press(cellCentre(column, row)); }

    QStringList listed() const {
        QStringList all;
        for (int i = 0; i < names->count(); ++i)
            all.append(names->itemText(i));
        return all;
    }

    QString library() const { return QString::fromLatin1(readFile(QStringLiteral("font.fnt"))); }
    // Reads the file itself and not the editor's idea of it. A name without an entry gives an
    // empty string.
    QString storedData(const QString& name) const {
        return QString::fromLatin1(
            LibraryPictureData(LibraryText(readFile(QStringLiteral("font.fnt"))), name.toLatin1()));
    }
    QStringList storedNames() const {
        // A QByteArrayView does not own its bytes, so the text is held in a variable for as long
        // as the names are read.
        const QByteArray stored = LibraryText(readFile(QStringLiteral("font.fnt")));
        QStringList all;
        for (QByteArrayView name : LibraryPictureNames(stored))
            all.append(QString::fromLatin1(name));
        return all;
    }

    // The drawn cells and the picture grid agree cell for cell with the picture.
    void expectGrid(const PicGrid& expected) const {
        // Covers the 16 by 16 edited cells and checks the picture on screen and the grid in memory
        // separately, because a command may change one without the other.
        for (int c = 0; c < PicGrid::Edited; ++c)
            for (int r = 0; r < PicGrid::Edited; ++r) {
                EXPECT_EQ(drawnLit(c, r), expected.lit(c, r)) << "drawn " << c << "," << r;
                EXPECT_EQ(editor->grid.lit(c, r), expected.lit(c, r)) << "grid " << c << "," << r;
            }
    }
    static PicGrid picture(std::initializer_list<std::pair<int, int>> cells) {
        PicGrid g;
        for (auto [c, r] : cells)
            g.set(c, r, PicGrid::Lit);
        return g;
    }
    // The cells of the entries in Library: 0001, 0002 and 0004 are bits 0, 1 and 2, and Moon's
    // 8000 and 4000 are bits 15 and 14.
    static PicGrid star() { return picture({{0, 0}, {1, 1}, {2, 2}}); }
    static PicGrid moon() { return picture({{0, 15}, {1, 14}}); }

    bool nameBoxHasFocus() const {
        QWidget* focus = frm->focusWidget();
        return focus == names || focus == names->lineEdit();
    }

    // Needs at least one message, as an empty list has no last element.
    const ScriptedDialogs::Shown& lastShown() const { return dialogs.shown().back(); }

    std::unique_ptr<WatchedDialogs> watched;
    // These pointers are borrowed from the editor and the form, which keep ownership; the tests
    // never delete them.
    PictureCommands* commands = nullptr;
    QComboBox* names = nullptr;
    QLineEdit* txtDisplay = nullptr;
};

TEST_F(PictureCommandsTest, OpeningListsThePicturesAndShowsAnEmptyGrid) {
    open();
    EXPECT_FALSE(editor->pnlCreatePic->isHidden());
    EXPECT_EQ(listed(), (QStringList{"Star", "Moon"}));
    EXPECT_EQ(names->currentText(), QString());
    expectGrid(PicGrid());
    EXPECT_TRUE(nameBoxHasFocus());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// Apply clears the picture grid but not the box; the repaint of the newly
// shown panel brings the two back in step.
TEST_F(PictureCommandsTest, ReopeningAfterApplyShowsTheGridEmpty) {
    open();
    pickName(QStringLiteral("Star"));
    run(&PictureCommands::SSApply_Click);
    ASSERT_TRUE(editor->pnlCreatePic->isHidden());
    ASSERT_TRUE(drawnLit(0, 0));
    open();
    expectGrid(PicGrid());
}

// Pressing the button again while the panel is open reads the names anew but must not cost the
// user any work.
TEST_F(PictureCommandsTest, PictureButtonWhileOpenKeepsDrawingAndNameAndRefreshesTheList) {
    open();
    typeName(QStringLiteral("Sun"));
    draw(4, 4);
    // Changes the file behind the panel's back: Moon is gone and Comet is new, so an unchanged
    // list would show.
    writeLibrary("\r\nStar\r\n1\r\n0001\r\n\r\nComet\r\n1\r\n0001\r\n");
    open();
    EXPECT_EQ(listed(), (QStringList{"Star", "Comet"}));
    EXPECT_EQ(names->currentText(), QStringLiteral("Sun"));
    expectGrid(picture({{4, 4}}));
    EXPECT_TRUE(editor->PictureChanged);
}

TEST_F(PictureCommandsTest, OpeningWithoutALibraryStillShowsThePanel) {
    QFile::remove(programFile(QStringLiteral("font.fnt")));
    names->addItem(QStringLiteral("kept"));
    // An item added to an empty QComboBox becomes current, so "kept" would stand in the name box.
    // This empties the name again and leaves the item in the list.
    names->setCurrentIndex(-1);
    dialogs.answerMessage(MsgAnswer::Ok);
    open();
    EXPECT_EQ(lastShown().title, QStringLiteral("Font File Missing"));
    EXPECT_TRUE(watched->seen[0].busy);
    EXPECT_FALSE(editor->pnlCreatePic->isHidden());
    EXPECT_EQ(listed(), QStringList{"kept"});
}

// The test for changes comes before the test for a name, so even an empty name gets this message.
// Typing a name does not count as a change.
TEST_F(PictureCommandsTest, SaveWithoutChangesSaysSoEvenWithoutAName) {
    open();
    for (const char* name : {"", "Star"}) {
        typeName(QString::fromLatin1(name));
        dialogs.answerMessage(MsgAnswer::Ok);
        run(&PictureCommands::ssSave_Click);
        EXPECT_EQ(lastShown().text, QStringLiteral("No Changes Made To Save!"));
        EXPECT_EQ(lastShown().title, QStringLiteral("No Save Needed"));
        EXPECT_EQ(lastShown().buttons, MsgButtons::Ok);
        EXPECT_EQ(lastShown().icon, MsgIcon::None);
    }
    EXPECT_EQ(library(), QString::fromLatin1(Library));
}

TEST_F(PictureCommandsTest, SaveWithChangesAndNoNameAsksForOne) {
    open();
    draw(1, 1);
    // Moves the focus elsewhere, so that finding it in the name box afterwards proves that the
    // command put it there.
    txtDisplay->setFocus();
    dialogs.answerMessage(MsgAnswer::Ok);
    run(&PictureCommands::ssSave_Click);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(lastShown().text, QStringLiteral("Please enter a name for this picture"));
    EXPECT_EQ(lastShown().title, QStringLiteral("Name"));
    EXPECT_EQ(lastShown().buttons, MsgButtons::Ok);
    EXPECT_EQ(lastShown().icon, MsgIcon::None);
    EXPECT_TRUE(nameBoxHasFocus());
    EXPECT_TRUE(editor->PictureChanged);
    EXPECT_EQ(library(), QString::fromLatin1(Library));
}

TEST_F(PictureCommandsTest, SaveUnderANewNameAppendsOnceAndListsIt) {
    open();
    typeName(QStringLiteral("Sun"));
    // Row 5 is bit 5, or 0020. Column 3 is the first used one, so the stored picture has one
    // column, while the drawing on screen stays in column 3.
    draw(3, 5);
    dialogs.answerMessage(MsgAnswer::Yes);
    run(&PictureCommands::ssSave_Click);
    EXPECT_EQ(lastShown().text, QStringLiteral("Save Sun To Font File?"));
    EXPECT_EQ(lastShown().title, QStringLiteral("Save?"));
    EXPECT_EQ(lastShown().buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(lastShown().icon, MsgIcon::Question);
    EXPECT_EQ(library(), QString::fromLatin1(Library) + QStringLiteral("\r\nSun\r\n1\r\n0020\r\n") +
                             QStringLiteral("\r\n\r\n\r\n"));
    EXPECT_EQ(listed(), (QStringList{"Star", "Moon", "Sun"}));
    EXPECT_EQ(names->currentText(), QStringLiteral("Sun"));
    EXPECT_FALSE(editor->PictureChanged);
    expectGrid(picture({{3, 5}}));
    EXPECT_FALSE(editor->pnlCreatePic->isHidden());

    // The save cleared the mark for changes, so a second one has nothing to do and leaves the file
    // alone.
    dialogs.answerMessage(MsgAnswer::Ok);
    run(&PictureCommands::ssSave_Click);
    EXPECT_EQ(lastShown().text, QStringLiteral("No Changes Made To Save!"));
}

TEST_F(PictureCommandsTest, SaveUnderAStoredNameReplacesThatEntryOnly) {
    open();
    pickName(QStringLiteral("Star"));
    // Turns off Star's only cell in column 0. The stored picture then begins at column 1: 0002,
    // 0004, two empty columns and 0001 for the new cell at 5,0.
    draw(0, 0);
    draw(5, 0);
    dialogs.answerMessage(MsgAnswer::Yes);
    run(&PictureCommands::ssSave_Click);
    EXPECT_EQ(lastShown().text,
              QStringLiteral("This Picture Already Exists. Save Changes To Star?"));
    EXPECT_EQ(storedData(QStringLiteral("Star")), QStringLiteral("0002\r0004\r0000\r0000\r0001\r"));
    EXPECT_EQ(storedData(QStringLiteral("Moon")), QStringLiteral("8000\r4000\r"));
    // The order stays as it was, so the new entry takes the place of the old one.
    EXPECT_EQ(storedNames(), (QStringList{"Star", "Moon"}));
    EXPECT_FALSE(editor->PictureChanged);
}

struct DeclinedCase {
    MsgAnswer answer;
    const char* label;
};

class SaveDeclined : public PictureCommandsTest,
                     public ::testing::WithParamInterface<DeclinedCase> {};

// No and Cancel have the same effect in a save: the drawing stays open, still marked as changed,
// and can be saved later.
TEST_P(SaveDeclined, StoresNothingAndKeepsTheChanges) {
    open();
    typeName(QStringLiteral("Sun"));
    draw(2, 2);
    dialogs.answerMessage(GetParam().answer);
    run(&PictureCommands::ssSave_Click);
    EXPECT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(library(), QString::fromLatin1(Library));
    EXPECT_TRUE(editor->PictureChanged);
    EXPECT_EQ(names->currentText(), QStringLiteral("Sun"));
    expectGrid(picture({{2, 2}}));
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveDeclined,
                         ::testing::Values(DeclinedCase{MsgAnswer::No, "No"},
                                           DeclinedCase{MsgAnswer::Cancel, "Cancel"}),
                         [](const auto& info) { return std::string(info.param.label); });

// A failed save is reported by the library; the drawing is not taken for stored.
TEST_F(PictureCommandsTest, SaveWithoutALibraryReportsItAndKeepsTheChanges) {
    open();
    QFile::remove(programFile(QStringLiteral("font.fnt")));
    typeName(QStringLiteral("Sun"));
    draw(2, 2);
    dialogs.answerMessage(MsgAnswer::Ok);  // looking the name up
    dialogs.answerMessage(MsgAnswer::Yes); // "Save Sun To Font File?"
    dialogs.answerMessage(MsgAnswer::Ok);  // storing
    dialogs.answerMessage(MsgAnswer::Ok);  // listing
    run(&PictureCommands::ssSave_Click);
    ASSERT_EQ(dialogs.shown().size(), 4);
    EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("Save Sun To Font File?"));
    // Message 1 is the question, during which the pointer is off. The other three come from the
    // library while the command works. With no file to search, Sun counts as a new name.
    for (int i : {0, 2, 3}) {
        EXPECT_EQ(dialogs.shown()[i].title, QStringLiteral("Font File Missing"));
        EXPECT_TRUE(watched->seen[i].busy) << i;
    }
    EXPECT_TRUE(editor->PictureChanged);
    EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("font.fnt"))));
}

struct StoringCommand {
    Command command;
    const char* label;
};

class OneCharacterName : public PictureCommandsTest,
                         public ::testing::WithParamInterface<StoringCommand> {};

// The length of the name is tested only once the user has said Yes, so two answers are needed. The
// name is refused even though A has an entry in the library.
TEST_P(OneCharacterName, IsRefusedOnYesAndStoresNothingOnNo) {
    open();
    typeName(QStringLiteral("A"));
    draw(7, 7);
    // A known text in the script field shows whether a refused Apply handed anything over.
    txtDisplay->setText(QStringLiteral("before"));
    dialogs.answerMessage(MsgAnswer::Yes);
    dialogs.answerMessage(MsgAnswer::Ok);
    run(GetParam().command);
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(lastShown().text,
              QStringLiteral("Picture Name must be greater than one character long..."));
    EXPECT_EQ(lastShown().title, QStringLiteral("Name"));
    EXPECT_EQ(lastShown().buttons, MsgButtons::Ok);
    EXPECT_EQ(lastShown().icon, MsgIcon::None);
    EXPECT_FALSE(watched->seen.back().busy);
    EXPECT_TRUE(nameBoxHasFocus());
    EXPECT_EQ(library(), QString::fromLatin1(Library));
    EXPECT_TRUE(editor->PictureChanged);
    EXPECT_FALSE(editor->pnlCreatePic->isHidden());
    EXPECT_EQ(txtDisplay->text(), QStringLiteral("before"));
    expectGrid(picture({{7, 7}}));
}

INSTANTIATE_TEST_SUITE_P(Commands, OneCharacterName,
                         ::testing::Values(StoringCommand{&PictureCommands::ssSave_Click, "Save"},
                                           StoringCommand{&PictureCommands::SSApply_Click,
                                                          "Apply"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PictureCommandsTest, SaveUnderAOneCharacterNameAnsweredNoKeepsTheChanges) {
    open();
    typeName(QStringLiteral("A"));
    draw(7, 7);
    dialogs.answerMessage(MsgAnswer::No);
    run(&PictureCommands::ssSave_Click);
    // A is missing from the name list but is looked up in the file, so it counts as existing.
    EXPECT_EQ(lastShown().text, QStringLiteral("This Picture Already Exists. Save Changes To A?"));
    EXPECT_EQ(library(), QString::fromLatin1(Library));
    EXPECT_TRUE(editor->PictureChanged);
}

// Without changes there is nothing to store, so the name is not tested at all. The reference then
// consists of its prefix and the blank after it.
TEST_F(PictureCommandsTest, ApplyWithoutChangesAndWithoutANameAppliesTheBareReference) {
    open();
    run(&PictureCommands::SSApply_Click);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(txtDisplay->text(), QStringLiteral("[Picture] "));
    EXPECT_EQ(frm->focusWidget(), txtDisplay);
    EXPECT_TRUE(editor->pnlCreatePic->isHidden());
}

// The limit of more than one character belongs to storing. A reference may carry a shorter name,
// even one like x that has no entry.
TEST_F(PictureCommandsTest, ApplyWithoutChangesUnderAOneCharacterNameAppliesIt) {
    open();
    typeName(QStringLiteral("x"));
    run(&PictureCommands::SSApply_Click);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(txtDisplay->text(), QStringLiteral("[Picture] x"));
}

TEST_F(PictureCommandsTest, ApplyWithChangesAndNoNameAsksForOneAndStaysOpen) {
    open();
    draw(1, 1);
    dialogs.answerMessage(MsgAnswer::Ok);
    run(&PictureCommands::SSApply_Click);
    EXPECT_EQ(lastShown().text, QStringLiteral("Please enter a name for this picture"));
    EXPECT_TRUE(nameBoxHasFocus());
    EXPECT_FALSE(editor->pnlCreatePic->isHidden());
    EXPECT_TRUE(editor->PictureChanged);
}

struct ApplyCase {
    const char* name;
    MsgAnswer answer;
    const char* prompt;
    const char* storedAfter; // the entry's picture data afterwards
    const char* label;
};

class ApplyWithChanges : public PictureCommandsTest,
                         public ::testing::WithParamInterface<ApplyCase> {};

// Yes and No both end in the same closed and emptied panel; they differ only in what the file
// holds afterwards. The wording of the question depends on whether the name is stored.
TEST_P(ApplyWithChanges, HandsOnTheReferenceAndClosesThePanel) {
    const ApplyCase& c = GetParam();
    open();
    const QString name = QString::fromLatin1(c.name);
    // Star has to be picked so that its own cells are in the grid; typing its name would leave the
    // grid empty.
    if (name == QStringLiteral("Star"))
        pickName(name);
    else
        typeName(name);
    // Row 3 is 0008. For Sun that is the whole picture, while Star gets its three columns, six
    // empty ones for columns 3 to 8, and then 0008.
    draw(9, 3);
    dialogs.answerMessage(c.answer);
    run(&PictureCommands::SSApply_Click);
    EXPECT_EQ(lastShown().text, QString::fromLatin1(c.prompt));
    EXPECT_EQ(lastShown().title, QStringLiteral("Save?"));
    EXPECT_EQ(txtDisplay->text(), QStringLiteral("[Picture] ") + name);
    EXPECT_EQ(frm->focusWidget(), txtDisplay);
    EXPECT_TRUE(editor->pnlCreatePic->isHidden());
    EXPECT_EQ(names->currentText(), QString());
    EXPECT_FALSE(editor->PictureChanged);
    // Looks at the grid in memory alone, since Apply leaves the old cells on screen until the
    // panel is opened again.
    EXPECT_EQ(editor->grid.cells, PicGrid().cells);
    // Apply does not read the names again, so a newly stored Sun is not in the list yet.
    EXPECT_EQ(listed(), (QStringList{"Star", "Moon"}));
    EXPECT_EQ(storedData(name), QString::fromLatin1(c.storedAfter));
    EXPECT_EQ(storedData(QStringLiteral("Moon")), QStringLiteral("8000\r4000\r"));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ApplyWithChanges,
    ::testing::Values(
        ApplyCase{"Sun", MsgAnswer::Yes, "Save Picture To Font File?", "0008\r", "NewNameYes"},
        ApplyCase{"Sun", MsgAnswer::No, "Save Picture To Font File?", "", "NewNameNo"},
        ApplyCase{"Star", MsgAnswer::Yes, "Save Changes To Current Picture?",
                  "0001\r0002\r0004\r0000\r0000\r0000\r0000\r0000\r0000\r0008\r", "StoredNameYes"},
        ApplyCase{"Star", MsgAnswer::No, "Save Changes To Current Picture?", "0001\r0002\r0004\r",
                  "StoredNameNo"}),
    [](const auto& info) { return std::string(info.param.label); });

// Unlike No, which discards the changes and closes the panel, Cancel calls the whole Apply off.
TEST_F(PictureCommandsTest, ApplyCancelledKeepsEverything) {
    open();
    typeName(QStringLiteral("Sun"));
    draw(9, 3);
    txtDisplay->setText(QStringLiteral("before"));
    dialogs.answerMessage(MsgAnswer::Cancel);
    run(&PictureCommands::SSApply_Click);
    EXPECT_FALSE(editor->pnlCreatePic->isHidden());
    EXPECT_EQ(txtDisplay->text(), QStringLiteral("before"));
    EXPECT_EQ(names->currentText(), QStringLiteral("Sun"));
    EXPECT_TRUE(editor->PictureChanged);
    expectGrid(picture({{9, 3}}));
    EXPECT_EQ(library(), QString::fromLatin1(Library));
}

// Handing on a reference to a picture that could not be stored would lose the
// drawing; Apply stays open instead.
TEST_F(PictureCommandsTest, ApplyWhoseStoreFailsStaysOpenWithTheDrawing) {
    open();
    typeName(QStringLiteral("Sun"));
    draw(9, 3);
    // The file disappears only after opening, so that the store fails and not the opening. Apply
    // stops there and does not go on to hand over the name.
    QFile::remove(programFile(QStringLiteral("font.fnt")));
    dialogs.answerMessage(MsgAnswer::Ok);  // looking the name up
    dialogs.answerMessage(MsgAnswer::Yes); // "Save Picture To Font File?"
    dialogs.answerMessage(MsgAnswer::Ok);  // storing
    run(&PictureCommands::SSApply_Click);
    EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("Save Picture To Font File?"));
    EXPECT_EQ(lastShown().title, QStringLiteral("Font File Missing"));
    EXPECT_FALSE(editor->pnlCreatePic->isHidden());
    EXPECT_TRUE(editor->PictureChanged);
    EXPECT_EQ(names->currentText(), QStringLiteral("Sun"));
    expectGrid(picture({{9, 3}}));
}

TEST_F(PictureCommandsTest, PickingWithoutChangesLoadsAtOnce) {
    open();
    pickName(QStringLiteral("Moon"));
    EXPECT_TRUE(dialogs.shown().isEmpty());
    expectGrid(moon());
    EXPECT_FALSE(editor->PictureChanged);
    // The name that the drawing belongs to follows a completed load.
    EXPECT_EQ(commands->editedName(), QStringLiteral("Moon"));
}

TEST_F(PictureCommandsTest, PickingWithChangesCancelledKeepsTheDrawingUnderThePickedName) {
    open();
    pickName(QStringLiteral("Star"));
    draw(6, 6);
    dialogs.answerMessage(MsgAnswer::Cancel);
    pickName(QStringLiteral("Moon"));
    EXPECT_EQ(lastShown().text, QStringLiteral("Save Changes To Current Picture?"));
    EXPECT_EQ(lastShown().buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(lastShown().icon, MsgIcon::Question);
    EXPECT_EQ(lastShown().title, QStringLiteral("Save?"));
    PicGrid drawn = star();
    drawn.set(6, 6, PicGrid::Lit);
    expectGrid(drawn);
    EXPECT_EQ(names->currentText(), QStringLiteral("Moon"));
    // Cancel stops the load but also drops the mark for changes, so the save that follows finds
    // nothing to store, although the drawing matches no stored picture.
    EXPECT_FALSE(editor->PictureChanged);
    EXPECT_EQ(library(), QString::fromLatin1(Library));

    dialogs.answerMessage(MsgAnswer::Ok);
    run(&PictureCommands::ssSave_Click);
    EXPECT_EQ(lastShown().text, QStringLiteral("No Changes Made To Save!"));
}

TEST_F(PictureCommandsTest, PickingWithChangesAnsweredNoDiscardsThemAndLoads) {
    open();
    typeName(QStringLiteral("Sun"));
    draw(6, 6);
    dialogs.answerMessage(MsgAnswer::No);
    pickName(QStringLiteral("Moon"));
    // The question is about the name the drawing was made under. Sun has no entry, so it speaks of
    // a new picture and not of changes to a current one.
    EXPECT_EQ(lastShown().text, QStringLiteral("Save Picture To File?"));
    expectGrid(moon());
    EXPECT_EQ(names->currentText(), QStringLiteral("Moon"));
    EXPECT_FALSE(editor->PictureChanged);
    EXPECT_EQ(library(), QString::fromLatin1(Library));
}

// The drawing belongs to the name it was edited under; the picked picture
// stays as stored and is then loaded.
TEST_F(PictureCommandsTest, PickingWithChangesAnsweredYesStoresUnderTheEditedName) {
    open();
    pickName(QStringLiteral("Star"));
    // Row 6 is 0040 in column 6, after Star's three columns and three empty ones.
    draw(6, 6);
    dialogs.answerMessage(MsgAnswer::Yes);
    pickName(QStringLiteral("Moon"));
    EXPECT_EQ(lastShown().text, QStringLiteral("Save Changes To Current Picture?"));
    EXPECT_EQ(storedData(QStringLiteral("Star")),
              QStringLiteral("0001\r0002\r0004\r0000\r0000\r0000\r0040\r"));
    EXPECT_EQ(storedData(QStringLiteral("Moon")), QStringLiteral("8000\r4000\r"));
    expectGrid(moon());
    EXPECT_EQ(names->currentText(), QStringLiteral("Moon"));
    EXPECT_FALSE(editor->PictureChanged);
}

TEST_F(PictureCommandsTest, PickingWithChangesUnderATypedNameStoresTheNewPicture) {
    open();
    pickName(QStringLiteral("Star"));
    // Typing another name moves the loaded drawing over to that name, so the changes go into a new
    // entry Sun that includes Star's cells, and Star itself stays as it was.
    typeName(QStringLiteral("Sun"));
    draw(6, 6);
    dialogs.answerMessage(MsgAnswer::Yes);
    pickName(QStringLiteral("Star"));
    EXPECT_EQ(lastShown().text, QStringLiteral("Save Picture To File?"));
    EXPECT_EQ(storedData(QStringLiteral("Sun")),
              QStringLiteral("0001\r0002\r0004\r0000\r0000\r0000\r0040\r"));
    EXPECT_EQ(storedData(QStringLiteral("Star")), QStringLiteral("0001\r0002\r0004\r"));
    expectGrid(star());
}

struct UnnamedCase {
    const char* editedUnder;
    const char* refusal;
    const char* label;
};

class PickingUnnamed : public PictureCommandsTest,
                       public ::testing::WithParamInterface<UnnamedCase> {};

// A Yes that cannot store calls the pick off: the box shows the drawing's own
// name again and the drawing stays marked changed.
TEST_P(PickingUnnamed, YesIsRefusedAndThePickCalledOff) {
    const UnnamedCase& c = GetParam();
    open();
    typeName(QString::fromLatin1(c.editedUnder));
    draw(6, 6);
    // The first answer is for the question whether to save, the second for the refusal, which
    // comes only after a Yes.
    dialogs.answerMessage(MsgAnswer::Yes);
    dialogs.answerMessage(MsgAnswer::Ok);
    pickName(QStringLiteral("Moon"));
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(lastShown().text, QString::fromLatin1(c.refusal));
    EXPECT_EQ(lastShown().title, QStringLiteral("Name"));
    EXPECT_TRUE(nameBoxHasFocus());
    EXPECT_EQ(names->currentText(), QString::fromLatin1(c.editedUnder));
    EXPECT_TRUE(editor->PictureChanged);
    expectGrid(picture({{6, 6}}));
    EXPECT_EQ(library(), QString::fromLatin1(Library));
}

INSTANTIATE_TEST_SUITE_P(
    Names, PickingUnnamed,
    ::testing::Values(UnnamedCase{"", "Please enter a name for this picture", "Empty"},
                      UnnamedCase{"A", "Picture Name must be greater than one character long...",
                                  "OneLetter"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PictureCommandsTest, PickingAPictureGoneFromTheLibrarySaysNotFoundUnderThePointer) {
    open();
    // The list is not read again, so Moon can still be picked although its entry is gone.
    writeLibrary("\r\nStar\r\n1\r\n0001\r\n");
    dialogs.answerMessage(MsgAnswer::Ok);
    pickName(QStringLiteral("Moon"));
    EXPECT_EQ(lastShown().text, QStringLiteral("Picture Not Found"));
    EXPECT_EQ(lastShown().title, QStringLiteral("Moon"));
    EXPECT_TRUE(watched->seen.back().busy);
    expectGrid(PicGrid());
}

// Only a pick from the list loads: a typed name stays as typed, letter case
// included, and leaving the box does not load the listed picture of that
// name. The arrow keys pick, as from the list.
TEST_F(PictureCommandsTest, TypingNeverPicksButTheArrowKeysDo) {
    open();
    typeName(QStringLiteral("star"));
    txtDisplay->setFocus();
    // An editable QComboBox may look for a matching item when Return is pressed, so Return is
    // tried once with another letter case and once with the exact name.
    QTest::keyClick(names->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(names->currentText(), QStringLiteral("star"));
    typeName(QStringLiteral("Star"));
    QTest::keyClick(names->lineEdit(), Qt::Key_Return);
    txtDisplay->setFocus();
    EXPECT_EQ(names->currentText(), QStringLiteral("Star"));
    expectGrid(PicGrid());

    // With no current item, the first Down goes to row 0 and the next one to row 1.
    names->setCurrentIndex(-1);
    QTest::keyClick(names, Qt::Key_Down);
    EXPECT_EQ(names->currentText(), QStringLiteral("Star"));
    expectGrid(star());
    QTest::keyClick(names, Qt::Key_Down);
    expectGrid(moon());
}

struct DiscardingCommand {
    Command command;
    bool closes;
    const char* label;
};

class Discarding : public PictureCommandsTest,
                   public ::testing::WithParamInterface<DiscardingCommand> {};

TEST_P(Discarding, AsksNothingAndLeavesTheScriptAlone) {
    const DiscardingCommand& c = GetParam();
    open();
    pickName(QStringLiteral("Star"));
    draw(6, 6);
    txtDisplay->setText(QStringLiteral("kept"));
    // Tried with both values, because a command that always set or always cleared the flag would
    // pass with one of them.
    for (const bool modified : {true, false}) {
        globals().ScriptModified = modified;
        run(c.command);
        EXPECT_EQ(globals().ScriptModified, modified);
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
    expectGrid(PicGrid());
    EXPECT_EQ(names->currentText(), QString());
    EXPECT_EQ(commands->editedName(), QString());
    EXPECT_FALSE(editor->PictureChanged);
    EXPECT_EQ(editor->pnlCreatePic->isHidden(), c.closes);
    EXPECT_EQ(listed(), (QStringList{"Star", "Moon"}));
    EXPECT_EQ(txtDisplay->text(), QStringLiteral("kept"));
    EXPECT_EQ(library(), QString::fromLatin1(Library));
    if (c.closes) {
        EXPECT_EQ(frm->focusWidget(), txtDisplay);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Discarding,
    ::testing::Values(DiscardingCommand{&PictureCommands::ssClear_Click, false, "Clear"},
                      DiscardingCommand{&PictureCommands::SSCancel_Click, true, "Close"}),
    [](const auto& info) { return std::string(info.param.label); });

// A repaint shows what is stored under the name in the box, and an empty name means an empty grid.
// It does not touch the mark for changes.
TEST_F(PictureCommandsTest, RepaintWithAnEmptyNameBoxLeavesTheGridEmpty) {
    open();
    draw(3, 3);
    run(&PictureCommands::picCreatePic_Paint);
    expectGrid(PicGrid());
    EXPECT_TRUE(editor->PictureChanged);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(PictureCommandsTest, RepaintWithAStoredNameShowsItAsStored) {
    open();
    pickName(QStringLiteral("Star"));
    draw(3, 3);
    run(&PictureCommands::picCreatePic_Paint);
    // The stored picture replaces the drawing, so the cell at 3,3 is gone, while the mark for
    // changes stays set.
    expectGrid(star());
    EXPECT_TRUE(editor->PictureChanged);
}

// The message of a repaint may itself ask for a repaint; that one is dropped,
// so the message shows once.
TEST_F(PictureCommandsTest, RepaintWithAnUnknownNameSaysNotFoundOnce) {
    open();
    typeName(QStringLiteral("Comet"));
    draw(3, 3);
    // A single answer is queued, so a second message would not go unnoticed.
    dialogs.answerMessage(MsgAnswer::Ok);
    watched->whileShown = [this] {
        commands->picCreatePic_Paint();
    };
    run(&PictureCommands::picCreatePic_Paint);
    // Gives a repaint that was merely put off the chance to run before the messages are counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(lastShown().text, QStringLiteral("Picture Not Found"));
    EXPECT_EQ(lastShown().title, QStringLiteral("Comet"));
    EXPECT_EQ(lastShown().icon, MsgIcon::Information);
    expectGrid(PicGrid());
    EXPECT_TRUE(editor->PictureChanged);
}

// The grid keeps its drawing in an image: a window over it and away again
// changes nothing and runs no repaint, whatever the name box holds.
TEST_F(PictureCommandsTest, CoveringTheGridKeepsTheDrawing) {
    open();
    typeName(QStringLiteral("Comet"));
    draw(3, 3);
    draw(12, 8);
    QWidget cover;
    // The cover reaches 10 pixels beyond the grid on each side: it starts 10 to the left and
    // above, and is 20 wider and higher.
    cover.setGeometry(QRect(box->mapToGlobal(QPoint(-10, -10)), box->size() + QSize(20, 20)));
    cover.show();
    QCoreApplication::processEvents();
    cover.hide();
    // Paints at once, so that a paint event takes place even if the window system sends none after
    // the cover is hidden.
    box->repaint();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    expectGrid(picture({{3, 3}, {12, 8}}));
    EXPECT_TRUE(editor->PictureChanged);
}

// Like a window that covers it, another tab shown in front of the grid takes
// nothing the author drew.
TEST_F(PictureCommandsTest, SwitchingTabsKeepsTheDrawing) {
    open();
    pickName(QStringLiteral("Star"));
    draw(3, 3);
    frm->TabMain->setCurrentTab(1);
    // Lets the events of the first switch run before the second one; otherwise the grid might
    // never really be hidden.
    QCoreApplication::processEvents();
    frm->TabMain->setCurrentTab(0);
    QCoreApplication::processEvents();
    expectGrid(picture({{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
    EXPECT_TRUE(editor->PictureChanged);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// The other tests mostly call the commands directly. This one uses real clicks, so it fails if a
// button or the list is not connected to its command.
TEST_F(PictureCommandsTest, ClicksAndPicksReachTheCommands) {
    QTest::mouseClick(editor->btnCreatePic, Qt::LeftButton);
    ASSERT_FALSE(editor->pnlCreatePic->isHidden());
    EXPECT_EQ(listed(), (QStringList{"Star", "Moon"}));

    names->showPopup();
    QAbstractItemView* list = names->view();
    // Row 1 of the open list is Moon. The popup has to be open before this, so that the row has a
    // place on screen to click.
    const QRect moonRow = list->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, moonRow.center());
    QCoreApplication::processEvents();
    EXPECT_EQ(names->currentText(), QStringLiteral("Moon"));
    expectGrid(moon());

    draw(8, 8);
    // The No leaves the drawing marked as changed; Clear then drops it without asking, which is
    // why Apply has no question either.
    dialogs.answerMessage(MsgAnswer::No);
    QTest::mouseClick(editor->ssSave, Qt::LeftButton);
    EXPECT_EQ(lastShown().text,
              QStringLiteral("This Picture Already Exists. Save Changes To Moon?"));
    QTest::mouseClick(editor->ssClear, Qt::LeftButton);
    expectGrid(PicGrid());
    QTest::mouseClick(editor->SSApply, Qt::LeftButton);
    EXPECT_EQ(txtDisplay->text(), QStringLiteral("[Picture] "));
    EXPECT_TRUE(editor->pnlCreatePic->isHidden());
    QTest::mouseClick(editor->btnCreatePic, Qt::LeftButton);
    QTest::mouseClick(editor->SSCancel, Qt::LeftButton);
    EXPECT_TRUE(editor->pnlCreatePic->isHidden());
}

// A click that arrives while a picture loads runs after the load, never in
// the middle of it.
TEST_F(PictureCommandsTest, CommandsArrivingDuringALoadWaitForIt) {
    writeLibrary("\r\nfull\r\n4\r\nFFFF\r\nFFFF\r\nFFFF\r\nFFFF\r\n\r\nStar\r\n1\r\n0001\r\n");
    open();
    // Counts the runs of the posted action, since the test would prove nothing if no load had been
    // caught.
    int clicks = 0;
    whenLoading(*editor, [&] {
        ++clicks;
        commands->ssSave_Click();
        commands->ssSave_Click();
        commands->picCreatePic_Paint();
    });
    // Two saves and a repaint arrive during the load, yet one answer is enough: a single message
    // comes, and only when the load is over.
    dialogs.answerMessage(MsgAnswer::Ok);
    pickName(QStringLiteral("full"));
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(lastShown().text, QStringLiteral("No Changes Made To Save!"));
    EXPECT_FALSE(watched->seen.back().loading);
    PicGrid full;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 16; ++r)
            full.set(c, r, PicGrid::Lit);
    expectGrid(full);
    EXPECT_FALSE(commands->commandRunning());
}

// If Clear ran in the middle of the load, the columns still to come would fill the grid again. An
// empty grid shows that it ran last.
TEST_F(PictureCommandsTest, ClearArrivingDuringALoadEmptiesTheGridAfterIt) {
    open();
    whenLoading(*editor, [&] { commands->ssClear_Click(); });
    pickName(QStringLiteral("Star"));
    expectGrid(PicGrid());
    EXPECT_EQ(names->currentText(), QString());
}

TEST_F(PictureCommandsTest, NewEmptiesTheDrawingWithThePictureGrid) {
    open();
    pickName(QStringLiteral("Star"));
    draw(3, 3);
    // Empties the drawing and the grid together, but leaves the name and the mark for changes
    // alone.
    editor->resetForNewProject();
    expectGrid(PicGrid());
    EXPECT_EQ(names->currentText(), QStringLiteral("Star"));
    EXPECT_TRUE(editor->PictureChanged);
    // A new cell must appear by itself; old ones coming back would mean that the drawing and the
    // grid were not both emptied.
    draw(5, 5);
    expectGrid(picture({{5, 5}}));
}

} // namespace
