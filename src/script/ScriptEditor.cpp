/*
 * Builds the script page's controls and keeps two lists in step: the rows the user sees and the
 * script lines behind them. A press on the control pad sets CurrentFunction, and the click that
 * follows reads it, checks the panel's input, and adds a row and a line. CurrentFunction is shared
 * state: BuildScriptLine writes whatever function it names, so code that rebuilds an existing line
 * must set it from that line first. Row numbers count from 1 with 0 for none, while lstscript
 * counts from 0.
 */
#include "script/ScriptEditor.h"

#include "artwork/Artwork.h"
#include "core/Document.h"
#include "core/Program.h"
#include "core/Units.h"
#include "platform/CommonDialog.h"
#include "platform/Dialogs.h"
#include "platform/ImageList.h"
#include "platform/ListView.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/TextBox.h"
#include "script/ControlPad.h"
#include "script/EntryMoves.h"
#include "script/ParameterPanel.h"
#include "script/PopupCommands.h"
#include "script/ScriptLine.h"

#include <QFont>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace {

// The button belongs to the page, its Qt parent, which deletes it.
PictureButton* moveButton(QWidget* page, const char* name, QRect rect, artwork::MoveArrow arrow) {
    auto* b = new PictureButton(page);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(rect);
    b->setPicture(artwork::moveArrow(arrow));
    return b;
}

} // namespace

// The icons are queued in the order of the function codes, 1 to 11, because rows are later
// inserted with the function code as their icon number. Each loader captures k by value, as it may
// run long after the loop has ended.
ScriptEditor::ScriptEditor(SharedServices services, ImageList& icons, QTimer& tmrHelp,
                           const ScriptMenu& menu, QWidget* page)
    : QObject(page), services(services), tmrHelp(tmrHelp) {
    // The list is empty at first: an icon is first needed by its first entry.
    for (int k = 1; k <= 11; ++k)
        icons.addLater([k] { return artwork::entryIcon(k); });

    pad = new ControlPad(page);
    connect(pad, &ControlPad::mouseDown, this, &ScriptEditor::picControl_MouseDown);
    connect(pad, &ControlPad::clicked, this, &ScriptEditor::picControl_Click);

    panel = new ParameterPanel(page);
    // Shortcuts to the panel's own controls; the panel created them, and the rest of the editor
    // uses these pointers.
    txtDisplay = panel->txtDisplay;
    txtStartSpace = panel->txtStartSpace;
    txtEndSpace = panel->txtEndSpace;
    txtDelay = panel->txtDelay;
    btnColour = panel->btnColour;
    connect(btnColour, &PictureButton::clicked, this, &ScriptEditor::btnColour_Click);

    lvwScript = new ListView(page);
    lvwScript->setObjectName(QStringLiteral("lvwScript"));
    lvwScript->setGeometry(twipsRect(2640, 1050, 5265, 3735));
    lvwScript->setImageList(&icons);
    lvwScript->setColumnWidth(twipsToPixels(5340));
    connect(lvwScript, &ListView::GotFocus, this, &ScriptEditor::lvwScript_GotFocus);
    // Tab goes from the colour button straight to the list.
    QWidget::setTabOrder(btnColour, lvwScript);

    using artwork::MoveArrow;
    btnGreenUP =
        moveButton(page, "btnGreenUP", twipsRect(7995, 1035, 375, 360), MoveArrow::GreenUp);
    btnGreenDown =
        moveButton(page, "btnGreenDown", twipsRect(7995, 1800, 390, 345), MoveArrow::GreenDown);
    // The grey pair stands in front until the list takes the focus.
    btnScriptUp =
        moveButton(page, "btnScriptUp", twipsRect(8010, 1050, 360, 345), MoveArrow::GreyUp);
    btnScriptDown =
        moveButton(page, "btnScriptDown", twipsRect(8010, 1815, 375, 330), MoveArrow::GreyDown);
    btnScriptUp->raise();
    btnScriptDown->raise();

    txtIndex = new QLineEdit(page);
    txtIndex->setObjectName(QStringLiteral("txtIndex"));
    txtIndex->setGeometry(twipsRect(8010, 1440, 360, 330));
    QFont indexFont(QStringLiteral("MS Sans Serif"));
    indexFont.setPointSizeF(8.25);
    indexFont.setBold(true);
    txtIndex->setFont(indexFont);
    QPalette indexPalette = txtIndex->palette();
    indexPalette.setColor(QPalette::Base, QColor(192, 192, 192));
    txtIndex->setPalette(indexPalette);

    picHelpBalloon = new PictureBox(page);
    picHelpBalloon->setObjectName(QStringLiteral("picHelpBalloon"));
    picHelpBalloon->setGeometry(twipsRect(2880, 2535, 960, 180));
    picHelpBalloon->setBackColor(QColor(255, 255, 192));
    picHelpBalloon->setBorder(true);
    QFont balloonFont(QStringLiteral("Small Fonts"));
    balloonFont.setStyleHint(QFont::SansSerif);
    balloonFont.setPointSizeF(6.75);
    picHelpBalloon->setFont(balloonFont);
    picHelpBalloon->setEnabled(false);
    picHelpBalloon->hide();

    // These two come last because they work on the finished editor: PopupCommands connects to
    // lvwScript in its constructor.
    moves = new EntryMoves(*this);
    popup = new PopupCommands(*this, services.cmDlg, menu);
}

