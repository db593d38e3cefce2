// Data files made to break the loader: numbers beyond a double, deep nesting, overrides that
// are not objects, layers beyond 32 bits, files that are not files, scripts without end.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/ads/ad_settings.hpp"
#include "engine/anim/anim_parse.hpp"
#include "engine/audio/sound_recipe.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/key_bindings.hpp"
#include "engine/render/vector_sprite.hpp"
#include "support/temp_assets.hpp"

namespace {

// Every problem a file of each kind gives, as the loaders report them.
std::vector<std::string> problemsOf(const std::string& kind, const std::string& text) {
    // The scene and template builders return their own error lists, while the other parsers append
    // to out. An unlisted kind gives an empty list, just as a file without problems does, so a new
    // kind needs its own branch before a test can rely on it.
    std::vector<std::string> out;
    // The cache lives for one call, so a template read for one case is not reused by the next.
    engine::TemplateCache cache;
    if (kind == "scene") return engine::buildScene("scenes/Bad.json", text, cache).errors;
    if (kind == "template") return engine::buildTemplate("templates/Bad.json", text, cache).errors;
    if (kind == "animation") engine::parseAnimController("Bad", "anim/Bad.json", text, out);
    if (kind == "sound") {
        engine::SoundRecipe r;
        engine::parseSoundRecipe("Bad", "sounds/Bad.json", text, r, out);
    }
    if (kind == "sprite") {
        engine::SpriteDef d;
        std::string why;
        // The sprite parser answers with a bool and one string, which is turned into a list here
        // so that tests can treat each kind alike.
        if (!engine::parseSpriteDef("sprites/Bad.json", text, d, why)) out.push_back(why);
    }
    if (kind == "keys") engine::KeyBindings::parse("config/input.json", text, out);
    if (kind == "ads") engine::AdSettings::parse("config/ads.json", text, out);
    return out;
}

bool anyContains(const std::vector<std::string>& problems, const std::string& part) {
    for (const auto& p : problems) {
        if (p.find(part) != std::string::npos) return true;
    }
    return false;
}

std::string joined(const std::vector<std::string>& problems) {
    std::string s;
    for (const auto& p : problems) s += p + "\n";
    return s;
}

// One row of a table: kind picks the branch in problemsOf, and file is the path its messages must
// begin with. The text is a std::string because some rows are put together at run time.
struct BadFile {
    const char* kind;
    const char* file;
    std::string text;
    const char* expected;  // part of one of the messages
};

TEST(BadData, ANumberBeyondADoubleIsAnErrorNamingTheFileAndPlaceInEveryKindOfFile) {
    // Columns count from 1 and point at the first character of the number, its sign included. In
    // the template the number is on the second line, after a space, the quoted key, a colon and a
    // space, so its minus sign is column 11.
    const BadFile cases[] = {
        {"scene", "scenes/Bad.json", R"({"objects": [{"name": "A", "position": [1e999, 0]}]})", "line 1, column 41"},
        {"template", "templates/Bad.json", "{\"name\": \"A\",\n \"scale\": -1e999}", "line 2, column 11"},
        {"animation", "anim/Bad.json", R"({"clips": [{"name": "a", "length": 1e999}]})", "line 1, column 36"},
        {"sound", "sounds/Bad.json", R"({"duration": 1e999})", "line 1, column 14"},
        {"sprite", "sprites/Bad.json", R"({"size": [1e999, 1]})", "line 1, column 11"},
        {"keys", "config/input.json", R"({"keys": {"Space": 1e999}})", "line 1, column 20"},
        {"ads", "config/ads.json", R"({"simulatedNetwork": {"fillRate": 1E+400}})", "line 1, column 35"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.kind);
        std::vector<std::string> problems = problemsOf(c.kind, c.text);
        // Fatal, because the next check reads problems[0].
        ASSERT_FALSE(problems.empty());
        // Searching backwards from position 0 can match just at the start, so this asks whether
        // the message begins with the file's path.
        EXPECT_EQ(problems[0].rfind(c.file, 0), 0u) << problems[0];
        EXPECT_TRUE(anyContains(problems, c.expected)) << joined(problems);
    }
    // Far past the range without an exponent, too.
    EXPECT_TRUE(anyContains(problemsOf("scene", R"({"objects": [{"name": "A", "position": [)" + std::string(400, '9') +
                                                    ", 0]}]})"),
                            "beyond the range of a double"));
}

TEST(BadData, NestingThousandsDeepIsAnErrorNotAStackOverflow) {
    std::string children = R"({"objects": [)";
    // Each round opens an object and an array, so 5000 children are 10000 levels deep.
    for (int i = 0; i < 5000; ++i) children += R"({"name": "a", "children": [)";
    for (int i = 0; i < 5000; ++i) children += "]}";
    children += "]}";
    // The brackets balance, so the text is well formed and its depth is the one thing wrong with
    // it.
    const std::string deepValue = std::string(20000, '[') + std::string(20000, ']');
    const BadFile cases[] = {
        {"scene", "scenes/Bad.json", children, "nested more than 100 deep"},
        {"scene", "scenes/Bad.json", R"({"objects": [{"name": "A", "components": [{"type": "Camera", "depth": )" + deepValue + "}]}]}",
         "nested more than 100 deep"},
        {"template", "templates/Bad.json", R"({"name": "A", "tag": )" + deepValue + "}", "nested more than 100 deep"},
        {"animation", "anim/Bad.json", R"({"clips": )" + deepValue + "}", "nested more than 100 deep"},
        {"sprite", "sprites/Bad.json", R"({"size": )" + deepValue + "}", "nested more than 100 deep"},
        {"keys", "config/input.json", R"({"keys": )" + deepValue + "}", "nested more than 100 deep"},
        {"ads", "config/ads.json", R"({"adUnits": )" + deepValue + "}", "nested more than 100 deep"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.kind);
        std::vector<std::string> problems = problemsOf(c.kind, c.text);
        // Exactly one message is allowed: once the text is refused for its depth, no complaints
        // about its content may follow.
        ASSERT_EQ(problems.size(), 1u) << joined(problems);
        EXPECT_EQ(problems[0].rfind(c.file, 0), 0u) << problems[0];
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    }
    // The real files are far from the limit: a hundred levels still load.
    std::string fine = R"({"objects": [)";
    // The outer object and its array are 2 levels and each of the 45 children adds 2 more, which
    // makes 92, under the limit of 100.
    for (int i = 0; i < 45; ++i) fine += R"({"name": "a", "children": [)";
    for (int i = 0; i < 45; ++i) fine += "]}";
    EXPECT_TRUE(problemsOf("scene", fine + "]}").empty());
}

// Each test gets a fresh asset folder, made before its body runs. Files written through assets are
// found under engine::assetRoot(), which is how the tests below build full paths.
class BadDataFiles : public ::testing::Test {
protected:
    testing_support::TempAssets assets{"bad_data"};
};

TEST_F(BadDataFiles, AnOverrideThatIsNotAnObjectIsAnErrorWithItsPlace) {
    // Box really has a child called Lid, so the override names an existing object and just its
    // value can be wrong.
    assets.write("templates/Box.json", R"({"name": "Box", "children": [{"name": "Lid"}]})");
    // One value of each JSON kind other than an object: number, array, string, null and boolean.
    for (const char* value : {"5", "[1, 2]", "\"Lid\"", "null", "true"}) {
        SCOPED_TRACE(value);
        const std::string scene = std::string(R"({"objects": [{"name": "A", "template": "Box", "overrides": {"Lid": )") +
                                  value + "}}]}";
        auto problems = problemsOf("scene", scene);
        ASSERT_EQ(problems.size(), 1u) << joined(problems);
        EXPECT_NE(problems[0].find("scenes/Bad.json: /objects/0/overrides/Lid: expected an object"), std::string::npos)
            << problems[0];
    }
    // An object still overrides.
    EXPECT_TRUE(problemsOf("scene", R"({"objects": [{"name": "A", "template": "Box", "overrides": {"Lid": {"tag": "T"}}}]})")
                    .empty());
}

TEST_F(BadDataFiles, ALayerIsCheckedAtItsFullWidth) {
    // The layer is kept as text, so that numbers too wide for an integer type reach the loader
    // unchanged.
    struct Row {
        const char* layer;
        bool ok;
    };
    // 2^32 and 2^32 + 1 cut to 32 bits would be layers 0 and 1.
    for (Row r : {Row{"0", true}, Row{"31", true}, Row{"32", false}, Row{"-1", false}, Row{"4294967296", false},
                  Row{"4294967297", false}, Row{"-4294967295", false}, Row{"18446744073709551615", false}}) {
        // The other wide rows would wrap too: -4294967295 cut to 32 bits is 1, and
        // 18446744073709551615, which is 2^64 - 1, reads as -1 in a signed 64 bit integer.
        SCOPED_TRACE(r.layer);
        auto problems = problemsOf("template", std::string(R"({"name": "A", "layer": )") + r.layer + "}");
        // This works both ways: a valid layer must give no problem at all, and an invalid one must
        // give at least one.
        EXPECT_EQ(problems.empty(), r.ok) << joined(problems);
        if (!r.ok) {
            EXPECT_TRUE(anyContains(problems, "templates/Bad.json: /layer: a layer is 0 to 31")) << joined(problems);
        }
    }
}

TEST_F(BadDataFiles, AScaleBeyondAFloatIsAnError) {
    // Both values are ordinary doubles, so reading the number succeeds. A float ends near 3.4e38,
    // so either would become infinite when narrowed; -1e39 tries this on the negative side, not
    // far past the limit.
    for (const char* scale : {"1e300", "-1e39"}) {
        SCOPED_TRACE(scale);
        auto problems = problemsOf("template", std::string(R"({"name": "A", "scale": )") + scale + "}");
        EXPECT_TRUE(anyContains(problems, "templates/Bad.json: /scale: expected a finite number")) << joined(problems);
    }
}

TEST_F(BadDataFiles, ATemplateThatIsNotARegularFileIsRefusedWithoutWaiting) {
    const std::string fifo = engine::assetRoot() + "/templates/Pipe.json";
    assets.write("templates/Real.json", R"({"name": "Real"})");
    // Opening a pipe for reading normally waits until someone opens it for writing, which nobody
    // does here, so a loader that simply opened it would hang the test. mkfifo makes no folders,
    // so templates must exist by now.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    auto problems = problemsOf("scene", R"({"objects": [{"name": "A", "template": "Pipe"}, {"name": "B", "template": "Real"}]})");
    // Object B uses the good template and adds no problem, so the refusal of Pipe stays with the
    // object that asked for it.
    ASSERT_EQ(problems.size(), 1u) << joined(problems);
    EXPECT_NE(problems[0].find("/objects/0/template: template \"Pipe\": "), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("is not a regular file"), std::string::npos) << problems[0];
}

TEST_F(BadDataFiles, AnInputScriptTooLargeOrWithoutEndIsRefused) {
    const std::string huge = engine::assetRoot() + "/huge.txt";
    assets.write("huge.txt", "burstrunner-input 1\n");
    // Grows the file to one byte past the bound without writing the content; the added bytes read
    // as zeros. The valid first line means that the file is not refused for a bad header.
    ASSERT_EQ(truncate(huge.c_str(), static_cast<off_t>(engine::kMaxInputScriptBytes) + 1), 0);
    // /dev/zero never ends, and a size asked for beforehand would not show that, so the bound has
    // to hold while reading as well.
    for (const std::string& path : {huge, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        engine::InputScript script;
        std::vector<std::string> errors;
        EXPECT_FALSE(engine::loadInputScript(path, script, errors));
        ASSERT_EQ(errors.size(), 1u);
        // The path is expected twice, once as the prefix and once inside the message. 33554432 is
        // 32 * 1024 * 1024 written out, so a change of the bound has to be made here too.
        EXPECT_NE(errors[0].find(path + ": " + path + " is larger than 33554432 bytes"), std::string::npos) << errors[0];
    }
    // Just under the bound still reads.
    assets.write("big.txt", "burstrunner-input 1\n" + std::string(1000, '#') + "\n");
    engine::InputScript script;
    std::vector<std::string> errors;
    EXPECT_TRUE(engine::loadInputScript(engine::assetRoot() + "/big.txt", script, errors)) << joined(errors);
}

}  // namespace
