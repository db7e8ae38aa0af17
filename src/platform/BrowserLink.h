#pragma once

#include <QString>
#include <QStringList>

class QObject;
class QProcess;

// A conversation with a running web browser, in place of the classic
// browser DDE: Preview opens a topic ("program|WWW_OpenURL", then
// "program|WWW_Activate"), sends one item within it and closes it.
class BrowserLink {
public:
    virtual ~BrowserLink() = default;

    // False when no browser answers on the topic.
    virtual bool open(const QString& topic) = 0;
    // False when the browser refuses the item.
    virtual bool execute(const QString& item) = 0;
    virtual void close() = 0;
};

// This platform has no browser that answers such a conversation: every link
// reports that it cannot be opened, and Preview starts the browser instead.
class NoBrowserLink : public BrowserLink {
public:
    bool open(const QString& topic) override;
    bool execute(const QString& item) override;
    void close() override;
};

// A link for tests: it accepts, refuses the page, or cannot be opened, and
// records every topic and item.
class ScriptedBrowserLink : public BrowserLink {
public:
    enum class Mode { Accept, RefusePage, Fail };

    explicit ScriptedBrowserLink(Mode mode = Mode::Accept) : mode(mode) {}

    bool open(const QString& topic) override;
    bool execute(const QString& item) override;
    void close() override;

    Mode mode;
    QStringList topics;
    QStringList items;
    int closes = 0;

private:
    bool m_open = false;
};

// The link in use: NoBrowserLink unless a test installed another.
BrowserLink& browserLink();
// Installs a link (not owned); nullptr goes back to NoBrowserLink.
void setBrowserLink(BrowserLink* link);

// Starts the browser with the page as its one argument, from an argument
// list, never through a shell. The browser runs on its own, so it outlives
// the program. The returned object (owned by parent) describes the started
// task; nullptr when the program could not be started.
QProcess* startBrowser(const QString& program, const QString& page, QObject* parent);
