// The story itself: the data files in both languages, the ready dialogs built from them with
// the real templates, the tap and skip of the real panel, every line measured against the
// panel at 1280 x 720, and the opening of Stage001 in the frame the end-to-end scripts rely on.
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "e2e/story_script.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/silent_backend.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/utf8.hpp"
#include "engine/render/offscreen.hpp"
#include "engine/render/text_cache.hpp"
#include "game/story/dialog_input_lock.hpp"
#include "game/story/story_dialog.hpp"
#include "game/story/story_text.hpp"
#include "game/story/typewriter_effect.hpp"
#include "story_fixture.hpp"
#include "support/temp_assets.hpp"

namespace story_test {
namespace {

using game::StoryBook;
using game::StoryDialogText;

// Names that both books must hold. EndScene is the one that the ready template test below does not
// open.
const char* const kDialogs[] = {"Stage001", "Boss001", "Boss002", "Boss003", "Boss004",
                                "Boss005",  "Boss006", "Boss007", "Boss008", "EndScene"};

TEST(StoryFiles, HoldEveryDialogOfTheStoryInBothLanguagesWithoutProblems) {
    const std::vector<std::string> problems = game::storyProblems();
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    // Language 0 is the English book and 1 the Chinese one.
    for (std::int32_t language : {0, 1}) {
        const StoryBook& book = game::storyBook(language);
        for (const char* name : kDialogs) {
            const StoryDialogText* d = book.find(name);
            ASSERT_NE(d, nullptr) << book.file << " " << name;
            EXPECT_GE(d->pages.size(), 2u) << name;  // 2 to 4 pages a dialog
            EXPECT_LE(d->pages.size(), 4u) << name;
            for (const auto& p : d->pages) {
                EXPECT_FALSE(p.name.empty());
                EXPECT_FALSE(p.portrait.empty());
            }
        }
    }
    // Chinese really is Chinese: every page of the Chinese book holds CJK characters.
    for (const StoryDialogText& d : game::storyBook(1).dialogs) {
        for (const auto& p : d.pages) {
            std::vector<char32_t> cps;
            // The text is UTF-8, where a Chinese character takes several bytes, so it is decoded
            // to code points before the range check. One character from U+4E00 to U+9FFF is
            // enough; a page of Latin letters or punctuation alone fails.
            engine::decodeUtf8(p.text, cps);
            EXPECT_TRUE(std::any_of(cps.begin(), cps.end(), [](char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }))
                << d.name << ": " << p.text;
        }
    }
}

// The name becomes part of the test's name and of its asset folder's name, so it must be unique
// and made of letters, digits or underscores. The english member is the whole content of
// story_en.json for the case.
struct BrokenStory {
    const char* name;
    std::string english;
    std::string problem;  // a fragment of the message
};

// The book that the English ones are compared with: one dialog, Stage001, of two pages. The "has
// 2" in the PageCount message comes from here.
const char* kChinese = R"({"speakers": {"Rin": "凜"}, "dialogs": {"Stage001": [{"speaker": "Rin", "text": "跑"}, {"speaker": "Rin", "text": "跳"}]}})";

class StoryFileProblems : public ::testing::TestWithParam<BrokenStory> {};

// Each case writes a small set of assets: a cast of one speaker, the portrait, the Chinese book
// above and the case's own English book. One message has to contain the expected fragment; further
// problems may be reported beside it, since a single fault can have several effects.
TEST_P(StoryFileProblems, NameTheFileThePlaceAndTheFault) {
    testing_support::TempAssets assets(std::string("story_") + GetParam().name);
    assets.write("text/story_cast.json", R"({"speakers": {"Rin": {"portrait": "PortraitRin"}}})");
    assets.write("sprites/PortraitRin.json", R"({"size": [1, 1], "shapes": []})");
    assets.write("text/story_zh.json", kChinese);
    assets.write("text/story_en.json", GetParam().english);
    const std::vector<std::string> problems = game::storyProblems();
    ASSERT_FALSE(problems.empty());
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                            [&](const std::string& p) { return p.find(GetParam().problem) != std::string::npos; }))
        << problems.front();
}

