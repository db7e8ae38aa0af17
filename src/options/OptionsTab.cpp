/*
 * Builds the applet's size, colour and border controls, moves their values to and from an
 * AppletOptions, and keeps the preview in step. The lists must be filled before values are set,
 * because a list that cannot be edited ignores text it does not hold. Most handlers run for
 * changes made by code as well as by the user, so loading values also updates the sample and marks
 * the document modified. While the border is off, three strings keep its sizes and the lists show
 * "0".
 */
#include "options/OptionsTab.h"

#include "artwork/Artwork.h"
#include "core/Document.h"
#include "core/Units.h"
#include "options/LedSample.h"
#include "platform/CommonDialog.h"
#include "platform/Controls.h"
#include "platform/Frame.h"
#include "platform/ThreeD.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {
void label(QWidget* parent, const char* name, const char* caption, const QRect& at) {
    placeControl<QLabel>(parent, name, at, QString::fromLatin1(caption));
}

// Text that is not a number, such as the empty text of a list with nothing selected, gives 0.
int borderSize(const QComboBox* list) {
    return list->currentText().toInt();
}
} // namespace

// An editable list takes any text, listed or not; the others keep their present selection when the
// text is not among their items. With widths listed from 50 in steps of 25, "450" selects an item,
// while "460" only fills the edit field and leaves the index alone.
void setListText(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    if (list->isEditable()) {
        if (index >= 0)
            list->setCurrentIndex(index);
        list->setEditText(text);
    } else if (index >= 0) {
        list->setCurrentIndex(index);
    }
}

OptionsTab::OptionsTab(SharedServices services, const ImageList& ledMask,
                       const ImageList& ledSprite, QWidget* page)
    : QObject(page), services(services) {
    buildSizeFrame(page);
    buildBorderFrame(page);
    fraPreview = placeFrame(page, "fraPreview", "Preview", twipsRect(6345, 510, 1995, 4155));
    sample = new LedSample(ledMask, ledSprite, fraPreview);

    // A change to these does nothing but mark the project modified.
    for (QComboBox* combo : {cmbLEDWidth, cmbLEDHeight, cmbLEDSpaces, cmbSpaceWidth})
        connect(combo, &QComboBox::currentIndexChanged, this, &OptionsTab::markModified);
    // Switching styles toggles both buttons, one off and one on. Only the one turned on marks the
    // document, so a switch counts once.
    for (QRadioButton* option : {optCircles, optSquares})
        connect(option, &QRadioButton::toggled, this, [this](bool set) {
            if (set)
                markModified();
        });
}

void OptionsTab::markModified() {
    services.document.markModified();
}

