#pragma once

#include <QString>

#include <optional>

// The number rules that the script editor and the options share.

// Leading-number rule: spaces, tabs and line feeds are skipped anywhere, then
// the longest leading number counts ("." as the decimal point whatever the
// locale, an optional sign, an exponent with "e" or "d", or an "&H"/"&O"
// number); 0 when there is none. Never fails.
double leadingNumber(QStringView text);

// Strict number rule: the whole text read as a number in the locale of
// QLocale() (blanks around it, a sign in front or behind, "(n)" for a
// negative, the currency symbol, thousands separators, the decimal separator,
// an exponent, "&H"/"&O"); nothing when any of the text is left over, so the
// empty text and "5 0" are no numbers.
std::optional<double> strictNumber(QStringView text);

// A computed number as plain decimal text: whole numbers without a decimal
// part ("6", "-20"), others with up to 15 significant digits and the decimal
// separator of QLocale().
QString plainNumberText(double value);

// The format pictures "000", "##0.000" and "####0.000": "0" always prints a
// digit, "#" only a needed one; digits beyond the picture's integer part are
// printed anyway, fractions are rounded half away from zero on the number's
// decimal digits, and the decimal separator is that of QLocale(). A negative
// number gets the locale's minus sign in front.
QString formatNumber(double value, const QString& picture);
