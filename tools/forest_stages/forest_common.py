"""The Forest's own part of its stage writers (Stage004 to Stage006): its palette, colours and
scenery (pines and ferns) on the shared pieces of tools/stage_writer.py, so the three stages look
alike."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from stage_writer import World, count_templates, write  # noqa: E402
import stage_writer  # noqa: E402


class Map(stage_writer.Map):
    PALETTE = stage_writer.palette("ForestGround", "ForestSoil")
    TOP = 12      # the wood's maps are two units lower than the later worlds'
    BOTTOM = -10


FOREST = World("Forest", text="#f2fff8", outline="#123a33", tall=("Pine", "ForestPine", -0.3, 1.3),
               low=("Fern", "ForestFern"))
head, text, title, scenery, goal = FOREST.head, FOREST.text, FOREST.title, FOREST.scenery, FOREST.goal
shuttle, drop_floor = FOREST.shuttle, FOREST.drop_floor
