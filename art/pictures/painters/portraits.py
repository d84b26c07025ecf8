"""Cuts everybody's menu, story and battle pictures from their drawings."""

from cast.body import GROUND
from cast.heroes import AT_EASE, HEROES, READY
from cast.people import PEOPLE
from cast.townsfolk import SUPPORTERS
from draw import *
from framing import close_up, full_figure, haloed, head_icon, resized
from motifs import sparkles

FACES = ("Normal", "Smile", "Angly", "Puzzled", "Damaged", "Battle")


def awakened(figure, colour):
    """The figure with an aura of lamplight that follows its silhouette."""
    return haloed(figure, 3.5, "#FFF3C8", 1) + sparkles(
        lit(colour),
        (-250, -60, 24),
        (236, -90, 30),
        (-206, 30, 13),
        (276, -20, 13),
        (-240, 300, 20),
        (230, 380, 22),
        (-200, -240, 16),
    )


def face_overlay(figure, size):
    """The patch that the story lays over the stand picture, at the facePos of menu/<Hero>.xml."""
    drop = round(GROUND * (1 - size))
    return picture(
        280,
        240,
        resized(clip(blob("0,-84 112,-72 128,0 112,84 10,122 -100,90 -120,0 -104,-66"), figure), size),
        view=(-140, drop - 100, 280),
    )


def name_plate(colour):
    outline = polygon("22,5 314,5 298,67 6,67")
    return picture(
        320,
        72,
        inked(
            outline,
            NIGHT,
            wash(box(0, 0, 320, 72), mix(colour, NIGHT, 0.4), mix(colour, NIGHT, 0.8), across=True),
            fill(polygon("22,0 44,0 26,72 4,72"), colour),
            edge=2.5,
            ink=GLEAM,
        ),
        fill(spark(288, 24, 10), GLEAM),
    )


def hero_pictures():
    for name, (hero, colour, size) in HEROES.items():
        standing, fighting = haloed(hero("Normal", AT_EASE)), haloed(hero("Battle", READY))
        shining = awakened(hero("Cry", READY), colour)
        yield f"menu/{name}Stand", full_figure(standing, size)
        yield f"menu/{name}BustUp", picture(512, 512, standing, view=(-320, -320, 620))
        for face in FACES:
            yield f"menu/{name}Face{face}", face_overlay(hero(face, AT_EASE), size)
        yield f"battle/{name}Icon", head_icon(standing)
        yield f"battle/{name}IconDamaged", head_icon(haloed(hero("Damaged", AT_EASE)))
        yield f"battle/{name}Normal", full_figure(fighting, size)
        yield f"battle/{name}Awaking", full_figure(shining, size)
        yield f"battle/{name}CutIn", close_up(750, fighting)
        yield f"battle/{name}AwakingCutIn", close_up(750, shining)
        yield f"battle/{name}Command", close_up(300, fighting)
        yield f"battle/{name}ExCommand", close_up(300, shining)
        yield f"battle/{name}NamePlate", name_plate(colour)


def pictures():
    yield from hero_pictures()
    for name, (supporter, colour, size) in SUPPORTERS.items():
        figure = haloed(supporter())
        yield f"support/{name}Base", full_figure(figure, size)
        yield f"support/{name}CutIn", close_up(750, figure)
        yield f"support/{name}Icon", head_icon(
            figure, wash(box(-170, -180, 350, 350), shaded(colour), lit(colour, 0.2))
        )
    for name, (person, size) in PEOPLE.items():
        yield f"people/{name}", full_figure(haloed(person()), size)
