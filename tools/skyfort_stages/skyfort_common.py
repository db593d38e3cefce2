"""Shared pieces of the Sky fort stage writers (Stage019 to Stage021): the tile map from a ground
profile, the furniture pieces (timed doors with their arming areas, shuttling platforms, room
views), signs, scenery and the StageCommonSkyfort head, so the three stages look and read alike.
Laid out as the Ruins writers lay theirs."""
import json
import os

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

SKYFORT_PALETTE = [
    {"char": "#", "tag": "Wall", "layer": "Ground", "sprite": "SkyfortGround"},
    {"char": "=", "tag": "Wall", "layer": "Ground", "sprite": "SkyfortBrick"},
    {"char": "~", "tag": "Water", "layer": "Water", "isTrigger": True, "sprite": "Water"},
    {"char": "w", "tag": "Water", "layer": "Water", "isTrigger": True, "sprite": "WaterDeep"},
    {"char": "^", "tag": "Trap", "layer": "Water", "isTrigger": True, "sprite": "SpikesTile"},
]

TOP = 14      # world y of the map's top edge
BOTTOM = -12  # world y of its bottom edge
TEXT = "#fbf4ff"
OUTLINE = "#2e1f52"


class Map:
    """Columns from world x0: each column is ground up to a height, or water."""

    def __init__(self, x0, x1):
        self.x0, self.x1 = x0, x1
        self.cols = {x: ("ground", 0) for x in range(x0, x1)}
        self.extra = {}

    def ground(self, a, b, h):
        for x in range(a, b):
            self.cols[x] = ("ground", h)

    def water(self, a, b):
        for x in range(a, b):
            self.cols[x] = ("water", -1)

    def block(self, a, b, y0, y1):
        """A block of tiles covering world y from y0 to y1 (its top row is the walkway tile)."""
        for x in range(a, b):
            for y in range(y0, y1):
                self.extra[(x, y)] = "#" if y == y1 - 1 else "="

    def spikes(self, a, b, y):
        for x in range(a, b):
            self.extra[(x, y)] = "^"

    def rows(self):
        out = []
        for ty in range(TOP - 1, BOTTOM - 1, -1):
            row = []
            for x in range(self.x0, self.x1):
                kind, h = self.cols[x]
                ch = " "
                if kind == "ground":
                    if ty == h - 1:
                        ch = "#"
                    elif ty < h - 1:
                        ch = "="
                elif kind == "water":
                    if ty == -2:
                        ch = "~"
                    elif ty < -2:
                        ch = "w"
                if (x, ty) in self.extra:
                    ch = self.extra[(x, ty)]
                row.append(ch)
            out.append("".join(row))
        return out

    def level(self):
        return {"name": "Level", "position": [self.x0, TOP],
                "components": [{"type": "TileMap", "rows": self.rows(), "palette": SKYFORT_PALETTE}]}


def head(stage, spawn, clear_s, clear_a, camera_extra=None):
    s = 150 + 40 * stage
    pc = {"type": "PlayerController", "StageName": "Stage%03d" % stage, "StageID": stage,
          "ClearTimeS": clear_s, "ClearTimeA": clear_a, "MonstersAmount": 0,
          "RankSBonus": s, "RankABonus": round(s * 0.7), "RankBBonus": round(s * 0.45),
          "RankCBonus": round(s * 0.25), "GameStartCountDownSec": 3, "CountDownSec": 2,
          "ClearCountDownSec": 3, "StageClearBGM": "sfx_stage_clear", "BossStageClearBGM": "sfx_stage_clear"}
    cam = {"position": [spawn[0], 1.5, -10]}
    if camera_extra:
        cam.update(camera_extra)
    return [{"name": "GameManager", "template": "StageGameManager"},
            {"name": "StageCommon", "template": "StageCommonSkyfort", "overrides": {
                "Player_root": {"position": list(spawn), "components": [pc]},
                "RespawnPoint": {"position": list(spawn)},
                "Main Camera": cam}}]


def text(name, x, y, words, size=0.42):
    return {"name": name, "position": [x, y], "components": [{
        "type": "TextRenderer", "text": words, "fontSize": size, "bold": True, "color": TEXT,
        "outlineColor": OUTLINE, "sortingLayer": "Foreground", "sortingOrder": 5}]}


