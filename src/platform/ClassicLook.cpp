/*
 * Builds one palette from two greys plus a few fixed colours and applies it application-wide
 * together with a style and a font.
 */
#include "platform/ClassicLook.h"

#include "platform/Fonts.h"

#include <QApplication>
#include <QStyle>

QPalette ClassicPalette() {
    const QColor face(192, 192, 192);
    const QColor shadow(128, 128, 128);
    // The arguments are window text, button, light, dark, mid, text, bright text, base and window,
    // so buttons and windows share the grey face while entry fields stay white.
    QPalette pal(Qt::black, face, Qt::white, shadow, shadow, Qt::black, Qt::white, Qt::white, face);
    pal.setColor(QPalette::Midlight, QColor(223, 223, 223));
    pal.setColor(QPalette::Shadow, Qt::black);
    pal.setColor(QPalette::Highlight, QColor(0, 0, 128));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    pal.setColor(QPalette::ToolTipText, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        pal.setColor(QPalette::Disabled, role, shadow);
    // A disabled field gives up its white base for the window's grey.
    pal.setColor(QPalette::Disabled, QPalette::Base, face);
    return pal;
}

void ApplyClassicLook() {
    // Qt's own rendering of the classic controls: grey bevelled buttons,
    // sunken white boxes, the same on every desktop.
    QApplication::setStyle(QStringLiteral("Windows"));
    QApplication::setPalette(ClassicPalette());
    QApplication::setFont(ClassicFont());
}
