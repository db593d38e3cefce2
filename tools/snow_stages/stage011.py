#!/usr/bin/env python3
"""Writes assets/scenes/Stage011.json: Snowfield, charged shooters, jittering ledges and lobbed shots."""
from snow_common import (Map, head, text, title, scenery, goal, wind, jitter, flier, charged, lobber,
                         kit_and_checkpoint, write, set_monsters)

m = Map(-30, 1060)
m.ground(-30, -12, 14)           # the ice cliff behind the start
m.water(48, 60)                  # a pool crossed on two jittering ledges
m.spikes(122, 146, 0)            # a spike bed crossed on four jittering ledges
m.water(172, 186)                # a pool with a wind ledge
m.ground(192, 204, 2)            # a snow bank with a lobbing shooter on it
m.water(228, 248)                # a long pool of jittering ledges
m.ground(288, 300, 1)
m.spikes(332, 356, 0)            # the last part: jittering ledges over spikes
m.water(374, 392)                # a pool with a wind ledge and a jittering ledge
m.ground(406, 418, 2)            # a bank with a charged shooter on it
m.water(440, 454)                # a last pool of jittering ledges
m.spikes(512, 530, 0)            # jittering ledges over spikes up to a bank
m.ground(530, 546, 2)            # the bank, a charged shooter at its far end
m.water(566, 586)                # jittering ledges and a wind ledge over a pool
m.spikes(650, 669, 0)            # three jittering ledges over spikes
m.ground(684, 696, 2)            # a bank with a lobber on it
m.water(704, 716)                # the last pool
m.spikes(766, 790, 0)            # the last part: four jittering ledges over spikes
m.water(814, 834)                # a pool of jittering ledges and a wind ledge
m.ground(864, 880, 2)            # a bank with a charged shooter at its far end
m.spikes(906, 926, 0)            # four more jittering ledges over spikes
m.water(976, 990)                # a last pool of two jittering ledges
m.ground(1046, 1060, 14)         # the far cliff

