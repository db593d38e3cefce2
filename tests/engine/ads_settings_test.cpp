// config/ads.json: the account and the simulated network, every problem named with its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/ad_request.hpp"
#include "engine/ads/ad_settings.hpp"
#include "support/temp_assets.hpp"

using engine::AdSettings;

TEST(AdSettings, TheShippedFileNamesEveryUnitAndAValidTestDevice) {
    std::vector<std::string> problems;
    AdSettings s = AdSettings::load(problems);
    // The streamed text is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    for (const char* unit : {"banner", "interstitial", "continueVideo", "stageClearVideo", "freeCoinsVideo"}) {
        EXPECT_FALSE(s.adUnit(unit).empty()) << unit;
    }
    EXPECT_TRUE(engine::isTestDeviceId(s.testDevice));
}

TEST(AdSettings, ValuesAreReadAndBadOnesReportedWithTheirPlaceKeepingTheDefault) {
    std::vector<std::string> problems;
    // The text mixes accepted and rejected values. 0.25 and 3 are exact in binary, which lets the
    // float checks below compare with EXPECT_EQ.
    AdSettings s = AdSettings::parse("ads.json", R"({
        "_comment": "ignored",
        "adUnits": {"banner": "b-1", "video": 5},
        "testDevice": "12345",
        "simulatedNetwork": {"fillRate": 0.25, "latencySeconds": 3, "errorRate": 1.5,
                             "noFillMessage": "Empty", "videoSeconds": -1, "rewardAmount": 2.5, "speed": 1},
        "extra": {}
    })", problems);
    EXPECT_EQ(s.adUnit("banner"), "b-1");
    EXPECT_EQ(s.adUnit("video"), "");
    // Five characters are too few for a device id, so the field stays empty instead of keeping the
    // rejected text.
    EXPECT_EQ(s.testDevice, "");
    EXPECT_EQ(s.simulator.fillRate, 0.25f);
    EXPECT_EQ(s.simulator.latencySeconds, 3.0f);
    // An out-of-range value is dropped, not clamped: 1.5 leaves the default 0 rather than becoming
    // 1, and a videoSeconds of -1 leaves 5 rather than 0.
    EXPECT_EQ(s.simulator.errorRate, 0.0f);
    EXPECT_EQ(s.simulator.noFillMessage, "Empty");
    EXPECT_EQ(s.simulator.videoSeconds, 5.0f);
    EXPECT_EQ(s.simulator.rewardAmount, 2.5);
    // Sections in the order of their names, settings in the order of the list above.
    const std::vector<std::string> expected = {
        "ads.json: /adUnits/video: expected a non-empty identifier string, not 5",
        "ads.json: /extra: unknown section (expected \"adUnits\", \"testDevice\" or \"simulatedNetwork\")",
        "ads.json: /simulatedNetwork/errorRate: expected a number from 0 to 1, not 1.5",
        "ads.json: /simulatedNetwork/videoSeconds: expected a number from 0 to 600, not -1",
        "ads.json: /simulatedNetwork/speed: unknown setting",
        "ads.json: /testDevice: expected 32 hexadecimal digits, not \"12345\"",
    };
    // Comparing the whole list fixes wording, order and count together. It also proves that
    // "_comment" causes no report, and that /testDevice comes last although the text places it
    // before simulatedNetwork.
    EXPECT_EQ(problems, expected);
}

TEST(AdSettings, AFileThatIsNotJsonOrMissingGivesDefaultsAndOneProblem) {
    std::vector<std::string> problems;
    // The text breaks off after a key, so the parser meets the end of input where a value belongs.
    AdSettings s = AdSettings::parse("ads.json", "{\"adUnits\": ", problems);
    ASSERT_EQ(problems.size(), 1u);
    // rfind with position 0 can match at the very start alone, which makes this a test for a
    // prefix. The parser's own detail may follow it.
    EXPECT_EQ(problems[0].rfind("ads.json: not valid JSON", 0), 0u) << problems[0];
    EXPECT_EQ(s.simulator.fillRate, 1.0f);

    // This has to stay alive while load() runs below, since load() takes no path and must find no
    // config/ads.json.
    testing_support::TempAssets empty("ads_settings");
    // Without this the problem from parse() would still be in the list and the count of one would
    // say nothing about load().
    problems.clear();
    s = AdSettings::load(problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("config/ads.json"), std::string::npos);
    EXPECT_TRUE(s.adUnits.empty());
}

TEST(AdRequests, NameEachTestDeviceOnce) {
    engine::AdRequest r = engine::AdRequest::Builder()
                              .addTestDevice(engine::AdRequest::kTestDeviceSimulator)
                              .addTestDevice("6f6ed34d87fd9b57c46b18d196d80f01")
                              .addTestDevice("6f6ed34d87fd9b57c46b18d196d80f01")
                              .addTestDevice("")
                              .build();
    // Four additions leave two entries: the repeated id and the empty string are dropped, and the
    // order of adding is kept.
    EXPECT_EQ(r.testDevices(), (std::vector<std::string>{"SIMULATOR", "6f6ed34d87fd9b57c46b18d196d80f01"}));
    // Both letter cases count as hexadecimal. The next two ids each break one rule: a final "g"
    // among 32 characters, then 31 valid digits.
    EXPECT_TRUE(engine::isTestDeviceId("ABCDEF0123456789abcdef0123456789"));
    EXPECT_FALSE(engine::isTestDeviceId("ABCDEF0123456789abcdef012345678g"));
    EXPECT_FALSE(engine::isTestDeviceId("ABCDEF0123456789abcdef012345678"));
}
