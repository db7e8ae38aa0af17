/*
 * Tests the dialogs that pick a working directory, a browser program and a project file. The
 * working directory chooser is built on the main form and driven through its own widgets, and its
 * result is read from the form's text field and the ini file. Browser choices are first answered
 * by scripted dialogs, which record what they were asked. The last tests open real Qt file dialogs
 * instead: a zero timer is queued before the blocking call, runs inside the dialog's event loop,
 * operates it and closes it so that the call can return.
 */
#include "OutputFixture.h"

#include "core/Paths.h"
#include "core/Settings.h"
#include "mainwindow/PreferencesTab.h"
#include "output/FrmOpenDir.h"
#include "output/PreviewRoad.h"
#include "output/ProjectCommands.h"
#include "platform/QtDialogs.h"
#include "support/PathNames.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Adds a small tree to the outside directory: two visible subdirectories, two visible files, and
// one hidden entry of each kind. The mixed case of the names lets the tests tell a
// case-insensitive order from a plain one.
class ChoosersTest : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        QDir d(outside.path());
        ASSERT_TRUE(d.mkdir("alpha") && d.mkdir("Beta") && d.mkdir(".hidden"));
        for (const char* name : {"index.html", "README", ".profile"}) {
            QFile f(elsewhere(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    // Looked up through frm on each call, so a test that calls restart() doesn't keep a pointer
    // from before it.
    QLineEdit* txtWorkingDir() const { return frm->preferences->txtWorkingDir; }

    // Reads the full path stored in each item's user data, which doesn't depend on how the row is
    // displayed.
    static QStringList paths(const QListWidget* list) {
        QStringList result;
        for (int i = 0; i < list->count(); ++i)
            result.append(list->item(i)->data(Qt::UserRole).toString());
        return result;
    }
    // Reads the displayed text without surrounding blanks, so indentation doesn't matter to the
    // comparison.
    static QStringList texts(const QListWidget* list) {
        QStringList result;
        for (int i = 0; i < list->count(); ++i)
            result.append(list->item(i)->text().trimmed());
        return result;
    }
};

TEST_F(ChoosersTest, WorkingDirectoryChooserIsAFixedModalDialog) {
    FrmOpenDir chooser(*frm);
    EXPECT_EQ(chooser.windowTitle(), "Select Working Directory");
    EXPECT_TRUE(chooser.isModal());
    // Equal minimum and maximum sizes are what make a Qt window impossible to resize.
    EXPECT_EQ(chooser.minimumSize(), chooser.maximumSize());
    EXPECT_FALSE(chooser.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(chooser.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(FrmOpenDir::fileSystemRoots().contains("/"));
    EXPECT_EQ(chooser.drvDrive->currentText(), "/");

    chooser.show();
    const QPoint centre = chooser.screen()->availableGeometry().center();
    // Measured after show(), when the window has its frame. The two pixels allow for rounding in
    // the halved widths and heights.
    EXPECT_LE((chooser.frameGeometry().center() - centre).manhattanLength(), 2);
    chooser.hide();
}

TEST_F(ChoosersTest, ListsShowThePathItsSubdirectoriesAndItsFiles) {
    FrmOpenDir chooser(*frm);
    chooser.setPath(outside.path());
    QStringList chain;
    // Walks up to the root, putting each parent in front. For /tmp/x the chain is "/", "/tmp",
    // "/tmp/x". The root test comes before cdUp(), so the root itself is included and the loop
    // ends there.
    for (QDir d(outside.path());; d.cdUp()) {
        chain.prepend(d.absolutePath());
        if (d.isRoot())
            break;
    }
    // The subdirectories follow the chain, with alpha before Beta because case is ignored, and
    // .hidden is left out.
    EXPECT_EQ(paths(chooser.dirDirectory),
              chain + QStringList({elsewhere("alpha"), elsewhere("Beta")}));
    // The open directory is the current row, not the first or last one. Pressing Open straight
    // after setPath() relies on this.
    EXPECT_EQ(chooser.dirDirectory->currentItem()->data(Qt::UserRole).toString(), outside.path());
    EXPECT_EQ(texts(chooser.fileFiles), QStringList({"index.html", "README"}));
}

TEST_F(ChoosersTest, StartsInTheWorkingDirectoryWhenItExists) {
    txtWorkingDir()->setText(elsewhere("alpha"));
    // A new chooser is built for each check because the starting directory is settled during
    // construction.
    EXPECT_EQ(FrmOpenDir(*frm).path(), elsewhere("alpha"));
    txtWorkingDir()->setText(elsewhere("gone"));
    // The directory "gone" was never created, so the chooser falls back to the home directory.
    EXPECT_EQ(FrmOpenDir(*frm).path(), QDir::homePath());
}

TEST_F(ChoosersTest, DoubleClickOpensADirectory) {
    FrmOpenDir chooser(*frm);
    chooser.setPath(outside.path());
    // Matched by its ending, since the row may have indentation in front of the name.
    const QList<QListWidgetItem*> beta = chooser.dirDirectory->findItems("Beta", Qt::MatchEndsWith);
    ASSERT_EQ(beta.size(), 1);
    // Emits the signal directly, so the test doesn't depend on the platform's setting for single
    // or double click activation.
    emit chooser.dirDirectory->itemActivated(beta[0]);
    EXPECT_EQ(chooser.path(), elsewhere("Beta"));
    EXPECT_TRUE(chooser.fileFiles->count() == 0);
}

TEST_F(ChoosersTest, OpenTakesTheHighlightedDirectory) {
    FrmOpenDir chooser(*frm);
    chooser.setPath(outside.path());
    // Highlighting a row doesn't open it: the chooser still shows the outside directory, yet Open
    // must take alpha.
    chooser.dirDirectory->setCurrentItem(
        chooser.dirDirectory->findItems("alpha", Qt::MatchEndsWith)[0]);
    chooser.cmdOpen->click();
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(txtWorkingDir()->text(), elsewhere("alpha"));
    // The choice goes to two places, the text field for the running program and the ini file for
    // the next start.
    EXPECT_EQ(GetIniPath("File Locations", "Working Directory"), elsewhere("alpha"));
}

TEST_F(ChoosersTest, ChosenDirectoryOfAnyNameIsTheWorkingDirectoryAfterARestart) {
    for (const PathName& p : pathNames) {
        SCOPED_TRACE(p.kind);
        const QString chosen = elsewhere(p.name);
        ASSERT_TRUE(QDir(outside.path()).mkdir(p.name));
        {
            // The inner scope destroys the chooser, which was built on *frm, before restart() is
            // called.
            FrmOpenDir chooser(*frm);
            chooser.setPath(chosen);
            chooser.cmdOpen->click();
        }
        // Compares the raw bytes on disk, in the encoding used for file names. Reading back
        // through GetIniPath() alone could hide an encoding mistake that reading and writing
        // share.
        EXPECT_TRUE(readFile("lumetta.ini")
                        .contains("Working Directory=" + QFile::encodeName(chosen) + "\r\n"));
        restart();
        EXPECT_EQ(txtWorkingDir()->text(), chosen);
        EXPECT_EQ(FrmOpenDir(*frm).path(), chosen);
    }
}

TEST_F(ChoosersTest, CancelChangesNothing) {
    // Both places start with a known value, so a write to either one would show.
    txtWorkingDir()->setText("before");
    SetIniPath("File Locations", "Working Directory", "before");
    FrmOpenDir chooser(*frm);
    chooser.setPath(outside.path());
    chooser.cmdCancel->click();
    EXPECT_EQ(chooser.result(), QDialog::Rejected);
    EXPECT_EQ(txtWorkingDir()->text(), "before");
    EXPECT_EQ(GetIniPath("File Locations", "Working Directory"), "before");
}

TEST_F(ChoosersTest, ChooserOpensModallyThroughTheDialogLayer) {
    // The handler is set before the chooser opens and its return value becomes the dialog's
    // result, so nothing waits for a user.
    dialogs.answerModal([](QDialog& d) {
        EXPECT_TRUE(d.isModal());
        return int(QDialog::Rejected);
    });
    frm->commands->ShowWorkingDirectoryChooser();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].kind, ScriptedDialogs::Kind::Modal);
    EXPECT_EQ(dialogs.shown()[0].title, "Select Working Directory");
}

TEST_F(ChoosersTest, BrowserChooserWritesTheChoiceAndCancelKeepsTheOld) {
    SetIniPath("File Locations", "Default Browser", "old");
    // An empty optional stands for Cancel. ChooseBrowser() must pass it on and leave the stored
    // path alone.
    dialogs.answerOpenFile(std::nullopt);
    EXPECT_FALSE(frm->commands->preview->ChooseBrowser());
    EXPECT_EQ(GetIniPath("File Locations", "Default Browser"), "old");

    dialogs.answerOpenFile("/usr/bin/browser");
    EXPECT_EQ(frm->commands->preview->ChooseBrowser(), "/usr/bin/browser");
    EXPECT_EQ(GetIniPath("File Locations", "Default Browser"), "/usr/bin/browser");
    // Index 1 is the second dialog, the one that was answered with a path.
    EXPECT_EQ(dialogs.shown()[1].file.filter, "Program Files (*.exe)|*.exe| All Files (*.*)|*.*");
}

TEST_F(ChoosersTest, ProgramFilesFilterShowsDirectoriesAndExecutables) {
    QFile program(elsewhere("browser"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    // The execute permission is what marks this file as a program; README and index.html don't get
    // it.
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);

    QFileSystemModel model;
    // The model reads directories in the background, so the spy has to exist before setRootPath()
    // starts the loading.
    QSignalSpy loaded(&model, &QFileSystemModel::directoryLoaded);
    model.setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QModelIndex root = model.setRootPath(outside.path());
    ASSERT_TRUE(loaded.wait(5000));
    ProgramFilesProxy proxy;
    proxy.setSourceModel(&model);
    const auto shown = [&] {
        QStringList names;
        // The root is mapped again on each call, because switching the filter may change the
        // proxy's indexes.
        const QModelIndex parent = proxy.mapFromSource(root);
        for (int i = 0; i < proxy.rowCount(parent); ++i)
            names.append(proxy.index(i, 0, parent).data().toString());
        names.sort();
        return names;
    };
    // Two directories and three files. The hidden entries are absent because the model's filter
    // doesn't ask for them. This sort is case-sensitive, so upper case comes first.
    EXPECT_EQ(shown(), QStringList({"Beta", "README", "alpha", "browser", "index.html"}));
    proxy.setActive(true);
    // Directories stay visible under the program filter, otherwise the user couldn't move to
    // another one.
    EXPECT_EQ(shown(), QStringList({"Beta", "alpha", "browser"}));
    proxy.setActive(false);
    EXPECT_EQ(shown().size(), 5);
}

} // namespace

namespace {

// The real file dialog, driven from inside its own event loop.
TEST_F(ChoosersTest, RealBrowserDialogListsTheDirectorysPrograms) {
    QFile program(elsewhere("browser"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);

    QStringList shown;
    QStringList filters;
    // Queued before openFile() blocks, so it runs once the dialog's own event loop is going.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        filters = dialog->nameFilters();
        // "listView" is the object name Qt gives the list inside its own file dialog.
        auto* view = dialog->findChild<QListView*>("listView");
        if (view) {
            const QAbstractItemModel* model = view->model();
            (void)QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) >= 3; }, 5000);
            for (int i = 0; i < model->rowCount(view->rootIndex()); ++i) {
                const QModelIndex index = model->index(i, 0, view->rootIndex());
                shown.append(index.data().toString());
                if (shown.constLast() == "browser") // the user clicks the program
                    view->setCurrentIndex(index);
            }
        }
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
        // If the dialog refuses the selection it stays open. Rejecting it lets openFile() return,
        // and the test fails instead of hanging.
        if (dialog->isVisible())
            QMetaObject::invokeMethod(dialog, "reject");
    });
    QtDialogs real;
    FileDialogRequest request;
    request.filter = "Program Files (*.exe)|*.exe| All Files (*.*)|*.*";
    request.fileName = "*.exe";
    request.initialDirectory = outside.path();
    EXPECT_EQ(real.openFile(request), elsewhere("browser"));
    // The filter string holds pairs of label and pattern between bars, so its four pieces make two
    // filters.
    EXPECT_EQ(filters.size(), 2);
    shown.sort();
    EXPECT_EQ(shown, QStringList({"Beta", "alpha", "browser"}));
}

