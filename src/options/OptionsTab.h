#pragma once

#include "options/AppletOptions.h"

#include <QObject>

class FrmMain;
class QWidget;

// The "Options" tab: the applet's size, spacing, colours, LED style and
// border, and the animated LED sample.
class OptionsTab : public QObject {
    Q_OBJECT
public:
    OptionsTab(FrmMain& frm, QWidget* page);

    // The values as the controls hold them.
    AppletOptions values() const;
    // Sets the controls; their own handlers run (and mark modified unless the
    // window is loading).
    void setValues(const AppletOptions& options);
    // New's defaults: LED background "255,255,255"; the applet colour, the LED
    // style and the border switch stay; the rest as the load sets them.
    void setNewDefaults();
    // The LED sample takes the colours of the two colour boxes.
    void colourSample();

private:
    FrmMain& frm;
};
