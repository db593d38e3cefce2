#!/usr/bin/env python3
"""Writes assets/scenes/Stage024.json: Core, the last stage: a run through what the Core has taught
(drop floors over spikes, mirrors guarding turrets, every kind of enemy), then the core warden's
arena (Boss008), laid out exactly as assets/scenes/BossArena008.json (floor x -12 to 36, the
plasma pit at x 24 to 27, the warden at home at x 29), with its story dialog at the entrance. The
warden's pieces (the discovery area, the warning-arrow points, the orbs of its second form, the
plasma and the safe floor its defeat lays over the pit) are taken from the arena's scene itself,
so the fight is the arena's tested one. Clearing the stage leads to the end scene."""
import json
import os

from core_common import (ASSETS, Map, head, text, title, scenery, flier, mirror, drop_row, enemy, dasher, kit,
                         checkpoint, shuttle, write, set_monsters)

m = Map(-630, 51)
m.ground(-630, -612, 14)         # the tower wall behind the start
m.pit(-590, -560)                # a chain high and low under a flier
m.pillar(-530, -522, 2)          # a turret's ledge behind a mirror
m.pit(-510, -486)                # a zigzag climb to a high ledge
m.pillar(-486, -476, 5)
m.spikes(-476, -472, 0)
m.pit(-456, -436)                # floors under hanging mirrors
m.pit(-380, -360)                # drop floors up and down
m.spikes(-336, -334, 0)          # pillars over spikes
m.pillar(-334, -332, 1)
m.spikes(-332, -329, 0)
m.pillar(-329, -327, 2)
m.spikes(-327, -324, 0)
m.pillar(-324, -322, 1)
m.spikes(-322, -319, 0)
m.pit(-295, -270)                # a ride under a hanging mirror
m.pillar(-242, -234, 2)          # a ring turret's ledge
m.pit(-180, -171)                # drop floors, flat
m.pillar(-134, -126, 1)          # the charged shooter's step
m.pit(-108, -91)                 # drop floors up and down
m.spikes(-46, -42, 0)
m.ground(36, 51, 14)             # the arena's far wall
for x in range(24, 27):          # the arena's plasma pit, open down to y -6 as in the arena
    for ty in range(-6, 0):
        m.extra[(x, ty)] = " "

G = "Enemies"
enemies = [
    enemy("Shooter0A", "Enemy003", -598, 0),
    flier("Flier0A", -584, 4.6, dx=12, speed=3),
    enemy("Shooter00", "Enemy003", -552, 0),
    enemy("Hopper00", "Enemy008", -544, 0),
    enemy("Turret0A", "Enemy007", -524, 2),
    enemy("Turret0B", "Enemy007", -478.5, 5),
    enemy("Sack00", "Enemy004", -466, 0.65),
    enemy("Shielded00", "Enemy010", -426, 0),
    enemy("Turret00", "Enemy007", -344, 0),
    flier("Flier00", -330, 4.2, dx=8),
    enemy("Bomber00", "Enemy012", -255, 0),
    enemy("Bomber02", "Enemy012", -250, 0),
    enemy("Bat00", "Enemy002", -246, 4.4),
    enemy("Ring00", "Enemy013", -238, 2),
    enemy("Turret01", "Enemy007", -158, 0),
    enemy("Chaser01", "Enemy001", -150, 0),
    enemy("Shielded01", "Enemy010", -141, 0),
    enemy("Charged01", "Enemy011", -129, 1),
    enemy("Ring01", "Enemy013", -84, 0),
]
enemies += dasher("Dasher01", -74, 2.2, G)
enemies += [
    enemy("Bomber01", "Enemy012", -66, 0),
    enemy("Hopper01", "Enemy008", -58, 0),
    enemy("Sack01", "Enemy004", -52, 0.65),
    enemy("Bat01", "Enemy002", -36, 4.2),
]
course = (drop_row("DropA", [(-588, 1), (-584, 3), (-580, 1), (-576, 3), (-572, 1), (-568, 3), (-564, 1), (-560.5, 0)]) +
          [mirror("MirrorA", -535), mirror("MirrorB", -518, 4.6), mirror("MirrorC", -483, 6)] +
          drop_row("DropB", [(-508, 0), (-504, 1.5), (-500, 3), (-496, 4.5), (-492, 3), (-488, 4.5)]) +
          drop_row("DropC", [(-454, 0), (-450, 0), (-446, 0), (-442, 0), (-438, 0)]) +
          [mirror("CeilingA", -452, 4.6), mirror("CeilingB", -444, 4.6)] +
          drop_row("Drop0", [(-378.5, 0), (-374.5, 1.5), (-370.5, 3), (-366.5, 1.5), (-362.5, 0)]) +
          [mirror("Mirror0", -350), shuttle("Ride0", -292.5, -272.5, -0.3, speed=3), mirror("Ceiling0", -282, 4.6)] +
          drop_row("Drop1", [-179, -176, -173]) + [mirror("Mirror1", -164)] +
          drop_row("Drop2", [(-106.5, 0), (-102.5, 1.5), (-98.5, 1.5), (-94, 0)]))
