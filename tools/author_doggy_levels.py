#!/usr/bin/env python3
"""Writes SaveTheDoggy's levels and, for the tests, a winning stroke for each.

  data/save_the_doggy/level<N>.json      the levels, as scene descriptions (engine/scene_description)
  data/catalog/save_the_doggy.json       their catalogue entries, "DoggyLevel<N>", label "DoggyLevels"
  tests/MiniGame/SaveTheDoggy/winning_strokes.json
                                         per level, the finger's world position on each frame of a
                                         stroke that wins it (tests replay it through the screen)

Difficulty rises along the list: more hives, hives low at the sides (so a flat bar laid over the
dogs lets the bees in), two dogs that one stroke must cover, platforms, spikes, toxic water that
kills a dog, water that takes bees, glass that falls on the shield, walls that block drawing, and
a winning stroke that needs more ink (fewer stars).

The world is 9 units wide and 12 tall, centred on the origin; the ground's top is at y = -4.5.
With --check it writes nothing and exits 1 when a file differs from what it would write; CTest
runs it that way, so a hand edit or a forgotten run fails the tests.
"""
import json
import math
import os
import sys

import authored_files

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
GROUND_TOP = -4.5
DOG_RADIUS = 0.45
STEP = 0.12  # the finger's move per frame while drawing: just over the 0.1 the stroke skips


def r(x):
    return round(x, 4)


def dog(name, x, y):
    return {"name": name, "tag": "Dog", "position": [r(x), r(y)],
            "sprite": {"image": "doggy_dog", "size": [1.0, 1.0], "sortingLayer": "MiniGame", "order": 10},
            "body": {"type": "dynamic", "angularDamping": 2.0},
            "colliders": [{"shape": "circle", "radius": DOG_RADIUS, "friction": 0.8}],
            "components": [{"type": "Doghead"}]}


def dog_on(name, x, top):
    return dog(name, x, top + DOG_RADIUS + 0.05)


def hive(name, x, y):
    return {"name": name, "position": [r(x), r(y)],
            "sprite": {"image": "doggy_hive", "size": [0.9, 0.9], "sortingLayer": "MiniGame", "order": 5},
            "components": [{"type": "Stup", "bee": "Bee"}]}


def block(name, tag, image, x, y, w, h, trigger=False, order=2):
    return {"name": name, "tag": tag, "position": [r(x), r(y)],
            "sprite": {"image": image, "size": [r(w), r(h)], "sortingLayer": "MiniGame", "order": order},
            "colliders": [{"shape": "box", "size": [r(w), r(h)], "trigger": trigger}]}


def ground():
    return block("Ground", "Obstacle", "doggy_ground", 0.0, GROUND_TOP - 0.5, 9.0, 1.0)


def platform(name, x, top, w):
    return block(name, "Obstacle", "doggy_obstacle", x, top - 0.2, w, 0.4)


def wall(name, x, bottom, h):
    return block(name, "Obstacle", "doggy_obstacle", x, bottom + h / 2, 0.4, h)


def spikes(name, x, top, w):
    teeth = max(1, int(round(w / 0.5)))
    pts = []
    for i in range(teeth):
        left = -w / 2 + i * w / teeth
        pts.append([[r(left), 0.0], [r(left + w / teeth), 0.0], [r(left + w / teeth / 2), 0.45]])
    return {"name": name, "tag": "Spike", "position": [r(x), r(top)],
            "sprite": {"image": "doggy_spike", "size": [r(w), 0.45], "sortingLayer": "MiniGame", "order": 3},
            "colliders": [{"shape": "polygon", "points": p} for p in pts]}


def pool(name, tag, x, w, h):
    """A liquid lying on the ground."""
    image = "doggy_water" if tag == "Water" else "doggy_toxic"
    return block(name, tag, image, x, GROUND_TOP + h / 2, w, h, trigger=True, order=4)


