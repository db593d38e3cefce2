/*
 * Checks which contact hooks the engine calls on components, in what order and in which step. A
 * probe component on the objects writes a line of text for each hook it receives into one journal
 * shared by the whole file, and the tests run steps, take the lines out and compare them with the
 * expected list. The small string builders at the top produce the JSON scenes. Since the journal
 * outlives a single test, it has to be cleared before a scene is loaded. Most scenes switch
 * gravity off or use bodies that do not fall, so that overlaps depend only on the positions given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/layers.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "support/fixture.hpp"

using engine::Collider2D;
using engine::GameObject;
using testing_support::TestWorld;

namespace {

// One journal serves all probes, whichever world they live in. Being a static inside the function,
// it is created on first use, and it keeps its lines from one test to the next until someone
// clears it.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

// Writes "Self enter Other" and so on for every contact hook it gets.
class ContactProbe : public engine::Component {
public:
    bool switchOffOnEnter = false;  // switches its object's collider off from inside the enter
    void onTriggerEnter(Collider2D& o) override {
        note("enter", o);
        // Runs after the line is written, so the exit that this call sets off, while the enter
        // hook is still running, lands behind the enter in the journal.
        if (switchOffOnEnter) gameObject().getComponent<Collider2D>()->setEnabled(false);
    }
    void onTriggerStay(Collider2D& o) override { note("stay", o); }
    void onTriggerExit(Collider2D& o) override { note("exit", o); }
    void onCollisionEnter(Collider2D& o) override { note("hit", o); }
    void onCollisionExit(Collider2D& o) override { note("part", o); }

private:
    // The parts are separated by single spaces, and the tests take the lines apart at those
    // spaces, so object names in these scenes must not contain any.
    void note(const char* what, Collider2D& o) {
        journal().push_back(gameObject().name() + " " + what + " " + o.gameObject().name());
    }
};

// Runs during static initialisation, before any test loads a scene. The name in quotes is the one
// the JSON scenes use as the component's type, so the two have to stay the same.
const auto regProbe = engine::registerComponent<ContactProbe>("PhysicsContactProbe")
                          .field<&ContactProbe::switchOffOnEnter>("switchOffOnEnter");

// Empties the journal as it reads it, so each call returns just what happened since the previous
// take or clear.
std::vector<std::string> take() {
    auto j = journal();
    journal().clear();
    return j;
}

std::vector<std::string> only(const std::vector<std::string>& all, const std::string& self) {
    std::vector<std::string> out;
    for (const auto& e : all) {
        // A starts-with test: rfind limited to position 0 matches at the front or not at all. The
        // added space keeps "A" from also picking up the lines of "Area".
        if (e.rfind(self + " ", 0) == 0) out.push_back(e);
    }
    return out;
}

// One physics step per frame.
void steps(TestWorld& w, int n) {
    for (int i = 0; i < n; ++i) w.runFrame(0.02f);
}

// Ends in a comma because the collider always follows it in the component list. An empty type
// gives an empty string, and the object then has no Rigidbody2D. Gravity is off so that dynamic
// bodies stay where a test puts them.
std::string bodyJson(const std::string& type) {
    if (type.empty()) return "";
    return R"({"type": "Rigidbody2D", "bodyType": ")" + type + R"(", "gravityScale": 0},)";
}

// Makes a square box at height 0 with a probe beside it. The name, layer and body type are pasted
// in as they are, so they must not contain characters that JSON needs escaped.
std::string object(const std::string& name, float x, const std::string& body, bool trigger, float size,
                   const std::string& layer = "Default") {
    return R"({"name": ")" + name + R"(", "layer": ")" + layer + R"(", "position": [)" + std::to_string(x) +
           R"(, 0], "components": [)" + bodyJson(body) + R"({"type": "BoxCollider2D", "size": [)" +
           std::to_string(size) + ", " + std::to_string(size) + R"(], "isTrigger": )" + (trigger ? "true" : "false") +
           R"(}, {"type": "PhysicsContactProbe"}]})";
}

std::string scene(const std::vector<std::string>& objects) {
    std::string s = R"({"objects": [)";
    // The separator goes before each object but the first, so there is no trailing comma, which
    // JSON does not allow.
    for (std::size_t i = 0; i < objects.size(); ++i) s += (i ? ", " : "") + objects[i];
    return s + "]}";
}

struct PairingCase {
    const char* visitorBody;  // "" = no Rigidbody2D (implicit static body)
    bool visitorTrigger;
    const char* areaBody;
    bool areaTrigger;
    // False means that neither side hears anything at all in any step, not merely that the enter
    // is absent.
    bool expectEvents;
};

class TriggerPairing : public ::testing::TestWithParam<PairingCase> {};

// The visitor is moved through the area by code, one position per step: it overlaps at
// three of the seven positions.
TEST_P(TriggerPairing, EnterOnceStayEveryStepExitOnce) {
    const PairingCase& p = GetParam();
    TestWorld w;
    journal().clear();
    w.load(scene({object("Area", 0, p.areaBody, p.areaTrigger, 2), object("Visitor", -5, p.visitorBody, p.visitorTrigger, 1)}));
    GameObject* visitor = w.find("Visitor");
    std::vector<std::vector<std::string>> perStep;
    // The area reaches from -1 to 1 and the visitor half a unit to either side of x. At -3 and 3
    // there is a gap of 1.5, at -1 and 1 an overlap of 0.5, so the overlapping positions are -1, 0
    // and 1.
    for (float x : {-5.0f, -3.0f, -1.0f, 0.0f, 1.0f, 3.0f, 5.0f}) {
        visitor->transform().setPosition({x, 0, 0});
        steps(w, 1);
        // The journal is emptied after each step so that every event can be tied to the position
        // that caused it.
        perStep.push_back(take());
    }
    if (!p.expectEvents) {
        // The message reads front() only when the check fails, and then the list has at least one
        // entry.
        for (const auto& s : perStep) EXPECT_TRUE(s.empty()) << s.front();
        return;
    }
    using V = std::vector<std::string>;
    // Both sides must be told the same story, each with the other's name.
    for (std::string self : {"Area", "Visitor"}) {
        std::string other = self == "Area" ? "Visitor" : "Area";
        // One entry per position. The step of the enter already brings a stay, while the step of
        // the exit brings none.
        std::vector<V> expected{{}, {}, {self + " enter " + other, self + " stay " + other}, {self + " stay " + other},
                                {self + " stay " + other}, {self + " exit " + other}, {}};
        for (std::size_t i = 0; i < perStep.size(); ++i) EXPECT_EQ(only(perStep[i], self), expected[i]) << "step " << i;
    }
    // Within a step every enter comes before any stay.
    EXPECT_EQ(perStep[2].size(), 4u);
    EXPECT_NE(perStep[2][0].find(" enter "), std::string::npos);
    EXPECT_NE(perStep[2][1].find(" enter "), std::string::npos);
}

// The rows follow one rule: events come when at least one side is a trigger and at least one side
// has a Rigidbody2D of whatever type. The first row lacks a body and the last lacks a trigger, and
// these are the two that expect silence.
INSTANTIATE_TEST_SUITE_P(
    EveryBodyType, TriggerPairing,
    ::testing::Values(PairingCase{"", false, "", true, false},                 // two implicit static bodies: nothing
                      PairingCase{"Static", false, "", true, true},
                      PairingCase{"Kinematic", false, "", true, true},        // Box2D alone reports nothing here
                      PairingCase{"Dynamic", false, "", true, true},
                      PairingCase{"", false, "Static", true, true},
                      PairingCase{"Static", false, "Static", true, true},
                      PairingCase{"Kinematic", false, "Static", true, true},
                      PairingCase{"Dynamic", false, "Static", true, true},
                      PairingCase{"Static", false, "Kinematic", true, true},
                      PairingCase{"Kinematic", false, "Kinematic", true, true},
                      PairingCase{"Dynamic", false, "Kinematic", true, true},
                      PairingCase{"Kinematic", false, "Dynamic", true, true},
                      PairingCase{"Dynamic", false, "Dynamic", true, true},
                      PairingCase{"Kinematic", true, "", false, true},        // the moving side is the trigger
                      PairingCase{"Kinematic", true, "Kinematic", true, true},
                      PairingCase{"Dynamic", true, "Dynamic", false, true},
                      PairingCase{"Kinematic", false, "Kinematic", false, false}));  // two solids: no trigger events

TEST(PhysicsContacts, TwoOverlapsBeginningInOneStepAreBothDelivered) {
    TestWorld w;
    journal().clear();
    w.load(scene({object("Area", 0, "Static", true, 4), object("A", -6, "Kinematic", false, 1),
                  object("B", 6, "Kinematic", false, 1)}));
    // A step with both visitors well outside shows that nothing is reported before they are moved.
    steps(w, 1);
    EXPECT_TRUE(take().empty());
    w.find("A")->transform().setPosition({-1, 0, 0});
    w.find("B")->transform().setPosition({1, 0, 0});
    steps(w, 1);
    auto area = only(take(), "Area");
    // A and B do not touch each other, at -1.5 to -0.5 and 0.5 to 1.5, so the area has two
    // separate pairs. Both enters come before the first stay, in the order A, B.
    EXPECT_EQ(area, (std::vector<std::string>{"Area enter A", "Area enter B", "Area stay A", "Area stay B"}));
}

TEST(PhysicsContacts, VelocityDrivenKinematicPassesThroughKinematicTrigger) {
    TestWorld w;
    journal().clear();
    w.load(scene({object("Area", 0, "Kinematic", true, 2), object("Visitor", -3, "Kinematic", false, 1)}));
    auto* rb = w.find("Visitor")->getComponent<engine::Rigidbody2D>();
    rb->setVelocity({50, 0});  // one unit per step
    // Eight steps of one unit take the visitor from -3 to 5, right through the area and out again.
    // No transform is written on the way, so the pair has to be found from the body's own motion.
    steps(w, 8);
    auto area = only(take(), "Area");
    // Overlapping at x = -1, 0 and 1 (from -3 after 2, 3 and 4 steps).
    EXPECT_EQ(area, (std::vector<std::string>{"Area enter Visitor", "Area stay Visitor", "Area stay Visitor",
                                              "Area stay Visitor", "Area exit Visitor"}));
    EXPECT_NEAR(w.find("Visitor")->transform().position().x, 5.0f, 1e-3f);
}

// The ways in which the test below breaks up an overlapping pair without moving anything apart.
enum class Ending { SwitchOffVisitor, HideVisitor, RemoveVisitor, SwitchOffArea };

struct EndingCase {
    Ending how;
    std::vector<std::string> expected;  // events of both sides, in order
};

class ForcedExit : public ::testing::TestWithParam<EndingCase> {};

TEST_P(ForcedExit, EndsThePairWithAnExitToWhoeverIsStillThere) {
    TestWorld w;
    journal().clear();
    w.load(scene({object("Area", 0, "Static", true, 2), object("Visitor", 0, "Kinematic", false, 1)}));
    steps(w, 2);
    // Two enters in the first step, then two stays in each of the two steps: 2 + 4 = 6. This is an
    // ASSERT because without an open pair there would be nothing to end.
    ASSERT_EQ(take().size(), 6u);  // enters, then stays twice
    GameObject* visitor = w.find("Visitor");
    switch (GetParam().how) {
        case Ending::SwitchOffVisitor: visitor->getComponent<Collider2D>()->setEnabled(false); break;
        case Ending::HideVisitor: visitor->setActive(false); break;
        case Ending::RemoveVisitor: w.destroy(visitor); break;
        case Ending::SwitchOffArea: w.find("Area")->getComponent<Collider2D>()->setEnabled(false); break;
    }
    // Switching off and hiding deliver the exit inside the call itself, before another step runs.
    // Destroying does not, so its events are looked at after the next frames.
    if (GetParam().how != Ending::RemoveVisitor) {
        EXPECT_EQ(take(), GetParam().expected) << "the exit comes at once";
    }
    steps(w, 3);  // removal takes effect at the end of the first of these frames
    // For the endings already checked, the list must now be empty: the exit is not sent a second
    // time, and no stay follows it.
    EXPECT_EQ(take(), GetParam().how == Ending::RemoveVisitor ? GetParam().expected : std::vector<std::string>{});
    auto* world = w.subsystem<engine::PhysicsWorld>();
    // The world must not keep a record of the pair once it has ended, however it ended.
    EXPECT_EQ(world->openPairCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    SwitchOffHideRemove, ForcedExit,
    ::testing::Values(EndingCase{Ending::SwitchOffVisitor, {"Area exit Visitor", "Visitor exit Area"}},
                      EndingCase{Ending::HideVisitor, {"Area exit Visitor"}},  // hidden: its own hooks are off
                      // Removal waits for the end of the frame, after that frame's step; then the
                      // removed side is told nothing.
                      EndingCase{Ending::RemoveVisitor, {"Area stay Visitor", "Visitor stay Area", "Area exit Visitor"}},
                      EndingCase{Ending::SwitchOffArea, {"Area exit Visitor", "Visitor exit Area"}}));

TEST(PhysicsContacts, SwitchedBackOnEntersAgain) {
    TestWorld w;
    journal().clear();
    w.load(scene({object("Area", 0, "Static", true, 2), object("Visitor", 0, "Kinematic", false, 1)}));
    steps(w, 1);
    auto* box = w.find("Visitor")->getComponent<Collider2D>();
    box->setEnabled(false);
    steps(w, 1);
    // Throws away the first enter and the exit from switching off, so that the check below sees
    // only the second meeting.
    take();
    box->setEnabled(true);
    steps(w, 1);
    EXPECT_EQ(only(take(), "Area"), (std::vector<std::string>{"Area enter Visitor", "Area stay Visitor"}));
}

TEST(PhysicsContacts, HandlerSwitchingItsColliderOffMidDeliveryEndsCleanly) {
    TestWorld w;
    journal().clear();
    w.load(R"({"objects": [
      {"name": "Area", "components": [{"type": "Rigidbody2D", "bodyType": "Static"},
        {"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true},
        {"type": "PhysicsContactProbe", "switchOffOnEnter": true}]},
      {"name": "A", "position": [-0.5, 0], "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5]},
        {"type": "PhysicsContactProbe"}]},
      {"name": "B", "position": [0.5, 0], "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5]},
        {"type": "PhysicsContactProbe"}]}]})");
    steps(w, 1);
    // The area hears of one of the two, switches itself off and so hears that one leave at
    // once; neither visitor is told anything, as neither was told of the enter yet.
    auto events = take();
    ASSERT_EQ(events.size(), 2u);
    // Which visitor is met first is not laid down, so its name is read from the journal: the text
    // after the last space, "B" in "Area enter B".
    const std::string first = events[0].substr(events[0].rfind(' ') + 1);
    EXPECT_EQ(events, (std::vector<std::string>{"Area enter " + first, "Area exit " + first}));
    // The second visitor's overlap was found in the same step, but the area is off by now, so
    // later steps must not bring up that pair either.
    steps(w, 2);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(w.subsystem<engine::PhysicsWorld>()->openPairCount(), 0u);
}

TEST(PhysicsContacts, SolidCollisionBeginsOnLandingAndEndsOnLeaving) {
    TestWorld w;
    journal().clear();
    w.load(R"({"objects": [
      {"name": "Floor", "position": [0, -1], "components": [{"type": "BoxCollider2D", "size": [20, 1]},
        {"type": "PhysicsContactProbe"}]},
      {"name": "Crate", "position": [0, 1], "components": [{"type": "Rigidbody2D"},
        {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "PhysicsContactProbe"}]}]})");
    // The crate's underside starts at 0.5 and the floor's top is at -0.5, a fall of 1 unit that
    // takes about 0.45 s, or 23 steps. The remaining steps show that resting on the floor does not
    // report further hits.
    steps(w, 50);
    auto landed = take();
    EXPECT_EQ(only(landed, "Crate"), std::vector<std::string>{"Crate hit Floor"});
    EXPECT_EQ(only(landed, "Floor"), std::vector<std::string>{"Floor hit Crate"});
    auto* rb = w.find("Crate")->getComponent<engine::Rigidbody2D>();
    rb->setVelocity({0, 8});
    // After 0.1 s gravity has taken only about 1 off the speed of 8, so the crate is still rising
    // and cannot have landed again.
    steps(w, 5);
    auto left = take();
    EXPECT_EQ(only(left, "Crate"), std::vector<std::string>{"Crate part Floor"});
    EXPECT_EQ(only(left, "Floor"), std::vector<std::string>{"Floor part Crate"});
}

TEST(PhysicsContacts, LayersKeptApartByTheMatrixNeverMeet) {
    // With an unknown layer name the silence expected below would prove nothing about the matrix,
    // so the test stops here.
    ASSERT_GE(engine::layerFromName("PlayerBullet"), 0) << "config/layers.json names the layers";
    TestWorld w;
    journal().clear();
    w.load(scene({object("Hero", 0, "Kinematic", false, 1, "Player"), object("Shot", 0, "Kinematic", true, 1, "PlayerBullet"),
                  object("Foe", 0, "Kinematic", false, 1, "Enemy")}));
    steps(w, 2);
    auto events = take();
    EXPECT_TRUE(only(events, "Hero").empty()) << "Player and PlayerBullet are kept apart in config/layers.json";
    // All three objects lie on the same spot. The hero and the foe are both solid, so no trigger
    // events pass between them, and the shot is left with the foe alone.
    EXPECT_EQ(only(events, "Shot"), (std::vector<std::string>{"Shot enter Foe", "Shot stay Foe", "Shot stay Foe"}));
    // A world can change the matrix for itself.
    w.subsystem<engine::PhysicsWorld>()->setLayerCollision(engine::layerFromName("Player"),
                                                            engine::layerFromName("PlayerBullet"), true);
    // Nobody is moved: the two have overlapped since the load, and the change of the matrix alone
    // has to start the pair in the next step.
    steps(w, 1);
    EXPECT_EQ(only(take(), "Hero"), (std::vector<std::string>{"Hero enter Shot", "Hero stay Shot"}));
}

TEST(PhysicsContacts, StillTriggerMovedIntoAnAllowedLayerBeginsItsPairs) {
    TestWorld w;
    journal().clear();
    // The shot's layer ignores the player at first; nothing moves afterwards.
    // The shot overlaps both; the hero and the other trigger do not meet.
    w.load(scene({object("Hero", -0.9f, "Kinematic", false, 1, "Player"), object("Shot", 0, "Kinematic", true, 1, "PlayerBullet"),
                  object("Other", 0.9f, "Kinematic", true, 1, "Trigger")}));
    // The hero spans -1.4 to -0.4, the shot -0.5 to 0.5 and the other 0.4 to 1.4. The shot
    // therefore overlaps each of them by 0.1, and the hero and the other are 0.8 apart.
    steps(w, 2);
    EXPECT_TRUE(only(take(), "Hero").empty());
    w.find("Shot")->setLayer(engine::layerFromName("Enemy"));
    steps(w, 1);
    // The pair with the player begins; the one with the other trigger was allowed all along.
    auto events = take();
    EXPECT_EQ(only(events, "Hero"), (std::vector<std::string>{"Hero enter Shot", "Hero stay Shot"}));
    // The pair with the other trigger has to survive the change of layer: it shows a plain stay,
    // with no exit and new enter. Its stay comes ahead of the newer pair's, and the enter ahead of
    // both.
    EXPECT_EQ(only(events, "Shot"), (std::vector<std::string>{"Shot enter Hero", "Shot stay Other", "Shot stay Hero"}));
}

TEST(PhysicsContacts, FastTriggerThatStopsOrJumpsStillSeesComingsAndGoings) {
    TestWorld w;
    journal().clear();
    w.load(scene({object("Shot", -20, "Kinematic", true, 0.5f), object("Visitor", 30, "Kinematic", false, 1)}));
    GameObject* shot = w.find("Shot");
    GameObject* visitor = w.find("Visitor");
    // Flies fast (its bounds stretch ahead of it), then stops at 0.
    for (float x = -16; x <= 0; x += 1.6f) {
        shot->transform().setPosition({x, 0, 0});
        steps(w, 1);
    }
    // Adding 1.6 over and over gathers rounding error, so the loop may end just beside 0 or skip
    // its last position. Setting 0 here makes the stopping point exact.
    shot->transform().setPosition({0, 0, 0});
    steps(w, 1);
    EXPECT_TRUE(take().empty());
    // Something walks through it.
    for (float x : {-2.0f, -0.5f, 0.5f, 2.0f}) {
        visitor->transform().setPosition({x, 0, 0});
        steps(w, 1);
    }
    EXPECT_EQ(only(take(), "Shot"), (std::vector<std::string>{"Shot enter Visitor", "Shot stay Visitor", "Shot stay Visitor",
                                                              "Shot exit Visitor"}));
    // It jumps away from the visitor and back, one step each.
    visitor->transform().setPosition({0, 0, 0});
    steps(w, 1);
    shot->transform().setPosition({500, 0, 0});
    steps(w, 1);
    shot->transform().setPosition({0, 0, 0});
    steps(w, 1);
    // The three steps are overlap, jump to 500, and back to 0. The jump must end the pair, and the
    // return must begin a new one with its own enter instead of carrying on with stays.
    EXPECT_EQ(only(take(), "Shot"), (std::vector<std::string>{"Shot enter Visitor", "Shot stay Visitor", "Shot exit Visitor",
                                                              "Shot enter Visitor", "Shot stay Visitor"}));
}

TEST(PhysicsContacts, TriggerTurnedSolidSwapsItsTriggerPairForACollision) {
    TestWorld w;
    journal().clear();
    w.load(R"({"objects": [
      {"name": "Gate", "position": [0, 0], "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "BoxCollider2D", "size": [2, 1], "isTrigger": true}, {"type": "PhysicsContactProbe"}]},
      {"name": "Crate", "position": [0, 0.9], "components": [{"type": "Rigidbody2D", "gravityScale": 0},
        {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "PhysicsContactProbe"}]}]})");
    // The gate's top is at 0.5 and the crate's underside at 0.4, so they overlap by 0.1 from the
    // start without anything moving.
    steps(w, 1);
    EXPECT_EQ(only(take(), "Crate"), (std::vector<std::string>{"Crate enter Gate", "Crate stay Gate"}));
    auto* gate = w.find("Gate")->getComponent<Collider2D>();
    // Set as a plain field, so the change has to be noticed by the next step. The old trigger pair
    // is closed before the collision is reported, and no stay comes in between.
    gate->isTrigger = false;
    steps(w, 1);
    EXPECT_EQ(only(take(), "Crate"), (std::vector<std::string>{"Crate exit Gate", "Crate hit Gate"}));
    gate->isTrigger = true;
    steps(w, 1);
    auto back = only(take(), "Crate");
    // Guards the indexing below. The end of the collision must come before the new trigger enter;
    // the third line is counted but its text is not checked.
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0], "Crate part Gate");
    EXPECT_EQ(back[1], "Crate enter Gate");
}

TEST(PhysicsContacts, ChangingLayerAtRunTimeEndsThePair) {
    TestWorld w;
    journal().clear();
    w.load(scene({object("Shot", 0, "Kinematic", true, 1, "PlayerBullet"), object("Foe", 0, "Kinematic", false, 1, "Enemy")}));
    steps(w, 1);
    take();
    // The foe leaves a layer that the shot may meet for one that it may not, and both stay where
    // they are. The exit is looked for after a step, and that step must not add a stay.
    w.find("Foe")->setLayer(engine::layerFromName("Player"));
    steps(w, 1);
    EXPECT_EQ(only(take(), "Shot"), (std::vector<std::string>{"Shot exit Foe"}));
}

}  // namespace
