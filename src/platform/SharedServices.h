#pragma once

class CommonDialog;
class Document;

// What the main window lends every part that needs it: the record of unsaved
// changes and the one common dialog (colours, files) that all parts share.
// Message boxes go through the dialog layer (platform/Dialogs.h) directly.
struct SharedServices {
    Document& document;
    CommonDialog& cmDlg;
};
