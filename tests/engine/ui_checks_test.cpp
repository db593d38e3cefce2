/*
 * Builds small scenes from JSON snippets and compares what the scene checks report with a table of
 * expected messages. Each case goes through one helper that builds the hierarchy, runs the checks
 * on it and hands back the list of problems. The scenes have to build without errors, so the table
 * holds only mistakes that show up after loading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene_loader.hpp"

namespace {

// The argument is the inside of the JSON array: one or more objects parted by commas, without the
// brackets. EXPECT_TRUE does not stop the function, so the checks still run after a failed build.
std::vector<std::string> problemsOf(const std::string& objects) {
    engine::TemplateCache cache;
    engine::BuiltHierarchy b = engine::buildScene("scenes/Menu.json", R"({"objects": [)" + objects + "]}", cache);
    EXPECT_TRUE(b.ok()) << b.errorText();
    std::vector<std::string> problems;
    engine::runSceneChecks("scenes/Menu.json", b, problems);
    return problems;
}

}  // namespace

TEST(UiChecks, TheCheckFindsInterfaceContentThatCannotWork) {
    struct Case {
        const char* objects;
        const char* expected;  // "" = no problem
    };
    // Expected texts are matched as substrings: the first case pins the scene path and the whole
    // message, the others just the telling part.
    const Case cases[] = {
        {R"({"name": "GameManager", "components": [{"type": "Canvas"}]},
            {"name": "Save", "components": [{"type": "Button", "onClick": [{"target": "GameManager", "op": "Save"}]}]})",
         "scenes/Menu.json: object \"Save\", Button.onClick[0]: no component of \"GameManager\" has an operation \"Save\""},
        {R"({"name": "Page", "components": [{"type": "Toggle", "onValueChanged": [{"target": "Page", "op": "Canvas.Nothing"}]}]})",
         "Toggle.onValueChanged[0]: no component of \"Page\" has an operation \"Canvas.Nothing\""},
        {R"({"name": "View", "components": [{"type": "ScrollRect"}]})", "object \"View\", ScrollRect: a scroll view needs a \"content\""},
        {R"({"name": "Strip"}, {"name": "View", "components": [{"type": "ScrollRect", "content": "Strip"}]})",
         "its content \"Strip\" must lie inside the scroll view"},
        {R"({"name": "View", "components": [{"type": "ScrollRect", "content": "View/Strip"}], "children": [{"name": "Strip"}]})", ""},
        {R"({"name": "Volume", "components": [{"type": "Slider", "minValue": 1, "maxValue": 1}]})",
         "Slider: maxValue must be greater than minValue"},
        {R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [0, 1080]}]})",
         "CanvasScaler: referenceResolution must be positive"},
    };
    for (const Case& c : cases) {
        auto problems = problemsOf(c.objects);
        if (std::string(c.expected).empty()) {
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        // One mistake must give exactly one problem. The assertion also ends the test before
        // problems[0] could read an empty list.
        ASSERT_EQ(problems.size(), 1u) << c.objects;
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    }
}
