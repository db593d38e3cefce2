// A shown advert: what covers the screen, that the game stands still behind it, how it is closed
// and what a rewarded video pays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/banner_view.hpp"
#include "engine/ads/interstitial_ad.hpp"
#include "engine/ads/reward_based_video_ad.hpp"
#include "engine/ads_test_support.hpp"
#include "engine/audio/master_volume.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/platform_events.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"

using ads_test::AdWorld;
using engine::PlatformEvent;
using engine::Vec2;
using Lines = std::vector<std::string>;

namespace {

// A game button in the middle of the screen and another at the bottom centre, both counting
// clicks on the probe.
const char* kGameUi = R"({"name": "GameCanvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [
    {"name": "GameButton", "components": [
        {"type": "RectTransform", "sizeDelta": [300, 300]}, {"type": "Image"},
        {"type": "Button", "onClick": [{"target": "Probe", "op": "Click"}]}]},
    {"name": "LowButton", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "sizeDelta": [200, 60]},
        {"type": "Image"}, {"type": "Button", "onClick": [{"target": "Probe", "op": "Click"}]}]}]})";

engine::AdRequest request() { return engine::AdRequest::Builder().addTestDevice(engine::AdRequest::kTestDeviceSimulator).build(); }

// The event queue is global to the process, so it is emptied on both sides of each test. A tap
// left unread by one test would otherwise reach the buttons of the next.
class AdShow : public ::testing::Test {
protected:
    void SetUp() override { engine::PlatformEventQueue::global().clear(); }
    void TearDown() override { engine::PlatformEventQueue::global().clear(); }

    // Queues a press and its release together, so a single step() afterwards handles the whole
    // tap. Nothing happens until that step.
    static void tap(Vec2 p) {
        PlatformEvent down{};
        down.kind = PlatformEvent::Kind::PointerDown;
        down.pointerId = 1;
        down.position = p;
        // The copy keeps pointer id and position, so the release belongs to the press and lands on
        // the same spot.
        PlatformEvent up = down;
        up.kind = PlatformEvent::Kind::PointerUp;
        engine::PlatformEventQueue::global().push(down);
        engine::PlatformEventQueue::global().push(up);
    }
    static void backKey() {
        PlatformEvent back{};
        back.kind = PlatformEvent::Kind::Back;
        engine::PlatformEventQueue::global().push(back);
    }
    // The object must exist and carry a RectTransform, as neither lookup is checked for null.
    static Vec2 centreOf(testing_support::TestWorld& w, const char* name) {
        const engine::RectF& r = w.find(name)->getComponent<engine::RectTransform>()->screenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    // Each line reads "FRAME click NAME". The frames are absolute frame counts, which is why
    // callers add their offsets to a frameCount read earlier. A failed ASSERT here leaves this
    // helper but not the calling test.
    static void script(testing_support::TestWorld& w, const std::string& lines) {
        engine::InputScript s;
        std::vector<std::string> errors;
        ASSERT_TRUE(engine::parseInputScript("ads.txt", "burstrunner-input 1\n" + lines, s, errors)) << errors.front();
        w.ensureSubsystem<engine::InputSystem>().playScript(s);
    }
    // Looks among inactive objects too, so a label can be read whether or not it is on the screen.
    static std::string text(testing_support::TestWorld& w, const char* name) {
        return w.findIncludingInactive(name)->getComponent<engine::Text>()->text;
    }
    // A missing object counts as not shown, so callers need not know whether the overlay has been
    // created yet.
    static bool shown(testing_support::TestWorld& w, const char* name) {
        engine::GameObject* go = w.find(name);
        return go && go->activeInHierarchy();
    }
};

}  // namespace

