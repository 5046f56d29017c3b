#!/usr/bin/env python3
"""Writes the tile-pair game's data: one file per level, the picture set, the pictures' sprites
and the catalogue that gives the levels their addresses and label.

Run from anywhere: python3 tools/author_zembrio_levels.py
With --check it writes nothing and exits 1 when a file under data/ differs from what it would write
(CTest runs it so, as data.zembrio_files_match_their_script).

Difficulty rises with the board (more tiles, then the shaped maps), the pictures (pairs only, where
every picture has one partner, or groups of four and six, where pairing the wrong two can strand the
others) and the time: the pairs to join per second of the clock climb from 0.1 to about 0.4. The
pictures are dealt by the game at each set-up, never stored here; tests/MiniGame/Zembrio proves a
seeded deal of every level clearable with the game's own rules.
"""
import json
import os
import sys

import authored_files

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
ADDRESS = "Assets/MiniGame/ZembrioGame/ScriptableObject/Levels/%d.asset"
LABEL = "ZembrioLevels"
PICTURE_SET = "ScriptableObjects/Dragon"

# The shapes' rows 1..17 (x = 1..9); the game's own table is in MiniGame/Zembrio/pair_board.cpp.
SHAPES = {
    1: [".....#...", "#...###..", "#.######.", "#########", ".#######.", "..######.", "#.##.##..", "####.....",
        "####.....", ".###.###.", ".#...#.#.", ".#..##.#.", ".####..#.", ".......#.", "########.", "########.",
        "########."],
    2: ["#.....#..", "#####.##.", "#####.###", "##.######", "##..#####", "###...##.", ".###...##", "..###..#.",
        "#.###..##", "####.....", "###.#####", "##..#####", "##.##...#", "####..#.#", "####.####", "###...#..",
        "#########"],
    3: ["......###", "###..####", "..##.#..#", "#######..", ".####.#..", ".###.##..", ".######..", ".######..",
        ".###.##..", ".####.#..", "#######..", "..##.#..#", "###..####", "......###", ".###.##..", ".###.##..",
        ".###.##.."],
    4: [".......#.", "......##.", ".....##..", "....###..", "....###..", ".#.#####.", ".########", ".########",
        ".########", ".########", ".#.####.#", "....###..", "....###..", ".....##..", "......##.", ".......#.",
        "....###.."],
}
NORMAL, LION, DRAGON, BARON, FALCON = 0, 1, 2, 3, 4

# Colour emoji that tell apart at a glance: fruit, animals, things. (name, code point)
PICTURES = [
    ("apple", 0x1F34E), ("banana", 0x1F34C), ("grapes", 0x1F347), ("watermelon", 0x1F349), ("strawberry", 0x1F353),
    ("cherries", 0x1F352), ("pineapple", 0x1F34D), ("kiwi", 0x1F95D), ("peach", 0x1F351), ("carrot", 0x1F955),
    ("corn", 0x1F33D), ("mushroom", 0x1F344), ("dog", 0x1F436), ("cat", 0x1F431), ("frog", 0x1F438),
    ("panda", 0x1F43C), ("fox", 0x1F98A), ("monkey", 0x1F435), ("pig", 0x1F437), ("chick", 0x1F425),
    ("penguin", 0x1F427), ("octopus", 0x1F419), ("butterfly", 0x1F98B), ("turtle", 0x1F422), ("sunflower", 0x1F33B),
    ("cactus", 0x1F335), ("clover", 0x1F340), ("star", 0x2B50), ("moon", 0x1F319), ("snowman", 0x26C4),
    ("fire", 0x1F525), ("football", 0x26BD), ("basketball", 0x1F3C0), ("balloon", 0x1F388), ("gift", 0x1F381),
    ("bell", 0x1F514), ("car", 0x1F697), ("rocket", 0x1F680), ("guitar", 0x1F3B8), ("doughnut", 0x1F369),
    ("pizza", 0x1F355), ("crown", 0x1F451),
]

