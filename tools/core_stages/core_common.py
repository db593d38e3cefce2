"""The Core's own part of its stage writers (Stage022 to Stage024): its palette, colours and
scenery (pylons and vents), its pillars, drop-floor rows and patrollers, on the shared pieces of
tools/stage_writer.py (the tile map with spike pits, drop floors, mirrors, falling traps with
their trigger areas, room views, the enemies of every kind, kits and checkpoints, signs and the
StageCommonCore head), so the three stages look and read alike."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from stage_writer import ASSETS, World, checkpoint, dasher, enemy, flier, kit, write  # noqa: E402
import stage_writer  # noqa: E402


class Map(stage_writer.Map):
    PALETTE = stage_writer.palette("CoreGround", "CoreMetal")

    def pillar(self, a, b, h):
        """A column of plating rising to h, standing in whatever is around it."""
        self.ground(a, b, h)


CORE = World("Core", text="#ffe9d2", outline="#2a0806", tall=("Pylon", "CorePylon", -0.2, 1.1),
             low=("Vent", "CoreVent"), boss="Boss008", post="#5a1e16")
head, text, title, scenery, goal = CORE.head, CORE.text, CORE.title, CORE.scenery, CORE.goal
gate_with_switch, mirror, plate_with_door, fall_trap = (CORE.gate_with_switch, CORE.mirror,
                                                        CORE.plate_with_door, CORE.fall_trap)
drop_floor, shuttle, set_monsters = CORE.drop_floor, CORE.shuttle, CORE.set_monsters


def drop_row(prefix, points, y=0):
    """Drop floors named prefix01, prefix02, ... at each x (or (x, y)) of `points`."""
    out = []
    for i, p in enumerate(points):
        x, yy = p if isinstance(p, tuple) else (p, y)
        out.append(drop_floor("%s%02d" % (prefix, i + 1), x, yy))
    return out


def patroller(name, x, y=0, speed=None):
    o = enemy(name, "Enemy005", x, y + 0.55)
    if speed is not None:
        o["components"] = [{"type": "Enemy005", "Speed": speed}]
    return o
