"""The Quarry's own part of its stage writers (Stage013 to Stage015): its palette, colours and
scenery (derricks and carts), its enemies (bursting bodies, shielded shooters, the homing kind,
turrets and hoppers), its rows of drop floors, camera shots that look at something ahead and its
checkpoints with their kits, on the shared pieces of tools/stage_writer.py (the tile map with
spiked gaps, wind and jittering ledges, mirrors, flying chasers, falling traps with their trigger
areas, room views, signs, the StageCommonQuarry head and the MonstersAmount count), so the three
stages look and read alike."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from stage_writer import World, checkpoint, kit, room_view, write  # noqa: E402
from stage_writer import chaser as flier  # noqa: E402
import stage_writer  # noqa: E402


class Map(stage_writer.Map):
    PALETTE = stage_writer.palette("QuarryGround", "QuarryStrata")


QUARRY = World("Quarry", text="#fff6e0", outline="#3c2410", tall=("Derrick", "QuarryDerrick", -0.2, 1.1),
               low=("Cart", "QuarryCart"), boss="Boss005")
head, text, title, scenery, goal = QUARRY.head, QUARRY.text, QUARRY.title, QUARRY.scenery, QUARRY.goal
fall_trap, set_monsters = QUARRY.fall_trap, QUARRY.set_monsters
# A wind ledge is the Quarry's belt (ConveyorQuarry), as in the Snowfield.
wind, jitter = QUARRY.conveyor, QUARRY.jitter


def mirror(name, x, y=0):
    """A mirror standing on a floor at y (two units tall): player shots glance off it; jump it."""
    return QUARRY.mirror(name, x, y + 1.0)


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


def drop_floors(prefix, x0, n, y=0, step=3.0):
    """n drop floors (DropFloorQuarry) from x0, `step` apart, their tops at y: keep running over them."""
    return [QUARRY.drop_floor("%s%d" % (prefix, i + 1), x0 + i * step, y) for i in range(n)]


def view_shot(group, name, x0, x1, target, y=0, height=6):
    """A camera shot: while the player is between x0 and x1 the camera eases (slowly) to look at
    the point `target` ahead instead of the player; leaving the area gives the player back."""
    return [{"name": name + "Target", "position": list(target)},
            {"name": name, "layer": "Trigger", "position": [(x0 + x1) / 2, y], "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [x1 - x0, height], "offset": [0, height / 2]},
                {"type": "TriggerController", "TriggerType": 4, "CameraViewTarget": "%s/%sTarget" % (group, name)}]}]


def items(*places):
    """Checkpoints and first-aid kits: ("cp", x, y) or ("kit", x, y), each standing on a floor at y."""
    out, cp, kits = [], 0, 0
    for kind, x, y in places:
        if kind == "cp":
            cp += 1
            out.append(checkpoint("CheckPoint" + ("" if cp == 1 else str(cp)), x, y))
        else:
            kits += 1
            out.append(kit("FirstAidKit" + ("" if kits == 1 else str(kits)), x, y))
    return {"name": "Items", "children": out}
