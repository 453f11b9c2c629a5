#!/usr/bin/env bash
# Playlist figures (scripts/bench.sh sets up the display and MOLVIK_BUILD),
# each printed against its target:
#  - playlists of 1,000 to 1,000,000 lines loaded from the dialog's OK to the
#    filled list, beside reading the same file twice alone, with the time per
#    line at each size; replacing a list against loading into an empty one;
#    how long the window's loop waits on one step after a load;
#  - the memory that the list adds to `playlist` while it is shown, and the
#    peak of a load that replaces it;
#  - the drop-down of the longest list: opening it, scrolling to its end and
#    choosing its last title; closing the window with that list;
#  - a playlist of one 20 MiB line: until the window answers again, and its
#    drop-down.
# MOLVIK_BENCH_SIZES and MOLVIK_BENCH_RUNS change the sizes and the rounds.
set -euo pipefail
bench="$MOLVIK_BUILD/bench/playlist/playlist_bench"
sizes="${MOLVIK_BENCH_SIZES:-1000 10000 100000 1000000}"
runs="${MOLVIK_BENCH_RUNS:-5}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Windows-made lines (backslashes, CRLF, Windows-1250 letters) mixed with
# Linux paths in UTF-8, about 60 bytes each.
make_playlist() {
  awk -v n="$1" 'BEGIN {
    for (i = 0; i < n; i++) {
      if (i % 2) printf "C:\\Muzyka\\Wykonawca %d\\Album %d\\Utw\363r nr %06d \263\271ka.mp3\r\n", i % 97, i % 13, i
      else       printf "/home/u/Muzyka/Wykonawca %d/Album %d/Utw\303\263r nr %06d.ogg\n", i % 97, i % 13, i
    }
  }' >"$2"
}

largest=0
for lines in $sizes; do
  make_playlist "$lines" "$work/lista.m3u"
  "$bench" "$work/lista.m3u" "$runs" >"$work/figures-$lines.txt"
  [ "$lines" -gt "$largest" ] && largest=$lines
done

# The figures of every size in one table: size, then name and value.
for lines in $sizes; do
  awk -v n="$lines" '{ print n, $1, $2 }' "$work/figures-$lines.txt"
done >"$work/all.txt"

awk -v largest="$largest" '
  { v[$1, $2] = $3; if (!($1 in seen)) { seen[$1] = 1; order[++count] = $1 } }
  function met(ok) { return ok ? "met" : "NOT MET" }
  END {
    printf "load from OK to the filled list, replacing the list loaded before (median of the rounds):\n"
    for (i = 1; i <= count; i++) {
      n = order[i]
      printf "  %8d lines: %8.1f ms, %6.0f ns per line; into an empty list %8.1f ms; reading the file twice %7.1f ms with std::getline, %6.1f ms as bytes\n",
        n, v[n, "load_ms"], v[n, "load_ms"] * 1e6 / n, v[n, "load_into_empty_ms"], v[n, "read_twice_getline_ms"], v[n, "read_twice_raw_ms"]
    }
    if ((100000, "load_ms") in v)
      printf "  100,000 lines: %.1f ms (target <= 120, the figure before the list read its rows from the playlist) %s\n", v[100000, "load_ms"], met(v[100000, "load_ms"] <= 120)
    n = largest
    printf "%d lines:\n", n
    printf "  load: %.1f ms (target < 1000) %s\n", v[n, "load_ms"], met(v[n, "load_ms"] < 1000)
    r = v[n, "load_ms"] / v[n, "read_twice_getline_ms"]
    printf "  ratio to reading the file twice with std::getline: %.2f (target <= 5) %s\n", r, met(r <= 5)
    printf "  ratio to reading the file twice as bytes: %.2f\n", v[n, "load_ms"] / v[n, "read_twice_raw_ms"]
    printf "  of which the two passes building the playlist: %.1f ms\n", v[n, "passes_ms"]
    printf "  the whole press, from the click (the previous list and playlist released before the dialog): %.1f ms\n", v[n, "press_ms"]
    printf "  the first load of the process, into the list as the window opened: %.1f ms\n", v[n, "first_load_ms"]
    printf "  replacing the list: %.1f ms, loading into an empty list: %.1f ms (target: replacing no slower) %s\n", v[n, "load_ms"], v[n, "load_into_empty_ms"], met(v[n, "load_ms"] <= v[n, "load_into_empty_ms"] * 1.1)
    printf "  longest single step of the window after the load: %.1f ms (target: no longer than the load) %s; idle again %.1f ms after OK\n", v[n, "blocked_after_load_ms"], met(v[n, "blocked_after_load_ms"] <= v[n, "load_ms"]), v[n, "load_settled_ms"]
    per = v[n, "memory_list_mb"] * 1048576 / n
    printf "  memory: playlist %.1f MB; the list showing it adds %.1f MB, %.0f bytes per entry (target <= 64) %s\n", v[n, "memory_playlist_mb"], v[n, "memory_list_mb"], per, met(per <= 64)
    peak = v[n, "memory_replace_peak_mb"] / v[n, "memory_replaced_mb"]
    printf "  memory of a load replacing it: peak %.1f MB, steady %.1f MB above the window before any load, ratio %.2f (target <= 1.5) %s\n", v[n, "memory_replace_peak_mb"], v[n, "memory_replaced_mb"], peak, met(peak <= 1.5)
    printf "  drop-down shown: %.1f ms (target < 1000) %s\n", v[n, "popup_open_ms"], met(v[n, "popup_open_ms"] < 1000)
    printf "  drop-down scrolled to the last title with End: %.1f ms (target < 1000) %s\n", v[n, "popup_scroll_to_end_ms"], met(v[n, "popup_scroll_to_end_ms"] < 1000)
    printf "  the last title chosen with Return: %.1f ms\n", v[n, "choose_ms"]
    printf "  window closed: %.1f ms (target < 300) %s\n", v[n, "close_ms"], met(v[n, "close_ms"] < 300)
    if ((1000, "load_ms") in v) {
      r = (v[n, "load_ms"] / n) / (v[1000, "load_ms"] / 1000)
      printf "  time per line against 1,000 lines: %.2f (proportional: about 1)\n", r
    }
  }' "$work/all.txt"

# One line of 20 MiB: a title of that length.
head -c $((20 * 1024 * 1024)) /dev/zero | tr '\0' 'a' >"$work/long.m3u"
"$bench" "$work/long.m3u" 3 >"$work/figures-long.txt"
awk '
  { v[$1] = $2 }
  function met(ok) { return ok ? "met" : "NOT MET" }
  END {
    printf "one line of 20 MiB:\n"
    printf "  the window answers again %.1f ms after OK (target < 1000) %s\n", v["load_settled_ms"], met(v["load_settled_ms"] < 1000)
    printf "  drop-down shown: %.1f ms (target < 1000) %s\n", v["popup_open_ms"], met(v["popup_open_ms"] < 1000)
    printf "  the title chosen with Return: %.1f ms\n", v["choose_ms"]
  }' "$work/figures-long.txt"