// The user switches the real dialog to "All Files" and back: each filter
// shows its own files again.
TEST_F(ChoosersTest, RealBrowserDialogSwitchesBetweenItsFilters) {
    QFile program(elsewhere("browser"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);

    QList<int> counts;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* view = dialog->findChild<QListView*>("listView");
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        if (view && types) {
            const QAbstractItemModel* model = view->model();
            const auto rows = [&] {
                return model->rowCount(view->rootIndex());
            };
            (void)QTest::qWaitFor([&] { return rows() >= 3; }, 5000);
            counts.append(rows());
            // Down moves the type box to "All Files", which adds README and index.html: three rows
            // become five.
            QTest::keyClick(types, Qt::Key_Down);
            (void)QTest::qWaitFor([&] { return rows() >= 5; }, 5000);
            counts.append(rows());
            QTest::keyClick(types, Qt::Key_Up);
            (void)QTest::qWaitFor([&] { return rows() <= 3; }, 5000);
            // If a wait runs out, the row count at that moment is still recorded, so the
            // comparison at the end shows which step went wrong.
            counts.append(rows());
        }
        QMetaObject::invokeMethod(dialog, "reject");
    });
    QtDialogs real;
    FileDialogRequest request;
    request.filter = "Program Files (*.exe)|*.exe| All Files (*.*)|*.*";
    request.initialDirectory = outside.path();
    EXPECT_FALSE(real.openFile(request));
    // This also fails when a child widget wasn't found, because the list then stays empty.
    EXPECT_EQ(counts, QList<int>({3, 5, 3}));
}