// Both lists are emptied together, or the remaining rows would point at the wrong lines.
void ScriptEditor::clearScript() {
    lvwScript->clear();
    lstscript.clear();
}

namespace {

// Rebuilt rows as the list view takes them: the colour number is the row's
// hidden text.
class RebuiltItems : public ListItemSource {
public:
    // Row texts are worked out when the list asks for an item, not all up front.
    explicit RebuiltItems(const QStringList& lines) : rows(lines) {}
    qsizetype count() const override { return rows.size(); }
    ListItem item(qsizetype index) const override {
        return {rows.text(index), rows.icon(index), QString::number(rows.colour(index))};
    }

private:
    script::RebuiltRows rows;
};

} // namespace

// Only the visible rows are made here, so lstscript must already hold the lines. Any old rows
// should have been cleared first, since the new ones are added to them.
void ScriptEditor::RebuildScriptView() {
    lvwScript->addItems(std::make_shared<const RebuiltItems>(lstscript));
}

void ScriptEditor::BuildScriptLine(int Index, ColourValue Colour, const QString& Delay,
                                   const QString& FrontGap, const QString& EndGap,
                                   const QString& Text) {
    // An empty result means CurrentFunction names no function, and lstscript then stays as it is.
    const QString line = script::buildLine(CurrentFunction, Colour, Delay, FrontGap, EndGap, Text);
    if (line.isEmpty())
        return;
    // With three lines, Index 2 inserts at position 1 and Index 4 at position 3, the end. Index 0
    // or 5 fails the test and is appended.
    if (Index > 0 && Index - 1 <= lstscript.size())
        lstscript.insert(Index - 1, line);
    else
        lstscript.append(line);
}

void ScriptEditor::SetCurrentFunctionFromLine(const QString& line) {
    if (const int code = script::functionCodeOfLine(line))
        CurrentFunction = code;
}

// With row 3 current the result is 3 whether or not it is marked; with row 1 current and unmarked
// it is 0.
int ScriptEditor::selectedEntry() const {
    const int current = lvwScript->currentRow();
    if (lvwScript->count() == 0 || current == 0)
        return 0;
    if (current >= 2)
        return current;
    return lvwScript->isRowSelected(1) ? 1 : 0;
}

int ScriptEditor::markedCurrentItem() const {
    const int current = lvwScript->currentRow();
    // The range test comes first so that isRowSelected is asked only about a row that exists.
    if (lvwScript->count() == 0 || current == 0 || current > lvwScript->count())
        return 0;
    return lvwScript->isRowSelected(current) ? current : 0;
}

int ScriptEditor::currentItem() const {
    return lvwScript->currentRow();
}

