"""The heroes' motions. Each hero brings a stance, a way of waiting and a pose of triumph.

`body.solve` explains the channels.
"""

from kit.motion import keyed, looped, squash

LAGS = {"head": 0.05, "left": 0.04, "off_tool": 0.08, "tool": 0.02}

READY = dict(
    hips_at=(0, -0.035, 0), hips=(0, -14, 0), chest=(5, 2, 0), head=(-5, 11, 0),
    right=(0.72, -0.38, 0.42), tool=(10, 0, 13), left=(0.5, -0.42, 0.5),
    step_left=(0.045, 0, 0.06), step_right=(0.05, 0, -0.06), toe_left=(0, 6, 0), toe_right=(0, 28, 0))

AT_EASE = dict(
    hips_at=(0, -0.008, 0), chest=(-3, 0, 0), right=(0.82, -0.36, 0.3), tool=(2, 0, 8), left=(0.52, -0.82, 0.08),
    step_left=(0.015, 0, 0), step_right=(0.015, 0, 0), toe_left=(0, 14, 0), toe_right=(0, 14, 0))

AIRBORNE = dict(step_left=(0.03, 0.13, 0.05), step_right=(0.04, 0.09, -0.13), toe_left=(25, 6, 0),
                toe_right=(50, 10, 0))
LUNGE = dict(step_left=(0.05, 0, -0.15), step_right=(0.04, 0, 0.17), toe_left=(12, 30, 0), toe_right=(0, 4, 0))


def battle_idle(ready):
    return looped("Default", 2.4, ready, [
        ("hips_at", (0, 0.016, 0), 2, 0), ("hips_at", (0.012, 0, 0), 1, 0), ("chest", (2.2, 0, 0), 2, -50),
        ("chest_size", (0.012, 0.008, 0.02), 2, -20), ("head", (2.4, 0, 0), 2, -110), ("head", (0, 0, 2), 1, -40),
        ("right", (0, 0.04, 0), 2, -70), ("left", (0, 0.07, 0.02), 2, -90), ("tool", (2.5, 0, 1), 2, -110),
        ("off_tool", (6, 0, 0), 2, -130)])


def home_idle(at_ease):
    return looped("HomeIdle", 6.0, at_ease, [
        ("hips_at", (0.018, 0, 0), 1, 0), ("hips", (0, 3, -2.2), 1, 0), ("hips_at", (0, 0.006, 0), 3, 0),
        ("chest", (1.6, 0, 0), 3, -40), ("chest", (0, 0, 3), 1, -25), ("chest_size", (0.015, 0.008, 0.025), 3, 0),
        ("head", (0, 11, 0), 1, 60), ("head", (0, 3.5, 0), 3, 180), ("head", (0, 0, 4), 1, -70),
        ("head", (2, 0, 0), 3, -100),
        ("left", (0.02, 0.02, 0.04), 3, -70), ("tool", (1, 0, 1.6), 1, -60), ("off_tool", (4, 0, 4), 2, 0)])


def sick(ready):
    slumped = dict(ready, hips_at=(0, -0.075, -0.03), hips=(6, -6, 0), chest=(15, 0, 0), head=(4, 4, 5),
                   right=(0.85, -0.05, 0.4), tool=(4, 0, 15), left=(0.35, -0.85, 0.4), toe_left=(0, -12, 0),
                   toe_right=(0, -8, 0))
    return looped("Sick", 3.0, slumped, [
        ("hips_at", (0.025, 0, 0), 1, 0), ("hips_at", (0, 0.012, 0), 3, 0), ("chest", (3, 0, 0), 3, -40),
        ("chest", (0, 0, 5), 1, -50),
        ("head", (0, 0, 8), 1, -100), ("head", (4, 0, 0), 1, -10), ("left", (0.08, 0, 0.1), 1, -120),
        ("tool", (2, 0, 3), 1, -70)])


