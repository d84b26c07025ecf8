"""Bakes the models into assets/models, with the heroes' faces and the enemies' cut-ins into assets/pictures.

    tools/bake models [NAME...]
"""

import sys
from pathlib import Path

from enemies import beasts, moths, sentry, spirits, wildfolk
from fields import beacon, homes, marsh, mine, wood
from heroes import boldo, faces, luka, mimosa, neri
from kit import glb

ASSETS = Path(__file__).resolve().parents[2] / "assets"

HEROES = {"Luka": luka, "Boldo": boldo, "Neri": neri, "Mimosa": mimosa}
ENEMIES = {
    "DarkGhost1": spirits.soot_puff, "DarkGhost2": spirits.wisp, "Shadow": spirits.shadow, "Moth": moths.dust_moth,
    "Mushroom": wildfolk.mushroom, "ReedStalker": wildfolk.reed_stalker, "Golem": wildfolk.golem, "Sentry": sentry.build,
    "BossOwl": beasts.owl, "BossToad": beasts.toad, "BossMole": beasts.mole, "BossMoth": moths.great_moth,
}
SCENERY = {
    "fields/BattleField01": marsh.build, "fields/BattleField02": wood.build, "fields/BattleField03": mine.build,
    "fields/BattleField04": beacon.build, "fields/HomeField01": homes.cottage_yard, "fields/HomeField02": homes.ferry_camp,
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
    write_model(f"enemies/{name}", ENEMIES[name]())


def bake_scenery(path):
    write_model(path, SCENERY[path]())


def main(names):
    jobs = {Path(key).name: (bake, key) for bake, keys in ((bake_hero, HEROES), (bake_enemy, ENEMIES), (bake_scenery, SCENERY)) for key in keys}
    unknown = [name for name in names if name not in jobs]
    if unknown:
        sys.exit(f"bake: no such model: {', '.join(unknown)}")
    for name in names or jobs:
        bake, key = jobs[name]
        bake(key)


if __name__ == "__main__":
    main(sys.argv[1:])
