#!/usr/bin/env python3
"""Writes the block puzzle's shapes, levels and their recorded winning plays under data/block_puzzle/.

Each level is built backwards from its answer: some rows and columns are chosen, the shapes are laid
over part of them as holes, the rest of those lines is pre-filled. Then an order of the shapes is
searched that empties the board under the game's rules (three slots dealt in list order, full rows
and columns clear). The play found is written to solutions.json, which a test replays through the
game's rules. Seeded: running it again writes the same files.
"""
import json
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "block_puzzle")
N = 9
SLOTS = 3


def rotate(rows):
    return ["".join(rows[len(rows) - 1 - r][c] for r in range(len(rows))) for c in range(len(rows[0]))]


def variants(base, name, count):
    out, seen, rows = {}, set(), base
    for i in range(4):
        key = "/".join(rows)
        if key not in seen:
            seen.add(key)
            out["%s_%d" % (name, len(out))] = rows
        rows = rotate(rows)
    assert len(out) == count, (name, len(out))
    return out


SHAPES = {"I1": ["#"]}
SHAPES.update(variants(["##"], "I2", 2))
SHAPES.update(variants(["###"], "I3", 2))
SHAPES.update(variants(["####"], "I4", 2))
SHAPES.update(variants(["#####"], "I5", 2))
SHAPES["O2"] = ["##", "##"]
SHAPES["O3"] = ["###", "###", "###"]
SHAPES.update(variants(["#.", "##"], "V3", 4))
SHAPES.update(variants(["#.", "#.", "##"], "L4", 4))
SHAPES.update(variants([".#", ".#", "##"], "J4", 4))
SHAPES.update(variants(["###", ".#."], "T4", 4))
SHAPES.update(variants([".##", "##."], "S4", 2))
SHAPES.update(variants(["##.", ".##"], "Z4", 2))
SHAPES.update(variants(["#..", "#..", "###"], "V5", 4))


def cells(rows):
    return [(i, j) for i, line in enumerate(rows) for j, ch in enumerate(line) if ch == "#"]


SHAPE_CELLS = {name: cells(rows) for name, rows in SHAPES.items()}


def clear_lines(board):
    full_rows = [r for r in range(N) if all(board[r][c] for c in range(N))]
    full_cols = [c for c in range(N) if all(board[r][c] for r in range(N))]
    for r in full_rows:
        for c in range(N):
            board[r][c] = False
    for c in full_cols:
        for r in range(N):
            board[r][c] = False


def fits_anywhere(board, name):
    sc = SHAPE_CELLS[name]
    h = max(i for i, _ in sc) + 1
    w = max(j for _, j in sc) + 1
    return any(all(not board[r + i][c + j] for i, j in sc) for r in range(N - h + 1) for c in range(N - w + 1))


def play(board0, shape_list, moves):
    """The game's rules: True when the moves (slot, row, col) win the level."""
    board = [row[:] for row in board0]
    slots = [None] * SLOTS
    dealt = -1

    def deal():
        nonlocal dealt
        for s in range(SLOTS):
            if dealt + 1 >= len(shape_list):
                break
            dealt += 1
            slots[s] = shape_list[dealt]

    deal()
    for slot, r, c in moves:
        name = slots[slot]
        if name is None:
            return False
        for i, j in SHAPE_CELLS[name]:
            if not (0 <= r + i < N and 0 <= c + j < N) or board[r + i][c + j]:
                return False
        for i, j in SHAPE_CELLS[name]:
            board[r + i][c + j] = True
        clear_lines(board)
        slots[slot] = None
        if all(s is None for s in slots):
            deal()
        shown = [s for s in slots if s is not None]
        if shown and not any(fits_anywhere(board, s) for s in shown):
            return False
        if not shown:
            return not any(any(row) for row in board) and dealt >= len(shape_list) - 1
    return False


def find_order(board0, tiles):
    """An order of the tiles that places each on empty cells and leaves the board empty."""
    seen = set()

    def search(board, left):
        if not left:
            return [] if not any(any(row) for row in board) else None
        key = (left, tuple(tuple(row) for row in board))
        if key in seen:
            return None
        seen.add(key)
        for k in left:
            name, r, c = tiles[k]
            cover = [(r + i, c + j) for i, j in SHAPE_CELLS[name]]
            if any(board[y][x] for y, x in cover):
                continue
            nxt = [row[:] for row in board]
            for y, x in cover:
                nxt[y][x] = True
            clear_lines(nxt)
            rest = search(nxt, left - {k})
            if rest is not None:
                return [tiles[k]] + rest
            if len(seen) > 20000:
                return None
        return None

    return search([row[:] for row in board0], frozenset(range(len(tiles))))


