"""The Factory's own part of its stage writers (Stage016 to Stage018): its palette, colours and
scenery (pipes and drums), its deeper spiked pits, its platforms placed by their top, its lock-on
dashers' wait, its ring turrets and rows of drop floors, on the shared pieces of
tools/stage_writer.py (the tile map, conveyor belts, shuttling platforms, drop floors, mirrors,
falling traps, route fliers, shooters of accelerating homing shots, signs, the StageCommonFactory
head and the MonstersAmount count), so the three stages look and read alike."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from stage_writer import World, flier, homing_shooter, write  # noqa: E402
import stage_writer  # noqa: E402


class Map(stage_writer.Map):
    """Columns from world x0: each column is floor up to a height, a spiked pit, water or a wall."""
    PALETTE = stage_writer.palette("FactoryGround", "FactorySteel")

    def pit(self, a, b, depth=3):
        """A pit with spikes at its bottom, `depth` below the floor: a fall into it is a death."""
        super().pit(a, b, depth)


FACTORY = World("Factory", text="#f2f6fa", outline="#18222e", tall=("Pipes", "FactoryPipes", -0.1, 1.2),
                low=("Drums", "FactoryDrums"), boss="Boss006")
head, text, title, scenery, goal = FACTORY.head, FACTORY.text, FACTORY.title, FACTORY.scenery, FACTORY.goal
conveyor, drop_floor, mirror, fall_trap = FACTORY.conveyor, FACTORY.drop_floor, FACTORY.mirror, FACTORY.fall_trap
set_monsters = FACTORY.set_monsters


def shuttle(name, x_from, x_to, top, speed=2.5, vertical=False):
    """A shuttling platform whose top is at `top`: along x from x_from to x_to, or (vertical) at
    x_from from `top` up to x_to, read then as the upper top height."""
    return FACTORY.shuttle(name, x_from, x_to - 0.3 if vertical else x_to, top - 0.3, speed, vertical)


def dasher(group, name, x, y, idle_timer=1.0):
    """A lock-on dasher hovering at (x, y) with its own mark, placed on it and hidden behind it;
    it locks on `idle_timer` seconds after it first notices the runner."""
    return stage_writer.dasher(group, name, x, y, IdleTimer=idle_timer)


def turret(name, x, y=0, timer=0.0):
    """A ring turret standing on the floor at height y; `timer` is where its 3 s cycle starts."""
    o = {"name": name, "template": "Enemy013", "position": [x, y]}
    if timer:
        o["components"] = [{"type": "Enemy013", "Timer": timer}]
    return o


def drop_row(prefix, x0, n, top=0, step=3):
    """n drop floors from x0, `step` apart (a unit's gap between slabs): keep running over them."""
    return [drop_floor("%s%02d" % (prefix, i + 1), x0 + i * step, top) for i in range(n)]
