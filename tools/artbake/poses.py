"""The poses that all bodies share. Bodies face right with their feet at the origin; angles turn clockwise."""

import math
from collections import namedtuple

Move = namedtuple("Move", "turn x y wide tall opacity", defaults=(0, 0, 0, 1, 1, 1))
# moves: part -> Move, where "root" is the whole body. cue: which frame events belong here. streak: a key of STREAKS.
Pose = namedtuple("Pose", "time moves cue streak")
Rig = namedtuple("Rig", "idle run death")

# A part follows its parent, wherever the two lie in the drawing order.
PARENTS = {
    "head": "body",
    "jaw": "head",
    "breath": "head",
    "arm": "body",
    "arm_off": "body",
    "glow": "arm",
    "cape": "body",
    "tail": "body",
    "wing": "body",
    "wing_far": "body",
}

# These parts are seen only in the poses that name them.
CONJURED = ("spell", "breath")

# Motion lines for a reach of 100, drawn about the origin of the first of these parts that the body has.
STREAKS = {
    "arc": (("arm", "head", "body"), "M10-100Q104-84 108 8Q106 30 96 44Q98-56 10-100Z"),
    "lines": (("arm", "head", "body"), "M20-26L125-20L20-20ZM40 24L120 18L40 18Z"),
    "wind": (("body",), "M-50-50L-125-46L-50-43ZM-62-24L-150-20L-62-17ZM-52 2L-112 6L-52 8Z"),
    "ring": (("body",), "M-100-24Q-120 12 0 14Q130 10 116-30Q104-6 0-4Q-96-4-100-24Z"),
    "dust": (("root",), "M50 0L58-26L68-8L86-40L88-10L116-24L104 0ZM-50 0L-70-20L-68-6L-90-12L-82 0Z"),
}

RELEASE, STRIKE = "release", "strike"
SHUT = Move(tall=0.18)


def pose(time, cue=None, streak=None, **moves):
    return Pose(time, {part: move if isinstance(move, Move) else Move(move) for part, move in moves.items()}, cue, streak)


def cycle(count, time, moves_at):
    """A loop; moves_at gets the sine and cosine of each frame's phase."""
    phases = (2 * math.pi * index / count for index in range(count))
    return [pose(time, **moves_at(round(math.sin(phase), 3), round(math.cos(phase), 3))) for phase in phases]


def squash(amount, **move):
    return Move(wide=1 + amount, tall=1 - amount, **move)


def wings(angle):
    return {"wing": angle, "wing_far": -0.6 * angle}


def gallop(angle):
    return {"foreleg": -angle, "foreleg_far": -0.6 * angle, "hindleg": angle, "hindleg_far": 0.6 * angle}


def stride(angle):
    return {"leg": -angle, "leg_off": angle}


def breathe(s, c):
    moves = dict(body=squash(0.018 * s), head=Move(1.5 * c, y=0.8 * s), arm=3 * s, arm_off=-3 * s, jaw=2 + 2 * s)
    return moves | wings(6 * c) | dict(cape=4 * c, tail=6 * c, glow=Move(wide=1 + 0.1 * c, tall=1 + 0.1 * c))


def hover(s, c):
    return wings(24 * c - 8) | dict(root=Move(y=4 * s), tail=7 * s, cape=5 * s, arm=5 * c, arm_off=-5 * c, jaw=3 + 3 * s)


def march(s, c):
    moves = dict(root=Move(y=-5 * abs(s)), body=7, head=-3, arm=14 * s, arm_off=-20 * s, cape=20 + 7 * c, tail=10 * c)
    return moves | wings(10 * c) | dict(leg=Move(-42 * s, y=-4 * max(c, 0)), leg_off=Move(42 * s, y=-4 * max(-c, 0)))


def bound(s, c):
    return gallop(38 * s) | wings(14 * c) | dict(root=Move(-5 * c, y=-4 - 4 * s), head=4 * c, tail=-12 * s)