def title(x, words, y=3.4):
    return text("StartSign", x, y, words, 0.45)


def scenery(banners, crystals, extra=()):
    kids = []
    for i, (x, y) in enumerate(banners):
        kids.append({"name": "Banner%d" % i, "position": [x, y - 0.1, 3], "scale": [1.1, 1.1, 1],
                     "components": [{"type": "SpriteRenderer", "sprite": "SkyfortBanner",
                                     "sortingLayer": "Background", "sortingOrder": 5}]})
    for i, (x, y) in enumerate(crystals):
        kids.append({"name": "Crystal%d" % i, "position": [x, y],
                     "components": [{"type": "SpriteRenderer", "sprite": "SkyfortCrystal",
                                     "sortingLayer": "Default", "sortingOrder": -1}]})
    kids.extend(extra)
    return {"name": "Scenery", "children": kids}


def goal(x, y=0):
    return {"name": "Goal", "tag": "StageClearPoint", "layer": "Trigger", "position": [x, y],
            "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [1.6, 5], "offset": [0, 2.5]},
                           {"type": "SpriteRenderer", "sprite": "GoalFlag", "sortingLayer": "Items"},
                           {"type": "Animator", "controller": "StageGoalFlag"}],
            "children": [{"name": "Sign", "position": [0, 6.0], "components": [{
                "type": "TextRenderer", "text": "GOAL 終點", "fontSize": 0.7, "bold": True, "color": "#ffe27a",
                "outlineColor": "#2e1f52", "sortingLayer": "Foreground", "sortingOrder": 5}]}]}


def enemy(name, kind, x, y=0.0, **fields):
    """An enemy of any kind; fields set on its own component (e.g. Speed, FindDistance)."""
    o = {"name": name, "template": kind, "position": [x, y]}
    if fields:
        o["components"] = [dict({"type": kind}, **fields)]
    return o


def flier(name, x, y, dx=0.0, dy=0.0, speed=2.5, vspeed=1.5):
    """A route flier (Enemy006) starting at (x, y) and shuttling to (x + dx, y + dy)."""
    kind = 0 if dx and dy else (2 if dy else 1)
    comp = {"type": "Enemy006", "MovingType": kind, "HorizontalSpeed": speed, "VerticalSpeed": vspeed}
    return {"name": name, "template": "Enemy006", "position": [x, y],
            "overrides": {"Flier": {"components": [comp]}, "EndPoint": {"position": [dx, dy]}}}


def dasher(group, name, x, y=2.2):
    """A lock-on dasher (Enemy009) with the locking mark it puts where the runner stands."""
    return [{"name": name + "Mark", "template": "LockingMark", "position": [x, y]},
            {"name": name, "template": "Enemy009", "position": [x, y],
             "components": [{"type": "Enemy009", "LockingMark": "%s/%sMark" % (group, name)}]}]


def drop_floor(name, x, y=0):
    """A drop floor whose top is at y: it gives way a moment after the runner lands on it."""
    return {"name": name, "template": "DropFloorSkyfort", "position": [x, y - 0.25]}


def drop_floors(prefix, first, x0, x1, step=3, y=0):
    """A row of drop floors from x0 up to x1, `step` apart, numbered from `first`."""
    return [drop_floor("%s%02d" % (prefix, first + i), x, y) for i, x in enumerate(range(x0, x1 + 1, step))]


def conveyor(name, x, top, speed):
    """A belt four units long centred on x with its top at `top`, carrying the runner at `speed`
    (positive to the right; a belt to the left is mirrored so its chevrons run that way)."""
    o = {"name": name, "template": "ConveyorSkyfort", "position": [x, top - 0.3],
         "components": [{"type": "Conveyor", "Speed": speed}]}
    if speed < 0:
        o["overrides"] = {"Belt": {"scale": [-1, 1, 1]}}
    return o


def mirror(name, x, y=1.0):
    """A mirror standing on a floor at y - 1: shots glance off it and touching it hurts, so it is jumped."""
    return {"name": name, "template": "MirrorSkyfort", "position": [x, y]}


