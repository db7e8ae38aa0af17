/*
 * Catches F1 for one window through an application-wide event filter and shows the help file;
 * sendF1 feeds a made-up key press through the same filter.
 */
#include "output/HelpKey.h"

#include "core/Paths.h"
#include "core/Program.h"
#include "platform/HelpViewer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

HelpKey::HelpKey(QWidget& window) : QObject(&window), window(window) {
    qApp->installEventFilter(this);
}

void HelpKey::sendF1() {
    QWidget* target = QApplication::focusWidget();
    // With the focus in another window the filter would pass the key by, so the main window
    // receives it instead.
    if (!target || target->window() != &window)
        target = &window;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // F1 with a modifier goes on to the widget untouched.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window)
        return false;
    QString file = globals().HelpFile;
    if (file.isEmpty())
        file = AddPath(programDirectory(), QStringLiteral("lumetta.hlp"));
    helpViewer().showHelp(file, &window);
    // Ends the key press here, so the widget does not handle it as well.
    return true;
}
