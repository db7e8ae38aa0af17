#pragma once

#include "platform/Dialogs.h"

#include <QList>

#include <deque>
#include <functional>
#include <variant>

// A dialog layer for tests: each dialog shown takes the next queued answer and
// is recorded. A dialog with no answer queued, or one whose kind differs from
// the queued answer, is a failure (by default a fatal one).
class ScriptedDialogs : public DialogLayer {
public:
    enum class Kind { Message, Colour, OpenFile, SaveFile, Modal };

    struct Shown {
        Kind kind;
        QString text;
        QString title;
        MsgIcon icon = MsgIcon::None;
        MsgButtons buttons = MsgButtons::Ok;
        ColourValue initialColour = 0;
        FileDialogRequest file;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Queue answers, in the order the dialogs will be shown.
    void answerMessage(MsgAnswer answer);
    void answerColour(std::optional<ColourValue> colour);
    void answerOpenFile(std::optional<QString> path);
    void answerSaveFile(std::optional<QString> path);
    // The function plays the user's part in the window and returns its result.
    void answerModal(std::function<int(QDialog&)> user);

    const QList<Shown>& shown() const { return m_shown; }
    bool allAnswered() const { return m_queue.empty(); }
    void clear();

    // Called on a dialog nobody expected; the default aborts the test run.
    void setFailureHandler(std::function<void(const QString&)> handler);

    MsgAnswer message(const QString& text, MsgButtons buttons, MsgIcon icon,
                      const QString& title) override;
    std::optional<ColourValue> chooseColour(ColourValue initial) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    int execModal(QDialog& dialog) override;

private:
    using Answer = std::variant<MsgAnswer, std::optional<ColourValue>, std::optional<QString>,
                                std::function<int(QDialog&)>>;
    struct Queued {
        Kind kind;
        Answer answer;
    };
    bool take(Kind kind, const Shown& shown, Answer& answer);

    std::deque<Queued> m_queue;
    QList<Shown> m_shown;
    std::function<void(const QString&)> m_failure;
};