// Callers read 0 as no marked row and then add at the end.
int ScriptEditor::insertionPoint() const {
    return lvwScript->lastSelectedRow();
}

// The line must name a known function. Otherwise CurrentFunction keeps its former value and the
// entry would be rewritten as that function, which is why Paste checks the code first and uses
// insertEntryAsIs for other lines.
int ScriptEditor::insertEntryFromLine(int row, const QString& line) {
    SetCurrentFunctionFromLine(line);
    const QString text = script::entryPayload(line);
    const QString delay = script::GetDelayParam(line);
    const QString front = script::GetFrontGapParam(line);
    const QString end = script::GetEndGapParam(line);
    const ColourValue colour = ParseColour(script::GetColorParam(line));
    const QString entry = script::addedEntryText(CurrentFunction, text, delay, front, end);
    // With four rows, row 2 stays 2, while 0 or 9 becomes 5. The row and the line both use this
    // corrected number, so they land at the same place.
    const int at = row >= 1 && row <= lvwScript->count() ? row : lvwScript->count() + 1;
    lvwScript->insertItem(at, entry, CurrentFunction, QString::number(colour));
    BuildScriptLine(at, colour, delay, front, end, text);
    return at;
}

int ScriptEditor::insertEntryAsIs(int row, const QString& line, const QString& text, int icon,
                                  const QString& tag) {
    const int at = row >= 1 && row <= lvwScript->count() ? row : lvwScript->count() + 1;
    lvwScript->insertItem(at, text, icon, tag);
    // The position is capped at the size of lstscript, because QList::insert accepts no index
    // beyond the end.
    lstscript.insert(std::min<qsizetype>(at - 1, lstscript.size()), line);
    return at;
}

// Only the upper bound is tested, so the caller must rule out row 0, the value that stands for no
// entry.
void ScriptEditor::removeEntry(int row) {
    if (row - 1 < lstscript.size())
        lstscript.removeAt(row - 1);
    lvwScript->removeItem(row);
}

// The delay and both spaces are left alone, so the next entry starts with the same values. Call
// this only after the row and line are built, since they read the text and colour from here.
void ScriptEditor::clearPanelAfterAdd() {
    txtDisplay->clear();
    btnColour->setColor(0);
    panel->setDisplayTextColour(0);
}

void ScriptEditor::markModified() {
    services.document.markModified();
}

void ScriptEditor::markModifiedAlways() {
    services.document.markModifiedAlways();
}

void ScriptEditor::setLoadDefaults() {
    txtStartSpace->setText(QStringLiteral("5"));
    txtEndSpace->setText(QStringLiteral("5"));
    txtDelay->setText(QStringLiteral("50"));
}

void ScriptEditor::resetPanel() {
    txtDisplay->setText(QString());
    setLoadDefaults();
}

void ScriptEditor::selectDisplayText() {
    txtDisplay->setSelection(0, int(txtDisplay->text().size()));
}

// The reference form matters: buildLine writes a text that begins with the picture tag as a
// picture and not as plain text.
void ScriptEditor::showPicture(const QString& name) {
    txtDisplay->setText(script::PictureReference + name);
    txtDisplay->setFocus();
}

// QTimer::start on a running timer begins its interval again.
void ScriptEditor::startHelpTimer() {
    tmrHelp.start();
}

void ScriptEditor::focusDisplay() {
    txtDisplay->setFocus();
}

// Must run before picControl_Click, which takes the function to add from CurrentFunction.
void ScriptEditor::picControl_MouseDown(int, int, int, double X, double Y) {
    CurrentFunction = pad->press(X, Y);
}

void ScriptEditor::hideHelpBalloon() {
    tmrHelp.stop();
    // Releases the mouse whichever widget of the application has grabbed it.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    picHelpBalloon->hide();
}

