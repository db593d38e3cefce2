"""The Forest stages' route plans for route_plan.py, with the loadout a player has by each stage:
what ranking "A" in every earlier stage buys, spent skills first (as the boss arena tests do)."""


def shuttle(frame, a, b, speed, right=True):
    """x (or y) of a shuttling platform that starts at a (heading to b) or at b (heading back),
    frame counted from the scene's first frame at 60 frames a second; returns (place, heading up)."""
    t = frame / 60.0
    period = 2 * (b - a) / speed
    u = (t % period) * speed
    if not right:
        u = (u + (b - a)) % (2 * (b - a))
    if u <= b - a:
        return a + u, True
    return b - (u - (b - a)), False


def near(a, b, speed, at, tol, heading=None, right=True):
    def test(frame):
        p, up = shuttle(frame, a, b, speed, right)
        return abs(p - at) <= tol and (heading is None or up == heading)
    return test


PLANS = {
    4: {"loadout": {"PlayerMaxHPLV": 1, "PlayerATKLV": 1, "PlayerDoubleJumpSkillLV": 1, "playerUnlockID": 4},
        "frames": 3700,
        "plan": [
            ("x", 33.0, ["stop"]),                                    # the dry dip: wait for the platform
            ("when", near(35.5, 42.5, 2.5, 35.6, 0.1, heading=True), ["go"]),
            ("x", 35.2, ["stop"]),
            ("when", near(35.5, 42.5, 2.5, 42.4, 0.1), ["go"]),
            ("x", 62.5, ["jump"], "ground"),                          # the step up
            ("x", 64.5, ["stop"], "ground"),                          # and shoot the chaser on it
            ("after", 60, ["go"]),
            ("x", 82.5, ["stop"]),                                    # the first water
            ("when", near(85.5, 94.5, 2.5, 85.6, 0.1, heading=True), ["go"]),
            ("x", 85.2, ["stop"]),
            ("when", near(85.5, 94.5, 2.5, 94.4, 0.1), ["go"]),
            ("x", 118.5, ["stop"]),                                   # the long crossing
            ("when", near(121.5, 133.5, 2.5, 121.6, 0.1, heading=True), ["go"]),
            ("x", 121.2, ["stop"]),
            ("when", near(121.5, 133.5, 2.5, 133.0, 0.15), ["go", "jump"]),
            ("x", 135.5, ["stop"], "ground"),
            ("when", near(136.5, 148.5, 2.5, 148.3, 0.15, right=False), ["go"]),
            ("x", 189.5, ["jump"], "ground"),                         # the spikes
            ("x", 205.0, ["stop"]),                                   # the lift
            ("when", near(1.3, 5.7, 2, 1.35, 0.05, heading=False), ["go", "jump"]),
            ("x", 207.8, ["stop"]),
            ("when", near(1.3, 5.7, 2, 5.6, 0.05), ["go"]),
        ]},
    5: {"loadout": {"PlayerMaxHPLV": 2, "PlayerATKLV": 1, "PlayerHurtTimeLV": 1, "PlayerDoubleJumpSkillLV": 1,
                    "PlayerSprintSkillLV": 1, "playerUnlockID": 5},
        "frames": 3100,
        "plan": [
            ("x", 63.0, ["stop"], "ground"),                          # on the first ledge: meet the hopper
            ("after", 70, ["go"]),
            ("x", 162.5, ["stop"]),                                   # the ride off the high ledge
            ("when", near(165.5, 178.5, 2.5, 165.6, 0.1, heading=True), ["go"]),
            ("x", 166.0, ["stop"]),
            ("when", near(165.5, 178.5, 2.5, 178.3, 0.1), ["go"]),
            ("x", 194.8, ["jump"], "ground"),                         # up onto the floors over the spikes
            ("x", 212.0, ["stop"], "ground"),                         # off them: meet the hopper waiting
            ("after", 100, ["go"]),
        ]},
    6: {"loadout": {"PlayerMaxHPLV": 2, "PlayerATKLV": 2, "PlayerHurtTimeLV": 1, "PlayerSpeedLV": 1,
                    "PlayerDoubleJumpSkillLV": 1, "PlayerSprintSkillLV": 1, "playerUnlockID": 6},
        "frames": 6000,
        "plan": [
            ("x", -87.5, ["stop"]),                                   # the platform ride
            ("when", near(-84.5, -79.5, 2.5, -84.4, 0.1, heading=True), ["go"]),
            ("x", -84.8, ["stop"]),
            ("when", near(-84.5, -79.5, 2.5, -79.7, 0.1), ["go"]),
            ("x", -38.6, ["stop"], "ground"),                         # on the ledge: meet the hopper
            ("after", 70, ["go"]),
            ("x", -6.0, ["stop"]),                                    # where BossArena002 starts
            ("script", "tests/e2e/boss_arena002_win.txt", 40),        # and its fight
        ]},
}
