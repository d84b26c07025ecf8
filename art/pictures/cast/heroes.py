"""The four heroes. Each is drawn with one of the expressions, at ease or ready to fight."""

from dataclasses import dataclass

from cast.body import *
from cast.face import *
from motifs import bell, lantern, leaf, shine


@dataclass(frozen=True)
class Pose:
    """A long tool has its head at tool = (x, y, turn)."""

    tool: tuple
    length: int
    right_arm: str
    left_arm: str
    stride: int
    tilt: int


AT_EASE = Pose((-198, -196, -5), 655, "-48,146 -88,196 -126,208", "50,146 108,196 92,236", 0, 3)
READY = Pose((204, 112, 60), 520, "-50,146 -98,204 -84,250", "50,146 80,196 96,196", 44, -4)


def tilted(drawing, pose):
    return place(place(drawing, 0, -100), 0, 100, turn=pose.tilt)


def holding(pose, tool, colour, cuff, skin):
    """Both arms and the tool between sleeves and hands."""
    x, y, turn = pose.tool
    left_arm = pose.left_arm
    grips = hand(pose.right_arm, fist(skin)) + (
        place(fist(skin), 112, 180, turn=-130) if pose is READY else hand(left_arm, fist(skin))
    )
    return sleeve(pose.right_arm, colour, cuff) + sleeve(left_arm, colour, cuff) + place(tool, x, y, turn=turn) + grips


def luka(face, pose):
    hair, coat, scarf, navy = "#B4502E", "#F0A030", "#E0483A", "#4750A0"
    plaster = place(
        inked(box(-15, -7, 30, 14, 5), "#FFF3DC", fill(box(-5, -7, 10, 14), "#EBCFA4"), edge=1.6, ink="#B9805A"),
        86,
        74,
        turn=-24,
    )
    look = Look("#FFDDBE", "#F59A23", "#6A2A1C", mouth="open", marks=plaster)
    fringe = blob(
        "-126,-70^ -132,-4 -116,50^ -106,12 -98,-18^ -92,-4 -80,8^ -68,-20 -48,-44^ -36,-16 -8,6^ -10,-18 0,-44^ "
        "18,-16 44,-2^ 42,-24 50,-46^ 80,-24 98,8^ 104,-16^ 112,14 116,48^ 132,-4 126,-70^ 0,-130"
    )
    nape = symmetric("0,-110 120,-70 142,-22 174,-6^ 146,12^ 166,44^ 134,48^ 134,84^ 104,76^ 88,102^ 0,80")
    crown = blob("-136,-70^ -186,-100 -182,-162 -104,-214 16,-230 124,-208 188,-154 186,-98 136,-70^ 0,-96")
    cap = [
        toon(oval(14, -232, 20, 13), LAMP, depth=5),
        toon(
            crown,
            navy,
            fill(blob("-160,-140 -110,-190 -40,-210 -90,-176 -128,-124"), lit(navy, 0.16)),
            folds(navy, "8,-228 -70,-186 -102,-96", "22,-228 104,-182 124,-96", "14,-226 18,-170 18,-110"),
            place(
                [
                    inked(box(-22, -18, 44, 36, 4), "#6470B8", edge=1.5),
                    stroke(box(-17, -13, 34, 26), GLEAM, 2, dashes="4 6"),
                ],
                148,
                -146,
                turn=24,
            ),
            depth=22,
            rim=4,
        ),
        toon(tube("-128,-70 -64,-96 10,-104 76,-95 130,-70", 27), LAMP, depth=7),
        toon(
            blob("-108,-64^ -50,-84 20,-90 90,-80 142,-58^ 120,-42 24,-56 -70,-48"),
            PANEL,
            brush("-60,-70 0,-78 60,-74", "#6470B8", 6),
            depth=5,
        ),
        toon(
            oval(18, -124, 27),
            BRASS,
            stroke(oval(18, -124, 19), "#A8702A", 2.5),
            place(fill(symmetric("0,-14^ 9,4 0,12"), "#D8502F"), 18, -124),
            depth=6,
        ),
    ]
    ready = pose is READY
    tail = blob(
        "-30,112 -110,104 -190,120 -272,84^ -250,126^ -276,156^ -186,170 -100,148 -30,150"
        if ready
        else "30,112 100,120 160,160 226,164^ 204,190^ 216,222^ 144,204 90,160 30,148"
    )
    crook = "0,30 0,-30 -14,-68 -46,-78 -72,-56 -72,-30"
    lamp = place(place(lantern(64), 0, 58, 0.82), 72 if ready else -72, -28, turn=-pose.tool[2])
    pole = (
        shaft(pose.length)
        + place(toon(tube(crook, 15, 11), WOOD, depth=5), flip=ready)
        + toon(box(-11, 20, 22, 26, 5), BRASS, depth=5)
        + lamp
    )
    return "".join(
        [
            toon(tail, scarf, depth=12),
            tilted(locks(nape, shaded(hair, 0.6)), pose),
            legs(look.skin, LEATHER, "#94603A", pose.stride, width=34),
            toon(
                COAT,
                coat,
                stroke("M-124,352Q0,400 124,352", INK, 38),
                stroke("M-124,352Q0,400 124,352", GLEAM, 32),
                inked(polygon("8,262 52,392 -34,392"), "#2F3668", line("8,330 8,392", INK, 3)),
                line("8,130 8,260", INK, 3),
                folds(coat, "-52,272 -62,304 -74,334", "60,272 70,304 84,334"),
                chin_shadow(),
                depth=18,
            ),
            stud(22, 192),
            stud(22, 224),
            belt(LEATHER),
            inked(box(-8, 247, 32, 28, 6), BRASS, fill(box(1, 255, 14, 12, 2), LEATHER), edge=2.6),
            holding(pose, pole, coat, GLEAM, look.skin),
            toon(
                blob("-66,100 0,100 70,100 74,130 44,156 0,162 -48,152 -72,128"),
                scarf,
                folds(scarf, "-52,126 -6,142 46,132"),
                chin_shadow(),
            ),
            tilted(
                head(
                    look,
                    face,
                    fringe,
                    locks(fringe, hair, "-48,-44 -44,-60 -36,-76", "0,-44 4,-60 10,-76", "50,-46 48,-62 44,-76"),
                    place(cap, 2, -4, turn=-7),
                ),
                pose,
            ),
        ]
    )


