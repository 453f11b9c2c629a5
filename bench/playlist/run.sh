#!/usr/bin/env bash
# Playlist figures (scripts/bench.sh sets up the display and MOLVIK_BUILD):
#  - a 100,000-line playlist loaded from the dialog's OK to the filled list
#    (target < 1 s), beside reading the same file twice alone (target: within
#    10x of that);
#  - the drop-down of its 100,000 titles: from the click to its first drawing
#    (target < 1 s), and scrolling it to the last title.
# MOLVIK_BENCH_LINES and MOLVIK_BENCH_RUNS change the size and the rounds.
set -euo pipefail
bench="$MOLVIK_BUILD/bench/playlist/playlist_bench"
lines="${MOLVIK_BENCH_LINES:-100000}"
runs="${MOLVIK_BENCH_RUNS:-5}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Windows-made lines (backslashes, CRLF, Windows-1250 letters) mixed with
# Linux paths in UTF-8, about 60 bytes each.
awk -v n="$lines" 'BEGIN {
  for (i = 0; i < n; i++) {
    if (i % 2) printf "C:\\Muzyka\\Wykonawca %d\\Album %d\\Utw\363r nr %06d \263\271ka.mp3\r\n", i % 97, i % 13, i
    else       printf "/home/u/Muzyka/Wykonawca %d/Album %d/Utw\303\263r nr %06d.ogg\n", i % 97, i % 13, i
  }
}' >"$work/lista.m3u"

"$bench" "$work/lista.m3u" "$runs" >"$work/figures.txt"
awk '
  { v[$1] = $2 }
  END {
    printf "lines: %d (%.1f MB)\n", v["lines"], '"$(stat -c %s "$work/lista.m3u")"' / 1e6
    printf "reading the file twice alone: %.1f ms with std::getline, %.1f ms as bytes\n", v["read_twice_getline_ms"], v["read_twice_raw_ms"]
    printf "load from OK to the filled list (median, replacing the same list): %.1f ms (target < 1000) %s\n", v["load_ms"], (v["load_ms"] < 1000 ? "met" : "NOT MET")
    printf "  the first load, into the list as the window opens: %.1f ms\n", v["first_load_ms"]
    printf "  the whole press, with what comes before the dialog (the previous list released; the dialog made on the first press): %.1f ms, first %.1f ms\n", v["press_ms"], v["first_press_ms"]
    printf "  of which the two passes building the playlist: %.1f ms\n", v["passes_ms"]
    printf "  until the window is idle again: %.1f ms\n", v["load_settled_ms"]
    r = v["load_ms"] / v["read_twice_getline_ms"]
    printf "  ratio to reading twice with std::getline: %.1f (target <= 10) %s\n", r, (r <= 10 ? "met" : "NOT MET")
    printf "  ratio to reading twice as bytes: %.1f\n", v["load_ms"] / v["read_twice_raw_ms"]
    printf "  ratio to the two passes alone (no window): %.1f\n", v["load_ms"] / v["passes_ms"]
    printf "drop-down of %d titles shown: %.1f ms (target < 1000) %s\n", v["lines"], v["popup_open_ms"], (v["popup_open_ms"] < 1000 ? "met" : "NOT MET")
    printf "  scrolled to the last title with End: %.1f ms\n", v["popup_scroll_to_end_ms"]
  }' "$work/figures.txt"
