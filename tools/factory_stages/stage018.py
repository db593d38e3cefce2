#!/usr/bin/env python3
"""Writes assets/scenes/Stage018.json: Factory, a short run through what the world has taught and
then the forge foreman's arena (Boss006 with its rivet hound), laid out exactly as
assets/scenes/BossArena006.json (floor x -12 to 37, the foreman at x 29 behind the hound's shield
wall), with the story dialog at its entrance.

`stage018.py --run-up` writes the run-up alone, ending at a goal on the arena's start point
(x -6), for the level bot to route; the fight is then the arena's win script (see docs/stages.md)."""
import sys
from factory_common import (Map, head, text, title, scenery, goal, conveyor, shuttle, dasher, turret,
                            homing_shooter, write, set_monsters)

RUN_UP = "--run-up" in sys.argv

m = Map(-160, 60)
m.ground(-160, -144, 14)         # the hall's wall behind the start
m.ground(-118, -110, -1)         # belts in the floor
m.pit(-104, -94)                 # a pit crossed on a platform
m.ground(-76, -70, 1)            # a turret's step
m.pit(-58, -50)
m.ground(37, 60, 14)             # the arena's far wall

G = "Course"
course = []
course += dasher(G, "Dasher01", -126, 2.2)
course += dasher(G, "Dasher02", -40, 2.4)

enemies = [
    turret("Ring01", -84),
    homing_shooter("Homing01", -73, 1),
    turret("Ring02", -46, timer=1.0),
]
furniture = [
    conveyor("Belt01", -116, 0, 3), conveyor("Belt02", -112, 0, 3),
    shuttle("Ride01", -102.5, -95.5, 0),
    shuttle("Ride02", -56.5, -51.5, 0.5),
]
items = [
    {"name": "CheckPoint", "template": "CheckPoint", "position": [-90, 0]},
    {"name": "FirstAidKit", "template": "FirstAidKit", "position": [-88, 0.7]},
    {"name": "CheckPoint2", "template": "CheckPoint", "position": [-26, 0]},
    {"name": "FirstAidKit2", "template": "FirstAidKit", "position": [-22, 0.7]},
]
arena = [
    {"name": "BossHUD", "template": "BossHUD", "active": False,
     "overrides": {"Panel/Name": {"components": [{"type": "Text", "text": "鍛爐工頭  FORGE FOREMAN"}]}}},
    {"name": "BossArea", "layer": "Trigger", "position": [22, 4], "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [28, 12]},
        {"type": "TriggerBoss006FindPlayer", "EnemyObject": "BossAnchor/Boss"}]},
    {"name": "BossAnchor", "position": [29, 0], "children": [
        {"name": "Boss", "template": "Boss006", "position": [0, 1.7], "components": [
            {"type": "Boss006", "Boss006Assistant": "BossAnchor/Assistant",
             "Boss006AssistantPath": "BossAnchor/Assistant", "Boss006AssistantAnimator": "BossAnchor/Assistant/Body",
             "HPText": "BossHUD/Panel/BarBack/HPText", "HPBar": "BossHUD/Panel/BarBack/BarMask/HPBar"}]},
        {"name": "Assistant", "template": "Boss006Assistant", "position": [-4.5, 0.7], "components": [
            {"type": "Boss006Assistant", "Boss006": "BossAnchor/Boss", "AssistantArea": "ShieldWall"}]}]},
    # Tagged "Wall", so the runner's bullets stop at it while the hound fights; the runner walks through.
    {"name": "ShieldWall", "tag": "Wall", "position": [26.6, 2.5], "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [0.6, 5]},
        {"type": "SpriteRenderer", "sprite": "Boss006Barrier", "sortingLayer": "Foreground", "sortingOrder": 1}]},
    {"name": "BossBGM", "active": False, "components": [
        {"type": "AudioSource", "clip": "music_boss006", "volume": 0.55, "loop": True, "playOnAwake": True}]},
    {"name": "StoryDialog", "template": "StoryBoss006", "position": [-16, 3],
     "_comment": "The foreman's dialog, where the player walks into the arena."},
    {"name": "ArenaGate", "layer": "Trigger", "position": [-13, 0], "_comment":
     "Walking in: the boss music takes over, the view widens to the arena's and the foreman's bar shows.",
     "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [1, 6], "offset": [0, 3]},
                    {"type": "BGMController", "BGM": "StageCommon/BGM", "BossBGM": "BossBGM", "BossBGMObject": "BossBGM"},
                    {"type": "TriggerController", "TriggerType": 2},
                    {"type": "TriggerSetActive", "ActiveObject": "BossHUD"}]},
]
signs = [
    title(-136, "第十八關 工廠 · Stage 18 Factory"),
    text("BossSign", 2, 3.4, "BOSS 首領", 0.7),
]
pipes = [(-140, 0), (-130, 0), (-108, 0), (-86, 0), (-66, 0), (-44, 0), (-30, 0), (-8, 0), (6, 0), (16, 0), (34, 0)]
drums = [(-138, 0), (-120, 0), (-80, 0), (-62, 0), (-34, 0), (-18, 0), (-2, 0), (12, 0)]

objects = head(18, (-148, 0.7), 140, 155, camera_extra={"components": [
    {"type": "CameraController", "RoomOutFOV": 66, "RoomBackFOV": 62}]})
objects += [m.level(),
            {"name": G, "children": course},
            {"name": "Enemies", "children": enemies},
            {"name": "Furniture", "children": furniture},
            {"name": "Items", "children": items}]
if RUN_UP:
    objects.append(goal(-6, 0))
else:
    objects += arena
objects.append(scenery(pipes, drums, signs))
set_monsters(objects)
write(18, "Stage 18, Factory: a short run of dashers, belts, a platform over a pit, ring turrets and a homing "
          "shooter, a checkpoint and a first-aid kit, then the forge foreman Boss006 and its rivet hound in their "
          "arena (laid out as BossArena006), its story dialog at the entrance and the boss music, the arena's "
          "view and the health bar from there. Defeating the foreman clears the stage.", objects)