def braid(points, colour):
    spine = along(points, 24)
    knots = [(spine[i], spine[i + 1] - spine[i]) for i in range(0, len(spine) - 1, 7)]
    plait = mirrored(
        toon(blob("-4,24^ 4,-8 26,-26^ 32,0 18,20"), colour, brush("22,-12 18,2 8,12", "#5C7FC4", 5), depth=5, edge=3)
    )
    bow = (
        toon(blob("-12,0^ 12,0^ 28,34 8,82^ 0,58^ -16,72^ -26,34"), colour, depth=8)
        + mirrored(toon(blob("0,0^ 38,-22 46,4 36,22"), "#FF7F6B", depth=6))
        + toon(oval(0, 0, 11), "#FF7F6B", depth=4)
    )
    x, y, turn = ending(points)
    return "".join(
        place(plait, at.real, at.imag, 1.12 - i * 0.025, math.degrees(cmath.phase(step)) - 90)
        for i, (at, step) in reversed(list(enumerate(knots)))
    ) + place(bow, x, y, turn=turn)


def neri(face, pose):
    hair, coat, cape, coral, rope = "#34498A", "#1FA3A3", "#17787F", "#FF7F6B", "#E6CF9A"
    look = Look(
        "#F9D5B6",
        "#3FC4E0",
        "#1E2850",
        "upturned",
        "smirk",
        brow_width=5.5,
        lashes=True,
        marks=fill(oval(-66, 72, 2.8), INK),
        battle_mouth="smirk",
    )
    fringe = blob(
        "0,-142 92,-116 134,-40 136,40 112,118^ 104,60 102,-4 92,-38^ 86,-18 78,-4^ 66,-40 48,-70^ 28,-30 -12,0^ -6,-18 -4,-36^ "
        "-40,-8 -78,4^ -70,-10 -66,-24^ -84,-10 -102,-2^ -102,60 -106,120^ -136,44 -136,-40 -92,-116"
    )
    cap = [
        toon(blob("-70,0^ -88,-34 -50,-56 20,-60 80,-46 88,-26 70,0^ 0,-6"), PAPER, depth=12),
        toon(blob("-72,-14^ 0,-22 72,-14^ 72,10^ 0,2 -72,10^"), coat, line("-72,-2 0,-10 72,-2", PAPER, 3), depth=5),
        stud(0, -12, 10),
    ]
    blade = symmetric("0,-100 30,-92 40,-50 34,30 10,84^ 0,84^")
    oar = (
        shaft(pose.length, "#D2A56B", 16)
        + toon(
            blade,
            "#D2A56B",
            fill(box(-50, -110, 100, 62), coat),
            fill(box(-50, -48, 100, 14), PAPER),
            brush("0,-26 0,30 0,76", "#9A6A3E", 4),
            shine("-18,-86 -27,-70 -29,-54", 6),
            depth=10,
        )
        + "".join(toon(box(-13, y, 26, 10, 5), rope, depth=2, edge=2.4) for y in (82, 93, 104))
    )
    ready = pose is READY
    shoulder_cape = symmetric("0,100 50,106 84,146 104,190^ 60,206 14,200^ 0,150^")
    return "".join(
        [
            braid("-70,70 -140,120 -196,160 -232,226" if ready else "84,70 142,150 166,250 176,344", hair),
            tilted(locks(oval(0, -4, 130, 118), shaded(hair)), pose),
            legs("#2F3560", "#FFD35C", "#FFE38F", pose.stride, width=33),
            toon(
                COAT,
                coat,
                line("-126,352 0,372 126,352", PAPER, 5),
                line("12,150 12,260 16,390", INK, 3),
                folds(coat, "-48,276 -58,316 -70,356", "62,276 72,316 86,352"),
                shine("-66,272 -78,304 -94,336", 7, 0.45),
                fill(oval(0, 190, 100, 34), INK, 0.2),
                depth=18,
            ),
            *(inked(box(-2, y, 30, 10, 5), "#D2A56B", edge=2.2) for y in (218, 292, 326)),
            belt(rope, width=12),
            stroke(curve("-68,252 4,262 68,252"), "#A88850", 6, dashes="0 13"),
            toon(tube("-34,262 -44,286 -40,312", 9), rope, depth=3, edge=2.6),
            toon(oval(-34, 260, 11), rope, depth=4, edge=2.6),
            holding(pose, oar, coat, cape, look.skin),
            place(
                toon(shoulder_cape, cape, mirrored(line("104,178 60,194 12,188", PAPER, 6)), chin_shadow(), depth=10),
                4,
                12,
                0.88 if ready else 0.92,
            ),
            toon(blob("8,146^ 34,168 36,196^ 10,172^ -14,198^ -16,168"), coral, depth=5),
            toon(tube("-40,116 8,140 52,116", 16, 20, 16), coral, depth=5),
            toon(oval(8, 146, 11), coral, depth=4),
            tilted(
                head(
                    look,
                    face,
                    fringe,
                    locks(
                        fringe,
                        hair,
                        "48,-70 50,-100 42,-128",
                        "-4,-36 14,-66 26,-104",
                        "-66,-24 -44,-52 -26,-92",
                        "-102,-2 -106,-36 -96,-76",
                        "92,-38 92,-66 80,-98",
                        gleam="#6C90D8",
                        gleam_y=-88,
                    ),
                    place(cap, 52, -122, turn=20),
                    ears=False,
                ),
                pose,
            ),
        ]
    )


