#pragma once

#include "platform/Dialogs.h"

#include <QStringList>

// Real dialogs: QMessageBox, QColorDialog, QFileDialog.
class QtDialogs : public DialogLayer {
public:
    MsgAnswer message(const QString& text, MsgButtons buttons, MsgIcon icon,
                      const QString& title) override;
    std::optional<ColourValue> chooseColour(ColourValue initial) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    int execModal(QDialog& dialog) override;
};

// The program's "Description|pattern|..." filter as Qt name filters;
// "*.*" becomes "*", which matches names without a dot too.
QStringList qtNameFilters(const QString& filter);
