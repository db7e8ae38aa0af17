/*
 * Runs two replace functions over tables of cases: one returns the new text and ignores case, the
 * other changes its argument and takes a comparison mode. The inputs of a row are added to the
 * trace, so a failure names its case.
 */
#include "core/Text.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

struct ReplaceCase {
    const char* text;
    const char* find;
    const char* replacement;
    const char* expected;
};

TEST(ReplaceAll, IgnoresCaseAndResumesAfterTheInsert) {
    // In the first row each of the three letters becomes two, giving six; searching the inserted
    // text again would never end. An empty search text matches nothing and leaves the text alone.
    const ReplaceCase cases[] = {
        {"aAa", "a", "aa", "aaaaaa"},
        {"Hello World", "WORLD", "There", "Hello There"},
        {"%1 and %1", "%1", "%1%1", "%1%1 and %1%1"},
        {"abab", "ab", "b", "bb"},
        {"xXx", "x", "", ""},
        {"abc", "", "x", "abc"},
        {"abc", "d", "x", "abc"},
        {"", "a", "b", ""},
        {"<APPLET>", "applet", "APPLET", "<APPLET>"},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.find);
        EXPECT_EQ(ReplaceAll(QString::fromLatin1(c.text), QString::fromLatin1(c.find),
                             QString::fromLatin1(c.replacement)),
                  QString::fromLatin1(c.expected));
    }
}

struct InPlaceCase {
    const char* text;
    const char* find;
    const char* replacement;
    // 0 matches case exactly; the other values used here, 1 and -1, ignore it.
    int comparison;
    const char* expected;
};

TEST(ReplaceInPlace, ComparisonModes) {
    // In "Name NAME name", mode 0 replaces just the last word, while mode 1 replaces all three.
    const InPlaceCase cases[] = {
        {"Aa", "a", "b", 0, "Ab"},
        {"Aa", "a", "b", 1, "bb"},
        {"Aa", "a", "b", -1, "bb"},
        {"aaa", "a", "aa", 0, "aaaaaa"},
        {"AAA", "a", "aa", 1, "aaaaaa"},
        {"Name NAME name", "name", "x", 0, "Name NAME x"},
        {"Name NAME name", "name", "x", 1, "x x x"},
        {"abc", "", "x", 0, "abc"},
        {"abc", "", "x", 1, "abc"},
    };
    for (const InPlaceCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.find + " / " + std::to_string(c.comparison));
        QString text = QString::fromLatin1(c.text);
        ReplaceInPlace(text, QString::fromLatin1(c.find), QString::fromLatin1(c.replacement),
                       c.comparison);
        EXPECT_EQ(text, QString::fromLatin1(c.expected));
    }
}

} // namespace
