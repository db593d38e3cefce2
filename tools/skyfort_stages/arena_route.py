#!/usr/bin/env python3
"""Makes tests/e2e/routes/Stage021.txt: the level bot's run to the knight's arena, stopped at the
arena's start point (x -6), then the arena's tested fight (tests/e2e/boss_arena007_win.txt) moved to
the frame the run stands there, since the arena stands at the same place in the stage.

  arena_route.py runup          writes assets/scenes/ZzRunUp021.json: Stage021 without the arena,
                                a goal at x -4 instead (solve it with stage_bot, then delete it)
  arena_route.py combine RUN F G  the route: RUN (the bot's run-up route) cut at frame F, where
                                releasing Right stops the runner at x -6, and the fight from frame G
"""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ARENA = {"BossHUD", "BossArea", "BossAnchor", "BossBGM", "StoryDialog", "ArenaGate", "DeadBodyPoint"}


def runup():
    d = json.load(open(os.path.join(ROOT, "assets", "scenes", "Stage021.json")))
    objs = [o for o in d["objects"] if o["name"] not in ARENA and not o["name"].startswith("WarningArrow")]
    objs.append({"name": "Goal", "tag": "StageClearPoint", "layer": "Trigger", "position": [-4, 0],
                 "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [1.0, 5], "offset": [0, 2.5]}]})
    objs[1]["overrides"]["Player_root"]["components"][0]["MonstersAmount"] -= 1  # no boss
    d["objects"] = objs
    json.dump(d, open(os.path.join(ROOT, "assets", "scenes", "ZzRunUp021.json"), "w"), ensure_ascii=False)


def combine(run_path, cut, start):
    run = open(run_path).read().splitlines()
    arena = open(os.path.join(ROOT, "tests", "e2e", "boss_arena007_win.txt")).read().splitlines()
    out = ["burstrunner-input 1 scene=Stage021 seed=1 save=Stage021.save.json",
           "# The run to the knight's arena by stage_bot's sharp player, stopped at the arena's start point",
           "# x -6 (Right released at frame %d); then tests/e2e/boss_arena007_win.txt's fight moved by %d" % (cut, start - 185),
           "# frames (its frame 185 is frame %d here). Made by tools/skyfort_stages/arena_route.py." % start]
    for line in run[1:]:
        if line.startswith("#") or not line.strip() or int(line.split()[0]) >= cut:
            continue
        out.append(line)
    out.append("%d up ButtonRight" % cut)
    for line in arena[1:]:
        if line.startswith("#") or not line.strip():
            continue
        frame, what = line.split(" ", 1)
        if what == "down ButtonShoot":
            continue  # held since the run's start
        out.append("%d %s" % (int(frame) + start - 185, what))
    with open(os.path.join(ROOT, "tests", "e2e", "routes", "Stage021.txt"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    if sys.argv[1:2] == ["runup"]:
        runup()
    elif sys.argv[1:2] == ["combine"] and len(sys.argv) == 5:
        combine(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]))
    else:
        sys.exit(__doc__)
