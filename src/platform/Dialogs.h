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

// A message box in the classic style code: buttons in the low bits (0 OK,
// 1 OK and Cancel, 3 Yes/No/Cancel, 4 Yes/No) plus an icon (16 critical,
// 32 question, 48 exclamation, 64 information).
MsgAnswer MsgBox(const QString& text, int style, const QString& title);
