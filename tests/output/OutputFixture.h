#pragma once

#include "mainwindow/FrmMain.h"
#include "platform/BrowserLink.h"
#include "support/QtPrint.h"
#include "support/TestProgram.h"

#include <QStringList>

#include <memory>

class ScriptEditor;

// A loaded main window in a fresh program directory, with a browser link
// that cannot be opened unless a test installs another.
class OutputTest : public TestProgram {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window closed and loaded anew, as the next start of the program does.
    void restart();

    ScriptEditor& script() const;
    void setScript(const QStringList& lines) const;
    // The state after the user changed something: Save, Preview and Compile on.
    void modify() const;
    bool saveEnabled() const { return frm->saveEnabled(); }
    QString caption() const { return frm->windowTitle(); }
    // A path outside the program's directory, in a directory of its own.
    QString elsewhere(const QString& name) const;

    // The file names in the program's directory matching the pattern.
    QStringList programFiles(const QString& pattern) const;

    std::unique_ptr<FrmMain> frm;
    QTemporaryDir outside;
};
