#!/bin/sh
# Shows that the takeoff and landing runs print the same results as at a base revision: builds the
# result grid (bench/result_grid.cpp) from this worktree and, with the same grid program, from the
# base revision exported into a temporary folder, runs both and compares their outputs byte for byte.
#
#   sh scripts/compare-result-grid.sh <base revision> [weather points per option set]
#
# Exits 0 when every printed text is the same, 1 with the first differences otherwise. The base tree
# and its build are removed afterwards; the worktree's own build folder (build/) is used as it is.
set -eu
cd "$(dirname -- "$0")/.."
if [ $# -lt 1 ]; then
    echo "usage: sh scripts/compare-result-grid.sh <base revision> [weather points per option set]" >&2
    exit 2
fi
base=$1
points=${2:-16}
jobs=${JOBS:-4}
git rev-parse --verify --quiet "$base^{commit}" >/dev/null || { echo "no such revision: $base" >&2; exit 2; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/result-grid.XXXXXX")
trap 'rm -rf "$tmp"' EXIT INT TERM

# The base tree, with this worktree's grid program added to its benchmark folder.
mkdir "$tmp/src"
git archive "$base" | tar -x -C "$tmp/src"
cp bench/result_grid.cpp "$tmp/src/bench/result_grid.cpp"
if ! grep -q 'result_grid' "$tmp/src/bench/CMakeLists.txt"; then
    printf '\nadd_executable(result_grid result_grid.cpp)\ntarget_link_libraries(result_grid PRIVATE q763_calc)\n' \
        >>"$tmp/src/bench/CMakeLists.txt"
fi

launcher=""
command -v ccache >/dev/null && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"
# shellcheck disable=SC2086
cmake -S "$tmp/src" -B "$tmp/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQ763_WERROR=ON $launcher >/dev/null
cmake --build "$tmp/build" -j "$jobs" --target result_grid >/dev/null
cmake --build build -j "$jobs" --target result_grid >/dev/null

"$tmp/build/tests-bin/result_grid" "$points" >"$tmp/base.txt"
build/tests-bin/result_grid "$points" >"$tmp/now.txt"

runs=$(grep -c '^\(takeoff\|landing\) ' "$tmp/now.txt" || true)
if cmp -s "$tmp/base.txt" "$tmp/now.txt"; then
    echo "result grid: $runs runs, every printed text the same as at $base"
    exit 0
fi
echo "result grid: the printed texts differ from $base:" >&2
diff "$tmp/base.txt" "$tmp/now.txt" | head -60 >&2
exit 1
