#pragma once

#include <QPointer>
#include <QString>

class QWidget;

// Shows the program's help file. The Qt viewer opens it in a simple window
// of topics; a missing or unreadable file gets a message instead.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // owner: the window the help window belongs to.
    virtual void showHelp(const QString& helpFile, QWidget* owner) = 0;
};

class QtHelpViewer : public HelpViewer {
public:
    void showHelp(const QString& helpFile, QWidget* owner) override;

    // The help window, while it is open.
    QWidget* window() const { return m_window; }

private:
    QPointer<QWidget> m_window;
};

// The viewer in use: the Qt one unless a test installed another.
HelpViewer& helpViewer();
// Installs a viewer (not owned); nullptr goes back to the Qt viewer.
void setHelpViewer(HelpViewer* viewer);
