/*
 * Turns the JSON text of an animation controller into an AnimController in which names have become
 * indices, so playback needs no lookups by clip, state or parameter name. parseAnimController
 * reads the text and hands the document to ControllerParser, which works in dependency order:
 * parameters and clips, then the names of the states, then state bodies and any-state transitions,
 * and last the restore lists. Problems are collected in the shared DataReader and parsing mostly
 * carries on after one, so a single run can report several. If the reader holds an error at the
 * end, the whole controller is dropped, so the incomplete entries kept along the way do not reach
 * the caller.
 */
#include "engine/anim/anim_parse.hpp"

#include <algorithm>
#include <map>

#include "engine/core/data_reader.hpp"

namespace engine {
using nlohmann::json;

namespace {

// Seconds. Key and event times are bounded by the length of their own clip, so this limits them as
// well.
constexpr float kMaxClipLength = 3600;
constexpr float kMaxMagnitude = 1e6f;
// Frame indices are stored as floats among the other key values. 100000 lies far below 2^24, up to
// which a float holds whole numbers exactly, so casting back to int loses nothing.
constexpr int kMaxFrame = 100000;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes r, g, b and a in the range 0 to 1; alpha is 1 when the string has six digits. "#ff8000"
// gives 1, 128/255 (about 0.502), 0 and 1. On false, out may already be partly overwritten, so its
// contents must not be used.
bool parseHexColor(const std::string& s, float out[4]) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    out[3] = 1;
    // i stands on the first digit of each pair: 1, 3, 5 and, with alpha, 7, which (i - 1) / 2 maps
    // to channels 0 to 3.
    for (std::size_t i = 1; i + 1 < s.size(); i += 2) {
        int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out[(i - 1) / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return true;
}

// Fills one controller from one document. run appends to the controller's vectors and does not
// clear them, so it expects a fresh controller, and both references must outlive the parser.
class ControllerParser {
public:
    ControllerParser(DataReader& r, AnimController& c) : r_(r), c_(c) {}

    void run(const json& doc) {
        if (!doc.is_object()) {
            r_.error("", "a controller file is an object {\"states\": [...], ...}");
            return;
        }
        r_.checkKeys(doc, "", {"parameters", "start", "writeDefaults", "clips", "states", "anyState"});
        r_.readBool(doc, "writeDefaults", "", c_.writeDefaults);
        // Parameters and clips come before the states because conditions look up parameters, and
        // states look up clips, by name in what has been stored so far.
        if (doc.contains("parameters")) params(doc["parameters"], "/parameters");
        if (doc.contains("clips")) clips(doc["clips"], "/clips");
        // Without a state there is nothing for transitions or "start" to refer to, so the
        // remaining steps are skipped.
        if (!doc.contains("states") || !doc["states"].is_array() || doc["states"].empty()) {
            r_.error("/states", "a controller needs a non-empty array of states");
            return;
        }
        // A first pass stores the names alone, so a transition may lead to a state that stands
        // later in the file. It also makes index i of the JSON array index i of c_.states, which
        // state() relies on.
        stateNames(doc["states"]);
        const json& states = doc["states"];
        for (std::size_t i = 0; i < states.size(); ++i) state(states[i], "/states/" + std::to_string(i), i);
        if (doc.contains("anyState")) {
            transitions(doc["anyState"], "/anyState", c_.anyState, -1);
        }
        std::string start;
        // When "start" is absent or unreadable, startState keeps the value it was constructed
        // with.
        if (r_.readString(doc, "start", "", start)) {
            int s = c_.findState(start);
            if (s < 0) r_.error("/start", "no state named \"" + start + "\"");
            else c_.startState = s;
        }
        // Has to be last: it needs the complete set of bindings from all clips and the clip index
        // of each state.
        restoreLists();
    }

private:
    // An entry with a bad name, type or default is still stored after its error. Conditions that
    // use its name then find it and do not add a misleading "no parameter named" message.
    void params(const json& arr, const std::string& where) {
        if (!arr.is_array()) return r_.error(where, "expected an array of {\"name\": ..., \"type\": ...}");
        for (std::size_t i = 0; i < arr.size(); ++i) {
            const json& p = arr[i];
            std::string w = where + "/" + std::to_string(i);
            if (!p.is_object()) {
                r_.error(w, "expected {\"name\": ..., \"type\": \"float\" | \"bool\" | \"trigger\"}");
                continue;
            }
            r_.checkKeys(p, w, {"name", "type", "default"});
            AnimParam param;
            int type = 0;
            bool okName = r_.readString(p, "name", w, param.name, true);
            // The position in this list is cast to AnimParamType, so the list must keep the order
            // of that enum. typeNames in param() depends on the same order.
            bool okType = r_.readChoice(p, "type", w, type, {"float", "bool", "trigger"}, true);
            if (okName && param.name.empty()) r_.error(w + "/name", "a parameter name cannot be empty");
            // Must run before the push_back below, or the parameter would find itself and count as
            // its own duplicate.
            if (okName && c_.findParam(param.name) >= 0) {
                r_.error(w + "/name", "a second parameter named \"" + param.name + "\"");
            }
            param.type = static_cast<AnimParamType>(type);
            // The type decides how the default is read, so with an unreadable type the default is
            // left alone.
            if (okType && p.contains("default")) {
                if (param.type == AnimParamType::Float) {
                    r_.readFloat(p, "default", w, param.defaultFloat, -kMaxMagnitude, kMaxMagnitude);
                } else if (param.type == AnimParamType::Bool) {
                    r_.readBool(p, "default", w, param.defaultBool);
                } else {
                    r_.error(w + "/default", "a trigger has no default: it starts unset");
                }
            }
            c_.params.push_back(std::move(param));
        }
    }

    // nlohmann::json keeps object keys sorted, so clips are stored in name order and not in file
    // order. Nothing may depend on their position; states find them by name.
    void clips(const json& obj, const std::string& where) {
        if (!obj.is_object()) return r_.error(where, "expected {\"clipName\": {\"length\": ..., ...}}");
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            // Clip names are free text and cannot be checked against a list of known keys, so the
            // rule for comment keys is applied by hand. It follows that a clip name cannot start
            // with '_'.
            if (!it.key().empty() && it.key()[0] == '_') continue;
            AnimClip clip;
            clip.name = it.key();
            clipBody(clip, it.value(), where + "/" + it.key());
            c_.clips.push_back(std::move(clip));
        }
    }

    void clipBody(AnimClip& clip, const json& j, const std::string& w) {
        if (!j.is_object()) return r_.error(w, "expected a clip {\"length\": seconds, \"loop\": ..., \"tracks\": [...]}");
        r_.checkKeys(j, w, {"length", "loop", "tracks", "events"});
        // The lower limit keeps the length above zero, because Animator divides by it. After a
        // failed read, 1 stands in so that the events and keys below still have a range to be
        // checked against.
        if (!r_.readFloat(j, "length", w, clip.length, 0.001f, kMaxClipLength, true)) clip.length = 1;
        r_.readBool(j, "loop", w, clip.loop);
        if (j.contains("tracks")) {
            const json& ts = j["tracks"];
            if (!ts.is_array()) {
                r_.error(w + "/tracks", "expected an array of tracks");
            } else {
                for (std::size_t i = 0; i < ts.size(); ++i) track(clip, ts[i], w + "/tracks/" + std::to_string(i));
            }
        }
        if (j.contains("events")) {
            const json& es = j["events"];
            if (!es.is_array()) {
                r_.error(w + "/events", "expected an array of {\"time\": seconds, \"call\": \"Operation\"}");
            } else {
                for (std::size_t i = 0; i < es.size(); ++i) event(clip, es[i], w + "/events/" + std::to_string(i));
            }
        }
        // Unlike keys, events may be written in any order. Animator fires them in vector order and
        // expects rising times. The stable sort keeps file order for equal times, so events at
        // 0.8, 0.2 and 0.2 become the two at 0.2 as written, then the one at 0.8.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
    }

    // clip.length must already be set, as it is the upper limit for the time. The limit is
    // inclusive, so an event may sit exactly on the end of the clip.
    void event(AnimClip& clip, const json& e, const std::string& w) {
        if (!e.is_object()) return r_.error(w, "expected {\"time\": seconds, \"call\": \"Operation\"}");
        r_.checkKeys(e, w, {"time", "call"});
        AnimEvent ev;
        bool okTime = r_.readFloat(e, "time", w, ev.time, 0, clip.length, true);
        bool okCall = r_.readString(e, "call", w, ev.operation, true);
        if (okCall && ev.operation.empty()) r_.error(w + "/call", "an event needs an operation name");
        if (okTime && okCall) clip.events.push_back(std::move(ev));
    }

    // A track joins the clip if its keys all parsed and no earlier track of the clip drives the
    // same property of the same path. A bad path is reported, but the rest is still examined to
    // find further errors.
    void track(AnimClip& clip, const json& t, const std::string& w) {
        if (!t.is_object()) return r_.error(w, "expected {\"path\": ..., \"property\": ..., \"keys\": [...]}");
        r_.checkKeys(t, w, {"path", "property", "keys"});
        AnimTrack tr;
        std::string path;
        r_.readString(t, "path", w, path);
        // Refuses empty names within a path, such as "/Body", "Body/" or "Body//Arm". A wholly
        // empty path is valid and means the animator's own object.
        if (!path.empty() && (path.front() == '/' || path.back() == '/' || path.find("//") != std::string::npos)) {
            r_.error(w + "/path", "a child path is names separated by '/', like \"Body/Arm\", got \"" + path + "\"");
        }
        int prop = 0;
        // As with parameter types, the position in this list is cast to the enum, here
        // AnimProperty, so the two orders must match.
        if (!r_.readChoice(t, "property", w, prop, {"position", "scale", "rotation", "active", "frame", "color"},
                           true)) {
            return;
        }
        tr.property = static_cast<AnimProperty>(prop);
        if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty()) {
            return r_.error(w + "/keys", "a track needs a non-empty array of keys [time, value...]");
        }
        const json& keys = t["keys"];
        // key() returns nothing and reports through r_, so a grown error count is how a bad key is
        // noticed. The track is then dropped before bindingFor runs, so it does not register a
        // binding.
        std::size_t before = r_.errors().size();
        for (std::size_t i = 0; i < keys.size(); ++i) key(clip, tr, keys[i], w + "/keys/" + std::to_string(i));
        if (r_.errors().size() != before) return;
        tr.binding = bindingFor(path, tr.property);
        // Bindings are shared by all clips, so equal indices mean the same path and property. Two
        // such tracks in one clip would both write the value on each sample, and the later one
        // would hide the first.
        for (const AnimTrack& other : clip.tracks) {
            if (other.binding == tr.binding) {
                return r_.error(w, "a second track for " + std::string(animPropertyName(tr.property)) + " of \"" +
                                       path + "\" in this clip");
            }
        }
        clip.tracks.push_back(std::move(tr));
    }

