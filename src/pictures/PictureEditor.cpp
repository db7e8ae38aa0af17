#include "pictures/PictureEditor.h"

#include "artwork/Artwork.h"
#include "core/Paths.h"
#include "core/Program.h"
#include "core/TextFile.h"
#include "core/Units.h"
#include "pictures/PictureCommands.h"
#include "pictures/PictureFormat.h"
#include "pictures/PictureGridBox.h"
#include "pictures/PictureLibrary.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Latin1Only.h"
#include "platform/PictureButton.h"
#include "platform/ThreeD.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStringList>

#include <cmath>
#include <cstring>
#include <utility>

#include <sys/stat.h>

namespace {
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);

ThreeDButton* commandButton(const char* name, const char* caption, int left, QWidget* panel) {
    auto* button = new ThreeDButton(QString::fromLatin1(caption), panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(twipsRect(left, 3240, 690, 360));
    return button;
}
} // namespace

PictureEditor::PictureEditor(QWidget* page) : QObject(page) {
    btnCreatePic = new PictureButton(page);
    btnCreatePic->setObjectName(QStringLiteral("btnCreatePic"));
    btnCreatePic->setGeometry(twipsRect(7275, 405, 600, 570));
    btnCreatePic->setPicture(artwork::pictureButtonIcon());

    pnlCreatePic = new ThreeDPanel(page);
    pnlCreatePic->setObjectName(QStringLiteral("pnlCreatePic"));
    pnlCreatePic->setGeometry(twipsRect(3990, 1065, 2955, 3675));
    pnlCreatePic->hide();

    const QRect box = twipsRect(120, 120, 2715, 2700);
    picCreatePic = new PictureGridBox(box.size(), pnlCreatePic);
    picCreatePic->setObjectName(QStringLiteral("picCreatePic"));
    picCreatePic->setGeometry(box);

    cmbPicNames = new QComboBox(pnlCreatePic);
    cmbPicNames->setObjectName(QStringLiteral("cmbPicNames"));
    cmbPicNames->setInsertPolicy(QComboBox::NoInsert);
    cmbPicNames->setGeometry(twipsRect(105, 2865, 2745, 315));
    // Only a pick from the list loads a picture. Names are matched letter for
    // letter, so typing completes nothing, and a typed name that equals a
    // listed one is not taken for a pick when the typing ends.
    makeEditableWithoutCompletion(*cmbPicNames);
    disconnect(cmbPicNames->lineEdit(), &QLineEdit::editingFinished, cmbPicNames, nullptr);
    acceptLatin1Only(*cmbPicNames->lineEdit());

    ssSave = commandButton("ssSave", "Save", 105, pnlCreatePic);
    ssClear = commandButton("ssClear", "Clear", 795, pnlCreatePic);
    SSApply = commandButton("SSApply", "Apply", 1485, pnlCreatePic);
    SSCancel = commandButton("SSCancel", "Close", 2175, pnlCreatePic);

    QWidget::setTabOrder(picCreatePic, cmbPicNames);
    QWidget::setTabOrder(cmbPicNames, SSCancel);
    QWidget::setTabOrder(SSCancel, SSApply);
    QWidget::setTabOrder(SSApply, ssClear);
    QWidget::setTabOrder(ssClear, ssSave);

    QAbstractItemModel* listed = cmbPicNames->model();
    const auto forget = [this] {
        m_listedKnown = false;
    };
    connect(listed, &QAbstractItemModel::rowsInserted, this, forget);
    connect(listed, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(listed, &QAbstractItemModel::dataChanged, this, forget);
    connect(listed, &QAbstractItemModel::modelReset, this, forget);
    connect(listed, &QAbstractItemModel::layoutChanged, this, forget);

    connect(picCreatePic, &PictureGridBox::mouseDown, this, &PictureEditor::gridPressed);
    connect(picCreatePic, &PictureGridBox::clicked, this, &PictureEditor::gridClicked);

    commands = new PictureCommands(*this);
}

void PictureEditor::resetForNewProject() {
    commands->resetForNewProject();
}

void PictureEditor::DrawPictureGrid() {
    for (int k = 0; k < PicGrid::Edited; ++k) {
        picCreatePic->verticalLine(k + 0.9, Black);
        picCreatePic->horizontalLine(k + 0.9, Black);
    }
}

void PictureEditor::picCreatePic_MouseDown(int, int, double X, double Y) {
    toggleCell(X, Y, true);
}

void PictureEditor::toggleCell(double X, double Y, bool letEventsRun) {
    const int c = int(std::floor(X));
    const int r = int(std::floor(Y));
    const std::optional<QColor> drawn = picCreatePic->point(c + 0.5, r + 0.5);
    if (drawn && drawn->rgb() == Black.rgb()) {
        picCreatePic->fillRect(pictureCellRect(c, r), White);
        grid.set(c, r, PicGrid::Dark);
    } else {
        picCreatePic->fillRect(pictureCellRect(c, r), Black);
        grid.set(c, r, PicGrid::Lit);
    }
    if (letEventsRun)
        QCoreApplication::processEvents();
    picCreatePic->verticalLine(c + 0.9, Black);
    picCreatePic->verticalLine(c - 0.1, Black);
    picCreatePic->horizontalLine(r + 0.9, Black);
    picCreatePic->horizontalLine(r - 0.1, Black);
}

void PictureEditor::picCreatePic_Click() {
    PictureChanged = true;
}

void PictureEditor::ClearPictureGrid() {
    for (int column = 0; column < PicGrid::Edited; ++column)
        for (int row = 0; row < PicGrid::Edited; ++row)
            grid.set(column, row, PicGrid::Dark);
}

// A press while a picture loads would be toggled again by the load's later
// cells, so the grid takes no presses then.
void PictureEditor::gridPressed(int button, int shift, double x, double y) {
    m_pressHeldOff = m_loading;
    if (!m_pressHeldOff)
        picCreatePic_MouseDown(button, shift, x, y);
}

void PictureEditor::gridClicked() {
    if (!m_pressHeldOff)
        picCreatePic_Click();
    m_pressHeldOff = false;
}

QString PictureEditor::EncodePicture() const {
    return ::EncodePicture(grid, pictureName());
}

// Pending events run once the column is drawn: each would repaint the grid,
// and once a column keeps the window as lively as once a cell.
void PictureEditor::DecodePictureColumn(const QString& columnLine, double column) {
    const int c = int(std::floor(column));
    for (int row : PictureColumnRows(columnLine)) {
        grid.set(c, row, PicGrid::Lit);
        toggleCell(column, row, false);
    }
    QCoreApplication::processEvents();
}

QString PictureEditor::pictureName() const {
    return cmbPicNames->currentText();
}

// Names are typed and listed as Latin-1, so the conversion loses nothing
// that a name could hold.
QByteArray PictureEditor::libraryName() const {
    return toEightBit(pictureName());
}

QString PictureEditor::libraryPath() const {
    return AddPath(programDirectory(), QStringLiteral("font.fnt"));
}

namespace {
// What changes whenever a file is written or replaced: the file itself, its
// size and its times of change, to the nanosecond. Empty when there is no file.
QByteArray fileStamp(const QString& path) {
    struct stat s {};
    if (::stat(QFile::encodeName(path).constData(), &s) != 0)
        return {};
    const qint64 fields[] = {qint64(s.st_dev),          qint64(s.st_ino),
                             qint64(s.st_size),         qint64(s.st_mtim.tv_sec),
                             qint64(s.st_mtim.tv_nsec), qint64(s.st_ctim.tv_sec),
                             qint64(s.st_ctim.tv_nsec)};
    return QByteArray(reinterpret_cast<const char*>(fields), sizeof fields);
}
} // namespace

void PictureEditor::keepLibraryRead(bool keep) {
    m_keepLibrary = keep;
    m_kept.reset();
}

std::optional<QByteArray> PictureEditor::readLibrary() const {
    if (!m_keepLibrary)
        return readLibraryFile();
    const QByteArray stamp = fileStamp(libraryPath());
    if (m_kept && !stamp.isEmpty() && m_kept->stamp == stamp)
        return m_kept->text;
    std::optional<QByteArray> text = readLibraryFile();
    if (text && !stamp.isEmpty())
        m_kept = KeptLibrary{stamp, *text};
    else
        m_kept.reset();
    return text;
}

std::optional<QByteArray> PictureEditor::readLibraryFile() const {
    const QString& quote = globals().Quote;
    const QString fileName = quote + QStringLiteral("FONT.FNT") + quote;
    QByteArray fileBytes;
    const ReadResult read =
        FileExists(libraryPath()) ? readFileBytes(libraryPath(), fileBytes) : ReadResult::Missing;
    switch (read) {
    case ReadResult::Ok:
        return LibraryText(fileBytes);
    case ReadResult::Missing:
        MsgBox(QStringLiteral("Font File is not in working directory - please put the file ") +
                   fileName + QStringLiteral(" in the ") + programDirectory() +
                   QStringLiteral(" directory."),
               MsgStyle::Information, QStringLiteral("Font File Missing"));
        break;
    case ReadResult::Unreadable:
        MsgBox(QStringLiteral("The font file ") + fileName + QStringLiteral(" in the ") +
                   programDirectory() +
                   QStringLiteral(" directory could not be read. Please check that it is not "
                                  "locked by another program and that you may read it. "
                                  "The file has not been changed."),
               MsgStyle::Exclamation, QStringLiteral("Font File Unreadable"));
        break;
    }
    return std::nullopt;
}

void PictureEditor::LoadPictureNames() {
    if (const std::optional<QByteArray> library = readLibrary())
        listNames(*library);
}

namespace {
// The names one after another, each ended by LF, which no line of a library
// text holds.
QByteArray joinedNames(const QList<QByteArrayView>& names) {
    qsizetype size = 0;
    for (QByteArrayView name : names)
        size += name.size() + 1;
    QByteArray joined(size, Qt::Uninitialized);
    char* out = joined.data();
    for (QByteArrayView name : names) {
        std::memcpy(out, name.data(), size_t(name.size()));
        out += name.size();
        *out++ = '\n';
    }
    return joined;
}
} // namespace

// A long list costs far more to refill than to compare, and a save that
// replaced an entry leaves the names as they were.
void PictureEditor::listNames(const QByteArray& library) {
    const QString text = pictureName();
    const QList<QByteArrayView> names = LibraryPictureNames(library);
    QByteArray joined = joinedNames(names);
    if (!m_listedKnown || joined != m_listedNames) {
        QStringList listed;
        listed.reserve(names.size());
        for (QByteArrayView name : names)
            listed.append(QString::fromLatin1(name));
        cmbPicNames->clear();
        cmbPicNames->addItems(listed);
        m_listedNames = std::move(joined);
        m_listedKnown = true;
    }
    cmbPicNames->setCurrentIndex(-1);
    cmbPicNames->setEditText(text);
}

qsizetype PictureEditor::FindPictureEntry() {
    const std::optional<QByteArray> library = readLibrary();
    return library ? FindLibraryEntry(*library, libraryName()) : 0;
}

QString PictureEditor::GetPictureData() {
    const std::optional<QByteArray> library = readLibrary();
    return library ? fromEightBit(LibraryPictureData(*library, libraryName())) : QString();
}

// Each column lets pending events run, and one of them may start another
// load (a repaint, a name picked from the list). Two loads never interleave:
// the later one waits, the running one gives way at its next column, and the
// waiting one then starts over on a fresh grid with the name the box holds by
// then.
void PictureEditor::LoadPicture() {
    if (m_loading) {
        m_loadWaiting = true;
        return;
    }
    {
        const QScopedValueRollback loading(m_loading, true);
        loadPictureOnce();
        while (m_loadWaiting) {
            m_loadWaiting = false;
            picCreatePic->Cls();
            DrawPictureGrid();
            ClearPictureGrid();
            if (!pictureName().isEmpty())
                loadPictureOnce();
        }
    }
    emit loadFinished();
}

void PictureEditor::loadPictureOnce() {
    const QString name = pictureName();
    if (name.isEmpty()) {
        MsgBox(QStringLiteral("Please enter the name of the picture that you want to open"),
               MsgStyle::OkOnly, QStringLiteral("Missing Picture Name"));
        cmbPicNames->setFocus();
        return;
    }
    const QString data = GetPictureData();
    if (data.isEmpty()) {
        MsgBox(QStringLiteral("Picture Not Found"), MsgStyle::Information,
               cmbPicNames->currentText());
        return;
    }
    // Column lines past the grid's last column would draw nothing, each
    // still letting events run.
    int column = 0;
    for (qsizetype start = 0; start < data.size() && column < PicGrid::Size && !m_loadWaiting;
         ++column) {
        qsizetype end = data.indexOf(u'\r', start);
        if (end < 0)
            end = data.size() - 1;
        DecodePictureColumn(data.mid(start, end - start + 1), column);
        start = end + 1;
    }
}

bool PictureEditor::SavePictureEntry(const QString& entryText) {
    return storeEntry(entryText).has_value();
}

bool PictureEditor::SavePictureEntryAndNames(const QString& entryText) {
    const std::optional<QByteArray> saved = storeEntry(entryText);
    if (!saved) {
        LoadPictureNames();
        return false;
    }
    listNames(*saved);
    return true;
}

std::optional<QByteArray> PictureEditor::storeEntry(const QString& entryText) {
    const std::optional<QByteArray> library = readLibrary();
    if (!library)
        return std::nullopt;
    const QByteArray entry = toEightBit(entryText);
    const QByteArray saved = LibraryWithEntry(*library, libraryName(), entry);
    // Storing an entry whose lines all end with CR LF leaves every line of the
    // library so ended, which spares a long library a second pass.
    if (writeFileBytesAtomic(libraryPath(), saved))
        return LibraryText(entry) == entry ? saved : LibraryText(saved);
    const QString& quote = globals().Quote;
    MsgBox(QStringLiteral("The picture could not be saved: the font file ") + quote +
               QStringLiteral("FONT.FNT") + quote + QStringLiteral(" in the ") +
               programDirectory() +
               QStringLiteral(" directory could not be written. The file has not been changed."),
           MsgStyle::Exclamation, QStringLiteral("Font File Not Saved"));
    return std::nullopt;
}
