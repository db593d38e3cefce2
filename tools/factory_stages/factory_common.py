"""Shared pieces of the Factory stage writers (Stage016 to Stage018): the tile map from a floor
profile, the furniture pieces (conveyor belts, shuttling platforms), the enemies that need more
than a template (lock-on dashers with their marks, shooters of accelerating homing shots), signs,
scenery and the StageCommonFactory head, so the three stages look and read alike. Laid out as the
Ruins writers lay theirs."""
import json
import os

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

FACTORY_PALETTE = [
    {"char": "#", "tag": "Wall", "layer": "Ground", "sprite": "FactoryGround"},
    {"char": "=", "tag": "Wall", "layer": "Ground", "sprite": "FactorySteel"},
    {"char": "~", "tag": "Water", "layer": "Water", "isTrigger": True, "sprite": "Water"},
    {"char": "w", "tag": "Water", "layer": "Water", "isTrigger": True, "sprite": "WaterDeep"},
    {"char": "^", "tag": "Trap", "layer": "Water", "isTrigger": True, "sprite": "SpikesTile"},
]

TOP = 14      # world y of the map's top edge
BOTTOM = -12  # world y of its bottom edge
TEXT = "#f2f6fa"
OUTLINE = "#18222e"


class Map:
    """Columns from world x0: each column is floor up to a height, a spiked pit, water or a wall."""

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

    def pit(self, a, b, depth=3):
        """A pit with spikes at its bottom, `depth` below the floor: a fall into it is a death."""
        for x in range(a, b):
            self.cols[x] = ("ground", -depth)
            self.extra[(x, -depth)] = "^"

    def block(self, a, b, y0, y1):
        """A block of tiles covering world y from y0 to y1 (its top row is the plated top tile)."""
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
                "components": [{"type": "TileMap", "rows": self.rows(), "palette": FACTORY_PALETTE}]}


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
            {"name": "StageCommon", "template": "StageCommonFactory", "overrides": {
                "Player_root": {"position": list(spawn), "components": [pc]},
                "RespawnPoint": {"position": list(spawn)},
                "Main Camera": cam}}]


def text(name, x, y, words, size=0.42):
    return {"name": name, "position": [x, y], "components": [{
        "type": "TextRenderer", "text": words, "fontSize": size, "bold": True, "color": TEXT,
        "outlineColor": OUTLINE, "sortingLayer": "Foreground", "sortingOrder": 5}]}


def title(x, words):
    return text("StartSign", x, 3.4, words, 0.45)


