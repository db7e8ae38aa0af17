/*
 * Serves the pictures out of one table of stored pixels, where a slot number finds a picture's
 * place, size and format. Single pictures go straight to stored(); numbered families go through
 * member(), which checks the number first. A family has no count of its own: it ends where the
 * next slot name begins, so the order of the slots decides which numbers are valid.
 */
#include "artwork/Artwork.h"
#include "artwork/ArtworkStore.h"

namespace artwork {
using namespace store;
namespace {

// The stored pixels themselves, not a copy: an image that is changed
// copies them first.
QImage stored(int slot) {
    // The slot is not checked here; callers pass a slot name or a number that member() has
    // checked.
    const Picture& p = pictures[slot];
    // The line length is passed along because QImage would otherwise assume lines padded to four
    // bytes. The pixels must outlive every image that shares them.
    return QImage(pixels + p.offset, p.width, p.height, p.bytesPerLine, QImage::Format(p.format));
}

// Picture k of the family stored from slot up to the next family's slot,
// numbered from first.
QImage member(int slot, int nextSlot, int k, int first = 1) {
    // With seven slots in a family numbered from 1, k = 7 reads slot + 6, while 0 and 8 give a
    // null image.
    return k >= first && k < first + (nextSlot - slot) ? stored(slot + k - first) : QImage();
}

} // namespace

QImage toolbarImage(int index) {
    return member(Toolbar, LogoStrip, index);
}
QImage logoStrip() {
    return stored(LogoStrip);
}
QImage movingLogo() {
    return stored(MovingLogo);
}
QImage makersLogo() {
    return stored(MakersLogo);
}
QImage productLogo() {
    return stored(ProductLogo);
}
QImage controlPad() {
    return stored(ControlPad);
}
QImage pressedImage(int code) {
    return member(Pressed, EntryIcon, code);
}
QImage entryIcon(int code) {
    return member(EntryIcon, LedSprite, code);
}
QImage ledSprite(int frame) {
    return member(LedSprite, LedMask, frame);
}
QImage ledMask(int frame) {
    return member(LedMask, OpenFolder, frame);
}
QImage openFolder() {
    return stored(OpenFolder);
}
QImage mainWindowIcon() {
    return stored(MainWindowIcon);
}
QImage splashIcon() {
    return stored(SplashIcon);
}
QImage pictureButtonIcon() {
    return stored(PictureButtonIcon);
}
QImage moveArrow(MoveArrow arrow) {
    // The enum counts from 0, so first is 0, and the stored arrows must keep the order of
    // MoveArrow.
    return member(MoveArrows, Splash, int(arrow), 0);
}
QImage splashPicture(int index) {
    return member(Splash, About, index, 0);
}
QImage aboutPicture() {
    return stored(About);
}

QList<NamedPicture> allPictures() {
    QList<NamedPicture> all;
    auto add = [&all](const QString& name, const QImage& image) {
        all.append({name, image});
    };
    // Indexed by k - 1, so it needs a name for each number the loop below reaches.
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
    // The loop limits here are written by hand and do not follow the slots: one set too high would
    // list null images, one too low would leave pictures out.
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
    // Splash pictures count from 0, unlike the families above.
    for (int k = 0; k <= 5; ++k)
        add(QStringLiteral("splash %1").arg(k), splashPicture(k));
    add(QStringLiteral("about"), aboutPicture());
    return all;
}

} // namespace artwork
