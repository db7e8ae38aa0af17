#pragma once

#include <string>
#include <vector>

// The pictures of the delivered picture library: one-character letters of the
// sign's font and a few ready-made pictures. Each picture is drawn as rows of
// text, '#' a lit LED and '.' a dark one, row 0 at the top; every row of one
// picture has the same length, its number of columns.
struct FontPicture {
    std::string name;
    std::vector<std::string> rows;
};

std::vector<FontPicture> fontPictures();
