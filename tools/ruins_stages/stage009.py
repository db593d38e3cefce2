#!/usr/bin/env python3
"""Writes assets/scenes/Stage009.json: Ruins, a short test of what stages 7 and 8 taught and then the
colossus's arena (Boss003), laid out exactly as assets/scenes/BossArena003.json at the same place
(the arena x 150 to 186 with the floor at y 0 and its right wall from x 186, the colossus at x 176,
its discovery area from x 134), with the story dialog at its entrance.

Its route is the level bot's (stage_bot solve Stage009 --profile sharp, about 1000 s of solving).
With --runup it also writes assets/scenes/Stage009RunUp.json, the stage with the arena's boss
replaced by a goal at x 126, for the quicker fallback: the bot's run-up to the arena solved on it
(with a save state without the energy burst, which the fight uses) and the arena's fight appended
by join_fight.py. Delete the run-up scene afterwards; it is not part of the game."""
import json
import os
import sys

from ruins_common import (ASSETS, Map, head, text, title, scenery, flier, gate_with_switch, mirror,
                          plate_with_door, fall_trap, room_view, write, set_monsters)

m = Map(-120, 201)
m.ground(-120, -102, 14)         # the temple wall behind the start
m.water(-22, -16)                # a pool under a flier
m.block(48, 57, 0, 2)            # the room's dais, with a turret and the door's plate on it
m.ground(186, 201, 10)           # the arena's right wall, as in BossArena003

G = "Course"
course = []
course += gate_with_switch(G, "First", -62, 0, -65.5, 0.85)        # shoot the switch, the gate lifts
course += [mirror("Mirror1", -48)]                                 # a mirror before a flier: jump it
course += plate_with_door(G, "First", 6, 0, 12, 0)                 # a plate, then its door
course += fall_trap(G, "Block1", 26, 5, 0, 16, 1.0)                # lands ahead: jump the fallen block
course += plate_with_door(G, "Dais", 55, 2, 78, 0)                 # the room's door opens from the dais
course += fall_trap(G, "Block2", 92, 5, 0, 90.5, 1.0)              # falls behind a runner who keeps going
course += fall_trap(G, "Block3", 98, 5, 0, 96.5, 1.0)

enemies = [
    flier("Flier01", -84, 2.2, dx=7),                                       # across, at shot height
    flier("Flier02", -58, 1.0, dx=6),                                       # behind the gate
    flier("Flier03", -42, 1.0, dx=6),                                       # behind the mirror
    {"name": "Turret01", "template": "Enemy007", "position": [-30, 0]},    # a turret on flat ground
    flier("Flier04", -21, 2.4, dx=5, speed=2),                              # over the pool
    {"name": "Turret04", "template": "Enemy007", "position": [1, 0]},      # guarding the first plate
    {"name": "Turret02", "template": "Enemy007", "position": [52, 2]},     # on the dais
    flier("Flier05", 60, 4.2, dx=8, speed=2),                               # over the room
    {"name": "Turret03", "template": "Enemy007", "position": [70, 0]},     # on the room's floor
]
items = [
    {"name": "CheckPoint", "template": "CheckPoint", "position": [-8, 0]},
    {"name": "FirstAidKit", "template": "FirstAidKit", "position": [-4, 0.7]},
    {"name": "CheckPoint2", "template": "CheckPoint", "position": [114, 0]},
    {"name": "FirstAidKit2", "template": "FirstAidKit", "position": [118, 0.7]},
]
script = room_view("Room1", 34, 82)

