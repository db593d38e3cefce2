#!/usr/bin/env python3
"""Writes assets/scenes/Stage023.json: Core, a gauntlet of every enemy kind of the game, met in
rooms of their own kind first and then mixed, with only two first-aid kits (one at each
checkpoint); spike pits, drop floors and mirrors from the stage before between the rooms."""
from core_common import (Map, head, text, title, scenery, goal, flier, mirror, drop_row, enemy, patroller,
                         dasher, kit, checkpoint, shuttle, write, set_monsters)

m = Map(-30, 960)
m.ground(-30, -12, 14)           # the tower wall behind the start
m.pillar(40, 42, 2)              # the patroller's pen
m.pillar(54, 56, 2)
m.pillar(88, 100, 1)             # the charged shooter's step
m.pit(116, 125)                  # drop floors between the shooters and the checkpoint
m.water(176, 183)                # a pool under a flier
m.pit(236, 245)                  # drop floors into the mixed rooms
m.pillar(256, 262, 2)            # a shooter's ledge
m.spikes(284, 287, 0)
m.pillar(310, 318, 2)            # the last turret's ledge
m.pit(352, 373)                  # drop floors under a flying chaser, a shooter at the far side
m.spikes(392, 395, 0)
m.pillar(400, 408, 2)            # the ring turret's ledge
m.spikes(408, 412, 0)            # under the dasher
m.pillar(426, 432, 1)            # the second charged shooter's step
m.pit(446, 463)                  # drop floors up and down between route fliers
m.pit(575, 601)                  # a ride over spikes between route fliers, a shooter at the far end
m.pillar(612, 618, 1)            # three steps up, an enemy on each
m.pillar(618, 624, 2)
m.pillar(624, 632, 3)
m.spikes(632, 636, 0)
m.pit(644, 669)                  # drop floors under a dasher and a flying chaser
m.pillar(690, 692, 2)            # the last patroller's pen
m.pillar(702, 704, 2)
m.pit(762, 787)                  # a ride under flying chasers, a charged shooter on the far ledge
m.pillar(787, 795, 2)
m.pillar(803, 807, 2)            # pillars over spikes, a turret on each
m.spikes(807, 811, 0)
m.pillar(811, 815, 3)
m.spikes(815, 819, 0)
m.pillar(819, 823, 2)
m.pit(832, 857)                  # drop floors under two dashers
m.ground(940, 960, 14)           # the far wall

