#!/usr/bin/env python3
"""Writes assets/scenes/Stage006.json: Forest, a short run through what the world has taught and
then the forest warden's arena (Boss002), laid out exactly as assets/scenes/BossArena002.json
(floor x -12 to 33, the boss at home at x 28), with the story dialog at its entrance."""
from forest_common import Map, head, text, title, scenery, goal, shuttle, drop_floor, write, count_templates

m = Map(-136, 58)
m.ground(-136, -120, 12)
m.water(-86, -78)              # a platform ride
m.water(-54, -45)               # drop floors over water
m.ground(-39, -30, 5)           # the trampoline's ledge
m.ground(33, 58, 12)            # the arena's far wall

enemies = [
    {"name": "Shooter01", "template": "Enemy003", "position": [-100, 0]},
    {"name": "Hopper01", "template": "Enemy008", "position": [-94, 0]},
    {"name": "Hopper02", "template": "Enemy008", "position": [-70, 0]},
    {"name": "Hopper03", "template": "Enemy008", "position": [-66, 0]},
    {"name": "Shooter02", "template": "Enemy003", "position": [-60, 0]},
    {"name": "Hopper04", "template": "Enemy008", "position": [-33, 5]},
]
furniture = [
    shuttle("Ride1", -84.5, -79.5, -0.3),
    drop_floor("Drop01", -52.5, 0), drop_floor("Drop02", -49.5, 0), drop_floor("Drop03", -46.5, 0),
    {"name": "Pad01", "template": "TrampolineForest", "position": [-40.4, 0]},
]
items = [
    {"name": "CheckPoint", "template": "CheckPoint", "position": [-26, 0]},
    {"name": "FirstAidKit", "template": "FirstAidKit", "position": [-22, 0.7]},
]
arena = [
    {"name": "BossHUD", "template": "BossHUD", "active": False,
     "overrides": {"Panel/Name": {"components": [{"type": "Text", "text": "森林守衛  FOREST WARDEN"}]}}},
    {"name": "BossArea", "layer": "Trigger", "position": [21, 4], "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [22, 12]},
        {"type": "TriggerBoss002FindPlayer", "EnemyObject": "BossAnchor/Boss"}]},
    {"name": "BossAnchor", "position": [28, 0], "children": [
        {"name": "Boss", "template": "Boss002", "position": [0, 1.5], "components": [
            {"type": "Boss002", "HP": 300, "MaxHP": 300, "HPText": "BossHUD/Panel/BarBack/HPText",
             "HPBar": "BossHUD/Panel/BarBack/BarMask/HPBar"}]}]},
    {"name": "BossBGM", "active": False, "components": [
        {"type": "AudioSource", "clip": "music_boss002", "volume": 0.55, "loop": True, "playOnAwake": True}]},
    {"name": "StoryDialog", "template": "StoryBoss002", "position": [-16, 3],
     "_comment": "The warden's dialog, where the player walks into the arena."},
    {"name": "ArenaGate", "layer": "Trigger", "position": [-13, 0], "_comment":
     "Walking in: the boss music takes over, the view widens to the whole arena and the warden's bar shows.",
     "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [1, 6], "offset": [0, 3]},
                    {"type": "BGMController", "BGM": "StageCommon/BGM", "BossBGM": "BossBGM", "BossBGMObject": "BossBGM"},
                    {"type": "TriggerController", "TriggerType": 2},
                    {"type": "TriggerSetActive", "ActiveObject": "BossHUD"}]},
]
signs = [
    title(-110, "第六關 森林 · Stage 6 Forest"),
    text("BossSign", 4, 3.4, "BOSS 首領"),
]
trees = [(-116, 0), (-104, 0), (-90, 0), (-74, 0), (-63, 0), (-44, 0), (-35, 5), (-24, 0),
         (-8, 0), (2, 0), (13, 0), (24, 0)]
ferns = [(-113, 0), (-97, 0), (-88, 0), (-76, 0), (-57, 0), (-43, 0), (-28, 0), (-18, 0), (-4, 0), (18, 0)]

objects = head(6, (-118, 0.7), 105, 130, camera_extra={"components": [
    {"type": "CameraController", "RoomOutFOV": 76, "RoomBackFOV": 62}]})
objects += [m.level(),
            {"name": "Enemies", "children": enemies},
            {"name": "Furniture", "children": furniture},
            {"name": "Items", "children": items}]
objects += arena
objects.append(scenery(trees, ferns, signs))
objects[1]["overrides"]["Player_root"]["components"][0]["MonstersAmount"] = (
    count_templates(objects, {"Enemy003", "Enemy008"}) + count_templates(objects, {"Boss002"}))
write(6, "Stage 6, Forest: a short run of shooters, hoppers, a platform, drop floors and a trampoline, a "
         "checkpoint and a first-aid kit, then the forest warden Boss002 in its arena (laid out as "
         "BossArena002), its story dialog at the entrance and the boss music, wide view and health bar "
         "from there. Defeating the warden clears the stage.", objects)