TEST_F(AdShow, AnInterstitialCoversTheScreenAndTheGameStandsStillUntilItIsClosed) {
    AdWorld a(kGameUi);
    // A value other than full volume, so that the check after closing can tell a restored volume
    // from one merely set to 1.
    engine::setMasterVolume(0.6f);
    engine::InterstitialAd ad(a.w, "unit/a");
    ad.setListener(*a.probe);
    EXPECT_FALSE(ad.show()) << "nothing is shown before it has loaded";
    ad.loadAd(request());
    ASSERT_TRUE(a.stepUntil("loaded"));
    ASSERT_TRUE(ad.show());
    EXPECT_FALSE(ad.isLoaded()) << "a shown advert is used up";
    // Due after 0.1 s of game time, about six frames. The advert stands for 130 frames, so the
    // call would come far too early if covered time counted.
    a.probe->invoke("Invoked", 0.1f);
    const std::int32_t updates = a.probe->updates;
    const double gameTime = a.w.time().time;
    // The script lines below count from this frame. The first step() after show() is frame shownAt
    // + 1.
    const long long shownAt = a.w.time().frameCount;

    a.w.step();
    EXPECT_EQ(a.probe->kinds(), (Lines{"loaded", "opening"}));
    EXPECT_TRUE(a.w.frozen());
    EXPECT_EQ(engine::masterVolume(), 0.0f) << "the game is silent behind the advert";
    // The overlay covers the whole screen, says what it is and counts down.
    const engine::RectF& cover = a.w.find("AdScreen")->getComponent<engine::RectTransform>()->screenRect();
    const Vec2 screen = engine::screenSize();
    EXPECT_EQ(cover.x, 0);
    EXPECT_EQ(cover.y, 0);
    EXPECT_EQ(cover.w, screen.x);
    EXPECT_EQ(cover.h, screen.y);
    EXPECT_EQ(text(a.w, "AdLabelText"), "Advertisement");
    // The countdown rounds up. The advert can be closed after 2 s, or 120 frames, and one frame in
    // there are about 1.98 s left, shown as 2.
    EXPECT_EQ(text(a.w, "AdCountdown"), "You can close this advert in 2 s");
    EXPECT_FALSE(shown(a.w, "AdCloseButton"));

    // Neither a touch on the game's button nor a script line reaches it; the close button is not
    // there yet, so a line naming it does nothing.
    tap(centreOf(a.w, "GameButton"));
    // Four lines: at +20 the covered game button, at +30 the close button before it appears, at
    // +130 the close button in earnest, and at +131 the game button once play goes on.
    script(a.w, std::to_string(shownAt + 20) + " click GameButton\n" + std::to_string(shownAt + 30) + " click AdCloseButton\n" +
                    std::to_string(shownAt + 130) + " click AdCloseButton\n" + std::to_string(shownAt + 131) +
                    " click GameButton\n");
    // Now at frame +71, with 49 frames or about 0.8 s left, which rounds up to 1.
    a.w.step(70);
    EXPECT_EQ(text(a.w, "AdCountdown"), "You can close this advert in 1 s");
    // Frame +121 is just past the 120 frames of waiting. Updates, clicks, the scheduled call and
    // game time must all be where they were when the advert was shown.
    a.w.step(50);
    EXPECT_TRUE(shown(a.w, "AdCloseButton"));
    EXPECT_EQ(a.probe->updates, updates);
    EXPECT_EQ(a.probe->invoked, 0);
    EXPECT_EQ(a.probe->clicks, 0);
    EXPECT_EQ(a.w.time().time, gameTime);

    // Frame shownAt + 130 closes it; that frame still stands, the next one plays on.
    a.w.step(8);
    EXPECT_EQ(a.probe->kinds(), (Lines{"loaded", "opening"}));
    a.w.step();
    EXPECT_EQ(a.probe->kinds(), (Lines{"loaded", "opening", "closed"}));
    EXPECT_FALSE(shown(a.w, "AdScreen"));
    EXPECT_FALSE(a.w.frozen());
    EXPECT_EQ(engine::masterVolume(), 0.6f);
    // The world is no longer frozen, yet the game has not been updated in the closing frame.
    EXPECT_EQ(a.probe->updates, updates);
    a.w.step();
    EXPECT_EQ(a.probe->updates, updates + 1);
    // Exactly one click, from the line at +131. The tap and the line at +20 were discarded, not
    // saved up until the advert closed.
    EXPECT_EQ(a.probe->clicks, 1) << "the game's buttons take input again";
    a.w.step(6);
    EXPECT_EQ(a.probe->invoked, 1) << "the scheduled call kept its place in game time";
    // The master volume is not part of the world, so it is put back for the tests that follow.
    engine::setMasterVolume(1);
}

