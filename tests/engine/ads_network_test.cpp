// The simulated network's settings decide what a load brings and when.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ad_service.hpp"
#include "engine/ads/interstitial_ad.hpp"
#include "engine/ads/reward_based_video_ad.hpp"
#include "engine/ads_test_support.hpp"
#include "engine/core/log.hpp"

using ads_test::AdWorld;
using engine::AdRequest;
using Lines = std::vector<std::string>;

namespace {

AdRequest testRequest() {
    return AdRequest::Builder().addTestDevice(AdRequest::kTestDeviceSimulator).addTestDevice("0123456789abcdef0123456789ABCDEF").build();
}

// One row per scenario. The name becomes the suffix of the generated test, so it must be unique
// and use only letters and digits. The heard text leaves out the frame number, which the test body
// puts in front.
struct OutcomeCase {
    const char* name;
    float fillRate;
    float errorRate;
    const char* noFillMessage;
    const char* adUnit;
    const char* heard;
};

class AdLoadOutcome : public ::testing::TestWithParam<OutcomeCase> {};

}  // namespace

TEST_P(AdLoadOutcome, ArrivesAfterTheLatencyAsTheSettingsSay) {
    const OutcomeCase& c = GetParam();
    AdWorld a;
    // A reference, so the assignments below change the service's own settings rather than a copy.
    engine::SimulatedNetworkSettings& n = a.service->settings().simulator;
    n.fillRate = c.fillRate;
    n.errorRate = c.errorRate;
    n.noFillMessage = c.noFillMessage;
    engine::InterstitialAd ad(a.w, c.adUnit);
    ad.setListener(*a.probe);
    ad.loadAd(testRequest());
    EXPECT_EQ(ad.state(), engine::Ad::State::Loading);
    // Requested at time 0 with a latency of one second: the 60th frame of 1/60 s brings it.
    a.w.step(59);
    // After 59 frames only 59/60 s has passed, so even a request that is bound to fail must still
    // be silent.
    EXPECT_TRUE(a.probe->heard.empty());
    a.w.step();
    // Comparing the whole list also proves that exactly one event arrived.
    EXPECT_EQ(a.probe->heard, (Lines{std::string("60 ") + c.heard}));
    // Wrapping the text in std::string makes this compare characters; two const char pointers
    // would compare addresses.
    EXPECT_EQ(ad.isLoaded(), std::string(c.heard) == "loaded");
}

// Each row isolates one cause. With both rates at 1 a fill and an error are equally certain, so
// hearing the error shows that it takes precedence. The last row would fill but for its empty ad
// unit, and that failure too waits until frame 60.
INSTANTIATE_TEST_SUITE_P(
    Settings, AdLoadOutcome,
    ::testing::Values(OutcomeCase{"Fills", 1, 0, "No fill", "unit/a", "loaded"},
                      OutcomeCase{"NeverFills", 0, 0, "No fill", "unit/a", "failed No fill"},
                      OutcomeCase{"OwnNoFillMessage", 0, 0, "Nothing to show today", "unit/a", "failed Nothing to show today"},
                      OutcomeCase{"NetworkErrorsComeFirst", 1, 1, "No fill", "unit/a", "failed Network Error"},
                      OutcomeCase{"NoAdUnit", 1, 0, "No fill", "", "failed Invalid request: no ad unit identifier"}),
    [](const ::testing::TestParamInfo<OutcomeCase>& i) { return std::string(i.param.name); });

TEST(AdNetwork, LoadsCountRealTimeSoTheyFinishWhileTheGameIsPaused) {
    AdWorld a;
    a.service->settings().simulator.latencySeconds = 2;
    a.w.setTimeScale(0);
    engine::RewardBasedVideoAd& video = engine::RewardBasedVideoAd::instance(a.w);
    video.setListener(*a.probe);
    video.loadAd(testRequest(), "unit/video");
    EXPECT_EQ(video.adUnitId(), "unit/video");
    // Stops the test here if nothing loads, since the frame lookup below needs the event. Two
    // seconds at 1/60 s a frame gives 120.
    ASSERT_TRUE(a.stepUntil("loaded"));
    EXPECT_EQ(a.probe->frameOf("loaded"), 120);
    EXPECT_EQ(a.w.time().time, 0.0) << "no scaled time passed";
    EXPECT_TRUE(video.isLoaded());
}

TEST(AdNetwork, JitterLengthensLoadsWithinItsBoundAndRepeatsWithTheSeed) {
    // Each call builds a fresh world, so the seed is the only thing that differs between runs.
    auto loadFrame = [](std::uint64_t seed) {
        AdWorld a;
        a.w.random().reseed(seed);
        a.service->settings().simulator.latencyJitterSeconds = 1;
        engine::InterstitialAd ad(a.w, "unit/a");
        ad.setListener(*a.probe);
        ad.loadAd(testRequest());
        EXPECT_TRUE(a.stepUntil("loaded"));
        return a.probe->frameOf("loaded");
    };
    const long long first = loadFrame(7);
    // One second of latency is 60 frames, and up to one second of jitter adds at most 60 more.
    EXPECT_GE(first, 60);
    EXPECT_LE(first, 120);
    EXPECT_EQ(loadFrame(7), first);
}

