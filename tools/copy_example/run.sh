#!/usr/bin/env bash
# Copies the example game as ARCHITECTURE.md says a new game is made, in a tree of its own, and
# proves the copy works: MiniGame/Example to MiniGame/Copied with only the lines marked FIXME
# changed, its plug put into the Pin game's row (the only change outside its folder; the record's
# level field for Pin is there already), built, and played to a win from the Games window by
# tools/copy_example/copy_check.cpp; the copied rules' table tests run with it.
#   tools/copy_example/run.sh SOURCE_DIR
# The tree sits at one place per machine, so the compiler cache serves every worktree; a lock
# keeps two runs apart.
set -euo pipefail
src="$(cd "${1:?usage: run.sh SOURCE_DIR}" && pwd)"
work="${TMPDIR:-/tmp}/hero-trainer-example-copy"
mkdir -p "$work"
exec 8>"$work.lock"
flock 8

# The copy is made afresh in a staging tree, then brought into the built tree file by file: only a
# file whose content differs is written (and so compiled again), and a file the source no longer
# has goes, so a run after another worktree's builds exactly this source.
tree="$work/stage"
rm -rf "$tree"
mkdir -p "$tree"
(cd "$src" && git ls-files -co --exclude-standard -z | xargs -0 cp --parents -t "$tree")

# 1. The folder: a copy of the example, changed on the FIXME lines and nowhere else.
cp -rp "$tree/MiniGame/Example" "$tree/MiniGame/Copied"
cp -rp "$tree/tests/MiniGame/Example" "$tree/tests/MiniGame/Copied"
for f in "$tree"/MiniGame/Copied/* "$tree"/tests/MiniGame/Copied/*; do
  sed -i '/FIXME/ s/Example/Copied/g' "$f"
done
if grep -n 'Example' "$tree"/MiniGame/Copied/* "$tree"/tests/MiniGame/Copied/*; then
  echo "copy_example: the lines above name the example but carry no FIXME" >&2
  exit 1
fi

# 2. The row: the Pin game's row plugs the copy in.
table="$tree/MiniGame/mini_game_table.cpp"
sed -i 's|^#include "MiniGame/mini_game_table.h"|&\n#include "MiniGame/Copied/example_plug.h"|' "$table"
sed -i -E 's|(\{MiniGameType::PIN_GAME, [^}]*, )[^,}]+\}|\1\&Copied::kCopiedPlug}|' "$table"
grep -q 'Copied::kCopiedPlug' "$table" || { echo "copy_example: the Pin row was not found in $table" >&2; exit 1; }

# The check, built beside the game.
cat >>"$tree/CMakeLists.txt" <<'CMAKE'
find_package(GTest REQUIRED)
file(GLOB COPY_CHECK_SUPPORT tests/support/*.cpp)
list(FILTER COPY_CHECK_SUPPORT EXCLUDE REGEX "_test\\.cpp$")
file(GLOB COPY_CHECK_TABLES tests/MiniGame/Copied/*.cpp)
add_executable(copy_check tools/copy_example/copy_check.cpp ${COPY_CHECK_SUPPORT} ${COPY_CHECK_TABLES})
target_link_libraries(copy_check PRIVATE game GTest::gtest GTest::gtest_main)
CMAKE

python3 - "$tree" "$work/src" <<'SYNC'
import filecmp, os, shutil, sys
stage, built = sys.argv[1], sys.argv[2]
wanted = set()
for root, _, files in os.walk(stage):
    for name in files:
        rel = os.path.relpath(os.path.join(root, name), stage)
        wanted.add(rel)
        target = os.path.join(built, rel)
        if not os.path.exists(target) or not filecmp.cmp(os.path.join(stage, rel), target, shallow=False):
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(os.path.join(stage, rel), target)
            shutil.copymode(os.path.join(stage, rel), target)
for root, _, files in os.walk(built):
    for name in files:
        if os.path.relpath(os.path.join(root, name), built) not in wanted:
            os.remove(os.path.join(root, name))
SYNC
tree="$work/src"

export CCACHE_BASEDIR="$tree"
cmake -S "$tree" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DHT_BUILD_TESTS=OFF -DHT_BUILD_BENCH=OFF >/dev/null
cmake --build "$work/build" --target copy_check -j 4 >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; exit 1; }
if grep -q 'warning:' "$work/build.log"; then grep 'warning:' "$work/build.log" | head; exit 1; fi
"$work/build/copy_check"