# columns, rows, map, tiles per picture, seconds
LEVELS = [
    (4, 3, NORMAL, 2, 60), (4, 4, NORMAL, 2, 60), (5, 4, NORMAL, 2, 60), (6, 4, NORMAL, 4, 60),
    (6, 5, NORMAL, 2, 75), (6, 6, NORMAL, 6, 80), (9, 4, NORMAL, 6, 80), (7, 6, NORMAL, 2, 100),
    (8, 6, NORMAL, 4, 100), (9, 9, BARON, 6, 100), (7, 8, NORMAL, 4, 110), (9, 10, DRAGON, 4, 110),
    (9, 12, FALCON, 2, 120), (8, 8, NORMAL, 4, 120), (9, 12, LION, 6, 110), (9, 12, BARON, 4, 120),
    (9, 11, DRAGON, 4, 120), (8, 9, NORMAL, 6, 130), (9, 14, LION, 6, 120), (10, 11, FALCON, 6, 120),
    (8, 10, NORMAL, 4, 140), (10, 12, LION, 4, 130), (9, 13, DRAGON, 4, 140), (10, 12, BARON, 4, 140),
    (9, 10, NORMAL, 6, 150), (10, 14, LION, 4, 145), (10, 15, FALCON, 4, 145), (10, 13, BARON, 6, 150),
    (10, 10, NORMAL, 4, 160), (10, 14, DRAGON, 6, 150), (10, 16, BARON, 4, 155), (10, 12, NORMAL, 6, 170),
    (10, 15, NORMAL, 6, 190),
]
MAX_COLUMNS, MAX_ROWS = 10, 16


def tiles(columns, rows, map_type):
    if map_type == NORMAL:
        return columns * rows
    shape = SHAPES[map_type]
    return sum(1 for y in range(1, rows + 1) for x in range(1, columns + 1)
               if x > 9 or shape[min(y, 17) - 1][x - 1] == "#")


def dump(value):
    return json.dumps(value, ensure_ascii=False, indent=1) + "\n"


def files():
    out = []
    catalogue = []
    for n, (columns, rows, map_type, per_picture, seconds) in enumerate(LEVELS):
        count = tiles(columns, rows, map_type)
        assert columns <= MAX_COLUMNS and rows <= MAX_ROWS, n
        assert per_picture % 2 == 0 and count % per_picture == 0, (n, count, per_picture)
        assert count // per_picture <= len(PICTURES), (n, count // per_picture)
        # Crossed as the game reads them: "width" is the rows, "height" the columns.
        level = {"id": n, "level": n, "time": seconds, "mapType": map_type, "width": rows, "height": columns,
                 "quorvelCount": per_picture}
        out.append(("zembrio/levels/%d.json" % n, json.dumps(level) + "\n"))
        catalogue.append({"address": ADDRESS % n, "file": "zembrio/levels/%d.json" % n, "type": "ZembrioLevel",
                          "labels": [LABEL]})
    out.append(("zembrio/pictures.json", dump({"sprites": ["zembrio_" + name for name, _ in PICTURES]})))
    sprites = {
        "zembrio_bg": {"shape": "rect", "size": [32, 32], "fill": "#2E4057"},
        "zembrio_hit": {"shape": "rect", "size": [32, 32], "fill": "#00000000"},
        "zembrio_tile": {"shape": "roundedRect", "size": [90, 90], "fill": "#FFF8E7", "outline": "#C9A66B",
                         "outlineWidth": 4, "radius": 14},
        "zembrio_tile_large": {"shape": "roundedRect", "size": [150, 150], "fill": "#FFF8E7", "outline": "#C9A66B",
                               "outlineWidth": 6, "radius": 22},
        "zembrio_line": {"shape": "rect", "size": [16, 16], "fill": "#FF3D7F"},
        "zembrio_spark": {"shape": "star", "size": [64, 64], "fill": "#FFE45CC0", "outline": "#FFFFFF",
                          "outlineWidth": 3},
    }
    for name, code in PICTURES:
        sprites["zembrio_" + name] = {"shape": "circle", "size": [96, 96], "fill": "#FFE082", "label": name[:2].upper(),
                                      "labelColor": "#5D4037", "emoji": "U+%X" % code}
    out.append(("sprites/zembrio.json", dump({"sprites": sprites})))
    out.append(("catalog/zembrio.json", dump({
        "assets": catalogue,
        "resources": [{"path": PICTURE_SET, "file": "zembrio/pictures.json", "type": "ZembrioPictureSet"}]})))
    return out


def main(args):
    return authored_files.main(args, "author_zembrio_levels.py", ROOT, files,
                               "Change the script, not the file, and run it again.")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
