#pragma once

#include "core/Colour.h"

#include <QObject>
#include <QString>

#include <array>

class PictureButton;
class QFrame;
class QLabel;
class QLineEdit;
class QWidget;
class SpinButton;
class TextBox;

// The colour button's Tag records which control last held the focus: a
// colour chosen after the text box had it is for the next entry only; after
// the script list had it, also for the marked entry.
namespace ColourFocus {
inline const QString Display = QStringLiteral("txtDisplay");
inline const QString Script = QStringLiteral("lvwScript");
} // namespace ColourFocus

// The parameter panel: the text of the next entry, its start space, end space
// and delay with their spinners, and the colour button.
class ParameterPanel : public QObject {
    Q_OBJECT
public:
    explicit ParameterPanel(QWidget* page);

    QLineEdit* txtDisplay = nullptr;
    QFrame* fraParams = nullptr;
    QFrame* Frame3 = nullptr;
    QLabel* lblStartSpace = nullptr;
    QLabel* lblEndSpace = nullptr;
    QLabel* lblDelay = nullptr;
    TextBox* txtStartSpace = nullptr;
    TextBox* txtEndSpace = nullptr;
    TextBox* txtDelay = nullptr;
    std::array<SpinButton*, 3> spnSpace{};
    PictureButton* btnColour = nullptr;

    // The colour txtDisplay writes its text in.
    void setDisplayTextColour(ColourValue colour);

    void spnSpace_SpinUp(int Index);
    void spnSpace_SpinDown(int Index);
    // Set KeyCode or KeyAscii to 0 to discard the key or the character.
    void txtDisplay_KeyDown(int& KeyCode, int Shift);
    void txtDisplay_KeyPress(int& KeyAscii);
    void txtDisplay_GotFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TextBox* spinBox(int index) const;
};