def boldo(face, pose):
    silver, shirt, apron, glove, rust = "#E4E1DC", "#EFE3C8", "#56627A", "#7A4A2C", "#B44A32"
    look = Look("#EDB68E", "#8A6A48", silver, eye_size=0.62, brow_width=25)
    beard = symmetric(
        "0,66 60,62 104,40 118,14^ 126,70 118,140 128,196 148,222^ 108,228^ 92,242^ 56,238^ 34,252^ 0,246"
    )
    whiskers = place(
        mirrored(
            toon(
                blob("0,56^ 34,52 66,70 96,66^ 78,94 38,92 0,76^"), silver, folds(silver, "24,68 46,80 72,82"), depth=7
            )
        ),
        TURN + 2,
    ) + toon(oval(TURN + 3, 50, 22, 18), "#E58C70", fill(oval(6, 43, 7, 4.5), WHITE, 0.6), depth=5, edge=3)
    scarf = blob("-122,-26^ -116,-80 -70,-126 0,-138 72,-126 116,-80 122,-26^ 70,-48 0,-56 -70,-48")
    lens = toon(
        oval(40, 0, 33), BRASS, inked(oval(40, 0, 22), "#A8DCF0", fill(oval(48, 10, 22), "#6FB4DC"), edge=2), depth=5
    )
    hat = (
        toon(blob("112,-50^ 150,-84 186,-78^ 164,-50 130,-42^ 164,-28 174,4^ 136,-8"), rust, depth=7)
        + toon(
            scarf,
            rust,
            *(fill(oval(x, y, 5), GLEAM, 0.7) for x, y in ((-96, -54), (-62, -114), (96, -56), (70, -112), (0, -126))),
            depth=14,
        )
        + inked(tube("-114,-74 0,-94 114,-74", 16), "#4A3226")
        + place(mirrored(lens) + shine("-54,2 -50,-10 -38,-15", 6) + shine("26,2 30,-10 42,-15", 6), TURN, -94)
    )
    barrel = blob("-84,-46^ 0,-56 84,-46^ 92,0 84,46^ 0,56 -84,46^ -92,0")
    mallet = shaft(330, "#7A4A2C", 20) + toon(
        barrel,
        "#A8744A",
        folds("#A8744A", "-40,-22 0,-26 36,-22", "-30,14 4,18 40,14"),
        mirrored(inked(box(50, -60, 20, 120), BRASS, edge=2.4)),
        shine("-36,-40 0,-44 36,-40", 6, 0.4),
        depth=16,
    )
    hand_bell = toon(tube("0,-10 0,70", 16), WOOD, depth=5) + place(bell(), 0, 96, 0.8)
    ready = pose is READY
    right = "-112,150 -186,176 -206,112" if ready else "-112,150 -172,216 -196,252"
    left = "112,150 176,196 214,170" if ready else "112,150 170,206 190,262"

    def bare_arm(points, held):
        shoulder, elbow = points.split()[:2]
        upper = along(f"{shoulder} {elbow}")
        return (
            toon(tube(points, 66, 68, 52), look.skin, depth=12, shade=mix(look.skin, "#C0605A", 0.4))
            + sleeve(join((p.real, p.imag) for p in (upper[0], upper[8])), shirt, PAPER, 76)
            + held
            + hand(points, fist(glove), 1.5)
        )

    return "".join(
        [
            legs("#3A3348", "#54392A", None, pose.stride * 0.7, 58, 66, 1.22),
            toon(symmetric("0,70 90,88 136,150 146,260 128,346 0,372"), shirt, depth=22),
            toon(
                symmetric("0,130^ 92,130^ 104,236 138,268^ 132,376^ 0,394"),
                apron,
                line("-130,364 0,382 130,364", lit(apron, 0.3), 2.5),
                fill(oval(8, 236, 130, 36), INK, 0.22),
                depth=20,
            ),
            belt("#4A3226", 280, 142, 18),
            stud(-112, 280, 6),
            stud(112, 280, 6),
            inked(tube("-14,320 -22,288", 9), "#B8BECC"),
            inked(tube("14,320 20,292", 11), BRASS),
            toon(
                blob("-50,310^ 58,310^ 54,354 4,364 -46,354"), "#94603A", line("-42,320 50,320", GLEAM, 2, 0.7), depth=7
            ),
            stud(-38, 334, 4),
            stud(46, 334, 4),
            bare_arm(right, place(mallet, -212, -128, turn=-1) if ready else place(mallet, -216, 30, turn=-1)),
            bare_arm(left, place(hand_bell, 244, 146, turn=176) if ready else place(hand_bell, 196, 288, turn=-8)),
            tilted(
                head(
                    look,
                    face,
                    scarf,
                    hat=hat,
                    whiskers=whiskers,
                    beard=place(
                        toon(
                            beard,
                            silver,
                            folds(
                                silver,
                                "-84,110 -84,170 -100,214",
                                "-40,130 -38,180 -44,226",
                                "44,130 44,180 50,226",
                                "88,110 88,170 102,212",
                                "2,150 2,190 0,228",
                            ),
                            depth=16,
                        ),
                        4,
                    ),
                ),
                pose,
            ),
        ]
    )


