/*
 * Collects test device identifiers for a request and checks their format. The builder drops empty
 * and repeated ones but leaves the format alone: "SIMULATOR" is accepted there, though
 * isTestDeviceId refuses it for having 9 characters instead of 32.
 */
#include "engine/ads/ad_request.hpp"

#include <algorithm>

namespace engine {

const char* const AdRequest::kTestDeviceSimulator = "SIMULATOR";

AdRequest::Builder& AdRequest::Builder::addTestDevice(const std::string& deviceId) {
    if (!deviceId.empty() && std::find(testDevices_.begin(), testDevices_.end(), deviceId) == testDevices_.end()) {
        testDevices_.push_back(deviceId);
    }
    return *this;
}

AdRequest AdRequest::Builder::build() const {
    AdRequest r;
    // Copied, so the builder can go on and build further requests.
    r.testDevices_ = testDevices_;
    return r;
}

bool AdRequest::namesTestDevice(const std::string& deviceId) const {
    return std::find(testDevices_.begin(), testDevices_.end(), deviceId) != testDevices_.end();
}

bool isTestDeviceId(const std::string& id) {
    if (id.size() != 32) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

}  // namespace engine
