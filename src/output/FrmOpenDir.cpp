/*
 * Lets the user walk the file system and pick the working directory. All movement goes through
 * setPath, which stores the directory shown and rebuilds the drive, directory and file lists from
 * it; the constructor, a drive choice and an activated directory each end there. Directory items
 * carry their full path as data, and that path, not the shown text, is what moving and "Open" use.
 * The result leaves through the host and the settings, not through a return value.
 */
#include "output/FrmOpenDir.h"

#include "core/Paths.h"
#include "core/Settings.h"
#include "core/Units.h"
#include "output/ProjectHost.h"
#include "platform/Dialogs.h"
#include "platform/Screen.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>

namespace {
// The directory to start in: the working directory when it exists, else the
// user's home.
QString startDirectory(const QString& workingDir) {
    const QFileInfo info(workingDir);
    if (!workingDir.isEmpty() && info.isDir())
        return QDir::cleanPath(info.absoluteFilePath());
    return QDir::homePath();
}

// The chain of directories from the root down to the directory itself.
QStringList pathChain(const QString& directory) {
    QStringList chain;
    QDir d(directory);
    // Works upwards and prepends, so "/srv/www" gives "/", "/srv", "/srv/www". The directory is
    // added before the test, so the chain has at least one entry; a cdUp that fails ends the loop
    // as the root does.
    for (;;) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    return chain;
}
} // namespace

QStringList FrmOpenDir::fileSystemRoots() {
    QStringList roots;
    for (const QFileInfo& drive : QDir::drives())
        roots.append(QDir::cleanPath(drive.absoluteFilePath()));
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Keeps volumes backed by a device node and leaves out virtual file systems such as proc.
        if (volume.isValid() && volume.isReady() && volume.device().startsWith("/dev/"))
            roots.append(QDir::cleanPath(volume.rootPath()));
    }
    // The root can come from both loops; cleanPath has given both the same spelling, so the
    // duplicate is found.
    roots.removeDuplicates();
    roots.sort();
    return roots;
}