def pompom(x, y, r):
    return toon(
        puff(x, y, r, bumps=9),
        "#FFDF4F",
        fill(oval(x - r * 0.3, y - r * 0.3, r * 0.25), WHITE, 0.7),
        depth=r * 0.3,
        edge=2.6,
    )


def mimosa(face, pose):
    hair, moss, lining, tan = "#F7D354", "#5C9448", "#A9D27A", "#B9814A"
    look = Look("#FFE6D0", "#5DBE6B", "#B0802A", "drooping", "smile", 1.06, 5.5, True, freckles(), "firm")
    fringe = blob(
        "0,-124 90,-98 126,-30 122,30 108,62^ 102,16 94,-18^ 82,-6 62,-8^ 50,-24 46,-46^ 36,-16 10,-4^ -12,-18 -20,-48^ "
        "-32,-18 -58,-6^ -78,-12 -88,-28^ -100,12 -106,62^ -124,30 -126,-30 -90,-98"
    )
    hood = blob(
        "0,136 -110,112 -164,30 -152,-80 -92,-164 -10,-214 80,-232 164,-206 196,-158^ 150,-172 116,-160^ 154,-76 166,30 112,112"
    )
    brim = blob("-150,10^ -138,-76 -80,-140 4,-166 86,-138 140,-76 152,10^ 120,-58 70,-100 4,-118 -68,-100 -118,-58")
    sprout = (
        inked(tube("0,0 -4,-22 0,-40", 8), "#8FDC6A")
        + place(leaf("#8FDC6A"), -28, -54, 0.44, -62)
        + place(leaf("#8FDC6A"), 30, -58, 0.5, 56)
    )
    seed = line("0,-12 0,-50", WHITE, 2) + place(stroke("M0,0l-10,-11M0,0v-14M0,0l10,-11", WHITE, 2.4), 0, -48)
    wand = (
        shaft(pose.length - 80, "#6FB85A", 11)
        + place(leaf("#8FDC6A"), -22, 130, 0.42, -40)
        + glow(0, -10, 100, GLEAM, 0.7)
        + place(
            [
                blurred(fill(oval(0, 0, 58), "#FFF6DC", 0.6), 5),
                place(around(seed, 18), scale=1.08),
                place(around(seed, 13, 10), scale=0.8),
                place(around(seed, 8), scale=0.5),
                fill(oval(0, 0, 9), "#E0C060"),
            ],
            0,
            -10,
        )
    )
    cloak = blob(
        "0,100 56,108 92,170 120,270 146,340^ 114,336^ 104,366^ 76,346^ 52,366^ 36,280 8,170^ -22,280 -40,366^ -66,346^ "
        "-98,368^ -110,338^ -144,342^ -118,270 -90,170 -56,108"
    )
    satchel = (
        toon(box(-50, -36, 100, 84, 22), tan, depth=12)
        + place(leaf("#8FDC6A"), 24, -50, 0.3, 20)
        + toon(blob("-52,-38^ 52,-38^ 48,0 0,14 -48,0"), lit(tan, 0.2), line("-42,-6 0,6 42,-6", LEATHER, 2), depth=6)
        + stud(0, 12, 8)
    )
    if pose is AT_EASE:
        pose = Pose((-222, -110, -11), 620, "-48,150 -88,200 -124,210", "54,150 96,206 84,246", 0, -4)
    bunches = mirrored(toon(puff(112, 112, 40, 42, 7), hair, folds(hair, "104,96 122,108 120,130"), depth=10))
    return "".join(
        [
            legs(PAPER, "#7A4A2C", lining, pose.stride * 0.7, 30, 30, 0.88),
            toon(
                symmetric("0,110 50,130 70,260 96,380^ 72,394^ 48,386^ 24,398^ 0,390^"),
                PAPER,
                line("-90,366 0,376 90,366", hair, 5),
                depth=14,
            ),
            toon(
                cloak,
                moss,
                folds(moss, "-70,230 -84,290 -96,350", "74,230 90,290 102,350", "-44,270 -54,310 -64,340"),
                chin_shadow(),
                depth=16,
            ),
            inked(tube("-48,136 10,214 84,282", 13), LEATHER),
            place(satchel, 92, 312, turn=-8),
            holding(pose, wand, moss, lining, look.skin),
            tilted(
                place(sprout, 20, -216)
                + toon(
                    hood,
                    moss,
                    folds(moss, "116,-160 96,-176 70,-180"),
                    fill(oval(0, 0, 146, 126), shaded(moss, 1.9)),
                    depth=18,
                )
                + bunches
                + head(
                    look,
                    face,
                    fringe,
                    locks(
                        fringe,
                        hair,
                        "46,-46 44,-70 36,-96",
                        "-20,-48 -18,-72 -10,-98",
                        "-88,-28 -84,-56 -70,-82",
                        gleam="#FFF3B8",
                        gleam_y=-78,
                    ),
                    ears=False,
                )
                + toon(brim, lining, depth=8)
                + place(leaf(), 150, -100, 0.4, 50)
                + pompom(104, -108, 17)
                + pompom(134, -64, 15)
                + pompom(106, -76, 20),
                pose,
            ),
            pompom(-6, 146, 13),
            pompom(20, 146, 13),
            pompom(7, 164, 13),
        ]
    )


# The drawing, the colour, and the size at full length.
HEROES = {
    "Luka": (luka, "#F2863D", 1),
    "Boldo": (boldo, "#8C93AE", 1),
    "Neri": (neri, "#2FA8C4", 1),
    "Mimosa": (mimosa, "#6FB85A", 0.88),
}
