/*
 * Gives advert formats and event kinds readable lower-case names, as log messages use for the
 * format.
 */
#include "engine/ads/ad_events.hpp"

namespace engine {

const char* adFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::RewardedVideo: return "rewarded video";
    }
    // Reached only by a value outside the enumerators, so callers can build a std::string from the
    // result without a null check.
    return "advert";
}

const char* adEventName(AdEventKind kind) {
    switch (kind) {
        case AdEventKind::Loaded: return "loaded";
        case AdEventKind::FailedToLoad: return "failed to load";
        case AdEventKind::Opening: return "opening";
        case AdEventKind::Started: return "started";
        case AdEventKind::Closed: return "closed";
        case AdEventKind::Rewarded: return "rewarded";
        case AdEventKind::LeavingApplication: return "leaving the application";
    }
    return "event";
}

}  // namespace engine
