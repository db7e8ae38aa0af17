#pragma once

#include "core/AppletOptions.h"

#include <QString>

class QTime;

// The HTML that embeds the applet: the applet tag and one parameter a line,
// every value HTML-escaped, lines joined by CR LF.
QString appletHtml(const AppletOptions& options, const QString& scriptFile);

// A whole preview page around the applet HTML, the applet centred on it.
QString previewPageText(const QString& appletHtml);

// "led" + hhmmss + ".htm" for the time given.
QString previewPageName(const QTime& time);

// True for the names previewPageName gives: "led", six digits, ".htm".
bool isPreviewPageName(const QString& name);

// Deletes every preview page in the directory; the number deleted.
int deletePreviewPages(const QString& directory);
