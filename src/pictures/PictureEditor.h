#pragma once

#include "pictures/PicGrid.h"

#include <QObject>
#include <QString>

#include <optional>

class PictureButton;
class PictureCommands;
class PictureGridBox;
class QComboBox;
class QWidget;
class ThreeDButton;
class ThreeDPanel;

// The picture editor on the "Main" tab: the 16 by 16 LED grid, the name box
// and the commands that keep pictures in the picture library "font.fnt".
//
// The library is read afresh at every call; nothing of it is kept between
// calls. A library that exists but cannot be read completely is never
// rewritten, and a save replaces the file atomically.
class PictureEditor : public QObject {
    Q_OBJECT
public:
    explicit PictureEditor(QWidget* page);

    // The grid was clicked since its picture was loaded, saved or cleared.
    bool PictureChanged = false;

    // The picture being edited.
    PicGrid grid;

    PictureButton* btnCreatePic = nullptr;
    ThreeDPanel* pnlCreatePic = nullptr;
    PictureGridBox* picCreatePic = nullptr;
    QComboBox* cmbPicNames = nullptr;
    ThreeDButton* ssSave = nullptr;
    ThreeDButton* ssClear = nullptr;
    ThreeDButton* SSApply = nullptr;
    ThreeDButton* SSCancel = nullptr;

    // The panel's commands and the grid's repaint.
    PictureCommands* commands = nullptr;

    // For New: empties the drawing as well as the picture grid, so that the
    // two stay in step while the panel is open. The name box and
    // PictureChanged stay as they are.
    void resetForNewProject();

    // Draws the sixteen vertical and sixteen horizontal grid lines; clears nothing.
    void DrawPictureGrid();
    // Toggles the cell under (X, Y), in grid units, by its drawn colour.
    void picCreatePic_MouseDown(int Button, int Shift, double X, double Y);
    void picCreatePic_Click();
    // Sets the edited cells dark; draws nothing.
    void ClearPictureGrid();

    // The entry text of the grid under the name in the name box.
    QString EncodePicture() const;
    // Lights the cells of a column line through the toggle, then lets pending
    // events run.
    void DecodePictureColumn(const QString& columnLine, double column);

    // Library access; each names the entry by the text of the name box.
    // Refills the name box's list, keeping its text.
    void LoadPictureNames();
    // 1-based position of the entry's name line in the library text, 0 when absent.
    qsizetype FindPictureEntry();
    // The entry's column lines, each followed by CR; empty when absent.
    QString GetPictureData();
    // Draws the entry into the grid, which the caller has just cleared and redrawn.
    void LoadPicture();
    // Replaces the entry of the name or appends it; false when nothing was stored.
    bool SavePictureEntry(const QString& entryText);
    // SavePictureEntry, then LoadPictureNames from the text just written
    // instead of reading it back.
    bool SavePictureEntryAndNames(const QString& entryText);

    // Between true and false (one command), the library is read once and read
    // again only when the file has changed since.
    void keepLibraryRead(bool keep);

    // A picture is being drawn into the grid from the library.
    bool pictureLoading() const { return m_loading; }

signals:
    // A load has ended, together with any load that waited for it.
    void loadFinished();
    // Apply hands the picture of this name on as the next entry's text.
    void pictureApplied(const QString& name);
    // Close gives the panel up; the entry text box is due to take the focus.
    void closed();

private:
    QString pictureName() const;
    // The name as the library's 8-bit text holds it.
    QByteArray libraryName() const;
    QString libraryPath() const;
    // The library text, or nothing after telling the user why it could not be read.
    std::optional<QByteArray> readLibrary() const;
    std::optional<QByteArray> readLibraryFile() const;
    void loadPictureOnce();
    // The library text after storing the entry, or nothing after telling the
    // user why it was not stored.
    std::optional<QByteArray> storeEntry(const QString& entryText);
    // The name box's list from a library text; refilled only when it differs
    // from the names the box already lists.
    void listNames(const QByteArray& library);
    // The cell under (X, Y) toggled by its drawn colour and its grid lines
    // drawn again; pending events run in between when asked to.
    void toggleCell(double X, double Y, bool letEventsRun);
    void gridPressed(int button, int shift, double x, double y);
    void gridClicked();

    bool m_loading = false;
    bool m_loadWaiting = false;
    bool m_pressHeldOff = false;
    // The library as keepLibraryRead keeps it: the text and the file's state
    // before it was read.
    struct KeptLibrary {
        QByteArray stamp;
        QByteArray text;
    };
    bool m_keepLibrary = false;
    mutable std::optional<KeptLibrary> m_kept;
    // The names last put in the box's list, each ended by LF; unknown once
    // anything else changes the list.
    QByteArray m_listedNames;
    bool m_listedKnown = false;
};
