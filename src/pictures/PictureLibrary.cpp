#include "pictures/PictureLibrary.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
constexpr QByteArrayView CrLf = "\r\n";

// Walks the lines of a library text, every one ended by CR LF.
class LineCursor {
public:
    explicit LineCursor(QByteArrayView text, qsizetype from = 0) : m_text(text), m_next(from) {}

    bool next() {
        const qsizetype size = m_text.size();
        if (m_next >= size)
            return false;
        m_start = m_next;
        qsizetype end = m_text.indexOf('\r', m_start);
        while (end >= 0 && (end + 1 == size || m_text[end + 1] != '\n'))
            end = m_text.indexOf('\r', end + 1);
        if (end < 0)
            end = size;
        line = m_text.sliced(m_start, end - m_start);
        m_next = qMin(end + CrLf.size(), size);
        return true;
    }
    // Where the current line starts, 0-based.
    qsizetype start() const { return m_start; }
    // Just after the current line's line end.
    qsizetype end() const { return m_next; }

    QByteArrayView line;

private:
    QByteArrayView m_text;
    qsizetype m_start = 0;
    qsizetype m_next = 0;
};

bool crLfAt(QByteArrayView text, qsizetype at) {
    return at >= 0 && at + 1 < text.size() && text[at] == '\r' && text[at + 1] == '\n';
}

// A line starts at the text's start and after every CR LF.
bool lineStartsAt(QByteArrayView text, qsizetype at) {
    return at == 0 || crLfAt(text, at - 2);
}

// 0-based position of the needle at or after `from`, -1 when absent. A long
// library is searched sixteen places at a time where the processor can: only
// where both the needle's first and last bytes match are the bytes between
// compared.
qsizetype indexOf(QByteArrayView text, QByteArrayView needle, qsizetype from) {
    const qsizetype n = needle.size();
    qsizetype i = from;
#ifdef __SSE2__
    if (n >= 2) {
        const char* chars = text.data();
        const __m128i first = _mm_set1_epi8(needle.front());
        const __m128i last = _mm_set1_epi8(needle.back());
        for (; i + n - 1 + 16 <= text.size(); i += 16) {
            const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i));
            const __m128i ends =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i + n - 1));
            auto mask = unsigned(_mm_movemask_epi8(
                _mm_and_si128(_mm_cmpeq_epi8(starts, first), _mm_cmpeq_epi8(ends, last))));
            for (; mask != 0; mask &= mask - 1) {
                const qsizetype at = i + __builtin_ctz(mask);
                if (std::memcmp(chars + at + 1, needle.data() + 1, size_t(n - 2)) == 0)
                    return at;
            }
        }
    }
#endif
    return text.indexOf(needle, i);
}

// 0-based start of the entry's name line, -1 when absent. The name is looked
// for as text and each place checked for being a whole line that is the
// first line or follows an empty one: the first such place is the first
// name line of that name, found without walking the lines before it.
qsizetype findEntry(QByteArrayView text, QByteArrayView name) {
    if (name.isEmpty() || name.contains(CrLf))
        return -1;
    for (qsizetype at = indexOf(text, name, 0); at >= 0; at = indexOf(text, name, at + 1)) {
        const qsizetype end = at + name.size();
        const bool wholeLine = lineStartsAt(text, at) && (end == text.size() || crLfAt(text, end));
        if (wholeLine && (at == 0 || lineStartsAt(text, at - 2)))
            return at;
    }
    return -1;
}

// Just after the line end of the entry's last line.
qsizetype entryEnd(QByteArrayView text, qsizetype start) {
    LineCursor lines(text, start);
    lines.next();
    qsizetype end = lines.end();
    while (lines.next() && !lines.line.isEmpty())
        end = lines.end();
    return end;
}

