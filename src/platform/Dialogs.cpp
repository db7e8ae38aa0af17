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
    switch (style & 7) {
    case 1:
        buttons = MsgButtons::OkCancel;
        break;
    case 3:
        buttons = MsgButtons::YesNoCancel;
        break;
    case 4:
        buttons = MsgButtons::YesNo;
        break;
    default:
        break;
    }
    MsgIcon icon = MsgIcon::None;
    switch (style & 0x70) {
    case 16:
        icon = MsgIcon::Critical;
        break;
    case 32:
        icon = MsgIcon::Question;
        break;
    case 48:
        icon = MsgIcon::Exclamation;
        break;
    case 64:
        icon = MsgIcon::Information;
        break;
    default:
        break;
    }
    return dialogs().message(text, buttons, icon, title);
}