void OptionsTab::buildSizeFrame(QWidget* page) {
    fraLEDSize = placeFrame(page, "fraLEDSize", "Applet Options", twipsRect(195, 510, 3240, 4155));
    QWidget* f = fraLEDSize;
    label(f, "lblLEDWidth", "Total Applet Width:", twipsRect(375, 405, 1470, 255));
    cmbLEDWidth = list(f, "cmbLEDWidth", twipsRect(1935, 330, 735, 315), true, nullptr);
    label(f, "lblLEDHeight", "Total Applet Height:", twipsRect(375, 840, 1485, 255));
    cmbLEDHeight = list(f, "cmbLEDHeight", twipsRect(1935, 795, 765, 315), true, nullptr);
    label(f, "Label1", "Applet Color:", twipsRect(255, 1365, 1005, 255));
    txtAppColor = colourBox(f, "txtAppColor", twipsRect(1320, 1350, 1110, 285), false, nullptr);
    ssAppColor2 = colourButton(f, "ssAppColor(2)", twipsRect(2445, 1335, 375, 300), nullptr);
    // The colour buttons are built without a handler and connected here through a lambda, because
    // their handlers take an index: 0 is the LED background, 1 the border and 2 the applet colour.
    connect(ssAppColor2, &ThreeDButton::clicked, this, [this] { ssAppColor_Click(2); });
    label(f, "lblLEDSpaces", "Space Width Between LED's:", twipsRect(150, 1890, 2130, 330));
    cmbLEDSpaces = list(f, "cmbLEDSpaces", twipsRect(2400, 1845, 735, 315), false, nullptr);
    label(f, "lblSpaceWidth", "Space Width Between Words:", twipsRect(150, 2355, 2205, 255));
    cmbSpaceWidth = list(f, "cmbSpaceWidth", twipsRect(2400, 2310, 735, 315), false, nullptr);
    label(f, "lblLEDOffColor", "LED Back Color:", twipsRect(195, 2895, 1275, 255));
    txtLEDBackColor = colourBox(f, "txtLEDBackColor", twipsRect(1485, 2880, 1110, 285), true,
                                &OptionsTab::txtLEDBackColor_Change);
    ssColour0 = colourButton(f, "ssColour(0)", twipsRect(2625, 2865, 375, 300), nullptr);
    connect(ssColour0, &ThreeDButton::clicked, this, [this] { ssColour_Click(0); });

    fraLEDStyle = placeFrame(f, "fraLEDStyle", "LED Style", twipsRect(135, 3330, 2970, 690));
    optCircles = placeControl<QRadioButton>(
        fraLEDStyle, "optCircles", twipsRect(465, 300, 945, 255), QStringLiteral("Circles"));
    optSquares = placeControl<QRadioButton>(
        fraLEDStyle, "optSquares", twipsRect(1635, 300, 915, 255), QStringLiteral("Squares"));
    const QSignalBlocker quiet(optCircles);
    optCircles->setChecked(true);
}

void OptionsTab::buildBorderFrame(QWidget* page) {
    fraBorder = placeFrame(page, "fraBorder", "Border", twipsRect(3375, 510, 3000, 4155));
    QGroupBox* Frame1 = placeFrame(fraBorder, "Frame1", "", twipsRect(105, 315, 2805, 855));
    optBorderYes =
        placeOption(Frame1, "optBorderYes", "Show Border", twipsRect(165, 345, 1335, 255), this,
                    &OptionsTab::optBorderYes_Click);
    optBorderNo = placeOption(Frame1, "optBorderNo", "No Border", twipsRect(1575, 345, 1080, 255),
                              this, &OptionsTab::optBorderNo_Click);
    {
        // Signals are held back because optBorderYes_Click uses fraBorderSize, which is only
        // created further down. The inner block ends the hold at once, so later switches are
        // heard.
        const QSignalBlocker quiet(optBorderYes);
        optBorderYes->setChecked(true);
    }

    fraBorderSize = placeFrame(fraBorder, "fraBorderSize", "Border Proportions",
                               twipsRect(120, 1425, 2775, 2550));
    QWidget* f = fraBorderSize;
    label(f, "lblBorderColor", "Border Color:", twipsRect(120, 450, 1005, 255));
    txtBorderColor = colourBox(f, "txtBorderColor", twipsRect(1140, 420, 1065, 285), true,
                               &OptionsTab::txtBorderColor_Change);
    ssColour1 = colourButton(f, "ssColour(1)", twipsRect(2250, 420, 375, 300), nullptr);
    connect(ssColour1, &ThreeDButton::clicked, this, [this] { ssColour_Click(1); });
    label(f, "lblOuterBorderSize", "Outer Border Size:", twipsRect(225, 1035, 1335, 255));
    cmbOuterBorderSize = list(f, "cmbOuterBorderSize", twipsRect(1755, 960, 630, 315), false,
                              &OptionsTab::cmbOuterBorderSize_Click);
    label(f, "lblInnerBorderSize", "Inner Border Size:", twipsRect(240, 1545, 1395, 255));
    cmbInnerBorderSize = list(f, "cmbInnerBorderSize", twipsRect(1755, 1470, 660, 315), false,
                              &OptionsTab::cmbInnerBorderSize_Click);
    label(f, "lblMiddleBorderSize", "Middle Border Size:", twipsRect(240, 2025, 1455, 255));
    // The three border lists call their handlers when their index changes, and those handlers use
    // the sample. The constructor creates the sample after this frame, so no item may be selected
    // while the frame is being built.
    cmbMiddleBorderSize = list(f, "cmbMiddleBorderSize", twipsRect(1755, 1965, 660, 315), false,
                               &OptionsTab::cmbMiddleBorderSize_Click);
}

