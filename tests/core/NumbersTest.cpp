/*
 * Checks how text becomes a number and a number becomes text. leadingNumber takes what it can from
 * the start of a text and falls back to 0, while strictNumber accepts the whole text or returns
 * nothing. plainNumberText writes the shortest usual form, and formatNumber follows a picture of
 * "0" and "#" places. leadingNumber ignores the default QLocale; the other three follow it, so the
 * locale tests set it first through the InLocale fixture.
 */
#include "core/Numbers.h"

#include "support/QtPrint.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Switches QLocale() for one test and puts the tests' C locale back after it.
class InLocale : public ::testing::Test {
protected:
    // The default locale is shared by the whole process, so this must run before the function
    // under test is called.
    void use(const QLocale& locale) { QLocale::setDefault(locale); }
    // GoogleTest runs this even after a failed assertion, so a German decimal comma cannot leak
    // into later tests.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

const QLocale german(QLocale::German, QLocale::Germany);

struct LeadingCase {
    const char* text;
    double expected;
};

TEST(LeadingNumber, ReadsTheLongestLeadingNumber) {
    // Blanks are skipped even between digits, so " 2 45 7" is 2457, and reading stops at the first
    // character that cannot continue the number. An exponent without digits is left out: "1e" is
    // 1. Hexadecimal values that fit 16 bits are signed, so &HFFFF is -1 and &H8000 is -32768,
    // while &H10000 is 65536; &HFFFFFFFF is -1 again as a signed 32-bit value. A number too large
    // for a double gives 0.
    const LeadingCase cases[] = {
        {" 2 5", 25},
        {" 2 45 7", 2457},
        {"1,5", 1},
        {"abc", 0},
        {"", 0},
        {"-3", -3},
        {"+7", 7},
        {"+-3", 0},
        {"2.5", 2.5},
        {".5", 0.5},
        {"5.", 5},
        {".", 0},
        {"1.2.3", 1.2},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"1.5D2", 150},
        {"1e", 1},
        {"2e+", 2},
        {"24 and 57", 24},
        {"50%", 50},
        {"12abc", 12},
        {"\t3\n4", 34},
        {"1\r2", 1},
        {"- 4", -4},
        {"&H10", 16},
        {"&hff", 255},
        {"&HFFFF", -1},
        {"&H8000", -32768},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&O17", 15},
        {"&H", 0},
        {"&Hxyz", 0},
        {"1e400", 0},
        {"007", 7},
    };
    for (const LeadingCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromLatin1(c.text)), c.expected);
    }
}

TEST_F(InLocale, LeadingNumberIgnoresTheLocale) {
    use(german);
    EXPECT_DOUBLE_EQ(leadingNumber(u"2.5"), 2.5);
    EXPECT_DOUBLE_EQ(leadingNumber(u"2,5"), 2);
}

struct StrictCase {
    const char* text;
    // nullopt means the text is refused, which keeps a refusal apart from a valid 0.
    std::optional<double> expected;
};

void expectStrict(const StrictCase& c) {
    SCOPED_TRACE(c.text);
    const std::optional<double> got = strictNumber(QString::fromUtf8(c.text));
    // ASSERT leaves only this helper, not the calling test, so the remaining rows still run. It
    // also ensures that both optionals hold a value before they are dereferenced below.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
        EXPECT_DOUBLE_EQ(*got, *c.expected);
    }
}

