/*
 * Checks the engine's value helpers: number text for display, seeded random numbers, and rotations
 * about the z axis. The tests share no state. Formatting is compared exactly through tables,
 * random ranges by drawing many values, and rotations within small tolerances.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/format.hpp"
#include "engine/core/math.hpp"
#include "engine/core/random.hpp"

TEST(CoreFormat, NumberFormatsShownToThePlayer) {
    struct Case {
        double value;
        const char* n0;
        const char* fixed2;
        const char* whole;
    };
    // Rounding can carry into the whole part, as 59.999 becomes 60.00. 0.125 is exact in binary,
    // so it is a true tie and shows rounding away from zero at two decimals.
    const Case cases[] = {
        {1500, "1,500", "1500.00", "1500"},
        {0, "0", "0.00", "0"},
        {999, "999", "999.00", "999"},
        {1000, "1,000", "1000.00", "1000"},
        {1234567, "1,234,567", "1234567.00", "1234567"},
        {-1500, "-1,500", "-1500.00", "-1500"},
        {2.5, "3", "2.50", "3"},  // half away from zero, as players read it
        {0.125, "0", "0.13", "0"},
        {3.14159, "3", "3.14", "3"},
        {59.999, "60", "60.00", "60"},
        {-0.001, "0", "0.00", "0"},  // no "-0"
        {2147483647.0, "2,147,483,647", "2147483647.00", "2147483647"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::formatN0(c.value), c.n0) << c.value;
        EXPECT_EQ(engine::formatFixed2(c.value), c.fixed2) << c.value;
        EXPECT_EQ(engine::formatWhole(c.value), c.whole) << c.value;
    }
    EXPECT_EQ(engine::formatN0(NAN), "NaN");
    EXPECT_EQ(engine::formatFixed2(INFINITY), "Infinity");
}

TEST(CoreFormat, GeneralFloatFormat) {
    struct Case {
        float value;
        const char* text;
    };
    // Seven significant digits are kept: 1234567 fits as it is, while 12345678 needs eight and
    // turns to exponent form, rounded to 1.234568E+07.
    const Case cases[] = {
        {87.5f, "87.5"}, {120.0f, "120"}, {100.0f, "100"}, {0.1f, "0.1"}, {0.0f, "0"}, {-0.0f, "0"},
        {1.0f / 3.0f, "0.3333333"}, {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"},
        {-2.5f, "-2.5"}, {0.0001f, "0.0001"}, {1.1f, "1.1"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::formatGeneral(c.value), c.text) << c.value;
}

TEST(CoreRandom, SameSeedSameNumbersAndRangesIncludeTheirEnds) {
    engine::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        float x = a.range(-0.2f, 0.2f);
        EXPECT_EQ(x, b.range(-0.2f, 0.2f));
        // One differing draw in the hundred is enough; two seeds may still agree on single values.
        differs |= x != c.range(-0.2f, 0.2f);
        EXPECT_GE(x, -0.2f);
        EXPECT_LE(x, 0.2f);
    }
    EXPECT_TRUE(differs);
    std::set<int> seen;
    engine::Random r(7);
    // The range holds 239 - 120 + 1 = 120 values. With 5000 draws from a fixed seed, a missing end
    // would leave the set short.
    for (int i = 0; i < 5000; ++i) {
        int v = r.rangeInt(120, 239);
        ASSERT_GE(v, 120);
        ASSERT_LE(v, 239);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 120u);  // both ends reachable
    EXPECT_EQ(r.rangeInt(5, 5), 5);
    EXPECT_EQ(r.rangeInt(INT32_MIN, INT32_MIN), INT32_MIN);
    // The span is 2^32 values, one more than a 32-bit unsigned number can hold.
    int wide = r.rangeInt(INT32_MIN, INT32_MAX);  // full span must not overflow
    (void)wide;
    EXPECT_EQ(r.range(3.0f, 3.0f), 3.0f);
}

TEST(CoreMath, RotationsAboutTheViewAxisComposeAndInterpolate) {
    engine::Quat a = engine::Quat::fromZ(30), b = engine::Quat::fromZ(60);
    EXPECT_NEAR((a * b).zDegrees(), 90.0f, 1e-4f);
    EXPECT_NEAR(engine::slerp(a, b, 0.5f).zDegrees(), 45.0f, 1e-4f);
    // Angles are reported from 0 up to 360, so -90 comes back as 270.
    EXPECT_NEAR(engine::Quat::fromZ(-90).zDegrees(), 270.0f, 1e-3f);
    // A positive angle turns counterclockwise: +x goes to +y.
    engine::Vec3 v = engine::Quat::fromZ(90).rotate({1, 0, 0});
    EXPECT_NEAR(v.x, 0.0f, 1e-6f);
    EXPECT_NEAR(v.y, 1.0f, 1e-6f);
    EXPECT_NEAR(engine::lookRotation2D({-1, 0}).zDegrees(), 180.0f, 1e-4f);
    // A zero vector has no direction; it must stay zero instead of being divided by its length.
    EXPECT_EQ(engine::Vec2(0, 0).normalized(), engine::Vec2(0, 0));
}
