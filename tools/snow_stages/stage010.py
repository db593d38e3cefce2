#!/usr/bin/env python3
"""Writes assets/scenes/Stage010.json: Snowfield, flying chasers and wind ledges (conveyor belts)."""
from snow_common import (Map, head, text, title, scenery, goal, wind, flier, kit_and_checkpoint, write,
                         set_monsters)

m = Map(-30, 940)
m.ground(-30, -12, 14)           # the ice cliff behind the start
m.ground(44, 48, -1)             # a trench the first wind ledge lies flush in
m.ground(54, 58, -1)             # and the second, blowing against the runner
m.water(66, 76)                  # a pool crossed on a wind ledge
m.spikes(124, 140, 0)            # a spike bed under two ledges against the wind
m.ground(146, 160, 2)            # a snow bank with a flier over it
m.water(178, 196)                # a long pool, two wind ledges carrying the runner over
m.spikes(236, 258, 0)            # ledges climbing over spikes
m.ground(258, 266, 1)
m.ground(330, 334, -1)           # a flush wind ledge against the runner under three fliers
m.water(346, 362)                # a pool, two wind ledges with the runner
m.ground(370, 390, 2)            # a snow bank with a shooter on it
m.spikes(398, 420, 0)            # three ledges against the wind over spikes
m.water(460, 481)                # the last pool, three wind ledges
m.water(540, 576)                # a long crossing on four wind ledges, two with and two against the runner
m.ground(590, 612, 2)            # a bank with a penned patroller
m.spikes(640, 663, 0)            # three ledges against the wind over spikes, fliers over them
m.ground(676, 680, -1)           # a flush wind ledge at the runner's back
m.water(700, 716)                # a last pool, two wind ledges
m.ground(791, 795, -1)           # the last part: a flush wind ledge against the runner under fliers
m.water(808, 826)                # a pool on three wind ledges blowing both ways
m.spikes(838, 856, 0)            # two ledges over spikes, one against the runner, one with
m.ground(916, 940, 14)           # the far cliff

