#!/usr/bin/env python3
"""Finds an input script that wins a boss arena headless, by a greedy search over dodges.

The runner walks to a standing point, holds shoot and stands there; whenever the run shows the
player losing HP, the search tries each dodge (a jump, a double jump, a step either way) at
each of a range of frames before that hit and keeps the one that delays the next hit longest.
It stops when the boss falls (the summary reports clear=1) or no dodge helps. Where the boss
lands on the runner (Boss003's slam, RETURNING), the step aside walks back to the standing point
once the boss has slid off, so the runner stays within the bullets' reach (about 17 units) of a
boss that ends its hops anywhere from x 152 to 184.

  python3 tools/boss_scripts/boss_script_search.py ARENA OUT.txt [FRAMES]

ARENA is 1 to 8; LOADOUTS (upgrade levels, the save a player would have by then) must stay
the same as tests/e2e/boss_arena_e2e_test.cpp's table. Re-run after changing a boss or the player.
"""
import concurrent.futures, os, re, shutil, sqlite3, subprocess, sys, tempfile

EXE = os.environ.get('BURST_EXE', os.path.join(os.path.dirname(__file__), '..', '..', 'build', 'release', 'burstrunner'))

LOADOUTS = {
    1: {"PlayerMaxHPLV": 1, "PlayerDoubleJumpSkillLV": 1, "playerUnlockID": 3},
    2: {"PlayerMaxHPLV": 2, "PlayerATKLV": 2, "PlayerHurtTimeLV": 1, "PlayerSpeedLV": 1,
        "PlayerDoubleJumpSkillLV": 1, "PlayerSprintSkillLV": 1, "playerUnlockID": 6},
    3: {"PlayerMaxHPLV": 3, "PlayerATKLV": 4, "PlayerHurtTimeLV": 2, "PlayerInvincibleTimeLV": 1,
        "PlayerSpeedLV": 2, "PlayerDoubleJumpSkillLV": 1, "PlayerSprintSkillLV": 1,
        "PlayerBackJumpSkillLV": 1, "PlayerEnergyBurstSkillLV": 1, "playerUnlockID": 9},
    4: {"PlayerMaxHPLV": 5, "PlayerATKLV": 6, "PlayerHurtTimeLV": 2, "PlayerInvincibleTimeLV": 1,
        "PlayerSpeedLV": 2, "PlayerDoubleJumpSkillLV": 1, "PlayerSprintSkillLV": 1,
        "PlayerBackJumpSkillLV": 1, "PlayerAutoShootSkillLV": 1, "PlayerEnergyBurstSkillLV": 1,
        "playerUnlockID": 12},
    5: {"PlayerMaxHPLV": 7, "PlayerATKLV": 8, "PlayerHurtTimeLV": 3, "PlayerInvincibleTimeLV": 2,
        "PlayerSpeedLV": 3, "PlayerDoubleJumpSkillLV": 1, "PlayerSprintSkillLV": 1,
        "PlayerBackJumpSkillLV": 1, "PlayerAutoShootSkillLV": 1, "PlayerEnergyBurstSkillLV": 1,
        "playerUnlockID": 15},
    6: {"PlayerMaxHPLV": 8, "PlayerATKLV": 10, "PlayerHurtTimeLV": 4, "PlayerInvincibleTimeLV": 3,
        "PlayerSpeedLV": 4, "PlayerDoubleJumpSkillLV": 1, "PlayerSprintSkillLV": 1,
        "PlayerBackJumpSkillLV": 1, "PlayerAutoShootSkillLV": 1, "PlayerEnergyBurstSkillLV": 2,
        "playerUnlockID": 18},
    7: {"PlayerMaxHPLV": 10, "PlayerATKLV": 10, "PlayerHurtTimeLV": 6, "PlayerInvincibleTimeLV": 5,
        "PlayerSpeedLV": 6, "PlayerDoubleJumpSkillLV": 1, "PlayerSprintSkillLV": 1,
        "PlayerBackJumpSkillLV": 1, "PlayerAutoShootSkillLV": 1, "PlayerEnergyBurstSkillLV": 2,
        "playerUnlockID": 21},
    8: {"PlayerMaxHPLV": 10, "PlayerATKLV": 10, "PlayerHurtTimeLV": 8, "PlayerInvincibleTimeLV": 7,
        "PlayerSpeedLV": 8, "PlayerDoubleJumpSkillLV": 1, "PlayerSprintSkillLV": 1,
        "PlayerBackJumpSkillLV": 1, "PlayerAutoShootSkillLV": 1, "PlayerEnergyBurstSkillLV": 3,
        "playerUnlockID": 24},
}

# Where the runner stands: frames of holding a direction from the end of the start countdown.
PLANS = {1: {"run": 175, "dir": "Right"}, 2: {"run": 155, "dir": "Right"},
         3: {"run": 270, "dir": "Right"}, 4: {"run": 150, "dir": "Left"},
         5: {"run": 106, "dir": "Right"}, 6: {"run": 115, "dir": "Right"},
         7: {"run": 112, "dir": "Right"}, 8: {"run": 108, "dir": "Right"}}

START = 185  # the start countdown is over

# Arenas whose boss lands where the runner stands (Boss003's slam): a step aside returns to the
# standing point RETURN_AFTER frames later.
RETURNING = {3}
RETURN_AFTER = 150