// Input is checked before anything changes in either list, so the early returns leave the script
// as it was, though the balloon is already hidden.
void ScriptEditor::picControl_Click(int) {
    hideHelpBalloon();

    QString entry;
    switch (CurrentFunction) {
    case script::Pause:
        entry = script::addedEntryText(script::Pause, {}, txtDelay->text(), {}, {});
        // A pause has no colour of its own; the row is stored with 0 rather than the colour last
        // chosen.
        btnColour->setColor(0);
        break;
    case script::Show:
        if (txtDisplay->text().isEmpty()) {
            MsgBox(QStringLiteral("You must enter text or a picture to display!"),
                   MsgStyle::Information, QStringLiteral("Enter Text"));
            txtDisplay->setFocus();
            return;
        }
        // One closing line break is cut off, counted as two characters, so the quoted entry text
        // stays on one line.
        if (txtDisplay->text().endsWith(globals().CrLf))
            txtDisplay->setText(txtDisplay->text().chopped(2));
        entry = script::addedEntryText(script::Show, txtDisplay->text(), {}, {}, {});
        break;
    case script::Clear:
        entry = script::addedEntryText(script::Clear, {}, {}, {}, {});
        btnColour->setColor(0);
        break;
    case script::NoFunction:
        return;
    // The scroll functions end up here; they need a text and use all the panel's values.
    default:
        if (txtDisplay->text().isEmpty()) {
            MsgBox(pictureChanged()
                       ? QStringLiteral("You enter the name of the picture to display!")
                       : QStringLiteral("You must enter text to display!"),
                   MsgStyle::Information, QStringLiteral("Missing Text"));
            txtDisplay->setFocus();
            return;
        }
        entry = script::addedEntryText(CurrentFunction, txtDisplay->text(), txtDelay->text(),
                                       txtStartSpace->text(), txtEndSpace->text());
        break;
    }

    const int pos = insertionPoint();
    // With row 2 the last one marked out of five, the new entry becomes row 3; with none marked it
    // becomes row 6.
    const int row = pos != 0 ? pos + 1 : lvwScript->count() + 1;
    // The row goes in with its colour: a change to a row once in the list
    // has the whole list laid out again.
    lvwScript->insertItem(row, entry, CurrentFunction, QString::number(btnColour->color()));
    // BuildScriptLine below takes its index from currentItem(), so the new row has to be current
    // at that moment. Only afterwards does the current row move to the end of the list.
    lvwScript->setCurrentRow(row);
    BuildScriptLine(currentItem(), btnColour->color(), txtDelay->text(), txtStartSpace->text(),
                    txtEndSpace->text(), txtDisplay->text());
    lvwScript->setCurrentRow(lvwScript->count());

    clearPanelAfterAdd();
    startHelpTimer();
    txtDisplay->setFocus();
    markModified();
}

void ScriptEditor::btnColour_Click() {
    const std::optional<ColourValue> chosen = services.cmDlg.chooseColour();
    if (!chosen)
        return;
    const ColourValue colour = *chosen;
    btnColour->setColor(colour);
    if (btnColour->Tag == ColourFocus::Display)
        return;
    // Only a marked current row is recoloured. Without one, the colour just stays on the button
    // for the next entry.
    const int r = markedCurrentItem();
    if (r == 0 || r > lstscript.size())
        return;
    // A line naming no function of ours has no form to rebuild it in: it keeps
    // its text rather than being lost or rewritten as another function.
    const QString line = lstscript.at(r - 1);
    if (script::functionCodeOfLine(line) == 0)
        return;
    // The old line goes out first because BuildScriptLine inserts at r without replacing.
    // CurrentFunction must be set in between, or the line would be rebuilt as the function last
    // pressed. It keeps this new value afterwards.
    lstscript.removeAt(r - 1);
    SetCurrentFunctionFromLine(line);
    BuildScriptLine(r, colour, script::GetDelayParam(line), script::GetFrontGapParam(line),
                    script::GetEndGapParam(line), script::entryPayload(line));
    lvwScript->setItemTag(r, QString::number(colour));
}

// The tag tells btnColour_Click that a colour chosen from now on is also meant for the marked row.
void ScriptEditor::lvwScript_GotFocus() {
    btnColour->Tag = ColourFocus::Script;
    moves->showGreenPair();
}