furniture = [
    wind("Wind01", 46, 0, 3),         # on flat ground: the wind carries the runner on
    wind("Wind02", 56, 0, -2.5),      # against the runner: keep running
    wind("Wind03", 71, 1, 3),         # over the pool, blowing to the far bank
    wind("Wind04", 128, 1.5, -2),     # over the spike bed, against the runner
    wind("Wind05", 136, 1.5, -2),
    wind("Wind06", 183, 1, 3),        # over the long pool, with the runner
    wind("Wind07", 191, 1.5, 3),
    wind("Wind08", 239, 1.5, 2.5),    # a climb over spikes
    wind("Wind09", 246, 3, 2.5),
    wind("Wind10", 253, 2, -2),
    wind("Wind11", 332, 0, -3),
    wind("Wind12", 350, 1, 3),
    wind("Wind13", 358, 2, 3),
    wind("Wind14", 402, 1.5, -2),
    wind("Wind15", 409, 2.5, -2),
    wind("Wind16", 416, 1.5, -2),
    wind("Wind17", 464, 1, 3),
    wind("Wind18", 471, 2.5, 3),
    wind("Wind19", 478, 1.2, 3),
    wind("Wind20", 544, 1, 3),
    wind("Wind21", 551, 2, -2),
    wind("Wind22", 558, 1.5, 3),
    wind("Wind23", 566, 2.5, -2),
    wind("Wind24", 572, 1.5, 3),
    {"name": "Crate03", "template": "BoxSnow", "position": [596, 2.5]},
    {"name": "Crate04", "template": "BoxSnow", "position": [607, 2.5]},
    wind("Wind25", 644, 1.5, -2.5),
    wind("Wind26", 651, 2.5, -2.5),
    wind("Wind27", 658, 1.5, -2.5),
    wind("Wind28", 678, 0, 3),
    wind("Wind29", 704, 1, 3),
    wind("Wind30", 711, 1.5, 3),
    wind("Wind31", 793, 0, -3),
    wind("Wind32", 812, 1, 3),
    wind("Wind33", 818, 2, -2),
    wind("Wind34", 824, 1.2, 3),
    wind("Wind35", 842, 1.5, -2.5),
    wind("Wind36", 850, 2.5, 2.5),
    {"name": "Crate01", "template": "BoxSnow", "position": [272, 0.5]},
    {"name": "Crate02", "template": "BoxSnow", "position": [284, 0.5]},
]
enemies = [
    flier("Flier01", 26, 2.5),                 # alone, on flat ground: it comes down to the runner
    flier("Flier02", 84, 3.0),                 # a pair after the pool
    flier("Flier03", 92, 1.5),
    {"name": "Chaser01", "template": "Enemy001", "position": [100, 0]},
    flier("Flier04", 154, 4.5),                # over the snow bank
    {"name": "Shooter01", "template": "Enemy003", "position": [170, 0]},
    flier("Flier05", 190, 4.0),                # over the long pool: shoot it from the ledges
    {"name": "Hopper01", "template": "Enemy008", "position": [204, 0]},
    {"name": "Hopper02", "template": "Enemy008", "position": [210, 0]},
    flier("Flier06", 246, 5.5),                # over the climb
    flier("Flier07", 262, 4.5),
    {"name": "Patroller01", "template": "Enemy005", "position": [278, 0.55]},   # penned between crates
    flier("Flier08", 296, 3.0),
    {"name": "Chaser02", "template": "Enemy001", "position": [304, 0]},
    flier("Flier09", 312, 2.0),
    flier("Flier10", 326, 4.0),                # three over the flush ledge against the runner
    flier("Flier11", 334, 2.0),
    flier("Flier12", 340, 5.0),
    flier("Flier13", 380, 5.0),                # over the bank, a shooter on it
    {"name": "Shooter02", "template": "Enemy003", "position": [387, 2]},
    flier("Flier14", 409, 6.0),                # over the ledges against the wind
    {"name": "Hopper03", "template": "Enemy008", "position": [430, 0]},
    flier("Flier15", 436, 3.0),
    {"name": "Hopper04", "template": "Enemy008", "position": [440, 0]},
    flier("Flier16", 471, 5.5),                # over the last pool
    flier("Flier17", 492, 2.5),
    {"name": "Chaser03", "template": "Enemy001", "position": [500, 0]},
    flier("Flier18", 508, 3.5),
    flier("Flier19", 552, 5.0),                # over the long crossing
    flier("Flier20", 566, 5.5),
    {"name": "Patroller02", "template": "Enemy005", "position": [601, 2.55]},  # penned on the bank
    flier("Flier21", 604, 5.5),
    flier("Flier22", 646, 5.5),                # over the spikes
    flier("Flier23", 656, 6.0),
    {"name": "Shooter03", "template": "Enemy003", "position": [690, 0]},
    {"name": "Hopper05", "template": "Enemy008", "position": [726, 0]},
    {"name": "Hopper06", "template": "Enemy008", "position": [732, 0]},
    flier("Flier24", 745, 3.0),                # the last three
    flier("Flier25", 752, 1.8),
    {"name": "Chaser04", "template": "Enemy001", "position": [760, 0]},
    flier("Flier26", 768, 4.0),
    flier("Flier27", 792, 3.5),                # over the flush ledge
    flier("Flier28", 800, 2.0),
    flier("Flier29", 818, 5.0),                # over the pool
    flier("Flier30", 848, 5.5),                # over the spikes
    {"name": "Chaser05", "template": "Enemy001", "position": [866, 0]},
    {"name": "Hopper07", "template": "Enemy008", "position": [872, 0]},
    flier("Flier31", 880, 3.0),
]
items = kit_and_checkpoint(1, 108) + kit_and_checkpoint(2, 218) + kit_and_checkpoint(3, 446) + kit_and_checkpoint(4, 620)
signs = [
    title(6, "第十關 雪原 · Stage 10 Snowfield"),
    text("FlierSign", 18, 4.6, "飛行追擊者會飛近 Fliers come for you: shoot them"),
    text("WindSign", 44, 3.2, "風之台 會推動你 Wind ledges carry you"),
    text("AgainstSign", 126, 4.2, "逆風 繼續跑 Against the wind: keep running"),
    text("ClimbSign", 232, 4.2, "順風而上 Ride the wind up"),
    text("CrossSign", 532, 4.2, "風向會變 The wind turns"),
]
firs = [(-8, 0), (10, 0), (34, 0), (62, 0), (80, 0), (104, 0), (118, 0), (150, 2), (166, 0), (200, 0), (214, 0),
        (228, 0), (262, 1), (290, 0), (308, 0), (322, 0), (342, 0), (366, 0), (376, 2), (394, 0), (426, 0),
        (444, 0), (456, 0), (486, 0), (498, 0), (514, 0), (528, 0), (536, 0), (582, 0), (594, 2), (618, 0), (632, 0),
        (668, 0), (686, 0), (696, 0), (722, 0), (738, 0), (756, 0), (776, 0), (786, 0), (804, 0), (832, 0), (862, 0), (876, 0), (892, 0), (906, 0)]
rocks = [(2, 0), (22, 0), (52, 0), (96, 0), (143, 0), (174, 0), (206, 0), (268, 0), (300, 0), (318, 0), (364, 0), (392, 0), (424, 0), (452, 0), (488, 0), (518, 0), (586, 0), (626, 0), (670, 0), (720, 0), (742, 0), (782, 0), (800, 0), (830, 0), (860, 0), (886, 0), (910, 0)]

objects = head(10, (-4, 0.7), 107, 122)
objects += [m.level(),
            {"name": "Enemies", "children": enemies},
            {"name": "Furniture", "children": furniture},
            {"name": "Items", "children": items},
            goal(900, 0),
            scenery(firs, rocks, signs)]
set_monsters(objects)
write(10, "Stage 10, Snowfield: a flying chaser met alone on flat ground, then in pairs, over a snow bank, over "
          "pools and over a climb; wind ledges (conveyor belts) met flush with the ground with and against the "
          "runner, then over a pool, over a spike bed against the runner and as a climb over spikes; chasers, "
          "shooters, hoppers and a penned patroller from before; a last part of all of it (three fliers over a "
          "ledge against the runner, pools, a shooter on a bank, three ledges against the wind over spikes); a long "
          "crossing on wind ledges blowing both ways, a penned patroller on a bank, spikes under fliers, a last "
          "pool; a flush ledge against the runner under fliers, a pool and spikes on ledges blowing both ways, "
          "the last chaser, hopper and flier; four checkpoints, each with a first-aid kit.",
      objects)
