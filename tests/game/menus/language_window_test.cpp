// Labels and per-language objects inside a window that is shown in the middle of a frame.
#include <gtest/gtest.h>

#include "engine/core/registry.hpp"
#include "engine/ui/text.hpp"
#include "game/menus/language_controller.hpp"
#include "menus_fixture.hpp"

using menus_test::MenuTest;
using menus_test::shown;
using testing_support::TestWorld;

namespace {

// Shows its window from update on the frame it is told to, as the result screen and the fail
// window are shown by game code during a frame.
class WindowOpener : public engine::Component {
public:
    engine::ObjectRef Window;
    bool openNow = false;
    void update() override {
        if (!openNow || !Window.get()) return;
        openNow = false;
        Window.get()->setActive(true);
    }
};
const auto regOpener =
    engine::registerComponent<WindowOpener>("LanguageWindowOpener").field<&WindowOpener::Window>("Window");

std::string windowScene(int language) {
    return menus_test::scene({menus_test::gameManager(", \"Language\": " + std::to_string(language)),
                              R"({"name": "Opener", "components": [{"type": "LanguageWindowOpener", "Window": "FailWindow"}]})",
                              R"({"name": "FailWindow", "active": false, "children": [
                                  {"name": "Title", "components": [{"type": "Text", "text": "Failed 失敗"},
                                      {"type": "LanguageController", "Text0": "Stage failed", "Text1": "關卡失敗"}]},
                                  {"name": "EnglishArt", "components": [{"type": "LanguageUISwitcher", "Language": 0}]},
                                  {"name": "ChineseArt", "components": [{"type": "LanguageUISwitcher", "Language": 1}]}]})"});
}

}  // namespace

TEST_F(MenuTest, AWindowShownDuringAFrameDrawsItsLanguageInThatFrame) {
    struct Case {
        int language;
        const char* title;
        bool englishShown, chineseShown;
    };
    const Case cases[] = {
        {1, "關卡失敗", false, true},
        {0, "Stage failed", true, false},
        {99, "Failed 失敗", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.language));
        TestWorld w;
        w.load(windowScene(c.language));
        w.step(2);
        auto* title = menus_test::componentOn<engine::Text>(w, "Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text, "Failed 失敗") << "nothing chosen while the window is hidden";
        menus_test::componentOn<WindowOpener>(w, "Opener")->openNow = true;
        // This frame shows the window and draws it; no start of the window has run yet.
        w.step();
        ASSERT_TRUE(shown(w, "FailWindow"));
        EXPECT_FALSE(menus_test::componentOn<game::LanguageController>(w, "Title")->hasStarted());
        EXPECT_EQ(title->text, c.title);
        EXPECT_EQ(shown(w, "EnglishArt"), c.englishShown);
        EXPECT_EQ(shown(w, "ChineseArt"), c.chineseShown);
        // Chosen once: hiding and showing the window after a change of language keeps it.
        menus_test::gameState(w)->Language = c.language == 0 ? 1 : 0;
        w.findIncludingInactive("FailWindow")->setActive(false);
        w.step();
        w.findIncludingInactive("FailWindow")->setActive(true);
        w.step();
        EXPECT_EQ(title->text, c.title);
        EXPECT_EQ(shown(w, "EnglishArt"), c.englishShown);
        EXPECT_EQ(shown(w, "ChineseArt"), c.chineseShown);
    }
}
