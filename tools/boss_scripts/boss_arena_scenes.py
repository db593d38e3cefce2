#!/usr/bin/env python3
"""Writes the boss arena scenes, assets/scenes/BossArena001.json to BossArena008.json.

Each arena: the StageCommon template as the stages use it, a short run-up with the switch to
the boss music, the discovery area, the boss with its health display, and a floor walled by
rock. Run it after changing a layout; then re-run boss_script_search.py for the arena.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

def tilemap(x0, x1, floor_rows=6, top=10, extra=None, walls=True, margin=14):
    """Rows from y=top down; floor surface at y=0. extra: list of (x, y, char) tiles (y = tile top).
    Solid rock fills `margin` columns beyond each end wall, so no view shows the world's edge."""
    x0 -= margin
    x1 += margin
    w = x1 - x0
    rows = []
    for r in range(top + floor_rows):
        yTop = top - r  # tile spans [yTop-1, yTop]
        line = []
        for c in range(w):
            x = x0 + c
            ch = ' '
            if yTop <= 0:
                ch = '#' if yTop == 0 else '='
            elif walls and (c <= margin or c >= w - 1 - margin):
                ch = '='
            line.append(ch)
        rows.append(line)
    for (x, y, ch) in (extra or []):
        r = top - y
        c = x - x0
        if 0 <= r < len(rows) and 0 <= c < w:
            rows[r][c] = ch
    return {"name": "Level", "position": [x0, top], "components": [{"type": "TileMap",
        "rows": [''.join(l) for l in rows],
        "palette": PALETTE}]}

PALETTE = None

def scene(n, comment, world_music, boss_music, palette, player_x, stage, boss_obj, area, level, scenery, extra_objects, boss_name_text, sky=None, player_y=0.7, fov=66, switch_x=None):
    global PALETTE
    if switch_x is None:
        switch_x = player_x + 3
    pc = {"type": "PlayerController", "StageName": "BossArena%03d" % n, "StageID": stage,
          "ClearTimeS": 50, "ClearTimeA": 90, "MonstersAmount": 1,
          "RankSBonus": 150 + 40 * stage, "RankABonus": round((150 + 40 * stage) * 0.7),
          "RankBBonus": round((150 + 40 * stage) * 0.45), "RankCBonus": round((150 + 40 * stage) * 0.25),
          "GameStartCountDownSec": 3, "CountDownSec": 2, "ClearCountDownSec": 3,
          "StageClearBGM": "sfx_stage_clear", "BossStageClearBGM": "sfx_stage_clear"}
    common = {"name": "StageCommon", "template": "StageCommon", "overrides": {
        "Player_root": {"position": [player_x, player_y], "components": [pc]},
        "RespawnPoint": {"position": [player_x, player_y]},
        "Main Camera": {"position": [player_x, player_y + 0.8, -10]},
        "BGM": {"components": [{"type": "AudioSource", "clip": world_music}]}}}
    # A boss arena is seen whole: a wider view than a stage run.
    cam = {"type": "Camera", "fieldOfView": fov}
    if sky:
        cam["backgroundColor"] = sky
    common["overrides"]["Main Camera"]["components"] = [cam]
    objs = [{"name": "GameManager", "template": "StageGameManager"}, common, level,
            {"name": "BossHUD", "template": "BossHUD", "overrides": {"Panel/Name": {"components": [{"type": "Text", "text": boss_name_text}]}}},
            {"name": "BossArea", "layer": "Trigger", "position": area["position"], "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": area["size"]},
                {"type": "TriggerBoss%03dFindPlayer" % n, "EnemyObject": "Boss"}]},
            boss_obj,
            # The boss music waits hidden until the player passes the switch on the run-up.
            {"name": "BossBGM", "active": False, "components": [{"type": "AudioSource", "clip": boss_music, "volume": 0.55, "loop": True, "playOnAwake": True}]},
            {"name": "MusicSwitch", "layer": "Trigger", "position": [switch_x, 0], "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 6], "offset": [0, 3]},
                {"type": "BGMController", "BGM": "StageCommon/BGM", "BossBGM": "BossBGM", "BossBGMObject": "BossBGM"}]}]
    objs += extra_objects
    objs.append({"name": "Scenery", "children": scenery})
    return {"_comment": comment, "objects": objs}

def boss_hud_refs():
    return {"HPText": "BossHUD/Panel/BarBack/HPText", "HPBar": "BossHUD/Panel/BarBack/BarMask/HPBar"}

