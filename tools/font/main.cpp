// Writes the delivered picture library: font-generator <font.fnt>.
// Each entry is a name line, a width line and one line of four upper-case
// hexadecimal digits per column (bit r set when row r, counted from the top,
// is lit); entries are separated by an empty line, lines end in CR LF, and
// the file ends with an empty line.
#include "FontTable.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

constexpr int maxRows = 16;

bool valid(const FontPicture& picture) {
    if (picture.name.empty() || picture.rows.empty() || picture.rows.size() > maxRows)
        return false;
    for (const std::string& row : picture.rows)
        if (row.size() != picture.rows.front().size() ||
            row.find_first_not_of("#.") != std::string::npos)
            return false;
    return !picture.rows.front().empty();
}

std::string columnLine(const FontPicture& picture, std::size_t column) {
    unsigned bits = 0;
    for (std::size_t r = 0; r < picture.rows.size(); ++r)
        if (picture.rows[r][column] == '#')
            bits |= 1u << r;
    char digits[5];
    std::snprintf(digits, sizeof digits, "%04X", bits);
    return digits;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s font.fnt\n", argv[0]);
        return 2;
    }
    const std::filesystem::path target = argv[1];
    std::filesystem::path partial = target;
    partial += ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        for (const FontPicture& picture : fontPictures()) {
            if (!valid(picture)) {
                std::fprintf(stderr, "picture \"%s\" is not a rectangle of at most %d rows\n",
                             picture.name.c_str(), maxRows);
                out.close();
                std::filesystem::remove(partial);
                return 1;
            }
            // Pictures are kept from their first to their last lit column, as the
            // picture editor stores them; letters keep their full width.
            std::size_t first = 0, last = picture.rows.front().size() - 1;
            if (picture.name.size() > 1) {
                while (first < last && columnLine(picture, first) == "0000")
                    ++first;
                while (last > first && columnLine(picture, last) == "0000")
                    --last;
            }
            out << picture.name << "\r\n" << last - first + 1 << "\r\n";
            for (std::size_t c = first; c <= last; ++c)
                out << columnLine(picture, c) << "\r\n";
            out << "\r\n";
        }
        if (!out.flush()) {
            std::fprintf(stderr, "cannot write %s\n", partial.string().c_str());
            return 1;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::fprintf(stderr, "cannot write %s: %s\n", target.string().c_str(),
                     error.message().c_str());
        return 1;
    }
    return 0;
}
