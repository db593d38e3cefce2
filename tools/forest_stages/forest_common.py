"""Shared pieces of the Forest stage writers (Stage004 to Stage006): the tile map from a ground
profile, the scenery, signs and the StageCommonForest head, so the three stages look alike."""
import json
import os

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")

FOREST_PALETTE = [
    {"char": "#", "tag": "Wall", "layer": "Ground", "sprite": "ForestGround"},
    {"char": "=", "tag": "Wall", "layer": "Ground", "sprite": "ForestSoil"},
    {"char": "~", "tag": "Water", "layer": "Water", "isTrigger": True, "sprite": "Water"},
    {"char": "w", "tag": "Water", "layer": "Water", "isTrigger": True, "sprite": "WaterDeep"},
    {"char": "^", "tag": "Trap", "layer": "Water", "isTrigger": True, "sprite": "SpikesTile"},
]

TOP = 12      # world y of the map's top edge
BOTTOM = -10  # world y of its bottom edge


class Map:
    """Columns from world x0: each column is ground up to a height, water, a pit or a wall."""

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

    def block(self, a, b, y0, y1, char="#"):
        """A floating or standing block of tiles covering world y from y0 to y1 (top row grass)."""
        for x in range(a, b):
            for y in range(y0, y1):
                self.extra[(x, y)] = "#" if y == y1 - 1 else "="

    def spikes(self, a, b, y):
        for x in range(a, b):
            self.extra[(x, y)] = "^"

    def rows(self):
        out = []
        for ty in range(TOP - 1, BOTTOM - 1, -1):  # ty: the tile covering y in [ty, ty + 1]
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
                "components": [{"type": "TileMap", "rows": self.rows(), "palette": FOREST_PALETTE}]}


def head(stage, spawn, clear_s, clear_a, monsters, camera_extra=None):
    s = 150 + 40 * stage
    pc = {"type": "PlayerController", "StageName": "Stage%03d" % stage, "StageID": stage,
          "ClearTimeS": clear_s, "ClearTimeA": clear_a, "MonstersAmount": monsters,
          "RankSBonus": s, "RankABonus": round(s * 0.7), "RankBBonus": round(s * 0.45),
          "RankCBonus": round(s * 0.25), "GameStartCountDownSec": 3, "CountDownSec": 2,
          "ClearCountDownSec": 3, "StageClearBGM": "sfx_stage_clear", "BossStageClearBGM": "sfx_stage_clear"}
    cam = {"position": [spawn[0], 1.5, -10]}
    if camera_extra:
        cam.update(camera_extra)
    return [{"name": "GameManager", "template": "StageGameManager"},
            {"name": "StageCommon", "template": "StageCommonForest", "overrides": {
                "Player_root": {"position": list(spawn), "components": [pc]},
                "RespawnPoint": {"position": list(spawn)},
                "Main Camera": cam}}]


def sign(name, x, y, text):
    return {"name": name, "position": [x, y], "components": [{
        "type": "TextRenderer", "text": text, "fontSize": 0.42, "bold": True, "color": "#f2fff8",
        "outlineColor": "#123a33", "sortingLayer": "Foreground", "sortingOrder": 5}]}


def title(x, text):
    return {"name": "StartSign", "position": [x, 3.4], "components": [{
        "type": "TextRenderer", "text": text, "fontSize": 0.45, "bold": True, "color": "#f2fff8",
        "outlineColor": "#123a33", "sortingLayer": "Foreground", "sortingOrder": 5}]}


def scenery(trees, ferns, extra=()):
    kids = []
    for i, (x, y) in enumerate(trees):
        kids.append({"name": "Pine%d" % i, "position": [x, y - 0.3, 3], "scale": [1.3, 1.3, 1],
                     "components": [{"type": "SpriteRenderer", "sprite": "ForestPine",
                                     "sortingLayer": "Background", "sortingOrder": 5}]})
    for i, (x, y) in enumerate(ferns):
        kids.append({"name": "Fern%d" % i, "position": [x, y],
                     "components": [{"type": "SpriteRenderer", "sprite": "ForestFern",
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


def shuttle(name, x_from, x_to, y, speed=2.5, vertical=False, template="FlyPlatformForest"):
    """A shuttling platform; its top is 0.3 above y. Horizontal from x_from to x_to at height y, or
    vertical at x_from between y and x_to (then read as the top height)."""
    if vertical:
        ov = {"StartPoint": {"position": [x_from, y]}, "EndPoint": {"position": [x_from, x_to]},
              "Platform": {"position": [x_from, y], "components": [
                  {"type": "FlyPlatformMovingController", "MovingType": 2, "VerticalSpeed": speed}]}}
    else:
        ov = {"StartPoint": {"position": [x_from, y]}, "EndPoint": {"position": [x_to, y]},
              "Platform": {"position": [x_from, y], "components": [
                  {"type": "FlyPlatformMovingController", "HorizontalSpeed": speed}]}}
    return {"name": name, "template": template, "position": [0, 0], "overrides": ov}


def write(stage, comment, objects):
    path = os.path.join(ASSETS, "scenes", "Stage%03d.json" % stage)
    with open(path, "w") as f:
        f.write('{\n  "_comment": %s,\n  "objects": [\n' % json.dumps(comment, ensure_ascii=False))
        f.write(",\n".join("    " + json.dumps(o, ensure_ascii=False) for o in objects))
        f.write("\n  ]\n}\n")


def count_enemies(objects, kinds):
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
