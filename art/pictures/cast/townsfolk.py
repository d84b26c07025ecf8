"""The twelve support characters."""

from cast.body import *
from cast.face import *
from cast.wardrobe import *
from motifs import MOON, flame, lantern, leaf, shine, snore, sparkles


def baker():
    look = Look("#FFD9B8", "#B9703A", "#7A4026", mouth="laugh", lids="happy", lashes=True)
    brown, dress = "#A8603A", "#F2994A"
    loaf = toon(
        tube("0,130 0,-170", 52, 72, 50),
        "#E0A058",
        *(brush(f"-22,{y + 12} 0,{y - 2} 24,{y - 8}", "#FFEFC8", 13) for y in (-140, -92, -44, 4)),
        depth=14,
    )
    toque = toon(
        puff(0, -212, 128, 62, 8, 20),
        WHITE,
        folds("#E8E0F0", "-56,-220 -58,-186 -50,-150", "4,-230 4,-190 4,-150", "64,-220 64,-186 56,-150"),
        depth=18,
    ) + toon(
        blob("-100,-152^ 0,-166 100,-152^ 108,-88^ 0,-104 -108,-88^"),
        WHITE,
        line("-110,-104 0,-120 110,-104", dress, 9),
        depth=12,
    )
    return (
        mirrored(toon(puff(122, 60, 36, 44, 7), brown))
        + dressed(dress, girth=1.35, hem=392)
        + place(apron(PAPER, inked(box(-30, 280, 60, 46, 14), "#FFD9A8", edge=2)), 6, -22, 1.1)
        + collar(PAPER)
        + arm("-70,150 -128,206 -164,184", dress, PAPER, fist(look.skin), place(loaf, -204, 96, turn=-10), 48)
        + arm("70,150 148,200 126,240", dress, PAPER, fist(look.skin), width=48)
        + head(look, "Normal", PARTED, hair(PARTED, brown, False), place(toque, turn=5))
    )


def doctor():
    look = Look("#FFE2C8", "#6FA860", "#5E6E60", "half", eye_size=0.9)
    grey, coat = "#9FB4A0", "#4FAE66"
    flask = (
        glow(0, 10, 84, "#B8FF9A", 0.6)
        + place(leaf(), 14, -92, 0.36, 24)
        + inked(
            symmetric("0,-62^ 15,-62^ 14,-28 44,4 34,44 0,54"),
            "#DFF6F0",
            fill(box(-50, 0, 100, 60), "#8FE06A"),
            shine("-18,-14 -32,8 -28,30"),
            fill(oval(10, 20, 6) + oval(22, 8, 4), WHITE, 0.7),
        )
        + inked(box(-20, -70, 40, 12, 6), "#DFF6F0")
    )
    return (
        toon(tube("70,70 122,130 128,220", 44, 44, 4), grey)
        + dressed(
            coat,
            inked(polygon("-22,120 38,120 26,420 -10,420"), PAPER, edge=2.4),
            inked(box(-76, 284, 44, 40, 8), shaded(coat), edge=2),
            hem=410,
            girth=0.9,
        )
        + place(leaf("#B4E88A"), -56, 268, 0.28, -14)
        + stud(8, 200, 5)
        + stud(8, 236, 5)
        + collar(lit(coat))
        + arm(RAISED_ARM, coat, PAPER, fist(look.skin), place(flask, -190, 84, turn=-8))
        + arm("46,146 82,204 86,254", coat, PAPER, fist(look.skin))
        + head(
            look,
            "Normal",
            PARTED,
            hair(PARTED, grey),
            spectacle(-43)
            + spectacle(63)
            + line("-3,28 10,24 23,28", INK, 4)
            + toon(tube("20,-138 34,-172 70,-176", 14, 14, 2), grey, depth=4),
        )
    )


