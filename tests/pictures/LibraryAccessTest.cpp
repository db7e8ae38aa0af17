/*
 * Runs the picture editor against real font.fnt files and compares the messages, the name list,
 * the grid and the file's bytes afterwards. A typical test writes a library, fills the name box,
 * queues answers for the messages it expects and then calls the editor; the answers must be queued
 * first, because a message is answered while the call is still running. Picture data holds one
 * line of four hex digits per column, and bit r of that number is row r, so 8001 lights rows 0 and
 * 15. The later tests post events that run in the middle of a load, to show that loads and presses
 * do not mix.
 */
#include "PictureEditorFixture.h"

#include "core/Program.h"
#include "pictures/PictureFormat.h"
#include "support/Typing.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <unistd.h>

namespace {

using LibraryAccess = PictureEditorTest;

// The directory is asked for at run time, so the comparison holds wherever the test runs. The rest
// must match the message letter for letter.
QString missingText() {
    return QStringLiteral(
               "Font File is not in working directory - please put the file \"FONT.FNT\" "
               "in the ") +
           programDirectory() + QStringLiteral(" directory.");
}

QStringList listed(const QComboBox* box) {
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names.append(box->itemText(i));
    return names;
}

// Column c gets the single bit c % 16, so a lit cell tells which column it came from: column 15 is
// 8000, and columns 16 to 19 start again with 0001, 0002, 0004 and 0008.
QString twentyColumns() {
    QString file = QStringLiteral("\r\nwide\r\n20\r\n");
    for (int c = 0; c < 20; ++c)
        file += QStringLiteral("%1\r\n").arg(1 << (c % 16), 4, 16, QChar(u'0')).toUpper();
    return file;
}

// The four procedures that read the library, each run once.
void readEveryWay(PictureEditor& editor) {
    // Each call fails in its own way when the library cannot be read: the list stays as it was,
    // the position is 0, the data is empty and the save returns false. Callers queue four answers,
    // one for the message of each call.
    editor.LoadPictureNames();
    EXPECT_EQ(editor.FindPictureEntry(), 0);
    EXPECT_EQ(editor.GetPictureData(), QString());
    EXPECT_FALSE(editor.SavePictureEntry(editor.EncodePicture()));
}

TEST_F(LibraryAccess, MissingLibraryIsReportedByEachProcedureAndNotCreated) {
    // An entry put in by hand shows whether a failed read clears the list; it has to be there
    // still at the end.
    editor->cmbPicNames->addItem(QStringLiteral("kept"));
    editor->cmbPicNames->setEditText(QStringLiteral("Star"));
    for (int i = 0; i < 4; ++i)
        dialogs.answerMessage(MsgAnswer::Ok);
    readEveryWay(*editor);
    ASSERT_EQ(dialogs.shown().size(), 4);
    for (const auto& shown : dialogs.shown()) {
        EXPECT_EQ(shown.title, QStringLiteral("Font File Missing"));
        EXPECT_EQ(shown.text, missingText());
        EXPECT_EQ(shown.icon, MsgIcon::Information);
        EXPECT_EQ(shown.buttons, MsgButtons::Ok);
    }
    EXPECT_EQ(listed(editor->cmbPicNames), QStringList{"kept"});
    // The save is one of the four calls, so this also shows that saving does not start a new
    // library when none exists.
    EXPECT_FALSE(QFileInfo::exists(programFile(QStringLiteral("font.fnt"))));
}

TEST_F(LibraryAccess, DirectoryNamedLikeTheLibraryCountsAsMissingAndStays) {
    // The path exists here but is no file, so a plain test for existence would take it for a
    // library.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("font.fnt")));
    editor->cmbPicNames->setEditText(QStringLiteral("Star"));
    for (int i = 0; i < 4; ++i)
        dialogs.answerMessage(MsgAnswer::Ok);
    readEveryWay(*editor);
    for (const auto& shown : dialogs.shown())
        EXPECT_EQ(shown.title, QStringLiteral("Font File Missing"));
    EXPECT_TRUE(QFileInfo(programFile(QStringLiteral("font.fnt"))).isDir());
}

// A successful open is not enough: the memory file under /proc opens and fails only when bytes are
// read, so the error is checked after reading as well.
bool unreadable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    file.readAll();
    return file.error() != QFileDevice::NoError;
}