// The places in the messages count pages from 0, so /dialogs/Stage001/1/speaker is the speaker of
// the second page. Fragments may stop early, as "a page is" does, which leaves the rest of the
// wording free to change.
INSTANTIATE_TEST_SUITE_P(
    Files, StoryFileProblems,
    ::testing::Values(
        BrokenStory{"Syntax", "{\"speakers\": ", "text/story_en.json: not a JSON object"},
        BrokenStory{"MissingDialog", R"({"speakers": {"Rin": "Rin"}, "dialogs": {"Boss001": [{"speaker": "Rin", "text": "Go"}]}})",
                    "text/story_en.json: /dialogs/Stage001: missing (text/story_zh.json has it)"},
        BrokenStory{"PageCount", R"({"speakers": {"Rin": "Rin"}, "dialogs": {"Stage001": [{"speaker": "Rin", "text": "Run"}]}})",
                    "text/story_en.json: /dialogs/Stage001: 1 pages, but text/story_zh.json has 2"},
        BrokenStory{"UnknownSpeaker", R"({"speakers": {"Rin": "Rin"}, "dialogs": {"Stage001": [{"speaker": "Rin", "text": "Run"}, {"speaker": "Ada", "text": "Jump"}]}})",
                    "text/story_en.json: /dialogs/Stage001/1/speaker: \"Ada\" has no name in /speakers"},
        BrokenStory{"EmptyLine", R"({"speakers": {"Rin": "Rin"}, "dialogs": {"Stage001": [{"speaker": "Rin", "text": ""}, {"speaker": "Rin", "text": "Jump"}]}})",
                    "text/story_en.json: /dialogs/Stage001/0/text: empty"},
        BrokenStory{"NotAPage", R"({"speakers": {"Rin": "Rin"}, "dialogs": {"Stage001": ["Run", {"speaker": "Rin", "text": "Jump"}]}})",
                    "text/story_en.json: /dialogs/Stage001/0: a page is"}),
    [](const ::testing::TestParamInfo<BrokenStory>& i) { return std::string(i.param.name); });

// A scene with the game state and one ready dialog template, opened at once.
std::string readyDialog(const std::string& tmpl) {
    // Only the outer object is named here. DialogTrigger, DialogPanel and the buttons that the
    // tests look up have to come from the template.
    return R"({"objects": [{"name": "GameManager", "components": [{"type": "GameManager"}]},
      {"name": "Dialog", "template": ")" + tmpl + R"("}]})";
}

// Opens dialogs built from the ready templates instead of the fixture's course, and looks at their
// text and sounds. The helpers work on the scene of the latest open(), and pointers they returned
// before another open() belong to a destroyed world.
class ReadyDialog : public StoryTest {
public:
    // Calls the trigger directly, so no runner is needed, and then steps through its countdown. A
    // failed ASSERT in here returns from open() only; the calling test goes on.
    void open(const std::string& tmpl, int language) {
        loadText(readyDialog(tmpl), 1, language);
        w().step();
        object("DialogTrigger")->getComponent<game::TriggerDialog>()->isTriggerTrue();
        ASSERT_GT(stepUntilOpen(), 0);
        w().step();  // the first frame on screen: the first character of the first line
    }
    game::DialogSystem& dialog() { return *object("DialogPanel")->getComponent<game::DialogSystem>(); }
    // Searches the direct children of the page only, and returns null when none has the name or
    // the one found has no Text. A page number outside the Dialog list throws from at().
    engine::Text* part(int page, const std::string& name) {
        engine::GameObject* p = dialog().Dialog.at(static_cast<std::size_t>(page)).get();
        for (engine::GameObject* c : p->transform().children()) {
            if (c->name() == name) return c->getComponent<engine::Text>();
        }
        return nullptr;
    }
    // How often a sound has started on the silent back end.
    int played(const std::string& clip) {
        // Counts all starts since the world was made, so expected numbers grow through a test.
        // Without a silent back end the result is -1, which cannot be mistaken for "not played".
        auto* audio = w().subsystem<engine::AudioSystem>();
        engine::SilentAudioBackend* silent = audio ? audio->silent() : nullptr;
        return silent ? static_cast<int>(silent->recordsOf(engine::AudioEventKind::Play, clip).size()) : -1;
    }
    // Press and release come from the same holder with no frame between them, so two calls in a
    // row are two taps within one frame.
    void tap(const std::string& button) {
        auto* b = object(button)->getComponent<engine::Button>();
        b->press(engine::holder::pointer(1), {});
        b->release(engine::holder::pointer(1), true);
    }
};