def postman():
    look = Look("#FFDDBE", "#4F8FE8", "#B8642A", mouth="laugh", lashes=True, eye_size=1.05)
    ginger, blue = "#F2A04F", "#3FA9E0"
    wing = toon(blob("0,14^ 6,-26 44,-64 86,-76^ 74,-46 58,-38^ 76,-34^ 60,-12 42,-8^ 54,0^ 30,16"), WHITE, depth=7)
    cap = (
        mirrored(place(wing, 108, -106))
        + toon(blob("-124,-62^ -104,-136 0,-172 104,-136 124,-62^ 0,-84"), blue, depth=16)
        + toon(blob("-112,-62^ 0,-96 132,-62^ 100,-46 10,-60 -80,-48"), "#2C62A8", depth=5)
        + stud(10, -124, 17)
    )
    letter = toon(
        box(-46, -32, 92, 64, 6),
        PAPER,
        stroke("M-46,-30L0,8L46,-30", INK, 2.6),
        fill(oval(0, 8, 10), "#E0483A"),
        depth=6,
    )
    return (
        mirrored(
            toon(blob("110,10^ 160,-6 202,36 196,104^ 176,72^ 160,110^ 136,60"), ginger), stud(126, 14, 13, "#E0483A")
        )
        + dressed(blue, buttons(190, 226), hem=330, trousers=look.skin, shoes="#D8503F")
        + collar(WHITE)
        + inked(tube("-48,140 10,220 80,280", 14), LEATHER)
        + place(letter, 84, 258, 0.7, -20)
        + place(letter, 124, 262, 0.7, 16)
        + toon(box(44, 264, 116, 92, 22), "#C0553F", line("44,300 102,316 160,300"), depth=12)
        + stud(102, 316)
        + arm(RAISED_ARM, blue, WHITE, fist(look.skin), place(letter, -196, 130, turn=-20))
        + arm(HOLDING, blue, WHITE, palm(look.skin))
        + head(look, "Wink", BANGS, hair(BANGS, ginger, False), place(cap, turn=-4))
    )


def watchman():
    look = Look("#F2C09A", "#6A7A98", "#6A4630", "half", eye_size=0.68, brow_width=17)
    steel, tunic = "#B4BCD4", "#6F7AA8"
    helmet = (
        toon(blob("-14,-176^ -20,-226 20,-256 66,-240^ 34,-222 14,-176^"), "#E0483A", depth=7)
        + toon(
            symmetric("0,-184 78,-158 114,-76^ 0,-70^"),
            steel,
            line("4,-184 6,-80", shaded(steel), 12),
            shine("-40,-160 -72,-130 -86,-96", 12),
            depth=20,
        )
        + toon(
            symmetric("0,-98 112,-88 178,-46^ 110,-50 0,-58"),
            steel,
            *(fill(oval(x, -80 + x * x / 1500, 4), INK, 0.5) for x in range(-100, 101, 40)),
            depth=7,
        )
    )
    spear = (
        shaft(690)
        + toon(symmetric("0,-70^ 24,-4 8,26^ 0,26^"), steel, depth=10)
        + toon(blob("0,34^ -76,44^ -54,62^ -76,84^ 0,84^"), LAMP, depth=6)
    )
    lid = toon(
        oval(0, 0, 92), steel, stroke(oval(0, 0, 74), shaded(steel), 5), shine("-20,-60 -50,-42 -62,-10", 10), depth=14
    ) + toon(oval(0, 0, 20), WOOD, depth=6)
    return (
        dressed(
            tunic, inked(box(-38, 120, 92, 260), PAPER, place(lantern(0), 8, 202, 0.46), edge=2), hem=360, girth=1.25
        )
        + belt(LEATHER, 270, 112)
        + arm("-64,150 -124,206 -168,204", tunic, steel, fist(LEATHER), place(spear, -208, -232), 48)
        + sleeve("64,150 120,200 130,240", tunic, width=48)
        + place(lid, 146, 262)
        + head(
            look,
            "Normal",
            SIDES,
            hair(SIDES, "#7A5238", False),
            place(helmet, turn=3),
            whiskers=moustache("#7A5238", 1.2),
        )
    )


