#include "mainwindow/Author.h"

#include "artwork/Artwork.h"
#include "core/Program.h"
#include "core/Units.h"
#include "platform/Fonts.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {
QPointer<Author> openBox;
} // namespace

Author::Author(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Author"));
    setWindowTitle(QStringLiteral("Author"));
    resize(twipsToPixels(2955), twipsToPixels(3360));
    setFont(ClassicFont());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(pal);

    Command1 = new QPushButton(QStringLiteral("&Cool"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(750, 2700, 1455, 495));
    // The focused button answers Enter as well as Space, as a push button does.
    Command1->setAutoDefault(true);
    connect(Command1, &QPushButton::clicked, this, &Author::Command1_Click);

    // The box is smaller than the photograph and shows its upper left part.
    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(465, 165, 2055, 1935));
    Picture1->setBorder(true);
    Picture1->setPicture(artwork::aboutPicture());
    Picture1->setFocusPolicy(Qt::TabFocus);
    connect(Picture1, &PictureBox::mouseUp, this, &Author::Picture1_MouseUp);

    Label1 = new QLabel(QStringLiteral("Written by the Lumetta team"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(345, 2250, 2490, 255));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setAutoFillBackground(true);
    QPalette labelPalette = Label1->palette();
    labelPalette.setColor(QPalette::Window, QColor(192, 192, 192));
    labelPalette.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(labelPalette);

    setTabOrder(Command1, Picture1);
}

void Author::Form_Load() {
    CentreOnScreen(*this);
    Command1->setFocus();
}

void Author::Command1_Click() {
    close();
}

// Once closed, the box is unloaded: the next gesture loads a fresh one, even
// before this one has been deleted.
void Author::closeEvent(QCloseEvent* event) {
    if (openBox == this)
        openBox = nullptr;
    QWidget::closeEvent(event);
}

void Author::Picture1_MouseUp(int Button, int Shift, double, double) {
    if (Button != 2 || Shift != 1)
        return;
    const QString directory = programDirectory();
    const QString path = directory.endsWith(u'/') ? directory + QStringLiteral("Sound2.wav")
                                                  : directory + QStringLiteral("/Sound2.wav");
    playSound(path, SoundMode::Sync);
}

Author* ShowAuthor() {
    if (!openBox) {
        openBox = new Author;
        openBox->setAttribute(Qt::WA_DeleteOnClose);
        openBox->Form_Load();
        openBox->show();
        // The window's frame is known only once it is shown.
        CentreOnScreen(*openBox);
    }
    openBox->show();
    openBox->raise();
    openBox->activateWindow();
    return openBox;
}