def dodges(arena):
    """The dodges; a step ends with a one-frame tap toward the boss, so the runner faces it again."""
    face = "Button" + PLANS[arena]["dir"]

    def step(button):
        return lambda f: [(f, "down", button), (f + 12, "up", button), (f + 13, "down", face), (f + 14, "up", face)]

    def step_back(button, back):
        # Out from under the colossus's slam and, once it has slid off, back to the standing
        # point: stepping aside every slam would walk the runner out of the bullets' reach.
        return lambda f: step(button)(f) + [(f + RETURN_AFTER, "down", back), (f + RETURN_AFTER + 12, "up", back)]

    moves = {
        "jump": lambda f: [(f, "click", "ButtonJump")],
        "double": lambda f: [(f, "click", "ButtonJump"), (f + 14, "click", "ButtonJump")],
        "left": step("ButtonLeft"),
        "right": step("ButtonRight"),
    }
    if arena in RETURNING:
        moves["left"] = step_back("ButtonLeft", "ButtonRight")
    return moves


def write_save(folder, loadout):
    db = sqlite3.connect(os.path.join(folder, "save.db"))
    db.execute("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")
    for k, v in loadout.items():
        db.execute("INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)", (k, int(v)))
    db.commit()
    db.close()


def script_text(arena, events):
    lines = ["burstrunner-input 1 scene=BossArena%03d seed=1" % arena]
    for f, kind, button in sorted(events, key=lambda e: (e[0], e[1] != "up")):
        lines.append("%d %s %s" % (f, kind, button))
    return "\n".join(lines) + "\n"


# Arena 4's blizzard pushes the player right for 3.4 s of every 16 s loop of the fight (from
# 9.1 s after discovery): the runner walks left into it for 0.3 s of every second it blows.
BLIZZARD = {4: {"discovery": None, "loop": 16.0, "start": 9.1, "end": 12.5}}


def discovery_frame(arena, save_dir, events):
    write_save(save_dir, LOADOUTS[arena])
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(script_text(arena, events))
        path = f.name
    out = subprocess.run([EXE, "--headless", "--frames", "900", "--input", path, "--save-dir", save_dir,
                          "--watch", "Boss.Boss%03d.FindPlayer" % arena, "--watch-every", "1"],
                         capture_output=True, text=True).stdout
    os.unlink(path)
    m = re.search(r"frame=(\d+) \S+FindPlayer=true", out)
    return int(m.group(1)) if m else None


def base_events(arena, save_dir=None, frames=0):
    plan = PLANS[arena]
    button = "Button" + plan["dir"]
    ev = [(START, "down", "ButtonShoot"), (START, "down", button), (START + plan["run"], "up", button)]
    wind = BLIZZARD.get(arena)
    if wind and save_dir:
        f0 = discovery_frame(arena, save_dir, ev)
        k = 0
        while f0 is not None:
            t = wind["start"]
            while t < wind["end"]:
                f = f0 + int((k * wind["loop"] + t) * 60)
                if f > frames:
                    return ev
                ev += [(f, "down", "ButtonLeft"), (f + 18, "up", "ButtonLeft")]
                t += 1.0
            k += 1
    return ev


def run(arena, events, frames, save_dir, after=0):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(script_text(arena, events))
        path = f.name
    out = subprocess.run([EXE, "--headless", "--frames", str(frames), "--input", path, "--save-dir", save_dir,
                          "--watch", "Player_root.PlayerController.HP,Player_root.PlayerController.isDead",
                          "--watch-every", "1"], capture_output=True, text=True).stdout
    os.unlink(path)
    hp = {}
    for m in re.finditer(r"frame=(\d+) Player_root.PlayerController.HP=([-\d.e+]+)", out):
        hp[int(m.group(1))] = float(m.group(2))
    cleared = re.search(r"clear=1", out) is not None
    first_hit = None
    last = None
    for fr in sorted(hp):
        if last is not None and hp[fr] < last and fr > after:
            first_hit = fr
            break
        last = hp[fr]
    return cleared, first_hit, out


def search(arena, frames):
    save_dir = tempfile.mkdtemp()
    events = base_events(arena, save_dir, frames)
    fixed_until = 0
    for _ in range(200):
        write_save(save_dir, LOADOUTS[arena])
        cleared, hit, out = run(arena, events, frames, save_dir, fixed_until)
        if cleared and (hit is None or hit > frames - 1):
            return events, True
        if hit is None:
            return events, cleared
        trials = []
        for name, make in dodges(arena).items():
            for d in range(4, 60, 4):
                f = hit - d
                if f > max(fixed_until, START + PLANS[arena]["run"] + 2):
                    trials.append((events + make(f), f))

        def score(trial):
            # Each run gets a save of its own, so the trials can run side by side.
            folder = tempfile.mkdtemp()
            try:
                write_save(folder, LOADOUTS[arena])
                _, h, _ = run(arena, trial[0], frames, folder, fixed_until)
            finally:
                shutil.rmtree(folder, ignore_errors=True)
            return (frames + 1 if h is None else h), trial[0], trial[1]

        best = None
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
            for result in pool.map(score, trials):
                if best is None or result[0] > best[0]:
                    best = result
        if best is None or best[0] <= hit:
            # Nothing avoids this hit: take it and go on from there.
            fixed_until = hit
            sys.stderr.write("hit at %d cannot be dodged\n" % hit)
            continue
        events = best[1]
        fixed_until = best[2]
        sys.stderr.write("dodged the hit at %d (next %d)\n" % (hit, best[0]))
    return events, False


if __name__ == "__main__":
    arena = int(sys.argv[1])
    frames = int(sys.argv[3]) if len(sys.argv) > 3 else 6000
    events, ok = search(arena, frames)
    with open(sys.argv[2], "w") as f:
        f.write(script_text(arena, events))
    print("cleared" if ok else "not cleared")
