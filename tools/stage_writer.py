"""The pieces every world's stage writers share (tools/<world>_stages/<world>_common.py): the tile
map from a ground profile, the StageCommon<World> head, signs, scenery, the goal, the furniture
whose template is named <Piece><World> (switches with their gates, mirrors, plates with their
doors, falling traps, shuttling platforms, belts, jittering ledges, drop floors), room views, the
enemies that need more than a template (route fliers, flying chasers, homing shooters, dashers),
the writing of a scene with its MonstersAmount, and the writing of a world's sprites (its sky,
parallax layers, ground tiles and scenery props). A world's common module makes one `World` of
what is its own (its name, text colours, scenery sprites, boss) and a `Map` subclass with its
palette, and keeps only its world-only pieces; the stage files import everything from there.

A world's common module (and its sprite writer) finds this file with
`sys.path.insert(0, <its folder>/..)`."""
import json
import os

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

COUNTED = {"Enemy001", "Enemy001Guard", "Enemy002", "Enemy003", "Enemy004", "Enemy005", "Enemy006", "Enemy007",
           "Enemy008", "Enemy009", "Enemy010", "Enemy011", "Enemy012", "Enemy013"}


def palette(ground, fill):
    """A world's tile palette: its top tile `#` and fill tile `=`; water, deep water and spikes
    are the same in every world."""
    return [
        {"char": "#", "tag": "Wall", "layer": "Ground", "sprite": ground},
        {"char": "=", "tag": "Wall", "layer": "Ground", "sprite": fill},
        {"char": "~", "tag": "Water", "layer": "Water", "isTrigger": True, "sprite": "Water"},
        {"char": "w", "tag": "Water", "layer": "Water", "isTrigger": True, "sprite": "WaterDeep"},
        {"char": "^", "tag": "Trap", "layer": "Water", "isTrigger": True, "sprite": "SpikesTile"},
    ]


class Map:
    """Columns from world x0: each column is ground up to a height, or water; blocks and spikes
    lie over them. A world's subclass sets PALETTE (and TOP/BOTTOM where its maps are not 14/-12)."""
    PALETTE = None
    TOP = 14      # world y of the map's top edge
    BOTTOM = -12  # world y of its bottom edge

    def __init__(self, x0, x1):
        self.x0, self.x1 = x0, x1
        self.cols = {x: ("ground", 0) for x in range(x0, x1)}
        self.extra = {}  # (x, y) -> char, for ledges and spikes above the ground

    def ground(self, a, b, h):
        for x in range(a, b):
            self.cols[x] = ("ground", h)

    def water(self, a, b):
        for x in range(a, b):
            self.cols[x] = ("water", -1)

    def block(self, a, b, y0, y1):
        """A block of tiles covering world y from y0 to y1 (its top row is the top tile)."""
        for x in range(a, b):
            for y in range(y0, y1):
                self.extra[(x, y)] = "#" if y == y1 - 1 else "="

    def pit(self, a, b, depth=2):
        """A spike pit: the floor from a to b lowered by `depth`, spikes along its bottom."""
        self.ground(a, b, -depth)
        self.spikes(a, b, -depth)

    def spikes(self, a, b, y):
        for x in range(a, b):
            self.extra[(x, y)] = "^"

    def rows(self):
        out = []
        for ty in range(self.TOP - 1, self.BOTTOM - 1, -1):  # ty: the tile covering y in [ty, ty + 1]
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
        return {"name": "Level", "position": [self.x0, self.TOP],
                "components": [{"type": "TileMap", "rows": self.rows(), "palette": self.PALETTE}]}


