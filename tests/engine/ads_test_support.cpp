/*
 * Records what an advert reports and sets up the world in which tests hear it. Each event becomes
 * one string made of the frame number, a space and the event text, and the readers split it at
 * that first space. AdWorld loads the scene before it looks up the probe, then fixes the network
 * settings before a test can request an advert.
 */
#include "engine/ads_test_support.hpp"

#include "engine/ads/reward_based_video_ad.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"

namespace ads_test {
namespace {
// Scene text refers to the probe by these names: "AdProbe" as a component type and "Click" as a
// button's op.
const auto reg = engine::registerComponent<AdProbe>("AdProbe")
                     .field<&AdProbe::updates>("updates")
                     .op<&AdProbe::Click>("Click")
                     .op<&AdProbe::Invoked>("Invoked");
}  // namespace

void AdProbe::onAdRewarded(engine::Ad&, const engine::Reward& r) {
    // The amount is cut to a whole number, so 10 gives "rewarded coins 10" and 2.5 would read as
    // 2.
    note("rewarded " + r.type + " " + std::to_string(static_cast<long long>(r.amount)));
}

void AdProbe::note(const std::string& what) {
    heard.push_back(std::to_string(world().time().frameCount) + " " + what);
}

std::vector<std::string> AdProbe::kinds() const {
    std::vector<std::string> out;
    for (const auto& h : heard) out.push_back(h.substr(h.find(' ') + 1));
    return out;
}

long long AdProbe::frameOf(const std::string& what) const {
    for (const auto& h : heard) {
        std::size_t space = h.find(' ');
        if (h.compare(space + 1, what.size(), what) == 0) return std::stoll(h.substr(0, space));
    }
    return -1;
}

AdWorld::AdWorld(const std::string& sceneObjects) {
    // The extra objects are spliced in as raw JSON after the probe. The comma is added only when
    // there are some, as a trailing one would be invalid.
    w.load(R"({"objects": [{"name": "Probe", "components": [{"type": "AdProbe"}]})" +
           (sceneObjects.empty() ? std::string() : ", " + sceneObjects) + "]}");
    probe = w.find("Probe")->getComponent<AdProbe>();
    service = &engine::AdService::ensure(w);
    steadyNetwork(*service);
}

bool AdWorld::stepUntil(const std::string& what, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // Looking before stepping means an event already heard costs no frame. The check after the
        // loop catches one heard in the final step.
        if (probe->frameOf(what) >= 0) return true;
        w.step();
    }
    return probe->frameOf(what) >= 0;
}

}  // namespace ads_test