TEST_F(AdShow, TheCloseButtonTakesATouchAndNothingUnderTheAdvertDoes) {
    AdWorld a(kGameUi);
    engine::InterstitialAd ad(a.w, "unit/a");
    ad.setListener(*a.probe);
    ad.loadAd(request());
    ASSERT_TRUE(a.stepUntil("loaded"));
    // A finger holds a game button when the advert comes up: it is let go, without a click.
    PlatformEvent hold{};
    // A press with no release, under another pointer id than the one tap() uses, so the finger
    // stays down across the next steps.
    hold.kind = PlatformEvent::Kind::PointerDown;
    hold.pointerId = 2;
    hold.position = centreOf(a.w, "GameButton");
    engine::PlatformEventQueue::global().push(hold);
    a.w.step();
    ASSERT_TRUE(a.w.find("GameButton")->getComponent<engine::Button>()->isPressed());
    ad.show();
    // The step after show() drops both the button's pressed state and the UI's record of the
    // pointer. If either stayed, a later release could still count as a click.
    a.w.step();
    EXPECT_FALSE(a.w.find("GameButton")->getComponent<engine::Button>()->isPressed());
    EXPECT_EQ(engine::UiSystem::ensure(a.w).pointersDown(), 0u);
    // Together with the step above this makes 121 frames, one more than the 2 s before the close
    // button appears.
    a.w.step(120);
    ASSERT_TRUE(shown(a.w, "AdCloseButton"));
    // Unlike the middle button, this one sits at the bottom edge, so the cover must also hold away
    // from the centre.
    tap(centreOf(a.w, "LowButton"));
    a.w.step();
    EXPECT_EQ(a.probe->clicks, 0);
    tap(centreOf(a.w, "AdCloseButton"));
    a.w.step();
    EXPECT_EQ(a.probe->kinds().back(), "closed");
    a.w.step();
    tap(centreOf(a.w, "GameButton"));
    a.w.step();
    // The count of one covers the whole test: neither the held finger nor the tap under the advert
    // added a click.
    EXPECT_EQ(a.probe->clicks, 1);
}

TEST_F(AdShow, ARewardedVideoPaysWhenWatchedToTheEndAndOnlyThenOffersToClose) {
    AdWorld a;
    engine::RewardBasedVideoAd& video = engine::RewardBasedVideoAd::instance(a.w);
    video.setListener(*a.probe);
    video.loadAd(request(), "unit/video");
    ASSERT_TRUE(a.stepUntil("loaded"));
    ASSERT_TRUE(video.show());
    // The video lasts 5 s, so the reward is due at shownAt + 300.
    const long long shownAt = a.w.time().frameCount;
    a.w.step();
    EXPECT_EQ(text(a.w, "AdCountdown"), "Reward in 5 s");
    EXPECT_EQ(text(a.w, "AdTitle"), "Burst Runner Test Video");
    // Ends on frame +299, the last one without a reward. The single step that follows reaches
    // +300, which pins the payment to its exact frame.
    a.w.step(298);
    EXPECT_FALSE(shown(a.w, "AdCloseButton"));
    EXPECT_EQ(a.probe->kinds(), (Lines{"loaded", "opening", "started"}));
    a.w.step();
    // The recorded entry is "rewarded coins 10". frameOf() compares the beginning alone, so the
    // kind of event is enough to find it.
    EXPECT_EQ(a.probe->frameOf("rewarded"), shownAt + 300);
    EXPECT_TRUE(shown(a.w, "AdCloseButton"));
    EXPECT_EQ(text(a.w, "AdCountdown"), "Reward earned. You can close the video now.");
    script(a.w, std::to_string(shownAt + 310) + " click AdCloseButton\n");
    // Runs to frame +312, past the scripted close at +310. The reward is heard before the closing,
    // and just once.
    a.w.step(12);
    EXPECT_EQ(a.probe->kinds(), (Lines{"loaded", "opening", "started", "rewarded coins 10", "closed"}));
    EXPECT_FALSE(a.w.frozen());
    EXPECT_FALSE(video.isLoaded()) << "a new video must be requested";
}

TEST_F(AdShow, AVideoClosedEarlyWithTheBackKeyPaysNothing) {
    AdWorld a;
    engine::RewardBasedVideoAd& video = engine::RewardBasedVideoAd::instance(a.w);
    video.setListener(*a.probe);
    video.loadAd(request(), "unit/video");
    ASSERT_TRUE(a.stepUntil("loaded"));
    video.show();
    // Two of the five seconds have been played, so the close button is not offered yet. The back
    // key closes the video all the same.
    a.w.step(120);
    backKey();
    a.w.step();
    EXPECT_EQ(a.probe->kinds(), (Lines{"loaded", "opening", "started", "closed"}));
    // Ten more seconds, well past the moment when the full video would have paid. A reward still
    // pending inside the network would show up here.
    a.w.step(600);
    EXPECT_EQ(a.probe->kinds().size(), 4u) << "no reward comes later either";
    EXPECT_FALSE(a.w.frozen());
}