class World:
    """What a world's pieces take from the world: `name` (the StageCommon<name> head and the
    <Piece><name> furniture templates), the sign colours, the scenery (tall: (object name, sprite,
    y offset, scale) drawn behind; low: (object name, sprite) in front), the boss that counts for
    MonstersAmount, the colour of a switch's post, the goal sign's outline and the camera's start
    height from the spawn point."""

    def __init__(self, name, text, outline, tall, low, boss=None, post="#7a5232", goal_outline="#3a1f00",
                 camera_y=lambda spawn: 1.5):
        self.name, self.text_color, self.outline = name, text, outline
        self.tall, self.low, self.goal_outline, self.post, self.camera_y = tall, low, goal_outline, post, camera_y
        self.counted = COUNTED | ({boss} if boss else set())

    def template(self, piece):
        return piece + self.name

    def head(self, stage, spawn, clear_s, clear_a, camera_extra=None, monsters=0):
        """The GameManager and the world's StageCommon with the player's stage values; MonstersAmount
        is `monsters` until set_monsters counts it."""
        s = 150 + 40 * stage
        pc = {"type": "PlayerController", "StageName": "Stage%03d" % stage, "StageID": stage,
              "ClearTimeS": clear_s, "ClearTimeA": clear_a, "MonstersAmount": monsters,
              "RankSBonus": s, "RankABonus": round(s * 0.7), "RankBBonus": round(s * 0.45),
              "RankCBonus": round(s * 0.25), "GameStartCountDownSec": 3, "CountDownSec": 2,
              "ClearCountDownSec": 3, "StageClearBGM": "sfx_stage_clear", "BossStageClearBGM": "sfx_stage_clear"}
        cam = {"position": [spawn[0], self.camera_y(spawn), -10]}
        if camera_extra:
            cam.update(camera_extra)
        return [{"name": "GameManager", "template": "StageGameManager"},
                {"name": "StageCommon", "template": self.template("StageCommon"), "overrides": {
                    "Player_root": {"position": list(spawn), "components": [pc]},
                    "RespawnPoint": {"position": list(spawn)},
                    "Main Camera": cam}}]

    def text(self, name, x, y, words, size=0.42):
        return {"name": name, "position": [x, y], "components": [{
            "type": "TextRenderer", "text": words, "fontSize": size, "bold": True, "color": self.text_color,
            "outlineColor": self.outline, "sortingLayer": "Foreground", "sortingOrder": 5}]}

    def title(self, x, words, y=3.4):
        return self.text("StartSign", x, y, words, 0.45)

    def scenery(self, tall, low, extra=()):
        """The world's scenery: its tall piece at each (x, y) of `tall` behind, its low one in front."""
        (tall_name, tall_sprite, dy, scale), (low_name, low_sprite) = self.tall, self.low
        kids = []
        for i, (x, y) in enumerate(tall):
            kids.append({"name": "%s%d" % (tall_name, i), "position": [x, y + dy, 3], "scale": [scale, scale, 1],
                         "components": [{"type": "SpriteRenderer", "sprite": tall_sprite,
                                         "sortingLayer": "Background", "sortingOrder": 5}]})
        for i, (x, y) in enumerate(low):
            kids.append({"name": "%s%d" % (low_name, i), "position": [x, y],
                         "components": [{"type": "SpriteRenderer", "sprite": low_sprite,
                                         "sortingLayer": "Default", "sortingOrder": -1}]})
        kids.extend(extra)
        return {"name": "Scenery", "children": kids}

    def goal(self, x, y=0):
        return {"name": "Goal", "tag": "StageClearPoint", "layer": "Trigger", "position": [x, y],
                "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [1.6, 5], "offset": [0, 2.5]},
                               {"type": "SpriteRenderer", "sprite": "GoalFlag", "sortingLayer": "Items"},
                               {"type": "Animator", "controller": "StageGoalFlag"}],
                "children": [{"name": "Sign", "position": [0, 6.0], "components": [{
                    "type": "TextRenderer", "text": "GOAL 終點", "fontSize": 0.7, "bold": True, "color": "#ffe27a",
                    "outlineColor": self.goal_outline, "sortingLayer": "Foreground", "sortingOrder": 5}]}]}

    def gate_with_switch(self, group, name, gate_x, gate_y, switch_x, switch_y, post=True):
        """A bullet switch (Type 0: a shot flying right) and the gate its shot lifts, with a post
        under the switch when it stands on a floor. Paths are from the scene root via `group`."""
        out = [{"name": name + "Gate", "template": self.template("Gate"), "position": [gate_x, gate_y]},
               {"name": name + "Switch", "template": self.template("BulletSwitch"), "position": [switch_x, switch_y],
                "overrides": {"Switch": {"components": [
                    {"type": "AncientRuins_Switcher", "TargetAnimator": "%s/%sGate" % (group, name)}]}}}]
        if post:
            out.append({"name": name + "Post", "position": [switch_x, switch_y - 0.85], "components": [{
                "type": "SpriteRenderer", "sprite": "Square", "size": [0.3, 0.5], "color": self.post,
                "sortingLayer": "Default"}]})
        return out

    def mirror(self, name, x, y=1.0):
        """A mirror standing on a floor at y - 1 (two units tall, centred on its position)."""
        return {"name": name, "template": self.template("Mirror"), "position": [x, y]}

    def plate_with_door(self, group, name, plate_x, plate_y, door_x, door_y):
        return [{"name": name + "Door", "template": self.template("SwitchDoor"), "position": [door_x, door_y]},
                {"name": name + "Plate", "template": self.template("DoorSwitch"), "position": [plate_x, plate_y],
                 "components": [{"type": "DoorSwitch", "TargetDoorObject": "%s/%sDoor" % (group, name)}]}]

    def fall_trap(self, group, name, x, y, floor_y, area_x, area_w=1.0):
        """A falling trap hanging at (x, y) over a floor at floor_y, set off when the player walks
        into the area at area_x; its shadow on the floor shows where it will land."""
        return [{"name": name, "template": self.template("FallDownTrap"), "position": [x, y],
                 "overrides": {"Shadow": {"position": [0, floor_y - y + 0.1]}}},
                {"name": name + "Area", "layer": "Trigger", "position": [area_x, floor_y], "components": [
                    {"type": "BoxCollider2D", "isTrigger": True, "size": [area_w, 3], "offset": [0, 1.5]},
                    {"type": "TriggerController", "TriggerType": 0, "TriggerObject": "%s/%s" % (group, name)}]}]

    def shuttle(self, name, x_from, x_to, y, speed=2.5, vertical=False):
        """A shuttling platform; its top is 0.3 above y. Horizontal from x_from to x_to at height y, or
        vertical at x_from between y and x_to (then read as the upper height)."""
        if vertical:
            ov = {"StartPoint": {"position": [x_from, y]}, "EndPoint": {"position": [x_from, x_to]},
                  "Platform": {"position": [x_from, y], "components": [
                      {"type": "FlyPlatformMovingController", "MovingType": 2, "VerticalSpeed": speed}]}}
        else:
            ov = {"StartPoint": {"position": [x_from, y]}, "EndPoint": {"position": [x_to, y]},
                  "Platform": {"position": [x_from, y], "components": [
                      {"type": "FlyPlatformMovingController", "HorizontalSpeed": speed}]}}
        return {"name": name, "template": self.template("FlyPlatform"), "position": [0, 0], "overrides": ov}

    def conveyor(self, name, x, top, speed):
        """A belt four units long centred on x with its top at `top`, carrying the runner at `speed`
        (positive to the right; a belt to the left is mirrored so its chevrons run that way)."""
        o = {"name": name, "template": self.template("Conveyor"), "position": [x, top - 0.3],
             "components": [{"type": "Conveyor", "Speed": speed}]}
        if speed < 0:
            o["overrides"] = {"Belt": {"scale": [-1, 1, 1]}}
        return o

    def jitter(self, name, x, y, dy=5, period=0.2):
        """A jittering ledge (ShakeLedge<World>, ShakeBody) two units wide centred at x whose top is at y."""
        return {"name": name, "template": self.template("ShakeLedge"), "position": [x, y - 0.25],
                "components": [{"type": "ShakeBody", "DistanceX": 0, "DistanceY": dy, "ShackTime": period}]}

    def drop_floor(self, name, x, y=0):
        """A drop floor whose top is at y, centred on x (two units wide; it falls a second after the
        runner steps on it and is back after a failure)."""
        return {"name": name, "template": self.template("DropFloor"), "position": [x, y - 0.25]}

    def set_monsters(self, objects):
        """MonstersAmount = the enemies placed that count for kills (the world's boss included,
        summons and assistants never)."""
        n = count_templates(objects, self.counted)
        objects[1]["overrides"]["Player_root"]["components"][0]["MonstersAmount"] = n
        return n