// A library that exists but cannot be read, also by root: without read
// permission, or else a link to the process's own memory file, whose first
// page never reads.
bool makeUnreadableLibrary(const QString& path) {
    {
        // The inner block closes the file, and so flushes its text, before the permissions are
        // taken away.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("\r\nStar\r\n1\r\n0001\r\n");
    }
    // Root ignores permission bits, so the result is tested rather than assumed; if the file still
    // reads, the link is tried.
    QFile::setPermissions(path, QFileDevice::Permissions());
    if (unreadable(path))
        return true;
    // QFile::link does not overwrite an existing file, so the path has to be free first.
    QFile::remove(path);
    return QFile::link(QStringLiteral("/proc/self/mem"), path) && unreadable(path);
}

TEST_F(LibraryAccess, UnreadableLibraryIsReportedAndNeverRewritten) {
    const QString path = programFile(QStringLiteral("font.fnt"));
    if (!makeUnreadableLibrary(path))
        GTEST_SKIP() << "no way to make a file unreadable here";
    const QFileInfo before(path);
    editor->cmbPicNames->addItem(QStringLiteral("kept"));
    editor->cmbPicNames->setEditText(QStringLiteral("Star"));
    for (int i = 0; i < 4; ++i)
        dialogs.answerMessage(MsgAnswer::Ok);
    readEveryWay(*editor);
    ASSERT_EQ(dialogs.shown().size(), 4);
    for (const auto& shown : dialogs.shown()) {
        EXPECT_EQ(shown.title, QStringLiteral("Font File Unreadable"));
        // The wording is checked in two parts only: it must name the directory and must say that
        // the file was left alone.
        EXPECT_TRUE(shown.text.contains(programDirectory())) << shown.text.toStdString();
        EXPECT_TRUE(shown.text.contains(QStringLiteral("not been changed")));
    }
    EXPECT_EQ(listed(editor->cmbPicNames), QStringList{"kept"});
    const QFileInfo after(path);
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    EXPECT_EQ(after.lastModified(), before.lastModified());
    // One entry means that no temporary or backup file was left beside the library.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 1);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A library that reads but cannot be replaced, also by root: a read-only file
// in a read-only directory, or else a link to a file under /proc.
bool makeUnwritableLibrary(const QString& dirPath, const QString& path) {
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("\r\nStar\r\n1\r\n0001\r\n");
    }
    // Permission bits stop an ordinary user but not root, so root gets a link to a file that the
    // kernel itself refuses to have written.
    if (geteuid() != 0) {
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        // Replacing a file by renaming another over it needs write permission on the directory,
        // not on the file, so the directory is locked too. Read and execute stay, because the
        // library must still open for reading.
        QFile::setPermissions(dirPath, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        return true;
    }
    QFile::remove(path);
    return QFileInfo::exists(QStringLiteral("/proc/version")) &&
           QFile::link(QStringLiteral("/proc/version"), path);
}

TEST_F(LibraryAccess, FailedSaveIsReportedAndLeavesTheLibrary) {
    const QString path = programFile(QStringLiteral("font.fnt"));
    if (!makeUnwritableLibrary(dir.path(), path))
        GTEST_SKIP() << "no way to make a file unwritable here";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The text is read back rather than written out here, since under root it is that of
    // /proc/version and not the Star entry.
    const QByteArray before = file.readAll();
    file.close();
    // Moon is not in the library, so the save would have to add an entry; only the writing can
    // fail, and one message is expected.
    editor->cmbPicNames->setEditText(QStringLiteral("Moon"));
    dialogs.answerMessage(MsgAnswer::Ok);
    EXPECT_FALSE(editor->SavePictureEntry(editor->EncodePicture()));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].title, QStringLiteral("Font File Not Saved"));
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("could not be written")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // The directory becomes writable again so that its entries can be removed after the test.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 1);
}

