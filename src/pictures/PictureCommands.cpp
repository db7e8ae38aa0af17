#include "pictures/PictureCommands.h"

#include "core/Hourglass.h"
#include "pictures/PictureEditor.h"
#include "pictures/PictureGridBox.h"
#include "platform/PictureButton.h"
#include "platform/ThreeD.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>

PictureCommands::PictureCommands(PictureEditor& editor) : QObject(&editor), editor(editor) {
    connect(editor.btnCreatePic, &PictureButton::clicked, this,
            &PictureCommands::btnCreatePic_Click);
    connect(editor.ssSave, &ThreeDButton::clicked, this, &PictureCommands::ssSave_Click);
    connect(editor.SSApply, &ThreeDButton::clicked, this, &PictureCommands::SSApply_Click);
    connect(editor.ssClear, &ThreeDButton::clicked, this, &PictureCommands::ssClear_Click);
    connect(editor.SSCancel, &ThreeDButton::clicked, this, &PictureCommands::SSCancel_Click);
    connect(editor.cmbPicNames, &QComboBox::activated, this, &PictureCommands::cmbPicNames_Click);
    connect(editor.cmbPicNames->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { m_editedName = text; });
    connect(&editor, &PictureEditor::loadFinished, this, &PictureCommands::runWaiting);
}

void PictureCommands::btnCreatePic_Click() {
    perform(&PictureCommands::openEditor);
}
void PictureCommands::ssSave_Click() {
    perform(&PictureCommands::save);
}
void PictureCommands::SSApply_Click() {
    perform(&PictureCommands::apply);
}
void PictureCommands::cmbPicNames_Click() {
    perform(&PictureCommands::pick);
}
void PictureCommands::ssClear_Click() {
    perform(&PictureCommands::clear);
}
void PictureCommands::SSCancel_Click() {
    perform(&PictureCommands::close);
}
void PictureCommands::resetForNewProject() {
    perform(&PictureCommands::emptyGrid);
}

void PictureCommands::picCreatePic_Paint() {
    if (!m_repainting)
        perform(&PictureCommands::repaint);
}

void PictureCommands::perform(Command command) {
    if (m_running || editor.pictureLoading()) {
        if (std::find(m_waiting.begin(), m_waiting.end(), command) == m_waiting.end())
            m_waiting.push_back(command);
        return;
    }
    {
        const QScopedValueRollback running(m_running, true);
        (this->*command)();
    }
    runWaiting();
}

void PictureCommands::runWaiting() {
    if (m_draining)
        return;
    const QScopedValueRollback draining(m_draining, true);
    while (!m_waiting.empty() && !m_running && !editor.pictureLoading()) {
        const Command next = m_waiting.front();
        m_waiting.erase(m_waiting.begin());
        perform(next);
    }
}

QString PictureCommands::name() const {
    return editor.cmbPicNames->currentText();
}

void PictureCommands::setName(const QString& name) {
    editor.cmbPicNames->setEditText(name);
    m_editedName = name;
}

void PictureCommands::freshGrid() {
    editor.picCreatePic->Cls();
    editor.DrawPictureGrid();
    editor.ClearPictureGrid();
}

MsgAnswer PictureCommands::askToSave(Prompts prompts) {
    const QString current = name();
    // Save looks the name up under the busy pointer; the pointer is off again
    // before the question shows.
    if (prompts == Prompts::Save)
        HourglassOn();
    const bool held = !current.isEmpty() && !editor.GetPictureData().isEmpty();
    if (prompts == Prompts::Save)
        HourglassOff();
    QString prompt;
    switch (prompts) {
    case Prompts::Save:
        prompt = held ? QStringLiteral("This Picture Already Exists. Save Changes To ") + current +
                            QStringLiteral("?")
                      : QStringLiteral("Save ") + current + QStringLiteral(" To Font File?");
        break;
    case Prompts::Apply:
        prompt = held ? QStringLiteral("Save Changes To Current Picture?")
                      : QStringLiteral("Save Picture To Font File?");
        break;
    case Prompts::Pick:
        prompt = held ? QStringLiteral("Save Changes To Current Picture?")
                      : QStringLiteral("Save Picture To File?");
        break;
    }
    return MsgBox(prompt, MsgStyle::YesNoCancel + MsgStyle::Question, QStringLiteral("Save?"));
}

void PictureCommands::askForName() {
    MsgBox(QStringLiteral("Please enter a name for this picture"), MsgStyle::OkOnly,
           QStringLiteral("Name"));
    editor.cmbPicNames->setFocus();
}

// One-character entries are the applet's letters.
bool PictureCommands::nameRefused() {
    if (name().size() != 1)
        return false;
    MsgBox(QStringLiteral("Picture Name must be greater than one character long..."),
           MsgStyle::OkOnly, QStringLiteral("Name"));
    editor.cmbPicNames->setFocus();
    return true;
}