def dying(*stages):
    """Three stages of the whole body, the last of which fades."""
    limp = dict(eyes=SHUT, jaw=16, tail=-14, **wings(-30))
    poses = [pose(0.1, **limp | stage) for stage in stages]
    return poses + [pose(0.14, **limp | stages[-1] | {"root": stages[-1]["root"]._replace(opacity=0.4)})]


TOPPLE = dying(
    dict(root=Move(-14, x=-4), head=-10, arm=-24, arm_off=30),
    dict(root=Move(-52, x=-2, y=-14), head=-8, arm=30, arm_off=50, leg=-24),
    dict(root=Move(-86, x=6, y=-22), head=6, arm=112, arm_off=10, leg=-14, cape=-24),
)
COLLAPSE = dying(
    dict(root=Move(-10, x=-6), head=-16),
    dict(root=squash(0.06, x=-10, y=5), head=8, **gallop(40)),
    dict(root=squash(0.14, x=-12, y=10), head=16, **gallop(78)),
)
PLUMMET = dying(dict(root=Move(-12, y=-4)), dict(root=Move(-34, x=16, y=2)), dict(root=Move(-76, x=44, y=-8, wide=0.85)))
MELT = dying(dict(root=squash(-0.14)), dict(root=squash(0.3)), dict(root=Move(wide=1.45, tall=0.3)))

RIGS = {
    "walker": Rig(cycle(4, 0.2, breathe), cycle(6, 0.08, march), TOPPLE),
    "beast": Rig(cycle(4, 0.2, breathe), cycle(6, 0.07, bound), COLLAPSE),
    "flyer": Rig(cycle(4, 0.12, hover), cycle(4, 0.08, lambda s, c: hover(s, c) | {"root": Move(8, y=3 * s)}), PLUMMET),
    "blob": Rig(
        cycle(4, 0.17, lambda s, c: breathe(s, c) | {"body": squash(0.045 * s), "head": 5 * c}),
        cycle(6, 0.08, lambda s, c: {"root": squash(-0.12 * s, y=-12 * max(s, 0)), "head": -6 * c}),
        MELT,
    ),
}

HIT = [pose(0.15, root=Move(-7, x=-6), head=-9, eyes=SHUT, arm=-14, arm_off=18, jaw=10)]