// The click handler runs when an item becomes selected, by the user or by
// code. Typing into an editable list is a change as well.
QComboBox* OptionsTab::list(QWidget* parent, const char* name, const QRect& at, bool editable,
                            void (OptionsTab::*onClick)()) {
    auto* combo = placeControl<QComboBox>(parent, name, at);
    // Pressing Enter on a typed size must not add it to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    if (onClick)
        connect(combo, &QComboBox::currentIndexChanged, this, onClick);
    if (editable) {
        // A typed size is taken as typed: "45" must not become the listed "450".
        connect(makeEditableWithoutCompletion(*combo), &QLineEdit::textEdited, this,
                &OptionsTab::markModified);
    }
    return combo;
}

// Typing is off: colours come from the dialog, and Enter pads the fields.
QLineEdit* OptionsTab::colourBox(QWidget* parent, const char* name, const QRect& at,
                                 bool padsOnEnter, void (OptionsTab::*onChange)()) {
    auto* box = placeControl<QLineEdit>(parent, name, at);
    box->setReadOnly(true);
    // A colour set while the box is not in use shows its red field first,
    // not its blue one, when it does not fit.
    connect(box, &QLineEdit::cursorPositionChanged, box, [box] {
        // Moving the cursor sends this signal again, but the second call finds it at 0 already and
        // the chain ends.
        if (!box->hasFocus())
            box->setCursorPosition(0);
    });
    // textChanged also fires for text set by code, though only when the text differs. Padding on
    // Enter therefore runs the handler just when it alters something.
    if (onChange)
        connect(box, &QLineEdit::textChanged, this, onChange);
    if (padsOnEnter)
        connect(box, &QLineEdit::returnPressed, this,
                [box] { box->setText(PadColourFields(box->text())); });
    return box;
}

ThreeDButton* OptionsTab::colourButton(QWidget* parent, const char* name, const QRect& at,
                                       void (OptionsTab::*onClick)()) {
    auto* button = placeControl<ThreeDButton>(parent, name, at, QString());
    button->setPicture(artwork::openFolder());
    if (onClick)
        connect(button, &ThreeDButton::clicked, this, onClick);
    return button;
}

// Adds to what the lists hold without clearing them, so a second call would duplicate the items.
// The two applet sizes get 27 entries each, from 50 to 700.
void OptionsTab::fillLists() {
    // Filling selects nothing; the texts set afterwards do.
    const auto fill = [](QComboBox* list, int from, int to, int step) {
        // Qt selects the first item added to an empty list by itself. The blocker keeps that from
        // reaching the handlers, and the index of -1 below undoes it, so that even choosing the
        // first item later counts as a change.
        const QSignalBlocker quiet(list);
        for (int n = from; n <= to; n += step)
            list->addItem(QString::number(n));
        list->setCurrentIndex(-1);
    };
    fill(cmbLEDWidth, 50, 700, 25);
    fill(cmbLEDHeight, 50, 700, 25);
    for (QComboBox* list :
         {cmbOuterBorderSize, cmbInnerBorderSize, cmbMiddleBorderSize, cmbLEDSpaces})
        fill(list, 0, 10, 1);
    fill(cmbSpaceWidth, 0, 40, 1);
}

