#!/usr/bin/env python3
"""Writes assets/scenes/Stage012.json: Snowfield, a run to the left along a snow shelf and then the
frost sorceress's arena (Boss004), laid out exactly as assets/scenes/BossArena004.json: the floor
from x -3 to 26 at y 0, the sorceress at home at x 2 at its left end, and the shelf at y 3 from
x 26 that the runner comes along from the right (in the arena its start at x 36), with the story
dialog at its entrance."""
from snow_common import (Map, head, text, title, scenery, wind, jitter, flier, kit_and_checkpoint, write,
                         set_monsters)

m = Map(-30, 300)
m.ground(-30, -3, 14)            # the arena's left wall
m.ground(-3, 26, 0)              # the arena's floor
m.ground(26, 300, 3)             # the snow shelf the run comes along, from the right
m.spikes(150, 166, 3)            # a spike bed under two ledges against the runner
m.ground(286, 300, 14)           # the cliff behind the start

m.pool(232, 242, 3)              # crossed on a wind ledge at the runner's back
m.pool(196, 210, 3)              # crossed on jittering ledges
m.pool(100, 114, 3)              # the last: a jittering ledge and a wind ledge

furniture = [
    wind("Wind01", 237, 4.0, -3),        # the wind at the runner's back (to the left) over the first pool
    jitter("Jitter01", 205, 4.0),        # jittering ledges over the second
    jitter("Jitter02", 200.5, 4.5),
    wind("Wind02", 161, 4.5, 2),         # against the runner over the spike bed
    wind("Wind03", 154, 4.5, 2),
    jitter("Jitter03", 110, 4.0),        # jittering ledges and a wind ledge over the last pool
    wind("Wind04", 104, 4.5, -2.5),
]
enemies = [
    flier("Flier01", 262, 5.5),
    {"name": "Hopper01", "template": "Enemy008", "position": [250, 3]},
    flier("Flier02", 222, 6.0),
    {"name": "Chaser01", "template": "Enemy001", "position": [186, 3]},
    flier("Flier03", 178, 5.0),
    flier("Flier04", 140, 6.0),
    {"name": "Hopper02", "template": "Enemy008", "position": [130, 3]},
    {"name": "Hopper03", "template": "Enemy008", "position": [124, 3]},
    flier("Flier05", 90, 5.5),
    {"name": "Chaser02", "template": "Enemy001", "position": [78, 3]},
]
items = [{"name": "FirstAidKit", "template": "FirstAidKit", "position": [184, 3.7]},     # half way
         {"name": "CheckPoint", "template": "CheckPoint", "position": [180, 3]},
         {"name": "FirstAidKit2", "template": "FirstAidKit", "position": [58, 3.7]},    # before the arena
         {"name": "CheckPoint2", "template": "CheckPoint", "position": [44, 3]}]
arena = [
    {"name": "BossHUD", "template": "BossHUD", "active": False,
     "overrides": {"Panel/Name": {"components": [{"type": "Text", "text": "冰原巫女  FROST SORCERESS"}]}}},
    {"name": "BossArea", "layer": "Trigger", "position": [13, 5], "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [26, 14]},
        {"type": "TriggerBoss004FindPlayer", "EnemyObject": "BossAnchor/Boss"}]},
    {"name": "BossAnchor", "position": [2, 0], "children": [
        {"name": "Boss", "template": "Boss004", "position": [0, 1.6], "components": [
            {"type": "Boss004", "BlizzardEffect": "Blizzard", "HPText": "BossHUD/Panel/BarBack/HPText",
             "HPBar": "BossHUD/Panel/BarBack/BarMask/HPBar"}]}]},
    {"name": "BossBGM", "active": False, "components": [
        {"type": "AudioSource", "clip": "music_boss004", "volume": 0.55, "loop": True, "playOnAwake": True}]},
    {"name": "Blizzard", "active": False, "position": [16, 5, -1], "components": [
        {"type": "Animator", "controller": "blizzard"}], "children": [
        {"name": "SnowA", "components": [{"type": "SpriteRenderer", "sprite": "SnowStreaks",
                                          "sortingLayer": "Foreground", "sortingOrder": 2}]},
        {"name": "SnowB", "scale": [-1, 1, 1], "components": [{"type": "SpriteRenderer", "sprite": "SnowStreaks",
                                                               "color": [1, 1, 1, 0.7], "sortingLayer": "Foreground",
                                                               "sortingOrder": 2}]}]},
    {"name": "StoryDialog", "template": "StoryBoss004", "position": [38, 6],
     "_comment": "The sorceress's dialog, where the runner comes to the arena's edge."},
    {"name": "ArenaGate", "layer": "Trigger", "position": [33, 3], "_comment":
     "Walking in: the boss music takes over, the view widens to the whole arena and the sorceress's bar shows.",
     "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [1, 6], "offset": [0, 3]},
                    {"type": "BGMController", "BGM": "StageCommon/BGM", "BossBGM": "BossBGM", "BossBGMObject": "BossBGM"},
                    {"type": "TriggerController", "TriggerType": 2},
                    {"type": "TriggerSetActive", "ActiveObject": "BossHUD"}]},
]
signs = [
    title(274, "第十二關 雪原 · Stage 12 Snowfield", y=6.4),
    text("LeftSign", 268, 5.4, "← 向左前進 Go left"),
    text("BossSign", 40, 6.6, "BOSS 首領"),
]
firs = [(282, 3), (266, 3), (254, 3), (226, 3), (214, 3), (190, 3), (172, 3), (146, 3), (134, 3), (120, 3),
        (94, 3), (82, 3), (66, 3), (50, 3), (20, 0), (8, 0)]
rocks = [(276, 3), (244, 3), (218, 3), (180, 3), (138, 3), (86, 3), (62, 3), (14, 0)]

objects = head(12, (280, 3.7), 110, 128, camera_extra={"components": [
    {"type": "CameraController", "RoomOutFOV": 76, "RoomBackFOV": 62}]})
objects += [m.level(),
            {"name": "Enemies", "children": enemies},
            {"name": "Furniture", "children": furniture},
            {"name": "Items", "children": items}]
objects += arena
objects.append(scenery(firs, rocks, signs))
set_monsters(objects)
write(12, "Stage 12, Snowfield: a run to the left along a snow shelf (fliers, hoppers and chasers, a wind ledge "
          "at the runner's back over a pool, jittering ledges over a pool, two ledges against the runner over "
          "spikes, a last pool), a first-aid kit and a checkpoint half way and again before the arena, then the frost sorceress Boss004 in her arena "
          "(laid out as BossArena004), her story dialog at the shelf's end, where the boss music, the wide view "
          "and her health bar start. Defeating the sorceress clears the stage.", objects)
