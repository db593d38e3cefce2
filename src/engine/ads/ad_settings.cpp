/*
 * Reads the advert settings from JSON and reports what is wrong instead of failing. load fetches
 * the text and hands it to parse, which starts from default settings and overwrites a value only
 * after it passes its check, so one bad entry leaves its neighbours untouched. Messages collect in
 * the caller's vector, and defaults come back even when the text is not JSON at all.
 */
#include "engine/ads/ad_settings.hpp"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/ads/ad_request.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/data_reader.hpp"

namespace engine {
namespace {

using json = nlohmann::json;

// Writes bounds briefly for messages: 600 gives 600, 1e9 gives 1e+09.
std::string plain(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Holds references to the label and the problem list of one parse call, so it must not outlive
// them. A missing key is no problem: out keeps the default it came with.
struct Reader {
    const std::string& label;
    std::vector<std::string>& problems;

    void problem(const std::string& where, const std::string& what) { problems.push_back(label + ": " + where + ": " + what); }

    template <class T>
    void number(const json& obj, const char* key, T& out, double lo, double hi, const std::string& base) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        const std::string where = base + "/" + key;
        // The range is tested as double before the cast to T. A fillRate of 1.5 leaves the default
        // 1 and adds "config/ads.json: /simulatedNetwork/fillRate: expected a number from 0 to 1,
        // not 1.5".
        if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < lo || it->get<double>() > hi) {
            problem(where, "expected a number from " + plain(lo) + " to " + plain(hi) + ", not " + it->dump());
            return;
        }
        out = static_cast<T>(it->get<double>());
    }

    void text(const json& obj, const char* key, std::string& out, const std::string& base) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        if (!it->is_string() || it->get<std::string>().empty()) {
            problem(base + "/" + key, "expected a non-empty string, not " + it->dump());
            return;
        }
        out = it->get<std::string>();
    }
};

// JSON has no comments, so keys that begin with an underscore serve as notes and are skipped at
// the top level, among the ad units and among the simulator settings.
bool isComment(const std::string& key) { return !key.empty() && key[0] == '_'; }

// Generous bounds: anything past them is a typing mistake, not a network to simulate.
constexpr double kMaxSeconds = 600;
constexpr double kMaxRewardAmount = 1e9;

}  // namespace

const std::string& AdSettings::adUnit(const std::string& name) const {
    // Static, so that the returned reference outlives the call. A reference to a found entry lives
    // only as long as that entry in adUnits.
    static const std::string none;
    auto it = adUnits.find(name);
    return it == adUnits.end() ? none : it->second;
}

AdSettings AdSettings::parse(const std::string& label, const std::string& text, std::vector<std::string>& problems) {
    AdSettings out;
    Reader r{label, problems};
    json j;
    std::string where, what;
    if (!parseJsonText(text, j, where, what)) {
        problems.push_back(label + ": not valid JSON (" + where + ": " + what + ")");
        return out;
    }
    if (!j.is_object()) {
        problems.push_back(label + ": expected an object with \"adUnits\", \"testDevice\" and \"simulatedNetwork\"");
        return out;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (isComment(key)) continue;
        if (key == "adUnits") {
            if (!it->is_object()) {
                r.problem("/adUnits", "expected an object of ad unit name to identifier");
                continue;
            }
            for (auto u = it->begin(); u != it->end(); ++u) {
                if (isComment(u.key())) continue;
                // A bad identifier drops this one unit; the others are still read.
                if (!u->is_string() || u->get<std::string>().empty()) {
                    r.problem("/adUnits/" + u.key(), "expected a non-empty identifier string, not " + u->dump());
                    continue;
                }
                out.adUnits[u.key()] = u->get<std::string>();
            }
        } else if (key == "testDevice") {
            // The is_string test comes first, as get<std::string>() throws on other types.
            if (!it->is_string() || !isTestDeviceId(it->get<std::string>())) {
                r.problem("/testDevice", "expected 32 hexadecimal digits, not " + it->dump());
                continue;
            }
            out.testDevice = it->get<std::string>();
        } else if (key == "simulatedNetwork") {
            if (!it->is_object()) {
                r.problem("/simulatedNetwork", "expected an object of settings");
                continue;
            }
            const json& s = *it;
            const std::string base = "/simulatedNetwork";
            SimulatedNetworkSettings& n = out.simulator;
            r.number(s, "fillRate", n.fillRate, 0, 1, base);
            r.number(s, "latencySeconds", n.latencySeconds, 0, kMaxSeconds, base);
            r.number(s, "latencyJitterSeconds", n.latencyJitterSeconds, 0, kMaxSeconds, base);
            r.number(s, "errorRate", n.errorRate, 0, 1, base);
            r.text(s, "noFillMessage", n.noFillMessage, base);
            r.text(s, "errorMessage", n.errorMessage, base);
            r.number(s, "videoSeconds", n.videoSeconds, 0, kMaxSeconds, base);
            r.number(s, "interstitialCloseSeconds", n.interstitialCloseSeconds, 0, kMaxSeconds, base);
            r.text(s, "rewardType", n.rewardType, base);
            r.number(s, "rewardAmount", n.rewardAmount, 0, kMaxRewardAmount, base);
            static const char* const known[] = {"fillRate", "latencySeconds", "latencyJitterSeconds", "errorRate",
                                                "noFillMessage", "errorMessage", "videoSeconds",
                                                "interstitialCloseSeconds", "rewardType", "rewardAmount"};
            // Names that no call above reads are reported here: "fillrate" gives an unknown
            // setting, and fillRate keeps its default. A setting added above needs its name in
            // known too, or it would be applied and still reported.
            for (auto k = s.begin(); k != s.end(); ++k) {
                bool ok = isComment(k.key());
                for (const char* name : known) ok = ok || k.key() == name;
                if (!ok) r.problem(base + "/" + k.key(), "unknown setting");
            }
        } else {
            r.problem("/" + key, "unknown section (expected \"adUnits\", \"testDevice\" or \"simulatedNetwork\")");
        }
    }
    return out;
}

AdSettings AdSettings::load(std::vector<std::string>& problems) {
    std::string text, why;
    if (!readAssetFile(kPath, text, why)) {
        // An unreadable file is not fatal: the defaults still give the simulated network its
        // timings and rewards, while adUnit() finds no name.
        problems.push_back(std::string(kPath) + ": " + why + "; adverts have no ad units");
        return AdSettings();
    }
    return parse(kPath, text, problems);
}

}  // namespace engine
