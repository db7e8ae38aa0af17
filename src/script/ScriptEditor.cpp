#include "script/ScriptEditor.h"

#include "mainwindow/FrmMain.h"

#include <QLineEdit>

ScriptEditor::ScriptEditor(FrmMain& frm, QWidget* page) : QObject(page), frm(frm) {
    txtDisplay = new QLineEdit(page);
    txtDisplay->setObjectName(QStringLiteral("txtDisplay"));
}

void ScriptEditor::clearScript() { lstscript.clear(); }

void ScriptEditor::RebuildScriptView() {}
