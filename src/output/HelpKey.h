#pragma once

#include <QObject>

class QWidget;

// F1 anywhere in the main window opens the help file "lumetta.hlp" in the
// help viewer; the toolbar's Help sends that key to the program.
class HelpKey : public QObject {
    Q_OBJECT
public:
    explicit HelpKey(QWidget& window);

    // Sends F1 to the widget with the focus, or to the main window.
    void sendF1();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window;
};
