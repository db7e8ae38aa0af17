/*
 * Makes the program's saves fail part-way under a process-wide file size limit and checks that the
 * old files survive. A SavePath entry pairs a limit with an arrange step, which runs before the
 * limit, and a save step, which runs under it. The test body takes a snapshot of three directories
 * with filesUnder() before the limit is set and another once it is lifted. It then compares the
 * two, and the titles of the messages shown with those the entry expects.
 */
#include "OutputFixture.h"

#include "core/Paths.h"
#include "core/Program.h"
#include "core/Settings.h"
#include "mainwindow/PreferencesTab.h"
#include "output/ProjectCommands.h"
#include "output/ProjectFile.h"
#include "output/ScriptFile.h"
#include "pictures/PictureEditor.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>
#include <string>

#include <sys/resource.h>

namespace {

const QStringList lines = {"Show color=255,000,000 text=Hello", "Clear"};

// While this lives, no file of the process grows past the first bytes: a
// write stops part-way, as on a full disk, and fails with EFBIG instead of
// raising SIGXFSZ. The limit binds root too.
class FileSizeLimit {
public:
    // Lowers the soft limit alone, so that the destructor can raise it again; a lowered hard limit
    // could not be raised back without privilege.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        limited.rlim_cur = bytes;
        // Ignored before the limit takes hold, because the default action of SIGXFSZ ends the
        // process.
        handler = std::signal(SIGXFSZ, SIG_IGN);
        active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    // The limit goes before the signal handler comes back, so no write can meet the limit with the
    // default action in force.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, handler);
    }
    // The destructor of a copy would lift the limit while the original still counts on it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Tells whether the limit was accepted. The test asserts it, since ASSERT cannot be used in a
    // constructor; without the limit the save would simply succeed.
    bool active = false;

private:
    rlimit saved{};
    void (*handler)(int) = SIG_DFL;
};

// Every file under the directories, by path, with its bytes.
using Files = std::map<std::string, std::string>;

Files filesUnder(const QStringList& roots) {
    Files files;
    for (const QString& root : roots) {
        // Hidden and system entries are included so that a temporary file left behind under a dot
        // name shows up too.
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            // A file that cannot be opened still gets an entry, so its appearance or disappearance
            // changes the comparison.
            files[path.toStdString()] =
                f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<unreadable>";
        }
    }
    return files;
}

// Declared ahead because SavePath's functions take the fixture, while the fixture takes SavePath
// as its parameter type.
class SaveUnderFileSizeLimit;

struct SavePath {
    const char* name;
    rlim_t limit;
    // Before the limit: the old files, the window's state, the answers.
    std::function<void(SaveUnderFileSizeLimit&)> arrange;
    std::function<void(SaveUnderFileSizeLimit&)> save;
    // The messages the failure shows, by title, and texts the last one holds.
    QStringList titles;
    QStringList lastTextHolds;
    // Files the save writes completely before the one that fails.
    QStringList programFilesWritten;
};

// googletest finds this by argument-dependent lookup, so it has to stay in SavePath's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const SavePath& path, std::ostream* out) {
    *out << path.name;
}

class SaveUnderFileSizeLimit : public OutputTest, public ::testing::WithParamInterface<SavePath> {
public:
    // A member, so that the lambdas inside can reach the fixture's protected members, and public,
    // because the suite is instantiated outside the class.
    static std::vector<SavePath> savePaths();

protected:
    void SetUp() override {
        OutputTest::SetUp();
        ASSERT_TRUE(work.isValid());
    }

    void click(int button) const { frm->commands->tbarMain_ButtonClick(button); }
    QStringList roots() const { return {dir.path(), outside.path(), work.path()}; }

    QTemporaryDir work;
};

