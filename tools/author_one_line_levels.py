#!/usr/bin/env python3
"""Writes OneLine's levels: a dot layout and a level record per level under data/one_line/, and
their catalogue, data/catalog/one_line.json.

Each figure is drawn backwards from its answer: a walk over a lattice of dot places, one step at a
time to a neighbouring place (so no path runs over a third dot), never along a path twice. The
walk's paths are the figure, so the walk is a stroke that draws it. Some paths become one-way, in
the direction the walk took them. Later levels take longer walks over bigger lattices with more
one-way paths; of a few walks the one with the most junctions is kept. The dots are then numbered
by place (top row first), so their numbers do not give the answer away. Seeded: running it again
writes the same files.

With --check it writes nothing and exits 1 when a file differs from what it would write, or when
data/one_line/ holds a file it would not write.
"""
import json
import os
import random
import sys

import authored_files

REPO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DATA = os.path.join(REPO, "data")
FOLDER = "one_line"
CATALOGUE = "catalog/one_line.json"

LEVELS = 36
SPACING = 1.2  # world units between lattice places; the game wants dots at least 0.9 apart
STEPS = [(dx, dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1) if (dx, dy) != (0, 0)]


def lattice_for(k):
    """Columns and rows of the lattice level k draws on."""
    if k < 6:
        return 3, 3
    if k < 14:
        return 3, 4
    if k < 24:
        return 4, 4
    return 4, 5


def paths_for(k):
    return 5 + round(k * 21 / (LEVELS - 1))


def one_way_for(k):
    return 1 + round(k * 7 / (LEVELS - 1))


def walk(rng, columns, rows, length):
    """A walk of `length` steps that never takes the same path twice, or None when it gets stuck."""
    at = (rng.randrange(columns), rng.randrange(rows))
    places, used = [at], set()
    for _ in range(length):
        options = []
        for dx, dy in STEPS:
            to = (at[0] + dx, at[1] + dy)
            if 0 <= to[0] < columns and 0 <= to[1] < rows and frozenset((at, to)) not in used:
                options.append(to)
        if not options:
            return None
        to = rng.choice(options)
        used.add(frozenset((at, to)))
        places.append(to)
        at = to
    return places


def junctions(places):
    degree = {}
    for a, b in zip(places, places[1:]):
        degree[a] = degree.get(a, 0) + 1
        degree[b] = degree.get(b, 0) + 1
    return sum(1 for d in degree.values() if d >= 3)


def make_level(rng, k):
    columns, rows = lattice_for(k)
    length = paths_for(k)
    best = None
    for _ in range(400):
        places = walk(rng, columns, rows, length)
        if places is None:
            continue
        if best is None or junctions(places) > junctions(best):
            best = places
        if junctions(best) * 3 >= len(set(best)):
            break
    assert best is not None, "no walk of %d steps on %d x %d" % (length, columns, rows)

    # Number the dots by place, top row first, left to right.
    ordered = sorted(set(best), key=lambda p: (p[1], p[0]))
    number = {p: i for i, p in enumerate(ordered)}
    stroke = [number[p] for p in best]
    steps = list(zip(stroke, stroke[1:]))
    # An arrow sits at its path's middle, where the other diagonal of a square would cross it:
    # such a path stays two-way, so every arrow shows which path it belongs to.
    pairs = {frozenset(pair) for pair in zip(best, best[1:])}
    def crossed(a, b):
        return abs(a[0] - b[0]) == 1 and abs(a[1] - b[1]) == 1 and frozenset(((a[0], b[1]), (b[0], a[1]))) in pairs
    eligible = [s for s, (a, b) in enumerate(zip(best, best[1:])) if not crossed(a, b)]
    one_way = set(rng.sample(eligible, min(one_way_for(k), len(eligible))))

    n = len(ordered)
    board = [["0"] * n for _ in range(n)]
    for s, (a, b) in enumerate(steps):
        board[a][b] = "1"
        if s not in one_way:
            board[b][a] = "1"
    # The figure's bounding box centred on the board.
    cx = (min(p[0] for p in ordered) + max(p[0] for p in ordered)) / 2
    cy = (min(p[1] for p in ordered) + max(p[1] for p in ordered)) / 2
    dots = [{"name": "Dot_%d" % i, "x": round((p[0] - cx) * SPACING, 3) + 0.0, "y": round((cy - p[1]) * SPACING, 3) + 0.0}
            for i, p in enumerate(ordered)]
    return dots, board, stroke


def dots_text(dots):
    lines = ['    {"name": "%s", "x": %s, "y": %s}' % (d["name"], json.dumps(d["x"]), json.dumps(d["y"])) for d in dots]
    return '{\n  "dots": [\n' + ",\n".join(lines) + "\n  ]\n}\n"


def level_text(board):
    n = len(board)
    rows = ",\n".join('    "%s"' % "".join(row) for row in board)
    return '{\n  "numRow": %d,\n  "numCol": %d,\n  "board": [\n%s\n  ]\n}\n' % (n, n, rows)


def files():
    rng = random.Random(20270104)
    out, entries = [], []
    for k in range(LEVELS):
        dots, board, _ = make_level(rng, k)
        number = k + 1
        out.append(("%s/dots_%d.json" % (FOLDER, number), dots_text(dots)))
        out.append(("%s/level_%d.json" % (FOLDER, number), level_text(board)))
        entries.append('    {"address": "OneLineDotLayout%d", "file": "%s/dots_%d.json", "type": "OneLineDotLayout"}'
                       % (number, FOLDER, number))
        entries.append('    {"address": "OneLineLevel_%d", "file": "%s/level_%d.json", "type": "OneLineLevel", '
                       '"labels": ["OneLineLevels"]}' % (number, FOLDER, number))
    out.append((CATALOGUE, '{\n  "assets": [\n' + ",\n".join(entries) + "\n  ],\n"
                '  "resources": [\n    {"path": "Prefabs/Triangle", "builder": "OneLineTriangle"}\n  ]\n}\n'))
    return out


def main(args):
    return authored_files.main(args, "author_one_line_levels.py", DATA, files,
                               "Change the script, not the files, and run it again.", owned_folder=FOLDER)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
