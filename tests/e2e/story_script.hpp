#pragma once
// Stage001 opens with a story dialog that stops the game until the player taps it away. The
// input scripts beside this file are written for a run with story dialogs off. The same run
// with them on is the script with the dialog's taps added and every line after the opening
// moved later by the frames the game stood still; withStoryDialog() makes that version when the
// test runs, so a new or rewritten script needs no second copy.
//
// What it relies on: the dialog opens in stage frame kStage001DialogOpens whatever the player
// does (it opens by itself, 0.6 s in, during the start countdown), and the game stands still
// from the next frame through the frame of the closing tap (the frame's time is taken before
// its taps are handled), so the game moves again one frame after that tap. If the dialog's timing changes, StoryDialogTiming.Stage001OpensInItsFrame
// (tests/game/story) fails and names the new frame: set it here.
//
// To find the opening frame of a script that starts elsewhere (the logo page), run it with
// `--watch DialogTrigger.TriggerDialog.ShowStoryDialog --watch-every 1`: the trigger removes
// itself as it opens the panel, so the opening frame is the first one that prints `missing`
// after frames that printed a value.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace story_script {

constexpr std::int64_t kStage001DialogOpens = 37;

struct Rewritten {
    std::string text;
    std::int64_t shift = 0;  // frames every later line moved, to add to the run's length too
};

// A route's header may name a save state beside the route (recorded with story dialogs off); a
// copy played from the caller's own save, elsewhere, names none.
inline std::string withoutSaveState(std::string script) {
    if (script.rfind("burstrunner-input", 0) != 0) return script;
    const std::size_t eol = script.find('\n');
    const std::size_t save = script.find(" save=");
    if (save == std::string::npos || save > eol) return script;
    const std::size_t end = script.find_first_of(" \n", save + 1);
    script.erase(save, end == std::string::npos ? std::string::npos : end - save);
    return script;
}

// `openFrame`: the script frame in which the dialog opens (kStage001DialogOpens plus the
// frames before Stage001 loads in a script that starts elsewhere). `taps` are input lines
// without their frame ("click TapArea", "click ButtonSkip"), played `gap` frames apart from
// `gap` frames after the opening; the last of them must close the dialog.
inline Rewritten withStoryDialog(const std::string& script, std::int64_t openFrame, const std::vector<std::string>& taps,
                                 std::int64_t gap = 20) {
    const std::int64_t closing = openFrame + gap * static_cast<std::int64_t>(taps.size());
    Rewritten out;
    out.shift = closing - openFrame;
    std::ostringstream text;
    bool tapsWritten = false;
    auto writeTaps = [&] {
        text << "# The opening story dialog (written by story_script::withStoryDialog).\n";
        for (std::size_t i = 0; i < taps.size(); ++i) {
            text << openFrame + gap * static_cast<std::int64_t>(i + 1) << " " << taps[i] << "\n";
        }
        tapsWritten = true;
    };
    std::istringstream in(withoutSaveState(script));
    for (std::string line; std::getline(in, line);) {
        std::size_t digits = 0;
        while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
        if (digits == 0 || digits == line.size() || line[digits] != ' ') {
            text << line << "\n";  // the header, comments and blank lines stay as they are
            continue;
        }
        const std::int64_t frame = std::stoll(line.substr(0, digits));
        if (frame <= openFrame) {
            text << line << "\n";
            continue;
        }
        if (!tapsWritten) writeTaps();
        text << frame + out.shift << line.substr(digits) << "\n";
    }
    if (!tapsWritten) writeTaps();
    out.text = text.str();
    return out;
}

}  // namespace story_script