def write(n, d):
    with open(os.path.join(ROOT, 'assets', 'scenes', 'BossArena%03d.json' % n), 'w') as f:
        json.dump(d, f, indent=1, ensure_ascii=False)
        f.write('\n')


PALETTE = [{"char": "#", "tag": "Wall", "layer": "Ground", "sprite": "GroundGrass"},
               {"char": "=", "tag": "Wall", "layer": "Ground", "sprite": "GroundDirt"}]
level = tilemap(-12, 36)
boss = {"name": "Boss", "template": "Boss001", "position": [30, 1.8], "components": [dict({"type": "Boss001"}, **boss_hud_refs())]}
scenery = []
for i, x in enumerate([-8, 3, 14, 27]):
    scenery.append({"name": "Tree%d" % i, "position": [x, -0.3, 3], "scale": [1.3, 1.3, 1], "components": [{"type": "SpriteRenderer", "sprite": "MeadowTree", "sortingLayer": "Background", "sortingOrder": 5}]})
for i, x in enumerate([-2, 9, 20]):
    scenery.append({"name": "Bush%d" % i, "position": [x, 0], "components": [{"type": "SpriteRenderer", "sprite": "MeadowBush", "sortingLayer": "Background", "sortingOrder": 6}]})
scenery.append({"name": "Sign", "position": [6, 3.4], "components": [{"type": "TextRenderer", "text": "BOSS \u9996\u9818", "fontSize": 0.7, "bold": True, "color": "#ffe27a", "outlineColor": "#3a1f00", "sortingLayer": "Foreground", "sortingOrder": 5}]})
d = scene(1, "Boss arena 1, Meadow: a short run-up, then the turret Boss001 at the arena's right end. Its ball arcs over a player standing 2 to 8 units in front of it; its laser blinks its aiming line for 0.6 s before the bolt flies, so step or jump off the line.",
              "music_meadow", "music_boss", None, -6, 3, boss, {"position": [23, 4], "size": [18, 12]}, level, scenery, [], "\u8349\u539f\u7832\u53f0  MEADOW TURRET")
write(1, d)


def pal(color_top, color_fill):
    return [{"char": "#", "tag": "Wall", "layer": "Ground", "sprite": "GroundGrass", "color": color_top},
            {"char": "=", "tag": "Wall", "layer": "Ground", "sprite": "GroundDirt", "color": color_fill}]

def sign(x, text):
    return {"name": "Sign", "position": [x, 3.4], "components": [{"type": "TextRenderer", "text": text, "fontSize": 0.7, "bold": True, "color": "#ffe27a", "outlineColor": "#3a1f00", "sortingLayer": "Foreground", "sortingOrder": 5}]}

def trees(xs, tint):
    return [{"name": "Tree%d" % i, "position": [x, -0.3, 3], "scale": [1.4, 1.6, 1], "components": [{"type": "SpriteRenderer", "sprite": "MeadowTree", "color": tint, "sortingLayer": "Background", "sortingOrder": 5}]} for i, x in enumerate(xs)]

# Arena 2, Forest: the warden at the right end, dashing 14 units left and back.
PALETTE = pal("#7fd6c0", "#6a8f86")
level = tilemap(-12, 34)
boss = {"name": "BossAnchor", "position": [28, 0], "children": [
    {"name": "Boss", "template": "Boss002", "position": [0, 1.5], "components": [dict({"type": "Boss002"}, **boss_hud_refs())]}]}
d = scene(2, "Boss arena 2, Forest: a short run-up, then the warden Boss002 at the arena's right end. Its path animation fires volleys and five-bullet fans (each 0.6 s after its wind-up) and dashes 14 units along the floor and back (0.6 s after its crouch): stand in the fans' gaps, jump the dash.",
              "music_forest", "music_boss002", None, -6, 6, boss, {"position": [21, 4], "size": [22, 12]}, level,
              trees([-8, 2, 13, 24], [0.55, 0.85, 0.8, 1]) + [sign(4, "BOSS \u9996\u9818")], [], "\u68ee\u6797\u5b88\u885b  FOREST WARDEN", fov=66)
d["objects"][4]["components"][1]["EnemyObject"] = "BossAnchor/Boss"
write(2, d)