def homing_shooter(name, x, y=0, find=12, first=1.5):
    """A charged shooter (Enemy011) firing the accelerating homing EnemyBullet014; it notices the
    runner from `find` units and fires `first` seconds later."""
    return {"name": name, "template": "Enemy011", "position": [x, y],
            "components": [{"type": "Enemy011", "BulletObject": "EnemyBullet014", "FindDistance": find,
                            "AttackTime": first}]}


def shuttle(name, x_from, x_to, y, speed=2.5):
    """A platform shuttling from x_from to x_to; its top is 0.3 above y."""
    ov = {"StartPoint": {"position": [x_from, y]}, "EndPoint": {"position": [x_to, y]},
          "Platform": {"position": [x_from, y], "components": [
              {"type": "FlyPlatformMovingController", "HorizontalSpeed": speed}]}}
    return {"name": name, "template": "FlyPlatformSkyfort", "position": [0, 0], "overrides": ov}


def timed_door(group, name, door_x, area_x, seconds, floor_y=0):
    """A timed door: a sealed door at door_x that opens `seconds` after the runner walks into the
    area at area_x (the area shows a hidden timer, whose countdown hides the door), so a room is
    held until it opens. Three door pieces stacked 12 units high, out of reach of a double jump;
    the seconds are written on the lowest."""
    pieces = [{"name": "Piece%d" % i, "template": "SwitchDoorSkyfort", "position": [0, 4 * i]} for i in range(3)]
    pieces.append({"name": "Seconds", "position": [0, 4.4], "components": [{
        "type": "TextRenderer", "text": "%d\"" % seconds, "fontSize": 0.5, "bold": True,
        "color": "#ffe27a", "outlineColor": OUTLINE, "sortingLayer": "Foreground", "sortingOrder": 5}]})
    return [{"name": name + "Door", "position": [door_x, floor_y], "children": pieces},
            {"name": name + "Timer", "active": False, "components": [
                {"type": "CountDownSetActive", "TargetObject": "%s/%sDoor" % (group, name),
                 "CountDownTime": seconds, "Type": 0}]},
            {"name": name + "Area", "layer": "Trigger", "position": [area_x, floor_y], "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 6], "offset": [0, 3]},
                {"type": "TriggerSetActive", "ActiveObject": "%s/%sTimer" % (group, name)}]}]


def room_view(name, out_x, back_x, y=0, height=8):
    """A room view: walking past out_x widens the camera to RoomOutFOV, past back_x it eases back."""
    return [{"name": name + "Out", "layer": "Trigger", "position": [out_x, y], "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [1, height], "offset": [0, height / 2]},
                {"type": "TriggerController", "TriggerType": 2}]},
            {"name": name + "Back", "layer": "Trigger", "position": [back_x, y], "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [1, height], "offset": [0, height / 2]},
                {"type": "TriggerController", "TriggerType": 3}]}]


def items(checkpoints, kits):
    out = []
    for i, (x, y) in enumerate(checkpoints):
        out.append({"name": "CheckPoint%s" % ("" if i == 0 else i + 1), "template": "CheckPoint", "position": [x, y]})
    for i, (x, y) in enumerate(kits):
        out.append({"name": "FirstAidKit%s" % ("" if i == 0 else i + 1), "template": "FirstAidKit", "position": [x, y + 0.7]})
    return {"name": "Items", "children": out}


def write(stage, comment, objects):
    path = os.path.join(ASSETS, "scenes", "Stage%03d.json" % stage)
    with open(path, "w") as f:
        f.write('{\n  "_comment": %s,\n  "objects": [\n' % json.dumps(comment, ensure_ascii=False))
        f.write(",\n".join("    " + json.dumps(o, ensure_ascii=False) for o in objects))
        f.write("\n  ]\n}\n")


COUNTED = {"Enemy001", "Enemy001Guard", "Enemy002", "Enemy003", "Enemy004", "Enemy005", "Enemy006", "Enemy007",
           "Enemy008", "Enemy009", "Enemy010", "Enemy011", "Enemy012", "Enemy013", "Boss007"}


def set_monsters(objects):
    """MonstersAmount = the enemies placed that count for kills."""
    n = 0

    def walk(o):
        nonlocal n
        if o.get("template") in COUNTED:
            n += 1
        for c in o.get("children", []):
            walk(c)
    for o in objects:
        walk(o)
    objects[1]["overrides"]["Player_root"]["components"][0]["MonstersAmount"] = n
    return n
