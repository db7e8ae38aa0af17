/*
 * Measures where the captions of a window would be drawn and checks that none is cut or covered.
 * captionOf() works out, by kind of control, the text rectangle and the room for it;
 * expectCaptionsWhole() then holds these against the control, its parent and the siblings in
 * front. It returns the names of the controls it looked at, and the tests look for known names in
 * that list, so a walk that found nothing cannot pass. The last test compares style, colours and
 * font between windows instead.
 */
#include "support/LoadedWindow.h"

#include "mainwindow/Author.h"
#include "mainwindow/FrmSplash.h"
#include "output/FrmOpenDir.h"
#include "pictures/PictureEditor.h"
#include "platform/Frame.h"
#include "platform/PictureButton.h"
#include "platform/TabControl.h"
#include "platform/ThreeD.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <optional>

namespace {

// A caption as the control draws it: where its text goes and the room the
// control gives it across, both in the control's own coordinates.
struct Caption {
    QRect text;
    QRect room;
};

Caption aligned(const QWidget& w, const QString& text, int flags, Qt::Alignment alignment,
                const QRect& room) {
    // The text rectangle keeps its full size even when the room is smaller, which is how a cut
    // shows: text 120 wide centred in a room 100 wide starts 10 to the left of it.
    const QSize needed = w.fontMetrics().size(flags, text);
    return {QStyle::alignedRect(w.layoutDirection(), alignment, needed, room), room};
}

// The room inside the indicator-and-caption buttons after the indicator.
Caption buttonCaption(const QAbstractButton& b, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(&b);
    option.text = b.text();
    const QRect room = b.style()->subElementRect(contents, &option, &b);
    // TextShowMnemonic leaves the ampersand that marks the shortcut out of the width, as the
    // button does when drawing.
    return aligned(b, b.text(), Qt::TextShowMnemonic, Qt::AlignLeft | Qt::AlignVCenter, room);
}

// The text area of a line edit, as the line edit lays out its text.
QRect lineEditRoom(const QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    QRect room = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    // Taken off on both sides, on top of the style's frame and the widget's own text margins: a
    // room 100 wide leaves 96 for the text.
    const int lineEditMargin = 2;
    return room.marginsRemoved(box.textMargins()).adjusted(lineEditMargin, 0, -lineEditMargin, 0);
}

// Gives nothing for kinds of control it does not know. The first cast that fits decides, so a
// class has to be asked for before any class it derives from.
std::optional<Caption> captionOf(QWidget* w) {
    if (auto* frame = qobject_cast<Frame*>(w)) {
        if (frame->title().isEmpty())
            return std::nullopt;
        // Between the frame's left corner and its right line.
        return Caption{frame->titleRect(), QRect(0, 0, frame->width() - 2, frame->height())};
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty())
            return std::nullopt;
        // The label's margin lies inside its contents rectangle and has to be taken off
        // separately.
        const int m = label->margin();
        return aligned(*label, label->text(), 0, label->alignment(),
                       label->contentsRect().adjusted(m, m, -m, -m));
    }
    if (auto* option = qobject_cast<QRadioButton*>(w))
        return buttonCaption(*option, QStyle::SE_RadioButtonContents);
    if (auto* check = qobject_cast<QCheckBox*>(w))
        return buttonCaption(*check, QStyle::SE_CheckBoxContents);
    if (auto* picture = qobject_cast<PictureButton*>(w)) {
        if (picture->text().isEmpty())
            return std::nullopt;
        return aligned(*picture, picture->text(), 0, Qt::AlignCenter, picture->captionRect());
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        if (button->text().isEmpty())
            return std::nullopt;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return aligned(*button, button->text(), Qt::TextShowMnemonic, Qt::AlignCenter, room);
    }
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
        // Text in an editable box may be longer than the box and scroll, so just read-only boxes
        // count as captions.
        if (!box->isReadOnly() || box->text().isEmpty())
            return std::nullopt;
        return aligned(*box, box->text(), 0, box->alignment(), lineEditRoom(*box));
    }
    return std::nullopt;
}

