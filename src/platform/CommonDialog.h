#pragma once

#include "platform/Dialogs.h"

// The dialog's Flags, added together; the file dialogs pass them on.
namespace DialogFlags {
// The colour dialog opens on Color.
inline constexpr int ColourFromColor = 1;
inline constexpr int OverwritePrompt = 2;
inline constexpr int HideReadOnly = 4;
inline constexpr int FileMustExist = 4096;
} // namespace DialogFlags

// The main window's one shared common dialog. Each use sets the properties it
// needs; the others stay as the previous use left them. Show* return false
// when the user cancelled.
class CommonDialog {
public:
    bool CancelError = false;
    int Flags = 0;
    ColourValue Color = 0;
    QString Filter;
    int FilterIndex = 1;
    QString FileName;
    QString InitDir;
    QString DialogTitle;

    // Flag 1 opens the colour dialog on Color, the last colour confirmed in
    // it; without it the dialog opens on black.
    bool ShowColor();
    // The colour dialog as every colour button of the program opens it: on
    // the last colour confirmed, a cancel reported. The colour chosen, or
    // nothing when the user cancelled.
    std::optional<ColourValue> chooseColour();
    bool ShowOpen();
    bool ShowSave();

private:
    FileDialogRequest request() const;
};