def weaver():
    look = Look("#FFE6D4", "#B06AC8", "#3A2848", "drooping", lashes=True, brow_width=5)
    dark, pink = "#4E3868", "#E58FB5"
    spindle = (
        shaft(110, "#D2A56B", 10, -120)
        + toon(
            blob("0,-92 32,-44 26,4 0,18 -26,4 -32,-44"),
            "#F2647A",
            *(line(f"-34,{y} 34,{y - 18}", "#FFB8C4", 3) for y in range(-60, 30, 14)),
        )
        + toon(oval(0, 20, 38, 9), WOOD, depth=4)
    )
    blossom = around(inked(oval(0, -17, 12, 15), "#FFD0E0", edge=2.2), 5) + stud(0, 0, 7)
    return (
        toon(symmetric("0,-120 126,-50 146,100 164,250 140,340^ 112,300^ 90,340^ 0,300"), shaded(dark, 0.6), depth=16)
        + dressed(
            PAPER,
            line("-130,384 0,402 130,384", "#8A5A9A", 22),
            stroke(curve("-130,384 0,402 130,384"), PAPER, 7, dashes="0 20"),
            hem=428,
        )
        + belt("#8A5A9A", width=30)
        + arm(RAISED_ARM, PAPER, pink, fist(look.skin), place(spindle, -184, 84, turn=-14))
        + arm("50,146 92,214 60,244", PAPER, pink, fist(look.skin))
        + toon(
            blob("0,100 60,106 104,180^ 56,206 8,250^ -44,206 -100,178^ -58,106"),
            pink,
            stroke(curve("-90,168 -40,192 8,232^ 52,192 94,170"), PAPER, 6, dashes="0 14"),
            chin_shadow(),
        )
        + stud(8, 166, 10)
        + line("-204,40 -250,110 -226,220 -262,320", "#F2647A", 3.5)
        + head(look, "Normal", BANGS, hair(BANGS, dark), place(blossom, 98, -76, 1.15), ears=False)
    )


def fisher():
    look = Look("#EDBC94", brow=WHITE, lids="happy", eye_size=0.7, brow_width=20)
    straw, teal = "#E8C878", "#2F8F9D"
    hat = toon(
        blob("0,-196^ 100,-130 204,-58^ 100,-56 0,-62 -100,-56 -204,-58^ -100,-130"),
        straw,
        *(line(f"0,-196 {x},-50", shaded(straw, 1.4), 2.4) for x in range(-160, 161, 46)),
        line("-104,-124 0,-112 104,-124", teal, 12),
        depth=18,
    )
    fish = toon(polygon("0,40 26,84 0,72 -26,84"), "#6FB4DC", depth=4) + toon(
        symmetric("0,-50^ 28,-6 8,52^ 0,52^"),
        "#9AD4EC",
        line("-26,-10 0,-2 26,-10", INK, 2.4),
        fill(oval(-8, -24, 4), INK),
        depth=10,
    )
    rod = (
        toon(tube("-150,330 -176,60 -214,-150 -272,-250", 14, 5), "#C9A85A", depth=4)
        + line("-272,-250 -272,20", PAPER, 2)
        + stud(-272, -70, 11, "#F2643D")
        + place(fish, -272, 60, 0.9)
    )
    beard = toon(
        blob("-84,66^ 12,70 104,62^ 84,136 40,190 18,236^ -14,186 -62,136"),
        WHITE,
        folds("#D8D4E4", "-24,120 -10,160 8,196", "48,120 38,156 24,190"),
        depth=12,
    )
    return (
        dressed(teal, line("-40,120 50,256", PAPER, 12), hem=340, trousers="#5A5A78", shoes="#B89858")
        + belt("#E6CF9A", width=14)
        + place(toon(symmetric("0,0^ 30,0^ 28,18^ 46,56 30,92 0,96"), straw), 104, 262)
        + arm("-50,146 -96,200 -130,200", teal, PAPER, fist(look.skin), rod)
        + arm(ON_HIP, teal, PAPER, fist(look.skin))
        + head(look, "Normal", SIDES, hair(SIDES, WHITE, False), place(hat, turn=-5), beard, moustache(WHITE, 0.8))
    )


