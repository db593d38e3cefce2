#!/usr/bin/env python3
"""Turns a stage plan (what to press where) into an input script for tests/e2e/routes/.

A plan is a list of steps taken in order. Each step waits for a moment in the run (the player's
x passing a point, optionally on the ground, or a number of frames after the step before) and
then presses buttons. The run is traced with the level bot's tracer (build/tools/stage_bot,
which prints the player every frame) from a save holding the loadout, so the frames found are
the frames of the run the route replays. Shoot and right are held from the end of the start
countdown unless a step lets them go.

  python3 tools/forest_stages/route_plan.py STAGE   (writes tests/e2e/routes/StageNNN.txt)

Until the level bot records the Forest stages itself, its plans live in plans.py beside this.
"""
import os, re, sqlite3, subprocess, sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
TRACER = os.environ.get("BURST_TRACER", os.path.join(ROOT, "build", "tools", "stage_bot"))
START = 185
LINE = re.compile(r"^\s*(\d+) x=\s*(-?[\d.]+) y=\s*(-?[\d.]+) vy=\s*(-?[\d.]+) HP=\s*(-?[\d.]+) K=(\d+) dead=(\d) clr=(\d) gnd=(\d)")

PRESS = {"jump": [("click", "ButtonJump")], "stop": [("up", "ButtonRight")], "go": [("down", "ButtonRight")],
         "left": [("up", "ButtonRight"), ("down", "ButtonLeft")], "unleft": [("up", "ButtonLeft")],
         "sprint": [("click", "ButtonSprint")], "noshoot": [("up", "ButtonShoot")], "shoot": [("down", "ButtonShoot")]}


def trace(scene, events, loadout, frames):
    lines = ["burstrunner-input 1 scene=%s seed=1" % scene]
    for f, kind, button in sorted(events, key=lambda e: (e[0], e[1] != "up")):
        lines.append("%d %s %s" % (f, kind, button))
    text = "\n".join(lines) + "\n"
    path = "/tmp/route_plan_%d.txt" % os.getpid()
    with open(path, "w") as f:
        f.write(text)
    r, w = os.pipe()
    pid = os.fork()
    if pid == 0:
        # The tracer keeps its save in /tmp/trace-save-<its pid>: lay the loadout there first.
        folder = "/tmp/trace-save-%d" % os.getpid()
        os.makedirs(folder, exist_ok=True)
        db = sqlite3.connect(os.path.join(folder, "save.db"))
        db.execute("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")
        for k, v in loadout.items():
            db.execute("INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)", (k, int(v)))
        db.commit()
        db.close()
        os.close(r)
        os.dup2(w, 1)
        os.execv(TRACER, [TRACER, scene, path, str(frames), "1"])
    os.close(w)
    out = b""
    while True:
        chunk = os.read(r, 1 << 16)
        if not chunk:
            break
        out += chunk
    os.waitpid(pid, 0)
    subprocess.run(["rm", "-rf", "/tmp/trace-save-%d" % pid])
    rows = {}
    for line in out.decode().splitlines():
        m = LINE.match(line)
        if m:
            f = int(m.group(1))
            rows[f] = dict(x=float(m.group(2)), y=float(m.group(3)), hp=float(m.group(5)), k=int(m.group(6)),
                           dead=m.group(7) == "1", clear=m.group(8) == "1", ground=m.group(9) == "1")
    return text, rows


def build(scene, plan, loadout, frames):
    events = [(START, "down", "ButtonShoot"), (START, "down", "ButtonRight")]
    cursor = START
    for step in plan:
        text, rows = trace(scene, events, loadout, frames)
        kind = step[0]
        if kind == "after":
            f = cursor + step[1]
        elif kind == "script":  # ("script", FILE, wait): FILE's presses, its frame 185 put `wait` from now
            f = cursor + step[2]
            with open(os.path.join(ROOT, step[1])) as src:
                for line in src.read().splitlines()[1:]:
                    g, k, b = line.split()
                    if (k, b) != ("down", "ButtonShoot"):
                        events.append((int(g) - START + f, k, b))
            cursor = f
            continue
        elif kind == "when":  # ("when", test(frame), presses): the first frame from now the test passes
            f = next(g for g in range(cursor + 1, frames + 1) if step[1](g))
        else:  # ("x", X, presses[, "ground"]) or ("xl", X, ...) for x at or left of X
            f = None
            for g in range(cursor + 1, frames + 1):
                row = rows.get(g)
                if not row:
                    continue
                ok = row["x"] >= step[1] if kind == "x" else row["x"] <= step[1]
                if ok and (len(step) < 4 or row["ground"]):
                    f = g
                    break
            if f is None:
                last = rows[max(rows)]
                sys.exit("step %r never happens (last x=%.2f y=%.2f dead=%s)" % (step, last["x"], last["y"], last["dead"]))
        presses = step[2]
        for p in presses:
            for k, b in PRESS[p]:
                events.append((f, k, b))
        cursor = f
    text, rows = trace(scene, events, loadout, frames)
    # Presses after the clear do nothing: a route ends with the clear.
    clear = next((f for f in sorted(rows) if rows[f]["clear"]), None)
    if clear is not None:
        text, rows = trace(scene, [e for e in events if e[0] <= clear], loadout, frames)
    return text, rows


def main():
    sys.path.insert(0, HERE)
    from plans import PLANS
    stage = int(sys.argv[1])
    p = PLANS[stage]
    scene = "Stage%03d" % stage
    text, rows = build(scene, p["plan"], p["loadout"], p["frames"])
    clear = next((f for f in sorted(rows) if rows[f]["clear"]), None)
    deaths = sum(1 for f in sorted(rows) if rows[f]["dead"] and not rows.get(f - 1, {}).get("dead"))
    last = rows[max(rows)]
    print("%s: clear at frame %s (%.2f s of play), deaths %d, kills %d, HP %.1f, x %.2f" % (
        scene, clear, (clear - START) / 60 if clear else -1, deaths, last["k"], last["hp"], last["x"]))
    show = os.environ.get("SHOW")  # "FROM-TO" prints the traced frames in that range
    if show:
        a, b = (int(v) for v in show.split("-"))
        for f in range(a, b + 1):
            if f in rows and (f - a) % int(os.environ.get("EVERY", "1")) == 0:
                print(f, rows[f])
    out = os.path.join(ROOT, "tests", "e2e", "routes", scene + ".txt")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