    // Appends one time and `width` floats to the track. Nothing is stored until all checks have
    // passed, so values.size() stays times.size() * width and key i begins at i * width.
    void key(const AnimClip& clip, AnimTrack& tr, const json& k, const std::string& w) {
        if (!k.is_array() || k.size() < 2) return r_.error(w, "expected a key [time, value...]");
        float t = 0;
        if (!r_.number(k[0], w + "/0", t, 0, clip.length)) return;
        // Playback finds keys by binary search, which needs sorted times. Equal times are accepted
        // and make a jump: with two keys at 0.5, the later one applies from 0.5 on.
        if (!tr.times.empty() && t < tr.times.back()) {
            return r_.error(w + "/0", "key times must not go backwards");
        }
        // The last entry is 1 so that a colour given as [time, r, g, b] comes out opaque.
        float v[4] = {0, 0, 0, 1};
        int width = 0;
        switch (tr.property) {
            case AnimProperty::Position:
            case AnimProperty::Scale:
                if (k.size() != 3 && k.size() != 4) return r_.error(w, "expected [time, x, y] or [time, x, y, z]");
                // [time, x, y] gives width 2, which tells Animator::apply to leave z as it is;
                // [time, x, y, z] gives width 3.
                width = static_cast<int>(k.size()) - 1;
                for (int i = 0; i < width; ++i) {
                    if (!r_.number(k[static_cast<std::size_t>(i) + 1], w + "/" + std::to_string(i + 1), v[i],
                                   -kMaxMagnitude, kMaxMagnitude)) {
                        return;
                    }
                }
                break;
            case AnimProperty::Rotation:
                if (k.size() != 2) return r_.error(w, "expected [time, degrees about z]");
                width = 1;
                if (!r_.number(k[1], w + "/1", v[0], -kMaxMagnitude, kMaxMagnitude)) return;
                break;
            case AnimProperty::Active:
                if (k.size() != 2 || !k[1].is_boolean()) return r_.error(w, "expected [time, true or false]");
                width = 1;
                v[0] = k[1].get<bool>() ? 1.0f : 0.0f;
                break;
            case AnimProperty::Frame: {
                if (k.size() != 2) return r_.error(w, "expected [time, frame index]");
                width = 1;
                const json& f = k[1];
                // The integer test comes first, so that get is not tried on a string or null.
                // JSON's 3.0 is a floating-point number to the library and is refused too.
                if (!f.is_number_integer() || f.get<long long>() < 0 || f.get<long long>() > kMaxFrame) {
                    return r_.error(w + "/1", "expected a frame index from 0 to " + std::to_string(kMaxFrame) +
                                                  ", got " + DataReader::describe(f));
                }
                v[0] = static_cast<float>(f.get<long long>());
                break;
            }
            case AnimProperty::Color:
                // Colours have width 4 in all their forms, so hex strings and number lists can be
                // mixed within one track.
                width = 4;
                if (k.size() == 2 && k[1].is_string()) {
                    if (!parseHexColor(k[1].get<std::string>(), v)) {
                        return r_.error(w + "/1", "expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " +
                                                      DataReader::describe(k[1]));
                    }
                } else if (k.size() == 4 || k.size() == 5) {
                    for (std::size_t i = 1; i < k.size(); ++i) {
                        if (!r_.number(k[i], w + "/" + std::to_string(i), v[i - 1], 0, 1)) return;
                    }
                } else {
                    return r_.error(w, "expected [time, r, g, b], [time, r, g, b, a] or [time, \"#rrggbb\"]");
                }
                break;
        }
        // The first key fixes the width. Only position and scale can fail here, for example [0, 0,
        // 0] followed by [1, 0, 0, 0] with widths 2 and 3. Mixed widths would break the fixed
        // stride of the values array.
        if (!tr.times.empty() && width != tr.width) {
            return r_.error(w, "every key of a track has the same number of values");
        }
        tr.width = width;
        tr.times.push_back(t);
        tr.values.insert(tr.values.end(), v, v + width);
    }

