/*
 * Answers dialog calls from a script without putting anything on the screen. All kinds of answer
 * go into one queue, so their order matters across kinds as well. Each dialog call describes
 * itself as a Shown and passes it to take, which records it, compares the kinds and hands over the
 * answer. If the failure handler returns, the call gives the result of a dismissed dialog.
 */
#include "platform/ScriptedDialogs.h"

#include <QDialog>
#include <QtGlobal>

namespace {
QString kindName(ScriptedDialogs::Kind kind) {
    switch (kind) {
    case ScriptedDialogs::Kind::Message:
        return QStringLiteral("message box");
    case ScriptedDialogs::Kind::Colour:
        return QStringLiteral("colour dialog");
    case ScriptedDialogs::Kind::OpenFile:
        return QStringLiteral("open dialog");
    case ScriptedDialogs::Kind::SaveFile:
        return QStringLiteral("save dialog");
    case ScriptedDialogs::Kind::Modal:
        return QStringLiteral("modal window");
    }
    return {};
}
} // namespace

// The default handler ends the process, so the fallback results of the dialog calls matter only
// once another handler is set.
ScriptedDialogs::ScriptedDialogs()
    : m_failure([](const QString& what) { qFatal("%s", qPrintable(what)); }) {}

ScriptedDialogs::~ScriptedDialogs() = default;

// The answer functions pair each kind with the variant type that the matching dialog call reads
// through std::get. A wrong pair would pass the check in take and then throw.
void ScriptedDialogs::answerMessage(MsgAnswer answer) {
    m_queue.push_back({Kind::Message, answer});
}
// An empty optional plays a user who cancels; the same holds for the two file answers.
void ScriptedDialogs::answerColour(std::optional<ColourValue> colour) {
    m_queue.push_back({Kind::Colour, colour});
}
void ScriptedDialogs::answerOpenFile(std::optional<QString> path) {
    m_queue.push_back({Kind::OpenFile, path});
}
void ScriptedDialogs::answerSaveFile(std::optional<QString> path) {
    m_queue.push_back({Kind::SaveFile, path});
}
void ScriptedDialogs::answerModal(std::function<int(QDialog&)> user) {
    m_queue.push_back({Kind::Modal, std::move(user)});
}

// Forgets queued answers and recorded dialogs but keeps the failure handler.
void ScriptedDialogs::clear() {
    m_queue.clear();
    m_shown.clear();
}

// The handler must be callable: an empty function would throw at the next failure.
void ScriptedDialogs::setFailureHandler(std::function<void(const QString&)> handler) {
    m_failure = std::move(handler);
}

bool ScriptedDialogs::take(Kind kind, const Shown& shown, Answer& answer) {
    // Recorded before any check, so shown() also lists the dialogs that failed.
    m_shown.append(shown);
    if (m_queue.empty()) {
        m_failure(QStringLiteral("Unexpected %1 \"%2\" titled \"%3\": no answer was queued")
                      .arg(kindName(kind), shown.text, shown.title));
        return false;
    }
    Queued next = std::move(m_queue.front());
    // A mismatched answer is used up too. If a colour is queued before a message answer and a
    // message box comes first, that box fails and the next dialog meets the message answer.
    m_queue.pop_front();
    if (next.kind != kind) {
        m_failure(QStringLiteral("A %1 \"%2\" titled \"%3\" was shown where a %4 was expected")
                      .arg(kindName(kind), shown.text, shown.title, kindName(next.kind)));
        return false;
    }
    answer = std::move(next.answer);
    return true;
}

MsgAnswer ScriptedDialogs::message(const QString& text, MsgButtons buttons, MsgIcon icon,
                                   const QString& title) {
    Shown s{Kind::Message, text, title, icon, buttons, 0, {}};
    Answer a;
    if (!take(Kind::Message, s, a))
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    return std::get<MsgAnswer>(a);
}

std::optional<ColourValue> ScriptedDialogs::chooseColour(ColourValue initial) {
    Shown s{Kind::Colour, {}, {}, MsgIcon::None, MsgButtons::Ok, initial, {}};
    Answer a;
    if (!take(Kind::Colour, s, a))
        return std::nullopt;
    return std::get<std::optional<ColourValue>>(a);
}

// The proposed file name serves as the text in failure messages; the whole request is kept for
// inspection.
std::optional<QString> ScriptedDialogs::openFile(const FileDialogRequest& request) {
    Shown s{Kind::OpenFile, request.fileName, request.title, MsgIcon::None, MsgButtons::Ok, 0,
            request};
    Answer a;
    if (!take(Kind::OpenFile, s, a))
        return std::nullopt;
    return std::get<std::optional<QString>>(a);
}

std::optional<QString> ScriptedDialogs::saveFile(const FileDialogRequest& request) {
    Shown s{Kind::SaveFile, request.fileName, request.title, MsgIcon::None, MsgButtons::Ok, 0,
            request};
    Answer a;
    if (!take(Kind::SaveFile, s, a))
        return std::nullopt;
    return std::get<std::optional<QString>>(a);
}

// The dialog is never executed. The queued function receives it as it stands, and its return value
// becomes the result. The object name stands in for the text, so a failure message can tell which
// window it was.
int ScriptedDialogs::execModal(QDialog& dialog) {
    Shown s{
        Kind::Modal, dialog.objectName(), dialog.windowTitle(), MsgIcon::None, MsgButtons::Ok, 0,
        {}};
    Answer a;
    if (!take(Kind::Modal, s, a))
        return QDialog::Rejected;
    return std::get<std::function<int(QDialog&)>>(a)(dialog);
}
