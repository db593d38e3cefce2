/*
 * Loads scenes from JSON text and checks field values on good input and error text on bad input.
 * The Fields component is registered as TestFields, so scene text can ask for it by name. Good
 * scenes go through TestWorld, which is then searched for objects; bad ones go through errorsOf,
 * which calls the scene builder directly and returns its messages. The last test checks that
 * TestWorld turns a load error into an exception.
 */
#include <gtest/gtest.h>

#include "engine/core/registry.hpp"
#include "engine/core/scene_loader.hpp"
#include "support/fixture.hpp"

namespace {

// Holds one member for each kind of value the tests read. The flag, count and speed start from
// values other than those in the first test's JSON, so a skipped field would fail its check.
class Fields : public engine::Component {
public:
    bool flag = false;
    std::int32_t count = 0;
    float speed = 0;
    std::string label;
    engine::Vec3 offset{};
    engine::Color tint{};
    engine::ObjectRef other;
    std::vector<float> list;
    engine::LayerMask mask;
};
// These strings are the names scene text uses for the component's type and its keys. The error
// tests depend on them too: "sped" is refused because only "speed" is registered.
const auto regFields = engine::registerComponent<Fields>("TestFields")
                           .field<&Fields::flag>("flag")
                           .field<&Fields::count>("count")
                           .field<&Fields::speed>("speed")
                           .field<&Fields::label>("label")
                           .field<&Fields::offset>("offset")
                           .field<&Fields::tint>("tint")
                           .field<&Fields::other>("other")
                           .field<&Fields::list>("list")
                           .field<&Fields::mask>("mask");

// A fresh cache for each call keeps one case's templates from reaching the next. The JSON is
// passed in as text; the path is what the messages begin with.
std::string errorsOf(const std::string& json) {
    engine::TemplateCache cache;
    return engine::buildScene("scenes/Broken.json", json, cache).errorText();
}

}  // namespace

TEST(CoreLoader, FieldsOfEveryKindAreRead) {
    testing_support::TestWorld w;
    w.load(R"({"objects": [
      {"name": "Target", "tag": "Enemy", "layer": 3, "position": [1, 2], "rotation": 90, "scale": [-1, 1]},
      {"name": "F", "components": [{"type": "TestFields", "flag": true, "count": -7, "speed": 2.5,
         "label": "跑者", "offset": [1, 2, 3], "tint": "#ff800080", "other": "Target", "list": [1, 2.5], "mask": 6}]}]})");
    auto* f = w.find("F")->getComponent<Fields>();
    EXPECT_TRUE(f->flag);
    EXPECT_EQ(f->count, -7);
    EXPECT_FLOAT_EQ(f->speed, 2.5f);
    EXPECT_EQ(f->label, "跑者");
    EXPECT_EQ(f->offset, engine::Vec3(1, 2, 3));
    // Green is the second pair of digits in "#ff800080": 80 hex is 128, and 128 / 255 is about
    // 0.502.
    EXPECT_NEAR(f->tint.g, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(f->other.get(), w.find("Target"));
    EXPECT_EQ(f->list, (std::vector<float>{1, 2.5f}));
    // 6 is binary 110: bits 1 and 2 are set, bit 0 is clear.
    EXPECT_TRUE(f->mask.contains(1) && f->mask.contains(2) && !f->mask.contains(0));
    engine::GameObject* t = w.find("Target");
    EXPECT_EQ(t->tag(), "Enemy");
    EXPECT_EQ(t->layer(), 3);
    EXPECT_NEAR(t->transform().rotation().zDegrees(), 90.0f, 1e-4f);
    EXPECT_FLOAT_EQ(t->transform().localScale().x, -1.0f);
}

TEST(CoreLoader, BrokenFilesNameTheFileThePlaceAndTheProblem) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Places are paths with indexes from 0, while the line and column of invalid JSON count from
    // 1: column 16 is the brace after the trailing comma. 3000000000 is refused because a signed
    // 32-bit number ends at 2147483647.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "NoSuchThing"}]}]})",
         "scenes/Broken.json: /objects/0/components/0/type: unknown component \"NoSuchThing\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestFields", "sped": 1}]}]})",
         "scenes/Broken.json: /objects/0/components/0/sped: unknown field \"sped\" of TestFields"},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestFields", "speed": "fast"}]}]})",
         "scenes/Broken.json: /objects/0/components/0/speed: expected a finite number, got string \"fast\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestFields", "count": 3000000000}]}]})",
         "/objects/0/components/0/count: whole number out of the 32-bit range"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "TestFields", "other": "Nowhere"}]}]}]})",
         "scenes/Broken.json: /objects/0/children/0/components/0/other: no object at path \"Nowhere\""},
        {R"({"objects": [{"name": "A", "colour": 1}]})", "/objects/0/colour: unknown key \"colour\" of an object"},
        {R"({"objects": [{"name": "A", "template": "NoSuchTemplate"}]})", "no template named \"NoSuchTemplate\""},
        {R"({"objects": [{"name": "A", "layer": 40}]})", "/objects/0/layer: a layer is 0 to 31"},
        {"{\"objects\": [\n  {\"name\": \"A\",}\n]}", "scenes/Broken.json: line 2, column 16: not valid JSON"},
        {R"({"things": []})", "a scene file is {\"objects\": [...]}"},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestFields", "mask": ["NoSuchLayer"]}]}]})",
         "/objects/0/components/0/mask/0: no layer named \"NoSuchLayer\""},
    };
    for (const Case& c : cases) {
        std::string errors = errorsOf(c.json);
        // A substring search lets an expected text leave out the file name or the end of a
        // message.
        EXPECT_NE(errors.find(c.expected), std::string::npos) << "got: " << errors << "\nwanted: " << c.expected;
    }
}

TEST(CoreLoader, LoadingABrokenSceneReportsInsteadOfCrashing) {
    testing_support::TestWorld w;
    try {
        w.load(R"({"objects": [{"name": "A", "components": [{"type": "TestFields", "flag": 1}]}]})");
        // Reached only if load returned normally. The number 1 is not accepted for a bool, so load
        // has to throw.
        FAIL() << "no error reported";
    } catch (const testing_support::LoadFailure& e) {
        EXPECT_NE(std::string(e.what()).find("/objects/0/components/0/flag: expected true or false"), std::string::npos);
    }
}
