/*
 * Passes presses on the simulated advert's buttons to the network that shows it. The network is
 * looked up on each call, and without a service or with another kind of back end the press does
 * nothing.
 */
#include "engine/ads/ad_overlay.hpp"

#include "engine/ads/ad_service.hpp"
#include "engine/ads/simulated_ad_network.hpp"
#include "engine/core/registry.hpp"

namespace engine {
namespace {

SimulatedAdNetwork* network(const Component& c) {
    auto* service = c.world().subsystem<AdService>();
    return service ? dynamic_cast<SimulatedAdNetwork*>(&service->backend()) : nullptr;
}

const auto reg = registerComponent<AdOverlay>("AdOverlay").op<&AdOverlay::Close>("Close").op<&AdOverlay::LearnMore>("LearnMore");

}  // namespace

void AdOverlay::Close() {
    if (SimulatedAdNetwork* n = network(*this)) n->closePressed();
}

void AdOverlay::LearnMore() {
    if (SimulatedAdNetwork* n = network(*this)) n->learnMorePressed();
}

}  // namespace engine
