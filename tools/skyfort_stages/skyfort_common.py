"""The Sky fort's own part of its stage writers (Stage019 to Stage021): its palette, colours and
scenery (banners and crystals), its timed doors with their arming areas, taller room views, rows
of drop floors and its checkpoints with their kits, on the shared pieces of tools/stage_writer.py
(the tile map, shuttling platforms, belts, drop floors, mirrors, route fliers, lock-on dashers,
homing shooters, signs, the StageCommonSkyfort head and the MonstersAmount count), so the three
stages look and read alike."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from stage_writer import World, checkpoint, dasher, flier, homing_shooter, kit, write  # noqa: E402
import stage_writer  # noqa: E402


class Map(stage_writer.Map):
    PALETTE = stage_writer.palette("SkyfortGround", "SkyfortBrick")


TEXT = "#fbf4ff"
OUTLINE = "#2e1f52"
SKYFORT = World("Skyfort", text=TEXT, outline=OUTLINE, tall=("Banner", "SkyfortBanner", -0.1, 1.1),
                low=("Crystal", "SkyfortCrystal"), boss="Boss007", goal_outline=OUTLINE)
head, text, title, scenery, goal = SKYFORT.head, SKYFORT.text, SKYFORT.title, SKYFORT.scenery, SKYFORT.goal
shuttle, conveyor, drop_floor, mirror = SKYFORT.shuttle, SKYFORT.conveyor, SKYFORT.drop_floor, SKYFORT.mirror
set_monsters = SKYFORT.set_monsters


def enemy(name, kind, x, y=0.0, **fields):
    """An enemy of any kind; fields set on its own component (e.g. Speed, FindDistance). The fort's
    scenes place a standing enemy at y 0.0."""
    return stage_writer.enemy(name, kind, x, y, **fields)


def room_view(name, out_x, back_x, y=0, height=8):
    """A room view eight units tall, the height of the fort's rooms."""
    return stage_writer.room_view(name, out_x, back_x, y, height)


def drop_floors(prefix, first, x0, x1, step=3, y=0):
    """A row of drop floors from x0 up to x1, `step` apart, numbered from `first`."""
    return [drop_floor("%s%02d" % (prefix, first + i), x, y) for i, x in enumerate(range(x0, x1 + 1, step))]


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


def items(checkpoints, kits):
    out = []
    for i, (x, y) in enumerate(checkpoints):
        out.append(checkpoint("CheckPoint%s" % ("" if i == 0 else i + 1), x, y))
    for i, (x, y) in enumerate(kits):
        out.append(kit("FirstAidKit%s" % ("" if i == 0 else i + 1), x, y))
    return {"name": "Items", "children": out}