def scenery(pipes, drums, extra=()):
    kids = []
    for i, (x, y) in enumerate(pipes):
        kids.append({"name": "Pipes%d" % i, "position": [x, y - 0.1, 3], "scale": [1.2, 1.2, 1],
                     "components": [{"type": "SpriteRenderer", "sprite": "FactoryPipes",
                                     "sortingLayer": "Background", "sortingOrder": 5}]})
    for i, (x, y) in enumerate(drums):
        kids.append({"name": "Drums%d" % i, "position": [x, y],
                     "components": [{"type": "SpriteRenderer", "sprite": "FactoryDrums",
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


def conveyor(name, x, top, speed):
    """A belt four units long centred on x with its top at `top`, carrying the runner at `speed`
    (positive to the right; a belt to the left is mirrored so its chevrons run that way)."""
    o = {"name": name, "template": "ConveyorFactory", "position": [x, top - 0.3],
         "components": [{"type": "Conveyor", "Speed": speed}]}
    if speed < 0:
        o["overrides"] = {"Belt": {"scale": [-1, 1, 1]}}
    return o


def shuttle(name, x_from, x_to, top, speed=2.5, vertical=False):
    """A shuttling platform whose top is at `top`: along x from x_from to x_to, or (vertical) at
    x_from from `top` up to x_to, read then as the upper top height."""
    y = top - 0.3
    if vertical:
        ov = {"StartPoint": {"position": [x_from, y]}, "EndPoint": {"position": [x_from, x_to - 0.3]},
              "Platform": {"position": [x_from, y], "components": [
                  {"type": "FlyPlatformMovingController", "MovingType": 2, "VerticalSpeed": speed}]}}
    else:
        ov = {"StartPoint": {"position": [x_from, y]}, "EndPoint": {"position": [x_to, y]},
              "Platform": {"position": [x_from, y], "components": [
                  {"type": "FlyPlatformMovingController", "HorizontalSpeed": speed}]}}
    return {"name": name, "template": "FlyPlatformFactory", "position": [0, 0], "overrides": ov}


def dasher(group, name, x, y, idle_timer=1.0):
    """A lock-on dasher hovering at (x, y) with its own mark, placed on it and hidden behind it."""
    return [{"name": name + "Mark", "template": "LockingMark", "position": [x, y]},
            {"name": name, "template": "Enemy009", "position": [x, y], "components": [
                {"type": "Enemy009", "LockingMark": "%s/%sMark" % (group, name), "IdleTimer": idle_timer}]}]


def turret(name, x, y=0, timer=0.0):
    """A ring turret standing on the floor at height y; `timer` is where its 3 s cycle starts."""
    o = {"name": name, "template": "Enemy013", "position": [x, y]}
    if timer:
        o["components"] = [{"type": "Enemy013", "Timer": timer}]
    return o


def homing_shooter(name, x, y=0, find=12, first=1.5):
    """A charged shooter (Enemy011, a full second of warning) whose shot is the accelerating
    homing EnemyBullet014: slow and turning for its first second, then straight and fast. It
    notices the runner from `find` units and fires `first` seconds later, so its shot is met
    before the runner's fire can reach it."""
    return {"name": name, "template": "Enemy011", "position": [x, y],
            "components": [{"type": "Enemy011", "BulletObject": "EnemyBullet014", "FindDistance": find,
                            "AttackTime": first}]}


def drop_floor(name, x, top=0):
    """A slab two units wide with its top at `top` that cracks under the runner and drops a second later."""
    return {"name": name, "template": "DropFloorFactory", "position": [x, top - 0.25]}


def drop_row(prefix, x0, n, top=0, step=3):
    """n drop floors from x0, `step` apart (a unit's gap between slabs): keep running over them."""
    return [drop_floor("%s%02d" % (prefix, i + 1), x0 + i * step, top) for i in range(n)]


def fall_trap(group, name, x, y, floor_y, area_x, area_w=1.0):
    """A spiked block hanging at (x, y) over a floor at floor_y, let go when the runner walks into the
    area at area_x; its shadow on the floor shows where it lands."""
    return [{"name": name, "template": "FallDownTrapFactory", "position": [x, y],
             "overrides": {"Shadow": {"position": [0, floor_y - y + 0.1]}}},
            {"name": name + "Area", "layer": "Trigger", "position": [area_x, floor_y], "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [area_w, 3], "offset": [0, 1.5]},
                {"type": "TriggerController", "TriggerType": 0, "TriggerObject": "%s/%s" % (group, name)}]}]


def mirror(name, x, y=1.0):
    """A mirror standing on a floor at y - 1 (two units tall, centred on its position): it turns shots."""
    return {"name": name, "template": "MirrorFactory", "position": [x, y]}


def flier(name, x, y, dx=0.0, dy=0.0, speed=2.5, vspeed=1.5):
    """A route flier (Enemy006) starting at (x, y) and shuttling to (x + dx, y + dy)."""
    kind = 0 if dx and dy else (2 if dy else 1)
    comp = {"type": "Enemy006", "MovingType": kind, "HorizontalSpeed": speed, "VerticalSpeed": vspeed}
    return {"name": name, "template": "Enemy006", "position": [x, y],
            "overrides": {"Flier": {"components": [comp]}, "EndPoint": {"position": [dx, dy]}}}


def write(stage, comment, objects):
    path = os.path.join(ASSETS, "scenes", "Stage%03d.json" % stage)
    with open(path, "w") as f:
        f.write('{\n  "_comment": %s,\n  "objects": [\n' % json.dumps(comment, ensure_ascii=False))
        f.write(",\n".join("    " + json.dumps(o, ensure_ascii=False) for o in objects))
        f.write("\n  ]\n}\n")


COUNTED = {"Enemy001", "Enemy001Guard", "Enemy002", "Enemy003", "Enemy004", "Enemy005", "Enemy006", "Enemy007",
           "Enemy008", "Enemy009", "Enemy010", "Enemy011", "Enemy012", "Enemy013", "Boss006"}


def set_monsters(objects):
    """MonstersAmount = the enemies placed that count for kills (the boss's assistant never)."""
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