def glass(name, x, y, w, h):
    return {"name": name, "tag": "Untagged", "position": [r(x), r(y)],
            "sprite": {"image": "doggy_glass", "size": [r(w), r(h)], "sortingLayer": "MiniGame", "order": 6},
            "body": {"type": "dynamic"},
            "colliders": [{"shape": "box", "size": [r(w), r(h)], "density": 0.6}],
            "components": [{"type": "Glass"}]}


def borders():
    # Just off screen all round: a dog that leaves the world dies on these; a bee rebounds from them.
    return {"name": "Borders", "tag": "BorderLine",
            "colliders": [{"shape": "chain", "points": [[-5.2, 6.3], [-5.2, -7.0], [5.2, -7.0], [5.2, 6.3]], "loop": True}]}


BEE = {"name": "Bee", "tag": "Bee",
       "sprite": {"image": "doggy_bee", "size": [0.5, 0.5], "sortingLayer": "MiniGame", "order": 15},
       "body": {"type": "dynamic", "gravityScale": 0.0, "fixedRotation": True, "linearDamping": 0.5},
       "colliders": [{"shape": "circle", "radius": 0.2, "density": 0.6, "bounciness": 0.2}],
       "components": [{"type": "Bee"}]}


def arc(cx, cy, radius, start_deg, end_deg):
    """Finger positions along an arc, one per frame, STEP apart."""
    length = abs(math.radians(end_deg - start_deg)) * radius
    n = max(2, int(math.ceil(length / STEP)))
    pts = []
    for i in range(n + 1):
        a = math.radians(start_deg + (end_deg - start_deg) * i / n)
        pts.append([r(cx + radius * math.cos(a)), r(cy + radius * math.sin(a))])
    return pts


def dome(cx, floor, radius):
    """An arch over the floor at cx whose feet come down to just above the floor."""
    cy = floor + DOG_RADIUS + 0.05
    drop = (cy - floor - 0.12) / radius  # sine of the angle below the centre where the feet end
    foot = math.degrees(math.asin(min(0.95, drop)))
    return arc(cx, cy, radius, 180 + foot, -foot)


LEVELS = []


def level(objects, stroke):
    LEVELS.append(({"objects": [borders(), ground()] + objects, "templates": {"Bee": BEE}}, stroke))


# 1: one dog, one hive above.
level([dog_on("Dog", 0.0, GROUND_TOP), hive("Hive", -3.0, 4.0)], dome(0.0, GROUND_TOP, 1.1))
# 2: hives on both sides, high.
level([dog_on("Dog", 0.5, GROUND_TOP), hive("HiveLeft", -3.5, 3.5), hive("HiveRight", 3.5, 4.5)],
      dome(0.5, GROUND_TOP, 1.1))
# 3: a hive low on the left: a bar over the dog lets its bees in from the side.
level([dog_on("Dog", 1.0, GROUND_TOP), hive("HiveLow", -3.8, -3.6), hive("HiveHigh", 3.0, 4.5)],
      dome(1.0, GROUND_TOP, 1.15))
# 4: the dog on a platform above spikes.
level([spikes("Spikes", 0.0, GROUND_TOP, 9.0), platform("Ledge", -0.5, -1.0, 3.2), dog_on("Dog", -0.5, -1.0),
       hive("HiveLeft", -3.8, 2.5), hive("HiveRight", 3.8, -0.5)],
      dome(-0.5, -1.0, 1.1))
# 5: two dogs side by side, one arch over both.
level([dog_on("DogA", -0.6, GROUND_TOP), dog_on("DogB", 0.6, GROUND_TOP),
       hive("HiveLeft", -3.8, -3.4), hive("HiveRight", 3.8, -3.4), hive("HiveTop", 0.0, 4.5)],
      dome(0.0, GROUND_TOP, 1.75))
