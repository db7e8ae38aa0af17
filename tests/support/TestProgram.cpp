/*
 * Points the program-wide state at a temporary directory and scripted dialogs before each test,
 * and undoes that after it.
 */
#include "support/TestProgram.h"

#include "core/Hourglass.h"
#include "core/Paths.h"
#include "core/Program.h"

#include <QFile>

void TestProgram::SetUp() {
    // A fatal failure here skips the rest and the test body, yet TearDown still runs.
    ASSERT_TRUE(dir.isValid());
    resetGlobals();
    setProgramDirectory(dir.path());
    globals().IniFile = AddPath(dir.path(), QStringLiteral("lumetta.ini"));
    globals().HelpFile = AddPath(dir.path(), QStringLiteral("lumetta.hlp"));
    dialogs.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    setDialogs(&dialogs);
    setProgramEnd([this] { programEnded = true; });
}

void TestProgram::TearDown() {
    EXPECT_TRUE(dialogs.allAnswered()) << "answers were queued for dialogs that never showed";
    // The program keeps a pointer to this fixture's dialogs and a callback holding this; both go
    // before the fixture is destroyed.
    setDialogs(nullptr);
    setProgramEnd(nullptr);
    setProgramDirectory(QString());
    HourglassOff();
    resetGlobals();
}

QString TestProgram::programFile(const QString& name) const {
    return AddPath(dir.path(), name);
}

void TestProgram::writeFile(const QString& name, const QByteArray& bytes) const {
    QFile f(programFile(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray TestProgram::readFile(const QString& name) const {
    QFile f(programFile(name));
    // A file that cannot be opened reads the same as an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
