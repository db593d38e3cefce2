#!/usr/bin/env python3
"""Joins a run-up route and a boss arena's fight into one stage route.

    join_fight.py RUNUP ARENA_ROUTE STOP_FRAME OUT [--wait FRAMES] [--fire FRAMES] [--header TEXT]

The run-up (a stage_bot route of the stage with the arena's boss replaced by a goal past the
arena's start point) is kept up to STOP_FRAME, where every held button is let go: the runner
stands where the arena starts its own runner (pick STOP_FRAME so that it is there, on the ground).
After --wait frames (60: its shots are gone) the arena's fight follows, moved to start then, so
the colossus meets the runner as in the arena's own tested fight. What the run-up leaves behind in
the runner's shooting (where its fire cycle stands, and the shared random source its shots'
spread draws from) still tells in the fight, whose script has few HP to spare: --fire holds the
shoot button for that many frames while the runner waits (shots into the empty run-up); try a
few values and keep one with which `stage_bot replay OUT` wins the fight as the arena does.

For Stage009 this is the fallback when the bot's own solve of the whole stage (about 16 minutes
of solving on a busy machine) does not win the fight: the run-up of `stage009.py --runup` solved
by `stage_bot solve Stage009RunUp --profile sharp` from Stage009.save.json without its energy
burst, STOP_FRAME 1562 (the runner at x 124.0, where BossArena003 starts it), --wait 90 --fire 26
won the fight as the arena does (24 to 28 did; 0 to 22 and 30 lost it near its end, as did a stop
one frame early or late)."""
import sys


def lines_of(path):
    head, body = [], []
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#") or line.startswith("burstrunner-input"):
                if line.startswith("burstrunner-input"):
                    head.append(line)
                continue
            frame, rest = line.split(" ", 1)
            body.append((int(frame), rest))
    return head, body


def main(argv):
    args = [a for a in argv[1:]]
    wait = 60
    fire = 0
    header = None
    if "--fire" in args:
        i = args.index("--fire")
        fire = int(args[i + 1])
        del args[i:i + 2]
    if "--wait" in args:
        i = args.index("--wait")
        wait = int(args[i + 1])
        del args[i:i + 2]
    if "--header" in args:
        i = args.index("--header")
        header = args[i + 1]
        del args[i:i + 2]
    if len(args) != 4:
        sys.exit(__doc__)
    runup, arena, stop, out = args[0], args[1], int(args[2]), args[3]
    run_head, run = lines_of(runup)
    _, fight = lines_of(arena)
    held = []
    kept = []
    for frame, rest in run:
        if frame >= stop:
            break
        kept.append((frame, rest))
        action, button = rest.split(" ", 1)
        if action == "down" and button not in held:
            held.append(button)
        elif action == "up" and button in held:
            held.remove(button)
    kept += [(stop, "up " + b) for b in held]
    if fire:
        kept += [(stop + 5, "down ButtonShoot"), (stop + 5 + fire, "up ButtonShoot")]
    # The arena's fight starts with its first press (its countdown before that is the stage's run-up).
    first = fight[0][0]
    shift = stop + wait - first
    kept += [(frame + shift, rest) for frame, rest in fight]
    with open(out, "w") as f:
        f.write((header or run_head[0]) + "\n")
        f.write("# The run-up by stage_bot (sharp player) to frame %d, %d frames of shots into the run-up, then "
                "the arena's fight from frame %d (its frames moved by %d).\n" % (stop, fire, stop + wait, shift))
        for frame, rest in kept:
            f.write("%d %s\n" % (frame, rest))


if __name__ == "__main__":
    main(sys.argv)
