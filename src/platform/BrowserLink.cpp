/*
 * Offers one shared browser link, which falls back to a static one that refuses everything, and
 * starts browsers as separate processes; the scripted link records items only between a successful
 * open and the next close.
 */
#include "platform/BrowserLink.h"

#include <QProcess>
#include <QVariant>

bool NoBrowserLink::open(const QString&) {
    return false;
}
bool NoBrowserLink::execute(const QString&) {
    return false;
}
void NoBrowserLink::close() {}

bool ScriptedBrowserLink::open(const QString& topic) {
    topics.append(topic);
    m_open = mode != Mode::Fail;
    return m_open;
}

bool ScriptedBrowserLink::execute(const QString& item) {
    if (!m_open)
        return false;
    items.append(item);
    // With RefusePage only an item under a WWW_OpenURL topic fails; one under "x|WWW_Activate"
    // still returns true.
    return mode == Mode::Accept || !topics.constLast().endsWith(QStringLiteral("|WWW_OpenURL"));
}

void ScriptedBrowserLink::close() {
    if (m_open)
        ++closes;
    m_open = false;
}

namespace {
BrowserLink* installed = nullptr;
} // namespace

BrowserLink& browserLink() {
    static NoBrowserLink none;
    return installed ? *installed : none;
}

void setBrowserLink(BrowserLink* link) {
    installed = link;
}

QProcess* startBrowser(const QString& program, const QString& page, QObject* parent) {
    auto* task = new QProcess(parent);
    task->setProgram(program);
    task->setArguments({page});
    qint64 pid = 0;
    if (program.isEmpty() || !task->startDetached(&pid)) {
        delete task;
        return nullptr;
    }
    // A detached process is not tracked by its QProcess, so the id is kept as a property.
    task->setProperty("processId", pid);
    return task;
}