TEST_F(LibraryAccess, NamesAreListedAndTheTypedTextKept) {
    // Heart stands at the very start without a line break before it and is still listed. A is left
    // out as a one-character name, and so is the closing "last", which has no line end and no
    // data.
    writeLibrary("Heart\r\n1\r\n0001\r\n\r\nA\r\n1\r\n0001\r\n\r\nStar\r\n1\r\n0002\r\n\r\nlast");
    editor->cmbPicNames->setEditText(QStringLiteral("my pic"));
    editor->LoadPictureNames();
    EXPECT_EQ(listed(editor->cmbPicNames), (QStringList{"Heart", "Star"}));
    EXPECT_EQ(editor->cmbPicNames->currentText(), QStringLiteral("my pic"));

    // QComboBox makes the first item added to an empty list current, which would put Heart into
    // the name box. An empty name must stay empty as well, not just typed text.
    editor->cmbPicNames->setEditText(QString());
    editor->LoadPictureNames();
    EXPECT_EQ(editor->cmbPicNames->currentText(), QString());
}

TEST_F(LibraryAccess, TheLibraryIsReadAfreshAtEveryCall) {
    writeLibrary("\r\nStar\r\n1\r\n0001\r\n");
    editor->cmbPicNames->setEditText(QStringLiteral("Star"));
    // The data comes back with a bare CR after each column, although the file has CR LF.
    EXPECT_EQ(editor->GetPictureData(), QStringLiteral("0001\r"));
    writeLibrary("\r\nStar\r\n1\r\n0F00\r\n");
    EXPECT_EQ(editor->GetPictureData(), QStringLiteral("0F00\r"));
    // Positions count from 1 and point at the name: the two characters of the leading CR LF put
    // Star at 3. That leaves 0 free to mean that there is no such entry.
    EXPECT_EQ(editor->FindPictureEntry(), 3);
}

TEST_F(LibraryAccess, LoadingWithoutANameAsksForOne) {
    writeLibrary("\r\nStar\r\n1\r\n0001\r\n");
    frm->activateWindow();
    dialogs.answerMessage(MsgAnswer::Ok);
    editor->LoadPicture();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].title, QStringLiteral("Missing Picture Name"));
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Please enter the name of the picture that you want to open"));
    EXPECT_EQ(dialogs.shown()[0].icon, MsgIcon::None);
    EXPECT_EQ(dialogs.shown()[0].buttons, MsgButtons::Ok);
    // In an editable QComboBox either the box or its line edit may count as the focused widget, so
    // both are accepted.
    QWidget* focus = frm->focusWidget();
    EXPECT_TRUE(focus == editor->cmbPicNames || focus == editor->cmbPicNames->lineEdit());
}

TEST_F(LibraryAccess, LoadingAnAbsentOrEmptyPictureSaysNotFound) {
    writeLibrary("\r\nblank\r\n-16\r\n\r\nStar\r\n1\r\n0001\r\n");
    // Three ways to find nothing: Moon has no entry, blank has an entry without column lines, and
    // star differs from the stored Star in letter case.
    for (const char* name : {"Moon", "blank", "star"}) {
        // Forgets the previous name's message, so that the count of one below holds for this name
        // alone.
        dialogs.clear();
        editor->cmbPicNames->setEditText(QString::fromLatin1(name));
        dialogs.answerMessage(MsgAnswer::Ok);
        editor->LoadPicture();
        ASSERT_EQ(dialogs.shown().size(), 1) << name;
        EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Picture Not Found"));
        EXPECT_EQ(dialogs.shown()[0].title, QString::fromLatin1(name));
        EXPECT_EQ(dialogs.shown()[0].icon, MsgIcon::Information);
        // A result of 16, one past the last edited column, means that no column is in use, so
        // nothing was drawn from the failed load.
        EXPECT_EQ(FirstUsedColumn(editor->grid), 16);
    }
    // The entry of blank is found at position 3, so its message came from the missing data and not
    // from a missing name.
    editor->cmbPicNames->setEditText(QStringLiteral("blank"));
    EXPECT_EQ(editor->FindPictureEntry(), 3);
}