items = [
    checkpoint("CheckPointA", -416), kit("FirstAidKitA", -412),
    checkpoint("CheckPoint0", -306), kit("FirstAidKit0", -302),
    checkpoint("CheckPoint", -118), kit("FirstAidKit", -114),
    checkpoint("CheckPoint2", -28), kit("FirstAidKit2", -24),
]

# The arena: the warden and the pieces it names, as the arena scene places them.
with open(os.path.join(ASSETS, "scenes", "BossArena008.json")) as f:
    arena_scene = {o["name"]: o for o in json.load(f)["objects"]}
taken = ["BossArea", "BossAnchor", "BossBGM", "WarningArrowPoint001", "WarningArrowPoint002",
         "WarningArrowPoint003", "WarningArrowPoint004", "DeadBodyPoint", "CoreOrbs", "Plasma", "ClearSafeFloor"]
arena = [{"name": "BossHUD", "template": "BossHUD", "active": False,
          "overrides": arena_scene["BossHUD"]["overrides"]}]
arena += [arena_scene[n] for n in taken]
arena += [
    {"name": "StoryDialog", "template": "StoryBoss008", "position": [-18, 3],
     "_comment": "The warden's dialog, where the player walks into the arena."},
    {"name": "ArenaGate", "layer": "Trigger", "position": [-14, 0], "_comment":
     "Walking in: the boss music takes over, the view widens to the arena's and the warden's bar shows.",
     "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [1, 6], "offset": [0, 3]},
                    {"type": "BGMController", "BGM": "StageCommon/BGM", "BossBGM": "BossBGM", "BossBGMObject": "BossBGM"},
                    {"type": "TriggerController", "TriggerType": 2},
                    {"type": "TriggerSetActive", "ActiveObject": "BossHUD"}]},
]
signs = [
    title(-600, "第二十四關 核心 · Stage 24 Core"),
    text("RecapSign", -186, 3.6, "最後一段路 The last run"),
    text("BossSign", 2, 3.4, "BOSS 首領"),
]
pylons = [(-614, 0), (-596, 0), (-556, 0), (-540, 0), (-526, 2), (-514, 0), (-480, 5), (-468, 0), (-460, 0), (-430, 0), (-414, 0), (-390, 0), (-356, 0), (-340, 0), (-312, 0), (-300, 0), (-262, 0), (-238, 2), (-224, 0), (-214, 0), (-196, 0), (-166, 0), (-146, 0), (-120, 0), (-112, 0), (-86, 0), (-62, 0), (-40, 0),
          (-30, 0), (-4, 0), (3, 0), (15, 0), (33, 0)]
vents = [(-604, 0), (-548, 0), (-512, 0), (-464, 0), (-420, 0), (-404, 0), (-384, 0), (-346, 0), (-308, 0), (-266, 0), (-228, 0), (-204, 0), (-186, 0), (-152, 0), (-136, 0), (-80, 0), (-56, 0), (-20, 0), (8, 0), (20, 0)]

objects = head(24, (-606, 0.7), 106, 121, camera_extra={"components": [
    {"type": "CameraController", "RoomOutFOV": 66, "RoomBackFOV": 62}]})
objects += [m.level(),
            {"name": G, "children": enemies},
            {"name": "Course", "children": course},
            {"name": "Items", "children": items}]
objects += arena
objects.append(scenery(pylons, vents, signs))
if os.environ.get("RUN_UP"):
    # For route024.py: a goal before the arena's entrance, so the level bot routes the run-up alone.
    from core_common import goal
    objects.append(goal(-16, 0))
set_monsters(objects)
write(24, "Stage 24, Core: a last run of drop floors high and low over spikes, a zigzag climb, pillars, a ride under "
          "a hanging mirror, mirrors before turrets and every kind of enemy, four checkpoints with first-aid kits, then the core warden Boss008 in its arena (laid out as "
          "BossArena008, its pieces taken from that scene): the story dialog at the entrance, where the boss "
          "music, the arena's view and the warden's health bar start; two forms, the laser and the orbs of the "
          "second; its defeat bridges the plasma pit with the safe floor and clears the stage, whose next button "
          "leads to the end scene.", objects)