TEST(StrictNumber, ReadsTheWholeTextOrNothing) {
    // One sign is allowed, before or after the number, and a pair of brackets counts as a minus,
    // so "(-5)" has two and is refused. Thousands separators are dropped wherever they stand:
    // "1,5" is 15 here, where leadingNumber gives 1. Overflow is refused rather than read as 0.
    const StrictCase cases[] = {
        {" 5 ", 5},
        {"\t7\t", 7},
        {"50", 50},
        {"-20", -20},
        {"+5", 5},
        {"5-", -5},
        {"5 +", 5},
        {"(5)", -5},
        {" ( 5 ) ", -5},
        {"2.5", 2.5},
        {".5", 0.5},
        {"1e3", 1000},
        {"1,000", 1000},
        {"1,5", 15},
        {"&H10", 16},
        {"&HFFFF", -1},
        {"5 0", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"5a", std::nullopt},
        {"--5", std::nullopt},
        {"-5-", std::nullopt},
        {"(5", std::nullopt},
        {"5)", std::nullopt},
        {"(-5)", std::nullopt},
        {"1e", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e400", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"&H", std::nullopt},
    };
    for (const StrictCase& c : cases)
        expectStrict(c);
}

TEST_F(InLocale, StrictNumberUsesTheLocaleSeparators) {
    use(german);
    // The roles of comma and dot are exchanged: "1.000,5" loses its dot and gives 1000.5, and a
    // second decimal comma makes the text invalid.
    const StrictCase cases[] = {
        {"2,5", 2.5},
        {" -3,25 ", -3.25},
        {"1.000,5", 1000.5},
        {"2.5", 25}, // where thousands separators stand is not checked
        {"2,5,1", std::nullopt},
    };
    for (const StrictCase& c : cases)
        expectStrict(c);
}

TEST_F(InLocale, StrictNumberTakesTheCurrencySymbol) {
    use(QLocale(QLocale::English, QLocale::UnitedStates));
    // The symbol may stand on either side of the number, but only once.
    expectStrict({"$5", 5});
    expectStrict({"5$", 5});
    expectStrict({"$$5", std::nullopt});
}

struct PlainCase {
    double value;
    const char* expected;
};

TEST(PlainNumberText, WholeNumbersHaveNoDecimalPart) {
    // 0.1 + 0.2 is stored as 0.30000000000000004, so "0.3" shows that the text carries fewer
    // digits than the double can hold. Negative zero loses its sign, and exponents have at least
    // two digits.
    const PlainCase cases[] = {
        {6, "6"},
        {100, "100"},
        {-20, "-20"},
        {0, "0"},
        {-0.0, "0"},
        {2.5, "2.5"},
        {-0.5, "-0.5"},
        {0.1 + 0.2, "0.3"},
        {1e15, "1E+15"},
        {1.5e-7, "1.5E-07"},
        {123456.75, "123456.75"},
    };
    for (const PlainCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(plainNumberText(c.value), QString::fromLatin1(c.expected));
    }
}

TEST_F(InLocale, PlainNumberTextUsesTheLocaleDecimalSeparator) {
    use(german);
    EXPECT_EQ(plainNumberText(2.5), "2,5");
    // Only the decimal separator comes from the locale; no thousands separators are put in.
    EXPECT_EQ(plainNumberText(1234567.5), "1234567,5");
    EXPECT_EQ(plainNumberText(-20), "-20");
}

struct FormatCase {
    const char* picture;
    double value;
    const char* expected;
};

TEST(FormatNumber, FollowsThePicture) {
    // A "0" place is filled with a zero when the number has no digit there, and a "#" place is
    // left out, so 0.5 with "#.00" is ".50". Digits before the point are never cut: 1234 with
    // "000" stays "1234". Halves round away from zero, so 2.5 gives "003", unlike the rounding to
    // even in ParseColour.
    const FormatCase cases[] = {
        {"000", 7, "007"},
        {"000", 0, "000"},
        {"000", 255, "255"},
        {"000", 1234, "1234"},
        {"000", 2.5, "003"},
        {"000", 2.4, "002"},
        {"000", 999.5, "1000"},
        {"000", -7, "-007"},
        {"##0.000", 1.5, "1.500"},
        {"##0.000", 0.05, "0.050"},
        {"##0.000", 0, "0.000"},
        {"##0.000", 1234.5678, "1234.568"},
        {"##0.000", 9.9996, "10.000"},
        {"##0.000", 0.0025, "0.003"},
        {"##0.000", 1.0005, "1.001"}, // the decimal digits round up, the binary value is below
        {"##0.000", -0.05, "-0.050"},
        {"##0.000", -2.0005, "-2.001"},
        {"####0.000", 0.0005, "0.001"},
        {"####0.000", 0.0004, "0.000"},
        {"####0.000", 123456.789, "123456.789"},
        {"0.00", 68.505, "68.51"},
        {"0.00", -1.57, "-1.57"},
        {"#.00", 0.5, ".50"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " " + std::to_string(c.value));
        EXPECT_EQ(formatNumber(c.value, QString::fromLatin1(c.picture)),
                  QString::fromLatin1(c.expected));
    }
}

TEST(FormatNumber, PausesReadTheSameWithBothPictures) {
    // The pictures differ only in their number of "#" places, which add nothing to a short number
    // and do not limit a long one. 0.5 ms is 0.0005 s and reads "0.001" with both.
    for (const double ms : {0.0, 5.0, 50.0, 1500.0, 1234567.0, 0.5}) {
        SCOPED_TRACE(ms);
        EXPECT_EQ(formatNumber(ms / 1000, QStringLiteral("##0.000")),
                  formatNumber(ms / 1000, QStringLiteral("####0.000")));
    }
}

TEST_F(InLocale, FormatNumberUsesTheLocaleDecimalSeparator) {
    use(german);
    EXPECT_EQ(formatNumber(1.5, QStringLiteral("##0.000")), "1,500");
    EXPECT_EQ(formatNumber(3.14159, QStringLiteral("####0.000")), "3,142");
    EXPECT_EQ(formatNumber(1234.5, QStringLiteral("##0.000")), "1234,500");
    EXPECT_EQ(formatNumber(7, QStringLiteral("000")), "007");
}

} // namespace