    // Returns the index of the path and property pair, adding it on first use. Two clips that move
    // "Body" share one binding, while position and scale of "Body" are two. Animator keeps its
    // targets in this same order.
    int bindingFor(const std::string& path, AnimProperty p) {
        for (std::size_t i = 0; i < c_.bindings.size(); ++i) {
            if (c_.bindings[i].path == path && c_.bindings[i].property == p) return static_cast<int>(i);
        }
        c_.bindings.push_back(AnimBinding{path, p});
        return static_cast<int>(c_.bindings.size()) - 1;
    }

    void stateNames(const json& states) {
        for (std::size_t i = 0; i < states.size(); ++i) {
            std::string w = "/states/" + std::to_string(i);
            AnimState s;
            if (!states[i].is_object()) {
                r_.error(w, "expected a state {\"name\": ..., \"clip\": ...}");
            } else if (r_.readString(states[i], "name", w, s.name, true)) {
                if (s.name.empty()) r_.error(w + "/name", "a state name cannot be empty");
                else if (c_.findState(s.name) >= 0) r_.error(w + "/name", "a second state named \"" + s.name + "\"");
            }
            // Stored even when the entry was bad, since skipping one would shift the states after
            // it away from their JSON index.
            c_.states.push_back(std::move(s));
        }
    }