# The arena as BossArena003 lays it out; only its look is the Ruins' here, and its music switch
# also shows the health bar and widens the view.
arena = [
    {"name": "BossHUD", "template": "BossHUD", "active": False,
     "overrides": {"Panel/Name": {"components": [{"type": "Text", "text": "遺跡巨像  RUIN COLOSSUS"}]}}},
    {"name": "BossArea", "layer": "Trigger", "position": [160, 5], "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [52, 14]},
        {"type": "TriggerBoss003FindPlayer", "EnemyObject": "Boss"}]},
    {"name": "Boss", "template": "Boss003", "position": [176, 1.5], "components": [
        {"type": "Boss003", "HPText": "BossHUD/Panel/BarBack/HPText",
         "HPBar": "BossHUD/Panel/BarBack/BarMask/HPBar"}]},
    {"name": "BossBGM", "active": False, "components": [
        {"type": "AudioSource", "clip": "music_boss003", "volume": 0.55, "loop": True, "playOnAwake": True}]},
    {"name": "StoryDialog", "template": "StoryBoss003", "position": [122, 3],
     "_comment": "The colossus's dialog, where the player walks into the arena."},
    {"name": "ArenaGate", "layer": "Trigger", "position": [127, 0], "_comment":
     "Walking in: the boss music takes over, the view widens to the whole arena and the colossus's bar shows.",
     "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [1, 6], "offset": [0, 3]},
                    {"type": "BGMController", "BGM": "StageCommon/BGM", "BossBGM": "BossBGM",
                     "BossBGMObject": "BossBGM"},
                    {"type": "TriggerController", "TriggerType": 2},
                    {"type": "TriggerSetActive", "ActiveObject": "BossHUD"}]},
]
signs = [
    title(-90, "第九關 遺跡 · Stage 9 Ruins"),
    text("SwitchSign", -70, 3.2, "射擊開關開門 Shoot the switch"),
    text("RoomSign", 38, 5.6, "開關在台上 The plate is on the dais"),
    text("RunSign", 86, 4.2, "別停下 Keep running"),
    text("BossSign", 130, 3.4, "BOSS 首領", 0.7),
]
columns = [(-98, 0), (-76, 0), (-54, 0), (-36, 0), (-12, 0), (2, 0), (20, 0), (40, 0), (64, 0), (86, 0),
           (102, 0), (124, 0), (150, 0), (160, 0), (176, 0), (185, 0)]
stones = [(-92, 0), (-68, 0), (-26, 0), (0, 0), (32, 0), (74, 0), (110, 0), (140, 0), (168, 0)]

objects = head(9, (-96, 0.7), 120, 145, camera_extra={"components": [
    {"type": "CameraController", "RoomOutFOV": 76, "RoomBackFOV": 62}]})
objects += [m.level(),
            {"name": "Enemies", "children": enemies},
            {"name": G, "children": course},
            {"name": "Script", "children": script},
            {"name": "Items", "children": items}]
objects += arena
objects.append(scenery(columns, stones, signs))
set_monsters(objects)
write(9, "Stage 9, Ruins: a short test of stages 7 and 8 (route fliers, a bullet switch and its gate, a mirror, "
         "three-way turrets, door plates, falling blocks and a room seen whole), a checkpoint and a first-aid kit, "
         "then the colossus Boss003 in its arena (laid out as BossArena003: x 150 to 186, floor at y 0), its story "
         "dialog at the entrance and the boss music, wide view and health bar from there. Defeating the colossus "
         "clears the stage.", objects)

if "--runup" in sys.argv:
    runup = [o for o in objects if o not in arena]
    pc = runup[1]["overrides"]["Player_root"]["components"][0]
    runup[1] = json.loads(json.dumps(runup[1]))
    runup[1]["overrides"]["Player_root"]["components"][0].update(
        {"StageName": "Stage009RunUp", "MonstersAmount": pc["MonstersAmount"] - 1})
    runup.append({"name": "Goal", "tag": "StageClearPoint", "layer": "Trigger", "position": [126, 0],
                  "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [1.6, 5], "offset": [0, 2.5]}]})
    with open(os.path.join(ASSETS, "scenes", "Stage009RunUp.json"), "w") as f:
        json.dump({"_comment": "Stage009's run-up for the level bot (not part of the game).", "objects": runup}, f,
                  ensure_ascii=False)
