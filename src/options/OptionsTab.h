#pragma once

#include "core/Colour.h"
#include "core/AppletOptions.h"
#include "platform/SharedServices.h"

#include <QObject>

class ImageList;
class LedSample;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
class ThreeDButton;

// The "Options" tab: the applet's size, spacing, colours, LED style and
// border, and the animated LED sample.
class OptionsTab : public QObject {
    Q_OBJECT
public:
    // The LED sample draws its frames from `ledMask` and `ledSprite`.
    OptionsTab(SharedServices services, const ImageList& ledMask, const ImageList& ledSprite,
               QWidget* page);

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

    // The main window's load: the lists' items, then their shown texts and
    // the colour boxes, then the sample's colours.
    void fillLists();
    void setLoadDefaults();
    void setSampleColours(ColourValue border, ColourValue ledBack);

    void tmrLED_Timer();

    void cmbOuterBorderSize_Click();
    void cmbInnerBorderSize_Click();
    void cmbMiddleBorderSize_Click();
    void txtLEDBackColor_Change();
    void txtBorderColor_Change();
    void optBorderYes_Click();
    void optBorderNo_Click();
    // Index 0 the LED background, 1 the border.
    void ssColour_Click(int index);
    void ssAppColor_Click(int index);

    QGroupBox* fraLEDSize = nullptr;
    QComboBox* cmbLEDWidth = nullptr;
    QComboBox* cmbLEDHeight = nullptr;
    QLineEdit* txtAppColor = nullptr;
    ThreeDButton* ssAppColor2 = nullptr;
    QComboBox* cmbLEDSpaces = nullptr;
    QComboBox* cmbSpaceWidth = nullptr;
    QLineEdit* txtLEDBackColor = nullptr;
    ThreeDButton* ssColour0 = nullptr;
    QGroupBox* fraLEDStyle = nullptr;
    QRadioButton* optCircles = nullptr;
    QRadioButton* optSquares = nullptr;
    QGroupBox* fraBorder = nullptr;
    QRadioButton* optBorderYes = nullptr;
    QRadioButton* optBorderNo = nullptr;
    QGroupBox* fraBorderSize = nullptr;
    QLineEdit* txtBorderColor = nullptr;
    ThreeDButton* ssColour1 = nullptr;
    QComboBox* cmbOuterBorderSize = nullptr;
    QComboBox* cmbInnerBorderSize = nullptr;
    QComboBox* cmbMiddleBorderSize = nullptr;
    QGroupBox* fraPreview = nullptr;
    LedSample* sample = nullptr;

    // The border sizes kept while the border is off.
    QString SavedOuterBorder;
    QString SavedInnerBorder;
    QString SavedMiddleBorder;

private:
    void buildSizeFrame(QWidget* page);
    void buildBorderFrame(QWidget* page);
    QComboBox* list(QWidget* parent, const char* name, const QRect& at, bool editable,
                    void (OptionsTab::*onClick)());
    QLineEdit* colourBox(QWidget* parent, const char* name, const QRect& at, bool padsOnEnter,
                         void (OptionsTab::*onChange)());
    ThreeDButton* colourButton(QWidget* parent, const char* name, const QRect& at,
                               void (OptionsTab::*onClick)());
    // Puts the colour chosen in the shared dialog into the box as "r,g,b";
    // a cancelled dialog changes nothing.
    void chooseColour(QLineEdit* box);
    void setBorderSizes(const QString& outer, const QString& inner, const QString& middle);
    // Puts the sizes into the lists whether or not the border is on.
    void showBorderSizes(const QString& outer, const QString& inner, const QString& middle);
    void setBorder(bool on);
    // Unless the window is loading.
    void markModified();

    SharedServices services;
};

// The text a list shows; on a drop-down list only one of its items is taken.
void setListText(QComboBox* list, const QString& text);