    void state(const json& j, const std::string& w, std::size_t index) {
        // stateNames has already reported this entry.
        if (!j.is_object()) return;
        // The reference stays valid because c_.states no longer grows once stateNames has run.
        AnimState& s = c_.states[index];
        r_.checkKeys(j, w, {"name", "clip", "speed", "transitions"});
        // A null clip counts the same as an absent one: the state has no clip and s.clip is left
        // untouched.
        if (j.contains("clip") && !j["clip"].is_null()) {
            std::string clip;
            if (r_.readString(j, "clip", w, clip)) {
                auto it = std::find_if(c_.clips.begin(), c_.clips.end(), [&](const AnimClip& c) { return c.name == clip; });
                if (it == c_.clips.end()) r_.error(w + "/clip", "no clip named \"" + clip + "\" in \"clips\"");
                else s.clip = static_cast<int>(it - c_.clips.begin());
            }
        }
        // Negative speeds are refused, so time within a state does not run backwards. A speed of 0
        // holds the clip still.
        r_.readFloat(j, "speed", w, s.speed, 0, 100);
        // Comes after the clip lookup, because the check of "exitTime" reads this state's clip
        // index.
        if (j.contains("transitions")) transitions(j["transitions"], w + "/transitions", s.transitions, static_cast<int>(index));
    }

