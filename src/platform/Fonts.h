#pragma once

#include <QFont>

// The classic dialog font "MS Sans Serif" at the given size. Where that face
// is missing, a sans serif of Arial's metrics stands in (Liberation Sans,
// which build.sh installs), narrowed to the classic face's widths.
QFont ClassicFont(double pointSize = 8.25, bool bold = false);
