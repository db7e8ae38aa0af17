// The floor of Lumetta's start-up and idling: a fixed-size window with a
// toolbar of seven buttons, a strip where a picture moves by seven pixels
// every 200 ms, and three tabs, the second of which shows one of eight ready
// frames, swapped every 600 ms.

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
QPixmap filled(QSize size, const QColor& colour) {
    // A new pixmap's contents are undefined until filled, and a QPixmap needs the QApplication to
    // exist first.
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(581, 444);
    auto* layout = new QVBoxLayout(&window);

    auto* toolbar = new QToolBar(&window);
    toolbar->setIconSize(QSize(32, 32));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (int k = 1; k <= 7; ++k)
        toolbar->addAction(QIcon(filled(QSize(32, 32), QColor::fromHsv(k * 40, 200, 200))),
                           QStringLiteral("Button %1").arg(k));
    layout->addWidget(toolbar);

    auto* strip = new QWidget(&window);
    strip->setFixedSize(564, 70);
    // Without this a plain child widget does not paint its own palette's Window colour, and the
    // red set below would not show.
    strip->setAutoFillBackground(true);
    QPalette red = strip->palette();
    red.setColor(QPalette::Window, Qt::red);
    strip->setPalette(red);
    auto* moving = new QLabel(strip);
    moving->setPixmap(filled(QSize(294, 56), Qt::lightGray));
    // The strip has no layout, so the label keeps the position given here and the timer's moves
    // are not overridden.
    moving->setGeometry(0, 7, 294, 56);
    layout->addWidget(strip);

    auto* tabs = new QTabWidget(&window);
    tabs->addTab(new QLabel(QStringLiteral("Main")), QStringLiteral("Main"));
    auto* options = new QWidget;
    auto* frame = new QLabel(options);
    frame->setGeometry(10, 10, 35, 56);
    tabs->addTab(options, QStringLiteral("Options"));
    tabs->addTab(new QLabel(QStringLiteral("Preferences")), QStringLiteral("Preferences"));
    layout->addWidget(tabs);

    QList<QPixmap> frames;
    // Made before the timers start, so that a tick only swaps a pixmap and draws none; the hues
    // run from 0 to 315.
    for (int k = 0; k < 8; ++k)
        frames.append(filled(QSize(35, 56), QColor::fromHsv(k * 45, 255, 255)));
    frame->setPixmap(frames[0]);

    int step = 7;
    QTimer move;
    // Turns round before a step would pass a limit. From x = 0 the label reaches 560, where 567
    // exceeds the strip's 564, so it goes back to 553; on the left it reaches -294, wholly out of
    // sight, and then returns to -287.
    QObject::connect(&move, &QTimer::timeout, moving, [&] {
        if (moving->x() + step > strip->width() || moving->x() + step < -moving->width())
            step = -step;
        moving->move(moving->x() + step, moving->y());
    });
    move.start(200);
    int shown = 0;
    QTimer swap;
    // The index wraps from 7 to 0. Both timers' lambdas hold references to locals of main, which
    // stay alive while exec runs.
    QObject::connect(&swap, &QTimer::timeout, frame,
                     [&] { frame->setPixmap(frames[shown = (shown + 1) % 8]); });
    swap.start(600);

    window.show();
    return QApplication::exec();
}
