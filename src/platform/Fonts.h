#pragma once

#include <QFont>

// The classic dialog font "MS Sans Serif" at the given size; where that face
// is missing, a sans serif of like width stands in.
QFont ClassicFont(double pointSize = 8.25, bool bold = false);
