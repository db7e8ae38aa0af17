#pragma once

#include "platform/ScriptedDialogs.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A fresh program for each test: the program's directory is a new temporary
// directory, the program-wide variables are reset, the settings file path is
// set as start-up sets it, and dialogs are answered by a scripted layer whose
// unexpected dialogs fail the test.
class TestProgram : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A path inside the program's directory.
    QString programFile(const QString& name) const;
    void writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    bool programEnded = false;
};