# Arena 3, Ruins: the floor spans the whole stage; the arena is x 150 to 186 with its right wall at 186.
PALETTE = pal("#e8c89a", "#b08a5a")
level = tilemap(120, 187)
# a broken pillar marks the arena's left edge at x 150
level["components"][0]["rows"] = level["components"][0]["rows"]
boss = {"name": "Boss", "template": "Boss003", "position": [176, 1.5], "components": [dict({"type": "Boss003"}, **boss_hud_refs())]}
scen = [{"name": "Pillar%d" % i, "position": [x, 0, 2], "scale": [1.2, 2.2, 1], "components": [{"type": "SpriteRenderer", "sprite": "Square", "color": [0.85, 0.72, 0.5, 1], "sortingLayer": "Background", "sortingOrder": 5}]} for i, x in enumerate([150, 160, 176, 185])]
scen.append(sign(130, "BOSS \u9996\u9818"))
d = scene(3, "Boss arena 3, Ruins: a run-up from x 124, then the arena from x 150 to 186 (floor at y 0; the colossus notices the player from x 134, so a knock-back does not end the fight) with the colossus Boss003 at x 176. Its jump slam shows a warning arrow 0.7 s before the landing (run out of the stripe), its triple shots and fans leave gaps, and its hops stay between x 160 and 176.",
              "music_ruins", "music_boss003", None, 124, 9, boss, {"position": [160, 5], "size": [52, 14]}, level, scen, [], "\u907a\u8de1\u5de8\u50cf  RUIN COLOSSUS", fov=66)
write(3, d)

# Arena 4, Snowfield: the sorceress at the arena's left end; the run-up comes from the right.
PALETTE = pal("#f4fbff", "#9cb8d6")
level = tilemap(-4, 48, extra=[(x, y, '#' if y == 3 else '=') for x in range(26, 48) for y in range(1, 4)])
boss = {"name": "BossAnchor", "position": [2, 0], "children": [
    {"name": "Boss", "template": "Boss004", "position": [0, 1.6], "components": [dict({"type": "Boss004", "BlizzardEffect": "Blizzard"}, **boss_hud_refs())]}]}
blizzard = {"name": "Blizzard", "active": False, "position": [16, 5, -1], "components": [{"type": "Animator", "controller": "blizzard"}], "children": [
    {"name": "SnowA", "components": [{"type": "SpriteRenderer", "sprite": "SnowStreaks", "sortingLayer": "Foreground", "sortingOrder": 2}]},
    {"name": "SnowB", "scale": [-1, 1, 1], "components": [{"type": "SpriteRenderer", "sprite": "SnowStreaks", "color": [1, 1, 1, 0.7], "sortingLayer": "Foreground", "sortingOrder": 2}]}]}
d = scene(4, "Boss arena 4, Snowfield: the run-up comes from the right along a ledge that drops into the arena, whose right wall it is; the sorceress Boss004 stands at the arena's left end. Her fans, stream, blizzard (pushing right) and summoned hoppers each follow a raised hand or a cast by 0.6 s: stand in the fans' gaps, jump the stream's arms, walk left against the wind, shoot the hoppers.",
              "music_snow", "music_boss004", None, 36, 12, boss, {"position": [13, 5], "size": [26, 14]}, level,
              trees([8, 20, 34, 44], [0.85, 0.92, 1, 1]) + [sign(38, "BOSS \u9996\u9818")], [blizzard], "\u51b0\u539f\u5deb\u5973  FROST SORCERESS", player_y=3.7, fov=66, switch_x=33)
d["objects"][4]["components"][1]["EnemyObject"] = "BossAnchor/Boss"
write(4, d)

def pillars(xs, tint, scale=(1.2, 2.2)):
    return [{"name": "Pillar%d" % i, "position": [x, 0, 2], "scale": [scale[0], scale[1], 1], "components": [{"type": "SpriteRenderer", "sprite": "Square", "color": tint, "sortingLayer": "Background", "sortingOrder": 5}]} for i, x in enumerate(xs)]

# Arena 5, Quarry: the golem at the right end; its rocks rise at x 20, its curtain falls from x 11 to 29.
PALETTE = pal("#e6b56a", "#9c6a32")
level = tilemap(-12, 37)
boss = {"name": "BossAnchor", "position": [31, 0], "children": [
    {"name": "Boss", "template": "Boss005", "position": [0, 1.6], "components": [dict({"type": "Boss005", "RockRaiseTransform": "RockRaisePoint"}, **boss_hud_refs())]}]}
