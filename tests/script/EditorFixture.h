#pragma once

#include "mainwindow/FrmMain.h"
#include "platform/ListView.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/TextBox.h"
#include "platform/Toolbar.h"
#include "script/ControlPad.h"
#include "script/ParameterPanel.h"
#include "script/ScriptEditor.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

// The whole main window, shown offscreen, with its script editor at hand.
// Pressed images show for no time unless a test asks for the real wait.
class EditorTest : public TestProgram {
protected:
    void SetUp() override {
        TestProgram::SetUp();
        frm = std::make_unique<FrmMain>();
        frm->show();
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
        ed = frm->script;
        ed->pad->pressMilliseconds = 0;
    }
    void TearDown() override {
        frm.reset();
        TestProgram::TearDown();
    }

    // A real press and release on the pad at a point in its pixels.
    void clickPad(QPoint pixels) {
        QTest::mouseClick(ed->pad->picControl[0], Qt::LeftButton, Qt::NoModifier, pixels);
    }

    // A real click on row `row` of the script list.
    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ListView* list = ed->lvwScript;
        const QRect r = list->visualRect(list->model()->index(row - 1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, r.center());
    }

    QStringList rowTexts() const {
        QStringList texts;
        for (int r = 1; r <= ed->lvwScript->count(); ++r)
            texts << ed->lvwScript->itemText(r);
        return texts;
    }

    // Adds an entry through the pad with the given text in the panel.
    void addEntry(QPoint pixels, const QString& text) {
        ed->txtDisplay->setText(text);
        clickPad(pixels);
    }

    bool saveEnabled() const { return frm->saveEnabled(); }

    std::unique_ptr<FrmMain> frm;
    ScriptEditor* ed = nullptr;
};

// A point inside each function button, in the pad's pixels (code 1..11).
inline const QPoint padPoint[12] = {{0, 0},    {70, 10}, {70, 25}, {140, 75}, {125, 75}, {75, 145},
                                    {75, 125}, {8, 75},  {27, 75}, {50, 75},  {75, 75},  {100, 75}};
