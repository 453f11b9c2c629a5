#!/usr/bin/env bash
# Start-up of molvik (the real audio engine on the test sound server, created
# before main) from process start to its window mapped, and its peak memory,
# against a bare wxDialog program in the same run; target: within 1.2x of the
# bare program for both.
# Needs MOLVIK_BUILD and a display (scripts/bench.sh sets both up).
# MOLVIK_BENCH_RUNS sets the number of runs per program (default 21).
set -euo pipefail
build="$MOLVIK_BUILD"
runs="${MOLVIK_BENCH_RUNS:-21}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# For comparison: molvik without a sound server (PULSE_SERVER pointing
# nowhere), and the bare program with an open-file dialog like molvik's.
cat >"$work/molvik-silent" <<SCRIPT
#!/bin/sh
PULSE_SERVER=unix:/nonexistent/molvik-bench exec "$build/molvik"
SCRIPT
cat >"$work/bare-files" <<SCRIPT
#!/bin/sh
exec "$build/bench/startup/bare_dialog" --with-file-dialog
SCRIPT
chmod +x "$work/molvik-silent" "$work/bare-files"

# One round to warm the caches, not counted.
"$build/bench/startup/startup_bench" 1 bare="$build/bench/startup/bare_dialog" molvik="$build/molvik" >/dev/null
"$build/bench/startup/startup_bench" "$runs" bare="$build/bench/startup/bare_dialog" \
  molvik="$build/molvik" silent="$work/molvik-silent" files="$work/bare-files" >"$work/runs.txt"

if grep -q timeout "$work/runs.txt"; then
  echo "some runs timed out:"; grep timeout "$work/runs.txt"
fi
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
figure() { grep "^$1 [0-9]" "$work/runs.txt" | awk "{ print \$$2 }" | median; }

bare_ms=$(figure bare 2); molvik_ms=$(figure molvik 2); silent_ms=$(figure silent 2)
files_ms=$(figure files 2)
bare_kb=$(figure bare 3); molvik_kb=$(figure molvik 3); silent_kb=$(figure silent 3); files_kb=$(figure files 3)
echo "-- start-up to window mapped, median of $runs runs (ms); peak memory, median max RSS (kB)"
printf '%-34s %8s ms %8s kB\n' "bare wxDialog" "$bare_ms" "$bare_kb"
printf '%-34s %8s ms %8s kB\n' "bare wxDialog + open-file dialog" "$files_ms" "$files_kb"
printf '%-34s %8s ms %8s kB\n' "molvik (sound server)" "$molvik_ms" "$molvik_kb"
printf '%-34s %8s ms %8s kB\n' "molvik (no sound server)" "$silent_ms" "$silent_kb"
awk -v m="$molvik_ms" -v b="$bare_ms" -v mk="$molvik_kb" -v bk="$bare_kb" 'BEGIN {
  t = m / b; r = mk / bk
  printf "molvik / bare: start-up %.2fx (%s), peak memory %.2fx (%s); target 1.20x\n",
         t, t <= 1.2 ? "within" : "OVER", r, r <= 1.2 ? "within" : "OVER" }'
