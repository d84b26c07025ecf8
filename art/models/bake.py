"""Bakes the models into assets/models, with the heroes' faces and the enemies' cut-ins into assets/pictures.

    tools/bake models [NAME...]
"""

import sys
from pathlib import Path

from enemies import beasts, cut_ins, moths, sentry, spirits, wildfolk
from fields import beacon, homes, marsh, mine, wood
from heroes import boldo, faces, luka, mimosa, neri
from kit import glb

ASSETS = Path(__file__).resolve().parents[2] / "assets"

HEROES = {"Luka": luka, "Boldo": boldo, "Neri": neri, "Mimosa": mimosa}
# How each is built, then the height at the centre of its cut-in and how much height that takes in.
ENEMIES = {
    "DarkGhost1": (spirits.soot_puff, 0.68, 1.0),
    "DarkGhost2": (spirits.wisp, 0.9, 0.95),
    "Shadow": (spirits.shadow, 1.14, 0.95),
    "Moth": (moths.dust_moth, 1.2, 1.15),
    "Mushroom": (wildfolk.mushroom, 0.85, 1.0),
    "ReedStalker": (wildfolk.reed_stalker, 1.75, 1.25),
    "Golem": (wildfolk.golem, 1.5, 1.15),
    "Sentry": (sentry.build, 1.4, 1.2),
    "BossOwl": (beasts.owl, 2.5, 2.1),
    "BossToad": (beasts.toad, 2.0, 2.0),
    "BossMole": (beasts.mole, 2.25, 2.0),
    "BossMoth": (moths.great_moth, 2.95, 2.5),
}
SCENERY = {
    "fields/BattleField01": marsh.build, "fields/BattleField02": wood.build, "fields/BattleField03": mine.build,
    "fields/BattleField04": beacon.build, "fields/HomeField01": homes.cottage_yard,
    "fields/HomeField02": homes.ferry_camp,
    "props/GiftLantern": homes.gift_lantern,
}


def write(path, content):
    file = ASSETS / path
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(content)


def write_model(path, model):
    write(f"models/{path}.glb", glb.encode(model))
    print(f"{path}: {sum(len(part.mesh) for part in model.parts) // 3} triangles")


def bake_hero(name):
    write_model(f"characters/{name}", HEROES[name].build())
    for expression in faces.EXPRESSIONS:
        write(f"pictures/faces/{name}{expression}.png", faces.png(HEROES[name].FACE, expression))


def bake_enemy(name):
    build, *framing = ENEMIES[name]
    model = build()
    write_model(f"enemies/{name}", model)
    for variant in cut_ins.variants(ASSETS / "templates", name):
        write(f"pictures/{variant['cutInSprite']}.png", cut_ins.png(model, variant, *framing))


def bake_scenery(path):
    write_model(path, SCENERY[path]())


def main(names):
    jobs = {Path(key).name: (bake, key)
            for bake, keys in ((bake_hero, HEROES), (bake_enemy, ENEMIES), (bake_scenery, SCENERY)) for key in keys}
    unknown = [name for name in names if name not in jobs]
    if unknown:
        sys.exit(f"bake: no such model: {', '.join(unknown)}")
    for name in names or jobs:
        bake, key = jobs[name]
        bake(key)


if __name__ == "__main__":
    main(sys.argv[1:])