// The reader reports the missing file and returns no data; the load then treats that like an
// absent picture and adds its own message. Two answers are therefore needed, and their order is
// fixed.
TEST_F(LibraryAccess, MissingLibraryWhileLoadingSaysBoth) {
    editor->cmbPicNames->setEditText(QStringLiteral("Star"));
    dialogs.answerMessage(MsgAnswer::Ok);
    dialogs.answerMessage(MsgAnswer::Ok);
    editor->LoadPicture();
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].title, QStringLiteral("Font File Missing"));
    EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("Picture Not Found"));
}

TEST_F(LibraryAccess, LoadedPictureStartsAtColumnZeroAndReadsLowerCase) {
    writeLibrary("\r\nStar\r\n3\r\n8001\r\n00ff\r\n0F0f\r\n");
    editor->cmbPicNames->setEditText(QStringLiteral("Star"));
    editor->LoadPicture();
    // Bit r is row r: 8001 has bits 0 and 15, 00ff has bits 0 to 7, and 0F0f has bits 0 to 3 and 8
    // to 11. The mixed letter case makes no difference.
    PicGrid expected;
    for (int r : {0, 15})
        expected.set(0, r, PicGrid::Lit);
    for (int r = 0; r < 8; ++r)
        expected.set(1, r, PicGrid::Lit);
    for (int r : {0, 1, 2, 3, 8, 9, 10, 11})
        expected.set(2, r, PicGrid::Lit);
    EXPECT_EQ(editor->grid.cells, expected.cells);
    for (int c = 0; c < 16; ++c)
        for (int r = 0; r < 16; ++r)
            EXPECT_EQ(drawnLit(c, r), expected.lit(c, r)) << c << "," << r;
    EXPECT_FALSE(editor->PictureChanged);
}

TEST_F(LibraryAccess, DrawnPictureIsSavedAndLoadsBackAtTheLeftEdge) {
    // An empty file has to exist, since a save into a missing library fails.
    writeLibrary("");
    for (auto [c, r] : {std::pair{3, 0}, {3, 9}, {5, 15}, {7, 4}})
        press(cellCentre(c, r));
    editor->cmbPicNames->setEditText(QStringLiteral("Moon"));
    EXPECT_TRUE(editor->SavePictureEntry(editor->EncodePicture()));
    // Saving drops the empty columns on the left: the cells lie in columns 3 to 7, so five are
    // stored. Column 3 has rows 0 and 9, which is 0001 + 0200 = 0201; the empty columns 4 and 6 in
    // between are kept as 0000.
    EXPECT_EQ(readFile(QStringLiteral("font.fnt")),
              QByteArray("\r\nMoon\r\n5\r\n0201\r\n0000\r\n8000\r\n0000\r\n0010\r\n\r\n\r\n\r\n"));
    editor->LoadPictureNames();
    EXPECT_EQ(listed(editor->cmbPicNames), QStringList{"Moon"});

    // Empties the grid, so that the cells compared below can only come from the library.
    freshGrid();
    editor->LoadPicture();
    PicGrid expected;
    // The same cells three columns further left: 3 became 0, 5 became 2 and 7 became 4.
    for (auto [c, r] : {std::pair{0, 0}, {0, 9}, {2, 15}, {4, 4}})
        expected.set(c, r, PicGrid::Lit);
    EXPECT_EQ(editor->grid.cells, expected.cells);
}

TEST_F(LibraryAccess, TwentyColumnsLoadSixteenAndSaveNoMore) {
    writeFile(QStringLiteral("font.fnt"), twentyColumns().toLatin1());
    editor->cmbPicNames->setEditText(QStringLiteral("wide"));
    editor->LoadPicture();
    EXPECT_EQ(editor->grid.at(15, 15), PicGrid::Lit);
    // The grid in memory is wider than the 16 edited columns and does take column 16. Finding the
    // last used column ignores it, which is why the save stores 16 columns, ending with the 8000
    // of column 15.
    EXPECT_EQ(editor->grid.at(16, 0), PicGrid::Lit);
    EXPECT_EQ(LastUsedColumn(editor->grid), 15);
    EXPECT_TRUE(editor->SavePictureEntry(editor->EncodePicture()));
    editor->LoadPictureNames();
    EXPECT_EQ(listed(editor->cmbPicNames), QStringList{"wide"});
    const QString data = editor->GetPictureData();
    EXPECT_EQ(data.count(u'\r'), 16);
    EXPECT_TRUE(data.endsWith(QStringLiteral("8000\r")));
}

