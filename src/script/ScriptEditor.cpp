#include "script/ScriptEditor.h"

#include "mainwindow/FrmMain.h"

#include "platform/PictureButton.h"
#include "platform/TextBox.h"

#include <QLineEdit>

ScriptEditor::ScriptEditor(FrmMain& frm, QWidget* page) : QObject(page), frm(frm) {
    txtDisplay = new QLineEdit(page);
    txtDisplay->setObjectName(QStringLiteral("txtDisplay"));
    txtStartSpace = new TextBox(page);
    txtEndSpace = new TextBox(page);
    txtDelay = new TextBox(page);
    btnColour = new PictureButton(page);
}

void ScriptEditor::clearScript() { lstscript.clear(); }

void ScriptEditor::RebuildScriptView() {}
