#include "artwork/Artwork.h"

namespace artwork {

QList<NamedPicture> allPictures() {
    QList<NamedPicture> all;
    auto add = [&all](const QString& name, const QImage& image) {
        all.append({name, image});
    };
    static const char* const toolbarNames[] = {"camera", "paper", "tin", "buoy",
                                               "html",   "help",  "exit"};
    for (int k = 1; k <= 7; ++k)
        add(QStringLiteral("toolbar %1 (%2)").arg(k).arg(QLatin1String(toolbarNames[k - 1])),
            toolbarImage(k));
    add(QStringLiteral("logo strip"), logoStrip());
    add(QStringLiteral("moving logo"), movingLogo());
    add(QStringLiteral("maker's logo"), makersLogo());
    add(QStringLiteral("product logo"), productLogo());
    add(QStringLiteral("control pad"), controlPad());
    for (int k = 1; k <= 11; ++k)
        add(QStringLiteral("pressed %1").arg(k), pressedImage(k));
    for (int k = 1; k <= 11; ++k)
        add(QStringLiteral("entry icon %1").arg(k), entryIcon(k));
    for (int k = 1; k <= 8; ++k)
        add(QStringLiteral("LED frame %1").arg(k), ledSprite(k));
    for (int k = 1; k <= 8; ++k)
        add(QStringLiteral("LED mask %1").arg(k), ledMask(k));
    add(QStringLiteral("open folder"), openFolder());
    add(QStringLiteral("main window icon"), mainWindowIcon());
    add(QStringLiteral("splash icon"), splashIcon());
    add(QStringLiteral("picture button icon"), pictureButtonIcon());
    add(QStringLiteral("grey up"), moveArrow(MoveArrow::GreyUp));
    add(QStringLiteral("grey down"), moveArrow(MoveArrow::GreyDown));
    add(QStringLiteral("green up"), moveArrow(MoveArrow::GreenUp));
    add(QStringLiteral("green down"), moveArrow(MoveArrow::GreenDown));
    for (int k = 0; k <= 5; ++k)
        add(QStringLiteral("splash %1").arg(k), splashPicture(k));
    add(QStringLiteral("about"), aboutPicture());
    return all;
}

} // namespace artwork
