/*
 * Builds the advert canvas once and afterwards only switches and edits it. Each call of show()
 * takes a complete picture of what should be visible, builds the canvas if there is none and the
 * picture has something in it, then applies the strip and the full-screen part separately. Objects
 * are held by references that are tested before use, because the world may have removed them.
 */
#include "engine/ads/simulated_ad_screen.hpp"

#include <string>

#include "engine/ads/ad_overlay.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace engine {
namespace {

// Canvas units per density-independent pixel of a banner size, on the 1920 x 1080 reference.
constexpr float kUnitsPerDp = 2.0f;

const Color kInk{0.08f, 0.09f, 0.12f, 1};
const Color kPaper{0.96f, 0.96f, 0.93f, 1};
const Color kBadge{0.98f, 0.80f, 0.20f, 1};
const Color kAccent{0.22f, 0.56f, 0.96f, 1};

// Anchors are fractions of the parent and the pivot a fraction of the object, so {1, 1} for all
// three with position {-30, -30} sits 30 units in from the top right corner.
RectTransform& place(GameObject& go, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
    auto* r = go.addComponent<RectTransform>();
    r->anchorMin = anchorMin;
    r->anchorMax = anchorMax;
    r->pivot = pivot;
    r->anchoredPosition = position;
    r->sizeDelta = size;
    return *r;
}

// Anchors at opposite corners with no extra size make the object follow its parent's size.
void fill(GameObject& go) { place(go, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}); }

// takesTouches decides whether the image stops a tap or lets it through to what lies behind.
Image& paint(GameObject& go, Color c, bool takesTouches, float corner = 0) {
    auto* i = go.addComponent<Image>();
    i->color = c;
    i->raycastTarget = takesTouches;
    i->cornerRadius = corner;
    return *i;
}

Text& write(GameObject& go, const char* s, float size, Color c, bool bold) {
    auto* t = go.addComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->color = c;
    t->bold = bold;
    t->alignment = TextAnchor::MiddleCenter;
    return *t;
}

GameObject& labelled(World& w, GameObject& parent, const char* name, const char* caption, float size, Color c,
                     bool bold) {
    GameObject* label = w.createObject(name, &parent);
    fill(*label);
    write(*label, caption, size, c, bold);
    return *label;
}

// Adds no RectTransform, so the caller must place() the result. The click is bound to an operation
// on root, since the AdOverlay component named in op sits there and not on the button.
GameObject& button(World& w, GameObject& parent, GameObject& root, const char* name, const char* op, const char* caption,
                   Color face, Color ink) {
    GameObject* b = w.createObject(name, &parent);
    paint(*b, face, true, 18);
    auto* button = b->addComponent<Button>();
    button->hitPadding = 12;
    button->onClick.push_back(UiBinding{ObjectRef(&root), op});
    labelled(w, *b, (std::string(name) + "Text").c_str(), caption, 44, ink, true);
    return *b;
}

}  // namespace

// An empty reference means the canvas was never built or is already gone, so there is nothing to
// destroy.
SimulatedAdScreen::~SimulatedAdScreen() {
    if (GameObject* r = root_.get(); r && r->world()) r->world()->destroy(r);
}

