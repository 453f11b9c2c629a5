#!/usr/bin/env bash
# Start-up of the Windows program under Wine beside the Linux program: time
# from process start to the window mapped, and peak memory, taking turns.
# Wine's own cost makes the Windows program slower; the ratio is printed so
# that a regression of either shows. No target.
# Needs MOLVIK_BUILD (the Linux build, for startup_bench and molvik),
# MOLVIK_WINDOWS_BUILD, a display and the Wine set-up (scripts/bench.sh sets
# all of them up). MOLVIK_BENCH_RUNS sets the runs per program (default 21).
set -euo pipefail
build="$MOLVIK_BUILD"
windows_build="$MOLVIK_WINDOWS_BUILD"
runs="${MOLVIK_BENCH_RUNS:-21}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/molvik-wine" <<SCRIPT
#!/bin/sh
exec /usr/lib/wine/wine64 "$windows_build/app/molvik.exe"
SCRIPT
chmod +x "$work/molvik-wine"

# One round to warm the caches, not counted.
"$build/bench/startup/startup_bench" 1 linux="$build/app/molvik" wine="$work/molvik-wine" >/dev/null
"$build/bench/startup/startup_bench" "$runs" linux="$build/app/molvik" wine="$work/molvik-wine" >"$work/runs.txt"
if grep -q timeout "$work/runs.txt"; then
  echo "some runs timed out:"; grep timeout "$work/runs.txt"
fi

median() {
  grep "^$1 [0-9]" "$work/runs.txt" | awk "{ print \$$2 }" | sort -g |
    awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else if (NR) print (v[NR / 2] + v[NR / 2 + 1]) / 2; else print 0 }'
}
echo "-- start-up to window mapped and peak memory (max RSS), median of $runs runs each"
awk -v lt="$(median linux 2)" -v wt="$(median wine 2)" -v lm="$(median linux 3)" -v wm="$(median wine 3)" 'BEGIN {
  printf "%-28s %7.1f ms   %6.1f MB\n", "molvik (Linux)", lt, lm / 1024
  printf "%-28s %7.1f ms   %6.1f MB\n", "molvik.exe (Wine)", wt, wm / 1024
  if (lt > 0) printf "%-28s %7.2fx\n", "Wine against Linux", wt / lt
}'
