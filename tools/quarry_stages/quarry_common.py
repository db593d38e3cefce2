"""Shared pieces of the Quarry stage writers (Stage013 to Stage015): the tile map from a ground
profile, the quarry's enemies (bursting bodies, shielded shooters, the homing kind), falling
traps with their trigger areas, camera shots that look at something ahead, signs, scenery and the
StageCommonQuarry head, so the three stages look and read alike. Laid out as the Ruins writers
lay theirs."""
import json
import os

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

QUARRY_PALETTE = [
    {"char": "#", "tag": "Wall", "layer": "Ground", "sprite": "QuarryGround"},
    {"char": "=", "tag": "Wall", "layer": "Ground", "sprite": "QuarryStrata"},
    {"char": "~", "tag": "Water", "layer": "Water", "isTrigger": True, "sprite": "Water"},
    {"char": "w", "tag": "Water", "layer": "Water", "isTrigger": True, "sprite": "WaterDeep"},
    {"char": "^", "tag": "Trap", "layer": "Water", "isTrigger": True, "sprite": "SpikesTile"},
]

TOP = 14      # world y of the map's top edge
BOTTOM = -12  # world y of its bottom edge
TEXT = "#fff6e0"
OUTLINE = "#3c2410"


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

    def pit(self, a, b):
        """A gap with spikes at its bottom, two units down."""
        for x in range(a, b):
            self.cols[x] = ("ground", -2)
            self.extra[(x, -2)] = "^"

    def block(self, a, b, y0, y1):
        """A block of tiles covering world y from y0 to y1 (its top row is the gravel top tile)."""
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
                "components": [{"type": "TileMap", "rows": self.rows(), "palette": QUARRY_PALETTE}]}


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
            {"name": "StageCommon", "template": "StageCommonQuarry", "overrides": {
                "Player_root": {"position": list(spawn), "components": [pc]},
                "RespawnPoint": {"position": list(spawn)},
                "Main Camera": cam}}]


def text(name, x, y, words, size=0.42):
    return {"name": name, "position": [x, y], "components": [{
        "type": "TextRenderer", "text": words, "fontSize": size, "bold": True, "color": TEXT,
        "outlineColor": OUTLINE, "sortingLayer": "Foreground", "sortingOrder": 5}]}


def title(x, words):
    return text("StartSign", x, 3.4, words, 0.45)