// Needs filled lists. The border sizes go straight into the lists, whichever border button is
// checked, and neither the buttons nor the LED style are touched. Changed values run their
// handlers, so a caller that wants an unmodified document has to clear the mark afterwards.
void OptionsTab::setLoadDefaults() {
    const AppletOptions load;
    setListText(cmbLEDWidth, load.width);
    setListText(cmbLEDHeight, load.height);
    setListText(cmbLEDSpaces, load.ledSpaces);
    setListText(cmbSpaceWidth, load.spaceWidth);
    showBorderSizes(load.outerBorder, load.innerBorder, load.middleBorder);
    txtLEDBackColor->setText(load.ledBackColor);
    txtAppColor->setText(load.appColor);
    txtBorderColor->setText(load.borderColor);
}

// Colours the sample alone and leaves the text boxes as they are; the next colourSample() replaces
// these colours with those in the boxes.
void OptionsTab::setSampleColours(ColourValue border, ColourValue ledBack) {
    sample->setBorderColour(border);
    sample->setBackColour(ledBack);
}

// Sizes are passed on as text, just as typed or selected, without a range check. With the border
// off the three border sizes read "0", since the kept sizes are not part of the result.
AppletOptions OptionsTab::values() const {
    AppletOptions o;
    o.width = cmbLEDWidth->currentText();
    o.height = cmbLEDHeight->currentText();
    o.ledSpaces = cmbLEDSpaces->currentText();
    o.spaceWidth = cmbSpaceWidth->currentText();
    o.ledBackColor = txtLEDBackColor->text();
    o.appColor = txtAppColor->text();
    o.ledStyle = optSquares->isChecked() ? QStringLiteral("Squares") : QStringLiteral("Circles");
    o.borderColor = txtBorderColor->text();
    o.outerBorder = cmbOuterBorderSize->currentText();
    o.innerBorder = cmbInnerBorderSize->currentText();
    o.middleBorder = cmbMiddleBorderSize->currentText();
    o.border = optBorderYes->isChecked();
    return o;
}

// Any style other than "Squares" selects Circles. As an example of the border order, take sizes 3,
// 2 and 1 with the border to be off while it is still on: the lists first show 3, 2, 1, then
// switching off keeps those and shows 0, 0, 0.
void OptionsTab::setValues(const AppletOptions& o) {
    setListText(cmbLEDWidth, o.width);
    setListText(cmbLEDHeight, o.height);
    setListText(cmbLEDSpaces, o.ledSpaces);
    setListText(cmbSpaceWidth, o.spaceWidth);
    txtLEDBackColor->setText(o.ledBackColor);
    txtAppColor->setText(o.appColor);
    (o.ledStyle == QLatin1String("Squares") ? optSquares : optCircles)->setChecked(true);
    txtBorderColor->setText(o.borderColor);
    // Switching the border on first puts the kept sizes back, so that the
    // given sizes win; switching it off last keeps the given sizes.
    if (o.border)
        setBorder(true);
    setBorderSizes(o.outerBorder, o.innerBorder, o.middleBorder);
    if (!o.border)
        setBorder(false);
}

// Differs from setLoadDefaults in three ways: the LED background becomes white, the applet colour
// is left alone, and the border sizes respect the border switch, so with the border off they are
// only kept for later.
void OptionsTab::setNewDefaults() {
    const AppletOptions load;
    setListText(cmbLEDWidth, load.width);
    setListText(cmbLEDHeight, load.height);
    setListText(cmbLEDSpaces, load.ledSpaces);
    setListText(cmbSpaceWidth, load.spaceWidth);
    txtLEDBackColor->setText(QStringLiteral("255,255,255"));
    txtBorderColor->setText(load.borderColor);
    setBorderSizes(load.outerBorder, load.innerBorder, load.middleBorder);
    // The text handlers run only if a text changed, so the sample is coloured here in any case;
    // setSampleColours may have left other colours in it.
    colourSample();
}

void OptionsTab::colourSample() {
    // Unpadded fields, as the colour dialog writes them, read as the user meant.
    sample->setBorderColour(ParseColour(PadColourFields(txtBorderColor->text())));
    sample->setBackColour(ParseColour(PadColourFields(txtLEDBackColor->text())));
}