void SimulatedAdScreen::build(World& w) {
    GameObject& root = *w.createObject("AdOverlay");
    // Kept across scene loads, so an advert on the screen survives a scene change.
    w.dontDestroyOnLoad(&root);
    root.addComponent<Canvas>()->sortingOrder = kSortingOrder;
    auto* scaler = root.addComponent<CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 0.5f;
    root.addComponent<AdOverlay>();
    root_ = &root;

    GameObject& banner = *w.createObject("AdBanner", &root);
    // Starting size for a 320 x 50 banner at two units per pixel; show() sets the real one.
    bannerRect_ = &place(banner, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {640, 100});
    // The strip lets touches through: it must never take a tap meant for the game's buttons.
    paint(banner, kPaper, false);
    labelled(w, banner, "AdBannerText", "Advertisement - Burst Runner Test Ad", 26, kInk, true);
    banner.setActive(false);
    banner_ = &banner;

    GameObject& screen = *w.createObject("AdScreen", &root);
    fill(screen);
    // Takes touches, so taps on the backdrop do not reach the game.
    paint(screen, kInk, true);
    screen_ = &screen;

    GameObject& badge = *w.createObject("AdLabel", &screen);
    place(badge, {0, 1}, {0, 1}, {0, 1}, {40, -30}, {360, 70});
    paint(badge, kBadge, false, 10);
    labelled(w, badge, "AdLabelText", "Advertisement", 38, kInk, true);

    GameObject& title = *w.createObject("AdTitle", &screen);
    place(title, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {1500, 140});
    title_ = &write(title, "", 84, kPaper, true);

    GameObject& body = *w.createObject("AdBody", &screen);
    place(body, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {1500, 100});
    body_ = &write(body, "", 40, Color{0.75f, 0.78f, 0.84f, 1}, false);

    GameObject& bar = *w.createObject("AdProgressBar", &screen);
    place(bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -90}, {1000, 24});
    paint(bar, Color{0.25f, 0.27f, 0.33f, 1}, false, 12);
    // A child of the bar, so hiding the bar for interstitials hides it too.
    GameObject& progress = *w.createObject("AdProgress", &bar);
    fill(progress);
    progress_ = &paint(progress, kAccent, false);
    progressBar_ = &bar;

    GameObject& countdown = *w.createObject("AdCountdown", &screen);
    place(countdown, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -170}, {1500, 80});
    countdown_ = &write(countdown, "", 44, kPaper, false);

    GameObject& learn = button(w, screen, root, "AdLearnMoreButton", "AdOverlay.LearnMore", "Learn more", kAccent, kPaper);
    place(learn, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 90}, {420, 110});

    GameObject& close = button(w, screen, root, "AdCloseButton", "AdOverlay.Close", "Close", kPaper, kInk);
    place(close, {1, 1}, {1, 1}, {1, 1}, {-30, -30}, {240, 100});
    closeButton_ = &close;

    // Both parts start hidden; show() switches on what the picture asks for.
    screen.setActive(false);
}

void SimulatedAdScreen::hideBanner() {
    if (GameObject* b = banner_.get()) b->setActive(false);
}

void SimulatedAdScreen::hideFullScreen() {
    if (GameObject* s = screen_.get()) s->setActive(false);
    // Forgets the last picture, so the next advert writes its texts even if its numbers match.
    lastFullScreen_ = false;
}

void SimulatedAdScreen::show(World& world, const AdScreenView& v) {
    if (!root_) {
        // A game that shows no advert never gets the canvas.
        if (!v.fullScreen && !v.banner) return;
        build(world);
    }
    if (GameObject* b = banner_.get()) {
        b->setActive(v.banner);
        if (RectTransform* r = bannerRect_.get(); r && v.banner) {
            const bool top = v.bannerPosition == AdPosition::Top;
            // One point serves as both anchors and pivot: {0.5, 1} hangs the strip from the top
            // edge, {0.5, 0} stands it on the bottom.
            r->anchorMin = r->anchorMax = r->pivot = Vec2{0.5f, top ? 1.0f : 0.0f};
            r->sizeDelta = Vec2{static_cast<float>(v.bannerSize.width) * kUnitsPerDp,
                                static_cast<float>(v.bannerSize.height) * kUnitsPerDp};
        }
    }
    GameObject* screen = screen_.get();
    if (!screen) return;
    screen->setActive(v.fullScreen);
    if (!v.fullScreen) {
        lastFullScreen_ = false;
        return;
    }
    const bool video = v.format == AdFormat::RewardedVideo;
    // Set before the early return below, since the bar moves from frame to frame while the texts
    // change about once a second.
    if (Image* p = progress_.get()) p->fillAmount = video ? v.progress : 0;
    if (GameObject* bar = progressBar_.get()) bar->setActive(video);
    // Every value that the texts and the close button depend on must be compared here, or a change
    // to it would not appear.
    if (lastFullScreen_ && lastFormat_ == v.format && lastSeconds_ == v.secondsLeft && lastClosable_ == v.closable) return;
    lastFullScreen_ = true;
    lastFormat_ = v.format;
    lastSeconds_ = v.secondsLeft;
    lastClosable_ = v.closable;
    if (Text* t = title_.get()) t->text = video ? "Burst Runner Test Video" : "Burst Runner Test Ad";
    if (Text* t = body_.get()) t->text = "A sample advert from the simulated ad network.";
    if (Text* t = countdown_.get()) {
        const std::string n = std::to_string(v.secondsLeft);
        if (video) {
            t->text = v.closable ? "Reward earned. You can close the video now." : "Reward in " + n + " s";
        } else {
            t->text = v.closable ? "You can close this advert now." : "You can close this advert in " + n + " s";
        }
    }
    if (GameObject* c = closeButton_.get()) c->setActive(v.closable);
}

}  // namespace engine