TEST_F(LibraryAccess, EntryBeyondThe16BitLimitLoadsAndIsReplaced) {
    QByteArray file;
    // Fills the file past 32767, the largest signed 16-bit number, with entries of different
    // names, so that "far" begins at a position that a 16-bit integer cannot hold.
    for (int i = 0; file.size() <= 33000; ++i)
        file += QStringLiteral("\r\npic%1\r\n2\r\n0001\r\n0002\r\n").arg(i).toLatin1();
    file += "\r\nfar\r\n1\r\n8000\r\n";
    writeFile(QStringLiteral("font.fnt"), file);
    editor->cmbPicNames->setEditText(QStringLiteral("far"));
    EXPECT_GT(editor->FindPictureEntry(), 32767);
    editor->LoadPicture();
    EXPECT_EQ(editor->grid.at(0, 15), PicGrid::Lit);
    press(cellCentre(1, 1));
    EXPECT_TRUE(editor->SavePictureEntry(editor->EncodePicture()));
    const QByteArray saved = readFile(QStringLiteral("font.fnt"));
    EXPECT_EQ(saved.count("\r\nfar\r\n"), 1);
    // The last entry is 16 bytes long, and its leading CR LF stays in the file when it is
    // replaced. All but 14 bytes of the old file must therefore come first, unchanged.
    EXPECT_TRUE(saved.startsWith(file.left(file.size() - 14)));
    EXPECT_EQ(editor->GetPictureData(), QStringLiteral("8000\r0002\r"));
}

TEST_F(LibraryAccess, FilesAreEightBitText) {
    // The byte E9 is é in Latin-1. Read as UTF-8 it would be invalid, and written as UTF-8 it
    // would become two bytes, so the name would no longer match.
    writeLibrary("\r\ncaf\xe9\r\n1\r\n0001\r\n");
    editor->LoadPictureNames();
    EXPECT_EQ(listed(editor->cmbPicNames), QStringList{QStringLiteral("caf\u00e9")});
    editor->cmbPicNames->setEditText(QStringLiteral("caf\u00e9"));
    press(cellCentre(0, 1));
    EXPECT_TRUE(editor->SavePictureEntry(editor->EncodePicture()));
    // The CR LF before the old name stays and the new entry brings its own, hence two at the
    // start. No picture was loaded, so the one pressed cell in row 1 gives 0002.
    EXPECT_EQ(readFile(QStringLiteral("font.fnt")),
              QByteArray("\r\n\r\ncaf\xe9\r\n1\r\n0002\r\n\r\n\r\n\r\n"));
}

TEST_F(LibraryAccess, NamesTakeOnlyCharactersTheLibraryCanHold) {
    QLineEdit* name = editor->cmbPicNames->lineEdit();
    for (Entry entry : entries) {
        for (const EnteredText& t : enteredTexts) {
            SCOPED_TRACE(std::string(entryName(entry)) + " " + t.kind);
            // Starts each round with an empty library, so that the whole file can be compared with
            // one entry.
            writeLibrary("");
            name->clear();
            enterText(name, entry, t.entered);
            EXPECT_EQ(editor->cmbPicNames->currentText(), t.kept);
            if (t.kept.isEmpty())
                continue;
            // A press turns a lit cell off again, so the cell left from the round before has to go
            // first.
            freshGrid();
            press(cellCentre(0, 0));
            EXPECT_TRUE(editor->SavePictureEntry(editor->EncodePicture()));
            EXPECT_EQ(readFile(QStringLiteral("font.fnt")),
                      "\r\n" + t.kept.toLatin1() + "\r\n1\r\n0001\r\n\r\n\r\n\r\n");
            editor->LoadPictureNames();
            EXPECT_EQ(listed(editor->cmbPicNames), QStringList{t.kept});
        }
    }
}

