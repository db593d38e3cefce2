/*
 * Checks the conversions between numbers and text: a strict float parser, the shortest text that
 * reads back to the same float, and decimal text without an exponent. The shortest text is checked
 * by feeding it to the parser, so a fault in either one fails that test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/number_text.hpp"

using engine::parseFloatText;

TEST(NumberText, ReadsWholeDecimalsAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // A plus sign is refused in front of the number but accepted in the exponent. "1e999" is well
    // formed, yet far beyond the largest float, so it is refused too.
    const Case cases[] = {
        {"0", true, 0.0f},          {"-1.5", true, -1.5f},    {"0.35", true, 0.35f},
        {".5", true, 0.5f},         {"5.", true, 5.0f},       {"1e3", true, 1000.0f},
        {"2.5E-1", true, 0.25f},    {"1e+2", true, 100.0f},   {"", false, 0},
        {"-", false, 0},            {"+1", false, 0},         {" 1", false, 0},
        {"1 ", false, 0},           {"0x10", false, 0},       {"inf", false, 0},
        {"nan", false, 0},          {"1e", false, 0},         {"1e999", false, 0},
        {"1.2.3", false, 0},        {"e5", false, 0},
    };
    for (const Case& c : cases) {
        // No case has the value 42, so a write made before a refusal would show.
        float v = 42.0f;
        EXPECT_EQ(parseFloatText(c.text, v), c.ok) << c.text;
        if (c.ok) EXPECT_FLOAT_EQ(v, c.value) << c.text;
        else EXPECT_EQ(v, 42.0f) << "a refused text leaves the value: " << c.text;
    }
}

TEST(NumberText, ShortestFloatTextReadsBackExactly) {
    // Includes the largest finite float and 1/3, which has no finite decimal form.
    const float values[] = {0.0f, 1.0f, 100.0f, 0.1f, 0.35f, -2.75f, 1e-7f, 3.4028235e38f, 0.8f, 1.0f / 3.0f};
    for (float v : values) {
        std::string t = engine::shortestFloatText(v);
        float back = -1;
        ASSERT_TRUE(parseFloatText(t, back)) << t;
        // Compared exactly, not within a tolerance: the text must carry enough digits to restore
        // every bit.
        EXPECT_EQ(back, v) << t;
    }
    EXPECT_EQ(engine::shortestFloatText(100.0f), "100");
    EXPECT_EQ(engine::shortestFloatText(0.1f), "0.1");
    EXPECT_EQ(engine::shortestFloatText(-2.75f), "-2.75");
}

TEST(NumberText, PlainDecimalHasNoExponentAndReadsBack) {
    EXPECT_EQ(engine::plainDecimalText(0.25), "0.25");
    EXPECT_EQ(engine::plainDecimalText(1500.0), "1500");
    EXPECT_EQ(engine::plainDecimalText(1e21), "1000000000000000000000");
    EXPECT_EQ(engine::plainDecimalText(std::nan("")), "0");
    EXPECT_EQ(engine::plainDecimalText(INFINITY), "0");
    std::string tiny = engine::plainDecimalText(1e-300);
    EXPECT_EQ(tiny.find('e'), std::string::npos);
    EXPECT_EQ(std::strtod(tiny.c_str(), nullptr), 1e-300);
}
