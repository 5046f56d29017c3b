#!/usr/bin/env python3
"""Writes Pin's levels, its level list and, for the tests, a winning and a losing order per level.

  data/pin/level<N>.json            the levels, as scene descriptions (engine/scene_description)
  data/pin/level_list.json          the level list: entry i is the suffix of level i's address
  data/catalog/pin.json             the catalogue: "PinLevel<N>" and "PinLevelList"
  tests/MiniGame/Pin/orders.json    per level, a recorded winning and losing order: taps and swipes
                                    at world points, each at a frame (60 frames a second)

Difficulty rises along the list: one key pin, then a trap pin that must stay, several key pins,
gems to steer away from lava, a stone to drop on an enemy before the way opens, a rope to cut,
water to pour on lava before it may fall, and levels that combine them (more pins, a longer
order, waits that matter).

The camera sees x in -3.75..3.75 and y in -5..5; the ground's top is at y = -4. Layers: 8 pins,
10 ground and walls, 11 the hero, 12 enemies, 13 particles, 14 hostages.
With --check it writes nothing and exits 1 when a file differs from what it would write; CTest
runs it that way, so a hand edit or a forgotten run fails the tests.
"""
import json
import os
import sys

import authored_files

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
GROUND_TOP = -4.0
FPS = 60
PIN_W = 0.22

QUEST = {"NONE": 0, "COLLECT": 1, "KILL": 2, "SAVE_HOSTAGE": 3, "OPEN_CHEST": 4}
MOVE = {"RIGHT": 0, "LEFT": 1, "UP": 2, "DOWN": 3}
SPAWN = {"WATER": 0, "LAVA": 1, "GEMS": 3}


def r(x):
    return round(x, 4)


def sprite(image, w, h, order):
    return {"image": image, "size": [r(w), r(h)], "sortingLayer": "MiniGame", "order": order}


def wall(name, x, y, w, h):
    return {"name": name, "layer": 10, "position": [r(x), r(y)], "sprite": sprite("pin_wall", w, h, 2),
            "colliders": [{"shape": "box", "size": [r(w), r(h)], "friction": 0.6}]}


def ground():
    return wall("Ground", 0.0, GROUND_TOP - 0.5, 7.5, 1.0)


def pin(name, x, y, length, move, key):
    horizontal = move in ("LEFT", "RIGHT")
    w, h = (length, PIN_W) if horizontal else (PIN_W, length)
    lead = {"LEFT": [-length / 2, 0], "RIGHT": [length / 2, 0], "UP": [0, length / 2], "DOWN": [0, -length / 2]}[move]
    tip = {"name": "Tip", "layer": 8, "position": [r(lead[0]), r(lead[1])],
           "colliders": [{"shape": "box", "size": [0.12, 0.12], "trigger": True}], "components": [{"type": "HeadStick"}]}
    return {"name": name, "tag": "StickBarrie", "layer": 8, "position": [r(x), r(y)],
            "sprite": sprite("pin_key_pin" if key else "pin_pin", w, h, 6),
            "body": {"type": "kinematic"},
            "colliders": [{"shape": "box", "size": [r(w), r(h)], "friction": 0.0}],
            "components": [{"type": "StickBarrier", "key": key, "moveType": MOVE[move], "moveSpeed": 2}],
            "children": [tip]}


def hero(x, facing=1):
    return {"name": "Hero", "tag": "BodyPlayer", "layer": 11, "position": [r(x), GROUND_TOP + 0.52],
            "sprite": sprite("pin_hero", 0.7, 1.05, 10),
            "body": {"type": "dynamic", "fixedRotation": True},
            "colliders": [{"shape": "box", "size": [0.6, 1.0], "friction": 0.0, "density": 2.0}],
            "components": [{"type": "PlayerManager", "moveSpeed": 1.6, "facing": facing, "size": [0.6, 1.0]}],
            "children": [{"name": "Head", "layer": 11, "position": [0, 0.47],
                          "colliders": [{"shape": "box", "size": [0.44, 0.16], "trigger": True}],
                          "components": [{"type": "HeadPlayer"}]}]}


def hostage(x):
    return {"name": "Hostage_Female", "layer": 14, "position": [r(x), GROUND_TOP + 0.52],
            "sprite": sprite("pin_hostage", 0.7, 1.05, 10),
            "body": {"type": "dynamic", "fixedRotation": True},
            "colliders": [{"shape": "box", "size": [0.6, 1.0], "friction": 0.8, "density": 4.0},
                          {"shape": "box", "size": [1.3, 0.9], "trigger": True}],
            "components": [{"type": "HostageManager"}]}


