/*
 * Checks case mapping, measuring and UTF-8 decoding on Polish, Romanian and German text.
 */
#include "common/text.hpp"

#include <gtest/gtest.h>

namespace qorv {
namespace {

TEST(Text, LetterCaseKnowsTheThreeMarkets) {
    // ß grows into two letters, so the result can be longer than the input.
    EXPECT_EQ(to_upper("zażółć gęślą jaźń, română și țară, größe"),
              "ZAŻÓŁĆ GĘŚLĄ JAŹŃ, ROMÂNĂ ȘI ȚARĂ, GRÖSSE");
    EXPECT_EQ(to_lower("ZAŻÓŁĆ GĘŚLĄ JAŹŃ 2×3 ȘȚÄ"), "zażółć gęślą jaźń 2×3 șțä");
}

TEST(Text, MeasuresByCodePoint) {
    EXPECT_EQ(align_left("łuk", 5), "łuk  ");
    // A width below the text's length leaves it whole.
    EXPECT_EQ(align_right("łuk", 2), "łuk");
    EXPECT_EQ(first_characters("żółć", 3), "żół");
    EXPECT_EQ(trim("\u00A0 są\u2003\n"), "są");  // "ą" ends in the byte of U+0085, a line break
    EXPECT_EQ(join(split_words(" a\u00A0ą\tb "), "|"), "a|ą|b");
}

TEST(Text, BrokenBytesAreNeverReadPast) {
    EXPECT_EQ(decode_utf8("a\xC5"), U"a\uFFFD");
    // An encoded surrogate is invalid UTF-8; each of its three bytes becomes one U+FFFD.
    EXPECT_EQ(decode_utf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(encode_utf8(decode_utf8("aż€🇵")), "aż€🇵");
}

}  // namespace
}  // namespace qorv