// CustomizeWindowHint turns off the default title bar buttons, leaving those named here.
FrmOpenDir::FrmOpenDir(ProjectHost& host)
    : QDialog(&host.hostWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      host(host) {
    setObjectName(QStringLiteral("frmOpenDir"));
    setWindowTitle(QStringLiteral("Select Working Directory"));
    setModal(true);
    setFixedSize(twipsRect(0, 0, 6330, 3810).size());

    auto* lblDirectory = new QLabel(QStringLiteral("Directories:"), this);
    lblDirectory->setGeometry(twipsRect(120, 90, 2900, 240));
    dirDirectory = new QListWidget(this);
    dirDirectory->setObjectName(QStringLiteral("dirDirectory"));
    dirDirectory->setGeometry(twipsRect(120, 360, 2900, 2565));

    auto* lblDrive = new QLabel(QStringLiteral("Drives:"), this);
    lblDrive->setGeometry(twipsRect(120, 3000, 2900, 240));
    drvDrive = new QComboBox(this);
    drvDrive->setObjectName(QStringLiteral("drvDrive"));
    drvDrive->setGeometry(twipsRect(120, 3270, 2900, 330));

    auto* lblFiles = new QLabel(QStringLiteral("Files:"), this);
    lblFiles->setGeometry(twipsRect(3180, 90, 3030, 240));
    fileFiles = new QListWidget(this);
    fileFiles->setObjectName(QStringLiteral("fileFiles"));
    fileFiles->setGeometry(twipsRect(3180, 360, 3030, 2565));
    fileFiles->setSelectionMode(QAbstractItemView::SingleSelection);

    cmdOpen = new QPushButton(QStringLiteral("Open"), this);
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    cmdOpen->setGeometry(twipsRect(3180, 3210, 1440, 390));
    cmdOpen->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twipsRect(4770, 3210, 1440, 390));

    drvDrive->addItems(fileSystemRoots());
    // activated reports only the user's choices, so setting the index in setPath does not lead
    // back into drvDrive_Change.
    connect(drvDrive, &QComboBox::activated, this, &FrmOpenDir::drvDrive_Change);
    connect(dirDirectory, &QListWidget::itemActivated, this, &FrmOpenDir::dirDirectory_DblClick);
    connect(cmdOpen, &QPushButton::clicked, this, &FrmOpenDir::cmdOpen_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Has to come after the lists are built and the drives are filled in, as setPath reads the one
    // and fills the others.
    setPath(startDirectory(host.workingDirectory()));
}

// Anything that is not an existing directory is ignored, and the path and the lists stay as they
// were.
void FrmOpenDir::setPath(const QString& directory) {
    const QFileInfo info(directory);
    if (!info.isDir())
        return;
    m_path = QDir::cleanPath(info.absoluteFilePath());

    // The drive list shows the longest root the directory lies under.
    int drive = -1;
    qsizetype longest = -1;
    for (int i = 0; i < drvDrive->count(); ++i) {
        const QString root = drvDrive->itemText(i);
        // The added slash keeps "/media/disk2" from counting as under "/media/disk". The root "/"
        // is tested apart, since adding a slash would give "//".
        const bool under =
            m_path == root || root == QStringLiteral("/") || m_path.startsWith(root + u'/');
        // For "/media/disk/site", "/" matches with length 1 and "/media/disk" with 11, so the
        // latter is shown. With no match the index stays -1 and the list shows no drive.
        if (under && root.size() > longest) {
            drive = i;
            longest = root.size();
        }
    }
    {
        const QSignalBlocker block(drvDrive);
        drvDrive->setCurrentIndex(drive);
    }

    dirDirectory->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QStringList chain = pathChain(m_path);
    QListWidgetItem* current = nullptr;
    for (qsizetype depth = 0; depth < chain.size(); ++depth) {
        const QString& dir = chain[depth];
        // The root is shown by its whole path, because the file name part of "/" is empty.
        const QString name = depth == 0 ? dir : QFileInfo(dir).fileName();
        auto* item = new QListWidgetItem(open, QString(int(depth) * 2, u' ') + name, dirDirectory);
        item->setData(Qt::UserRole, dir);
        current = item;
    }
    // Two spaces a level: below "/srv/www" the chain has three entries, indented by 0, 2 and 4,
    // and the subdirectories by 6.
    const QString childIndent(int(chain.size()) * 2, u' ');
    const QStringList children =
        QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& child : children) {
        auto* item = new QListWidgetItem(closed, childIndent + child, dirDirectory);
        item->setData(Qt::UserRole, AddPath(m_path, child));
    }
    // The last entry of the chain, the shown directory itself, is highlighted, so "Open" without a
    // further click takes it.
    dirDirectory->setCurrentItem(current);

    fileFiles->clear();
    fileFiles->addItems(QDir(m_path).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void FrmOpenDir::drvDrive_Change(int index) {
    const QString root = drvDrive->itemText(index);
    if (!QFileInfo(root).isReadable()) {
        MsgBox(QStringLiteral("The drive %1 cannot be read.").arg(root), MsgStyle::Exclamation,
               QStringLiteral("Select Working Directory"));
        // The drive list already shows the refused root; setting the unchanged path again puts it
        // back to the drive of the directory shown.
        setPath(m_path);
        return;
    }
    setPath(root);
}

// An entry of the chain leads up, a subdirectory leads down. The path passed on is a copy of its
// own and outlives the item, which setPath deletes when it clears the list.
void FrmOpenDir::dirDirectory_DblClick(QListWidgetItem* item) {
    if (item)
        setPath(item->data(Qt::UserRole).toString());
}

void FrmOpenDir::cmdOpen_Click() {
    const QListWidgetItem* item = dirDirectory->currentItem();
    // The highlighted directory may differ from m_path: a subdirectory that was selected but not
    // entered is taken as it is. m_path serves only when nothing is highlighted.
    const QString chosen = item ? item->data(Qt::UserRole).toString() : m_path;
    host.setWorkingDirectory(chosen);
    SetIniPath(QStringLiteral("File Locations"), QStringLiteral("Working Directory"), chosen);
    accept();
}

// Cancel is not reported; a caller has to look at the host's working directory afterwards, as
// CompileApplet does.
void ShowWorkingDirectoryChooser(ProjectHost& host) {
    FrmOpenDir chooser(host);
    dialogs().execModal(chooser);
}

void FrmOpenDir::showEvent(QShowEvent* event) {
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}
