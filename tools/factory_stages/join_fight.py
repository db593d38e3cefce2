#!/usr/bin/env python3
"""Joins the level bot's route of Stage018's run-up to the forge foreman's fight.

The run-up is routed on the run-up scene (`stage018.py --run-up`: a goal on the arena's start
point, x -6). This keeps its presses up to the frame STOP, when the right button is let go short
of the goal, and then the presses of tests/e2e/boss_arena006_win.txt, its frame 185 (the arena's
first press, the runner standing at x -6) put at the frame FIGHT of the stage. The arena stands at
the same place in the stage, so the same presses win the same fight.

  python3 tools/factory_stages/join_fight.py RUNUP.txt STOP FIGHT > tests/e2e/routes/Stage018.txt
"""
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
START = 185

runup, stop, fight = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
out = ["burstrunner-input 1 scene=Stage018 seed=1 save=Stage018.save.json",
       "# The run-up by stage_bot (sharp player), then the fight of tests/e2e/boss_arena006_win.txt moved by "
       "%d frames (tools/factory_stages/join_fight.py)." % (fight - START)]
held = set()
for line in open(runup).read().splitlines()[1:]:
    if not line or line.startswith("#"):
        continue
    f, kind, button = line.split()
    if int(f) >= stop:
        break
    out.append(line)
    if kind == "down":
        held.add(button)
    elif kind == "up":
        held.discard(button)
for button in sorted(held - {"ButtonShoot"}):
    out.append("%d up %s" % (stop, button))
for line in open(os.path.join(ROOT, "tests", "e2e", "boss_arena006_win.txt")).read().splitlines()[1:]:
    f, kind, button = line.split()
    if (kind, button) == ("down", "ButtonShoot") and "ButtonShoot" in held:
        continue
    out.append("%d %s %s" % (int(f) - START + fight, kind, button))
print("\n".join(out))
