/*
 * Turns the command line into Options in one pass from left to right, stopping at the first bad
 * argument. Values go straight into the caller's object, so after a failure it holds whatever came
 * before the mistake. A repeated option overwrites its earlier value, except --watch, which adds
 * to the list. Defaults that depend on other options are settled after the pass.
 */
#include "app/options.hpp"

#include <cerrno>
#include <cstdlib>

namespace app {
namespace {
// Accepts a decimal number only if the whole string is used and it lies within lo to hi, both
// included. "12x" stops at the x and is refused. `out` is untouched on failure.
bool toInt(const std::string& s, long long lo, long long hi, long long& out) {
    if (s.empty()) return false;
    // strtoll sets errno on overflow but never clears it, so an old error would otherwise reject a
    // good number.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}
}  // namespace

const char* usageText() {
    return "usage: burstrunner [check] [--headless] [--scene NAME] [--frames N] [--seed S]\n"
           "                  [--save-dir DIR] [--watch NAME.Component.field[,...]] [--watch-every N]\n"
           "                  [--input FILE] [--record FILE] [--screenshot FILE.png] [--assets DIR]\n"
           "                  [--size WxH] [--debug-menus] [--show-frame-time] [--soak SECONDS]\n";
}

bool parseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves `i` on to the value, so the loop does not read it again as an option. The value is
        // taken as it stands, even when it starts with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (a == "check") o.command = Options::Command::Check;
        else if (a == "--help" || a == "-h") o.command = Options::Command::Help;
        else if (a == "--headless") o.headless = true;
        else if (a == "--debug-menus") o.debugMenus = true;
        else if (a == "--show-frame-time") o.showFrameTime = true;
        else if (a == "--scene") { if (!value(o.scene)) return false; }
        else if (a == "--save-dir") { if (!value(o.saveDir)) return false; }
        else if (a == "--input") { if (!value(o.inputScript)) return false; }
        else if (a == "--record") { if (!value(o.recordScript)) return false; }
        else if (a == "--screenshot") { if (!value(o.screenshot)) return false; }
        else if (a == "--assets") { if (!value(o.assets)) return false; }
        else if (a == "--frames") {
            if (!value(v)) return false;
            if (!toInt(v, 0, 1000000000LL, n)) { error = "--frames takes a whole number from 0, got " + v; return false; }
            o.frames = n;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            // The limit is the largest signed 64-bit number, the most toInt can return, so the
            // cast below keeps the value unchanged.
            if (!toInt(v, 0, 9223372036854775807LL, n)) { error = "--seed takes a whole number from 0, got " + v; return false; }
            o.seed = static_cast<std::uint64_t>(n);
        } else if (a == "--soak") {
            if (!value(v)) return false;
            if (!toInt(v, 1, 1000000000LL, n)) { error = "--soak takes a whole number of seconds from 1, got " + v; return false; }
            o.soakSeconds = n;
            o.headless = true;
        } else if (a == "--watch-every") {
            if (!value(v)) return false;
            if (!toInt(v, 1, 1000000000LL, n)) { error = "--watch-every takes a whole number from 1, got " + v; return false; }
            o.watchEvery = n;
        } else if (a == "--watch") {
            if (!value(v)) return false;
            std::size_t start = 0;
            // "A.x.y,,B.x.y" gives two items: the empty piece between the commas is dropped. After
            // a trailing comma `start` equals the size, which substr still accepts, and the empty
            // item ends the loop.
            while (start <= v.size()) {
                std::size_t comma = v.find(',', start);
                std::string item = v.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                if (!item.empty()) o.watch.push_back(item);
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        } else if (a == "--size") {
            if (!value(v)) return false;
            std::size_t x = v.find('x');
            long long w = 0, h = 0;
            // "1280x720" splits at index 4 into 1280 and 720. A second x stays in the height part,
            // where toInt refuses it. Width and height are stored only once both pass.
            if (x == std::string::npos || !toInt(v.substr(0, x), 320, 7680, w) || !toInt(v.substr(x + 1), 240, 4320, h)) {
                error = "--size takes WIDTHxHEIGHT, such as 1280x720, got " + v;
                return false;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else {
            error = "unknown argument: " + a;
            return false;
        }
    }
    // Done after the loop so that --headless and --frames may come in either order. Only the unset
    // -1 becomes 600, ten seconds at 60 Hz; an explicit 0 is kept.
    if (o.headless && o.frames < 0) o.frames = 600;
    return true;
}

}  // namespace app