// While the border is off the lists stay at "0" and the sizes are kept for
// Show Border.
void OptionsTab::setBorderSizes(const QString& outer, const QString& inner, const QString& middle) {
    // In this branch no list changes, so the sample stays as it is and the document is not marked.
    if (!optBorderYes->isChecked()) {
        SavedOuterBorder = outer;
        SavedInnerBorder = inner;
        SavedMiddleBorder = middle;
        return;
    }
    showBorderSizes(outer, inner, middle);
}

void OptionsTab::showBorderSizes(const QString& outer, const QString& inner,
                                 const QString& middle) {
    // The order shows in the sample, because outer and inner set the same bevel width. If both
    // lists change, to 4 and 2, the bevel ends at 2; if only the outer one changes to 4, it ends
    // at 4.
    setListText(cmbOuterBorderSize, outer);
    setListText(cmbInnerBorderSize, inner);
    setListText(cmbMiddleBorderSize, middle);
}

// Only checks a button; the enabling, keeping and restoring is done by the button's click handler.
// Checking a button that is already checked changes nothing.
void OptionsTab::setBorder(bool on) {
    (on ? optBorderYes : optBorderNo)->setChecked(true);
}

void OptionsTab::tmrLED_Timer() {
    sample->tmrLED_Timer();
}

// The outer and the inner size share the panel's bevel width.
void OptionsTab::cmbOuterBorderSize_Click() {
    sample->pnlPreview->setBevelWidth(borderSize(cmbOuterBorderSize));
    markModified();
}

void OptionsTab::cmbInnerBorderSize_Click() {
    sample->pnlPreview->setBevelWidth(borderSize(cmbInnerBorderSize));
    markModified();
}

void OptionsTab::cmbMiddleBorderSize_Click() {
    sample->pnlPreview->setBorderWidth(borderSize(cmbMiddleBorderSize));
    markModified();
}

void OptionsTab::txtLEDBackColor_Change() {
    colourSample();
    markModified();
}

void OptionsTab::txtBorderColor_Change() {
    colourSample();
    markModified();
}

void OptionsTab::optBorderYes_Click() {
    fraBorderSize->setEnabled(true);
    // All three are empty until sizes have been kept once; then there is nothing to put back and
    // the lists stay as they are.
    if (!SavedOuterBorder.isEmpty() || !SavedInnerBorder.isEmpty() || !SavedMiddleBorder.isEmpty())
        showBorderSizes(SavedOuterBorder, SavedInnerBorder, SavedMiddleBorder);
    markModified();
}

void OptionsTab::optBorderNo_Click() {
    // The sizes must be read before the lists are set to "0", or the zeros would be kept instead.
    // For the same reason this must not run twice in a row without Show Border in between.
    SavedOuterBorder = cmbOuterBorderSize->currentText();
    SavedInnerBorder = cmbInnerBorderSize->currentText();
    SavedMiddleBorder = cmbMiddleBorderSize->currentText();
    const QString none = QStringLiteral("0");
    // The list handlers pass the zeros on to the sample, whose bevels and band vanish, so the
    // picture fills the whole panel.
    showBorderSizes(none, none, none);
    fraBorderSize->setEnabled(false);
    markModified();
}

void OptionsTab::chooseColour(QLineEdit* box) {
    // Without a chosen colour the box keeps its text. Otherwise the new text reaches the sample
    // through the box's change handler, if it has one.
    if (const std::optional<ColourValue> chosen = services.cmDlg.chooseColour())
        box->setText(PlainColourText(*chosen));
}

void OptionsTab::ssColour_Click(int index) {
    chooseColour(index == 0 ? txtLEDBackColor : txtBorderColor);
}

void OptionsTab::ssAppColor_Click(int) {
    chooseColour(txtAppColor);
}