// Nine templates in two languages make 18 openings, each in a new world. The template name is the
// story name with "Story" in front: StoryBoss003 shows Boss003.
TEST_F(ReadyDialog, EachReadyTemplateBuildsItsPagesInThePlayersLanguage) {
    std::vector<std::pair<std::string, std::string>> ready = {{"StoryStage001", "Stage001"}};
    for (int b = 1; b <= 8; ++b) ready.emplace_back("StoryBoss00" + std::to_string(b), "Boss00" + std::to_string(b));
    for (const auto& [tmpl, story] : ready) {
        for (int language : {0, 1}) {
            SCOPED_TRACE(tmpl + " language " + std::to_string(language));
            open(tmpl, language);
            const StoryDialogText* text = game::storyBook(language).find(story);
            ASSERT_NE(text, nullptr);
            // Must hold before the loop, which uses one index for both lists.
            ASSERT_EQ(dialog().Dialog.size(), text->pages.size());
            for (std::size_t i = 0; i < text->pages.size(); ++i) {
                EXPECT_EQ(part(static_cast<int>(i), "Name")->text, text->pages[i].name);
                EXPECT_EQ(dialog().Dialog[i]->activeSelf(), i == 0);
            }
            // Page 0 is being revealed: by now its line is a prefix of the page's text.
            const std::string& shown = part(0, "Line")->text;
            // Compares only as many bytes as are shown so far. A line longer than the page's text
            // fails as well, because compare() then has fewer bytes to match.
            EXPECT_EQ(text->pages[0].text.compare(0, shown.size(), shown), 0) << shown;
            EXPECT_EQ(timeScale(), 0.0f);
            EXPECT_TRUE(object("DialogPanel")->getComponent<game::DialogInputLock>()->engaged());
        }
    }
}

TEST_F(ReadyDialog, ATapFinishesTheLineAtOnceTheNextGoesOnAndSkipCloses) {
    open("StoryStage001", 1);
    EXPECT_EQ(played("sfx_dialog_open"), 1);  // heard as it opens
    const StoryDialogText* text = game::storyBook(1).find("Stage001");
    // open() has already shown the first character, so three more frames make the four expected
    // below.
    w().step(3);
    engine::Text* line0 = part(0, "Line");
    std::vector<char32_t> cps;
    engine::decodeUtf8(line0->text, cps);
    EXPECT_EQ(cps.size(), 4u);  // one character a frame, also while the game stands still
    // While a line is still being revealed, a tap completes it and stays on the page; the page
    // turns with the tap after that.
    tap("TapArea");
    EXPECT_EQ(played("sfx_button_click"), 1);  // every tap is heard
    EXPECT_EQ(line0->text, text->pages[0].text);  // the whole line at once
    EXPECT_EQ(dialog().currentIndex(), 0);
    tap("TapArea");
    EXPECT_EQ(dialog().currentIndex(), 1);
    tap("TapArea");  // the new page's line has not begun: this tap waits for it
    EXPECT_EQ(dialog().currentIndex(), 1);
    // One frame starts the reveal of page 1, so its line now holds just its first character.
    w().step();
    EXPECT_EQ(part(1, "Line")->text, "有");
    tap("ButtonSkip");
    // Three taps on the text area and one on the skip button: the tap that turned no page is heard
    // too.
    EXPECT_EQ(played("sfx_button_click"), 4);
    EXPECT_FALSE(shown("DialogPanel"));
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(dialog().currentIndex(), 0);
}

