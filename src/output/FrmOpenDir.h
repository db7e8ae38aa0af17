#pragma once

#include <QDialog>
#include <QStringList>

class ProjectHost;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The working-directory chooser: a drive list (the file-system roots), a
// directory list (the path down to the chosen directory, then its
// subdirectories) and the files of the chosen directory. "Open" takes the
// highlighted directory into the Preferences tab and the settings file.
class FrmOpenDir : public QDialog {
    Q_OBJECT
public:
    explicit FrmOpenDir(ProjectHost& host);

    // The directory whose contents the lists show.
    QString path() const { return m_path; }
    void setPath(const QString& directory);

    // The file-system roots offered by the drive list.
    static QStringList fileSystemRoots();

    QComboBox* drvDrive = nullptr;
    QListWidget* dirDirectory = nullptr;
    QListWidget* fileFiles = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void drvDrive_Change(int index);
    void dirDirectory_DblClick(QListWidgetItem* item);
    void cmdOpen_Click();

    ProjectHost& host;
    QString m_path;
};

// The chooser, modal; "Open" sets the host's working directory.
void ShowWorkingDirectoryChooser(ProjectHost& host);
