#!/usr/bin/env python3
"""Jump search for a stage route: run right shooting from the end of the start countdown, find
the first place the runner dies or stands stuck, try every jump frame in the second before it,
and keep the middle of the widest window of frames that get past. Repeat until the stage is
cleared. Prints each window: its width in frames is how forgiving that jump is (a fair jump
has a window of many frames; one or two frames would be a frame-perfect press).

Needs the level tool: cmake -B build/tools -DBURST_BUILD_TOOLS=ON && cmake --build build/tools
--target stage_bot. The tool runs with story dialogs off and a fresh save (no upgrades).

usage: tools/route_search/jump_search.py SCENE FRAMES [JUMP_FRAME ...] > route lines
"""
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BOT = os.path.join(ROOT, "build", "tools", "stage_bot")
START = 185  # the first frame after the three-second start countdown
LINE = re.compile(r"\s*(\d+) x=\s*([-\d.]+).*HP=\s*([\d.]+).*dead=(\d) clr=(\d)")


def script(scene, jumps):
    lines = [f"{START} down ButtonShoot", f"{START} down ButtonRight"] + [f"{j} click ButtonJump" for j in sorted(jumps)]
    return f"burstrunner-input 1 scene={scene} seed=1\n" + "\n".join(lines) + "\n"


def run(scene, frames, jumps):
    """('clear' | 'dead' | 'end', frame, x): dead also when the runner stands still for a second."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(script(scene, jumps))
    out = subprocess.run([BOT, scene, f.name, str(frames), "10"], capture_output=True, text=True, cwd=ROOT).stdout
    os.unlink(f.name)
    last_x, since, frame, x = None, 0, 0, 0.0
    for line in out.splitlines():
        m = LINE.match(line)
        if not m:
            continue
        frame, x = int(m[1]), float(m[2])
        if m[5] == "1":
            return "clear", frame, x
        if m[4] == "1":
            return "dead", frame, x
        if frame > START + 15 and last_x is not None and abs(x - last_x) < 0.01:
            if frame - since >= 60:
                return "dead", since, x
        else:
            since = frame
        last_x = x
    return "end", frame, x


def main():
    scene, frames = sys.argv[1], int(sys.argv[2])
    jumps = [int(a) for a in sys.argv[3:]]
    while True:
        outcome = run(scene, frames, jumps)
        print(f"# {outcome[0]} at frame {outcome[1]}, x {outcome[2]}", file=sys.stderr)
        if outcome[0] != "dead":
            break
        first = max(jumps[-1] + 14 if jumps else START + 1, outcome[1] - 60)
        passing = [j for j in range(first, outcome[1])
                   if (lambda r: r[0] != "dead" or r[1] > outcome[1] + 30)(run(scene, frames, jumps + [j]))]
        if not passing:
            print("# no jump gets past: the stage needs another move here", file=sys.stderr)
            break
        windows, cur = [], [passing[0]]
        for j in passing[1:]:
            if j != cur[-1] + 1:
                windows.append(cur)
                cur = []
            cur.append(j)
        windows.append(cur)
        best = max(windows, key=lambda w: (len(w), -w[0]))
        print(f"#   window {best[0]}..{best[-1]} ({len(best)} frames)", file=sys.stderr)
        jumps.append(best[len(best) // 2])
    sys.stdout.write(script(scene, jumps))


if __name__ == "__main__":
    main()