# 6: a wall beside the dog blocks the drawing; water on the far side takes bees.
level([wall("Wall", -1.9, GROUND_TOP, 3.0), dog_on("Dog", 0.2, GROUND_TOP), pool("Pond", "Water", 3.2, 2.0, 0.4),
       hive("HiveLeft", -3.8, -3.4), hive("HiveRight", 3.8, 2.0), hive("HiveTop", 0.5, 4.5)],
      dome(0.2, GROUND_TOP, 1.15))
# 7: toxic water on both sides of a narrow ledge.
level([pool("ToxicLeft", "ToxicWater", -2.8, 3.4, 0.5), pool("ToxicRight", "ToxicWater", 2.8, 3.4, 0.5),
       platform("Ledge", 0.0, -3.0, 2.8), dog_on("Dog", 0.0, -3.0),
       hive("HiveLeft", -3.8, -2.2), hive("HiveRight", 3.8, -2.2), hive("HiveTop", 0.0, 4.5)],
      dome(0.0, -3.0, 1.05))
# 8: glass over the dog falls on the shield when the finger lifts.
level([dog_on("Dog", -0.3, GROUND_TOP), glass("GlassA", -0.8, 2.0, 0.9, 0.5), glass("GlassB", 0.4, 3.0, 0.9, 0.5),
       hive("HiveLeft", -3.8, -3.5), hive("HiveRight", 3.8, -3.5), hive("HiveTopLeft", -3.0, 4.5), hive("HiveTopRight", 3.0, 4.5)],
      dome(-0.3, GROUND_TOP, 1.2))
# 9: two dogs apart: one long arch over both.
level([dog_on("DogA", -1.6, GROUND_TOP), dog_on("DogB", 1.6, GROUND_TOP), spikes("Spikes", 0.0, 2.0, 1.5),
       hive("HiveLeft", -3.9, -3.5), hive("HiveRight", 3.9, -3.5), hive("HiveTopLeft", -3.5, 4.5), hive("HiveTopRight", 3.5, 4.5)],
      dome(0.0, GROUND_TOP, 2.75))
# 10: everything: two dogs on a platform over toxic water, walls, glass and five hives.
level([pool("Toxic", "ToxicWater", 0.0, 9.0, 0.5), platform("Ledge", 0.0, -2.5, 4.4),
       dog_on("DogA", -0.55, -2.5), dog_on("DogB", 0.55, -2.5), glass("Glass", 0.0, 3.5, 1.2, 0.5),
       wall("WallLeft", -3.0, -1.5, 2.5), wall("WallRight", 3.0, -1.5, 2.5),
       hive("HiveLeft", -4.0, -2.0), hive("HiveRight", 4.0, -2.0), hive("HiveMidLeft", -2.2, 4.5),
       hive("HiveMidRight", 2.2, 4.5), hive("HiveTop", 0.0, 4.6)],
      dome(0.0, -2.5, 1.7))


def files():
    out = {}
    catalogue = {"assets": []}
    strokes = {"frameSeconds": 1.0 / 60.0, "strokes": []}
    for i, (scene, stroke) in enumerate(LEVELS):
        n = i + 1
        out[os.path.join("data", "save_the_doggy", "level%d.json" % n)] = json.dumps(scene, indent=1) + "\n"
        catalogue["assets"].append({"address": "DoggyLevel%d" % n, "builder": "DoggyLevel",
                                    "file": "save_the_doggy/level%d.json" % n, "labels": ["DoggyLevels"],
                                    "frames": 12})
        strokes["strokes"].append({"level": i, "points": stroke})
    out[os.path.join("data", "catalog", "save_the_doggy.json")] = json.dumps(catalogue, indent=1) + "\n"
    out[os.path.join("tests", "MiniGame", "SaveTheDoggy", "winning_strokes.json")] = json.dumps(strokes) + "\n"
    return out


def main(args):
    return authored_files.main(args, "author_doggy_levels.py", ROOT, lambda: files().items())


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