bool PictureCommands::storeGrid() {
    HourglassOn();
    const bool stored = editor.SavePictureEntry(editor.EncodePicture());
    HourglassOff();
    return stored;
}

void PictureCommands::openEditor() {
    const auto pointerOff = qScopeGuard(&HourglassOff);
    HourglassOn();
    editor.LoadPictureNames();
    const bool newlyShown = editor.pnlCreatePic->isHidden();
    editor.pnlCreatePic->show();
    QCoreApplication::processEvents();
    if (newlyShown)
        repaint();
    editor.DrawPictureGrid();
    QCoreApplication::processEvents();
    HourglassOff();
    editor.cmbPicNames->setFocus();
}

// A save that fails (the library missing, unreadable or unwritable, each
// reported by the library itself) keeps the picture marked changed, so that
// the drawing is not taken for stored.
void PictureCommands::save() {
    const auto pointerOff = qScopeGuard(&HourglassOff);
    // The question and the store read the library once between them.
    editor.keepLibraryRead(true);
    const auto readAfresh = qScopeGuard([this] { editor.keepLibraryRead(false); });
    if (name().isEmpty() && editor.PictureChanged) {
        askForName();
        return;
    }
    if (!editor.PictureChanged) {
        MsgBox(QStringLiteral("No Changes Made To Save!"), MsgStyle::OkOnly,
               QStringLiteral("No Save Needed"));
        return;
    }
    if (askToSave(Prompts::Save) != MsgAnswer::Yes || nameRefused())
        return;
    HourglassOn();
    const bool stored = editor.SavePictureEntryAndNames(editor.EncodePicture());
    if (stored)
        editor.PictureChanged = false;
    HourglassOff();
}

// When the picture cannot be stored, Apply ends with the panel open and the
// drawing kept, instead of handing on a reference to a picture that the
// library does not hold.
void PictureCommands::apply() {
    const auto pointerOff = qScopeGuard(&HourglassOff);
    const QString applied = name();
    if (applied.isEmpty() && editor.PictureChanged) {
        askForName();
        return;
    }
    if (editor.PictureChanged) {
        const MsgAnswer answer = askToSave(Prompts::Apply);
        if (answer == MsgAnswer::Cancel)
            return;
        if (answer == MsgAnswer::Yes && (nameRefused() || !storeGrid()))
            return;
    }
    emit editor.pictureApplied(applied);
    editor.PictureChanged = false;
    editor.ClearPictureGrid();
    editor.pnlCreatePic->hide();
    setName(QString());
}

// The box already shows the picked name when a pick runs. Unstored changes
// belong to the name the drawing was being edited under, so the question and
// the store use that name, shown in the box meanwhile: a Yes never replaces
// the picked picture with the drawing. When that name is empty or one
// character long, Yes is refused and the pick called off: the box shows the
// drawing's own name again and the drawing stays marked changed, so that the
// user can name it and save it.
void PictureCommands::pick() {
    const auto pointerOff = qScopeGuard(&HourglassOff);
    const QString picked = name();
    if (editor.PictureChanged) {
        setName(m_editedName);
        const MsgAnswer answer = askToSave(Prompts::Pick);
        if (answer == MsgAnswer::Cancel) {
            setName(picked);
            editor.PictureChanged = false;
            return;
        }
        if (answer == MsgAnswer::Yes) {
            if (name().isEmpty()) {
                askForName();
                return;
            }
            if (nameRefused() || !storeGrid())
                return;
        }
        editor.PictureChanged = false;
        setName(picked);
    }
    m_editedName = picked;
    HourglassOn();
    QCoreApplication::processEvents();
    freshGrid();
    editor.LoadPicture();
    QCoreApplication::processEvents();
    HourglassOff();
}

// Clear and Close leave ScriptModified alone: the picture editor never
// changes the script, so the script file stays as due to be rewritten or not.
void PictureCommands::clear() {
    freshGrid();
    setName(QString());
    editor.PictureChanged = false;
}

void PictureCommands::close() {
    editor.pnlCreatePic->hide();
    freshGrid();
    setName(QString());
    editor.PictureChanged = false;
    emit editor.closed();
}

void PictureCommands::repaint() {
    if (m_repainting)
        return;
    const QScopedValueRollback repainting(m_repainting, true);
    QCoreApplication::processEvents();
    freshGrid();
    const QString shown = name();
    if (!shown.isEmpty()) {
        m_editedName = shown;
        editor.LoadPicture();
    }
    QCoreApplication::processEvents();
}

void PictureCommands::emptyGrid() {
    freshGrid();
}
