#!/usr/bin/env python3
"""Writes the world palette variants of the stage furniture templates (assets/templates/).

Each piece is drawn once in light neutral greys; a variant is the base template with the
renderer colour of the world multiplied in, named <Piece><World> ("BoxForest"). A piece gets
variants for the world that introduces it (see CONTENT.md) and every later one. Run it after
adding a piece or changing a palette; it rewrites only the variant files.
"""
import json
import os

WORLDS = [  # in stage order, with the tint that gives their palette
    ("Meadow", "#c4e89a"), ("Forest", "#86d8c4"), ("Ruins", "#f0cf94"), ("Snow", "#bfe0ff"),
    ("Quarry", "#ebbd6e"), ("Factory", "#bcc6d0"), ("Skyfort", "#cdb6f2"), ("Core", "#f59a8a"),
]

# piece: (first world, renderers to tint: "" is the template's root, otherwise a child path)
PIECES = {
    "Box": ("Meadow", [""]),
    "FlyPlatform": ("Forest", ["Platform"]),
    "MovingPlatform": ("Forest", ["Platform"]),
    "Trampoline": ("Forest", ["Look"]),
    "DropFloor": ("Forest", ["Floor", "Cracked", "Falling"]),
    "BulletSwitch": ("Ruins", ["Switch", "Pressed"]),
    "Gate": ("Ruins", ["Panel"]),
    "Mirror": ("Ruins", [""]),
    "DoorSwitch": ("Ruins", ["Base"]),
    "SwitchDoor": ("Ruins", [""]),
    "ExitDoor": ("Ruins", [""]),
    "FallDownTrap": ("Ruins", ["Block/Look"]),
    "Conveyor": ("Snow", ["Belt"]),
    "ShakeLedge": ("Snow", [""]),
}


def variant(piece, world, tint, paths):
    tinted = [{"type": "SpriteRenderer", "color": tint}]
    out = {"_about": "%s in the %s palette (tools/furniture_palettes.py)." % (piece, world),
           "name": piece, "template": piece}
    if "" in paths:
        out["components"] = tinted
    children = [p for p in paths if p]
    if children:
        out["overrides"] = {p: {"components": tinted} for p in children}
    return out


def main():
    folder = os.path.join(os.path.dirname(__file__), "..", "assets", "templates")
    names = [w for w, _ in WORLDS]
    for piece, (first, paths) in PIECES.items():
        for world, tint in WORLDS[names.index(first):]:
            path = os.path.join(folder, piece + world + ".json")
            with open(path, "w") as f:
                json.dump(variant(piece, world, tint, paths), f, ensure_ascii=False)
                f.write("\n")


if __name__ == "__main__":
    main()