def miner():
    look = Look("#F6C9A0", "#E8A030", "#6A3820", "upturned", "grin", lashes=True, marks=freckles())
    brown, shirt, denim, yellow = "#8A4A2C", "#F0DCC0", "#B9814A", "#F5C040"
    helmet = (
        toon(
            blob("-126,-62^ -104,-140 0,-178 104,-140 126,-62^ 0,-80"),
            yellow,
            shine("-48,-152 -84,-126 -100,-92", 11),
            depth=18,
        )
        + toon(tube("-138,-56 0,-80 140,-56", 16), yellow, depth=5)
        + toon(oval(12, -126, 36), "#8F95B8", inked(oval(12, -126, 25), "#FFF6D0", edge=2), depth=5)
        + glow(12, -126, 76, GLEAM, 0.8)
    )
    pick = shaft(350, width=17, start=-26) + toon(
        blob("-104,36^ -60,-10 0,-26 60,-10 104,36^ 50,14 0,12 -50,14"),
        "#B4BCD4",
        shine("-70,6 -40,-10 -6,-16", 6),
        depth=8,
    )
    return (
        toon(
            blob("96,20^ 164,20 200,90 176,180^ 164,130^ 140,164^ 130,90"), brown, folds(brown, "140,40 172,80 172,130")
        )
        + dressed(
            shirt,
            inked(
                symmetric("0,180^ 44,180^ 52,240^ 110,250^ 110,350^ 0,350^"),
                denim,
                inked(box(-20, 204, 48, 36, 8), shaded(denim), edge=2),
                edge=2.4,
            ),
            mirrored(inked(tube("40,116 34,184", 14), denim, edge=2), stud(34, 188, 6)),
            hem=326,
            trousers=denim,
        )
        + muffler("#D8503F")
        + arm("-50,146 -110,200 -150,186", shirt, PAPER, fist(LEATHER), place(pick, -204, -40, turn=-6))
        + arm(ON_HIP, shirt, PAPER, fist(LEATHER))
        + head(look, "Normal", TOUSLED, hair(TOUSLED, brown, False), place(helmet, turn=4))
    )


def stargazer():
    look = Look("#FFE6D8", "#8F7AF0", "#8A86B8", mouth="small", lashes=True, eye_size=1.08, brow_width=5)
    silver, robe = "#DCDCF5", "#6A5CC8"

    def stars(*spots):
        return "".join(fill(star(x, y, r, turn=x), GLEAM) for x, y, r in spots)

    hood = toon(
        blob(
            "0,132 -116,108 -162,20 -140,-100 -70,-190 20,-258 120,-284 186,-236^ 120,-232 96,-196^ 146,-96 164,20 118,108"
        ),
        robe,
        stars((-60, -166, 14), (30, -204, 18), (84, -150, 11), (100, -256, 9), (-116, -104, 9)),
        fill(oval(0, -2, 144, 128), "#332A70"),
        depth=18,
    )
    telescope = "".join(
        toon(box(-w / 2, y, w, h, 5), colour, depth=8)
        for w, y, h, colour in (
            (24, 50, 60, BRASS),
            (36, -10, 70, BRASS),
            (50, -110, 110, "#3A4690"),
            (62, -128, 24, BRASS),
        )
    )
    return (
        dressed(
            robe,
            stars((-56, 330, 14), (50, 300, 10), (70, 366, 15), (-4, 376, 9)),
            line("-140,404 0,424 140,404", BRASS, 12),
            hem=430,
        )
        + arm(RAISED_ARM, robe, GLEAM, fist(look.skin), place(telescope, -196, 104, turn=-28), 48)
        + arm(HOLDING, robe, GLEAM, palm(look.skin), width=48)
        + hood
        + mirrored(toon(tube("104,40 110,120 88,190", 40, 44, 4), silver))
        + place(inked(MOON, GLEAM, edge=8), 8, 156, 0.3)
        + head(look, "Normal", BANGS, hair(BANGS, silver), ears=False)
        + line("186,-236 190,-206", GLEAM)
        + toon(star(190, -186, 24), LAMP, depth=5)
    )