    // `from` is the source state, or -1 for any-state transitions.
    void transitions(const json& arr, const std::string& where, std::vector<AnimTransition>& out, int from) {
        if (!arr.is_array()) return r_.error(where, "expected an array of transitions {\"to\": ..., \"when\": [...]}");
        for (std::size_t i = 0; i < arr.size(); ++i) {
            const json& t = arr[i];
            std::string w = where + "/" + std::to_string(i);
            if (!t.is_object()) {
                r_.error(w, "expected a transition {\"to\": \"State\", \"when\": [...], \"exitTime\": ...}");
                continue;
            }
            // An exit time is measured on the clip of the source state, which an any-state
            // transition does not have. "toSelf" in turn has a meaning only for any-state
            // transitions.
            if (from < 0) r_.checkKeys(t, w, {"to", "when", "toSelf"});
            else r_.checkKeys(t, w, {"to", "when", "exitTime"});
            AnimTransition tr;
            std::string to;
            if (r_.readString(t, "to", w, to, true)) {
                tr.target = c_.findState(to);
                if (tr.target < 0) r_.error(w + "/to", "no state named \"" + to + "\"");
            }
            if (from >= 0 && t.contains("exitTime")) {
                // Counted in lengths of the clip: 3 on a clip of 2 seconds means 6 seconds after
                // entry at state speed 1.
                tr.hasExitTime = r_.readFloat(t, "exitTime", w, tr.exitTime, 0, 1000);
                // Animator::pickNow uses the clip index of a transition with an exit time without
                // testing it, so this check must stay.
                if (tr.hasExitTime && c_.states[static_cast<std::size_t>(from)].clip < 0) {
                    r_.error(w + "/exitTime", "an exit time needs a state with a clip");
                }
            }
            if (from < 0) r_.readBool(t, "toSelf", w, tr.toSelf);
            if (t.contains("when")) conditions(t["when"], w + "/when", tr.conditions);
            // An empty condition list counts as fulfilled, so such a transition would fire at
            // once. Testing for the "exitTime" key as well avoids a second message when the key is
            // there but its value was refused.
            if (tr.conditions.empty() && !tr.hasExitTime && !t.contains("exitTime")) {
                r_.error(w, from < 0 ? "an any-state transition needs conditions in \"when\""
                                     : "a transition needs conditions in \"when\", an \"exitTime\" or both");
            }
            out.push_back(std::move(tr));
        }
    }

