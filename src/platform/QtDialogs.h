#pragma once

#include "platform/Dialogs.h"

#include <QSortFilterProxyModel>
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

// Programs on this platform carry no ".exe": where a filter asks for "*.exe",
// the file dialog shows directories and executable files instead. Sits on
// the dialog's file-system model; passes everything while inactive.
class ProgramFilesProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setActive(bool active);
    bool isActive() const { return m_active; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool m_active = false;
};
