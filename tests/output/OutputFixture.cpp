/*
 * Gives the output tests a freshly loaded main window and takes it down before the program
 * directory's own clean-up.
 */
#include "OutputFixture.h"

#include "core/Hourglass.h"
#include "core/Paths.h"
#include "script/ScriptEditor.h"

#include <QDir>

void OutputTest::SetUp() {
    TestProgram::SetUp();
    ASSERT_TRUE(outside.isValid());
    restart();
}

void OutputTest::restart() {
    // Destroys the old window first; the assignment alone would build the new one while the old
    // still exists.
    frm.reset();
    frm = std::make_unique<FrmMain>();
    HourglassOn(); // as start-up leaves it for the load
    frm->Form_Load();
}

void OutputTest::TearDown() {
    frm.reset();
    setBrowserLink(nullptr);
    TestProgram::TearDown();
}

ScriptEditor& OutputTest::script() const {
    return *frm->script;
}

void OutputTest::setScript(const QStringList& lines) const {
    frm->script->lstscript = lines;
}

void OutputTest::modify() const {
    frm->markModified();
}

QString OutputTest::elsewhere(const QString& name) const {
    return AddPath(outside.path(), name);
}

QStringList OutputTest::programFiles(const QString& pattern) const {
    return QDir(dir.path()).entryList({pattern}, QDir::Files, QDir::Name);
}
