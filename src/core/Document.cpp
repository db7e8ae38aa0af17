/*
 * Tracks unsaved changes and signals every call, even when the state stays the same; script
 * changes also set the program-wide ScriptModified flag.
 */
#include "core/Document.h"

#include "core/Program.h"

Document::Document(QObject* parent) : QObject(parent) {}

void Document::markModified() {
    if (m_loading)
        return;
    markModifiedAlways();
}

void Document::markModifiedAlways() {
    markUnsaved();
    globals().ScriptModified = true;
}

void Document::markUnsaved() {
    m_modified = true;
    emit modified();
}

void Document::markClean() {
    m_modified = false;
    emit clean();
}
