#!/usr/bin/env python3
"""Writes assets/scenes/Stage013.json: Quarry, bursting bodies and shielded shooters."""
from quarry_common import (Map, head, text, title, scenery, goal, body, shooter, items, write, set_monsters)

m = Map(-30, 430)
m.ground(-30, -12, 14)           # the pit wall behind the start
m.water(100, 106)                # a sump after the first shooter
m.ground(130, 152, 2)            # a bench with a shooter on it
m.spikes(176, 181, 0)            # spikes before a lone body
m.water(210, 216)                # a second sump before the checkpoint
m.ground(234, 242, 2)            # a low bench with a body on it
m.ground(250, 262, 1)            # the step the staggered shooters stand on
m.ground(270, 284, 2)            # a bench with a body, then down over a spiked gap
m.pit(286, 290)
m.ground(352, 366, 2)            # the last part: a bench with a body and a shooter on it,
m.pit(370, 374)                  # a spiked gap after it
m.ground(412, 430, 14)           # the far wall

enemies = [
    body("Body01", 30, 0),                        # alone on flat ground: shoot it from afar
    body("Body02", 48, 0),
    body("Body03", 60, 0),                        # a pair a little apart
    shooter("Shooter01", 84, 0),                  # alone: wait for the shield to drop
    body("Body04", 122, 0),                       # at the foot of the bench
    shooter("Shooter02", 147, 2),                 # on the bench
    body("Body05", 164, 0),
    body("Body06", 166.5, 0),                     # two close together burst together
    body("Body07", 188, 0),                       # past the spikes, with room to land
    body("Body08", 196, 0),                       # in front of a shooter
    shooter("Shooter03", 202, 0, phase=1.0),
    body("Body09", 238, 2),                       # on the low bench
    shooter("Shooter04", 253, 1),
    shooter("Shooter05", 259, 1, phase=1.75),     # out of step with the first
    body("Body10", 277, 2),                       # on the bench over the spiked gap
    body("Body11", 296, 0),
    shooter("Shooter06", 304, 0, phase=0.5),
    body("Body12", 338, 0),                       # the last part: all of it together
    shooter("Shooter07", 346, 0, phase=0.5),
    body("Body13", 356, 2),
    shooter("Shooter08", 364, 2, phase=1.5),
    body("Body14", 384, 0),
    shooter("Shooter09", 392, 0),
]
signs = [
    title(6, "第十三關 採石場 · Stage 13 Quarry"),
    text("BodySign", 24, 3.6, "爆裂囊 死時八方噴射 遠處射擊 Bursting bodies: shoot from afar"),
    text("ShieldSign", 72, 3.8, "盾牌放下才能擊傷 Hit it when the shield drops"),
    text("PairSign", 156, 3.6, "一起爆裂 Two burst together"),
    text("StepSign", 244, 4.6, "兩個射手輪流 Two shooters take turns"),
    text("AllSign", 332, 4.2, "全部一起 All of it together"),
]
derricks = [(-8, 0), (12, 0), (40, 0), (70, 0), (94, 0), (116, 0), (136, 2), (158, 0), (184, 0), (220, 0),
            (232, 0), (266, 0), (292, 0), (312, 0), (334, 0), (358, 2), (380, 0), (398, 0)]
carts = [(2, 0), (24, 0), (54, 0), (110, 0), (142, 2), (172, 0), (226, 0), (256, 1), (300, 0), (330, 0), (378, 0)]

objects = head(13, (-4, 0.7), 54, 70)
objects += [m.level(),
            {"name": "Enemies", "children": enemies},
            items(("cp", 112, 0), ("kit", 116, 0), ("cp", 220, 0), ("kit", 224, 0), ("cp", 320, 0), ("kit", 326, 0)),
            goal(404, 0),
            scenery(derricks, carts, signs)]
set_monsters(objects)
write(13, "Stage 13, Quarry: bursting bodies met alone on flat ground, then in pairs, at the foot of a bench, "
          "past spikes and in front of a shooter; shielded shooters met alone (wait for the shield to drop), "
          "on a bench, then two out of step on one ledge; two sumps and a spiked gap; a last part with all of it "
          "together (bodies and shooters on the flat and on a bench, a spiked gap, a body and a shooter); "
          "three checkpoints, each with a first-aid kit.", objects)
