/*
 * Shows message, colour and file dialogs over the active window and turns their results into the
 * program's own answer types. Opening and saving share one routine, which gets its Qt name filters
 * from qtNameFilters. If an entry of the filter asks for "*.exe", that routine also puts a
 * ProgramFilesProxy on the dialog's file model and switches it as the user changes the filter. A
 * cancelled colour or file dialog comes back as an empty optional.
 */
#include "platform/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QRegularExpression>

// Works through the text in pairs: "Text (*.txt)|*.txt;*.md|All|*.*" becomes "Text (*.txt *.md)"
// and "All (*)".
QStringList qtNameFilters(const QString& filter) {
    QStringList result;
    const QStringList parts = filter.split(u'|');
    // A last description without a pattern is dropped. An empty filter splits into one empty part
    // and so gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QString pattern = parts[i + 1].trimmed();
        pattern.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        pattern.replace(u';', u' ');
        // A description often ends with its patterns in parentheses. They are cut off, since Qt
        // wants one such group at the end and the converted one is added below.
        const qsizetype open = description.lastIndexOf(u'(');
        if (open >= 0 && description.endsWith(u')'))
            description = description.left(open).trimmed();
        result.append(description + QStringLiteral(" (") + pattern + u')');
    }
    return result;
}

MsgAnswer QtDialogs::message(const QString& text, MsgButtons buttons, MsgIcon icon,
                             const QString& title) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    // Messages carry paths and names: show them as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Ok:
        return MsgAnswer::Ok;
    default:
        // Any other result counts as Cancel, even for a YesNo box, which has no such button. With
        // Ok as the only button the answer is Ok however the box was closed.
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    }
}

std::optional<ColourValue> QtDialogs::chooseColour(ColourValue initial) {
    const QColor chosen = QColorDialog::getColor(toQColor(initial), QApplication::activeWindow());
    // QColorDialog reports a cancel as an invalid colour.
    if (!chosen.isValid())
        return std::nullopt;
    return fromQColor(chosen);
}

void ProgramFilesProxy::setActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    // The proxy keeps the rows it has already accepted or rejected, so they must be tested again
    // once the rule changes.
    invalidateFilter();
}

// Tests one row of the file model. Everything passes while the proxy is inactive or when its
// source is not a QFileSystemModel, since only that model can supply the file information.
bool ProgramFilesProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (!m_active)
        return true;
    const auto* model = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!model)
        return true;
    const QFileInfo info = model->fileInfo(model->index(sourceRow, 0, sourceParent));
    // Directories stay visible so that the user can still walk to a program in another one.
    return info.isDir() || (info.isFile() && info.isExecutable());
}

namespace {
// Which of the filter's entries ask for "*.exe".
QList<bool> programFilters(const QString& filter) {
    QList<bool> result;
    const QStringList parts = filter.split(u'|');
    // Takes the same pairs as qtNameFilters, so an index means the same entry in both lists. The
    // pattern must be "*.exe" alone, in either case: "*.exe;*.com" does not count.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        result.append(
            parts[i + 1].trimmed().compare(QStringLiteral("*.exe"), Qt::CaseInsensitive) == 0);
    return result;
}

std::optional<QString> runFileDialog(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialDirectory);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a file that does not exist yet; opening may not.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters = qtNameFilters(request.filter);
    const QList<bool> programs = programFilters(request.filter);
    if (!filters.isEmpty() && programs.contains(true)) {
        // The model passes every file of a program filter; the proxy keeps
        // the executable ones. Patterns would only mislead here, so the
        // filter list shows the descriptions alone.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        // "Programs (*.exe)" becomes "Programs (*)". Otherwise the dialog's own name filter would
        // hide the programs without an extension before the proxy could pass them.
        for (qsizetype i = 0; i < filters.size() && i < programs.size(); ++i)
            if (programs[i])
                filters[i] = filters[i].left(filters[i].lastIndexOf(u'(')) + QStringLiteral("(*)");
        // The dialog is the parent and deletes the proxy. A proxy model takes effect only in Qt's
        // own dialog, which is why the native one is turned off above.
        auto* proxy = new ProgramFilesProxy(&dialog);
        dialog.setProxyModel(proxy);
        // With the details hidden the dialog reports the description alone.
        QStringList described;
        for (const QString& f : filters)
            described.append(f.left(f.lastIndexOf(u'(')).trimmed());
        const QStringList shown = filters;
        // The signal may carry the full filter or only its description, so both lists are
        // searched. The lists are captured by value, and text found in neither turns the proxy
        // off.
        QObject::connect(&dialog, &QFileDialog::filterSelected, proxy,
                         [proxy, shown, described, programs](const QString& selected) {
                             qsizetype i = shown.indexOf(selected);
                             if (i < 0)
                                 i = described.indexOf(selected.trimmed());
                             proxy->setActive(i >= 0 && i < programs.size() && programs[i]);
                         });
        // The request counts entries from 1, and a number out of range goes to the nearest entry:
        // with three filters, 0 gives index 0 and 9 gives index 2. The proxy gets its starting
        // state here, before any filter has been picked.
        const int index = qBound(1, request.filterIndex, int(filters.size())) - 1;
        proxy->setActive(index < programs.size() && programs[index]);
    }
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = qBound(1, request.filterIndex, int(filters.size())) - 1;
        dialog.selectNameFilter(filters[index]);
        // A name typed without its extension is the file the caller will
        // write with it: the overwrite question asks about that file.
        const QString pattern =
            request.filter.section(u'|', 2 * index + 1, 2 * index + 1).trimmed();
        // Only a single plain extension gives a suffix: "*.txt" gives "txt", while "*.*" and
        // "*.txt;*.bak" give none. The pattern comes from the request's own text because the
        // entries in filters may have been rewritten above.
        static const QRegularExpression oneExtension(QStringLiteral("^\\*\\.([^*?.;]+)$"));
        const QRegularExpressionMatch extension = oneExtension.match(pattern);
        if (save && extension.hasMatch())
            dialog.setDefaultSuffix(extension.captured(1));
    }
    // A name with wildcards is a pattern rather than a file, so it is not preselected.
    const QString name = request.fileName;
    if (!name.isEmpty() && !name.contains(u'*') && !name.contains(u'?'))
        dialog.selectFile(name);
    // The check for an empty selection also protects constFirst, which needs at least one element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
} // namespace

std::optional<QString> QtDialogs::openFile(const FileDialogRequest& request) {
    return runFileDialog(request, false);
}

std::optional<QString> QtDialogs::saveFile(const FileDialogRequest& request) {
    return runFileDialog(request, true);
}

int QtDialogs::execModal(QDialog& dialog) {
    return dialog.exec();
}
