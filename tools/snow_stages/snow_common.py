"""The Snowfield's own part of its stage writers (Stage010 to Stage012): its palette, colours and
scenery (firs and rocks), its pools, its charged and lobbing shooters and its checkpoints with
their kits, on the shared pieces of tools/stage_writer.py (the tile map, wind ledges, jittering
ledges, flying chasers, signs, the StageCommonSnow head and the MonstersAmount count), so the
three stages look and read alike."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from stage_writer import World, checkpoint, kit, write  # noqa: E402
from stage_writer import chaser as flier  # noqa: E402
import stage_writer  # noqa: E402


class Map(stage_writer.Map):
    PALETTE = stage_writer.palette("SnowGround", "SnowIce")

    def pool(self, a, b, top):
        """A pool sunk in ground whose top is at `top`: its water one unit under the top, deep to
        y -2 (water() is the pool of ground at y 0)."""
        for x in range(a, b):
            self.cols[x] = ("ground", -2)
            for y in range(-2, top - 2):
                self.extra[(x, y)] = "w"
            self.extra[(x, top - 2)] = "~"


# The Snowfield's camera starts 0.8 over the spawn point, not at the fixed y 1.5 of the others.
SNOW = World("Snow", text="#f4fbff", outline="#1f3552", tall=("Fir", "SnowFir", -0.2, 1.2), low=("Rock", "SnowRock"),
             boss="Boss004", camera_y=lambda spawn: spawn[1] + 0.8)
head, text, title, scenery, goal = SNOW.head, SNOW.text, SNOW.title, SNOW.scenery, SNOW.goal
set_monsters = SNOW.set_monsters
# A wind ledge is the Snowfield's belt (ConveyorSnow) four units long, centred at x with its top at
# y, carrying the runner at `speed` (positive to the right); a left wind mirrors its belt.
wind, jitter = SNOW.conveyor, SNOW.jitter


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
    return [checkpoint("CheckPoint" + suffix, x, y), kit("FirstAidKit" + suffix, x + 4, y)]
