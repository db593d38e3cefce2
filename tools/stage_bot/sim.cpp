/*
 * Steps a game world at a fixed 1/60 s and turns macros into timed button presses. A run begins
 * with start or load, which must succeed first because the other methods use the world and input
 * pointers it sets. From there advance builds press lines and hands them to frame, which stamps,
 * records and plays them, steps the world and calls observe. The running totals gathered by
 * observe are merged by report with a snapshot of the current world, and writeRoute prints the
 * recorded lines. A replay feeds a finished script instead, so it adds nothing to the recorded
 * route.
 */
#include "sim.hpp"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <algorithm>

#include "app/headless.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/platform/screen.hpp"
#include "game/player/player_controller.hpp"
#include "game/state/game_manager.hpp"

namespace stage_bot {
namespace {

// Counted per process, not per Sim, so report gives the total for everything logged since the sink
// was installed.
int gErrors = 0;
std::string gFirstError;

// Cuts text that is too long and still ends it with a zero, which the fixed char arrays in Report
// need.
void copyText(char* dst, std::size_t size, const std::string& s) {
    std::snprintf(dst, size, "%s", s.c_str());
}

// Live play and replay must step by the same amount, or a recorded frame number would no longer
// meet the same game state.
constexpr float kDt = 1.0f / 60.0f;

}  // namespace

void installLogCounter() {
    engine::setLogSink([](const engine::LogEntry& e) {
        if (e.level != engine::LogLevel::Error) return;
        if (gErrors++ == 0) gFirstError = e.text;
    });
}
int loggedErrors() { return gErrors; }
const std::string& firstLoggedError() { return gFirstError; }

bool Sim::load(const SimOptions& o, std::string& error) {
    // As burstrunner --headless sets itself up, so a route replays there frame for frame.
    engine::setScreenSize(1280, 720);
    world_ = std::make_unique<engine::World>();
    app::Options opt;
    opt.headless = true;
    opt.scene = o.scene;
    opt.seed = o.seed;
    opt.saveDir = o.saveDir;
    opt.saveState = o.saveState;
    if (!app::prepareWorld(*world_, opt)) {
        error = "cannot load the scene " + o.scene;
        return false;
    }
    scene_ = o.scene;
    // Borrowed from the world, so it is valid only as long as world_ is.
    input_ = &world_->ensureSubsystem<engine::InputSystem>();
    view_.build(*world_);
    stats_.bossStage = view_.bossStage() ? 1 : 0;
    return true;
}

bool Sim::start(const SimOptions& o, std::string& error) {
    if (!load(o, error)) return false;
    // At most 3000 frames, 50 seconds of game time. The check comes before the step, so a stage
    // that has already started runs no extra frame.
    for (int i = 0; i < 3000; ++i) {
        game::PlayerController* pc = findPlayer(*world_);
        if (pc && pc->GameStart) return true;
        std::vector<engine::InputScriptLine> none;
        frame(none);
    }
    error = "the stage never started (no player, or the start countdown never ended)";
    return false;
}

void Sim::line(std::vector<engine::InputScriptLine>& lines, engine::InputEvent::Kind k, const char* object) {
    engine::InputScriptLine l;
    l.event.kind = k;
    l.event.object = object;
    lines.push_back(std::move(l));
}

// Emits only the difference from what is held. Going from 5 (right and shoot) to 6 (left and
// shoot) gives Up on ButtonRight, then Down on ButtonLeft, and leaves shoot alone. held_ changes
// at once, so the caller must pass the lines on to frame.
void Sim::setHolds(std::vector<engine::InputScriptLine>& lines, std::uint8_t hold) {
    static const struct {
        std::uint8_t bit;
        const char* button;
    } kButtons[] = {{kLeft, "ButtonLeft"}, {kRight, "ButtonRight"}, {kShoot, "ButtonShoot"}};
    // Releases first, so a turn is one finger lifted and another put down.
    for (const auto& b : kButtons) {
        if ((held_ & b.bit) && !(hold & b.bit)) line(lines, engine::InputEvent::Kind::Up, b.button);
    }
    for (const auto& b : kButtons) {
        if (!(held_ & b.bit) && (hold & b.bit)) line(lines, engine::InputEvent::Kind::Down, b.button);
    }
    held_ = hold;
}

// Stamps the lines with the frame about to run. They stay in the caller's vector, which has to be
// cleared before the next call or the same presses would be sent again.
void Sim::frame(std::vector<engine::InputScriptLine>& lines) {
    const std::int64_t f = world_->time().frameCount + 1;
    if (!lines.empty()) {
        engine::InputScript s;
        s.path = "bot";
        for (auto& l : lines) {
            l.frame = f;
            l.line = static_cast<int>(route_.size()) + 1;
            route_.push_back(l);
            s.lines.push_back(l);
        }
        input_->playScript(std::move(s));
    }
    world_->runFrame(kDt);
    observe();
}

void Sim::observe() {
    game::PlayerController* pc = findPlayer(*world_);
    if (!pc) return;
    const engine::Vec3 p = pc->transform().position();
    // Sums drops only, so healing never lowers the total: HP 100, 80, 90, 70 counts 40. The
    // killing blow still counts because lastDead_ is updated further down. A negative lastHP_
    // means there is nothing to compare with yet.
    if (lastHP_ >= 0 && pc->HP < lastHP_ && !lastDead_) {
        stats_.hpLost += lastHP_ - pc->HP;
        copyText(stats_.met, sizeof stats_.met, view_.describeAround(*world_, {p.x, p.y}));
    }
    if (pc->isDead && !lastDead_) {
        if (stats_.deaths++ == 0) {
            stats_.firstDeathFrame = world_->time().frameCount;
            stats_.firstDeathX = p.x;
            stats_.firstDeathY = p.y;
        }
    }
    lastHP_ = pc->HP;
    lastDead_ = pc->isDead;
    if (stats_.bossStage) {
        const float b = WorldView::bossHP(*world_);
        // The first positive reading becomes the baseline, and the first reading below it marks
        // the first hit.
        if (bossStart_ < 0 && b > 0) bossStart_ = b;
        if (stats_.firstBossHitFrame == 0 && bossStart_ > 0 && b < bossStart_) {
            stats_.firstBossHitFrame = world_->time().frameCount;
        }
    }
    if (pc->isClear && !stats_.clear) {
        stats_.clear = 1;
        stats_.clearFrame = world_->time().frameCount;
    }
}

void Sim::advance(const Macro& m) {
    std::vector<engine::InputScriptLine> lines;
    game::PlayerController* pc = findPlayer(*world_);
    // After a clear no input is sent, so waiting adds no lines to the route.
    if (pc && pc->isClear) return idle(m.frames);
    if (pc && pc->isDead) {
        // Dead: lift every finger, wait for the fail window, read it a moment and play on.
        setHolds(lines, 0);
        for (int i = 0; i < 2000; ++i) {
            frame(lines);
            lines.clear();
            pc = findPlayer(*world_);
            // A negative failSeenAt_ means no fail window is being timed, so a player alive with
            // time running can take macros again.
            if (pc && !pc->isDead && world_->time().timeScale > 0 && failSeenAt_ < 0) return;
            if (world_->time().timeScale == 0) {
                engine::GameObject* b = world_->find("ButtonContinue");
                if (!b) b = world_->find("ButtonCheckedReplay");
                if (!b) b = world_->find("ButtonReplay");
                if (!b) continue;
                if (failSeenAt_ < 0) failSeenAt_ = world_->time().frameCount;
                // Half a second after a button was first found. The wait counts frames, since the
                // time scale is zero here.
                if (world_->time().frameCount >= failSeenAt_ + 30) {
                    line(lines, engine::InputEvent::Kind::Click, b->name().c_str());
                    failSeenAt_ = -1;
                    held_ = 0;
                    // Forgets the old HP so that the next reading is not taken as damage.
                    lastHP_ = -1;
                    frame(lines);
                    lines.clear();
                    // A replay loads the stage again: wait for its start.
                    for (int k = 0; k < 600; ++k) {
                        pc = findPlayer(*world_);
                        if (pc && pc->GameStart && world_->time().timeScale > 0) break;
                        frame(lines);
                    }
                    return;
                }
            }
        }
        return;
    }
    // Holds are set on frame 0 ahead of any tap on that frame. An index of -1 never matches, which
    // is how a macro leaves out a jump. Death or a clear ends the macro early, and the next
    // advance deals with it.
    for (int i = 0; i < m.frames; ++i) {
        if (i == 0) setHolds(lines, m.hold);
        if (i == m.jumpAt || i == m.jump2At) line(lines, engine::InputEvent::Kind::Click, "ButtonJump");
        if (i == m.tapAt && m.tap != kNoTap) {
            const char* b = m.tap == kSprint ? "ButtonSprint" : m.tap == kBackJump ? "ButtonBackJump" : "ButtonEnergyBurst";
            line(lines, engine::InputEvent::Kind::Click, b);
        }
        frame(lines);
        lines.clear();
        pc = findPlayer(*world_);
        if (pc && (pc->isDead || pc->isClear)) return;
    }
    // While there is nothing to decide, keep going as the macro did: fewer search steps.
    if (m.jumpAt >= 0 || m.tap != kNoTap || !m.extend) return;
    const int dir = (m.hold & kRight) ? 1 : (m.hold & kLeft) ? -1 : 0;
    // Adds up to 48 frames, so a default macro of 8 can last 56. The vector is empty here, and the
    // buttons stay down because no Up was sent.
    for (int i = 0; i < 48 && pc && pc->grounded && dir != 0; ++i) {
        const engine::Vec3 p = pc->transform().position();
        if (!view_.calm(*world_, {p.x, p.y - 0.7f}, dir)) return;
        frame(lines);
        pc = findPlayer(*world_);
        if (!pc || pc->isDead || pc->isClear) return;
    }
}

void Sim::idle(int frames) {
    std::vector<engine::InputScriptLine> none;
    for (int i = 0; i < frames; ++i) frame(none);
}

// Takes the end from the last line, so lines must be in frame order: a last line at 900 with extra
// 60 runs until frame 960. A script error stops the run and is kept for report.
void Sim::replay(const engine::InputScript& script, std::int64_t extra) {
    std::int64_t last = script.lines.empty() ? 0 : script.lines.back().frame;
    input_->playScript(script);
    while (world_->time().frameCount < last + extra) {
        world_->runFrame(kDt);
        observe();
        if (!input_->scriptError().empty()) {
            copyText(stats_.firstError, sizeof stats_.firstError, input_->scriptError());
            return;
        }
    }
}

// Not const, because it also updates the HP maximum for each enemy. Without a player, only the
// running totals, frame and errors are filled in.
Report Sim::report() {
    Report r = stats_;
    r.frame = world_->time().frameCount;
    r.errors = loggedErrors();
    copyText(r.firstError, sizeof r.firstError, stats_.firstError[0] ? stats_.firstError : firstLoggedError());
    game::PlayerController* pc = findPlayer(*world_);
    if (!pc) return r;
    const engine::Vec3 p = pc->transform().position();
    r.x = p.x;
    r.y = p.y;
    if (auto* rb = pc->gameObject().getComponent<engine::Rigidbody2D>()) r.vy = rb->velocity().y;
    r.hp = pc->HP;
    r.maxHP = pc->MAXHP;
    r.distance = view_.distanceToGoal({p.x, p.y});
    r.bossHP = stats_.bossStage ? WorldView::bossHP(*world_) : 0;
    std::vector<Foe> fs;
    WorldView::foes(*world_, fs);
    for (const Foe& f : fs) {
        if (f.boss || f.hp <= 0) continue;
        float& full = fullHP_[f.object];
        // The maximum is sampled only when report runs. An enemy first seen at 40 HP and now at 30
        // adds 0.25 to wounds. Skipping foes with no HP keeps the divisor above zero.
        full = std::max(full, f.hp);
        r.wounds += 1.0f - f.hp / full;
        const float behind = r.x - f.position.x;
        // The weight grows with distance and is full from 12 units on: an enemy at half HP 6 units
        // behind adds 0.25.
        if (behind > 0 && f.object->tag() == "Enemy") r.passed += f.hp / full * std::min(1.0f, behind / 12.0f);
    }
    r.speed = pc->speed > 0 ? pc->speed : 10;
    r.kills = pc->KillMonsters;
    r.monsters = pc->MonstersAmount;
    r.dead = pc->isDead ? 1 : 0;
    r.grounded = pc->grounded ? 1 : 0;
    r.started = pc->GameStart ? 1 : 0;
    r.jumpChance = pc->JumpChance;
    r.score = pc->StageRankScore;
    r.skills = static_cast<std::uint8_t>((world_->find("ButtonSprint") ? 1 : 0) | (world_->find("ButtonBackJump") ? 2 : 0) |
                                         (world_->find("ButtonEnergyBurst") ? 4 : 0));
    if (engine::GameObject* g = world_->find("GameManager")) {
        if (auto* gm = g->getComponent<game::GameManager>()) {
            const float t = gm->stageTime(pc->StageID);
            // A positive stage time counts as the saved record, and only once this run has
            // cleared.
            if (r.clear && t > 0) {
                r.saved = 1;
                r.clearTime = t;
                copyText(r.rank, sizeof r.rank, gm->stageRank(pc->StageID));
            }
        }
    }
    return r;
}

bool Sim::writeRoute(const std::string& path, const std::string& header, const std::vector<std::string>& notes) const {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::fprintf(f, "%s\n", header.c_str());
    for (const std::string& n : notes) std::fprintf(f, "# %s\n", n.c_str());
    for (const auto& l : route_) std::fprintf(f, "%s\n", engine::formatInputLine(l.frame, l.event).c_str());
    // Closing flushes buffered text, so a failed write can still show up here.
    return std::fclose(f) == 0;
}

}  // namespace stage_bot
