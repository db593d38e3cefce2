#!/usr/bin/env python3
"""Writes assets/scenes/Stage021.json: Sky fort, a run through what the world has taught and then the
knight's arena (Boss007), laid out exactly as assets/scenes/BossArena007.json (floor x -12 to 37, the
knight at home at x 29, its dive points at x 6, 12, 18 and 24), with the story dialog at its entrance."""
from skyfort_common import (Map, head, text, title, scenery, enemy, room_view, items, write,
                            set_monsters)

m = Map(-236, 60)
m.ground(-236, -218, 14)         # the keep's wall behind the start
m.ground(-176, -170, 2)          # steps up to a deck, a long drop onto an island
m.ground(-170, -164, 4)
m.ground(-164, -152, 6)
m.water(-152, -148)
m.water(-140, -134)              # island -148 to -140
m.water(-62, -56)                # a moat before the turret
m.ground(37, 60, 12)             # the arena's far wall

G = "Course"
course = room_view("Deck", -162, -132)

enemies = [
    enemy("Bomber01", "Enemy012", -192),
    enemy("Bomber02", "Enemy012", -188),
    enemy("Bomber03", "Enemy012", -144),               # on the island under the deck
    enemy("Chaser01", "Enemy001", -124),
    enemy("Shooter01", "Enemy003", -114),
    enemy("Hopper01", "Enemy008", -106),
    enemy("Chaser02", "Enemy001", -96),
    enemy("Bomber04", "Enemy012", -84),
    enemy("Bomber05", "Enemy012", -80),
    enemy("Turret01", "Enemy007", -52),
    enemy("Shooter02", "Enemy003", -40),
]
boss_refs = {"HPText": "BossHUD/Panel/BarBack/HPText", "HPBar": "BossHUD/Panel/BarBack/BarMask/HPBar",
             "DeadBodyPotision": "DeadBodyPoint"}
boss_refs.update(("WarningArrowPosition%03d" % (i + 1), "WarningArrowPoint%03d" % (i + 1)) for i in range(4))
arena = [
    {"name": "BossHUD", "template": "BossHUD", "active": False,
     "overrides": {"Panel/Name": {"components": [{"type": "Text", "text": "天堡騎士  SKY-FORT KNIGHT"}]}}},
    {"name": "BossArea", "layer": "Trigger", "position": [22, 5], "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [28, 14]},
        {"type": "TriggerBoss007FindPlayer", "EnemyObject": "BossAnchor/Boss"}]},
    {"name": "BossAnchor", "position": [29, 0], "children": [
        {"name": "Boss", "template": "Boss007", "position": [0, 2], "components": [dict({"type": "Boss007"}, **boss_refs)]}]},
    {"name": "BossBGM", "active": False, "components": [
        {"type": "AudioSource", "clip": "music_boss007", "volume": 0.55, "loop": True, "playOnAwake": True}]},
    {"name": "StoryDialog", "template": "StoryBoss007", "position": [-16, 3],
     "_comment": "The knight's dialog, where the player walks into the arena."},
    {"name": "ArenaGate", "layer": "Trigger", "position": [-13, 0], "_comment":
     "Walking in: the boss music takes over, the view widens to the whole arena and the knight's bar shows.",
     "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [1, 6], "offset": [0, 3]},
                    {"type": "BGMController", "BGM": "StageCommon/BGM", "BossBGM": "BossBGM", "BossBGMObject": "BossBGM"},
                    {"type": "TriggerController", "TriggerType": 2},
                    {"type": "TriggerSetActive", "ActiveObject": "BossHUD"}]},
]
arena += [{"name": "WarningArrowPoint%03d" % (i + 1), "position": [x, 4.6], "rotation": 180}
          for i, x in enumerate([6, 12, 18, 24])]
arena.append({"name": "DeadBodyPoint", "position": [18, 2]})
signs = [
    title(-206, "第二十一關 天空要塞 · Stage 21 Sky fort"),
    text("DropSign", -160, 9.6, "看清落點再跳 See where you land"),
    text("BossSign", 2, 3.4, "BOSS 首領", 0.7),
]
banners = [(-226, 0), (-210, 0), (-196, 0), (-178, 0), (-158, 6), (-130, 0), (-110, 0), (-92, 0), (-70, 0),
           (-46, 0), (-28, 0), (-4, 0), (3, 0), (15, 0), (27, 0), (35, 0)]
crystals = [(-216, 0), (-184, 0), (-144, 0), (-100, 0), (-66, 0), (-34, 0), (-20, 0), (9, 0), (21, 0)]

objects = head(21, (-214, 0.7), 115, 130, camera_extra={"components": [
    {"type": "CameraController", "RoomOutFOV": 72, "RoomBackFOV": 62}]})
objects += [m.level(),
            {"name": "Enemies", "children": enemies},
            {"name": G, "children": course},
            items([(-131, 0), (-24, 0)], [(-128, 0), (-20, 0)])]
objects += arena
objects.append(scenery(banners, crystals, signs))
n = set_monsters(objects)
write(21, "Stage 21, Sky fort: a run of bombers, a long drop onto an island with a bomber on it, a chaser, a "
          "shooter, a hopper, a second chaser, a bomber pair, a turret over a moat and a shooter; a "
          "checkpoint and a first-aid kit, then the knight Boss007 in its arena (laid out as BossArena007), its "
          "story dialog at the entrance and the boss music, wide view and health bar from there. Defeating the "
          "knight clears the stage.", objects)
print("Stage021: %d counted enemies" % n)
