/*
 * Starts the application: the look is applied before Main(), then the event loop runs.
 */
#include "mainwindow/Startup.h"
#include "platform/ClassicLook.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumetta"));
    ApplyClassicLook();
    Main();
    return QApplication::exec();
}