G = "Enemies"
enemies = [
    # walkers
    enemy("Chaser01", "Enemy001", 20, 0),
    enemy("Guard01", "Enemy001Guard", 28, 0),
    patroller("Patroller01", 48, 0),
    enemy("Hopper01", "Enemy008", 64, 0),
    enemy("Hopper02", "Enemy008", 70, 0),
    # shooters
    enemy("Shooter01", "Enemy003", 82, 0),
    enemy("Charged01", "Enemy011", 96, 1),
    enemy("Shielded01", "Enemy010", 108, 0),
    # fliers and chasers that explode
    enemy("Bat01", "Enemy002", 146, 4.0),
    flier("Flier01", 154, 1.0, dx=6),
    enemy("Bomber01", "Enemy012", 164, 0),
    enemy("Bomber02", "Enemy012", 170, 0),
    flier("Flier02", 177, 2.6, dx=5, speed=2),
    enemy("Sack01", "Enemy004", 190, 0.65),
    # turrets and the dasher
    enemy("Turret01", "Enemy007", 202, 0),
    enemy("Ring01", "Enemy013", 214, 0),
]
enemies += dasher("Dasher01", 226, 2.2, G)
enemies += [
    # mixed rooms
    enemy("Chaser02", "Enemy001", 252, 0),
    enemy("Shooter02", "Enemy003", 260, 2),
    enemy("Bat02", "Enemy002", 270, 4.2),
    enemy("Charged02", "Enemy011", 280, 0),
    enemy("Sack02", "Enemy004", 292, 0.65),
    enemy("Shielded02", "Enemy010", 300, 0),
    enemy("Bomber03", "Enemy012", 306, 0),
    enemy("Ring02", "Enemy013", 315, 2),
    enemy("Hopper03", "Enemy008", 326, 0),
]
enemies += dasher("Dasher02", 334, 2.4, G)
enemies += [enemy("Turret02", "Enemy007", 342, 0)]
enemies += [
    # the last rooms: everything over drop floors and spikes
    enemy("Bat03", "Enemy002", 362, 4.4),
    enemy("Shooter03", "Enemy003", 377, 0),
    enemy("Bomber04", "Enemy012", 384, 0),
    enemy("Bomber05", "Enemy012", 388, 0),
    enemy("Ring03", "Enemy013", 405, 2),
]
enemies += dasher("Dasher03", 414, 2.6, G)
enemies += [
    enemy("Shielded03", "Enemy010", 420, 0),
    enemy("Charged03", "Enemy011", 430, 1),
    enemy("Sack03", "Enemy004", 437, 0.65),
    enemy("Sack04", "Enemy004", 441, 0.65),
    flier("Flier03", 449, 3.6, dx=6, speed=3),
    flier("Flier04", 456, 1.2, dy=3, vspeed=1.4),
    enemy("Turret03", "Enemy007", 470, 0),
    enemy("Chaser03", "Enemy001", 482, 0),
    enemy("Chaser04", "Enemy001", 487, 0),
    enemy("Guard02", "Enemy001Guard", 496, 0),
    enemy("Hopper04", "Enemy008", 502, 0),
    # the hall: bombers and fliers closing in while the turrets fire
    enemy("Bomber06", "Enemy012", 524, 0),
    enemy("Bomber07", "Enemy012", 530, 0),
    enemy("Bat04", "Enemy002", 536, 4.4),
    enemy("Ring04", "Enemy013", 545, 0),
    enemy("Bat05", "Enemy002", 550, 4.6),
    enemy("Charged04", "Enemy011", 557, 0),
    # the ride, the steps, the last floors and the last room
    flier("Flier05", 581, 3.2, dx=6, speed=3),
    flier("Flier06", 592, 1.6, dy=3, vspeed=1.4),
    enemy("Shooter04", "Enemy003", 606, 0),
    enemy("Shielded04", "Enemy010", 616, 1),
    enemy("Turret04", "Enemy007", 622, 2),
    enemy("Ring05", "Enemy013", 629, 3),
    enemy("Bat06", "Enemy002", 660, 4.6),
]
enemies += dasher("Dasher04", 652, 3.0, G)
enemies += [
    enemy("Chaser05", "Enemy001", 680, 0),
    enemy("Chaser06", "Enemy001", 685, 0),
    patroller("Patroller02", 697, 0),
    enemy("Guard03", "Enemy001Guard", 710, 0),
    enemy("Sack05", "Enemy004", 716, 0.65),
    enemy("Hopper05", "Enemy008", 724, 0),
    enemy("Hopper06", "Enemy008", 730, 0),
    # the last tower
    enemy("Bat07", "Enemy002", 770, 4.6),
    enemy("Bat08", "Enemy002", 780, 4.6),
    enemy("Charged05", "Enemy011", 792, 2),
    enemy("Ring06", "Enemy013", 806.2, 2),
    enemy("Turret05", "Enemy007", 814.2, 3),
    enemy("Shooter05", "Enemy003", 822.2, 2),
]
enemies += dasher("Dasher05", 840, 3.0, G) + dasher("Dasher06", 850, 3.0, G)
enemies += [
    enemy("Bomber08", "Enemy012", 868, 0),
    enemy("Bomber09", "Enemy012", 873, 0),
    enemy("Shielded05", "Enemy010", 884, 0),
    enemy("Sack06", "Enemy004", 892, 0.65),
    flier("Flier07", 898, 1.2, dx=8),
    enemy("Guard04", "Enemy001Guard", 912, 0),
    enemy("Hopper07", "Enemy008", 918, 0),
]

