#include "core/Numbers.h"

#include <QLocale>

#include <cmath>
#include <cstdio>

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

int hexDigit(QChar c) {
    if (isAsciiDigit(c))
        return c.unicode() - '0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - 'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - 'A' + 10;
    return -1;
}

// "&H" and "&O" numbers: up to four hexadecimal digits
// (or an octal value up to 0xFFFF) make a 16-bit integer, up to eight digits
// a 32-bit one, so "&HFFFF" is -1 and "&H10000" is 65536.
double prefixedNumber(QStringView s) {
    const bool hex = s[1] == u'h' || s[1] == u'H';
    const int base = hex ? 16 : 8;
    quint64 value = 0;
    int digits = 0;
    for (qsizetype i = 2; i < s.size(); ++i) {
        const int d = hexDigit(s[i]);
        if (d < 0 || d >= base)
            break;
        value = value * base + quint64(d);
        ++digits;
    }
    const bool shortForm = hex ? digits <= 4 : value <= 0xFFFF;
    const bool longForm = hex ? digits <= 8 : value <= 0xFFFFFFFF;
    if (shortForm)
        return double(qint16(quint16(value)));
    if (longForm)
        return double(qint32(quint32(value)));
    return double(qint64(value));
}

// The leading-number rule: spaces, tabs and line feeds removed everywhere,
// then the longest leading number.
double valOf(QStringView text) {
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            s.append(c);

    if (s.size() >= 2 && s[0] == u'&' &&
        (s[1] == u'h' || s[1] == u'H' || s[1] == u'o' || s[1] == u'O'))
        return prefixedNumber(s);

    qsizetype i = 0;
    QByteArray number;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        number.append(char(s[i++].unicode()));
    bool digits = false;
    while (i < s.size() && isAsciiDigit(s[i])) {
        number.append(char(s[i++].unicode()));
        digits = true;
    }
    if (i < s.size() && s[i] == u'.') {
        number.append('.');
        ++i;
        while (i < s.size() && isAsciiDigit(s[i])) {
            number.append(char(s[i++].unicode()));
            digits = true;
        }
    }
    if (!digits)
        return 0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        QByteArray exponent("e");
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            exponent.append(char(s[j++].unicode()));
        bool expDigits = false;
        while (j < s.size() && isAsciiDigit(s[j])) {
            exponent.append(char(s[j++].unicode()));
            expDigits = true;
        }
        if (expDigits)
            number.append(exponent);
    }
    bool ok = false;
    const double v = number.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

// Reads the whole text as a number the way the strict rule does: blanks
// around it, one sign in front or behind, "(n)" for a negative, the locale's
// currency symbol, "&H"/"&O" numbers, the locale's thousands separators among
// the integer digits (where they stand is not checked), its decimal separator
// and an exponent. Anything left over makes the text no number.
class StrictReader {
public:
    explicit StrictReader(QStringView text) : s(text) {}

    std::optional<double> read() {
        readAffixes(true);

        double magnitude = 0;
        if (pos + 1 < s.size() && s[pos] == u'&' && QStringLiteral("hHoO").contains(s[pos + 1])) {
            const qsizetype start = pos;
            pos += 2;
            const int base = (s[start + 1] == u'h' || s[start + 1] == u'H') ? 16 : 8;
            const qsizetype first = pos;
            while (pos < s.size() && hexDigit(s[pos]) >= 0 && hexDigit(s[pos]) < base)
                ++pos;
            if (pos == first)
                return std::nullopt;
            magnitude = prefixedNumber(s.mid(start, pos - start));
        } else {
            const auto parsed = decimal();
            if (!parsed)
                return std::nullopt;
            magnitude = *parsed;
        }

        readAffixes(false);
        if (pos != s.size() || parens != closed || (parens && minus))
            return std::nullopt;
        const double value = (minus || parens) ? -magnitude : magnitude;
        if (!std::isfinite(value))
            return std::nullopt;
        return value;
    }

private:
    // Spaces, one sign and one currency symbol may stand on either side of the
    // number; a parenthesis opens before it and closes after it.
    void readAffixes(bool before) {
        for (;;) {
            if (pos < s.size() && s[pos].isSpace())
                ++pos;
            else if (!plus && !minus && take(u"+"))
                plus = true;
            else if (!plus && !minus && (take(u"-") || take(locale.negativeSign())))
                minus = true;
            else if (!currency && take(locale.currencySymbol()))
                currency = true;
            else if (before && !parens && take(u"("))
                parens = true;
            else if (!before && parens && !closed && take(u")"))
                closed = true;
            else
                break;
        }
    }

    bool take(QStringView what) {
        if (what.isEmpty() || !s.mid(pos).startsWith(what))
            return false;
        pos += what.size();
        return true;
    }

    std::optional<double> decimal() {
        QByteArray number;
        bool digits = false;
        const QString group = locale.groupSeparator();
        const QString point = locale.decimalPoint();
        for (;;) {
            if (pos < s.size() && isAsciiDigit(s[pos])) {
                number.append(char(s[pos++].unicode()));
                digits = true;
            } else if (!take(group)) {
                break;
            }
        }
        if (take(point)) {
            number.append('.');
            while (pos < s.size() && isAsciiDigit(s[pos])) {
                number.append(char(s[pos++].unicode()));
                digits = true;
            }
        }
        if (!digits)
            return std::nullopt;
        if (pos < s.size() && QStringLiteral("eEdD").contains(s[pos])) {
            ++pos;
            number.append('e');
            if (pos < s.size() && (s[pos] == u'+' || s[pos] == u'-'))
                number.append(char(s[pos++].unicode()));
            bool expDigits = false;
            while (pos < s.size() && isAsciiDigit(s[pos])) {
                number.append(char(s[pos++].unicode()));
                expDigits = true;
            }
            if (!expDigits)
                return std::nullopt;
        }
        bool ok = false;
        const double v = number.toDouble(&ok);
        if (!ok)
            return std::nullopt;
        return v;
    }

    QStringView s;
    qsizetype pos = 0;
    const QLocale locale;
    bool plus = false, minus = false, currency = false, parens = false, closed = false;
};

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

double leadingNumber(QStringView text) {
    return valOf(text);
}

std::optional<double> strictNumber(QStringView text) {
    return StrictReader(text).read();
}

QString plainNumberText(double value) {
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15).replace(u'e', u'E');
}

QString formatNumber(double value, const QString& picture) {
    const QLocale locale;
    if (!std::isfinite(value))
        return locale.toString(value);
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

    QString text = integerPart;
    if (decimals > 0)
        text += locale.decimalPoint() + fraction;
    if (value < 0)
        text.prepend(locale.negativeSign());
    return text;
}
