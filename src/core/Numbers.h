#pragma once

#include <QString>

#include <optional>

// The number rules that the script editor and the options share.

// Leading-number rule: the longest leading part of the text that reads as a
// decimal number ("." as the decimal point, an optional sign and exponent,
// blanks anywhere skipped); 0 when there is none. Never fails.
double leadingNumber(QStringView text);

// Strict number rule: the whole text, surrounding blanks allowed, read as a
// number in the user's locale; nothing for any other text, the empty one too.
std::optional<double> strictNumber(QStringView text);

// A computed number as plain decimal text: whole numbers without a decimal
// part ("6", "-20"), others with the locale's decimal separator.
QString plainNumberText(double value);

// The format pictures "000", "##0.000" and "####0.000": "0" always prints a
// digit, "#" only a needed one; digits beyond the picture's integer part are
// printed anyway, fractions are rounded half away from zero on the number's
// decimal digits, and the decimal separator is the locale's.
QString formatNumber(double value, const QString& picture);
