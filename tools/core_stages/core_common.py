"""Shared pieces of the Core stage writers (Stage022 to Stage024): the tile map from a ground
profile with spike pits, the furniture pieces (drop floors, mirrors, falling traps with their
trigger areas, room views), the enemies of every kind, signs, scenery and the StageCommonCore
head, so the three stages look and read alike. Laid out as the Ruins writers lay theirs."""
import json
import os

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

CORE_PALETTE = [
    {"char": "#", "tag": "Wall", "layer": "Ground", "sprite": "CoreGround"},
    {"char": "=", "tag": "Wall", "layer": "Ground", "sprite": "CoreMetal"},
    {"char": "~", "tag": "Water", "layer": "Water", "isTrigger": True, "sprite": "Water"},
    {"char": "w", "tag": "Water", "layer": "Water", "isTrigger": True, "sprite": "WaterDeep"},
    {"char": "^", "tag": "Trap", "layer": "Water", "isTrigger": True, "sprite": "SpikesTile"},
]

TOP = 14      # world y of the map's top edge
BOTTOM = -12  # world y of its bottom edge
TEXT = "#ffe9d2"
OUTLINE = "#2a0806"


class Map:
    """Columns from world x0: each column is ground up to a height, water or a wall."""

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
        """A block of tiles covering world y from y0 to y1 (its top row is the worn top tile)."""
        for x in range(a, b):
            for y in range(y0, y1):
                self.extra[(x, y)] = "#" if y == y1 - 1 else "="

    def pit(self, a, b, depth=2):
        """A spike pit: the floor from a to b lowered by `depth`, spikes along its bottom."""
        self.ground(a, b, -depth)
        self.spikes(a, b, -depth)

    def pillar(self, a, b, h):
        """A column of plating rising to h, standing in whatever is around it."""
        self.ground(a, b, h)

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
                "components": [{"type": "TileMap", "rows": self.rows(), "palette": CORE_PALETTE}]}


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
            {"name": "StageCommon", "template": "StageCommonCore", "overrides": {
                "Player_root": {"position": list(spawn), "components": [pc]},
                "RespawnPoint": {"position": list(spawn)},
                "Main Camera": cam}}]


def text(name, x, y, words, size=0.42):
    return {"name": name, "position": [x, y], "components": [{
        "type": "TextRenderer", "text": words, "fontSize": size, "bold": True, "color": TEXT,
        "outlineColor": OUTLINE, "sortingLayer": "Foreground", "sortingOrder": 5}]}


def title(x, words):
    return text("StartSign", x, 3.4, words, 0.45)


def scenery(pylons, vents, extra=()):
    kids = []
    for i, (x, y) in enumerate(pylons):
        kids.append({"name": "Pylon%d" % i, "position": [x, y - 0.2, 3], "scale": [1.1, 1.1, 1],
                     "components": [{"type": "SpriteRenderer", "sprite": "CorePylon",
                                     "sortingLayer": "Background", "sortingOrder": 5}]})
    for i, (x, y) in enumerate(vents):
        kids.append({"name": "Vent%d" % i, "position": [x, y],
                     "components": [{"type": "SpriteRenderer", "sprite": "CoreVent",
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
                "outlineColor": "#3a1f00", "sortingLayer": "Foreground", "sortingOrder": 5}]}]}


def flier(name, x, y, dx=0.0, dy=0.0, speed=2.5, vspeed=1.5):
    """A route flier (Enemy006) starting at (x, y) and shuttling to (x + dx, y + dy)."""
    kind = 0 if dx and dy else (2 if dy else 1)
    comp = {"type": "Enemy006", "MovingType": kind, "HorizontalSpeed": speed, "VerticalSpeed": vspeed}
    return {"name": name, "template": "Enemy006", "position": [x, y],
            "overrides": {"Flier": {"components": [comp]}, "EndPoint": {"position": [dx, dy]}}}


def gate_with_switch(group, name, gate_x, gate_y, switch_x, switch_y, post=True):
    """A bullet switch (Type 0: a shot flying right) and the gate its shot lifts, with a post
    under the switch when it stands on a floor. Paths are from the scene root via `group`."""
    out = [{"name": name + "Gate", "template": "GateCore", "position": [gate_x, gate_y]},
           {"name": name + "Switch", "template": "BulletSwitchCore", "position": [switch_x, switch_y],
            "overrides": {"Switch": {"components": [
                {"type": "AncientRuins_Switcher", "TargetAnimator": "%s/%sGate" % (group, name)}]}}}]
    if post:
        out.append({"name": name + "Post", "position": [switch_x, switch_y - 0.85], "components": [{
            "type": "SpriteRenderer", "sprite": "Square", "size": [0.3, 0.5], "color": "#5a1e16",
            "sortingLayer": "Default"}]})
    return out