// Every lit cell lets events run; a load started there must not mix its cells
// with the running one's.
TEST_F(LibraryAccess, ALoadStartedDuringALoadRunsAloneAfterIt) {
    writeLibrary(
        "\r\nfull\r\n16\r\nFFFF\r\nFFFF\r\nFFFF\r\nFFFF\r\nFFFF\r\nFFFF\r\nFFFF\r\nFFFF\r\n"
        "FFFF\r\nFFFF\r\nFFFF\r\nFFFF\r\nFFFF\r\nFFFF\r\nFFFF\r\nFFFF\r\n\r\n"
        "dot\r\n1\r\n0001\r\n");
    editor->cmbPicNames->setEditText(QStringLiteral("full"));
    bool nested = false;
    // The queued call waits until the load below lets events run, so it acts in the middle of that
    // load; "nested" proves that it did. The outer call returns only after the second load has
    // finished too, which is why just the dot remains.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            nested = editor->pictureLoading();
            editor->cmbPicNames->setEditText(QStringLiteral("dot"));
            freshGrid();
            editor->LoadPicture();
        },
        Qt::QueuedConnection);
    editor->LoadPicture();
    EXPECT_TRUE(nested);
    EXPECT_FALSE(editor->pictureLoading());
    PicGrid expected;
    expected.set(0, 0, PicGrid::Lit);
    EXPECT_EQ(editor->grid.cells, expected.cells);
    for (int c = 0; c < 16; ++c)
        for (int r = 0; r < 16; ++r)
            EXPECT_EQ(drawnLit(c, r), expected.lit(c, r)) << c << "," << r;
}

TEST_F(LibraryAccess, PressesWaitUntilThePictureHasLoaded) {
    writeLibrary("\r\nbar\r\n2\r\n0003\r\n0003\r\n");
    editor->cmbPicNames->setEditText(QStringLiteral("bar"));
    // This press falls into the load. Had it acted there, cell 0,1 would be dark or the picture
    // marked as changed.
    QMetaObject::invokeMethod(
        qApp, [&] { press(cellCentre(0, 1)); }, Qt::QueuedConnection);
    editor->LoadPicture();
    EXPECT_FALSE(editor->PictureChanged);
    for (int c : {0, 1})
        for (int r : {0, 1}) {
            EXPECT_TRUE(drawnLit(c, r)) << c << "," << r;
            EXPECT_EQ(editor->grid.at(c, r), PicGrid::Lit);
        }
    // The same press after the load does act: it turns the lit cell off and marks the change.
    press(cellCentre(0, 1));
    EXPECT_FALSE(drawnLit(0, 1));
    EXPECT_TRUE(editor->PictureChanged);
}

// Each lit cell of a load lets pending events run; this counts how often.
class EventRuns : public QObject {
public:
    EventRuns() { post(); }
    int count = 0;

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        // Posting the next event from the handler keeps one pending, so later runs of the event
        // queue are counted too; otherwise the count would stop at 1.
        ++count;
        post();
        return true;
    }

private:
    void post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
};

// A hand-edited entry may hold far more column lines than the grid has
// columns; the load stops at the grid's last column, running events no more
// often than for an entry that fills the grid exactly.
TEST_F(LibraryAccess, LoadStopsAtTheGridsLastColumn) {
    // Loads an entry of the given length and returns how often events ran. The counter is created
    // last, so the preparation is not counted, and the grid is emptied so that no cell of an
    // earlier call passes for a loaded one.
    const auto eventRunsLoading = [this](int columnLines) {
        QByteArray library = "\r\nLong\r\n" + QByteArray::number(columnLines) + "\r\n";
        for (int c = 0; c < columnLines; ++c)
            library += "0001\r\n";
        writeLibrary(library.constData());
        freshGrid();
        editor->cmbPicNames->setEditText(QStringLiteral("Long"));
        EventRuns runs;
        editor->LoadPicture();
        for (int c = 0; c < PicGrid::Size; ++c)
            EXPECT_TRUE(editor->grid.lit(c, 0)) << c;
        return runs.count;
    };
    // The count for an exactly full grid is measured, not fixed, and serves as the limit for the
    // 10000 lines.
    const int filled = eventRunsLoading(PicGrid::Size);
    EXPECT_LE(eventRunsLoading(10000), filled);
}

} // namespace