def overhead_swing(ready, name="Attack1"):
    struck = dict(LUNGE, root_at=(0, 0, 0.42), hips_at=(0, -0.11, 0.03), hips=(10, 22, 0), chest=(17, 14, 0),
                  head=(-20, -26, 0), right=(0.3, -0.1, 0.95), tool=(96, 8, 0), left=(0.75, -0.1, -0.55))
    return keyed(name, ready, {
        0: {},
        0.2: dict(hips_at=(0, -0.11, -0.05), hips=(0, -32, 0), chest=(4, -16, 0), head=(0, 36, 0),
                  right=(0.85, 0.25, -0.1), tool=(-38, 0, 26), left=(0.2, -0.15, 0.9), root_size=squash(0.06)),
        0.39: dict(AIRBORNE, root_at=(0, 0.3, 0.2), hips_at=(0, 0, 0), hips=(-8, -24, 0), chest=(-14, -12, -8),
                   head=(8, 26, 0), right=(0.75, 0.65, 0), tool=(-62, 0, 24), left=(0.6, 0.1, 0.7),
                   root_size=squash(-0.07)),
        0.5: dict(struck, root_size=squash(0.1)),
        0.58: dict(struck, tool=(101, 8, 0), hips_at=(0, -0.09, 0.04)),
        0.74: dict(struck, tool=(93, 8, 0)),
        0.9: dict(AIRBORNE, root_at=(0, 0.09, 0.17), tool=(34, 0, 16)),
        1.0: dict(hips_at=(0, -0.07, 0), tool=(2, 0, 13)),
        1.1: {}}, LAGS)


def spin_and_thrust(ready):
    whirl = dict(AIRBORNE, hips_at=(0, 0, 0), right=(1, 0.05, 0.1), tool=(0, 0, 82), left=(1, 0.1, 0), head=(-4, 18, 0))
    thrust = dict(LUNGE, root=(0, 360, 0), root_at=(0, 0, 0.5), hips_at=(0, -0.1, 0.05), hips=(6, 34, 0),
                  chest=(10, 22, 0), head=(-12, -46, 0), right=(0.75, 0.05, 0.65), tool=(84, 3, 0),
                  left=(0.9, 0.25, -0.3))
    return keyed("Attack2", ready, {
        0: {},
        0.2: dict(root=(0, -32, 0), hips_at=(0, -0.12, 0), chest=(12, -22, 0), head=(-8, 42, 0),
                  right=(0.8, -0.3, -0.4), tool=(-20, 0, 62), left=(0, -0.2, 0.8), root_size=squash(0.07)),
        0.4: dict(whirl, root=(0, 150, 0), root_at=(0, 0.3, 0.08), root_size=squash(-0.05)),
        0.59: dict(root=(0, 345, 0), root_at=(0, 0.02, 0.16), hips_at=(0, -0.1, -0.04), chest=(0, -20, 0),
                   head=(0, 30, 0), right=(0.7, -0.25, -0.45), tool=(78, 0, 6), left=(0.3, 0, 0.9)),
        0.7: dict(thrust, root_size=(-0.03, -0.04, 0.08)),
        0.95: dict(thrust, root_at=(0, 0, 0.54), tool=(80, 3, 0)),
        1.1: dict(AIRBORNE, root=(0, 360, 0), root_at=(0, 0.1, 0.22), tool=(34, 0, 16)),
        1.2: dict(root=(0, 360, 0), hips_at=(0, -0.07, 0), tool=(2, 0, 13)),
        1.3: dict(root=(0, 360, 0))}, LAGS)


def magic(ready):
    gathered = dict(hips_at=(0, -0.09, 0), hips=(0, 0, 0), chest=(12, 0, 0), head=(10, 0, 0), right=(0.45, -0.35, 0.8),
                    tool=(22, 0, 10), left=(-0.1, -0.2, 0.7))
    raised = dict(root_at=(0, 0.12, 0), hips_at=(0, 0, 0), hips=(0, 8, 0), chest=(-10, 6, -9), head=(-10, -12, 4),
                  right=(0.72, 0.62, 0.35), tool=(8, 0, 13), left=(0.95, 0, 0.1), step_left=(0.01, 0.08, -0.07),
                  step_right=(0, 0, 0), toe_left=(48, 6, 0), toe_right=(30, 8, 0))
    return keyed("Magic", ready, {
        0: {},
        0.25: gathered,
        0.48: dict(gathered, tool=(30, 0, -4), right=(0.3, -0.3, 0.9), chest=(13, 8, 0)),
        0.68: dict(gathered, hips_at=(0, -0.13, 0), tool=(14, 0, 26), chest=(17, -10, 0), root_size=squash(0.08)),
        0.85: dict(raised, root_at=(0, 0.2, 0), root_size=squash(-0.08)),
        1.0: dict(raised, root_at=(0, 0.22, 0)),
        1.2: raised,
        1.36: dict(hips_at=(0, -0.08, 0), root_size=squash(0.04)),
        1.5: {}}, LAGS)