TEST_F(ReadyDialog, TappingThroughEveryPageClosesThePanelAfterTheLast) {
    open("StoryBoss008", 0);
    const std::size_t n = dialog().Dialog.size();
    int taps = 0;
    // The limit of 40 ends the loop if the panel never closes. Dialogs have 2 to 4 pages, so 4 to
    // 8 taps are expected.
    while (shown("DialogPanel") && taps < 40) {
        tap("TapArea");
        // Without this frame the next page's line would not have begun, and the next tap would do
        // nothing but raise the count.
        w().step();
        ++taps;
    }
    EXPECT_FALSE(shown("DialogPanel"));
    // For a dialog of two pages: finish, turn, finish, close, which makes 4 taps.
    EXPECT_EQ(static_cast<std::size_t>(taps), 2 * n);  // each page: finish the line, go on
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(object("DialogPanel")->getComponent<game::DialogInputLock>()->engaged());
}

// Every line in both languages, laid out in the panel of a 1280 x 720 screen: nothing is cut.
TEST_F(ReadyDialog, EveryLineFitsThePanelAt1280x720) {
    engine::setScreenSize(1280, 720);
    // Nothing is drawn on this target; it only supplies a renderer with a text cache, so its 64 x
    // 64 size has no bearing on the measurements.
    engine::OffscreenTarget target(64, 64);
    ASSERT_TRUE(target.ok());
    engine::TextCache& cache = target.renderer().text();
    open("StoryStage001", 0);
    const engine::UiLayout& layout = engine::UiSystem::ensure(w()).layout();
    // Returns a copy of the node. An object absent from the layout has a negative index: that
    // fails the check, and the clamp to 0 keeps it from turning into a huge unsigned number in the
    // lookup.
    auto placed = [&](engine::Text* t) {
        const int i = layout.indexOf(&t->gameObject());
        EXPECT_GE(i, 0);
        return layout.nodes().at(static_cast<std::size_t>(std::max(i, 0)));
    };
    // The boxes and styles are taken from page 0 of Stage001 in English and then applied to every
    // dialog. A template with a smaller box or larger type of its own would not be measured by
    // this test.
    const engine::UiNode line = placed(part(0, "Line"));
    const engine::UiNode name = placed(part(0, "Name"));
    const engine::Text& lineStyle = *part(0, "Line");
    const engine::Text& nameStyle = *part(0, "Name");
    // Guards against a collapsed layout before the box is used as the measure.
    ASSERT_GT(line.rect.w, 300);
    ASSERT_GT(line.rect.h, 60);
    // As the painter lays text out: whole pixels of size, wrapped at the box's width.
    auto measure = [&](const std::string& s, const engine::Text& style, const engine::UiNode& n, bool wrap) {
        // The node's scale turns the font size into screen pixels: a size of 30 at scale 0.5 would
        // be measured at 15.
        const int px = static_cast<int>(std::lround(style.fontSize * n.scale.y));
        // The cast drops the fraction, so a box 300.8 wide wraps at 300, never beyond its edge.
        // Names pass 0 and are measured on one line.
        const engine::TextBlock& b = cache.get(s, px, style.bold, wrap ? static_cast<int>(n.rect.w) : 0,
                                               engine::TextAlign::Left, 0);
        // The block has a margin on both sides that is not part of the text, hence twice the
        // margin off each dimension.
        return std::pair{b.width - 2 * b.margin, b.height - 2 * b.margin};
    };
    int checked = 0;
    for (std::int32_t language : {0, 1}) {
        for (const StoryDialogText& d : game::storyBook(language).dialogs) {
            for (const auto& p : d.pages) {
                const auto [w, h] = measure(p.text, lineStyle, line, true);
                EXPECT_LE(w, line.rect.w) << d.name << ": " << p.text;
                EXPECT_LE(h, line.rect.h) << d.name << ": " << p.text;
                const auto [nw, nh] = measure(p.name, nameStyle, name, false);
                EXPECT_LE(nw, name.rect.w) << p.name;
                EXPECT_LE(nh, name.rect.h) << p.name;
                ++checked;
            }
        }
    }
    // Keeps the test from passing on empty or shortened books, for which the loops would check
    // little or nothing.
    EXPECT_GT(checked, 50);
}

