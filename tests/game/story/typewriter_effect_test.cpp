// The typewriter on a label: one character every charsPerSecond seconds of game time, whole
// UTF-8 characters only (Chinese, four-byte characters, stray bytes), the end with the full
// text, a restart, and the frame-by-frame reveal that goes on while the game stands still.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/utf8.hpp"
#include "game/story/typewriter_effect.hpp"
#include "story_fixture.hpp"

namespace story_test {
namespace {

using game::TypewriterEffect;

std::string labelScene(const std::string& text, float interval) {
    nlohmann::json label = text;  // escapes the text as JSON
    return std::string(R"({"objects": [
      {"name": "GameManager", "components": [{"type": "GameManager"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": )") +
           label.dump() + R"(}, {"type": "TypewriterEffect", "charsPerSecond": )" + std::to_string(interval) +
           "}]}]}]}";
}

class TypewriterTest : public StoryTest {
public:
    void loadLabel(const std::string& text, float interval) { loadText(labelScene(text, interval)); }
    std::string& label() { return object("Label")->getComponent<engine::Text>()->text; }
    TypewriterEffect& effect() { return *object("Label")->getComponent<TypewriterEffect>(); }
    // Each text the label shows, with the frame it first showed in, until the reveal ends.
    std::vector<std::pair<int, std::string>> reveal(int limit = 200) {
        std::vector<std::pair<int, std::string>> seen;
        for (int f = 1; f <= limit; ++f) {
            w().step();
            if (seen.empty() || seen.back().second != label()) seen.emplace_back(f, label());
            if (!effect().isRevealing()) break;
        }
        return seen;
    }
};

TEST_F(TypewriterTest, ALetterEveryIntervalOfGameTimeThenTheWholeText) {
    loadLabel("ABC", 0.1f);
    const auto seen = reveal();
    ASSERT_EQ(seen.size(), 4u);  // "" as the effect takes the text, then A, AB, ABC
    EXPECT_EQ(seen[0].second, "");
    EXPECT_EQ(seen[1].second, "A");
    EXPECT_EQ(seen[2].second, "AB");
    EXPECT_EQ(seen[3].second, "ABC");
    // 0.1 s at 60 frames a second is 6 frames (7 where float sums fall just short).
    for (int i = 1; i <= 3; ++i) {
        EXPECT_GE(seen[i].first, 6 * i) << i;
        EXPECT_LE(seen[i].first, 7 * i) << i;
    }
    EXPECT_FALSE(effect().isRevealing());
    w().stepSeconds(1);
    EXPECT_EQ(label(), "ABC");
}

TEST_F(TypewriterTest, StartEffectAfterTheEndRevealsFromTheFirstCharacterAgainTwice) {
    loadLabel("ABC", 0);
    reveal();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        effect().StartEffect();
        w().step();
        EXPECT_EQ(label(), "A");
        w().step();
        EXPECT_EQ(label(), "AB");
        w().step();
        EXPECT_EQ(label(), "ABC");
        EXPECT_FALSE(effect().isRevealing());
    }
}

struct Reveal {
    const char* name;
    std::string text;
    std::vector<std::string> steps;  // the label after each frame, from the first
};

class TypewriterCharacters : public TypewriterTest, public ::testing::WithParamInterface<Reveal> {};

TEST_P(TypewriterCharacters, RevealsWholeCharactersNeverHalfASequence) {
    const Reveal& r = GetParam();
    loadLabel("", 0);  // one character a frame
    // Set in code: a scene file could not carry the broken bytes. The effect takes the text
    // when it first runs, at the first frame.
    object("Label")->getComponent<engine::Text>()->text = r.text;
    for (std::size_t i = 0; i < r.steps.size(); ++i) {
        w().step();
        EXPECT_EQ(label(), r.steps[i]) << "frame " << i + 1;
        // A valid text is valid at every step: no half of a character is ever shown.
        if (engine::isValidUtf8(r.text)) {
            EXPECT_TRUE(engine::isValidUtf8(label())) << "frame " << i + 1;
        }
    }
    EXPECT_FALSE(effect().isRevealing());
    EXPECT_EQ(label(), r.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypewriterCharacters,
    ::testing::Values(
        Reveal{"Chinese", "衝刺跑者", {"衝", "衝刺", "衝刺跑", "衝刺跑者"}},
        Reveal{"Mixed", "凜, go!", {"凜", "凜,", "凜, ", "凜, g", "凜, go", "凜, go!"}},
        Reveal{"FourBytes", "𠮷A跑", {"𠮷", "𠮷A", "𠮷A跑"}},
        Reveal{"Punctuation", "好冷……", {"好", "好冷", "好冷…", "好冷……"}},
        // A stray byte is a character of its own: the reader never stalls on it or runs past it.
        Reveal{"BadBytes", std::string("A\xE8" "B\x80", 4), {"A", std::string("A\xE8", 2), std::string("A\xE8" "B", 3), std::string("A\xE8" "B\x80", 4)}},
        Reveal{"CutOff", std::string("跑\xE8\xA1", 5), {"跑", std::string("跑\xE8", 4), std::string("跑\xE8\xA1", 5)}}),
    [](const ::testing::TestParamInfo<Reveal>& i) { return std::string(i.param.name); });

TEST_F(TypewriterTest, EveryStepOfAChineseLineIsValidTextWithOneMoreCharacter) {
    const std::string line = "凜，聽得到嗎？村裡的信標剛剛熄滅了。";
    loadLabel(line, 0);
    std::vector<char32_t> all;
    engine::decodeUtf8(line, all);
    for (std::size_t n = 1; n <= all.size(); ++n) {
        w().step();
        ASSERT_TRUE(engine::isValidUtf8(label())) << n;
        std::vector<char32_t> shown;
        engine::decodeUtf8(label(), shown);
        ASSERT_EQ(shown.size(), n);
        EXPECT_TRUE(std::equal(shown.begin(), shown.end(), all.begin()));
    }
    EXPECT_FALSE(effect().isRevealing());
}

TEST_F(TypewriterTest, OnFinishShowsTheWholeTextAtOnce) {
    loadLabel("衝刺跑者衝刺跑者", 0.2f);
    w().stepSeconds(0.5f);
    EXPECT_EQ(label(), "衝刺");
    effect().OnFinish();
    EXPECT_EQ(label(), "衝刺跑者衝刺跑者");
    EXPECT_FALSE(effect().isRevealing());
    w().stepSeconds(1);
    EXPECT_EQ(label(), "衝刺跑者衝刺跑者");
}

TEST_F(TypewriterTest, WhileTheGameStandsStillAnIntervalHaltsTheRevealAndZeroDoesNot) {
    for (float interval : {0.05f, 0.0f}) {
        SCOPED_TRACE(interval);
        loadLabel("ABCDEF", interval);
        w().step();
        w().setTimeScale(0);
        w().step(3);
        if (interval > 0) {
            EXPECT_EQ(label(), "");
        } else {
            EXPECT_EQ(label(), "ABCD");  // one a frame: the first, then three while standing still
        }
        w().setTimeScale(1);
    }
}

TEST_F(TypewriterTest, ALabelInThePlayersLanguageRevealsThatLanguage) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        // The language text is chosen as the label is enabled, before the effect first runs.
        loadText(R"({"objects": [
          {"name": "GameManager", "components": [{"type": "GameManager", "Language": )" + std::to_string(language) + R"(}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "?"},
              {"type": "TypewriterEffect"}, {"type": "LanguageController", "Text0": "Run", "Text1": "快跑"}]}]}]})",
                 1, language);
        w().step();
        EXPECT_EQ(label(), language == 1 ? "快" : "R");
        effect().OnFinish();
        EXPECT_EQ(label(), language == 1 ? "快跑" : "Run");
    }
}

TEST_F(TypewriterTest, AnEmptyLabelFinishesAtOnce) {
    loadLabel("", 0.1f);
    w().stepSeconds(0.2f);
    EXPECT_FALSE(effect().isRevealing());
    EXPECT_EQ(label(), "");
    effect().StartEffect();
    w().stepSeconds(0.2f);
    EXPECT_FALSE(effect().isRevealing());
}

}  // namespace
}  // namespace story_test