TEST_F(AdShow, LearnMoreLeavesTheApplicationAndASecondAdvertWaitsItsTurn) {
    AdWorld a;
    engine::InterstitialAd first(a.w, "unit/a");
    engine::InterstitialAd second(a.w, "unit/b");
    // The second advert gets no listener, so everything the probe hears comes from the first.
    first.setListener(*a.probe);
    first.loadAd(request());
    second.loadAd(request());
    // Waits for the first advert alone. Both were requested in the same frame and the steady
    // network takes one second for each, so the second is ready too.
    ASSERT_TRUE(a.stepUntil("loaded"));
    ASSERT_TRUE(first.show());
    // Must exist before the refused show(), as it is there to catch the message that call logs.
    engine::LogCapture log;
    EXPECT_FALSE(second.show());
    EXPECT_TRUE(log.contains("another advert already covers the screen"));
    EXPECT_TRUE(second.isLoaded()) << "it stays ready for later";
    a.w.step();
    // The next frame, so a single step carries out the click.
    script(a.w, std::to_string(a.w.time().frameCount + 1) + " click AdLearnMoreButton\n");
    a.w.step();
    // There is no "closed" entry: leaving for the advertiser's page does not take the advert off
    // the screen.
    EXPECT_EQ(a.probe->kinds(), (Lines{"loaded", "opening", "left"}));
}

TEST_F(AdShow, DestroyingTheShownAdvertTakesItOffTheScreen) {
    AdWorld a;
    // Held by pointer so that the test can destroy the advert while it is on the screen.
    auto ad = std::make_unique<engine::InterstitialAd>(a.w, "unit/a");
    ad->loadAd(request());
    // No listener is set, so the test waits by counting: 60 frames are the one second the steady
    // network needs.
    a.w.step(60);
    ASSERT_TRUE(ad->show());
    a.w.step();
    ASSERT_TRUE(shown(a.w, "AdScreen"));
    ad.reset();
    // No step lies between the destruction and these checks. The destructor itself has to release
    // the cover and the freeze, not some later frame.
    EXPECT_FALSE(a.service->coversGame());
    EXPECT_FALSE(a.w.frozen());
    EXPECT_FALSE(shown(a.w, "AdScreen"));
}

TEST_F(AdShow, ABannerIsAStripAtTheBottomThatLeavesTheGameRunningAndTouchable) {
    AdWorld a(kGameUi);
    auto banner = std::make_unique<engine::BannerView>(a.w, "unit/banner", engine::AdSize::Banner, engine::AdPosition::Bottom);
    banner->setListener(*a.probe);
    banner->loadAd(request());
    // One frame short of the one-second load. The 60th step brings the strip up with no call to
    // show(), unlike an interstitial.
    a.w.step(59);
    EXPECT_EQ(a.w.find("AdBanner"), nullptr) << "not before it has loaded";
    a.w.step();
    ASSERT_TRUE(shown(a.w, "AdBanner"));
    EXPECT_EQ(text(a.w, "AdBannerText"), "Advertisement - Burst Runner Test Ad");
    const engine::RectF& strip = a.w.find("AdBanner")->getComponent<engine::RectTransform>()->screenRect();
    const Vec2 screen = engine::screenSize();
    // Screen y grows downwards, so the lower edge of the strip is y + h and must meet the screen
    // height.
    EXPECT_FLOAT_EQ(strip.y + strip.h, screen.y);
    EXPECT_FLOAT_EQ(strip.x + strip.w / 2, screen.x / 2);
    EXPECT_LT(strip.h, screen.y / 8);
    EXPECT_FALSE(a.w.frozen());
    // The strip covers the low button but lets the touch through.
    const std::int32_t updates = a.probe->updates;
    tap(centreOf(a.w, "LowButton"));
    a.w.step();
    // Both parts matter: the click passed through the strip, and the game was updated in that same
    // frame.
    EXPECT_EQ(a.probe->clicks, 1);
    EXPECT_EQ(a.probe->updates, updates + 1);

    banner->hide();
    a.w.step();
    EXPECT_FALSE(shown(a.w, "AdBanner"));
    banner->show();
    a.w.step();
    EXPECT_TRUE(shown(a.w, "AdBanner"));
    banner.reset();
    // Checked without a step, since destroying the view must clear the strip at once.
    EXPECT_FALSE(shown(a.w, "AdBanner"));
    // Hiding, showing and destroying a banner report nothing. "opening" and "closed" do not occur
    // here.
    EXPECT_EQ(a.probe->kinds(), (Lines{"loaded"}));
}

TEST_F(AdShow, TheOverlaySurvivesASceneLoad) {
    AdWorld a;
    engine::BannerView banner(a.w, "unit/banner", engine::AdSize::Banner, engine::AdPosition::Top);
    banner.loadAd(request());
    a.w.step(60);
    ASSERT_TRUE(shown(a.w, "AdBanner"));
    EXPECT_FLOAT_EQ(a.w.find("AdBanner")->getComponent<engine::RectTransform>()->screenRect().y, 0);
    // The new scene holds a single unrelated object. The strip can remain only if the overlay does
    // not belong to the scene being replaced.
    a.w.load(R"({"objects": [{"name": "Other"}]})");
    a.w.step();
    EXPECT_TRUE(shown(a.w, "AdBanner"));
}
