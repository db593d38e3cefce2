#include "game_player.hpp"

#include <algorithm>

#include "app/headless.hpp"
#include "app/options.hpp"
#include "engine/platform/paths.hpp"
#include "engine/platform/screen.hpp"
#include "engine/store/save_store.hpp"

namespace e2e {

GamePlayer::GamePlayer(const std::string& saveDir, const std::string& scene, const std::string& saveState) {
    app::Options o;  // the program's defaults: seed 1, 1280x720
    o.headless = true;
    o.saveDir = saveDir;
    o.scene = scene;
    o.saveState = saveState;
    engine::setScreenSize(o.width, o.height);
    engine::setSaveDirOverride(saveDir);
    engine::reopenSaveStore();
    if (!app::prepareWorld(world_, o)) problem("the world could not be set up");
    // A load error later on is the test's failure, not the end of the test program.
    world_.onFatal = [this](const std::string& msg) { problem(msg); };
    input_ = &world_.ensureSubsystem<engine::InputSystem>();
}

GamePlayer::~GamePlayer() {
    engine::saveStore().close();
    engine::setSaveDirOverride("");
}

void GamePlayer::problem(const std::string& what) {
    problems_.push_back("frame " + std::to_string(frame()) + ", scene " + scene() + ": " + what);
}

std::vector<std::string> GamePlayer::errorsLogged() const {
    std::vector<std::string> out;
    for (const engine::LogEntry& e : log_.entries()) {
        if (e.level == engine::LogLevel::Error) out.push_back(e.text);
    }
    return out;
}

void GamePlayer::queue(engine::InputScriptLine line) {
    // After the lines of the same frame already queued, in the order given.
    auto at = std::upper_bound(queue_.begin() + static_cast<std::ptrdiff_t>(next_), queue_.end(), line.frame,
                               [](std::int64_t f, const engine::InputScriptLine& l) { return f < l.frame; });
    queue_.insert(at, std::move(line));
}

namespace {
// The taps that answer what holds the game still; everything else waits while it holds.
bool answersAHold(const engine::InputScriptLine& l) {
    return l.event.object == "AdCloseButton" || l.event.object == "TapArea";
}
constexpr int kReadingFrames = 20;  // a page read, then tapped
}  // namespace

bool GamePlayer::holdsTheGame() const {
    // An advert freezes the world; a story dialog stops its time (from the frame after it opens
    // through the frame of the tap that closes it, as a frame's time is taken before its taps).
    return world_.frozen() || (dialogOpen_ && world_.time().timeScale == 0);
}

void GamePlayer::step() {
    const std::int64_t due = frame() + 1;
    if (holdsTheGame()) {
        ++framesHeld_;
        // What the player meant to do next waits, so the route meets the game as it would have
        // in a run without the advert or the dialog.
        for (std::size_t i = next_; i < queue_.size(); ++i) {
            if (!answersAHold(queue_[i])) ++queue_[i].frame;
        }
        std::stable_sort(queue_.begin() + static_cast<std::ptrdiff_t>(next_), queue_.end(),
                         [](const engine::InputScriptLine& a, const engine::InputScriptLine& b) { return a.frame < b.frame; });
    }
    engine::InputScript now;
    now.path = "game player";
    while (next_ < queue_.size() && queue_[next_].frame <= due) {
        engine::InputScriptLine l = queue_[next_++];
        l.frame = due;
        now.lines.push_back(std::move(l));
    }
    if (!now.lines.empty()) input_->playScript(std::move(now));
    world_.runFrame(1.0f / 60.0f);
    if (!input_->scriptError().empty()) {
        problem(input_->scriptError());
        input_->playScript({});
    }
    closeAdvert();
    readDialog();
}

void GamePlayer::readDialog() {
    const bool open = shown("DialogPanel");
    if (open && !dialogOpen_) ++dialogsRead_;
    dialogOpen_ = open;
    if (!open && pageTapQueued_ >= 0) {
        // Closed: a tap meant for the next page is not made.
        queue_.erase(std::remove_if(queue_.begin() + static_cast<std::ptrdiff_t>(next_), queue_.end(),
                                    [](const engine::InputScriptLine& l) { return l.event.object == "TapArea"; }),
                     queue_.end());
    }
    if (!open || world_.frozen()) {
        pageTapQueued_ = -1;
        return;
    }
    // Each page is read, then tapped: the first tap shows a line still being written in full.
    if (pageTapQueued_ > frame()) return;
    ++pagesTapped_;
    engine::InputScriptLine l;
    l.frame = frame() + kReadingFrames;
    l.event.kind = engine::InputEvent::Kind::Click;
    l.event.object = "TapArea";
    queue(std::move(l));
    pageTapQueued_ = frame() + kReadingFrames;
}

void GamePlayer::closeAdvert() {
    // The close button shows once the advert may be closed; one tap, as a player's.
    if (!shown("AdCloseButton")) {
        advertCloseQueued_ = -1;
        return;
    }
    if (advertCloseQueued_ >= 0) return;
    engine::InputScriptLine l;
    l.frame = frame() + 1;
    l.event.kind = engine::InputEvent::Kind::Click;
    l.event.object = "AdCloseButton";
    queue(std::move(l));
    advertCloseQueued_ = frame() + 1;
    ++advertsClosed_;
}

bool GamePlayer::stepUntil(const std::function<bool()>& done, int limit, const std::string& what) {
    // Frames held by an advert or a dialog do not count: the limit is on frames of play. An
    // advert may be closed after seconds and each page is tapped, so a hold ends; a bound on all
    // frames is kept all the same.
    const std::int64_t heldBefore = framesHeld_;
    const std::int64_t bound = 4 * static_cast<std::int64_t>(limit) + 3600;
    for (std::int64_t n = 0; n - (framesHeld_ - heldBefore) < limit && n < bound; ++n) {
        if (done()) return true;
        step();
    }
    if (done()) return true;
    problem("waited " + std::to_string(limit) + " frames of play for " + what);
    return false;
}

void GamePlayer::stepFrames(int n) {
    for (int i = 0; i < n; ++i) step();
}

bool GamePlayer::shown(const std::string& name) const {
    const engine::GameObject* go = world_.find(name);
    return go && go->activeInHierarchy() && !go->isDestroyed();
}

bool GamePlayer::tap(const std::string& name, int waitLimit) {
    if (!stepUntil([&] { return shown(name) && !world_.frozen(); }, waitLimit, "\"" + name + "\" to show")) return false;
    engine::InputScriptLine l;
    l.frame = frame() + 1;
    l.event.kind = engine::InputEvent::Kind::Click;
    l.event.object = name;
    queue(std::move(l));
    const std::size_t before = problems_.size();
    step();
    return problems_.size() == before;
}

bool GamePlayer::reach(const std::string& sceneName, int limit) {
    return stepUntil([&] { return scene() == sceneName; }, limit, "scene \"" + sceneName + "\"");
}

void GamePlayer::playRoute(const engine::InputScript& route, std::int64_t sceneStart) {
    for (engine::InputScriptLine l : route.lines) {
        l.frame += sceneStart;
        queue(std::move(l));
    }
}

}  // namespace e2e