def fireworker():
    soot = fill(oval(-74, 74, 20, 9) + oval(84, 62, 12, 7), INK, 0.3)
    look = Look("#F6C49A", "#58C890", "#8A2420", "keen", "grin", marks=soot)
    red, jacket = "#EA4A34", "#3A4278"
    spikes = polygon(
        "-120,50 -176,20 -140,-8 -196,-62 -140,-74 -166,-156 -98,-138 -84,-220 -32,-164 20,-244 50,-166 124,-206 114,-128 186,-126 144,-66 192,-24 140,-4 166,44 110,56"
    )
    goggles = inked(tube("-124,-70 0,-96 124,-70", 16), LEATHER) + place(
        mirrored(toon(box(6, -26, 66, 52, 20), "#8F95B8", inked(box(15, -17, 48, 34, 13), "#8FE8C8", edge=2), depth=4)),
        8,
        -96,
    )
    rocket = (
        shaft(230, "#D2A56B", 9)
        + line("14,40 34,70 26,96", PAPER, 4)
        + sparkles(LAMP, (26, 100, 24))
        + toon(
            box(-30, -80, 60, 124, 6), PAPER, *(line(f"-40,{y} 40,{y - 30}", red, 16) for y in (-44, 0, 44)), depth=10
        )
        + toon(polygon("0,-144 42,-76 -42,-76"), LAMP, depth=12)
    )
    return (
        toon(spikes, red, depth=16)
        + dressed(
            jacket,
            inked(polygon("-24,110 40,110 26,340 -10,340"), PAPER, edge=2),
            mirrored(line("36,110 24,340", "#F2643D", 16)),
            place(flame(edge=0), -62, 298, 0.3),
            place(flame(edge=0), 70, 298, 0.3),
            hem=336,
        )
        + belt(LAMP, width=18)
        + arm("-50,146 -112,196 -150,176", jacket, "#F2643D", fist(look.skin), place(rocket, -218, 14, turn=-14))
        + arm(ON_HIP, jacket, "#F2643D", fist(look.skin))
        + head(look, "Normal", TOUSLED, hair(TOUSLED, red, False), goggles)
    )


def clockmaker():
    look = Look("#FFE2C8", "#4FA8B8", "#9A7A30", "upturned", "firm", brow_width=5.5)
    blond, vest = "#E8D080", "#7A5A3A"
    watch = (
        stroke(oval(0, -86, 14), INK, 12)
        + stroke(oval(0, -86, 14), BRASS, 6)
        + toon(
            oval(0, 0, 74),
            BRASS,
            inked(
                oval(0, 0, 57),
                PAPER,
                around(line("0,-50 0,-43", INK, 3), 12),
                line("-22,-16 0,0^ 24,-32", INK, 5),
                edge=2,
            ),
            depth=7,
        )
        + stud(0, 0, 5)
    )
    hat = (
        toon(blob("-50,0^ -58,-76^ 0,-84 58,-76^ 50,0^"), vest, fill(box(-60, -32, 120, 20), "#D9C36A"), depth=12)
        + toon(tube("-76,-6 0,4 76,-6", 14), vest, depth=4)
        + inked(star(34, -26, 20, 15, 9), BRASS, fill(oval(34, -26, 6), INK), edge=2)
    )
    return (
        dressed(
            vest,
            inked(polygon("-26,110 42,110 8,210"), WHITE, edge=2),
            stud(8, 228, 6),
            stud(8, 260, 6),
            line("8,260 36,284 66,258", BRASS, 4),
            hem=316,
            trousers="#4A6A62",
        )
        + place(mirrored(toon(polygon("0,0 34,-16 34,18"), "#2F8F9D", depth=4)) + stud(0, 0, 8, "#2F8F9D"), 8, 138)
        + arm("-50,146 -112,176 -156,140", WHITE, vest, fist(look.skin), place(watch, -190, 226))
        + arm(ON_HIP, WHITE, vest, fist(look.skin))
        + head(
            look,
            "Normal",
            PARTED,
            hair(PARTED, blond),
            spectacle(63) + line("100,52 116,110 92,150", BRASS, 3) + place(hat, -54, -128, turn=-18),
        )
    )


