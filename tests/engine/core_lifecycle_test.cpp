/*
 * Drives small worlds through loading, stepping, copying and destroying, and checks which
 * component hooks run and in what order. Recorder appends each hook call to one journal shared by
 * the whole program; a test empties it, acts, and compares what take() returns with the exact list
 * expected. Because the journal outlives a test, entries from setup or from an earlier test have
 * to be dropped before the part being checked. Other tests look at references, transform versions
 * and scene changes, and read the world directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/registry.hpp"
#include "support/fixture.hpp"

using testing_support::TestWorld;

namespace {

std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

// Records every hook with its object's name.
class Recorder : public engine::Component {
public:
    // Replaces the object's name in the journal when set. A copy carries it along, so the copy
    // named "Spawner-spawn" still reports as "P", the label of its prototype.
    std::string label;
    engine::ObjectRef spawnFrom;  // when set, start() copies it once
    void awake() override { journal().push_back(name() + ".awake"); }
    void onEnable() override { journal().push_back(name() + ".onEnable"); }
    void start() override {
        journal().push_back(name() + ".start");
        // An unset reference tests false, so most recorders spawn nothing. The copy is renamed so
        // that a test can find it apart from its prototype.
        if (spawnFrom) world().instantiate(*spawnFrom.get())->setName(name() + "-spawn");
    }
    void update() override { journal().push_back(name() + ".update"); }
    void onDisable() override { journal().push_back(name() + ".onDisable"); }
    void onDestroy() override { journal().push_back(name() + ".onDestroy"); }
    void Ping() { journal().push_back(name() + ".Ping"); }
    std::string name() const { return label.empty() ? gameObject().name() : label; }
};

// Points at a child of its own object; copies must point at the copy's child.
class Linker : public engine::Component {
public:
    engine::ObjectRef target;
    engine::ComponentRef<Recorder> recorder;
    std::vector<engine::ObjectRef> many;
};

// The names given here are the keys that the scene texts below use. The registration runs while
// the program's static objects are set up, so the types are known before a test loads a scene.
const auto regRecorder = engine::registerComponent<Recorder>("TestRecorder")
                             .field<&Recorder::label>("label")
                             .field<&Recorder::spawnFrom>("spawnFrom")
                             .op<&Recorder::Ping>("Ping");
const auto regLinker = engine::registerComponent<Linker>("TestLinker")
                           .field<&Linker::target>("target")
                           .field<&Linker::recorder>("recorder")
                           .field<&Linker::many>("many");

// Hands over the entries and empties the journal, so each call shows just what has happened since
// the one before.
std::vector<std::string> take() {
    auto j = journal();
    journal().clear();
    return j;
}

// Hidden starts inactive under an active parent, so it stays out of the journal until a test shows
// it.
const char* kTwoObjects = R"({"objects": [
  {"name": "A", "components": [{"type": "TestRecorder"}]},
  {"name": "B", "components": [{"type": "TestRecorder"}],
   "children": [{"name": "Hidden", "active": false, "components": [{"type": "TestRecorder"}]}]}
]})";

}  // namespace

TEST(CoreLifecycle, LoadedSceneAwakesAllBeforeAnyStartThenUpdatesInOrder) {
    TestWorld w;
    // Drops whatever earlier tests left behind; loading itself writes the first entries wanted
    // here.
    journal().clear();
    w.load(kTwoObjects);
    EXPECT_EQ(take(), (std::vector<std::string>{"A.awake", "A.onEnable", "B.awake", "B.onEnable"}));
    w.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"A.start", "B.start", "A.update", "B.update"}));
    // An inactive object is not awoken until it is shown.
    w.find("B")->transform().find("Hidden")->setActive(true);
    // Both hooks run inside setActive, before any step. Only start waits for the next frame, where
    // it comes ahead of the updates of all objects.
    EXPECT_EQ(take(), (std::vector<std::string>{"Hidden.awake", "Hidden.onEnable"}));
    w.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"Hidden.start", "A.update", "B.update", "Hidden.update"}));
    // Hiding a parent disables the children; showing enables them without a second awake.
    w.find("B")->setActive(false);
    // The parent is told first, then the child, both when hiding and when showing.
    EXPECT_EQ(take(), (std::vector<std::string>{"B.onDisable", "Hidden.onDisable"}));
    // find passes over inactive objects, so the hidden B has to be looked up this way.
    w.findIncludingInactive("B")->setActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"B.onEnable", "Hidden.onEnable"}));
}

TEST(CoreLifecycle, ObjectCreatedMidFrameAwakesAtOnceAndStartsNextFrame) {
    TestWorld w;
    w.load(R"({"objects": [
      {"name": "Proto", "active": false, "components": [{"type": "TestRecorder", "label": "P"}]},
      {"name": "Spawner", "components": [{"type": "TestRecorder", "spawnFrom": "Proto"}]}]})");
    // Removes the awake and onEnable that Spawner wrote while loading.
    journal().clear();
    w.step();
    // Spawner.start makes a copy of the inactive prototype: it stays asleep until shown.
    EXPECT_EQ(take(), (std::vector<std::string>{"Spawner.start", "Spawner.update"}));
    engine::GameObject* copy = w.findIncludingInactive("Spawner-spawn");
    ASSERT_NE(copy, nullptr);
    // The copy took over the inactive state of its prototype, so this call is what wakes it. Proto
    // itself stays inactive and never shows up in the journal.
    copy->setActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"P.awake", "P.onEnable"}));
    w.step();
    // The copy updates after Spawner because it joined the world later.
    EXPECT_EQ(take(), (std::vector<std::string>{"P.start", "Spawner.update", "P.update"}));
}

TEST(CoreLifecycle, RemovalTakesEffectAtTheEndOfTheFrame) {
    TestWorld w;
    w.load(kTwoObjects);
    w.step();
    engine::GameObject* b = w.find("B");
    // The references are taken while B is alive. After the step the plain pointer b must not be
    // used, and these three are how the test sees that object, child and component are gone.
    engine::ObjectRef bRef(b);
    engine::ObjectRef childRef(b->transform().child(0));
    engine::ComponentRef<Recorder> compRef(b->getComponent<Recorder>());
    journal().clear();
    w.destroy(b);
    // Still there and still found until the frame ends.
    EXPECT_TRUE(bRef);
    // Asking for the removal runs no hook by itself; B even gets its update in the coming step
    // before it is disabled and destroyed.
    EXPECT_TRUE(take().empty());
    w.step();
    auto j = take();
    EXPECT_EQ(j, (std::vector<std::string>{"A.update", "B.update", "B.onDisable", "B.onDestroy"}));  // Hidden never woke, so it gets no onDestroy
    EXPECT_FALSE(bRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(w.find("B"), nullptr);
    EXPECT_EQ(w.objectCount(), 1u);
}

// A change anywhere below a transform counts in it and everything above, and in nothing else:
// moves, turns, scaling, leaving for another parent and being destroyed.
TEST(CoreLifecycle, ChangesBelowATransformCountInItAndAboveOnly) {
    // The tree is R with A below it and B below A, and beside it S with T below it.
    TestWorld w;
    engine::GameObject* r = w.createObject("R");
    engine::GameObject* a = w.createObject("A", r);
    engine::GameObject* b = w.createObject("B", a);
    engine::GameObject* s = w.createObject("S");
    engine::GameObject* t = w.createObject("T", s);
    // References are kept in place of pointers because A is destroyed in the last change, after
    // which its pointer is no longer valid.
    const engine::ObjectRef refs[] = {engine::ObjectRef(r), engine::ObjectRef(a), engine::ObjectRef(b),
                                      engine::ObjectRef(s), engine::ObjectRef(t)};
    // Takes the version of each subtree in the order R, A, B, S, T; an object that is gone counts
    // as 0.
    auto counts = [&] {
        std::vector<unsigned> out;
        for (const engine::ObjectRef& o : refs) out.push_back(o ? o.get()->transform().subtreeVersion() : 0);
        return out;
    };
    // The text in what is more than a label: the loop below compares it to choose extra checks, so
    // a row cannot be renamed on its own. The flags in counted follow the order of refs.
    struct Change {
        const char* what;
        std::function<void()> make;
        std::vector<bool> counted;  // R, A, B, S, T
    };
    // The rows run in order on one tree, so each starts from what the last one left. Moving B
    // under T changes both the branch it leaves and the one it joins. It also takes B out of A,
    // which is why B survives the destruction of A and sees no change from it.
    const Change changes[] = {
        {"B moves", [&] { b->transform().setLocalPosition({1, 0, 0}); }, {true, true, true, false, false}},
        {"B moves again", [&] { b->transform().setPosition({2, 0, 0}); }, {true, true, true, false, false}},
        {"A turns", [&] { a->transform().setLocalRotation(engine::Quat::fromZ(30)); }, {true, true, false, false, false}},
        {"T grows", [&] { t->transform().setLocalScale({2, 2, 1}); }, {false, false, false, true, true}},
        {"B goes under T", [&] { b->transform().setParent(t); }, {true, true, true, true, true}},
        {"A is destroyed", [&] { w.destroy(a); w.step(); }, {true, false, false, false, false}},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const unsigned bVersion = b->transform().version();
        const std::vector<unsigned> before = counts();
        c.make();
        const std::vector<unsigned> after = counts();
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (i == 1 && std::string(c.what) == "A is destroyed") continue;  // gone
            // Versions are compared just for being different, so a change may raise them by any
            // amount. Indexing the string picks the letter of the transform for the message.
            EXPECT_EQ(after[i] != before[i], c.counted[i]) << "transform " << "RABST"[i];
        }
        // Rows starting with "B " change B itself, so its own version must move along with the
        // subtree counts.
        if (std::string(c.what).rfind("B ", 0) == 0) {
            EXPECT_NE(b->transform().version(), bVersion);
        }
        if (std::string(c.what) == "A turns") {
            // Turning A also turns B in the world, yet version() tells of changes made to B
            // itself, so it has to stay the same.
            EXPECT_EQ(b->transform().version(), bVersion) << "B itself did not change";
        }
    }
}

TEST(CoreLifecycle, CopyRedirectsReferencesIntoTheCopy) {
    TestWorld w;
    // "./Child" is looked up from the object that holds the reference, "." is that object itself,
    // and "Outside" is found by name elsewhere in the scene.
    w.load(R"({"objects": [
      {"name": "Outside", "components": [{"type": "TestRecorder"}]},
      {"name": "Root", "components": [{"type": "TestLinker", "target": "./Child", "recorder": "./Child",
                                       "many": ["./Child", "Outside", "."]}],
       "children": [{"name": "Child", "components": [{"type": "TestRecorder"}]}]}]})");
    engine::GameObject* root = w.find("Root");
    engine::GameObject* copy = w.instantiate(*root, {5, 0, 0}, {});
    ASSERT_NE(copy, root);
    auto* link = copy->getComponent<Linker>();
    engine::GameObject* newChild = copy->transform().child(0);
    ASSERT_NE(newChild, nullptr);
    EXPECT_EQ(link->target.get(), newChild);
    // A component reference has to lead to the recorder on the copied child, not to the one on the
    // original.
    EXPECT_EQ(link->recorder.get(), newChild->getComponent<Recorder>());
    ASSERT_EQ(link->many.size(), 3u);
    EXPECT_EQ(link->many[0].get(), newChild);
    EXPECT_EQ(link->many[1].get(), w.find("Outside"));  // outside the copy: unchanged
    EXPECT_EQ(link->many[2].get(), copy);
    // The original still points at its own child.
    EXPECT_EQ(root->getComponent<Linker>()->target.get(), root->transform().child(0));
    EXPECT_FLOAT_EQ(copy->transform().position().x, 5.0f);
    // The child has no offset of its own, so it stands where its parent was placed.
    EXPECT_FLOAT_EQ(newChild->transform().position().x, 5.0f);
}

TEST(CoreLifecycle, SurvivingObjectKeepsAcrossTwoSceneLoads) {
    TestWorld w;
    w.load(kTwoObjects);
    engine::GameObject* a = w.find("A");
    w.dontDestroyOnLoad(a);
    // The label marks this very object. Neither of the next scenes contains an A, so finding the
    // label later shows that the object was kept and not made anew.
    a->getComponent<Recorder>()->label = "kept";
    engine::ObjectRef aRef(a), bRef(w.find("B"));
    w.loadSceneText("second.json", R"({"objects": [{"name": "C"}]})");
    // The second load shows that the mark lasts beyond one change of scene, and it clears C, which
    // was never marked.
    w.loadSceneText("third.json", R"({"objects": [{"name": "D"}]})");
    EXPECT_TRUE(aRef);
    EXPECT_FALSE(bRef);
    EXPECT_EQ(w.find("A")->getComponent<Recorder>()->label, "kept");
    EXPECT_EQ(w.find("C"), nullptr);
    EXPECT_NE(w.find("D"), nullptr);
    EXPECT_EQ(w.activeSceneName(), "third.json");
}

TEST(CoreLifecycle, SceneLoadAskedDuringAFrameHappensAtItsEnd) {
    TestWorld w;
    w.load(kTwoObjects);
    w.step();
    journal().clear();
    // The name does not exist, but the call itself must return quietly, because the load is just
    // noted for later.
    w.loadScene("NoSuchSceneAnywhere");
    EXPECT_NE(w.find("A"), nullptr);  // nothing happens until the frame ends
    // The failure comes out of the step, which shows that the load is tried at the end of the
    // frame. An attempt made at once would have thrown from loadScene above.
    EXPECT_THROW(w.step(), testing_support::LoadFailure);
}