furniture = [
    jitter("Jitter01", 51.5, 1.0),       # over the first pool
    jitter("Jitter02", 56.5, 1.5),
    jitter("Jitter03", 125, 1.0),        # over the spike bed
    jitter("Jitter04", 130, 2.0),
    jitter("Jitter05", 135, 1.5),
    jitter("Jitter06", 140, 2.0),
    wind("Wind01", 179, 1.0, 3),         # over the second pool, from the last stage
    jitter("Jitter07", 231, 1.0),        # the long pool
    jitter("Jitter08", 236, 1.8),
    jitter("Jitter09", 241, 1.0),
    jitter("Jitter10", 246, 1.5),
    jitter("Jitter11", 335, 1.2),
    jitter("Jitter12", 340, 2.2),
    jitter("Jitter13", 345, 1.4),
    jitter("Jitter14", 350, 2.4),
    wind("Wind02", 379, 1.0, 3),
    jitter("Jitter15", 387, 1.8),
    jitter("Jitter16", 444, 1.0),
    jitter("Jitter17", 449.5, 1.6),
    jitter("Jitter18", 515, 1.2),
    jitter("Jitter19", 520, 2.2),
    jitter("Jitter20", 525, 1.4),
    jitter("Jitter21", 570, 1.0),
    jitter("Jitter22", 575, 1.8),
    wind("Wind03", 581, 1.0, 3),
    jitter("Jitter23", 654, 1.5),
    jitter("Jitter24", 659, 2.5),
    jitter("Jitter25", 664, 1.5),
    jitter("Jitter26", 707.5, 1.0),
    jitter("Jitter27", 712.5, 1.6),
    jitter("Jitter28", 769, 1.2),
    jitter("Jitter29", 774, 2.2),
    jitter("Jitter30", 779, 1.2),
    jitter("Jitter31", 784, 2.2),
    jitter("Jitter32", 817, 1.0),
    wind("Wind04", 823, 1.5, 3),
    jitter("Jitter33", 830, 1.2),
    jitter("Jitter34", 909, 1.5),
    jitter("Jitter35", 914, 2.5),
    jitter("Jitter36", 919, 1.5),
    jitter("Jitter37", 924, 2.0),
    jitter("Jitter38", 979.5, 1.0),
    jitter("Jitter39", 985, 1.6),
]
enemies = [
    charged("Sniper01", 30),                    # alone on flat ground: its sight narrows before the shot
    lobber("Lobber01", 76),                     # alone: its shots arc over a runner close to it
    flier("Flier01", 90, 3.0),
    charged("Sniper02", 98),                    # behind the flier
    charged("Sniper03", 156),                   # past the spike bed, a lobber behind it
    lobber("Lobber02", 164),
    flier("Flier02", 180, 4.0),                 # over the wind ledge
    lobber("Lobber03", 201, 2),                 # on the snow bank
    charged("Sniper04", 256),                   # facing the landing of the long pool
    lobber("Lobber04", 262),
    {"name": "Hopper01", "template": "Enemy008", "position": [272, 0]},
    flier("Flier03", 276, 3.0),
    {"name": "Hopper02", "template": "Enemy008", "position": [280, 0]},
    charged("Sniper05", 297, 1),                # the last bank
    flier("Flier04", 306, 2.5),
    flier("Flier05", 362, 3.0),                 # the last part: a charged shooter behind a flier
    charged("Sniper06", 366),
    lobber("Lobber05", 400),                    # past the pool
    charged("Sniper07", 416, 2),                # on the bank
    {"name": "Hopper03", "template": "Enemy008", "position": [426, 0]},
    flier("Flier06", 430, 3.0),
    {"name": "Hopper04", "template": "Enemy008", "position": [432, 0]},
    charged("Sniper08", 466),                   # a charged shooter with a lobber behind it
    lobber("Lobber06", 474),
    flier("Flier07", 484, 2.5),
    charged("Sniper09", 544, 2),                # at the bank's far end
    flier("Flier08", 538, 5.0),
    lobber("Lobber07", 556),
    charged("Sniper10", 596),                   # past the pool, a lobber behind it
    lobber("Lobber08", 604),
    {"name": "Hopper05", "template": "Enemy008", "position": [630, 0]},
    {"name": "Hopper06", "template": "Enemy008", "position": [636, 0]},
    flier("Flier09", 640, 3.0),
    charged("Sniper11", 676),                   # past the spikes
    lobber("Lobber09", 694, 2),                 # on the bank
    flier("Flier10", 724, 3.0),
    flier("Flier11", 730, 2.0),
    charged("Sniper12", 742),
    lobber("Lobber10", 800),                    # the last part: a lobber past the spikes
    flier("Flier12", 806, 3.0),
    charged("Sniper13", 846),                   # past the pool, a lobber behind it
    lobber("Lobber11", 854),
    flier("Flier13", 870, 5.0),
    charged("Sniper14", 878, 2),                # at the bank's far end
    {"name": "Hopper07", "template": "Enemy008", "position": [890, 0]},
    {"name": "Hopper08", "template": "Enemy008", "position": [896, 0]},
    charged("Sniper15", 940),                   # the last charged shooter and lobber
    lobber("Lobber12", 948),
    flier("Flier14", 956, 2.5),
    charged("Sniper16", 1000),                  # past the last pool
    flier("Flier15", 1008, 3.0),
    lobber("Lobber13", 1014),
]
items = kit_and_checkpoint(1, 106) + kit_and_checkpoint(2, 212) + kit_and_checkpoint(3, 318) + kit_and_checkpoint(4, 612) + kit_and_checkpoint(5, 752)
signs = [
    title(6, "第十一關 雪原 · Stage 11 Snowfield"),
    text("SniperSign", 20, 4.4, "準星變紅就會射擊 When the sight turns red, it fires"),
    text("JitterSign", 44, 3.4, "搖晃的冰台 Shaky ice ledges"),
    text("LobSign", 66, 4.0, "拋射彈 靠近避開 Lobbed shots fly over you up close"),
    text("BedSign", 116, 4.2, "一步一步 Step by step"),
]
firs = [(-8, 0), (10, 0), (38, 0), (64, 0), (84, 0), (110, 0), (150, 0), (168, 0), (196, 2), (210, 0),
        (222, 0), (252, 0), (268, 0), (294, 1), (312, 0), (328, 0), (360, 0), (370, 0), (396, 0), (410, 2), (422, 0),
        (436, 0), (460, 0), (480, 0), (492, 0), (506, 0), (534, 2), (552, 0), (562, 0), (590, 0), (622, 0),
        (644, 0), (672, 0), (688, 2), (700, 0), (720, 0), (736, 0), (752, 0), (762, 0), (796, 0), (810, 0), (840, 0), (858, 0), (868, 2), (886, 0),
        (900, 0), (932, 0), (952, 0), (964, 0), (972, 0), (996, 0), (1012, 0), (1024, 0), (1036, 0)]
rocks = [(2, 0), (24, 0), (70, 0), (102, 0), (118, 0), (160, 0), (188, 0), (216, 0), (284, 0), (314, 0), (358, 0), (402, 0), (420, 0), (458, 0), (488, 0), (550, 0), (600, 0), (626, 0), (680, 0), (734, 0), (764, 0), (792, 0), (838, 0), (884, 0), (930, 0), (960, 0), (994, 0), (1020, 0)]

objects = head(11, (-4, 0.7), 120, 135)
objects += [m.level(),
            {"name": "Enemies", "children": enemies},
            {"name": "Furniture", "children": furniture},
            {"name": "Items", "children": items},
            goal(1030, 0),
            scenery(firs, rocks, signs)]
set_monsters(objects)
write(11, "Stage 11, Snowfield: a charged shooter met alone on flat ground (its sight narrows and turns red a "
          "second before it fires), jittering ice ledges over a pool, a lobbing shooter alone; then a charged "
          "shooter behind a flier, four jittering ledges over a spike bed, a charged shooter with a lobber behind "
          "it, a wind ledge under a flier, a lobber on a bank; a long pool of jittering ledges to a charged "
          "shooter and a lobber, hoppers and fliers; a last part of all of it (jittering ledges over spikes, pools, "
          "a charged shooter on a bank, a lobber behind a charged shooter); jittering ledges up to a bank with a "
          "charged shooter, a pool, jittering ledges over spikes, a lobber on a bank, a last pool and the last "
          "charged shooter; a last part of jittering ledges over spikes, a pool, charged shooters with lobbers "
          "behind them and on a bank, a last pool; five checkpoints, each with a first-aid kit.", objects)
