/*
 * Builds the controls for one entry's text, spacing, delay and colour, steps the numbers, and
 * filters the keys of the text box. Each spin button has an index that spinBox turns into the
 * number box it changes. A key press passes through two stages, key code first and then character,
 * and each handler discards by setting its argument to 0; eventFilter combines the results and
 * decides whether the box sees the key. The page owns the two outer controls and the frame.
 */
#include "script/ParameterPanel.h"

#include "core/Numbers.h"
#include "core/Units.h"
#include "platform/KeyCodes.h"
#include "platform/Latin1Only.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/SpinButton.h"
#include "platform/TextBox.h"
#include "script/ScriptLine.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace {

const QColor grey(192, 192, 192);

void paintGrey(QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, grey);
    w->setPalette(pal);
    // Without this a child widget does not fill itself with its Window colour, and the palette
    // change would not show.
    w->setAutoFillBackground(true);
}

QFrame* frame(QWidget* parent, const char* name, QRect rect) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(rect);
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    paintGrey(f);
    return f;
}

QLabel* label(QWidget* parent, const char* name, const char* caption, QRect rect) {
    auto* l = new QLabel(QString::fromLatin1(caption), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(rect);
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    paintGrey(l);
    return l;
}

TextBox* numberBox(QWidget* parent, const char* name, const char* text, QRect rect) {
    auto* t = new TextBox(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setGeometry(rect);
    t->setAlignment(Qt::AlignRight);
    t->setText(QString::fromLatin1(text));
    return t;
}

// Must not be 0, because a code of 0 after txtDisplay_KeyDown means the key was discarded.
constexpr int UnnamedKey = 255;

// The character a key makes, 0 for none; Delete makes none.
int madeCharacter(const QKeyEvent& key) {
    if (key.text().isEmpty())
        return 0;
    // Looks at the first UTF-16 unit only. Backspace yields 8 and so counts as a character, unlike
    // Delete's 127.
    const int c = key.text().at(0).unicode();
    return c == 127 ? 0 : c;
}

} // namespace

ParameterPanel::ParameterPanel(QWidget* page) : QObject(page) {
    txtDisplay = new QLineEdit(QStringLiteral("Enter Text Here!"), page);
    txtDisplay->setObjectName(QStringLiteral("txtDisplay"));
    txtDisplay->setGeometry(twipsRect(2670, 555, 4470, 330));
    // An entry's text has no length limit of its own.
    txtDisplay->setMaxLength(std::numeric_limits<int>::max());
    txtDisplay->installEventFilter(this);
    acceptLatin1Only(*txtDisplay);

    fraParams = frame(page, "fraParams", twipsRect(165, 2760, 2355, 1995));
    // Covers the upper 1470 of the outer frame's 1995 twips; the colour button sits below it, at
    // 1560.
    Frame3 = frame(fraParams, "Frame3", twipsRect(0, 0, 2355, 1470));

    lblStartSpace = label(Frame3, "lblStartSpace", "Start Space:", twipsRect(135, 225, 915, 255));
    lblEndSpace = label(Frame3, "lblEndSpace", "End Space:", twipsRect(120, 675, 915, 255));
    lblDelay = label(Frame3, "lblDelay", "Delay (ms):", twipsRect(165, 1080, 870, 255));

    txtDelay = numberBox(Frame3, "txtDelay", "50", twipsRect(1185, 1050, 600, 315));
    txtStartSpace = numberBox(Frame3, "txtStartSpace", "5", twipsRect(1185, 165, 600, 315));
    txtEndSpace = numberBox(Frame3, "txtEndSpace", "5", twipsRect(1185, 615, 600, 315));

    // Ordered as start space, end space, delay, which is the order spinBox expects.
    const QRect spinRects[3] = {twipsRect(1845, 165, 255, 315), twipsRect(1845, 600, 255, 315),
                                twipsRect(1845, 1050, 255, 315)};
    for (int i = 0; i < 3; ++i) {
        auto* spin = new SpinButton(Frame3);
        spin->setObjectName(QStringLiteral("spnSpace(%1)").arg(i));
        spin->setGeometry(spinRects[i]);
        // The index is captured by value, so each button keeps its own after the loop moves on.
        connect(spin, &SpinButton::SpinUp, this, [this, i] { spnSpace_SpinUp(i); });
        connect(spin, &SpinButton::SpinDown, this, [this, i] { spnSpace_SpinDown(i); });
        spnSpace[i] = spin;
    }

    btnColour = new PictureButton(fraParams);
    btnColour->setObjectName(QStringLiteral("btnColour"));
    btnColour->setGeometry(twipsRect(150, 1560, 2025, 315));
    btnColour->setText(QStringLiteral("LED Text Color"));
    btnColour->setShowsColour(true);
    btnColour->setColor(0);

    // Tab goes from the text to the delay first and then to the two spaces, although the delay box
    // stands lowest.
    QWidget::setTabOrder(txtDisplay, txtDelay);
    QWidget::setTabOrder(txtDelay, txtStartSpace);
    QWidget::setTabOrder(txtStartSpace, txtEndSpace);
    QWidget::setTabOrder(txtEndSpace, btnColour);
}

// Any index other than 0 to 2 gives null, and the spin handlers then change nothing.
TextBox* ParameterPanel::spinBox(int index) const {
    switch (index) {
    case 0:
        return txtStartSpace;
    case 1:
        return txtEndSpace;
    case 2:
        return txtDelay;
    default:
        return nullptr;
    }
}

void ParameterPanel::spnSpace_SpinUp(int Index) {
    if (TextBox* box = spinBox(Index)) {
        // The delay goes up by 50 and only if strictNumber accepts its text, so "50" becomes
        // "100". The spaces go up by 1 from what leadingNumber reads, so "5" becomes "6".
        if (Index == 2) {
            if (const auto v = strictNumber(box->text()))
                box->setText(plainNumberText(*v + 50));
        } else {
            box->setText(plainNumberText(leadingNumber(box->text()) + 1));
        }
    }
    // Lets the new number be painted before the next step. Other pending events run here too, so
    // further handlers may be entered before this one returns.
    QCoreApplication::processEvents();
}

// A delay or space below 0 means nothing, so a step down stops at 0.
void ParameterPanel::spnSpace_SpinDown(int Index) {
    if (TextBox* box = spinBox(Index)) {
        const double step = Index == 2 ? 50 : 1;
        // All three boxes need text that strictNumber accepts here. A delay of 30 less 50 is held
        // at 0, and a value already at 0 or below is left untouched.
        if (const auto v = strictNumber(box->text()); v && *v > 0)
            box->setText(plainNumberText(std::max(0.0, *v - step)));
    }
    QCoreApplication::processEvents();
}

// Discards Enter at all times, and every key while the text holds a picture reference.
void ParameterPanel::txtDisplay_KeyDown(int& KeyCode, int) {
    if (txtDisplay->text().contains(script::PictureReference) || KeyCode == 13)
        KeyCode = 0;
}

// Stops the carriage return only while the text holds a picture reference; other characters pass
// unchanged.
void ParameterPanel::txtDisplay_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13 && txtDisplay->text().contains(script::PictureReference))
        KeyAscii = 0;
}

