/*
 * Checks UTF-8 validation, repair, decoding and encoding against the same table of good and bad
 * byte strings. Repair and decoding must agree: each bad byte becomes one replacement character
 * and counts as one code point.
 */
#include <gtest/gtest.h>

#include "engine/core/utf8.hpp"

TEST(CoreUtf8, BadBytesAreSteppedOverOneAtATime) {
    struct Case {
        std::string text;
        bool valid;
        std::string sanitized;
        std::size_t codePoints;
    };
    // The UTF-8 bytes of U+FFFD, the replacement character.
    const std::string bad = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"Run 跑", true, "Run 跑", 5},
        {"\xF0\x9F\x8F\x83", true, "\xF0\x9F\x8F\x83", 1},  // four-byte character
        {"a\xE8\xB7", false, "a" + bad + bad, 3},          // truncated at the end
        {"\xC0\xAF", false, bad + bad, 2},                  // overlong '/'
        {"\xED\xA0\x80", false, bad + bad + bad, 3},        // a surrogate
        {"\xF4\x90\x80\x80", false, bad + bad + bad + bad, 4},  // past U+10FFFF
        {"\xFF" "ok", false, bad + "ok", 3},
        {"", true, "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::isValidUtf8(c.text), c.valid) << c.text;
        std::string out;
        engine::sanitizeUtf8(c.text, out);
        EXPECT_EQ(out, c.sanitized) << c.text;
        // Whatever went in, the repaired text has to pass the validator.
        EXPECT_TRUE(engine::isValidUtf8(out));
        std::vector<char32_t> cps;
        engine::decodeUtf8(c.text, cps);
        EXPECT_EQ(cps.size(), c.codePoints) << c.text;
    }
    std::string round;
    // The last two values cannot be encoded, one being a surrogate and the other past U+10FFFF, so
    // each is written as the replacement character.
    for (char32_t cp : {U'A', U'é', U'跑', U'\U0001F3C3', char32_t(0xD800), char32_t(0x110000)}) engine::appendUtf8(cp, round);
    EXPECT_EQ(round, "Aé跑\xF0\x9F\x8F\x83" + bad + bad);
}
