#include "mainwindow/PreferencesTab.h"

#include "mainwindow/FrmMain.h"

#include <QLineEdit>

PreferencesTab::PreferencesTab(FrmMain& frm, QWidget* page) : QObject(page), frm(frm) {
    txtBrowser = new QLineEdit(page);
    txtBrowser->setObjectName(QStringLiteral("txtBrowser"));
    txtWorkingDir = new QLineEdit(page);
    txtWorkingDir->setObjectName(QStringLiteral("txtWorkingDir"));
}
