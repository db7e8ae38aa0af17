#include "platform/Fonts.h"

#include <QStringList>

QFont ClassicFont(double pointSize, bool bold) {
    const QString family = QStringLiteral("MS Sans Serif");
    static const bool substituted = [&family] {
        QFont::insertSubstitutions(family,
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                    QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"),
                                    QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(substituted);
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
