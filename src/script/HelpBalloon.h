#pragma once

#include <QFrame>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QTimer;
class ScriptEditor;

// The pale-yellow help balloon on the "Main" tab: the name of the function
// button under the pointer on the control pad, and what the grey move
// buttons do. A pointer move over a button starts a 700 ms one-shot timer
// whose tick shows the balloon, while the Tool Tips switch is on. Positions
// are twips; the pad's and the buttons' in their own coordinates, the
// balloon's in the tab control's. It belongs to the script editor whose
// controls it watches, so it goes with them.
class HelpBalloon : public QObject {
    Q_OBJECT
public:
    // The Tool Tips switch is read through `tipsOn` each time a balloon is due.
    HelpBalloon(ScriptEditor& editor, QTimer& tmrHelp, QTimer& tmrMoreHelp,
                std::function<bool()> tipsOn);

    // The help text of a function code, empty for any other number.
    static QString functionHelpText(int code);

    QString HelpText;
    qint16 HelpAnchorX = 0;
    qint16 HelpAnchorY = 0;
    qint16 MoreHelpLeft = 0;
    qint16 MoreHelpTop = 0;

    void ShowHelp();
    void ShowMoreHelp();
    void tmrHelp_Timer();
    void tmrMoreHelp_Timer();
    void picControl_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void btnScriptUp_MouseMove(int Button, int Shift, double X, double Y);
    void btnScriptDown_MouseMove(int Button, int Shift, double X, double Y);
    void fraParams_MouseMove(int Button, int Shift, double X, double Y);
    void lvwScript_MouseMove(int Button, int Shift, double X, double Y);
    void TabMain_MouseMove(int Button, int Shift, double X, double Y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showAt(int left, int top);
    void hideBalloon();

    ScriptEditor& ed;
    QTimer& tmrHelp;
    QTimer& tmrMoreHelp;
    std::function<bool()> tipsOn;
    // The parameter frame, whose own surface hides the balloon. Its events
    // keep arriving while the page around it is torn down.
    QPointer<QFrame> fraParams;
};
