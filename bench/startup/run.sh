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

# For comparison: the bare program with molvik's audio engine created before
# main (it loads its libraries on its first play), the bare program holding
# the same controls as molvik's window made with plain wxWidgets (the
# toolkit's floor for that window), the bare program with an open-file dialog
# made at start as molvik once did, and molvik without a sound server
# (PULSE_SERVER pointing nowhere).
cat >"$work/bare-files" <<SCRIPT
#!/bin/sh
exec "$build/bench/startup/bare_dialog" --with-file-dialog
SCRIPT
cat >"$work/bare-controls" <<SCRIPT
#!/bin/sh
exec "$build/bench/startup/bare_dialog" --with-controls
SCRIPT
cat >"$work/molvik-silent" <<SCRIPT
#!/bin/sh
PULSE_SERVER=unix:/nonexistent/molvik-bench exec "$build/app/molvik"
SCRIPT
chmod +x "$work/molvik-silent" "$work/bare-files" "$work/bare-controls"

# One round to warm the caches, not counted.
"$build/bench/startup/startup_bench" 1 bare="$build/bench/startup/bare_dialog" molvik="$build/app/molvik" >/dev/null
# The programs take turns, one run of each per round, so that a busy spell of
# the machine falls on all of them alike.
"$build/bench/startup/startup_bench" "$runs" bare="$build/bench/startup/bare_dialog" \
  engine="$build/bench/startup/bare_dialog_engine" controls="$work/bare-controls" files="$work/bare-files" \
  molvik="$build/app/molvik" silent="$work/molvik-silent" >"$work/runs.txt"

if grep -q timeout "$work/runs.txt"; then
  echo "some runs timed out:"; grep timeout "$work/runs.txt"
fi

# quartiles NAME COLUMN: the 25th, 50th and 75th percentile of one figure.
quartiles() {
  grep "^$1 [0-9]" "$work/runs.txt" | awk "{ print \$$2 }" | sort -g | awk '
    function at(p,  i) { i = 1 + p * (NR - 1); return v[int(i)] + (i - int(i)) * (v[int(i) + 1] - v[int(i)]) }
    { v[NR] = $1 }
    END { if (NR) printf "%.1f %.1f %.1f\n", at(0.25), at(0.5), at(0.75); else print "0 0 0" }'
}
read -r _ bare_ms _ < <(quartiles bare 2)
read -r _ bare_kb _ < <(quartiles bare 3)

echo "-- start-up to window mapped and peak memory (max RSS), $runs runs each"
echo "   median [25th - 75th percentile], and the median against the bare program's"
row() {
  read -r t1 t2 t3 < <(quartiles "$1" 2)
  read -r m1 m2 m3 < <(quartiles "$1" 3)
  awk -v label="$2" -v t1="$t1" -v t2="$t2" -v t3="$t3" -v m1="$m1" -v m2="$m2" -v m3="$m3" \
      -v bt="$bare_ms" -v bm="$bare_kb" 'BEGIN {
    printf "%-32s %7.1f ms [%6.1f - %6.1f] %5.2fx   %6.1f MB [%5.1f - %5.1f] %5.2fx\n",
           label, t2, t1, t3, t2 / bt, m2 / 1024, m1 / 1024, m3 / 1024, m2 / bm }'
}
row bare "bare wxDialog"
row engine "bare + molvik's audio engine"
row controls "bare + the same controls"
row files "bare + open-file dialog at start"
row molvik "molvik (sound server)"
row silent "molvik (no sound server)"

read -r _ engine_ms _ < <(quartiles engine 2)
read -r _ engine_kb _ < <(quartiles engine 3)
read -r _ controls_ms _ < <(quartiles controls 2)
read -r _ controls_kb _ < <(quartiles controls 3)
read -r _ molvik_ms _ < <(quartiles molvik 2)
read -r _ molvik_kb _ < <(quartiles molvik 3)
awk -v m="$molvik_ms" -v b="$bare_ms" -v e="$engine_ms" -v c="$controls_ms" \
    -v mk="$molvik_kb" -v bk="$bare_kb" -v ek="$engine_kb" -v ck="$controls_kb" 'BEGIN {
  printf "molvik over bare: %+.1f ms: the controls as plain wxWidgets makes them %+.1f ms, the rest %+.1f ms\n",
         m - b, c - b, m - c
  printf "                  (of which creating the audio layer %+.1f ms)\n", e - b
  printf "                  %+.1f MB: the controls %+.1f MB, the rest %+.1f MB (audio layer %+.1f MB)\n",
         (mk - bk) / 1024, (ck - bk) / 1024, (mk - ck) / 1024, (ek - bk) / 1024
  t = m / b; r = mk / bk
  printf "molvik / bare: start-up %.2fx (%s), peak memory %.2fx (%s); target 1.20x\n",
         t, t <= 1.2 ? "within" : "OVER", r, r <= 1.2 ? "within" : "OVER"
  printf "molvik / bare with the same controls: start-up %.2fx, peak memory %.2fx\n", m / c, mk / ck }'