def chest(x):
    return {"name": "Chest", "tag": "Chest", "position": [r(x), GROUND_TOP + 0.31],
            "sprite": sprite("pin_chest", 0.7, 0.6, 9),
            "body": {"type": "dynamic", "fixedRotation": True},
            "colliders": [{"shape": "box", "size": [0.7, 0.6], "friction": 0.8, "density": 4.0},
                          {"shape": "box", "size": [1.3, 0.5], "trigger": True}],
            "components": [{"type": "Chest"}]}


def enemy(name, x, facing=1, kind=0):
    return {"name": name, "tag": "Enemy", "layer": 12, "position": [r(x), GROUND_TOP + 0.52],
            "sprite": sprite("pin_enemy", 0.7, 1.05, 10),
            "body": {"type": "dynamic", "fixedRotation": True},
            "colliders": [{"shape": "box", "size": [0.6, 1.0], "friction": 0.0, "density": 2.0}],
            "components": [{"type": "EnemyBase", "enemyType": kind, "moveSpeed": 1.2, "facing": facing,
                            "sight": 1.0, "size": [0.6, 1.0]}],
            "children": [{"name": "Head", "layer": 12, "position": [0, 0.47],
                          "colliders": [{"shape": "box", "size": [0.44, 0.16], "trigger": True}],
                          "components": [{"type": "HeadEnemy"}]}]}


def rock(name, x, y, size=0.6, density=3.0):
    return {"name": name, "tag": "Tag_Stone", "layer": 10, "position": [r(x), r(y)],
            "sprite": sprite("pin_rock", size, size, 8),
            "body": {"type": "dynamic"},
            "colliders": [{"shape": "box", "size": [size, size], "density": density}]}


def group(name, kind, x, y, count):
    return {"name": name, "position": [r(x), r(y)],
            "components": [{"type": "SpawnObject", "spawnType": SPAWN[kind], "totalGems": count, "template": kind.title()}]}


def particle(kind, tag, image):
    return {"name": kind.title(), "tag": tag, "layer": 13, "sprite": sprite(image, 0.26, 0.26, 7),
            "body": {"type": "dynamic", "linearDamping": 0.1},
            "colliders": [{"shape": "circle", "radius": 0.12, "friction": 0.05, "density": 1.0}],
            "components": [{"type": "Unit", "spawnType": SPAWN[kind]}]}


ARROW = {"name": "Arrow", "tag": "arrow", "layer": 0, "sprite": sprite("pin_arrow", 0.5, 0.1, 9),
         "body": {"type": "dynamic", "gravityScale": 0.0, "fixedRotation": True},
         "colliders": [{"shape": "box", "size": [0.5, 0.08], "trigger": True}]}

TEMPLATES = {"Arrow": ARROW,
             "Water": particle("WATER", "Untagged", "pin_water"),
             "Lava": particle("LAVA", "Trap_Lava", "pin_lava"),
             "Gems": particle("GEMS", "Tag_Win", "pin_gem")}


def basin(prefix, x0, x1, floor_y, height):
    """Two side walls standing on a pin's line, open at the top."""
    return [wall(prefix + "Left", x0 - 0.1, floor_y + height / 2, 0.2, height),
            wall(prefix + "Right", x1 + 0.1, floor_y + height / 2, 0.2, height)]


def rope(name, x, top, links, load):
    """A rope from a fixed anchor down `links` links; `load` (an object with a body) hangs on it."""
    link_h = 0.3
    anchor = {"name": name + "Anchor", "layer": 10, "position": [r(x), r(top)], "body": {"type": "static"},
              "sprite": sprite("pin_wall", 0.3, 0.2, 3), "colliders": [{"shape": "box", "size": [0.3, 0.2]}]}
    parent = {"name": name, "children": []}
    prev = "Level/" + name + "Anchor"
    for i in range(links):
        y = top - link_h * (i + 0.5)
        parent["children"].append({
            "name": "Link%d" % i, "tag": "Rope", "layer": 0, "position": [0, 0],
            "sprite": sprite("pin_rope", 0.1, link_h, 4),
            "body": {"type": "dynamic", "linearDamping": 0.5},
            "colliders": [{"shape": "box", "size": [0.1, link_h], "density": 6.0}],
            "joints": [{"type": "revolute", "connected": prev, "anchor": [0, r(link_h / 2)],
                        "connectedAnchor": [0, r(-0.1 if i == 0 else -link_h / 2)]}],
            "components": [{"type": "RopeNode", "ropeIndex": 0}],
            "_world": [r(x), r(y)]})
        prev = "Level/%s/Link%d" % (name, i)
    for c in parent["children"]:
        c["position"] = c.pop("_world")
    load = dict(load)
    load["position"] = [r(x), r(top - link_h * links - 0.3)]
    load["joints"] = [{"type": "revolute", "connected": prev, "anchor": [0, 0.3], "connectedAnchor": [0, r(-link_h / 2)]}]
    return [anchor, parent, load]


