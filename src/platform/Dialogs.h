#pragma once

#include "core/Colour.h"

#include <QString>

#include <optional>

class QDialog;

// Every modal dialog of the program goes through one DialogLayer: the Qt one
// shows real dialogs, tests install a scripted one that answers from a queue.

enum class MsgButtons { Ok, OkCancel, YesNoCancel, YesNo };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgAnswer { Ok, Cancel, Yes, No };

// What a file dialog is asked to show. The filter is in the program's own
// form: description and pattern pairs joined by "|", as
// "Program Files (*.exe)|*.exe| All Files (*.*)|*.*".
struct FileDialogRequest {
    QString title;
    QString filter;
    int filterIndex = 1;
    int flags = 0;
    QString fileName;
    QString initialDirectory;
};

class DialogLayer {
public:
    virtual ~DialogLayer() = default;

    virtual MsgAnswer message(const QString& text, MsgButtons buttons, MsgIcon icon,
                              const QString& title) = 0;
    // The chosen colour, or nothing when the dialog was cancelled.
    virtual std::optional<ColourValue> chooseColour(ColourValue initial) = 0;
    // The chosen path, or nothing when the dialog was cancelled.
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    // Runs one of the program's own modal windows; returns its result code.
    virtual int execModal(QDialog& dialog) = 0;
};

// The layer in use: the Qt one unless a test installed another.
DialogLayer& dialogs();
// Installs a layer (not owned); nullptr goes back to the Qt layer.
void setDialogs(DialogLayer* layer);

// The parts of a message box's style code, added together: one set of
// buttons and one icon, as MsgStyle::YesNoCancel + MsgStyle::Question.
namespace MsgStyle {
inline constexpr int OkOnly = 0;
inline constexpr int OkCancel = 1;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int ButtonBits = 7;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int IconBits = 0x70;
} // namespace MsgStyle

// A message box in the classic style code: the MsgStyle buttons plus an icon.
MsgAnswer MsgBox(const QString& text, int style, const QString& title);
