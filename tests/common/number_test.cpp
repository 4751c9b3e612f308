/*
 * Checks number parsing and writing, Python-like arithmetic and polygon area against fixed
 * answers, with `std::from_chars` as the reference for random decimals.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

#include "common/arithmetic.hpp"
#include "common/errors.hpp"
#include "common/number_text.hpp"
#include "common/ring.hpp"

namespace qorv {
namespace {

TEST(NumberText, ReadsWhatAUserTypes) {
    const std::pair<const char*, double> readable[] = {
        {"27,5", 27.5}, {" +7 ", 7.0},  {"-.5", -0.5},   {"5.", 5.0},
        {"1E3", 1e3},   {"1_000", 1e3}, {"1e-999", 0.0},
    };
    for (const auto& [text, value] : readable) EXPECT_EQ(parse_entry(text), value) << text;
    // Underscores may stand only between digits. Overflow is refused here, whereas `parse_float`
    // returns an infinity for it.
    for (const char* text :
         {"", "+", "+-1", "1,5,0", "1 2", "0x10", "_1", "1__0", "1e", "nan", "-inf", "1e999"}) {
        EXPECT_EQ(parse_entry(text), std::nullopt) << text;
    }
    EXPECT_EQ(parse_float("-1e999"), -INFINITY);
    EXPECT_EQ(parse_integer(" -4_2"), -42);
    EXPECT_EQ(parse_integer("4.0"), std::nullopt);
}

TEST(NumberText, ReadsShortDecimalsAsTheFullReaderDoes) {
    // Up to fifteen digits go the quick way, more the full way; both round correctly, to the same double.
    std::mt19937_64 random(25);
    for (int i = 0; i < 100000; ++i) {
        // Values run up to sixteen digits; about one in ten has fifteen or fewer, so both ways are
        // exercised. The point may land before the first digit or after the last.
        std::string digits = std::to_string(random() % 10'000'000'000'000'000);
        digits.insert(random() % (digits.size() + 1), ".");
        const std::string text = (random() % 2 != 0 ? "-" : "") + digits;
        double expected = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_EQ(parse_float(text), expected) << text;
    }
    // -0.0 equals 0.0 in a comparison, so the sign needs its own check.
    EXPECT_TRUE(std::signbit(*parse_float("-0.0")));
    for (const char* text : {"", "-", "+", ".", "-.", "1.2.3", "+-1", "-+1", "1-", "1 2"}) {
        EXPECT_EQ(parse_float(text), std::nullopt) << text;
    }
}

TEST(NumberText, WritesAsPythonDoes) {
    EXPECT_EQ(_fmt(500.0), "500");
    EXPECT_EQ(_fmt(1234567.0), "1.23457e+06");
    EXPECT_EQ(float_repr(500.0), "500.0");
    EXPECT_EQ(float_repr(1e16), "1e+16");
    EXPECT_EQ(float_repr(1e-5), "1e-05");
    // The double nearest to 2.675 lies slightly below it, so two decimals give 2,67.
    EXPECT_EQ(with_comma(2.675, 2), "2,67");
}

TEST(Arithmetic, FollowsPython) {
    // Halves go to the even neighbour: 2.5 to 2, -3.5 to -4.
    EXPECT_EQ(round_to_integer(2.5), 2);
    EXPECT_EQ(round_to_integer(-3.5), -4);
    EXPECT_EQ(round_to(2.675, 2), 2.67);
    // The result takes the divisor's sign: -90 + 360 = 270.
    EXPECT_EQ(floor_mod(-90.0, 360.0), 270.0);
    EXPECT_THROW(divide(1.0, 0.0), ZeroDivisionError);
    EXPECT_THROW(to_integer(1e19), OverflowError);
    EXPECT_THROW(checked_count(1e30, 1000), MemoryError);
    EXPECT_THROW(checked_count(NAN, 1000), ValueError);
}

TEST(Ring, AreaKeepsItsDigitsInTheNationalGrid) {
    const Point corner{7500123.45, 5790456.78};
    const Points room{corner, corner + Point{3.5, 0.0}, corner + Point{3.5, 2.4}, corner + Point{0.0, 2.4}};
    // Products of such coordinates are near 4.3e13, where doubles lie about 0.008 apart, so
    // summing them directly could not give 3.5 * 2.4 = 8.4 to 1e-8.
    EXPECT_NEAR(signed_area(room), 8.4, 1e-8);
}

}  // namespace
}  // namespace qorv