void ParameterPanel::setDisplayTextColour(ColourValue colour) {
    QPalette pal = txtDisplay->palette();
    // Changes the text role alone, so the box keeps its background.
    pal.setColor(QPalette::Text, toQColor(colour));
    txtDisplay->setPalette(pal);
}

void ParameterPanel::txtDisplay_GotFocus() {
    btnColour->Tag = ColourFocus::Display;
}

// Returning true swallows the event, false hands it to the box. The focus branch only takes note
// and falls through to the base class, so the box still gets its focus event.
bool ParameterPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtDisplay) {
        if (event->type() == QEvent::FocusIn) {
            txtDisplay_GotFocus();
        } else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Tab moves the focus before the box sees a key.
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
                return false;
            // Keys without a classic code of their own count as a key all the same.
            int code = classicKeyCode(*key);
            if (code == 0)
                code = UnnamedKey;
            txtDisplay_KeyDown(code, PictureBox::shiftState(key->modifiers()));
            // A discarded key-down leaves alone the character its key makes:
            // typing and Backspace still reach the box, while Delete and the
            // arrows, which make none, go, and so does Enter, whose carriage
            // return a single-line box does nothing with.
            const int made = madeCharacter(*key);
            // With a picture reference in the box, the left arrow ends here: its code was set to 0
            // and it makes no character. The letter a makes 97 and goes on to the next test.
            if (code == 0 && made == 0)
                return true;
            if (made != 0) {
                int ascii = made;
                txtDisplay_KeyPress(ascii);
                // The second half catches Enter without a picture reference: txtDisplay_KeyPress
                // leaves the 13 alone, but the key-down was already discarded.
                if (ascii == 0 || (code == 0 && ascii == 13))
                    return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