def flier(name, x, y, dx=0.0, dy=0.0, speed=2.5, vspeed=1.5):
    """A route flier (Enemy006) starting at (x, y) and shuttling to (x + dx, y + dy)."""
    kind = 0 if dx and dy else (2 if dy else 1)
    comp = {"type": "Enemy006", "MovingType": kind, "HorizontalSpeed": speed, "VerticalSpeed": vspeed}
    return {"name": name, "template": "Enemy006", "position": [x, y],
            "overrides": {"Flier": {"components": [comp]}, "EndPoint": {"position": [dx, dy]}}}


def chaser(name, x, y, find=8):
    """A flying chaser (Enemy002) waiting at (x, y): it comes for a runner within `find` units on x."""
    o = {"name": name, "template": "Enemy002", "position": [x, y]}
    if find != 8:
        o["components"] = [{"type": "Enemy002", "FindDistance": find}]
    return o


def homing_shooter(name, x, y=0, find=12, first=1.5):
    """A charged shooter (Enemy011, a full second of warning) whose shot is the accelerating
    homing EnemyBullet014: slow and turning for its first second, then straight and fast. It
    notices the runner from `find` units and fires `first` seconds later, so its shot is met
    before the runner's fire can reach it."""
    return {"name": name, "template": "Enemy011", "position": [x, y],
            "components": [{"type": "Enemy011", "BulletObject": "EnemyBullet014", "FindDistance": find,
                            "AttackTime": first}]}


