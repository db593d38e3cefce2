"""The Ruins' own part of its stage writers (Stage007 to Stage009): its palette, colours and
scenery (columns and glyph stones) on the shared pieces of tools/stage_writer.py (the tile map,
switches with their gates, mirrors, plates with their doors, falling traps with their trigger
areas, room views, signs and the StageCommonRuins head), so the three stages look and read alike."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from stage_writer import ASSETS, World, flier, room_view, write  # noqa: E402
import stage_writer  # noqa: E402


class Map(stage_writer.Map):
    PALETTE = stage_writer.palette("RuinsGround", "RuinsBrick")


RUINS = World("Ruins", text="#fff4dc", outline="#4a2410", tall=("Column", "RuinsColumn", -0.2, 1.2),
              low=("Glyph", "RuinsGlyphStone"), boss="Boss003")
head, text, title, scenery, goal = RUINS.head, RUINS.text, RUINS.title, RUINS.scenery, RUINS.goal
gate_with_switch, mirror, plate_with_door, fall_trap = (RUINS.gate_with_switch, RUINS.mirror,
                                                        RUINS.plate_with_door, RUINS.fall_trap)
set_monsters = RUINS.set_monsters
