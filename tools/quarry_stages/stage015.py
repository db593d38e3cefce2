#!/usr/bin/env python3
"""Writes assets/scenes/Stage015.json: Quarry, a short run through what the world has taught and
then the quarry golem's arena (Boss005), laid out exactly as assets/scenes/BossArena005.json
(floor x -12 to 36 with its right wall at 36, the golem at home at x 31, the rock raise point at
x 20), with the story dialog at its entrance.

RUNUP=1 writes the run-up alone, ending at a goal at the arena's start point, for the level bot to
route (the fight is then the arena's win script, shifted; see docs/stages.md)."""
import os

from quarry_common import (Map, head, text, title, scenery, goal, body, shooter, fall_trap, view_shot, items,
                           write, set_monsters)

RUNUP = os.environ.get("RUNUP") == "1"

m = Map(-126, 51)
m.ground(-126, -108, 14)         # the pit wall behind the start
m.pit(-66, -62)                  # a spiked gap
m.ground(36, 51, 14)             # the arena's right wall

G = "Course"
course = fall_trap(G, "Block1", -46, 5, 0, -47.5, 1.0)   # falls behind a runner who keeps going
# Inside the arena the camera looks at its middle, so the golem at the right end stays in view.
arena_view = view_shot(G, "ArenaView", 8, 35.5, (19, 2), height=10)

enemies = [
    body("Body01", -86, 0),
    shooter("Shooter01", -76, 0),
    shooter("Homing01", -40, 0, homing=True),
    body("Body02", -33, 0),
]
arena = [
    {"name": "BossHUD", "template": "BossHUD", "active": False,
     "overrides": {"Panel/Name": {"components": [{"type": "Text", "text": "採石巨人  QUARRY GOLEM"}]}}},
    {"name": "BossArea", "layer": "Trigger", "position": [22, 4], "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [28, 12]},
        {"type": "TriggerBoss005FindPlayer", "EnemyObject": "BossAnchor/Boss"}]},
    {"name": "BossAnchor", "position": [31, 0], "children": [
        {"name": "Boss", "template": "Boss005", "position": [0, 1.6], "components": [
            {"type": "Boss005", "RockRaiseTransform": "RockRaisePoint",
             "HPText": "BossHUD/Panel/BarBack/HPText", "HPBar": "BossHUD/Panel/BarBack/BarMask/HPBar"}]}]},
    # Turned half round, as in the arena: the raised rock is symmetric and the curtain falls down.
    {"name": "RockRaisePoint", "position": [20, 1.5], "rotation": 180},
    {"name": "BossBGM", "active": False, "components": [
        {"type": "AudioSource", "clip": "music_boss005", "volume": 0.55, "loop": True, "playOnAwake": True}]},
    {"name": "StoryDialog", "template": "StoryBoss005", "position": [-16, 3],
     "_comment": "The golem's dialog, where the player walks into the arena."},
    {"name": "ArenaGate", "layer": "Trigger", "position": [-13, 0], "_comment":
     "Walking in: the boss music takes over, the view widens to the whole arena and the golem's bar shows.",
     "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [1, 6], "offset": [0, 3]},
                    {"type": "BGMController", "BGM": "StageCommon/BGM", "BossBGM": "BossBGM", "BossBGMObject": "BossBGM"},
                    {"type": "TriggerController", "TriggerType": 2},
                    {"type": "TriggerSetActive", "ActiveObject": "BossHUD"}]},
]
signs = [
    title(-100, "第十五關 採石場 · Stage 15 Quarry"),
    text("BossSign", 2, 3.4, "BOSS 首領", 0.7),
]
derricks = [(-112, 0), (-96, 0), (-80, 0), (-56, 0), (-42, 0), (-24, 0), (-8, 0), (6, 0), (16, 0), (27, 0)]
carts = [(-104, 0), (-90, 0), (-70, 0), (-52, 0), (-36, 0), (-20, 0), (-2, 0), (34, 0)]

objects = head(15, (-104, 0.7), 130, 150, camera_extra={"components": [
    {"type": "CameraController", "RoomOutFOV": 74, "RoomBackFOV": 62}]})
objects += [m.level(),
            {"name": "Enemies", "children": enemies},
            {"name": G, "children": course},
            items(("cp", -58, 0), ("kit", -55, 0), ("cp", -26, 0), ("kit", -22, 0))]
if RUNUP:
    objects.append(goal(-6, 0))
else:
    course += arena_view
    objects += arena
objects.append(scenery(derricks, carts, signs))
set_monsters(objects)
write(15, "Stage 15, Quarry: a short run of a bursting body, a shielded shooter, a spiked gap, a falling block, "
          "a homing shooter and a second body, a checkpoint and a first-aid kit, then the quarry golem Boss005 "
          "in its arena (laid out as BossArena005), its story dialog at the entrance and the boss music, wide "
          "view and health bar from there. Defeating the golem clears the stage.", objects)