def enemy(name, kind, x, y=0, **fields):
    """An enemy of any kind standing (or hovering) at (x, y); `fields` set its component's values."""
    o = {"name": name, "template": kind, "position": [x, y]}
    if fields:
        o["components"] = [dict({"type": kind}, **fields)]
    return o


def dasher(group, name, x, y, **fields):
    """A lock-on dasher (Enemy009) with its own locking mark, a sibling in `group`; `fields` set
    more of its component's values (IdleTimer)."""
    return [{"name": name + "Mark", "template": "LockingMark", "position": [x, y]},
            {"name": name, "template": "Enemy009", "position": [x, y],
             "components": [dict({"type": "Enemy009", "LockingMark": "%s/%sMark" % (group, name)}, **fields)]}]


def checkpoint(name, x, y=0):
    """A checkpoint standing on a floor at y."""
    return {"name": name, "template": "CheckPoint", "position": [x, y]}


def kit(name, x, y=0):
    """A first-aid kit over a floor at y."""
    return {"name": name, "template": "FirstAidKit", "position": [x, y + 0.7]}


def room_view(name, out_x, back_x, y=0, height=6):
    """A room view: walking past out_x widens the camera to RoomOutFOV, past back_x it eases back."""
    return [{"name": name + "Out", "layer": "Trigger", "position": [out_x, y], "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [1, height], "offset": [0, height / 2]},
                {"type": "TriggerController", "TriggerType": 2}]},
            {"name": name + "Back", "layer": "Trigger", "position": [back_x, y], "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [1, height], "offset": [0, height / 2]},
                {"type": "TriggerController", "TriggerType": 3}]}]


def write(stage, comment, objects):
    path = os.path.join(ASSETS, "scenes", "Stage%03d.json" % stage)
    with open(path, "w") as f:
        f.write('{\n  "_comment": %s,\n  "objects": [\n' % json.dumps(comment, ensure_ascii=False))
        f.write(",\n".join("    " + json.dumps(o, ensure_ascii=False) for o in objects))
        f.write("\n  ]\n}\n")


def write_sprite(name, d):
    """Writes assets/sprites/<name>.json, the way every world's sprite writer lays its sprites out."""
    with open(os.path.join(ASSETS, "sprites", name + ".json"), "w") as f:
        json.dump(d, f, ensure_ascii=False, indent=1)
        f.write("\n")


# A world's sprites, each kind laid out alike in every world: the sky far behind, the far and near
# parallax layers (pieces 24 units wide that join up), the ground tiles, the scenery props.
def sky(name, comment, shapes):
    write_sprite(name, {"_comment": comment, "size": [22, 12.5], "view": [2200, 1250], "shapes": shapes})


def far_layer(name, comment, shapes):
    write_sprite(name, {"_comment": comment, "size": [24, 7], "pivot": [0.5, 0], "view": [2400, 700],
                        "bakeScale": 1.5, "shapes": shapes})


def near_layer(name, comment, outline, shapes):
    write_sprite(name, {"_comment": comment, "size": [24, 5], "pivot": [0.5, 0], "view": [2400, 500],
                        "bakeScale": 1.25, "outline": outline, "outlineWidth": 6, "shapes": shapes})


def tile(name, comment, shapes):
    write_sprite(name, {"_comment": comment, "size": [1, 1], "view": [100, 100], "shapes": shapes})


def prop(name, comment, size, view, outline, outline_width, shapes):
    """A scenery piece standing on its bottom centre."""
    write_sprite(name, {"_comment": comment, "size": size, "pivot": [0.5, 0], "view": view, "outline": outline,
                        "outlineWidth": outline_width, "shapes": shapes})


def count_templates(objects, kinds):
    """How many objects (children included) are made from one of the templates `kinds`."""
    n = 0

    def walk(o):
        nonlocal n
        if o.get("template") in kinds:
            n += 1
        for c in o.get("children", []):
            walk(c)
    for o in objects:
        walk(o)
    return n
