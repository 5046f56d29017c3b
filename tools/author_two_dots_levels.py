#!/usr/bin/env python3
"""Writes TwoDots' level list, data/two_dots/levels.json.

Difficulty rises along the list: the grid grows, blocked cells appear, more colours share the
board (so chains and loops grow rarer), more quotas must be met, and the quotas ask for more dots
per move. The colours are the few whose dots stand clearly apart from each other. How often a
simple player wins each level is measured by tests/MiniGame/TwoDots/level_win_rate_test.cpp.

With --check it writes nothing and exits 1 when the file differs from what it would write; CTest
runs it that way, so a hand edit or a forgotten run fails the tests.
"""
import json
import os
import sys

import authored_files

PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "two_dots", "levels.json")

# DotType values, in the order new colours join the levels.
RED, GREEN, BLUE, YELLOW, PINK, ORANGE, DISCO_BALL_BLUE = 0, 1, 2, 3, 5, 6, 8
COLOURS = [RED, BLUE, GREEN, YELLOW, PINK, DISCO_BALL_BLUE]

# Shapes of blocked cells, as functions of the grid size.
def no_blocks(rows, cols):
    return []

def centre(rows, cols):
    r, c = rows // 2, cols // 2
    return [[r, c]] if rows % 2 else [[r - 1, c], [r, c]]

def corners(rows, cols):
    return [[0, 0], [0, cols - 1], [rows - 1, 0], [rows - 1, cols - 1]]

def pillars(rows, cols):
    return [[rows // 2, 1], [rows // 2, cols - 2], [rows // 2 - 1, 1], [rows // 2 - 1, cols - 2]]

def cross(rows, cols):
    r, c = rows // 2, cols // 2
    return [[r, c], [r - 1, c], [r + 1, c], [r, c - 1], [r, c + 1]]

def ledge(rows, cols):
    return [[rows // 2, c] for c in range(1, cols - 1, 2)]

# One row per level: grid, blocked cells, colours in the pool, moves, quotas (one quantity per
# quota, on the pool's first colours). The moves were set so that the simple player of the win-rate
# test wins from about all of its seeds on the first level to about two in three on the last; a
# level whose quotas cover every colour of its pool needs fewer, as every chain counts.
LEVELS = [
    # rows, cols, blocks, colours, moves, quotas
    (5, 5, no_blocks, 3, 9, [8, 8]),
    (5, 5, no_blocks, 3, 10, [10, 10]),
    (5, 5, centre, 3, 13, [12, 10]),
    (5, 5, no_blocks, 3, 12, [12, 12, 8]),
    (6, 6, no_blocks, 3, 14, [15, 15]),
    (6, 6, corners, 3, 12, [15, 15, 12]),
    (6, 6, no_blocks, 4, 18, [12, 12]),
    (6, 6, centre, 4, 20, [14, 12]),
    (6, 6, no_blocks, 4, 17, [12, 12, 10]),
    (6, 6, corners, 4, 20, [14, 12, 12]),
    (6, 6, pillars, 4, 25, [15, 14, 12]),
    (6, 6, no_blocks, 4, 18, [14, 12, 12, 10]),
    (6, 6, cross, 4, 27, [16, 15, 12]),
    (7, 6, no_blocks, 4, 20, [16, 16, 14]),
    (7, 6, ledge, 4, 22, [16, 14, 14, 12]),
    (7, 7, no_blocks, 4, 21, [18, 16, 16]),
    (7, 7, corners, 4, 19, [18, 16, 14, 14]),
    (7, 7, centre, 4, 22, [20, 18, 16, 14]),
    (7, 7, no_blocks, 5, 26, [14, 14]),
    (7, 7, pillars, 5, 32, [15, 14, 12]),
    (7, 7, cross, 5, 35, [16, 14, 14]),
    (7, 7, no_blocks, 5, 31, [16, 15, 14, 12]),
    (7, 7, ledge, 5, 34, [16, 16, 14, 12]),
    (7, 7, corners, 5, 34, [18, 16, 14, 14]),
    (8, 7, no_blocks, 5, 32, [18, 16, 16, 14]),
    (8, 7, pillars, 5, 36, [18, 18, 16, 14]),
    (8, 7, cross, 5, 38, [20, 18, 16, 15]),
    (8, 8, no_blocks, 5, 35, [20, 18, 18, 16]),
    (8, 8, corners, 5, 35, [20, 20, 18, 16]),
    (8, 8, centre, 5, 38, [22, 20, 18, 16]),
    (8, 8, ledge, 5, 41, [22, 20, 20, 18]),
    (8, 8, no_blocks, 6, 39, [16, 16, 14]),
    (8, 8, pillars, 6, 45, [17, 16, 15]),
    (8, 8, cross, 6, 46, [18, 17, 16]),
    (8, 8, corners, 6, 46, [18, 18, 16, 14]),
    (8, 8, no_blocks, 6, 48, [20, 18, 16, 15]),
]


def levels():
    out = []
    for index, (rows, cols, blocks, colours, moves, quotas) in enumerate(LEVELS):
        pool = COLOURS[:colours]
        out.append({
            "level": index + 1,
            "rows": rows,
            "columns": cols,
            "spawnableDotTypes": pool,
            "numberOfMoves": moves,
            "dotTypeRequirements": [{"dotType": pool[i], "quantity": q} for i, q in enumerate(quotas)],
            "blockedCells": blocks(rows, cols),
            "maxGridHeight": 0.6,
            "maxGridWidth": 0.86,
        })
    return out


def render():
    body = ",\n".join("    " + json.dumps(level) for level in levels())
    return '{\n  "levels": [\n' + body + "\n  ]\n}\n"


def main(args):
    return authored_files.main(args, "author_two_dots_levels.py", os.path.dirname(PATH),
                               lambda: [(os.path.basename(PATH), render())])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