def scenery(derricks, carts, extra=()):
    kids = []
    for i, (x, y) in enumerate(derricks):
        kids.append({"name": "Derrick%d" % i, "position": [x, y - 0.2, 3], "scale": [1.1, 1.1, 1],
                     "components": [{"type": "SpriteRenderer", "sprite": "QuarryDerrick",
                                     "sortingLayer": "Background", "sortingOrder": 5}]})
    for i, (x, y) in enumerate(carts):
        kids.append({"name": "Cart%d" % i, "position": [x, y],
                     "components": [{"type": "SpriteRenderer", "sprite": "QuarryCart",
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


def body(name, x, y):
    """A bursting body (Enemy004) whose centre is 0.75 above a floor at y: its eight shots leave
    from there, so the flat one flies at a standing runner's chest and is jumped."""
    return {"name": name, "template": "Enemy004", "position": [x, y + 0.75]}


def shooter(name, x, y, homing=False, phase=0.0):
    """A shielded shooter (Enemy010) on a floor at y, facing left. Homing: it fires the homing
    shot (EnemyBullet006) instead of its slug. `phase` is the point of its cycle it starts at."""
    comp = {"type": "Enemy010", "Timer": phase}
    if homing:
        comp["BulletObject"] = "EnemyBullet006"
    return {"name": name, "template": "Enemy010", "position": [x, y], "components": [comp]}


def turret(name, x, y=0):
    """A three-way turret (Enemy007) on a floor at y: it fans three shots at a runner within 8 units."""
    return {"name": name, "template": "Enemy007", "position": [x, y]}


def hopper(name, x, y=0):
    """A hopper (Enemy008) on a floor at y: it leaps at a runner who comes near."""
    return {"name": name, "template": "Enemy008", "position": [x, y]}


def flier(name, x, y):
    """A flying chaser (Enemy002) waiting at (x, y): it comes for a runner within 8 units on x."""
    return {"name": name, "template": "Enemy002", "position": [x, y]}


def drop_floors(prefix, x0, n, y=0, step=3.0):
    """n drop floors (DropFloorQuarry) from x0, `step` apart, their tops at y: keep running over them."""
    return [{"name": "%s%d" % (prefix, i + 1), "template": "DropFloorQuarry", "position": [x0 + i * step, y - 0.25]}
            for i in range(n)]


def wind(name, x, y, speed):
    """A wind ledge (ConveyorQuarry) centred at x, its top at y, four units long, carrying the runner
    at `speed` (positive to the right); a left wind mirrors its belt so the chevrons agree."""
    o = {"name": name, "template": "ConveyorQuarry", "position": [x, y - 0.3],
         "components": [{"type": "Conveyor", "Speed": speed}]}
    if speed < 0:
        o["overrides"] = {"Belt": {"scale": [-1, 1, 1]}}
    return o


def jitter(name, x, y, dy=5, period=0.2):
    """A jittering ledge (ShakeLedgeQuarry, ShakeBody) two units wide centred at x, its top at y."""
    return {"name": name, "template": "ShakeLedgeQuarry", "position": [x, y - 0.25],
            "components": [{"type": "ShakeBody", "DistanceX": 0, "DistanceY": dy, "ShackTime": period}]}


def mirror(name, x, y=0):
    """A mirror standing on a floor at y (two units tall): player shots glance off it; jump it."""
    return {"name": name, "template": "MirrorQuarry", "position": [x, y + 1.0]}


def fall_trap(group, name, x, y, floor_y, area_x, area_w=1.0):
    """A falling trap hanging at (x, y) over a floor at floor_y, set off when the player walks
    into the area at area_x; its shadow on the floor shows where it will land."""
    return [{"name": name, "template": "FallDownTrapQuarry", "position": [x, y],
             "overrides": {"Shadow": {"position": [0, floor_y - y + 0.1]}}},
            {"name": name + "Area", "layer": "Trigger", "position": [area_x, floor_y], "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [area_w, 3], "offset": [0, 1.5]},
                {"type": "TriggerController", "TriggerType": 0, "TriggerObject": "%s/%s" % (group, name)}]}]


def view_shot(group, name, x0, x1, target, y=0, height=6):
    """A camera shot: while the player is between x0 and x1 the camera eases (slowly) to look at
    the point `target` ahead instead of the player; leaving the area gives the player back."""
    return [{"name": name + "Target", "position": list(target)},
            {"name": name, "layer": "Trigger", "position": [(x0 + x1) / 2, y], "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [x1 - x0, height], "offset": [0, height / 2]},
                {"type": "TriggerController", "TriggerType": 4, "CameraViewTarget": "%s/%sTarget" % (group, name)}]}]


def room_view(name, out_x, back_x, y=0, height=6):
    """A room view: walking past out_x widens the camera to RoomOutFOV, past back_x it eases back."""
    return [{"name": name + "Out", "layer": "Trigger", "position": [out_x, y], "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [1, height], "offset": [0, height / 2]},
                {"type": "TriggerController", "TriggerType": 2}]},
            {"name": name + "Back", "layer": "Trigger", "position": [back_x, y], "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [1, height], "offset": [0, height / 2]},
                {"type": "TriggerController", "TriggerType": 3}]}]


def items(*places):
    """Checkpoints and first-aid kits: ("cp", x, y) or ("kit", x, y), each standing on a floor at y."""
    out, cp, kit = [], 0, 0
    for kind, x, y in places:
        if kind == "cp":
            cp += 1
            out.append({"name": "CheckPoint" + ("" if cp == 1 else str(cp)), "template": "CheckPoint", "position": [x, y]})
        else:
            kit += 1
            out.append({"name": "FirstAidKit" + ("" if kit == 1 else str(kit)), "template": "FirstAidKit",
                        "position": [x, y + 0.7]})
    return {"name": "Items", "children": out}


def write(stage, comment, objects):
    path = os.path.join(ASSETS, "scenes", "Stage%03d.json" % stage)
    with open(path, "w") as f:
        f.write('{\n  "_comment": %s,\n  "objects": [\n' % json.dumps(comment, ensure_ascii=False))
        f.write(",\n".join("    " + json.dumps(o, ensure_ascii=False) for o in objects))
        f.write("\n  ]\n}\n")


COUNTED = {"Enemy001", "Enemy001Guard", "Enemy002", "Enemy003", "Enemy004", "Enemy005", "Enemy006", "Enemy007",
           "Enemy008", "Enemy009", "Enemy010", "Enemy011", "Enemy012", "Enemy013", "Boss005"}


def set_monsters(objects):
    """MonstersAmount = the enemies placed that count for kills (the boss included)."""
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
