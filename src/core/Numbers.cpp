#include "core/Numbers.h"

#include <QLocale>

#include <cmath>
#include <cstdio>

namespace {

bool isValBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// The text read as Val reads it: blanks removed everywhere, then the longest
// leading decimal number.
double valOf(QStringView text) {
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isValBlank(c))
            s.append(c);

    qsizetype i = 0;
    QString number;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        number.append(s[i++]);
    bool digits = false;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
        number.append(s[i++]);
        digits = true;
    }
    if (i < s.size() && s[i] == u'.') {
        number.append(s[i++]);
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
            number.append(s[i++]);
            digits = true;
        }
    }
    if (!digits)
        return 0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        QString exponent = QStringLiteral("e");
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            exponent.append(s[j++]);
        bool expDigits = false;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) {
            exponent.append(s[j++]);
            expDigits = true;
        }
        if (expDigits)
            number.append(exponent);
    }
    bool ok = false;
    const double v = number.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

// Rounds |value| half away from zero at the given number of decimals, working
// on its 15 significant decimal digits rather than on its binary value.
// Returns the digits before and after the decimal point.
void roundDecimal(double value, int decimals, QString& integerPart, QString& fraction) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    // buf: d.dddddddddddddde[+-]xx
    QString mantissa;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.')
            mantissa.append(QChar(*p));
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;

    // Digits of the number with the decimal point after position point.
    QString digits = mantissa;
    int point = exponent + 1;
    if (point <= 0) {
        digits = QString(-point + 1, u'0') + digits;
        point = 1;
    }
    const int keep = point + decimals;
    if (digits.size() < keep)
        digits += QString(keep - digits.size(), u'0');
    const bool roundUp = digits.size() > keep && digits[keep] >= u'5';
    digits.truncate(keep);
    if (roundUp) {
        int k = keep - 1;
        while (k >= 0) {
            if (digits[k] == u'9') {
                digits[k] = u'0';
                --k;
            } else {
                digits[k] = QChar(digits[k].unicode() + 1);
                break;
            }
        }
        if (k < 0) {
            digits.prepend(u'1');
            ++point;
        }
    }
    integerPart = digits.left(point);
    fraction = digits.mid(point);
    while (integerPart.size() > 1 && integerPart.front() == u'0')
        integerPart.remove(0, 1);
}

} // namespace

double leadingNumber(QStringView text) { return valOf(text); }

std::optional<double> strictNumber(QStringView text) {
    const QString t = text.trimmed().toString();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = QLocale::system().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString plainNumberText(double value) {
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

QString formatNumber(double value, const QString& picture) {
    const qsizetype point = picture.indexOf(u'.');
    const QStringView intPicture = QStringView(picture).left(point < 0 ? picture.size() : point);
    const int decimals = point < 0 ? 0 : int(picture.size() - point - 1);
    const int minIntegerDigits = int(intPicture.count(u'0'));

    QString integerPart, fraction;
    roundDecimal(value, decimals, integerPart, fraction);
    if (integerPart == QStringLiteral("0") && minIntegerDigits == 0)
        integerPart.clear();
    if (integerPart.size() < minIntegerDigits)
        integerPart = QString(minIntegerDigits - integerPart.size(), u'0') + integerPart;

    const QLocale locale = QLocale::system();
    QString text = integerPart;
    if (decimals > 0)
        text += locale.decimalPoint() + fraction;
    if (value < 0)
        text.prepend(locale.negativeSign());
    return text;
}