course = drop_row("Drop1", [117, 120, 123]) + drop_row("Drop2", [237, 240, 243]) + [mirror("Mirror1", 296)]
course += drop_row("Drop3", [(354, 0), (358.5, 1), (363, 0), (367.5, 1), (372, 0)])
course += drop_row("Drop4", [(447.5, 0), (451.5, 1.5), (455.5, 2.5), (459.5, 1.5), (462, 0)])
course += [mirror("Mirror2", 466)]
course += [shuttle("Ride1", 577.5, 598.5, -0.3, speed=3)]
course += drop_row("Drop5", [(646, 0), (650, 1), (654, 0), (658, 1), (662, 0), (666.5, 0)])
course += [shuttle("Ride2", 764.5, 784.5, -0.3, speed=3)]
course += drop_row("Drop6", [(834, 0), (838, 1), (842, 0), (846, 1), (850, 0), (854, 1), (856.5, 0)])
items = [
    checkpoint("CheckPoint", 132), kit("FirstAidKit", 136),
    checkpoint("CheckPoint2", 230), kit("FirstAidKit2", 233),
    checkpoint("CheckPoint3", 346),
    checkpoint("CheckPoint4", 566), kit("FirstAidKit3", 569),
    checkpoint("CheckPoint5", 752),
]
signs = [
    title(6, "第二十三關 核心 · Stage 23 Core"),
    text("WalkSign", 16, 3.6, "守衛之路 The guards' road"),
    text("ShootSign", 78, 4.0, "射手 Shooters"),
    text("FlySign", 140, 4.8, "飛的 會爆的 Fliers and bombers"),
    text("TurretSign", 196, 4.0, "砲台 Turrets"),
    text("MixSign", 248, 4.6, "全部一起 All of them"),
    text("LastSign", 348, 5.0, "最後的考驗 The last test"),
    text("HallSign", 516, 4.6, "大廳 The hall"),
    text("RideSign", 571, 4.4, "搭平台 Ride across"),
    text("TowerSign", 756, 5.0, "最後的塔 The last tower"),
]
pylons = [(-8, 0), (10, 0), (34, 0), (60, 0), (76, 0), (104, 0), (128, 0), (142, 0), (160, 0), (186, 0),
          (208, 0), (232, 0), (250, 0), (276, 0), (304, 0), (322, 0), (338, 0), (350, 0), (380, 0), (404, 2), (418, 0), (444, 0), (476, 0), (494, 0), (508, 0), (520, 0), (540, 0), (562, 0), (604, 0), (628, 3), (640, 0), (676, 0), (700, 0), (736, 0), (748, 0), (758, 0), (790, 2), (800, 0), (828, 0), (862, 0), (880, 0), (904, 0), (924, 0)]
vents = [(2, 0), (24, 0), (74, 0), (112, 0), (150, 0), (196, 0), (220, 0), (266, 0), (290, 0), (330, 0), (376, 0), (398, 0), (436, 0), (474, 0), (490, 0), (528, 0), (560, 0), (608, 0), (638, 0), (674, 0), (720, 0), (756, 0), (826, 0), (864, 0), (888, 0), (920, 0)]

objects = head(23, (-4, 0.7), 107, 122)
objects += [m.level(),
            {"name": G, "children": enemies},
            {"name": "Course", "children": course},
            {"name": "Items", "children": items},
            goal(930, 0),
            scenery(pylons, vents, signs)]
set_monsters(objects)
write(23, "Stage 23, Core: a gauntlet of every enemy kind, first in rooms of a kind (walkers: a chaser, a guard, "
          "a penned patroller, hoppers; shooters: timed, charged on a step, shielded; fliers and the chasers "
          "that explode, a bursting sack; turrets, a ring turret and a lock-on dasher), then all of them mixed "
          "over drop floors, ledges, spikes and a mirror; then the last rooms: a flying chaser over drop "
          "floors with a shooter at the far side, bombers behind, a ring turret on a ledge and a dasher over "
          "spikes, shooters and sacks, route fliers over floors up and down, chasers and a guard; a hall of bombers and flying chasers under a ring turret "
          "and a charged shooter; a ride over spikes between route fliers; three steps with an enemy on each; "
          "drop floors under a dasher; a room of walkers; the last tower: a ride under flying chasers to a "
          "charged shooter, pillars with a turret on each, floors under two dashers, bombers, a shielded "
          "shooter, a sack, a flier, a guard and a hopper; five checkpoints and only three first-aid kits.",
      objects)