TEST(StoryGlyphs, EveryCharacterOfTheStoryHasAGlyphInTheGamesFonts) {
    engine::OffscreenTarget target(64, 64);
    ASSERT_TRUE(target.ok());
    engine::FontSet& fonts = target.renderer().text().fonts();
    // Characters that the story files need not contain; they are checked along with the pages and
    // names.
    std::vector<std::string> texts = {"Skip ▶", "略過 ▶", "▼"};
    for (std::int32_t language : {0, 1}) {
        for (const StoryDialogText& d : game::storyBook(language).dialogs) {
            for (const auto& p : d.pages) {
                texts.push_back(p.text);
                texts.push_back(p.name);
            }
        }
    }
    for (const std::string& t : texts) {
        std::vector<char32_t> cps;
        engine::decodeUtf8(t, cps);
        for (char32_t c : cps) {
            // Asks for the face chosen for this very character, so a character may come from a
            // fallback font, as long as the face picked really has it.
            TTF_Font* f = fonts.font(fonts.faceFor(c, 32, false), 32, false, 0);
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(TTF_GlyphIsProvided32(f, static_cast<Uint32>(c))) << "U+" << std::hex << c << " in " << t;
        }
    }
}

TEST(StoryChecks, TheAssetCheckNamesADialogTheFilesDoNotHoldAndATriggerWithoutAPanel) {
    // The scene is only built and checked, not run in a world, so the problems come from its data
    // alone.
    engine::TemplateCache templates;
    const engine::BuiltHierarchy built = engine::buildScene("scenes/Test.json", R"({"objects": [
      {"name": "BossTalk", "template": "StoryDialog", "components": [{"type": "StoryDialog", "Story": "Boss009"}]},
      {"name": "Lonely", "components": [{"type": "TriggerDialog"}]}]})", templates);
    ASSERT_TRUE(built.ok()) << built.errorText();
    std::vector<std::string> problems;
    engine::runSceneChecks("scenes/Test.json", built, problems);
    // Compares whole messages, unlike the fragments above, so any change of wording has to be made
    // here too.
    auto has = [&](const std::string& s) {
        return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p == s; });
    };
    EXPECT_TRUE(has("scenes/Test.json: object \"BossTalk\": StoryDialog names \"Boss009\", which text/story_en.json does not hold"));
    EXPECT_TRUE(has("scenes/Test.json: object \"BossTalk\": StoryDialog names \"Boss009\", which text/story_zh.json does not hold"));
    EXPECT_TRUE(has("scenes/Test.json: object \"Lonely\": TriggerDialog has no \"ActiveObject\" to open"));
    // Two for the unknown story, one per language file, and one for the lonely trigger. The count
    // shows that the trigger inside the StoryDialog template raises no complaint of its own.
    EXPECT_EQ(problems.size(), 3u) << problems.front();
}

// Loads the game's own Stage001 and not a scene text, so loadText does not run and the test forces
// neither the story setting nor the language.
TEST_F(StoryTest, Stage001OpensItsDialogInTheFrameTheScriptsRelyOn) {
    world_ = std::make_unique<testing_support::TestWorld>();
    engine::UiSystem::ensure(w());
    ASSERT_TRUE(w().loadSceneNow("Stage001"));
    // If the dialog does not open within 300 frames this is -1, and the number in the message
    // below is then no frame to copy into the script header.
    const int frame = stepUntilOpen(300);
    EXPECT_EQ(frame, story_script::kStage001DialogOpens)
        << "the opening dialog's timing changed: set kStage001DialogOpens in tests/e2e/story_script.hpp to " << frame;
    EXPECT_EQ(timeScale(), 0.0f);
    // The in-stage buttons take no press while it shows.
    auto* jump = w().findIncludingInactive("ButtonJump")->getComponent<engine::Button>();
    EXPECT_FALSE(jump->interactable);
}

}  // namespace
}  // namespace story_test