# What an attack, or any other animation that a body asks for, can look like.
ACTIONS = {
    "swing": [
        pose(0.09, root=Move(x=4), body=-9, arm=Move(-30, x=8, y=-12), arm_off=16, head=3),
        pose(0.05, root=Move(x=30, y=-5), body=2, arm=Move(-16, x=6, y=-10), cape=18, **stride(26)),
        pose(0.11, STRIKE, "arc", root=Move(x=54), body=13, arm=44, arm_off=26, head=-6, cape=24, **stride(30)),
        pose(0.1, root=Move(x=50), body=9, arm=52, arm_off=16, head=-4, cape=10, **stride(20)),
        pose(0.1, root=Move(x=20), body=3, arm=16),
    ],
    "thrust": [
        pose(0.1, root=Move(x=-6), body=-8, arm=Move(40, x=-12, y=-6), arm_off=-14),
        pose(0.05, root=Move(x=26), body=4, arm=Move(36, y=-6), cape=16, **stride(22)),
        pose(0.12, STRIKE, "lines", root=Move(x=52), body=12, arm=Move(30, x=10, y=-8), head=-8, cape=26, **stride(36)),
        pose(0.09, root=Move(x=44), body=7, arm=Move(30, x=4, y=-4), cape=12, **stride(22)),
        pose(0.1, root=Move(x=16), arm=12),
    ],
    "cleave": [
        pose(0.08, root=squash(0.08, x=4), arm=-24),
        pose(0.09, root=Move(-6, x=32, y=-30), arm=Move(-36, x=10, y=-16), arm_off=30, cape=-10, **stride(34)),
        pose(0.12, STRIKE, "arc", root=squash(0.06, x=56), body=18, arm=46, arm_off=36, cape=40, **stride(30)),
        pose(0.1, root=Move(x=52), body=11, arm=50, cape=14, **stride(18)),
        pose(0.1, root=Move(x=20, y=-4), arm=14),
    ],
    "whirl": [
        pose(0.08, root=squash(0.08), body=10, arm=-30, arm_off=30),
        pose(0.06, None, "ring", root=Move(x=38, y=-10, wide=-1), arm=30, arm_off=70, cape=20),
        pose(0.12, STRIKE, "ring", root=Move(x=70, y=-6), body=8, arm=24, arm_off=80, cape=16, **stride(34)),
        pose(0.1, root=Move(x=60), body=10, arm=36, arm_off=30, **stride(20)),
        pose(0.1, root=Move(x=22), arm=10),
    ],
    "punch": [
        pose(0.12, root=Move(x=-4), body=-10, arm=Move(16, x=-10), arm_off=-10),
        pose(0.05, root=Move(x=34), body=5, arm=Move(x=2), **stride(20)),
        pose(0.13, STRIKE, "lines", root=Move(x=62), body=14, arm=Move(-14, x=12), arm_off=24, head=-8, **stride(30)),
        pose(0.09, root=Move(x=52), body=6, arm=Move(x=4), **stride(16)),
        pose(0.1, root=Move(x=18)),
    ],
    "cast": [
        pose(0.09, body=-6, arm=-14, arm_off=16, glow=Move(wide=1.4, tall=1.4)),
        pose(0.08, RELEASE, root=Move(x=6), body=6, arm=34, cape=14, glow=Move(wide=1.9, tall=1.9)),
        pose(0.09, root=Move(x=10), body=9, arm=42, arm_off=30, cape=20, spell=Move(x=20, wide=0.8, tall=0.8)),
        pose(0.12, STRIKE, root=Move(x=8), body=6, arm=34, arm_off=20, cape=10, spell=Move(x=44, wide=1.2, tall=1.2)),
        pose(0.1, body=2, arm=12),
    ],
    "summon": [
        pose(0.09, root=squash(0.06), arm=10, eyes=SHUT),
        pose(0.09, RELEASE, root=Move(y=-8), arm=Move(-6, y=-12), arm_off=60, glow=Move(wide=1.6, tall=1.6)),
        pose(0.09, root=Move(y=-12), head=-8, arm=Move(-4, y=-16), arm_off=80, cape=20, glow=Move(wide=2, tall=2)),
        pose(0.14, STRIKE, root=Move(y=-5), body=6, arm=22, arm_off=40, cape=10, glow=Move(wide=1.4, tall=1.4)),
        pose(0.1, body=2, arm=8),
    ],
    "slam": [
        pose(0.1, root=squash(0.05), body=-5, arm=-50, arm_off=50),
        pose(0.12, root=Move(x=20, y=-18), body=-9, arm=-80, arm_off=110, jaw=14, **stride(14)),
        pose(0.13, STRIKE, "dust", root=squash(0.08, x=44), body=17, arm=10, arm_off=-70, jaw=8),
        pose(0.1, root=Move(x=40), body=10, arm=8, arm_off=-44),
        pose(0.1, root=Move(x=16), body=3, arm_off=-14),
    ],
    "charge": [
        pose(0.14, root=squash(0.05, x=-12), body=-3, head=8, tail=20, **gallop(-14)),
        pose(0.06, None, "wind", root=Move(5, x=30, y=-4), head=14, **gallop(36), **stride(30)),
        pose(0.12, STRIKE, "wind", root=Move(6, x=66, y=-3), head=18, tail=-16, **gallop(24), **stride(20)),
        pose(0.1, root=Move(-6, x=52, y=-6), head=-14, **gallop(-10)),
        pose(0.1, root=Move(x=18), head=-4),
    ],
    "bite": [
        pose(0.13, root=squash(0.06, x=-8), head=-10, jaw=14, tail=16, **gallop(-12), **wings(14)),
        pose(0.08, None, "wind", root=Move(-6, x=32, y=-12), head=-14, jaw=32, **gallop(42), **wings(-20)),
        pose(0.12, STRIKE, root=Move(4, x=60, y=-2), head=Move(8, x=5), jaw=-3, tail=-14, **gallop(18)),
        pose(0.09, root=Move(x=48), head=4, jaw=6),
        pose(0.1, root=Move(x=16)),
    ],
    "spit": [
        pose(0.14, root=squash(-0.04, x=-5), head=-16, jaw=6, tail=12, **wings(18)),
        pose(0.08, RELEASE, root=Move(x=8), head=Move(2, x=5), jaw=24, breath=Move(wide=0.55, tall=0.55), **wings(-14)),
        pose(0.13, STRIKE, root=Move(x=12), head=Move(4, x=8), jaw=30, breath=0, tail=-12, **wings(-22)),
        pose(0.1, root=Move(x=6), head=2, jaw=14),
        pose(0.08, jaw=4),
    ],
    "lash": [
        pose(0.14, root=Move(-3, x=-6), tail=-22, arm=-16),
        pose(0.06, root=Move(3, x=30), tail=10, **gallop(14)),
        pose(0.13, STRIKE, "wind", root=Move(8, x=62, y=-5), tail=Move(44, x=8, y=-6), arm=8),
        pose(0.09, root=Move(3, x=48), tail=22),
        pose(0.1, root=Move(x=16), tail=6),
    ],
    "leap": [
        pose(0.14, root=squash(0.22, x=-4), head=-8),
        pose(0.09, root=squash(-0.16, turn=12, x=34, y=-34), head=-14, jaw=24, **gallop(40)),
        pose(0.12, STRIKE, "dust", root=squash(0.24, x=72), head=12),
        pose(0.1, root=squash(-0.1, turn=-8, x=38, y=-18)),
        pose(0.08, root=squash(0.1, x=4)),
    ],
    "swoop": [
        pose(0.14, root=Move(-10, x=-4, y=-14), jaw=12, arm=-40, **wings(24)),
        pose(0.07, None, "wind", root=Move(10, x=22, y=-6), jaw=26, arm=-20, **wings(-10)),
        pose(0.12, STRIKE, "wind", root=Move(18, x=52, y=4), arm=30, tail=14, cape=16, **wings(-34)),
        pose(0.1, root=Move(-6, x=48, y=-8), arm=14, **wings(18)),
        pose(0.09, root=Move(-4, x=18, y=-4), **wings(-14)),
    ],
    "sting": [
        pose(0.14, root=Move(x=-10, y=-12), tail=24, **wings(20)),
        pose(0.07, None, "wind", root=Move(-10, x=46, y=-8), tail=-30, **wings(-20)),
        pose(0.12, STRIKE, root=Move(-20, x=98, y=-4), tail=Move(-52, x=6), **wings(16)),
        pose(0.1, root=Move(-10, x=62, y=-6), tail=-20, **wings(-20)),
        pose(0.09, root=Move(x=18), **wings(12)),
    ],
    "shoot": [
        pose(0.14, body=3, arm=-3, head=3),
        pose(0.1, STRIKE, root=Move(-5, x=-6), arm=Move(-8, x=-5), head=-6, eyes=SHUT),
        pose(0.12, root=Move(-2, x=-8), arm=Move(-14, x=-2), head=-3),
        pose(0.1, root=Move(x=-3), arm=-5),
    ],
    "dash": cycle(4, 0.07, lambda s, c: dict(streak="wind", root=Move(y=-6 - 2 * s), tail=-20 + 8 * c, **gallop(52 + 10 * s))),
    "block": [
        pose(0.07, body=-3, arm=-16, arm_off=Move(x=24, y=-6)),
        pose(0.2, root=squash(0.05, x=-7), head=6, eyes=SHUT, arm=-30, arm_off=Move(x=46, y=-14, wide=1.25, tall=1.3), **stride(20)),
        pose(0.09, root=Move(x=-3), arm=-12, arm_off=Move(x=20, y=-5)),
    ],
    "open": [pose(0.07, root=squash(0.06)), pose(0.07, root=squash(-0.04), lid=-22), pose(0.07, lid=-48), pose(0.07, lid=-40)],
    "close": [pose(0.07, lid=-40), pose(0.07, lid=-16), pose(0.07, root=squash(0.06), eyes=SHUT), pose(0.07)],
}
