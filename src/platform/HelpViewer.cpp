/*
 * Reads and parses the help file on each request, then shows its topics as a list beside a
 * read-only text box. Every failure ends in a message before an open help window is touched, so
 * that window survives a failed request. The viewer that callers get is either an installed one or
 * a single built-in instance.
 */
#include "platform/HelpViewer.h"

#include "core/TextFile.h"
#include "platform/Dialogs.h"
#include "platform/HelpFile.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QWidget>

namespace {
// Whoever installs a viewer keeps it alive until another one, or nullptr, takes its place.
HelpViewer* installed = nullptr;

const QString title = QStringLiteral("Lumetta Help");

QWidget* makeWindow(const QList<HelpTopic>& topics, QWidget* owner) {
    auto* window = new QWidget(owner, Qt::Window);
    window->setObjectName(QStringLiteral("frmHelp"));
    window->setWindowTitle(title);
    // Closing deletes the window, and the viewer's QPointer then turns null by itself.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(820, 460);

    auto* list = new QListWidget(window);
    list->setObjectName(QStringLiteral("lstTopics"));
    list->setMaximumWidth(200);
    auto* text = new QPlainTextEdit(window);
    text->setObjectName(QStringLiteral("txtTopic"));
    text->setReadOnly(true);
    // The help text is laid out in lines and columns of its own.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (const HelpTopic& t : topics) {
        auto* item = new QListWidgetItem(t.title, list);
        item->setData(Qt::UserRole, t.text);
    }
    QObject::connect(
        list, &QListWidget::currentItemChanged, text, [text](QListWidgetItem* current) {
            // There is no current item when the list is emptied, hence the null check.
            text->setPlainText(current ? current->data(Qt::UserRole).toString() : QString());
        });
    auto* layout = new QHBoxLayout(window);
    layout->addWidget(list);
    layout->addWidget(text, 1);
    // Selecting the first topic after connecting the signal is what fills the text box at the
    // start. Row 0 exists, because parseHelpFile() returns no empty list.
    list->setCurrentRow(0);
    return window;
}
} // namespace

void QtHelpViewer::showHelp(const QString& helpFile, QWidget* owner) {
    QString contents;
    const ReadResult read = readTextFile(helpFile, contents);
    if (read == ReadResult::Missing) {
        MsgBox(QStringLiteral("The help file \"%1\" could not be found. Help is not available "
                              "until it is back in the program's directory.")
                   .arg(helpFile),
               MsgStyle::Exclamation, QStringLiteral("Help File Missing"));
        return;
    }
    // A failed read and a text that is no help file share one message.
    const auto topics = read == ReadResult::Ok ? parseHelpFile(contents) : std::nullopt;
    if (!topics) {
        MsgBox(QStringLiteral("The help file \"%1\" cannot be read.").arg(helpFile),
               MsgStyle::Exclamation, QStringLiteral("Help File Unreadable"));
        return;
    }
    if (m_window)
        m_window->close();
    m_window = makeWindow(*topics, owner);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

HelpViewer& helpViewer() {
    static QtHelpViewer qtViewer;
    return installed ? *installed : qtViewer;
}

void setHelpViewer(HelpViewer* viewer) {
    installed = viewer;
}