// A widget without a text property, such as a plain container, is printed with an empty caption.
QString describe(const QWidget* w, const QRect& r) {
    return QStringLiteral("%1 \"%2\" at (%3,%4 %5x%6)")
        .arg(w->objectName(), w->property("text").toString())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// Every visible caption of the window: it fits its control and its
// container, and no control in front of it covers it. Returns the names of
// the controls looked at.
QStringList expectCaptionsWhole(QWidget& window) {
    // Some of these windows are never shown, so style and font have to be applied before anything
    // is measured.
    window.ensurePolished();
    QStringList seen;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Asks whether the control would show if the window did, which also works for a window
        // that is still hidden.
        if (!w->isVisibleTo(&window))
            continue;
        const std::optional<Caption> caption = captionOf(w);
        if (!caption)
            continue;
        seen << w->objectName();
        const QRect& text = caption->text;
        // Across, the text must stay within its room; the whole rectangle, height included, must
        // also lie within the control.
        EXPECT_TRUE(text.left() >= caption->room.left() && text.right() <= caption->room.right() &&
                    w->rect().contains(text))
            << "caption cut: " << describe(w, text).toStdString() << " in room "
            << describe(w, caption->room).toStdString();
        QWidget* parent = w->parentWidget();
        // From the control's coordinates to its parent's: text at x 5 in a control at x 50 lies at
        // 55.
        const QRect inParent = caption->text.translated(w->pos());
        EXPECT_TRUE(parent->rect().contains(inParent))
            << "caption runs out of its container: " << describe(w, inParent).toStdString();
        // Qt keeps sibling widgets in stacking order with the frontmost last, so those after w are
        // drawn over it.
        const QObjectList& order = parent->children();
        for (qsizetype k = order.indexOf(w) + 1; k < order.size(); ++k) {
            auto* sibling = qobject_cast<QWidget*>(order[k]);
            // Child dialogs and menus are windows of their own, placed in screen coordinates, and
            // cannot be compared with this caption.
            if (!sibling || sibling->isWindow() || !sibling->isVisibleTo(&window))
                continue;
            EXPECT_FALSE(sibling->geometry().intersects(inParent))
                << describe(sibling, sibling->geometry()).toStdString() << " covers the caption of "
                << describe(w, inParent).toStdString();
        }
    }
    return seen;
}

using Captions = LoadedWindow;

TEST_F(Captions, EveryTabOfTheMainWindowShowsItsCaptionsWhole) {
    struct Tab {
        int index;
        // Controls expected on the tab's own page, as proof that the walk reached it.
        const char* someCaptions[3];
    };
    const Tab tabs[] = {
        {0, {"lblStartSpace", "lblDelay", "btnColour"}},
        {1, {"lblLEDSpaces", "optBorderNo", "txtBorderColor"}},
        {2, {"fraSplash", "optTipsOff", "fraWorkingDirectory"}},
    };
    FrmMain& w = load();
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(tab.index);
        w.TabMain->setCurrentTab(tab.index);
        const QStringList seen = expectCaptionsWhole(w);
        for (const char* name : tab.someCaptions)
            EXPECT_TRUE(seen.contains(QString::fromLatin1(name))) << name;
    }
}

TEST_F(Captions, PictureEditorPanelShowsItsCaptionsWhole) {
    FrmMain& w = load();
    w.TabMain->setCurrentTab(0);
    w.pictures->pnlCreatePic->show();
    const QStringList seen = expectCaptionsWhole(w);
    for (const char* name : {"ssSave", "ssClear", "SSApply", "SSCancel"})
        EXPECT_TRUE(seen.contains(QString::fromLatin1(name))) << name;
}

TEST_F(Captions, SmallWindowsShowTheirCaptionsWhole) {
    // The chooser below takes the main window by reference, so that window must exist first.
    load();
    Author about;
    EXPECT_TRUE(expectCaptionsWhole(about).contains(QStringLiteral("Command1")));
    FrmSplash splash;
    EXPECT_TRUE(expectCaptionsWhole(splash).contains(QStringLiteral("lblversion")));
    FrmOpenDir chooser(*frm);
    EXPECT_TRUE(expectCaptionsWhole(chooser).contains(QStringLiteral("cmdCancel")));
}

// The chooser and the about box's button look like the main window.
TEST_F(Captions, EveryWindowHasTheClassicGreyLook) {
    FrmMain& w = load();
    Author about;
    FrmOpenDir chooser(*frm);
    const QColor grey(192, 192, 192);
    // The casts give the list a single element type, since the pointers differ in class.
    for (QWidget* shown :
         {static_cast<QWidget*>(&w), static_cast<QWidget*>(about.Command1),
          static_cast<QWidget*>(&chooser), static_cast<QWidget*>(chooser.cmdOpen)}) {
        SCOPED_TRACE(shown->objectName().toStdString());
        EXPECT_EQ(shown->style()->name(), w.style()->name());
        EXPECT_EQ(shown->palette().color(QPalette::Button), grey);
    }
    EXPECT_EQ(chooser.palette().color(QPalette::Window), grey);
    EXPECT_EQ(chooser.font(), w.font());
}

} // namespace
