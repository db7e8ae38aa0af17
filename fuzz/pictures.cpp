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
PicGrid drawn(const QString& columnData) {
    PicGrid grid;
    const QStringList columns = columnData.split(u'\r', Qt::SkipEmptyParts);
    for (qsizetype column = 0; column < columns.size() && column < PicGrid::Size; ++column)
        for (int row : PictureColumnRows(columns[column]))
            grid.set(int(column), row, PicGrid::Lit);
    return grid;
}

// Stores the picture under the name and checks what the library then holds.
void store(const QString& library, const QStringList& names, const QString& name,
           const PicGrid& grid) {
    const QString entry = EncodePicture(grid, name);
    const QString stored = LibraryText(LibraryWithEntry(library, name, entry));
    fuzzCheck(FindLibraryEntry(stored, name) > 0, "the stored entry's name", stored, name);
    const QString back = EncodePicture(drawn(LibraryPictureData(stored, name)), name);
    fuzzCheck(back == entry, "the stored picture", back, entry);
    for (const QString& other : names) {
        if (other == name)
            continue;
        const QString before = LibraryPictureData(library, other);
        const QString after = LibraryPictureData(stored, other);
        fuzzCheck(after == before, "another entry", after, before);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString library = LibraryText(fuzzText(data, size));
    const QStringList names = LibraryPictureNames(library);
    for (qsizetype i = 0; i < names.size() && i < 8; ++i) {
        const QString& name = names[i];
        const PicGrid grid = drawn(LibraryPictureData(library, name));
        store(library, names, name, grid);
        if (i == 0)
            store(library, names, name + QStringLiteral(" copy"), grid);
    }
    return 0;
}