def shepherd():
    look = Look("#FFE6D4", "#E890A8", "#B88A78", "half", "small", lashes=True, brow_width=5)
    wool, mint = "#FFF8EC", "#9FD8BC"
    horn = toon(
        oval(146, -46, 44),
        "#E0B478",
        line("110,-60 150,-76 174,-44 150,-22 134,-44 150,-52", mix("#E0B478", INK, 0.6), 4),
        depth=9,
    )
    crook = toon(tube("-180,462 -206,-120 -216,-190 -256,-208 -286,-172 -270,-136", 15, 13), "#D2A56B", depth=5)
    return (
        dressed(mint, hem=384, trousers=wool)
        + "".join(toon(puff(x, 372 - x * x / 700, 26, 18, 6), wool, depth=6) for x in (-100, 100, -52, 52, 0))
        + arm("-50,146 -110,204 -154,206", mint, wool, fist(look.skin), crook)
        + arm("50,146 100,200 76,196", mint, wool, fist(look.skin))
        + toon(puff(0, -20, 158, 152, 15), wool, fill(oval(0, 4, 134, 116), "#D8C0C0"), depth=16)
        + head(
            look,
            "Normal",
            BANGS,
            hair(BANGS, "#EBC0A8", False),
            toon(puff(0, -112, 112, 40, 10), wool, depth=10) + mirrored(horn),
            ears=False,
        )
        + toon(oval(8, 156, 17), BRASS, line("-8,158 24,158", INK, 2.4), depth=5)
        + place(snore(GLEAM), 226, -176, 0.7)
    )


def piper():
    look = Look("#E8B48C", "#C8506E", "#3A3050", "upturned", "smirk", eye_size=0.92)
    dark, wine = "#4A4068", "#C2506E"
    hat = (
        toon(
            blob("60,-116^ 100,-200 170,-254 244,-256^ 216,-222^ 226,-210^ 184,-180^ 190,-168^ 130,-134"),
            PAPER,
            brush("70,-120 140,-204 226,-248", "#D8B070", 5),
            depth=10,
        )
        + toon(
            blob("-104,-84^ -70,-170 10,-206^ 84,-160 112,-84^"),
            wine,
            line("-110,-108 0,-122 116,-108", LAMP, 18),
            depth=16,
        )
        + toon(blob("-196,-40^ -110,-96 20,-110 130,-104 180,-124^ 150,-64 20,-62 -100,-54"), wine, depth=10)
    )
    flute = toon(
        box(-11, -130, 22, 270, 8),
        "#E8C878",
        *(fill(oval(0, y, 4.5), INK) for y in (-100, -60, -38, -16)),
        fill(box(-12, -122, 24, 8) + box(-12, 116, 24, 8), wine),
        depth=5,
    )
    return (
        toon(blob("-50,116 60,116 140,220 200,350^ 130,346^ 100,384^ -120,370^ -100,220"), shaded(wine), depth=16)
        + toon(oval(0, 10, 134, 104), shaded(dark))
        + dressed("#4F9A8A", buttons(200, 230), hem=330, trousers=PAPER)
        + belt(LEATHER)
        + arm(RAISED_ARM, "#4F9A8A", wine, fist(look.skin), place(flute, -182, 96, turn=-20))
        + arm(HOLDING, "#4F9A8A", wine, palm(look.skin))
        + muffler(LAMP)
        + head(look, "Wink", TOUSLED, hair(TOUSLED, dark, False), hat)
    )


# The drawing, the colour, and the size at full length.
SUPPORTERS = {
    "Baker": (baker, "#F2994A", 1),
    "Doctor": (doctor, "#5DBE6B", 1),
    "Postman": (postman, "#3FA9E0", 0.9),
    "Watchman": (watchman, "#8A93B8", 1),
    "Weaver": (weaver, "#E58FB5", 1),
    "Fisher": (fisher, "#2F8F9D", 0.96),
    "Miner": (miner, "#B9814A", 1),
    "Stargazer": (stargazer, "#7A6BD6", 0.96),
    "Fireworker": (fireworker, "#F2643D", 1),
    "Clockmaker": (clockmaker, "#D9C36A", 0.94),
    "Shepherd": (shepherd, "#BFE3D0", 0.94),
    "Piper": (piper, "#C2506E", 1),
}