# Turned half round: the raised rock is symmetric and the curtain's boulders fly along their up direction, down.
raise_point = {"name": "RockRaisePoint", "position": [20, 1.5], "rotation": 180}
d = scene(5, "Boss arena 5, Quarry: a short run-up, then the golem Boss005 at the arena's right end (x 31). Its path animation raises a rock at x 20 (shoot it down or let the charge break it), fires aimed shots after a raised fist, drops a curtain of seven boulders over x 11 to 29 after raising both arms (stand in a gap, x 12 to 14 is in range), and charges to x 10 after a 0.8 s crouch, striking the ground: jump it and its walk home.",
          "music_quarry", "music_boss005", None, -6, 15, boss, {"position": [22, 4], "size": [28, 12]}, level,
          pillars([-4, 6, 16, 27, 35], [0.78, 0.56, 0.3, 1]) + [sign(2, "BOSS \u9996\u9818")], [raise_point], "\u63a1\u77f3\u5de8\u4eba  QUARRY GOLEM", fov=66)
d["objects"][4]["components"][1]["EnemyObject"] = "BossAnchor/Boss"
write(5, d)

# Arena 6, Factory: the foreman at the right end behind its hound's shield wall.
PALETTE = pal("#bcc6d0", "#6f7c88")
level = tilemap(-12, 37)
boss = {"name": "BossAnchor", "position": [29, 0], "children": [
    {"name": "Boss", "template": "Boss006", "position": [0, 1.7], "components": [dict({"type": "Boss006",
        "Boss006Assistant": "BossAnchor/Assistant", "Boss006AssistantPath": "BossAnchor/Assistant",
        "Boss006AssistantAnimator": "BossAnchor/Assistant/Body"}, **boss_hud_refs())]},
    {"name": "Assistant", "template": "Boss006Assistant", "position": [-4.5, 0.7], "components": [
        {"type": "Boss006Assistant", "Boss006": "BossAnchor/Boss", "AssistantArea": "ShieldWall"}]}]}
# Tagged "Wall", so the runner's bullets stop at it while the hound fights; the runner walks through.
shield = {"name": "ShieldWall", "tag": "Wall", "position": [26.6, 2.5], "components": [
    {"type": "BoxCollider2D", "isTrigger": True, "size": [0.6, 5]},
    {"type": "SpriteRenderer", "sprite": "Boss006Barrier", "sortingLayer": "Foreground", "sortingOrder": 1}]}
d = scene(6, "Boss arena 6, Factory: a short run-up, then the forge foreman Boss006 at the arena's right end (x 29) behind a shield wall, with its rivet hound Boss006Assistant before it. First the hound rushes along the floor (jump it) and leaps back in a high arc (stand still), each 0.7 s after its crouch, while the foreman cannot be hurt; its fall takes its 200 off the foreman's bar and drops the wall. Then the foreman's stream, twelve-way rings and leaps with ground strikes (landing 12 units before it) follow its glow by 0.6 to 0.8 s.",
          "music_factory", "music_boss006", None, -6, 18, boss, {"position": [22, 4], "size": [28, 12]}, level,
          pillars([-4, 6, 16, 35], [0.45, 0.5, 0.56, 1], (1.0, 3.0)) + [sign(2, "BOSS \u9996\u9818")], [shield], "\u935b\u7210\u5de5\u982d  FORGE FOREMAN", fov=66)
d["objects"][4]["components"][1]["EnemyObject"] = "BossAnchor/Boss"
write(6, d)

def arrow_points(xs, y=4.6):
    """The four warning-arrow points over the dive landings, turned to point down at the floor."""
    return [{"name": "WarningArrowPoint%03d" % (i + 1), "position": [x, y], "rotation": 180} for i, x in enumerate(xs)]

def arrow_refs():
    return dict(("WarningArrowPosition%03d" % (i + 1), "WarningArrowPoint%03d" % (i + 1)) for i in range(4))

# Arena 7, Sky fort: the knight hovers at the right end and dives onto four marked points.
PALETTE = pal("#cdb6f2", "#7a62a8")
level = tilemap(-12, 37)
boss = {"name": "BossAnchor", "position": [29, 0], "children": [
    {"name": "Boss", "template": "Boss007", "position": [0, 2], "components": [dict(dict({"type": "Boss007", "DeadBodyPotision": "DeadBodyPoint"}, **arrow_refs()), **boss_hud_refs())]}]}