LEVELS = []


def level(quest, objects, win, lose, frames=1500):
    root = {"name": "Level", "components": [{"type": "MapLevelManager", "questType": QUEST[quest]}],
            "children": [ground(), wall("WallLeft", -3.85, 0.5, 0.2, 10.0), wall("WallRight", 3.85, 0.5, 0.2, 10.0)] + objects}
    LEVELS.append(({"objects": [root], "templates": dict(TEMPLATES)}, win, lose, frames))


def tap(frame, x, y):
    return {"frame": frame, "kind": "tap", "points": [[r(x), r(y)]]}


def swipe(frame, a, b, steps=8):
    pts = [[r(a[0] + (b[0] - a[0]) * i / steps), r(a[1] + (b[1] - a[1]) * i / steps)] for i in range(steps + 1)]
    return {"frame": frame, "kind": "swipe", "points": pts}


# 1. One key pin between the hero and the hostage; lava waits above the hero behind a trap pin.
lava_cell = basin("LavaCell", -3.4, -1.6, 0.5, 1.6) + [pin("TrapPin", -2.5, 0.5, 2.2, "LEFT", False),
                                                        group("Lava", "LAVA", -2.5, 1.3, 22)]
level("SAVE_HOSTAGE", [hero(-2.6), hostage(2.6), pin("KeyPin", 0.0, -2.3, 3.4, "UP", True)] + lava_cell,
      [tap(30, 0.0, -2.0)], [tap(30, -2.5, 0.5)])

# 2. Two key pins, both in the way of the chest.
level("OPEN_CHEST", [hero(-2.6), chest(2.6), pin("KeyPinA", -0.8, -2.3, 3.4, "UP", True),
                       pin("KeyPinB", 0.9, -2.3, 3.4, "UP", True)] + lava_cell,
      [tap(30, -0.8, -2.0), tap(50, 0.9, -2.0)], [tap(30, -2.5, 0.5)])

# 3. Gems above: one pin lets them down to the hero, the other into the lava.
gem_box = basin("GemBox", -1.0, 1.0, 1.0, 2.0) + [pin("GemPinLeft", -0.8, 1.0, 0.44, "LEFT", False),
                                                  pin("GemPinRight", 0.2, 1.0, 1.6, "RIGHT", False),
                                                  group("Gems", "GEMS", 0.2, 2.0, 10),
                                                  wall("Divider", -0.6, -1.6, 0.2, 4.8),
                                                  group("LavaPit", "LAVA", 2.0, -3.6, 20)]
level("COLLECT", [hero(-1.25)] + gem_box, [tap(30, -0.85, 1.0)], [tap(30, 0.4, 1.0)], frames=1200)

# 4. A stone over the enemy: drop it before the way opens.
stone_shelf = [pin("ShelfPin", 1.2, 0.0, 1.4, "RIGHT", False), rock("Stone", 1.2, 0.5),
               wall("ShelfLeft", 0.4, 0.5, 0.2, 1.0)]
level("SAVE_HOSTAGE", [hero(-2.6), hostage(2.8), enemy("Guard", 1.2, 1), pin("KeyPin", -1.0, -2.3, 3.4, "UP", True)]
      + stone_shelf, [tap(30, 1.3, 0.0), tap(150, -1.0, -2.0)], [tap(30, -1.0, -2.0)])

# 5. A stone on a rope over the enemy: cut the rope with a swipe.
level("SAVE_HOSTAGE", [hero(-2.6), hostage(2.8), enemy("Guard", 1.2, 1), pin("KeyPin", -1.0, -2.3, 3.4, "UP", True)]
      + rope("Rope", 1.2, 3.5, 6, rock("Stone", 0, 0, 0.6, 1.0)),
      [swipe(30, (0.6, 2.6), (1.8, 2.6)), tap(160, -1.0, -2.0)], [tap(30, -1.0, -2.0)])

# 6. Kill the enemy: the quest is met with the stone, without walking; the other pin drops lava.
level("KILL", [hero(-2.6), enemy("Guard", 1.2, 1), pin("KeyPin", -1.0, -2.3, 3.4, "UP", True)] + stone_shelf + lava_cell,
      [tap(30, 1.3, 0.0)], [tap(30, -2.5, 0.5)])