TEST(AdNetwork, ChanceComesFromTheWorldsSeededRandomSource) {
    auto outcomes = [](std::uint64_t seed) {
        AdWorld a;
        a.w.random().reseed(seed);
        a.service->settings().simulator.fillRate = 0.5f;
        engine::InterstitialAd ad(a.w, "unit/a");
        ad.setListener(*a.probe);
        for (int i = 0; i < 16; ++i) {
            ad.loadAd(testRequest());
            // Sixty frames let each load finish before the next begins; a shorter step would have
            // the next load replace it and leave fewer than 16 results.
            a.w.step(60);
        }
        return a.probe->kinds();
    };
    const Lines first = outcomes(42);
    ASSERT_EQ(first.size(), 16u);
    EXPECT_EQ(outcomes(42), first) << "a seeded run repeats";
    int filled = 0;
    for (const auto& k : first) filled += k == "loaded";
    // Both outcomes must occur at a fill rate of one half. The fixed seed keeps this from failing
    // by chance.
    EXPECT_GT(filled, 0);
    EXPECT_LT(filled, 16);

    // A network that always fills, without jitter, leaves the game's random sequence alone.
    AdWorld a;
    a.w.random().reseed(9);
    engine::InterstitialAd ad(a.w, "unit/a");
    ad.loadAd(testRequest());
    a.w.step(61);
    engine::Random fresh(9);
    // Both generators started from seed 9, so a single draw made during the load would put the
    // world's one ahead and the values would differ.
    EXPECT_EQ(a.w.random().nextU64(), fresh.nextU64());
}

TEST(AdNetwork, ANewLoadReplacesOneUnderWayAndEveryRequestIsCounted) {
    AdWorld a;
    engine::InterstitialAd ad(a.w, "unit/a");
    ad.setListener(*a.probe);
    ad.loadAd(testRequest());
    a.w.step(30);
    ad.loadAd(testRequest());
    a.w.step(120);
    // The first load was due at frame 60. Its replacement, requested at frame 30, arrives at 90,
    // and stepping on to 150 leaves time for a stray second event to show.
    EXPECT_EQ(a.probe->heard, (Lines{"90 loaded"}));
    // The replaced request still counts.
    EXPECT_EQ(a.service->loadRequests(engine::AdFormat::Interstitial), 2);
    EXPECT_EQ(a.service->loadRequests(engine::AdFormat::RewardedVideo), 0);
}

TEST(AdNetwork, EventsOfAnAdvertDestroyedMeanwhileAreDropped) {
    AdWorld a;
    auto ad = std::make_unique<engine::InterstitialAd>(a.w, "unit/a");
    ad->setListener(*a.probe);
    ad->loadAd(testRequest());
    EXPECT_EQ(a.service->liveAds(engine::AdFormat::Interstitial), 1);
    // Destroys the advert with its load pending; the 120 frames below run well past the time it
    // was due.
    ad.reset();
    EXPECT_EQ(a.service->liveAds(engine::AdFormat::Interstitial), 0);
    a.w.step(120);
    EXPECT_TRUE(a.probe->heard.empty());
}

TEST(AdNetwork, TheListenerSlotHoldsOneListenerAndTellsTheOneItReplaces) {
    AdWorld a(R"({"name": "Second", "components": [{"type": "AdProbe"}]})");
    auto* second = a.w.find("Second")->getComponent<ads_test::AdProbe>();
    engine::RewardBasedVideoAd& video = engine::RewardBasedVideoAd::instance(a.w);
    // Created before the listeners are set, so that the takeover message is captured.
    engine::LogCapture log;
    video.setListener(*a.probe);
    video.setListener(*a.probe);
    EXPECT_FALSE(a.probe->replaced) << "taking the slot twice is no change";
    video.setListener(*second);
    EXPECT_TRUE(a.probe->replaced);
    EXPECT_TRUE(log.contains("\"Second\" (AdProbe) takes the listener slot from \"Probe\" (AdProbe)"));
    // Removal succeeds only for the current holder, so a late cleanup by the old listener leaves
    // the new one in place.
    EXPECT_FALSE(video.removeListener(*a.probe)) << "the old listener cannot free the new one's slot";
    video.loadAd(testRequest(), "unit/video");
    a.w.step(60);
    EXPECT_TRUE(a.probe->heard.empty());
    EXPECT_EQ(second->kinds(), (Lines{"loaded"}));

    // A removed listener is never called.
    a.w.destroy(&second->gameObject());
    a.w.step();
    // Destroying the listener's object empties the slot without a removeListener call, and the
    // earlier listener does not get it back.
    EXPECT_EQ(video.listenerComponent(), nullptr);
    video.loadAd(testRequest(), "unit/video");
    a.w.step(60);
    EXPECT_TRUE(a.probe->heard.empty());
}
