// The picture library and its column lines: every entry of any library,
// drawn as the editor draws it and stored again under its name, reads back
// as the same picture and leaves every other entry as it was; so does a new
// entry added under a new name. Input: a library file.

#include "FuzzCheck.h"

#include "pictures/PictureFormat.h"
#include "pictures/PictureLibrary.h"

#include <QStringList>

namespace {

// The picture as the editor draws an entry: column line k into column k.
PicGrid drawn(const QByteArray& columnData) {
    PicGrid grid;
    const QStringList columns = fromEightBit(columnData).split(u'\r', Qt::SkipEmptyParts);
    for (qsizetype column = 0; column < columns.size() && column < PicGrid::Size; ++column)
        for (int row : PictureColumnRows(columns[column]))
            grid.set(int(column), row, PicGrid::Lit);
    return grid;
}

QByteArray entryBytes(const PicGrid& grid, const QByteArray& name) {
    return toEightBit(EncodePicture(grid, fromEightBit(name)));
}

// Stores the picture under the name and checks what the library then holds.
void store(const QByteArray& library, const QList<QByteArrayView>& names, const QByteArray& name,
           const PicGrid& grid) {
    const QByteArray entry = entryBytes(grid, name);
    const QByteArray stored = LibraryText(LibraryWithEntry(library, name, entry));
    fuzzCheck(FindLibraryEntry(stored, name) > 0, "the stored entry's name", fromEightBit(stored),
              fromEightBit(name));
    const QByteArray back = entryBytes(drawn(LibraryPictureData(stored, name)), name);
    fuzzCheck(back == entry, "the stored picture", fromEightBit(back), fromEightBit(entry));
    for (QByteArrayView other : names) {
        if (other == name)
            continue;
        const QByteArray before = LibraryPictureData(library, other);
        const QByteArray after = LibraryPictureData(stored, other);
        fuzzCheck(after == before, "another entry", fromEightBit(after), fromEightBit(before));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray library =
        LibraryText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QList<QByteArrayView> names = LibraryPictureNames(library);
    for (qsizetype i = 0; i < names.size() && i < 8; ++i) {
        const QByteArray name = names[i].toByteArray();
        const PicGrid grid = drawn(LibraryPictureData(library, name));
        store(library, names, name, grid);
        if (i == 0)
            store(library, names, name + " copy", grid);
    }
    return 0;
}
