#include "pictures/PictureLibrary.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
constexpr QStringView CrLf = u"\r\n";

// Walks the lines of a library text, every one ended by CR LF.
class LineCursor {
public:
    explicit LineCursor(QStringView text, qsizetype from = 0) : m_text(text), m_next(from) {}

    bool next() {
        const qsizetype size = m_text.size();
        if (m_next >= size)
            return false;
        m_start = m_next;
        const char16_t* chars = m_text.utf16();
        qsizetype end = m_text.indexOf(u'\r', m_start);
        while (end >= 0 && (end + 1 == size || chars[end + 1] != u'\n'))
            end = m_text.indexOf(u'\r', end + 1);
        if (end < 0)
            end = size;
        line = m_text.mid(m_start, end - m_start);
        m_next = qMin(end + CrLf.size(), size);
        return true;
    }
    // Where the current line starts, 0-based.
    qsizetype start() const { return m_start; }
    // Just after the current line's line end.
    qsizetype end() const { return m_next; }
    bool isLast() const { return m_next >= m_text.size(); }

    QStringView line;

private:
    QStringView m_text;
    qsizetype m_start = 0;
    qsizetype m_next = 0;
};

// A line starts at the text's start and after every CR LF.
bool lineStartsAt(QStringView text, qsizetype at) {
    return at == 0 || (at >= 2 && text.mid(at - 2, 2) == CrLf);
}

// 0-based start of the entry's name line, -1 when absent. The name is looked
// for as text and each place checked for being a whole line that is the
// first line or follows an empty one: the first such place is the first
// name line of that name, found without walking the lines before it.
qsizetype findEntry(QStringView text, QStringView name) {
    if (name.isEmpty() || name.contains(CrLf))
        return -1;
    for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
        const qsizetype end = at + name.size();
        const bool wholeLine =
            lineStartsAt(text, at) && (end == text.size() || text.mid(end, 2) == CrLf);
        if (wholeLine && (at == 0 || lineStartsAt(text, at - 2)))
            return at;
    }
    return -1;
}

// Just after the line end of the entry's last line.
qsizetype entryEnd(QStringView text, qsizetype start) {
    LineCursor lines(text, start);
    lines.next();
    qsizetype end = lines.end();
    while (lines.next() && !lines.line.isEmpty())
        end = lines.end();
    return end;
}

// Every CR is followed by LF and every LF follows a CR, and the text ends
// with a line end: the lines already end with CR LF.
// Every read of a long library runs through it, eight characters at a time
// where the processor can: each LF must follow a CR and each CR precede an LF.
bool endsLinesWithCrLf(QStringView text) {
    const char16_t* chars = text.utf16();
    const qsizetype size = text.size();
    if (size == 0)
        return true;
    if (chars[0] == u'\n' || chars[size - 1] != u'\n')
        return false;
    qsizetype i = 1;
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi16(u'\n');
    const __m128i cr = _mm_set1_epi16(u'\r');
    __m128i mismatch = _mm_setzero_si128();
    for (; i + 8 <= size; i += 8) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i));
        const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i - 1));
        mismatch = _mm_or_si128(
            mismatch, _mm_xor_si128(_mm_cmpeq_epi16(here, lf), _mm_cmpeq_epi16(before, cr)));
    }
    if (_mm_movemask_epi8(mismatch) != 0)
        return false;
#endif
    for (; i < size; ++i)
        if ((chars[i] == u'\n') != (chars[i - 1] == u'\r'))
            return false;
    return true;
}
} // namespace

QString LibraryText(const QString& fileText) {
    if (endsLinesWithCrLf(fileText))
        return fileText;
    QString text;
    text.reserve(fileText.size() + 2);
    const qsizetype size = fileText.size();
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && fileText[end] != u'\r' && fileText[end] != u'\n')
            ++end;
        text += QStringView(fileText).mid(start, end - start);
        text += CrLf;
        if (end + 1 < size && fileText[end] == u'\r' && fileText[end + 1] == u'\n')
            start = end + 2;
        else
            start = end + 1;
    }
    return text;
}

namespace {
// 0-based position of the CR LF that ends the line starting at `from`, or the
// text's size for a last line without one.
qsizetype lineEnd(QStringView text, qsizetype from) {
    LineCursor lines(text, from);
    lines.next();
    return lines.start() + lines.line.size();
}

// Just after the first CR LF CR LF at or after `from`, -1 when there is none:
// there an empty line has ended. Eight places are tried at a time where the
// processor can, as a long library has few of them among many short lines.
qsizetype afterEmptyLine(QStringView text, qsizetype from) {
    const char16_t* chars = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = from;
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi16(u'\r');
    const __m128i lf = _mm_set1_epi16(u'\n');
    const auto at = [chars](qsizetype k) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + k));
    };
    for (; i + 11 <= size; i += 8) {
        const __m128i found = _mm_and_si128(
            _mm_and_si128(_mm_cmpeq_epi16(at(i), cr), _mm_cmpeq_epi16(at(i + 1), lf)),
            _mm_and_si128(_mm_cmpeq_epi16(at(i + 2), cr), _mm_cmpeq_epi16(at(i + 3), lf)));
        if (const int mask = _mm_movemask_epi8(found))
            return i + __builtin_ctz(unsigned(mask)) / 2 + 4;
    }
#endif
    for (; i + 4 <= size; ++i)
        if (chars[i] == u'\r' && chars[i + 1] == u'\n' && chars[i + 2] == u'\r' &&
            chars[i + 3] == u'\n')
            return i + 4;
    return -1;
}
} // namespace

// The lines after empty ones are found by their CR LF CR LF, without walking
// the lines of every entry.
QStringList LibraryPictureNames(const QString& libraryText) {
    QStringList names;
    const QStringView text(libraryText);
    const qsizetype size = text.size();
    if (size == 0)
        return names;
    const qsizetype firstEnd = lineEnd(text, 0);
    if (firstEnd > 1)
        names.append(text.left(firstEnd).toString());
    const auto afterRun = [&](qsizetype start) {
        const qsizetype end = lineEnd(text, start);
        const bool last = end + 2 >= size;
        if (end - start > 1 && !last)
            names.append(text.mid(start, end - start).toString());
    };
    if (firstEnd == 0 && size > 2)
        afterRun(2);
    for (qsizetype start = afterEmptyLine(text, 0); start >= 0 && start < size;
         start = afterEmptyLine(text, start - 2))
        afterRun(start);
    return names;
}

qsizetype FindLibraryEntry(const QString& libraryText, const QString& name) {
    return findEntry(libraryText, name) + 1;
}

QString LibraryPictureData(const QString& libraryText, const QString& name) {
    const qsizetype start = findEntry(libraryText, name);
    if (start < 0)
        return {};
    LineCursor lines(libraryText, start);
    lines.next();
    if (!lines.next() || lines.line.isEmpty())
        return {};
    QString data;
    while (lines.next() && !lines.line.isEmpty()) {
        data += lines.line;
        data += u'\r';
    }
    return data;
}

QString LibraryWithEntry(const QString& libraryText, const QString& name, const QString& entry) {
    const QStringView text(libraryText);
    const qsizetype start = findEntry(text, name);
    QString result;
    result.reserve(libraryText.size() + entry.size() + 3 * CrLf.size());
    if (start >= 0) {
        result += text.left(start);
        result += entry;
        result += CrLf;
        result += CrLf;
        result += text.mid(entryEnd(text, start));
    } else {
        result += text;
        result += entry;
        result += CrLf;
        result += CrLf;
    }
    result += CrLf;
    return result;
}