    // Which of the keys "trigger", "bool" and "float" is present selects the form. A condition
    // that fails to parse is left out of the list, its error being recorded already.
    void conditions(const json& arr, const std::string& where, std::vector<AnimCondition>& out) {
        if (!arr.is_array()) return r_.error(where, "expected an array of conditions");
        for (std::size_t i = 0; i < arr.size(); ++i) {
            const json& c = arr[i];
            std::string w = where + "/" + std::to_string(i);
            if (!c.is_object()) {
                r_.error(w, "expected {\"trigger\": P}, {\"bool\": P, \"is\": true} or {\"float\": P, \"greater\": x}");
                continue;
            }
            AnimCondition cond;
            std::string name;
            if (c.contains("trigger")) {
                r_.checkKeys(c, w, {"trigger"});
                if (!r_.readString(c, "trigger", w, name) || !param(name, AnimParamType::Trigger, w + "/trigger", cond)) continue;
                cond.kind = AnimConditionKind::Trigger;
            } else if (c.contains("bool")) {
                r_.checkKeys(c, w, {"bool", "is"});
                bool is = true;
                if (!r_.readString(c, "bool", w, name) || !param(name, AnimParamType::Bool, w + "/bool", cond)) continue;
                if (!r_.readBool(c, "is", w, is, true)) continue;
                cond.kind = is ? AnimConditionKind::IsTrue : AnimConditionKind::IsFalse;
            } else if (c.contains("float")) {
                r_.checkKeys(c, w, {"float", "greater", "less"});
                if (!r_.readString(c, "float", w, name) || !param(name, AnimParamType::Float, w + "/float", cond)) continue;
                bool g = c.contains("greater"), l = c.contains("less");
                // Equal flags mean that both keys are present or that neither is.
                if (g == l) {
                    r_.error(w, "a float condition has exactly one of \"greater\" or \"less\"");
                    continue;
                }
                if (!r_.readFloat(c, g ? "greater" : "less", w, cond.threshold, -kMaxMagnitude, kMaxMagnitude)) continue;
                cond.kind = g ? AnimConditionKind::Greater : AnimConditionKind::Less;
            } else {
                r_.error(w, "a condition names a \"trigger\", a \"bool\" or a \"float\" parameter");
                continue;
            }
            out.push_back(cond);
        }
    }

    // Resolves a parameter name to its index in cond.param and makes sure the parameter has the
    // type the condition needs. On false the error is recorded and cond is unchanged.
    bool param(const std::string& name, AnimParamType type, const std::string& w, AnimCondition& cond) {
        static const char* typeNames[] = {"float", "bool", "trigger"};
        int p = c_.findParam(name);
        if (p < 0) {
            r_.error(w, "no parameter named \"" + name + "\" in \"parameters\"");
            return false;
        }
        AnimParamType actual = c_.params[static_cast<std::size_t>(p)].type;
        if (actual != type) {
            r_.error(w, "parameter \"" + name + "\" is a " + typeNames[static_cast<int>(actual)] + ", not a " +
                            typeNames[static_cast<int>(type)]);
            return false;
        }
        cond.param = p;
        return true;
    }

    // Lists for each state the bindings that its clip has no track for; Animator::enter puts those
    // back to their defaults. With bindings 0, 1 and 2 and a clip that drives 0 and 2, the list is
    // {1}. A state without a clip lists all three. The lists are built whatever writeDefaults
    // says, as Animator tests that flag itself.
    void restoreLists() {
        for (AnimState& s : c_.states) {
            s.restoreOnEntry.clear();
            for (std::size_t b = 0; b < c_.bindings.size(); ++b) {
                bool driven = false;
                if (s.clip >= 0) {
                    for (const AnimTrack& t : c_.clips[static_cast<std::size_t>(s.clip)].tracks) {
                        driven = driven || t.binding == static_cast<int>(b);
                    }
                }
                if (!driven) s.restoreOnEntry.push_back(static_cast<int>(b));
            }
        }
    }

    DataReader& r_;
    AnimController& c_;
};

}  // namespace

// Messages are appended after those already in `errors`, so one vector can gather the results of
// several calls.
AnimControllerPtr parseAnimController(const std::string& name, const std::string& label, const std::string& text,
                                      std::vector<std::string>& errors) {
    DataReader reader(label);
    json doc;
    auto controller = std::make_shared<AnimController>();
    controller->name = name;
    // A text that is not valid JSON skips the parser and goes straight to the error branch below.
    if (reader.parse(text, doc)) ControllerParser(reader, *controller).run(doc);
    if (!reader.ok()) {
        errors.insert(errors.end(), reader.errors().begin(), reader.errors().end());
        return nullptr;
    }
    return controller;
}

}  // namespace engine
