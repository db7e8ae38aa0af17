#pragma once

#include "core/AppletOptions.h"

#include <QStringList>

class QWidget;

// What the toolbar's commands need from the parts they do not own: the script
// lines, the options, the picture editor, the browser and working directory
// of the Preferences tab, and the window itself. The main window implements
// it over its parts, so that the commands never reach into their widgets.
class ProjectHost {
public:
    virtual ~ProjectHost() = default;

    // The main window: the caption, the owner of dialogs and of the browser.
    virtual QWidget& hostWindow() = 0;

    // The script lines, row for row with the script list.
    virtual const QStringList& scriptLines() const = 0;
    virtual void appendScriptLines(const QStringList& lines) = 0;
    // Empties the script list and its lines.
    virtual void clearScript() = 0;
    // Shows one row per script line (after Open).
    virtual void showScript() = 0;
    // The entry text box emptied.
    virtual void clearDisplayText() = 0;
    // New: the picture editor's drawing, the script, the parameter panel and
    // the options as a new project starts them.
    virtual void resetForNewProject() = 0;

    // The options as their controls hold them; setting them redraws the sample.
    virtual AppletOptions appletOptions() const = 0;
    virtual void setAppletOptions(const AppletOptions& options) = 0;

    // The Preferences tab's browser program and working directory.
    virtual QString browser() const = 0;
    virtual void setBrowser(const QString& path) = 0;
    virtual QString workingDirectory() const = 0;
    virtual void setWorkingDirectory(const QString& path) = 0;
};