def mirror(name, x, y=1.0):
    """A mirror standing on a floor at y - 1 (two units tall, centred on its position)."""
    return {"name": name, "template": "MirrorCore", "position": [x, y]}


def plate_with_door(group, name, plate_x, plate_y, door_x, door_y):
    return [{"name": name + "Door", "template": "SwitchDoorCore", "position": [door_x, door_y]},
            {"name": name + "Plate", "template": "DoorSwitchCore", "position": [plate_x, plate_y],
             "components": [{"type": "DoorSwitch", "TargetDoorObject": "%s/%sDoor" % (group, name)}]}]


def fall_trap(group, name, x, y, floor_y, area_x, area_w=1.0):
    """A falling trap hanging at (x, y) over a floor at floor_y, set off when the player walks
    into the area at area_x; its shadow on the floor shows where it will land."""
    return [{"name": name, "template": "FallDownTrapCore", "position": [x, y],
             "overrides": {"Shadow": {"position": [0, floor_y - y + 0.1]}}},
            {"name": name + "Area", "layer": "Trigger", "position": [area_x, floor_y], "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [area_w, 3], "offset": [0, 1.5]},
                {"type": "TriggerController", "TriggerType": 0, "TriggerObject": "%s/%s" % (group, name)}]}]


def room_view(name, out_x, back_x, y=0, height=6):
    """A room view: walking past out_x widens the camera to RoomOutFOV, past back_x it eases back."""
    return [{"name": name + "Out", "layer": "Trigger", "position": [out_x, y], "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [1, height], "offset": [0, height / 2]},
                {"type": "TriggerController", "TriggerType": 2}]},
            {"name": name + "Back", "layer": "Trigger", "position": [back_x, y], "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [1, height], "offset": [0, height / 2]},
                {"type": "TriggerController", "TriggerType": 3}]}]


def drop_floor(name, x, y=0):
    """A drop floor whose top is at y, centred on x (two units wide; it falls a second after the
    runner steps on it and is back after a failure)."""
    return {"name": name, "template": "DropFloorCore", "position": [x, y - 0.25]}


def drop_row(prefix, points, y=0):
    """Drop floors named prefix01, prefix02, ... at each x (or (x, y)) of `points`."""
    out = []
    for i, p in enumerate(points):
        x, yy = p if isinstance(p, tuple) else (p, y)
        out.append(drop_floor("%s%02d" % (prefix, i + 1), x, yy))
    return out


def shuttle(name, x_from, x_to, y, speed=2.5):
    """A platform shuttling along x from x_from to x_to, its top 0.3 above y, carrying the runner."""
    ov = {"StartPoint": {"position": [x_from, y]}, "EndPoint": {"position": [x_to, y]},
          "Platform": {"position": [x_from, y], "components": [
              {"type": "FlyPlatformMovingController", "HorizontalSpeed": speed}]}}
    return {"name": name, "template": "FlyPlatformCore", "position": [0, 0], "overrides": ov}


def enemy(name, kind, x, y=0, **fields):
    """An enemy of any kind standing (or hovering) at (x, y); `fields` set its component's values."""
    o = {"name": name, "template": kind, "position": [x, y]}
    if fields:
        o["components"] = [dict({"type": kind}, **fields)]
    return o


def patroller(name, x, y=0, speed=None):
    o = enemy(name, "Enemy005", x, y + 0.55)
    if speed is not None:
        o["components"] = [{"type": "Enemy005", "Speed": speed}]
    return o


def dasher(name, x, y, group):
    """A lock-on dasher (Enemy009) with its own locking mark, a sibling in `group`."""
    return [{"name": name + "Mark", "template": "LockingMark", "position": [x, y]},
            {"name": name, "template": "Enemy009", "position": [x, y],
             "components": [{"type": "Enemy009", "LockingMark": "%s/%sMark" % (group, name)}]}]


def kit(name, x, y=0):
    return {"name": name, "template": "FirstAidKit", "position": [x, y + 0.7]}


def checkpoint(name, x, y=0):
    return {"name": name, "template": "CheckPoint", "position": [x, y]}


def write(stage, comment, objects):
    path = os.path.join(ASSETS, "scenes", "Stage%03d.json" % stage)
    with open(path, "w") as f:
        f.write('{\n  "_comment": %s,\n  "objects": [\n' % json.dumps(comment, ensure_ascii=False))
        f.write(",\n".join("    " + json.dumps(o, ensure_ascii=False) for o in objects))
        f.write("\n  ]\n}\n")


COUNTED = {"Enemy001", "Enemy001Guard", "Enemy002", "Enemy003", "Enemy004", "Enemy005", "Enemy006", "Enemy007",
           "Enemy008", "Enemy009", "Enemy010", "Enemy011", "Enemy012", "Enemy013", "Boss008"}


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