def flinch(distance):
    return dict(root_at=(0, 0.05, -distance), hips_at=(0, -0.03, -0.03), chest=(-20, 8, 5), head=(-14, 0, -8),
                right=(0.85, 0.1, 0.45), tool=(-16, 0, 30), left=(0.7, 0.3, 0.6), step_left=(0.04, 0.09, 0.16),
                toe_left=(-35, 6, 0))


def damaged(ready):
    return keyed("Damaged", ready, {
        0: {},
        0.1: flinch(0.2),
        0.2: flinch(0.26),
        0.36: dict(root_at=(0, 0, -0.18), hips_at=(0, -0.1, -0.02), chest=(16, 0, 0), head=(10, 6, 3),
                   tool=(20, 0, 16)),
        0.6: {}}, LAGS)


def stunned(ready, build):
    seated = dict(root_at=(0, 0, -0.2), hips_at=(0, 0.17 - build.hips, 0), hips=(-14, 0, 0), chest=(20, 0, 4),
                  head=(6, 0, 13), right=(0.7, -0.75, 0.1), tool=(0, -50, 84), left=(0.65, -0.8, 0.1),
                  off_tool=(0, 0, 70), hook=(-65, 0, 0), step_left=(0.1, 0, 0.36), step_right=(0.1, 0, 0.36),
                  toe_left=(-68, 20, 0), toe_right=(-68, 24, 0))
    return keyed("Stunned", ready, {
        0: {},
        0.14: flinch(0.12),
        0.3: dict(flinch(0.18), root_at=(0, 0.14, -0.18), hips=(-20, 0, 0), step_right=(0.06, 0.14, 0.2),
                  toe_right=(-40, 10, 0)),
        0.48: dict(seated, chest=(-4, 0, 0), head=(-14, 0, 0), tool=(0, -30, 60), root_size=squash(0.12)),
        0.62: dict(seated, root_at=(0, 0.05, -0.2), chest=(26, 0, 0), head=(14, 0, 4)),
        0.74: dict(seated, head=(10, 0, 16)),
        0.9: seated}, LAGS)


def win(ready, triumph):
    final = dict(AT_EASE, hips=(0, 0, 0), head=(0, 0, 0), root=(0, 360, 0)) | triumph
    crouched = dict(hips_at=(0, -0.13, 0), chest=(16, 0, 0), left=(0.5, -0.6, -0.3), root_size=squash(0.09))
    return keyed("Win", ready, {
        0: {},
        0.22: dict(crouched, root=(0, -20, 0)),
        0.52: dict(AIRBORNE, root=(0, 190, 0), root_at=(0, 0.48, 0), hips_at=(0, 0, 0), chest=(-8, 0, 0),
                   right=(0.85, 0.4, 0.2), tool=(0, 0, 22), left=(0.85, 0.5, 0.1), root_size=squash(-0.07)),
        0.8: dict(crouched, root=(0, 360, 0)),
        1.05: dict(final, root_at=(0, 0.09, 0), root_size=squash(-0.05)),
        1.22: dict(final, root_size=squash(0.035)),
        1.4: final,
        1.6: final}, LAGS)


def hero_clips(build, ready, at_ease, triumph):
    """All of a hero's motions, from the channels in which that hero differs."""
    ready = READY | ready
    return [battle_idle(ready), home_idle(AT_EASE | at_ease), sick(ready), overhead_swing(ready),
            spin_and_thrust(ready), magic(ready), damaged(ready), stunned(ready, build), win(ready, triumph)]
