#include "options/OptionsTab.h"

#include "mainwindow/FrmMain.h"

OptionsTab::OptionsTab(FrmMain& frm, QWidget* page) : QObject(page), frm(frm) {}

AppletOptions OptionsTab::values() const { return {}; }

void OptionsTab::setValues(const AppletOptions&) {}

void OptionsTab::setNewDefaults() {}

void OptionsTab::colourSample() {}
