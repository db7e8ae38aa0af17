/*
 * Passes the stored properties to the installed dialog layer and writes back only the confirmed
 * colour or file name, so a cancel in a Show method changes nothing.
 */
#include "platform/CommonDialog.h"

bool CommonDialog::ShowColor() {
    const auto chosen = dialogs().chooseColour((Flags & DialogFlags::ColourFromColor) ? Color : 0);
    if (!chosen)
        return false;
    Color = *chosen;
    return true;
}

std::optional<ColourValue> CommonDialog::chooseColour() {
    // Replaces whatever flags an earlier file dialog left, and the new value stays for the next
    // use, so ShowOpen and ShowSave callers must set their own.
    CancelError = true;
    Flags = DialogFlags::ColourFromColor;
    if (!ShowColor())
        return std::nullopt;
    return Color;
}

FileDialogRequest CommonDialog::request() const {
    FileDialogRequest r;
    r.title = DialogTitle;
    r.filter = Filter;
    r.filterIndex = FilterIndex;
    r.flags = Flags;
    r.fileName = FileName;
    r.initialDirectory = InitDir;
    return r;
}

bool CommonDialog::ShowOpen() {
    const auto chosen = dialogs().openFile(request());
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}

bool CommonDialog::ShowSave() {
    const auto chosen = dialogs().saveFile(request());
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}