std::vector<SavePath> SaveUnderFileSizeLimit::savePaths() {
    // Shared by ProjectFile and ScriptFile, which differ in their limit. The two script lines hold
    // 33 + 5 = 38 characters: at 16 bytes the script already fails, at 300 it is written and the
    // project file after it is the one that fails.
    const auto saveProjectOver = [](SaveUnderFileSizeLimit& t) {
        ASSERT_TRUE(
            writeProjectFile(t.elsewhere("sign.led"), Project{"script9.scp", AppletOptions{}}));
        t.setScript(lines);
        t.modify();
        t.dialogs.answerSaveFile(t.elsewhere("sign.led"));
        t.dialogs.answerMessage(MsgAnswer::Ok);
    };
    return {
        {"SettingsFile",
         16,
         [](SaveUnderFileSizeLimit& t) {
             t.writeFile("lumetta.ini",
                         "[Preferences]\r\nSplash=Off\r\n[File Locations]\r\nWorking "
                         "Directory=/home/sign/web\r\n");
         },
         [](SaveUnderFileSizeLimit& t) {
             SetIniValue("Directories", "Last Open", t.outside.path() + "/a/long/way/down");
         },
         {},
         {},
         {}},
        {"ProjectFile", 300, saveProjectOver, [](SaveUnderFileSizeLimit& t) { t.click(4); },
         QStringList{"Project Not Saved"}, QStringList{}, QStringList{"script1.scp"}},
        {"ScriptFile", 16, saveProjectOver, [](SaveUnderFileSizeLimit& t) { t.click(4); },
         QStringList{"Script File Not Written"}, QStringList{}, QStringList{}},
        {"PictureLibrary", 16,
         [](SaveUnderFileSizeLimit& t) {
             t.writeFile("font.fnt", "\r\nStar\r\n2\r\n0001\r\n8000\r\n");
             t.frm->pictures->cmbPicNames->setEditText("Sun");
             t.frm->pictures->grid.set(3, 3, PicGrid::Lit);
             t.dialogs.answerMessage(MsgAnswer::Ok);
         },
         [](SaveUnderFileSizeLimit& t) {
             // The failure has to reach the caller as false, besides being shown in a message.
             EXPECT_FALSE(t.frm->pictures->SavePictureEntry(t.frm->pictures->EncodePicture()));
         },
         QStringList{"Font File Not Saved"}, QStringList{}, QStringList{}},
        {"PreviewPage", 16,
         [](SaveUnderFileSizeLimit& t) {
             // Opening for writing creates an empty file. It is there so that the preview finds
             // its browser and gets as far as writing the page.
             QFile browser(t.elsewhere("browser"));
             ASSERT_TRUE(browser.open(QIODevice::WriteOnly));
             t.frm->preferences->txtBrowser->setText(browser.fileName());
             // No modify() here: a modified script would be written ahead of the page and meet the
             // limit first.
             t.setScript(lines);
             t.dialogs.answerMessage(MsgAnswer::Ok);
         },
         [](SaveUnderFileSizeLimit& t) { t.click(2); }, QStringList{"Preview Not Written"},
         QStringList{}, QStringList{}},
        {"CompileCopies", 16,
         [](SaveUnderFileSizeLimit& t) {
             const QStringList names = {"Lumetta1.class", "Lumetta2.class", "font.fnt",
                                        "script1.scp"};
             for (const QString& name : names) {
                 t.writeFile(name, QByteArray(2000, 'n'));
                 QFile old(AddPath(t.work.path(), name));
                 ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                 // The old copy carries its own name in its text, so a mix-up between the four
                 // files would show.
                 old.write("the copy of an earlier Compile: " + name.toLatin1());
             }
             t.setScript(lines);
             // Names the script file directly instead of calling modify(), so that Compile copies
             // the existing script1.scp rather than writing a new one.
             globals().ScriptFile = "script1.scp";
             t.frm->preferences->txtWorkingDir->setText(t.work.path());
             t.dialogs.answerMessage(MsgAnswer::Ok);
         },
         [](SaveUnderFileSizeLimit& t) { t.click(5); }, QStringList{"Compile Applet"},
         QStringList{"Lumetta1.class (could not be written)",
                     "Lumetta2.class (could not be written)", "font.fnt (could not be written)",
                     "script1.scp (could not be written)"},
         QStringList{}},
    };
}

// A save that cannot write its file completely keeps the old file byte for
// byte, leaves no temporary file and reports the failure as it reports any
// other (the settings file stays silent).
TEST_P(SaveUnderFileSizeLimit, KeepsTheOldFileAndSaysSo) {
    const SavePath& p = GetParam();
    p.arrange(*this);
    // Dialogs shown up to here belong to the arrange step and are left out of the titles compared
    // below.
    const qsizetype shownBefore = dialogs.shown().size();
    Files expected = filesUnder(roots());
    {
        // Lives in a block of its own, so that the limit is lifted before the second snapshot and
        // before the test reports anything.
        const FileSizeLimit limit(p.limit);
        ASSERT_TRUE(limit.active);
        p.save(*this);
    }
    Files after = filesUnder(roots());
    // erase() returns 1 for a file that is there, so this both proves that the file was written
    // and takes it out of the comparison. Such a file must not exist before the save, as it is not
    // removed from `expected`.
    for (const QString& name : p.programFilesWritten)
        EXPECT_EQ(after.erase(programFile(name).toStdString()), 1u) << name.toStdString();
    EXPECT_EQ(after, expected);

    QStringList titles;
    // File dialogs are skipped: saving a project shows one before its message.
    for (const ScriptedDialogs::Shown& shown : dialogs.shown().mid(shownBefore))
        if (shown.kind == ScriptedDialogs::Kind::Message)
            titles.append(shown.title);
    EXPECT_EQ(titles, p.titles);
    // An entry without texts never reaches constLast(), which matters for SettingsFile, where no
    // dialog is expected.
    for (const QString& text : p.lastTextHolds)
        EXPECT_TRUE(dialogs.shown().constLast().text.contains(text)) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(SavePaths, SaveUnderFileSizeLimit,
                         ::testing::ValuesIn(SaveUnderFileSizeLimit::savePaths()),
                         [](const ::testing::TestParamInfo<SavePath>& info) {
                             // googletest builds the test name from this, so the names in
                             // savePaths() must be unique and made of letters, digits or
                             // underscores.
                             return std::string(info.param.name);
                         });

} // namespace
