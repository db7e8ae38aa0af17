#pragma once

#include <QObject>

// The one record of unsaved changes to the project (the script, the options).
// The parts tell it of a change; the main window's toolbar observes it and
// shows the state on its Preview, Save and Compile buttons. Nothing reads the
// state back from the toolbar.
class Document : public QObject {
    Q_OBJECT
public:
    explicit Document(QObject* parent = nullptr);

    // True while the main window loads: markModified then does nothing.
    bool isLoading() const { return m_loading; }
    void setLoading(bool loading) { m_loading = loading; }

    // There are changes that the project file does not hold yet.
    bool isModified() const { return m_modified; }

    // Unless the window is loading: markModifiedAlways.
    void markModified();
    // A change, also while the window loads: there is something to work on,
    // the project is unsaved and the script file is due to be rewritten.
    void markModifiedAlways();
    // There is something to work on and it is unsaved; the script file stays
    // as due to be rewritten or not.
    void markUnsaved();
    // The project file holds the changes (saved, opened or reset by New).
    void markClean();

signals:
    // Each time a change is recorded.
    void modified();
    // Each time the changes are recorded as saved.
    void clean();

private:
    bool m_loading = false;
    bool m_modified = false;
};