// Every CR is followed by LF and every LF follows a CR, and the text ends
// with a line end: the lines already end with CR LF. Every read of a long
// library runs through it, so it looks at sixteen bytes at a time where the
// processor can.
bool endsLinesWithCrLf(QByteArrayView text) {
    const char* chars = text.data();
    const qsizetype size = text.size();
    if (size == 0)
        return true;
    if (chars[0] == '\n' || chars[size - 1] != '\n')
        return false;
    qsizetype i = 1;
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    __m128i mismatch = _mm_setzero_si128();
    for (; i + 16 <= size; i += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i));
        const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i - 1));
        mismatch = _mm_or_si128(
            mismatch, _mm_xor_si128(_mm_cmpeq_epi8(here, lf), _mm_cmpeq_epi8(before, cr)));
    }
    if (_mm_movemask_epi8(mismatch) != 0)
        return false;
#endif
    for (; i < size; ++i)
        if ((chars[i] == '\n') != (chars[i - 1] == '\r'))
            return false;
    return true;
}
} // namespace

QByteArray LibraryText(const QByteArray& fileBytes) {
    if (endsLinesWithCrLf(fileBytes))
        return fileBytes;
    QByteArray text;
    text.reserve(fileBytes.size() + 2);
    const QByteArrayView file(fileBytes);
    const qsizetype size = file.size();
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && file[end] != '\r' && file[end] != '\n')
            ++end;
        text += file.sliced(start, end - start);
        text += CrLf;
        start = crLfAt(file, end) ? end + 2 : end + 1;
    }
    return text;
}

namespace {
// 0-based position of the CR LF that ends the line starting at `from`, or the
// text's size for a last line without one.
qsizetype lineEnd(QByteArrayView text, qsizetype from) {
    LineCursor lines(text, from);
    lines.next();
    return lines.start() + lines.line.size();
}

// Just after the first CR LF CR LF at or after `from`, -1 when there is none:
// there an empty line has ended.
qsizetype afterEmptyLine(QByteArrayView text, qsizetype from) {
    const qsizetype at = indexOf(text, "\r\n\r\n", from);
    return at < 0 ? -1 : at + 4;
}
} // namespace

// The lines after empty ones are found by their CR LF CR LF, without walking
// the lines of every entry.
QList<QByteArrayView> LibraryPictureNames(QByteArrayView text) {
    QList<QByteArrayView> names;
    const qsizetype size = text.size();
    if (size == 0)
        return names;
    const qsizetype firstEnd = lineEnd(text, 0);
    if (firstEnd > 1)
        names.append(text.first(firstEnd));
    const auto afterRun = [&](qsizetype start) {
        const qsizetype end = lineEnd(text, start);
        const bool last = end + 2 >= size;
        if (end - start > 1 && !last)
            names.append(text.sliced(start, end - start));
    };
    if (firstEnd == 0 && size > 2)
        afterRun(2);
    for (qsizetype start = afterEmptyLine(text, 0); start >= 0 && start < size;
         start = afterEmptyLine(text, start - 2))
        afterRun(start);
    return names;
}

qsizetype FindLibraryEntry(QByteArrayView libraryText, QByteArrayView name) {
    return findEntry(libraryText, name) + 1;
}

QByteArray LibraryPictureData(QByteArrayView libraryText, QByteArrayView name) {
    const qsizetype start = findEntry(libraryText, name);
    if (start < 0)
        return {};
    LineCursor lines(libraryText, start);
    lines.next();
    if (!lines.next() || lines.line.isEmpty())
        return {};
    QByteArray data;
    while (lines.next() && !lines.line.isEmpty()) {
        data += lines.line;
        data += '\r';
    }
    return data;
}

QByteArray LibraryWithEntry(QByteArrayView text, QByteArrayView name, QByteArrayView entry) {
    const qsizetype start = findEntry(text, name);
    const QByteArrayView before = start >= 0 ? text.first(start) : text;
    const QByteArrayView after = start >= 0 ? text.sliced(entryEnd(text, start)) : QByteArrayView();
    QByteArray result;
    result.reserve(text.size() + entry.size() + 3 * CrLf.size());
    result += before;
    result += entry;
    result += CrLf;
    result += CrLf;
    result += after;
    result += CrLf;
    return result;
}