def make_level(rng, rows, cols, fill, allowed):
    line_rows = rng.sample(range(N), rows)
    line_cols = rng.sample(range(N), cols)
    line = {(r, c) for r in range(N) for c in range(N) if r in line_rows or c in line_cols}
    target = int(len(line) * fill)
    holes, tiles = set(), []
    crossings = [(r, c) for r in line_rows for c in line_cols]
    for attempt in range(4000):
        if len(holes) >= target and all(x in holes for x in crossings):
            break
        name = rng.choice(allowed)
        sc = SHAPE_CELLS[name]
        want = [x for x in crossings if x not in holes]
        if want:
            ar, ac = want[0]
            i, j = rng.choice(sc)
            r, c = ar - i, ac - j
        else:
            r, c = rng.randrange(N), rng.randrange(N)
        cover = [(r + i, c + j) for i, j in sc]
        if all(x in line and x not in holes for x in cover):
            holes.update(cover)
            tiles.append((name, r, c))
    else:
        return None
    board = [[(r, c) in line and (r, c) not in holes for c in range(N)] for r in range(N)]
    order = find_order(board, tiles)
    if order is None:
        return None
    # The deal order: each group of three shuffled within itself, played in the found order.
    shape_list, moves = [], []
    for g in range(0, len(order), SLOTS):
        group = order[g:g + SLOTS]
        perm = list(range(len(group)))
        rng.shuffle(perm)
        shape_list += [group[p][0] for p in perm]
        for k, (name, r, c) in enumerate(group):
            moves.append((perm.index(k), r, c))
    if play(board, shape_list, moves):
        return board, shape_list, moves
    return None


# (rows, columns, share of the lines left as holes, the shapes a level may use): rising difficulty.
SMALL = ["I1", "I2_0", "I2_1", "I3_0", "I3_1", "O2"] + ["V3_%d" % i for i in range(4)]
MEDIUM = SMALL + ["I4_0", "I4_1"] + ["L4_%d" % i for i in range(4)] + ["J4_%d" % i for i in range(4)] + \
    ["T4_%d" % i for i in range(4)] + ["S4_0", "S4_1", "Z4_0", "Z4_1"]
LARGE = MEDIUM + ["I5_0", "I5_1", "O3"] + ["V5_%d" % i for i in range(4)]
PLAN = (
    [(1, 0, 0.35, SMALL)] * 3 + [(0, 1, 0.45, SMALL)] * 3 + [(2, 0, 0.5, SMALL)] * 2 +
    [(0, 2, 0.5, MEDIUM)] * 2 + [(2, 0, 0.6, MEDIUM)] * 2 + [(1, 1, 0.5, MEDIUM)] * 3 +
    [(2, 1, 0.55, MEDIUM)] * 3 + [(1, 2, 0.6, LARGE)] * 3 + [(3, 1, 0.6, LARGE)] * 3 +
    [(1, 3, 0.65, LARGE)] * 3 + [(4, 0, 0.65, LARGE), (0, 5, 0.6, LARGE)] + [(8, 0, 0.3, LARGE)]
)


def main():
    rng = random.Random(26)
    levels, solutions = [], []
    for number, (rows, cols, fill, allowed) in enumerate(PLAN):
        made = None
        tries = 0
        while made is None:
            tries += 1
            assert tries < 200, "level %d: no winnable layout found" % number
            made = make_level(rng, rows, cols, fill, allowed)
        board, shape_list, moves = made
        levels.append({"board": ["".join("#" if x else "." for x in row) for row in board], "shapes": shape_list})
        solutions.append([list(m) for m in moves])
    os.makedirs(ROOT, exist_ok=True)

    def write(name, text):
        with open(os.path.join(ROOT, name), "w") as f:
            f.write(text)

    shapes = ",\n".join('    "%s": %s' % (k, json.dumps(v)) for k, v in SHAPES.items())
    write("shapes.json", '{\n  "shapes": {\n' + shapes + "\n  }\n}\n")
    body = ",\n".join("    {\n      \"board\": %s,\n      \"shapes\": %s\n    }" %
                      (json.dumps(l["board"]), json.dumps(l["shapes"])) for l in levels)
    write("levels.json", '{\n  "levels": [\n' + body + "\n  ]\n}\n")
    sol = ",\n".join("    " + json.dumps(s) for s in solutions)
    write("solutions.json", '{\n  "note": "one winning play per level: [slot, row, column] per drop",\n'
          '  "solutions": [\n' + sol + "\n  ]\n}\n")
    print("%d levels, %d shapes" % (len(levels), len(SHAPES)))


if __name__ == "__main__":
    main()
