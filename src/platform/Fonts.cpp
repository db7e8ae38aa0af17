#include "platform/Fonts.h"

#include <QFontInfo>
#include <QStringList>

namespace {
// Faces of Arial's metrics, the stand-ins of the classic face.
const QStringList& arialWide() {
    static const QStringList faces{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                   QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")};
    return faces;
}
} // namespace

QFont ClassicFont(double pointSize, bool bold) {
    const QString family = QStringLiteral("MS Sans Serif");
    static const bool substituted = [&family] {
        QFont::insertSubstitutions(family,
                                   arialWide() + QStringList{QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(substituted);
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    // The classic face is a bitmap face about a twentieth narrower than
    // Arial's metrics at these sizes, and the captions were sized for it.
    // Matched narrowed, the face loaded to learn the family is the one the
    // font then draws with; the width does not change which family stands in.
    QFont narrowed = font;
    narrowed.setStretch(95);
    return arialWide().contains(QFontInfo(narrowed).family()) ? narrowed : font;
}
