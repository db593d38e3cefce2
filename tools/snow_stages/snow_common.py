"""Shared pieces of the Snowfield stage writers (Stage010 to Stage012): the tile map from a ground
profile, the furniture pieces (wind ledges, jittering ledges), the enemies with their Snowfield
settings (flying chasers, charged shooters, lobbing shooters), signs, scenery and the
StageCommonSnow head, so the three stages look and read alike. Laid out as the Ruins writers lay
theirs."""
import json
import os

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

SNOW_PALETTE = [
    {"char": "#", "tag": "Wall", "layer": "Ground", "sprite": "SnowGround"},
    {"char": "=", "tag": "Wall", "layer": "Ground", "sprite": "SnowIce"},
    {"char": "~", "tag": "Water", "layer": "Water", "isTrigger": True, "sprite": "Water"},
    {"char": "w", "tag": "Water", "layer": "Water", "isTrigger": True, "sprite": "WaterDeep"},
    {"char": "^", "tag": "Trap", "layer": "Water", "isTrigger": True, "sprite": "SpikesTile"},
]

TOP = 14      # world y of the map's top edge
BOTTOM = -12  # world y of its bottom edge
TEXT = "#f4fbff"
OUTLINE = "#1f3552"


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

    def pool(self, a, b, top):
        """A pool sunk in ground whose top is at `top`: its water one unit under the top, deep to
        y -2 (water() is the pool of ground at y 0)."""
        for x in range(a, b):
            self.cols[x] = ("ground", -2)
            for y in range(-2, top - 2):
                self.extra[(x, y)] = "w"
            self.extra[(x, top - 2)] = "~"

    def block(self, a, b, y0, y1):
        """A block of tiles covering world y from y0 to y1 (its top row is the snow-capped top tile)."""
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
                "components": [{"type": "TileMap", "rows": self.rows(), "palette": SNOW_PALETTE}]}


def head(stage, spawn, clear_s, clear_a, camera_extra=None):
    s = 150 + 40 * stage
    pc = {"type": "PlayerController", "StageName": "Stage%03d" % stage, "StageID": stage,
          "ClearTimeS": clear_s, "ClearTimeA": clear_a, "MonstersAmount": 0,
          "RankSBonus": s, "RankABonus": round(s * 0.7), "RankBBonus": round(s * 0.45),
          "RankCBonus": round(s * 0.25), "GameStartCountDownSec": 3, "CountDownSec": 2,
          "ClearCountDownSec": 3, "StageClearBGM": "sfx_stage_clear", "BossStageClearBGM": "sfx_stage_clear"}
    cam = {"position": [spawn[0], spawn[1] + 0.8, -10]}
    if camera_extra:
        cam.update(camera_extra)
    return [{"name": "GameManager", "template": "StageGameManager"},
            {"name": "StageCommon", "template": "StageCommonSnow", "overrides": {
                "Player_root": {"position": list(spawn), "components": [pc]},
                "RespawnPoint": {"position": list(spawn)},
                "Main Camera": cam}}]


def text(name, x, y, words, size=0.42):
    return {"name": name, "position": [x, y], "components": [{
        "type": "TextRenderer", "text": words, "fontSize": size, "bold": True, "color": TEXT,
        "outlineColor": OUTLINE, "sortingLayer": "Foreground", "sortingOrder": 5}]}


def title(x, words, y=3.4):
    return text("StartSign", x, y, words, 0.45)


def scenery(firs, rocks, extra=()):
    kids = []
    for i, (x, y) in enumerate(firs):
        kids.append({"name": "Fir%d" % i, "position": [x, y - 0.2, 3], "scale": [1.2, 1.2, 1],
                     "components": [{"type": "SpriteRenderer", "sprite": "SnowFir",
                                     "sortingLayer": "Background", "sortingOrder": 5}]})
    for i, (x, y) in enumerate(rocks):
        kids.append({"name": "Rock%d" % i, "position": [x, y],
                     "components": [{"type": "SpriteRenderer", "sprite": "SnowRock",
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


def wind(name, x, y, speed):
    """A wind ledge (ConveyorSnow) centred at x whose top is at y: four units long, carrying the
    runner at `speed` (positive to the right); a left wind mirrors its belt so the chevrons agree."""
    o = {"name": name, "template": "ConveyorSnow", "position": [x, y - 0.3],
         "components": [{"type": "Conveyor", "Speed": speed}]}
    if speed < 0:
        o["overrides"] = {"Belt": {"scale": [-1, 1, 1]}}
    return o


def jitter(name, x, y, dy=5, period=0.2):
    """A jittering ledge (ShakeLedgeSnow, ShakeBody) centred at x whose top is at y."""
    return {"name": name, "template": "ShakeLedgeSnow", "position": [x, y - 0.25],
            "components": [{"type": "ShakeBody", "DistanceX": 0, "DistanceY": dy, "ShackTime": period}]}


def flier(name, x, y, find=8):
    """A flying chaser (Enemy002) waiting at (x, y): it comes for a runner within `find` units on x."""
    o = {"name": name, "template": "Enemy002", "position": [x, y]}
    if find != 8:
        o["components"] = [{"type": "Enemy002", "FindDistance": find}]
    return o


def charged(name, x, y=0):
    """A charged shooter (Enemy011) standing on a floor at y, firing left."""
    return {"name": name, "template": "Enemy011", "position": [x, y]}


def lobber(name, x, y=0):
    """A timed shooter (Enemy003) whose shots are lobbed (EnemyBullet001Lob): up and over to the
    left, about 1.8 units high and 7 long, passing walls; stand under the arc or run through it."""
    return {"name": name, "template": "Enemy003", "position": [x, y],
            "components": [{"type": "Enemy003", "BulletObject": "EnemyBullet001Lob"}]}


def kit_and_checkpoint(n, x, y=0):
    suffix = "" if n == 1 else str(n)
    return [{"name": "CheckPoint" + suffix, "template": "CheckPoint", "position": [x, y]},
            {"name": "FirstAidKit" + suffix, "template": "FirstAidKit", "position": [x + 4, y + 0.7]}]


def write(stage, comment, objects):
    path = os.path.join(ASSETS, "scenes", "Stage%03d.json" % stage)
    with open(path, "w") as f:
        f.write('{\n  "_comment": %s,\n  "objects": [\n' % json.dumps(comment, ensure_ascii=False))
        f.write(",\n".join("    " + json.dumps(o, ensure_ascii=False) for o in objects))
        f.write("\n  ]\n}\n")


COUNTED = {"Enemy001", "Enemy001Guard", "Enemy002", "Enemy003", "Enemy004", "Enemy005", "Enemy006", "Enemy007",
           "Enemy008", "Enemy009", "Enemy010", "Enemy011", "Enemy012", "Enemy013", "Boss004"}


def set_monsters(objects):
    """MonstersAmount = the enemies placed that count for kills (the boss included, summons never)."""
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
