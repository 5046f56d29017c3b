#!/usr/bin/env python3
"""Writes ThreeTiles' levels: data/three_tiles/level_N.json and their catalogue file
data/catalog/three_tiles.json (each level a built-in resource "Levels/Level N").

A level is a stack of layers, bottom first, alternating between two sizes one row and one column
apart, so that every layer lies half a tile off its neighbours. Holes are chosen at random but
mirrored left to right (more of them in higher layers), and the bottom layer takes extra holes until the tiles come in threes.
Difficulty rises with the plan below: more layers, more tiles, and more of them covered.
The pictures are not stored: the game deals them at every start.

Seeded: running it again writes the same files. With --check it writes nothing and exits 1 when a
file differs from what it would write (CTest runs that).
"""
import json
import os
import random
import sys

import authored_files

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
LEVELS_DIR = "three_tiles"
MAX_ROWS, MAX_COLUMNS, MAX_LAYERS = 9, 8, 10

# (layers, rows and columns of the bottom layer, +1 when the layer above is wider or -1 when it is
# narrower, share of cells left as holes).
PLAN = [
    (2, 3, 3, -1, 0.0), (2, 3, 4, -1, 0.0), (2, 3, 4, +1, 0.1), (2, 4, 4, -1, 0.1), (2, 4, 5, -1, 0.1),
    (3, 3, 3, -1, 0.1), (2, 5, 5, -1, 0.15), (3, 3, 4, +1, 0.15), (2, 5, 6, -1, 0.15), (3, 4, 4, -1, 0.2),
    (3, 4, 5, -1, 0.2), (2, 6, 6, -1, 0.15), (3, 4, 4, +1, 0.25), (3, 5, 5, -1, 0.3), (2, 6, 7, -1, 0.2),
    (3, 5, 6, -1, 0.3), (3, 4, 5, +1, 0.3), (3, 6, 6, -1, 0.35), (2, 7, 7, -1, 0.2), (3, 5, 5, +1, 0.35),
    (3, 6, 7, -1, 0.35), (4, 5, 5, -1, 0.5), (3, 7, 7, -1, 0.35), (4, 5, 6, -1, 0.5), (3, 7, 8, -1, 0.35),
    (4, 6, 6, -1, 0.5), (4, 4, 5, +1, 0.5), (4, 6, 7, -1, 0.55), (4, 5, 6, +1, 0.55), (4, 7, 8, -1, 0.55),
]


def layer_sizes(layers, rows, columns, step):
    return [(rows, columns) if i % 2 == 0 else (rows + step, columns + step) for i in range(layers)]


def mirrored_pairs(rows, columns):
    """Cells grouped with their mirror image across the middle column."""
    groups = []
    for r in range(rows):
        for c in range((columns + 1) // 2):
            m = columns - 1 - c
            groups.append([(r, c)] if m == c else [(r, c), (r, m)])
    return groups


def make_level(rng, layers, rows, columns, step, share):
    sizes = layer_sizes(layers, rows, columns, step)
    assert all(1 <= r <= MAX_ROWS and 1 <= c <= MAX_COLUMNS for r, c in sizes), sizes
    grids = []
    for layer, (r, c) in enumerate(sizes):
        grid = [[True] * c for _ in range(r)]
        # Holes nibble at the layer from its rim inwards, a little at random, so layers keep a
        # solid middle and ragged edges.
        groups = mirrored_pairs(r, c)
        cr, cc = (r - 1) / 2.0, (c - 1) / 2.0

        def rim(group):
            i, j = group[0]
            return max(abs(i - cr) / max(cr, 0.5), abs(j - cc) / max(cc, 0.5)) + rng.random() * 0.8

        groups.sort(key=rim, reverse=True)
        # Higher layers are sparser: the stack thins out towards the top.
        lift = 0.6 + 0.8 * layer / (layers - 1) if layers > 1 else 1.0
        target = int(round(min(0.7, share * lift) * r * c))
        holes = 0
        for group in groups:
            if holes + len(group) > target:
                continue
            for (i, j) in group:
                grid[i][j] = False
            holes += len(group)
        grids.append(grid)
    # The bottom layer gives up its middle cell or mirrored pairs until the tiles come in threes:
    # one tile, or two pairs, when one is over; one pair when two are.
    total = sum(cell for grid in grids for row in grid for cell in row)
    groups = [g for g in mirrored_pairs(*sizes[0]) if all(grids[0][i][j] for i, j in g)]
    rng.shuffle(groups)
    singles = [g for g in groups if len(g) == 1]
    pairs = [g for g in groups if len(g) == 2]
    if total % 3 == 1:
        take = singles[:1] if singles else pairs[:2]
    elif total % 3 == 2:
        take = pairs[:1]
    else:
        take = []
    for group in take:
        for (i, j) in group:
            grids[0][i][j] = False
        total -= len(group)
    assert total % 3 == 0, total
    assert total > 0
    return [["".join("#" if cell else "." for cell in row) for row in grid] for grid in grids]


def files():
    rng = random.Random(35)
    out = []
    catalogue = []
    for number, (layers, rows, columns, step, share) in enumerate(PLAN):
        level = make_level(rng, layers, rows, columns, step, share)
        relative = "%s/level_%d.json" % (LEVELS_DIR, number)
        body = ",\n".join("    [" + ", ".join(json.dumps(row) for row in layer) + "]" for layer in level)
        out.append((relative, '{\n  "layers": [\n' + body + "\n  ]\n}\n"))
        catalogue.append('    {"path": "Levels/Level %d", "file": "%s", "type": "ThreeTilesLevel"}' % (number, relative))
    out.append(("catalog/three_tiles.json", '{\n  "resources": [\n' + ",\n".join(catalogue) + "\n  ]\n}\n"))
    return out


def main(args):
    return authored_files.main(args, "author_three_tiles_levels.py", DATA, files,
                               "Change the plan in the script, not the files, and run it again.", owned_folder=LEVELS_DIR)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
