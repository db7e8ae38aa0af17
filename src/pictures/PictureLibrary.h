#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// The text work on the picture library "font.fnt", free of files and widgets.
// The library is 8-bit text and is worked on as the bytes the file holds, one
// byte a character; names are matched against those bytes.
//
// The library text is the file read line by line, each line followed by
// CR LF: a line ends at CR LF, at a lone CR or at a lone LF, and a last line
// without a line end gains one. Entries are separated by empty lines. A name
// line is a non-empty line that is the first line or follows an empty line;
// the lines after it up to the next empty line are the entry's width line and
// column lines. Names are matched exactly, letter case and spaces included.
// Positions are 1-based character positions in the library text, 0 for none.

QByteArray LibraryText(const QByteArray& fileBytes);

// The names the name box offers, in file order: the first line and the first
// line after each run of empty lines, when it is longer than one character;
// after a run, a line that is the last line of the library is left out.
// Each name is a view into the library text, valid as long as the text is.
QList<QByteArrayView> LibraryPictureNames(QByteArrayView libraryText);

// The position of the first name line that equals the name, 0 when none does.
qsizetype FindLibraryEntry(QByteArrayView libraryText, QByteArrayView name);

// The column lines of the first entry of that name, each followed by CR;
// empty when there is no such entry or it has no column line. The width line
// is skipped whatever it says.
QByteArray LibraryPictureData(QByteArrayView libraryText, QByteArrayView name);

// The whole new file text after storing an entry text (as EncodePicture makes
// it, beginning with CR LF) under the name: the first entry of that name is
// replaced, from its name line to the end of its last line, by the entry and
// CR LF CR LF; without one the entry and CR LF CR LF are appended. One more
// CR LF ends the file.
QByteArray LibraryWithEntry(QByteArrayView libraryText, QByteArrayView name, QByteArrayView entry);
