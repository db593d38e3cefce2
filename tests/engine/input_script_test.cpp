/*
 * Checks input scripts, text files that list input events by frame: parsing them, playing them
 * into a world, recording them from live input, and doing all of this through the command-line
 * program. In kPlayScene the widgets call operations on ScriptRunner, which moves and counts. A
 * script goes to the InputSystem before the first step, since its frames count from 1. The replay
 * test pushes events through the global queue while recording, plays the recording in a second
 * world and compares the watched values of every frame.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/watch.hpp"
#include "engine/core/registry.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/input_system.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "support/fixture.hpp"

namespace fs = std::filesystem;
using engine::PlatformEvent;
using engine::Vec2;
using testing_support::TestWorld;

namespace {

// A stand-in for a player: moves while its move buttons are held, counts jumps and back presses,
// copies the volume slider. Its fields are what the replay must reproduce.
class ScriptRunner : public engine::Component {
public:
    float x = 0;
    std::int32_t jumps = 0;
    std::int32_t backs = 0;
    float volume = 0;
    std::vector<std::string> frames;  // frame of each call, to check when lines are delivered
    // The handlers only set flags; the movement itself happens in update, so a press counts from
    // the frame in which it is delivered.
    void LeftDown() { left = true; note("LeftDown"); }
    void LeftUp() { left = false; note("LeftUp"); }
    void RightDown() { right = true; note("RightDown"); }
    void RightUp() { right = false; note("RightUp"); }
    void Jump() { ++jumps; note("Jump"); }
    // Called by the slider's onValueChanged, so volume changes only when that event really runs,
    // not just when the slider's value does.
    void ReadVolume() { volume = world().find("Volume")->getComponent<engine::Slider>()->value; }
    void update() override {
        // Moves 5 units a second, 5 / 60 in a frame. With both buttons held the directions cancel
        // out.
        x += world().time().deltaTime * 5.0f * static_cast<float>((right ? 1 : 0) - (left ? 1 : 0));
        if (engine::Input::backKeyDown()) {
            ++backs;
            note("back");
        }
    }

private:
    // Writes the frame number and the name, such as "3 LeftDown", so one comparison checks both
    // order and timing.
    void note(const char* what) { frames.push_back(std::to_string(world().time().frameCount) + " " + what); }
    bool left = false, right = false;
};
// The four registered fields can be watched by name, and the operations can be named by the
// buttons in the scene. The list of calls is not registered; tests read it from the component.
const auto regRunner = engine::registerComponent<ScriptRunner>("ScriptRunner")
                           .field<&ScriptRunner::x>("x")
                           .field<&ScriptRunner::jumps>("jumps")
                           .field<&ScriptRunner::backs>("backs")
                           .field<&ScriptRunner::volume>("volume")
                           .op<&ScriptRunner::LeftDown>("LeftDown")
                           .op<&ScriptRunner::LeftUp>("LeftUp")
                           .op<&ScriptRunner::RightDown>("RightDown")
                           .op<&ScriptRunner::RightUp>("RightUp")
                           .op<&ScriptRunner::Jump>("Jump")
                           .op<&ScriptRunner::ReadVolume>("ReadVolume");

// Builds a RectTransform anchored to the bottom left corner, so y counts upward here while pointer
// events count from the top.
std::string placed(float x, float y, float w, float h) {
    return R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [)" + std::to_string(x) +
           ", " + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) + ", " + std::to_string(h) + "]}";
}

// There is no onClick handler: a click reaches the player only through the press and release it
// consists of.
std::string holdButton(const char* name, float x, const char* downOp, const char* upOp) {
    return std::string(R"({"name": ")") + name + R"(", "components": [)" + placed(x, 200, 200, 200) +
           R"(, {"type": "Image"}, {"type": "Button", "onPointerDown": [{"target": "Player", "op": ")" + downOp +
           R"("}], "onPointerUp": [{"target": "Player", "op": ")" + upOp + R"("}]}]})";
}

// On a 1920 x 1080 screen: left at (200, 880), right at (420, 880), jump at (1720, 880); a slider
// over x 460..1460 at y 540; a toggle at (1720, 180); a scroll view over the top band.
const std::string kPlayScene = R"({"objects": [
  {"name": "Player", "components": [{"type": "ScriptRunner"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [)" +
                               holdButton("ButtonLeft", 200, "LeftDown", "LeftUp") + "," +
                               holdButton("ButtonRight", 420, "RightDown", "RightUp") + R"(,
    {"name": "ButtonJump", "components": [)" + placed(1720, 200, 200, 200) + R"(, {"type": "Image"},
      {"type": "Button", "onPointerDown": [{"target": "Player", "op": "Jump"}]}]},
    {"name": "Volume", "components": [)" + placed(960, 540, 1000, 40) + R"(,
      {"type": "Slider", "onValueChanged": [{"target": "Player", "op": "ReadVolume"}]}]},
    {"name": "AutoShoot", "components": [)" + placed(1720, 900, 100, 100) + R"(, {"type": "Toggle"}]},
    {"name": "View", "components": [)" + placed(960, 980, 1920, 100) + R"(, {"type": "Image", "color": [0, 0, 0, 0.3]},
      {"type": "ScrollRect", "content": "Canvas/View/Strip"}],
     "children": [{"name": "Strip", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1],
                   "pivot": [0, 0.5], "sizeDelta": [7680, 0]}]}]}]}]})";

// Each entry is object, component and field. Both runs of the replay test use this one list, so
// their lines can be compared as text.
const std::vector<std::string> kWatch = {"Player.ScriptRunner.x", "Player.ScriptRunner.jumps", "Player.ScriptRunner.backs",
                                         "Player.ScriptRunner.volume", "AutoShoot.Toggle.isOn",
                                         "View.ScrollRect.horizontalNormalizedPosition"};

// The process id keeps test programs running at the same time apart. Anything left under the same
// name is removed first, so a test starts from an empty directory.
fs::path scratchDir(const std::string& name) {
    fs::path p = fs::temp_directory_path() / ("burst_input_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// anything else opens the file. Binary mode writes line ends unchanged.
void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A file that cannot be opened reads as empty text, which then fails the caller's comparison.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Screen size and event queue are global. The size fits the pixel positions used in the tests, and
// an emptied queue keeps one test's events out of the next.
class InputScripts : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setScreenSize(1920, 1080);
        engine::PlatformEventQueue::global().clear();
    }
    void TearDown() override {
        engine::setScreenSize(1280, 720);
        engine::PlatformEventQueue::global().clear();
    }
    // The id tells fingers apart: a move or release belongs to the press with the same id. The
    // position is in pixels from the top left.
    static void pointer(PlatformEvent::Kind kind, int id, Vec2 p) {
        PlatformEvent e{};
        e.kind = kind;
        e.pointerId = id;
        e.position = p;
        engine::PlatformEventQueue::global().push(e);
    }
    static void key(PlatformEvent::Kind kind, const char* k) {
        PlatformEvent e{};
        e.kind = kind;
        e.key = k;
        engine::PlatformEventQueue::global().push(e);
    }
    // Returns the script even when parsing failed, so callers check errors first. New problems are
    // added to the list, and "run.txt" is the name they begin with.
    static engine::InputScript parse(const std::string& text, std::vector<std::string>& errors) {
        engine::InputScript s;
        engine::parseInputScript("run.txt", text, s, errors);
        return s;
    }
};

using Lines = std::vector<std::string>;
constexpr auto kDown = PlatformEvent::Kind::PointerDown;
constexpr auto kMove = PlatformEvent::Kind::PointerMove;
constexpr auto kUp = PlatformEvent::Kind::PointerUp;

}  // namespace

TEST_F(InputScripts, AScriptReadsItsHeaderEventsAndComments) {
    std::vector<std::string> errors;
    engine::InputScript s = parse(
        "# a run of stage one\r\n"
        "burstrunner-input 1 scene=Stage001 seed=42\r\n"
        "\n"
        "30 up ButtonRight   # let go\n"
        "10 down ButtonRight\n"
        "30 click Main Camera\n"
        "12 set -0.5 GameVolumeSlider\n"
        "40 begindrag Stage Scroll#2  # a name may hold a # not after a blank\n"
        "50 back\n",
        errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(s.scene, "Stage001");
    EXPECT_TRUE(s.hasSeed);
    EXPECT_EQ(s.seed, 42u);
    Lines got;
    for (const auto& l : s.lines) got.push_back(std::to_string(l.line) + ":" + engine::formatInputLine(l.frame, l.event));
    EXPECT_EQ(got, (Lines{"5:10 down ButtonRight", "7:12 set -0.5 GameVolumeSlider", "4:30 up ButtonRight",
                          "6:30 click Main Camera", "8:40 begindrag Stage Scroll#2", "9:50 back"}));
}

TEST_F(InputScripts, AHeaderMayNameASaveStateBesideTheScript) {
    struct Case {
        const char* path;
        const char* header;
        const char* saveState;
        const char* openedAs;
    };
    // A relative save file is looked up in the script's own directory: "routes/Stage002.txt" leads
    // to "routes/Stage002.save.json". An absolute path is kept as it is, and header items may come
    // in either order.
    const Case cases[] = {
        {"routes/Stage002.txt", "burstrunner-input 1 scene=Stage002 seed=1 save=Stage002.save.json", "Stage002.save.json",
         "routes/Stage002.save.json"},
        {"Stage002.txt", "burstrunner-input 1 save=s.json scene=Stage002", "s.json", "s.json"},
        {"a/b.txt", "burstrunner-input 1 save=/abs/s.json", "/abs/s.json", "/abs/s.json"},
        {"a/b.txt", "burstrunner-input 1 scene=Stage001 seed=1", "", ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        engine::InputScript s;
        ASSERT_TRUE(engine::parseInputScript(c.path, std::string(c.header) + "\n", s, errors)) << c.header;
        EXPECT_EQ(s.saveState, c.saveState) << c.header;
        EXPECT_EQ(engine::saveStatePath(s), c.openedAs) << c.header;
    }
    // Headers without a save state are written as before.
    EXPECT_EQ(engine::formatInputHeader("Stage001", 1), "burstrunner-input 1 scene=Stage001 seed=1");
    EXPECT_EQ(engine::formatInputHeader("Stage002", 1, "Stage002.save.json"),
              "burstrunner-input 1 scene=Stage002 seed=1 save=Stage002.save.json");
    std::vector<std::string> errors;
    engine::InputScript s;
    // An empty name is refused instead of being read as "no save state".
    EXPECT_FALSE(engine::parseInputScript("r.txt", "burstrunner-input 1 save=\n", s, errors));
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "r.txt:1: unknown header item \"save=\" (expected scene=NAME, seed=N or save=FILE)"}));
}

TEST_F(InputScripts, MalformedLinesAreAllReportedWithTheirLineNumbers) {
    struct Case {
        const char* text;
        Lines expected;
    };
    // Reading goes on after a bad line, so one pass reports them all. An unusable first line gives
    // a single message. 99999999999 does not fit in 32 bits, and "nan" does not pass as a number
    // to set.
    const Case cases[] = {
        {"", {"run.txt:1: empty script: expected the header"}},
        {"10 down ButtonLeft\n", {"run.txt:1: expected the header \"burstrunner-input 1"}},
        {"burstrunner-input 2\n", {"run.txt:1: format version 2 is not supported"}},
        {"burstrunner-input 1 scene=A seed=x colour=red\n",
         {"run.txt:1: seed takes a whole number from 0, got \"x\"", "run.txt:1: unknown header item \"colour=red\""}},
        {"burstrunner-input 1\n0 down A\n-3 down A\n10x down A\n99999999999 down A\n",
         {"run.txt:2: expected a frame number from 1", "run.txt:3: expected a frame number", "run.txt:4: expected a frame number",
          "run.txt:5: expected a frame number"}},
        {"burstrunner-input 1\n5 press A\n6 down\n7 back now\n8 set A\n9 set nan A\n10 set 0.5\n",
         {"run.txt:2: unknown event \"press\"", "run.txt:3: down needs an object name", "run.txt:4: back takes nothing after it",
          "run.txt:5: set takes a number and then an object name", "run.txt:6: set takes a number",
          "run.txt:7: set needs an object name"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        parse(c.text, errors);
        // Stops the test on a mismatch, because the loop below indexes both lists together.
        ASSERT_EQ(errors.size(), c.expected.size()) << c.text;
        for (std::size_t i = 0; i < errors.size(); ++i) {
            // rfind with position 0 gives 0 only if the text begins with the expected part, so
            // messages may say more at the end.
            EXPECT_EQ(errors[i].rfind(c.expected[i], 0), 0u) << errors[i];
        }
    }
}

TEST_F(InputScripts, LinesAreDeliveredAtTheStartOfTheirFrames) {
    TestWorld w;
    w.load(kPlayScene);
    std::vector<std::string> errors;
    engine::InputScript s = parse(
        "burstrunner-input 1\n"
        "3 down ButtonLeft\n"
        "5 click ButtonJump\n"
        "5 click ButtonJump\n"
        "6 up ButtonLeft\n"
        "7 back\n"
        "8 set 0.25 Volume\n"
        "9 click AutoShoot\n"
        "10 begindrag View\n"
        "10 set 0.5 View\n"
        "11 enddrag View\n",
        errors);
    ASSERT_TRUE(errors.empty());
    // Has to come before the first step, or the early frames would already be over.
    w.ensureSubsystem<engine::InputSystem>().playScript(s);
    // One frame more than the last script line needs.
    w.step(12);
    auto* r = w.find("Player")->getComponent<ScriptRunner>();
    // The jump button has only a press handler, so the two Jump lines show that a scripted click
    // includes the press, and that two clicks in one frame both count.
    EXPECT_EQ(r->frames, (Lines{"3 LeftDown", "5 Jump", "5 Jump", "6 LeftUp", "7 back"}));
    // Left was held for frames 3, 4 and 5: three frames of movement, each run after the handlers.
    EXPECT_NEAR(r->x, -5.0f * 3 / 60.0f, 1e-5f);
    // The value reached the player through the slider's change event, so a scripted "set" must
    // raise it as a real drag would.
    EXPECT_EQ(r->volume, 0.25f);
    EXPECT_EQ(app::watchValue(w, "AutoShoot.Toggle.isOn"), "true");
    EXPECT_EQ(app::watchValue(w, "View.ScrollRect.horizontalNormalizedPosition"), "0.5");
    EXPECT_FALSE(w.find("View")->getComponent<engine::ScrollRect>()->isDragging());
    EXPECT_EQ(w.subsystem<engine::InputSystem>()->scriptLinesLeft(), 0u);
}

TEST_F(InputScripts, ALineNamingAMissingObjectStopsTheScriptWithItsLine) {
    TestWorld w;
    w.load(kPlayScene);
    w.find("ButtonJump")->setActive(false);
    std::vector<std::string> errors;
    engine::InputScript s = parse(
        "burstrunner-input 1\n"
        "2 click ButtonJump\n"  // hidden: nothing happens, as a tap there would do nothing
        "4 click ButtonJumpp\n"
        "4 down ButtonLeft\n",
        errors);
    ASSERT_TRUE(errors.empty());
    auto& input = w.ensureSubsystem<engine::InputSystem>();
    input.playScript(s);
    // Frame 2 has now passed without an error. The next step is frame 4, where the misspelled name
    // is looked up.
    w.step(3);
    EXPECT_EQ(input.scriptError(), "");
    w.step();
    EXPECT_EQ(input.scriptError(), "run.txt:3: no object named \"ButtonJumpp\"");
    w.step(2);
    EXPECT_TRUE(w.find("Player")->getComponent<ScriptRunner>()->frames.empty()) << "no later line is delivered";
    // The failing line has been used up; the one after it, for the same frame, remains
    // undelivered.
    EXPECT_EQ(input.scriptLinesLeft(), 1u);

    // The first script has stopped for good, so the second error needs a world of its own.
    TestWorld w2;
    w2.load(kPlayScene);
    auto& input2 = w2.ensureSubsystem<engine::InputSystem>();
    input2.playScript(parse("burstrunner-input 1\n1 set 3 ButtonLeft\n", errors));
    w2.step();
    EXPECT_EQ(input2.scriptError(), "run.txt:2: \"ButtonLeft\" has no slider, scroll view or toggle to set");
}

TEST_F(InputScripts, ARecordedSessionReplaysToTheSameStateFrameForFrame) {
    fs::path dir = scratchDir("replay");
    const fs::path recording = dir / "session.txt";
    const int kFrames = 40;
    // One line of text for each frame, taken after the step, so a difference can be traced to the
    // frame in which it began.
    auto sample = [](TestWorld& w, Lines& out) { out.push_back(app::watchLine(w, kWatch)); };

    Lines played;
    {
        TestWorld w;
        w.load(kPlayScene);
        auto& input = w.ensureSubsystem<engine::InputSystem>();
        std::string why;
        // Recording begins before the first step, so frame 1 of the file is frame 1 of the run.
        // The seed 7 ends up in the header.
        ASSERT_TRUE(input.startRecording(w, recording.string(), 7, why)) << why;
        // Events are pushed before the step, so what is queued under case f is delivered in frame
        // f.
        for (int f = 1; f <= kFrames; ++f) {
            switch (f) {
                case 2: pointer(kDown, 1, {200, 880}); break;       // hold left
                case 5: key(PlatformEvent::Kind::KeyDown, "Space"); break;
                case 6: key(PlatformEvent::Kind::KeyUp, "Space"); break;
                case 8:                                             // a tap on jump with the other thumb
                    pointer(kDown, 2, {1720, 880});
                    pointer(kUp, 2, {1720, 880});
                    break;
                // The finger moves without lifting, from one button to the other. The recording
                // has to show it as a release of left and a press of right in the same frame.
                case 10: pointer(kMove, 1, {420, 880}); break;      // slide onto right
                case 14: pointer(kUp, 1, {420, 880}); break;
                // The slider covers x 460 to 1460, so 760 gives (760 - 460) / 1000 = 0.3, and the
                // move to 1060 gives 0.6.
                case 15: pointer(kDown, 3, {760, 540}); break;      // the slider at 30 %
                case 16: pointer(kMove, 3, {1060, 540}); break;
                case 17: pointer(kUp, 3, {1060, 540}); break;
                case 18:
                    // Press and release fall in one frame and are recorded as a single click line.
                    pointer(kDown, 1, {1720, 180});
                    pointer(kUp, 1, {1720, 180});
                    break;
                case 20: pointer(kDown, 4, {1500, 100}); break;     // drag the strip left
                case 21: case 22: case 23: case 24:
                    // Moves 150 pixels a frame, from 1350 in frame 21 to 900 in frame 24, where
                    // the finger is lifted in frame 25. The drag is recorded from the first move,
                    // not from the press in frame 20.
                    pointer(kMove, 4, {1500.0f - 150.0f * static_cast<float>(f - 20), 100});
                    break;
                case 25: pointer(kUp, 4, {900, 100}); break;
                // Left is held again from frame 26 to 30, so the back press in frame 27 arrives
                // while a button is down.
                case 26: pointer(PlatformEvent::Kind::PointerDown, 5, {200, 880}); break;
                case 27: {
                    PlatformEvent e{};
                    e.kind = PlatformEvent::Kind::Back;
                    engine::PlatformEventQueue::global().push(e);
                    break;
                }
                case 30: pointer(kUp, 5, {200, 880}); break;
                default: break;
            }
            w.step();
            sample(w, played);
        }
        // Ends the recording before the file is read back below.
        input.stopRecording();
    }
    const std::string text = readText(recording);
    EXPECT_EQ(text.rfind("burstrunner-input 1 scene=test.json seed=7\n", 0), 0u) << text;
    // A release that counts as a click is written as "click", so frames 6 and 14 have no "up"
    // line. Only the presence of these lines is checked, not their order or the lines between
    // them.
    for (const char* line : {"2 down ButtonLeft\n", "5 down ButtonJump\n", "6 click ButtonJump\n", "10 up ButtonLeft\n",
                             "10 down ButtonRight\n", "14 click ButtonRight\n", "15 set 0.3 Volume\n", "18 click AutoShoot\n",
                             "21 begindrag View\n", "25 enddrag View\n", "27 back\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    }

    Lines replayed;
    {
        TestWorld w;
        // The same scene in a new world, driven by the script alone: no platform events are pushed
        // in this half.
        w.load(kPlayScene);
        engine::InputScript script;
        std::vector<std::string> errors;
        ASSERT_TRUE(engine::loadInputScript(recording.string(), script, errors)) << errors.front();
        EXPECT_EQ(script.seed, 7u);
        w.ensureSubsystem<engine::InputSystem>().playScript(script);
        for (int f = 1; f <= kFrames; ++f) {
            w.step();
            sample(w, replayed);
        }
        EXPECT_EQ(w.subsystem<engine::InputSystem>()->scriptError(), "");
    }
    ASSERT_EQ(played.size(), replayed.size());
    // Compared as text, so any drift in position, volume or scroll that the watch line shows fails
    // at the first frame where it appears.
    for (std::size_t i = 0; i < played.size(); ++i) EXPECT_EQ(replayed[i], played[i]) << "frame " << i + 1;
    // The run did something worth replaying.
    EXPECT_NE(played.back(), played.front());
    EXPECT_NE(played.back().find("backs=1"), std::string::npos) << played.back();
    fs::remove_all(dir);
}

namespace {
// Runs the game program; returns its exit status and everything it printed.
int runProgram(const std::string& args, std::string& output) {
    // The error stream is joined to the output, so messages from both end up in one string.
    std::string cmd = std::string(BURST_EXE) + " " + args + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    output.clear();
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) output.append(buf, n);
    // Waits for the program to end and gives its wait status, from which the exit code has to be
    // unpacked. A program ended by a signal has none and counts as -1, the same as one that could
    // not be started.
    int status = ::pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Uses only the engine's own components: ScriptRunner is registered in this test program, and the
// game program would not know it.
const char* kEngineOnlyScene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
  "children": [
    {"name": "AutoShoot", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Toggle"}]},
    {"name": "Volume", "components": [{"type": "RectTransform", "sizeDelta": [1000, 40]}, {"type": "Slider"}]}]}]})";
}  // namespace

TEST_F(InputScripts, TheHeadlessProgramReplaysRecordsAndReportsBadScripts) {
    fs::path dir = scratchDir("program");
    writeFile(dir / "assets/scenes/ScriptScene.json", kEngineOnlyScene);
    // An empty key table is a complete bindings file, so the scratch assets need no buttons to
    // bind.
    writeFile(dir / "assets/config/input.json", R"({"keys": {}})");
    const std::string base = "--headless --assets " + (dir / "assets").string() + " --frames 10 ";
    std::string out;

    const fs::path good = dir / "good.txt";
    writeFile(good, "burstrunner-input 1 scene=ScriptScene seed=3\n2 click AutoShoot\n4 set 0.25 Volume\n");
    const fs::path again = dir / "again.txt";
    EXPECT_EQ(runProgram(base + "--input " + good.string() + " --record " + again.string() +
                             " --watch AutoShoot.Toggle.isOn,Volume.Slider.value",
                         out),
              0)
        << out;
    // Frame 10 is the last of the run, so this line shows that both script events have taken
    // effect.
    EXPECT_NE(out.find("frame=10 AutoShoot.Toggle.isOn=true Volume.Slider.value=0.25"), std::string::npos) << out;
    // Replaying a script while recording writes the same script back.
    EXPECT_EQ(readText(again), readText(good));

    const fs::path missing = dir / "missing.txt";
    writeFile(missing, "burstrunner-input 1 scene=ScriptScene seed=3\n2 click AutoShoot\n# a typo:\n6 click AutoShot\n");
    EXPECT_EQ(runProgram(base + "--input " + missing.string(), out), 2) << out;
    EXPECT_NE(out.find(missing.string() + ":4: no object named \"AutoShot\""), std::string::npos) << out;

    const fs::path malformed = dir / "malformed.txt";
    writeFile(malformed, "burstrunner-input 1 scene=ScriptScene\n2 klick AutoShoot\n3 down\n");
    // Both bad lines are reported in one run, with the same exit status as a script that fails
    // while playing.
    EXPECT_EQ(runProgram(base + "--input " + malformed.string(), out), 2) << out;
    EXPECT_NE(out.find(malformed.string() + ":2: unknown event \"klick\""), std::string::npos) << out;
    EXPECT_NE(out.find(malformed.string() + ":3: down needs an object name"), std::string::npos) << out;
    EXPECT_EQ(out.find("summary:"), std::string::npos) << "nothing runs before the script is sound";
    fs::remove_all(dir);
}