# 7. Water first, then the lava above the hero may fall: turned to stone it is harmless.
lava_over_hero = basin("Basin", -3.5, -1.7, -0.5, 1.4) + [pin("BasinPin", -2.6, -0.5, 2.0, "LEFT", True),
                                                          group("Lava", "LAVA", -2.6, 0.0, 6)]
water_over_lava = basin("Tank", -3.4, -1.8, 2.2, 1.6) + [pin("TankPin", -2.6, 2.2, 1.8, "RIGHT", False),
                                                         group("Water", "WATER", -2.6, 3.0, 18)]
level("SAVE_HOSTAGE", [hero(-2.6), hostage(2.9)] + lava_over_hero + water_over_lava,
      [tap(30, -2.3, 2.2), tap(200, -2.9, -0.5)], [tap(30, -2.9, -0.5)], frames=1800)

# 8. Two enemies under two stones, then two key pins.
level("SAVE_HOSTAGE", [hero(-2.9), hostage(3.2), enemy("GuardA", 0.6, 1), enemy("GuardB", 1.8, 1),
                       pin("KeyPinA", -1.8, -2.3, 3.4, "UP", True), pin("KeyPinB", -0.2, -2.3, 3.4, "UP", True),
                       pin("ShelfPinA", 0.6, 0.0, 0.9, "LEFT", False), rock("StoneA", 0.6, 0.45, 0.5),
                       pin("ShelfPinB", 1.8, 0.0, 0.9, "RIGHT", False), rock("StoneB", 1.8, 0.45, 0.5),
                       wall("Post", 1.2, 0.4, 0.2, 0.8)],
      [tap(30, 0.5, 0.0), tap(50, 1.9, 0.0), tap(170, -1.8, -2.0), tap(190, -0.2, -2.0)],
      [tap(30, -1.8, -2.0), tap(50, -0.2, -2.0)], frames=1800)

# 9. Rope and water: cut the stone onto the guard, pour water on the lava, then open the way.
level("SAVE_HOSTAGE", [hero(-2.6), hostage(3.3), enemy("Guard", 2.0, 1), pin("KeyPin", 1.3, -2.3, 3.4, "UP", True)]
      + rope("Rope", 2.0, 3.5, 6, rock("Stone", 0, 0, 0.6, 1.0)) + lava_over_hero + water_over_lava,
      [swipe(30, (1.4, 2.6), (2.6, 2.6)), tap(60, -2.3, 2.2), tap(230, -2.9, -0.5), tap(260, 1.3, -2.0)],
      [tap(30, -2.9, -0.5)], frames=2000)

# 10. Everything at once: an archer to crush before it sees the hero, two key pins, a lava trap.
level("SAVE_HOSTAGE", [hero(-2.9), hostage(3.3), enemy("Archer", 1.9, 1, kind=1),
                       {"name": "Arrows", "components": [{"type": "ArrowPool", "template": "Arrow"}]},
                       pin("KeyPinA", -1.1, -2.3, 3.4, "UP", True), pin("KeyPinB", 0.7, -2.3, 3.4, "UP", True),
                       pin("ShelfPin", 1.9, 0.0, 1.4, "RIGHT", False), rock("Stone", 1.9, 0.5),
                       wall("ShelfLeft", 1.1, 0.5, 0.2, 1.0)] + lava_cell,
      [tap(30, 2.0, 0.0), tap(160, -1.1, -2.0), tap(180, 0.7, -2.0)],
      [tap(30, -2.5, 0.5)], frames=1800)


def files():
    out = {}
    catalogue = {"assets": [{"address": "PinLevelList", "builder": "PinLevelList", "file": "pin/level_list.json"}]}
    orders = {"frameSeconds": 1.0 / FPS, "levels": []}
    for i, (scene, win, lose, frames) in enumerate(LEVELS):
        n = i + 1
        out[os.path.join("data", "pin", "level%d.json" % n)] = json.dumps(scene, indent=1) + "\n"
        catalogue["assets"].append({"address": "PinLevel%d" % n, "builder": "PinLevel",
                                    "file": "pin/level%d.json" % n, "labels": ["PinLevels"], "frames": 12})
        orders["levels"].append({"level": i, "frames": frames, "win": win, "lose": lose})
    out[os.path.join("data", "pin", "level_list.json")] = json.dumps(
        {"levelList": [str(i + 1) for i in range(len(LEVELS))]}, indent=1) + "\n"
    out[os.path.join("data", "catalog", "pin.json")] = json.dumps(catalogue, indent=1) + "\n"
    out[os.path.join("tests", "MiniGame", "Pin", "orders.json")] = json.dumps(orders, indent=1) + "\n"
    return out


def main(args):
    return authored_files.main(args, "author_pin_levels.py", ROOT, lambda: files().items())


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