// The project save dialog, typed a name without its extension: the file that
// will be written is "sign.led", and the dialog asks before replacing it.
TEST_F(ChoosersTest, RealSaveDialogAsksBeforeReplacingTheNameWithItsExtension) {
    QFile existing(elsewhere("sign.led"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    QString asked;
    bool stillOpen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (name) {
            name->setText("sign");
            // Queued before accept(), which blocks in the question box. The box's event loop then
            // runs this and answers No; placed after accept(), it would come too late.
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                // The text is copied out before the click, since the box doesn't outlive its
                // answer.
                asked = box->text();
                box->button(QMessageBox::No)->click();
            });
            QMetaObject::invokeMethod(dialog, "accept");
            // Reached once the question has been answered. After No, the save dialog must still be
            // open so that the user can type another name.
            stillOpen = dialog->isVisible();
        }
        QMetaObject::invokeMethod(dialog, "reject");
    });
    QtDialogs real;
    FileDialogRequest request;
    request.filter = "LED Files (*.led)|*.led";
    request.initialDirectory = outside.path();
    EXPECT_FALSE(real.saveFile(request));
    // Only "sign" was typed, so finding "sign.led" in the question shows that the extension was
    // added before the check for an existing file.
    EXPECT_TRUE(asked.contains("sign.led")) << asked.toStdString();
    EXPECT_TRUE(stillOpen);
}

} // namespace