# The defeat is left at the arena's middle, where the knight's fall can be seen from anywhere.
marks = arrow_points([6, 12, 18, 24]) + [{"name": "DeadBodyPoint", "position": [18, 2]}]
d = scene(7, "Boss arena 7, Sky fort: a short run-up, then the knight Boss007 hovering at the arena's right end (x 29). Its volleys and rings follow a raised lance by 0.6 s, its lance strike blinks its line for 0.7 s; then it dives onto x 6, 12, 18 and 24, each marked by a warning arrow 0.8 s ahead (stand between them), and bursts at the last landing after a 0.8 s glow (keep three units away). Its defeat is shown at x 18.",
          "music_skyfort", "music_boss007", None, -6, 21, boss, {"position": [22, 5], "size": [28, 14]}, level,
          pillars([-4, 3, 15, 27, 35], [0.72, 0.62, 0.9, 1], (0.9, 3.2)) + [sign(2, "BOSS \u9996\u9818")], marks, "\u5929\u5821\u9a0e\u58eb  SKY-FORT KNIGHT", fov=66)
d["objects"][4]["components"][1]["EnemyObject"] = "BossAnchor/Boss"
write(7, d)

# Arena 8, Core: the warden at the right end; a plasma pit at x 24 to 26 before it, bridged by the
# safe floor when the warden falls, and the second form's energy bullets orbiting over x 18.
PALETTE = pal("#f59a8a", "#8a2a2a")
pit = [(x, y, ' ') for x in range(24, 27) for y in range(-5, 1)]
level = tilemap(-12, 37, extra=pit)
boss = {"name": "BossAnchor", "position": [29, 0], "children": [
    {"name": "Boss", "template": "Boss008", "position": [0, 2], "components": [dict(dict({"type": "Boss008",
        "DeadBodyPotision": "DeadBodyPoint", "ClearSafeFloor": "ClearSafeFloor", "ChangedEnergyBulletGroup": "CoreOrbs"},
        **arrow_refs()), **boss_hud_refs())]}]}
orb = lambda i, x, y: {"name": "Orb%d" % i, "tag": "EnemyBullet", "layer": "EnemyBullet", "position": [x, y], "components": [
    {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.35},
    {"type": "DamageValue", "AttackDamageValue": 14}, {"type": "SpriteRenderer", "sprite": "BossBall", "sortingLayer": "Effects", "color": [1, 0.6, 0.6, 1]}]}
orbs = {"name": "CoreOrbs", "active": False, "position": [18, 4.6], "components": [{"type": "Animator", "controller": "boss008_orbs"},
        {"type": "AudioSource", "clip": "sfx_summon", "volume": 0.6, "playOnAwake": True}],
        "children": [orb(0, 0, 3.4), orb(1, 2.94, -1.7), orb(2, -2.94, -1.7)]}
plasma = {"name": "Plasma", "tag": "Water", "layer": "Water", "position": [25.5, -2.9], "scale": [3, 5.4, 1], "components": [
    {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 1]},
    {"type": "SpriteRenderer", "sprite": "Square", "color": [1, 0.3, 0.45, 0.85], "sortingLayer": "Foreground"}]}
safe = {"name": "ClearSafeFloor", "tag": "Wall", "layer": "Ground", "active": False, "position": [25.5, -0.5], "scale": [3, 1, 1], "components": [
    {"type": "BoxCollider2D", "size": [1, 1]},
    {"type": "SpriteRenderer", "sprite": "Square", "color": [0.96, 0.75, 0.7, 1], "sortingLayer": "Default", "sortingOrder": 3}]}
marks = arrow_points([6, 12, 18, 22]) + [{"name": "DeadBodyPoint", "position": [18, 2]}, orbs, plasma, safe]
d = scene(8, "Boss arena 8, Core: a short run-up, then the core warden Boss008 hovering at the arena's right end (x 29) behind a plasma pit (x 24 to 26). First form as the knight's: volleys and rings after a raised lance, the lance strike's blinking line, four dives onto x 6, 12, 18 and 22 marked by warning arrows (it cannot be hurt while diving), its burst after a glow. At 100 of 200 it changes form behind a closing focus ring, back at 100 of 100, adds a laser along the floor (jump it) and three energy bullets orbiting x 18 (their low point sweeps the floor there). Its defeat bridges the pit with the safe floor; the result's next button leads to the end scene.",
          "music_core", "music_boss008", None, -6, 24, boss, {"position": [21, 5], "size": [26, 14]}, level,
          pillars([-4, 3, 15, 33], [0.85, 0.45, 0.4, 1], (0.9, 3.2)) + [sign(2, "BOSS \u9996\u9818")], marks, "\u6838\u5fc3\u5b88\u885b  CORE WARDEN", fov=66)
d["objects"][4]["components"][1]["EnemyObject"] = "BossAnchor/Boss"
write(8, d)
