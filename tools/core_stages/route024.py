#!/usr/bin/env python3
"""Makes tests/e2e/routes/Stage024.txt: the level bot's run up to the arena, then the core
warden's fight of tests/e2e/boss_arena008_win.txt, which the arena scene starts with the runner
standing at x -6 at the end of the start countdown (frame 185).

  python3 tools/core_stages/route024.py BOT_ROUTE [--cut-x X] [--wait FRAMES]

BOT_ROUTE is a route of Stage024 from `stage_bot solve Stage024 --profile sharp` (it need not win
the fight). Its presses are kept up to the frame the runner first passes --cut-x (default -26,
past the last checkpoint, before its first-aid kit and the arena's entrance); there every button
is let go, the runner walks to x -6 and stands, and the arena's script follows, shifted to that
frame (after standing --wait frames more, default 0: the warden's fight goes as in the arena only
for some frames of arrival, so try a few). Each step is measured by running the real program headless (build/release/burstrunner)
from the route's save state."""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
GAME = os.path.join(ROOT, "build", "release", "burstrunner")
ROUTES = os.path.join(ROOT, "tests", "e2e", "routes")
ARENA = os.path.join(ROOT, "tests", "e2e", "boss_arena008_win.txt")
ARENA_START = 185      # the arena's first press: the end of its start countdown
STAND_X = -6.0         # where the arena starts the runner
SPEED = 10.0 + 0.2 * 8  # run speed with the stage-24 loadout (PlayerSpeedLV 8), units per second
SUMMARY = re.compile(r"player=\((-?[\d.]+),(-?[\d.]+)\).*HP=(\d+)/(\d+) dead=(\d) clear=(\d)")


def presses(path):
    out = []
    with open(path) as f:
        for line in f:
            parts = line.split(None, 2)
            if parts and parts[0].isdigit():
                out.append((int(parts[0]), parts[1], parts[2].strip()))
    return out


def run(lines, frames):
    """Plays the lines from the route's save state for `frames` frames: (x, y, hp, dead, clear)."""
    with tempfile.TemporaryDirectory() as tmp:
        with open(os.path.join(tmp, "Stage024.save.json"), "w") as f:
            f.write(open(os.path.join(ROUTES, "Stage024.save.json")).read())
        script = os.path.join(tmp, "r.txt")
        with open(script, "w") as f:
            f.write("burstrunner-input 1 scene=Stage024 seed=1 save=Stage024.save.json\n")
            for fr, kind, what in lines:
                if fr <= frames:
                    f.write("%d %s %s\n" % (fr, kind, what))
        save = os.path.join(tmp, "save")
        os.mkdir(save)
        out = subprocess.run([GAME, "--headless", "--frames", str(frames), "--input", script, "--save-dir", save],
                             capture_output=True, text=True).stdout
    m = SUMMARY.search(out)
    if not m:
        sys.exit("no summary line:\n" + out)
    return float(m.group(1)), float(m.group(2)), int(m.group(3)), m.group(5) == "1", m.group(6) == "1"


def main():
    bot = sys.argv[1]
    cut_x = float(sys.argv[sys.argv.index("--cut-x") + 1]) if "--cut-x" in sys.argv else -26.0
    wait = int(sys.argv[sys.argv.index("--wait") + 1]) if "--wait" in sys.argv else 0
    route = presses(bot)
    # The first frame the runner has passed cut_x (positions only grow along the run-up).
    lo, hi = ARENA_START, max(f for f, _, _ in route) + 600
    while lo < hi:
        mid = (lo + hi) // 2
        if run(route, mid)[0] >= cut_x:
            hi = mid
        else:
            lo = mid + 1
    cut = lo
    kept = [p for p in route if p[0] < cut]
    held = set()
    for _, kind, what in kept:
        if kind == "down":
            held.add(what)
        elif kind in ("up", "click"):
            held.discard(what)
    lines = kept + [(cut, "up", b) for b in sorted(held)]
    # Let the runner land and stop, then walk to the arena's standing point.
    settle = cut + 45
    x = run(lines, settle)[0]
    hold = max(1, round((STAND_X - x) / SPEED * 60))
    lines += [(settle, "down", "ButtonRight"), (settle + hold, "up", "ButtonRight")]
    ready = settle + hold + 40 + wait
    x, y, hp, dead, _ = run(lines, ready)
    print("cut at frame %d, standing at x %.2f y %.2f with HP %d from frame %d" % (cut, x, y, hp, ready))
    if dead:
        sys.exit("the runner died on the run-up")
    shift = ready - ARENA_START
    # The arena's script ends with a tap on the result screen's next button: the route stops on the
    # result screen (the end scene has no player to read the clear from; the ending is tested apart).
    lines += [(f + shift, kind, what) for f, kind, what in presses(ARENA) if what != "ButtonNext"]
    header = ["burstrunner-input 1 scene=Stage024 seed=1 save=Stage024.save.json",
              "# The level bot's sharp run to the arena (to frame %d), a walk to x %.2f, then from frame %d the"
              % (cut, x, ready),
              "# core warden's fight of tests/e2e/boss_arena008_win.txt shifted by %d frames, up to the result"
              % shift,
              "# screen (without its next button). Made by tools/core_stages/route024.py."]
    out = os.path.join(ROUTES, "Stage024.txt")
    with open(out, "w") as f:
        f.write("\n".join(header) + "\n")
        for fr, kind, what in lines:
            f.write("%d %s %s\n" % (fr, kind, what))
    last = max(f for f, _, _ in lines) + 900
    x, y, hp, dead, clear = run(lines, last)
    print("wrote %s: cleared=%d at frame %d, HP %d, runner at (%.2f, %.2f)" % (out, clear, last, hp, x, y))


if __name__ == "__main__":
    main()
