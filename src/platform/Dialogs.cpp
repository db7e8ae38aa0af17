/*
 * Keeps the replaceable dialog layer and translates numeric message box styles into the enums that
 * layer takes.
 */
#include "platform/Dialogs.h"

#include "platform/QtDialogs.h"

namespace {
DialogLayer* installed = nullptr;
} // namespace

DialogLayer& dialogs() {
    static QtDialogs qtLayer;
    return installed ? *installed : qtLayer;
}

void setDialogs(DialogLayer* layer) {
    installed = layer;
}

MsgAnswer MsgBox(const QString& text, int style, const QString& title) {
    MsgButtons buttons = MsgButtons::Ok;
    // The style packs two fields: YesNoCancel + Question is 3 + 32 = 35, where 35 & 7 gives 3 and
    // 35 & 0x70 gives 32. An unlisted button value falls back to Ok.
    switch (style & MsgStyle::ButtonBits) {
    case MsgStyle::OkCancel:
        buttons = MsgButtons::OkCancel;
        break;
    case MsgStyle::YesNoCancel:
        buttons = MsgButtons::YesNoCancel;
        break;
    case MsgStyle::YesNo:
        buttons = MsgButtons::YesNo;
        break;
    default:
        break;
    }
    MsgIcon icon = MsgIcon::None;
    // Compared as a whole field, since Exclamation (48) contains the bits of both Critical (16)
    // and Question (32).
    switch (style & MsgStyle::IconBits) {
    case MsgStyle::Critical:
        icon = MsgIcon::Critical;
        break;
    case MsgStyle::Question:
        icon = MsgIcon::Question;
        break;
    case MsgStyle::Exclamation:
        icon = MsgIcon::Exclamation;
        break;
    case MsgStyle::Information:
        icon = MsgIcon::Information;
        break;
    default:
        break;
    }
    return dialogs().message(text, buttons, icon, title);
}
