#!/usr/bin/env bash
# Playback figures, on the test sound server (scripts/bench.sh sets it up and
# MOLVIK_BUILD):
#  - CPU of the window while a looped MP3 plays, beside mpg123 playing the same
#    file to the same sink at the same time (target: within 1.5x of mpg123);
#  - CPU of the window with nothing playing;
#  - time from a title's choice to its first sound at the sink (target < 50 ms),
#    chosen after Stop and chosen while another title plays;
#  - resident memory after 100 and after 10,000 choices of a title in a row.
# MOLVIK_BENCH_SECONDS sets the length of each CPU run (default 20).
set -euo pipefail
bench="$MOLVIK_BUILD/bench/playback/playback_bench"
seconds="${MOLVIK_BENCH_SECONDS:-20}"
work=$(mktemp -d)
trap 'kill "${mpg_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

# Two minutes of stereo noise under a tone at 192 kbit/s: the decoder does
# full work on every frame, as with music.
sox -q -n -r 44100 -c 2 -b 16 "$work/music.wav" synth 120 pinknoise vol 0.3 : synth 120 sine 440 vol 0.2
lame --quiet -b 192 "$work/music.wav" "$work/music.mp3"
# A title that plays in silence, for choices made while another one plays.
sox -q -n -r 44100 -c 2 -b 16 "$work/quiet.wav" trim 0 120
lame --quiet -b 192 "$work/quiet.wav" "$work/quiet.mp3"

# Nanoseconds on a CPU so far, summed over the process's threads: exact, where
# /proc/PID/stat counts in ticks of 10 ms.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ ns += $1 } END { print ns }'; }

echo "-- CPU while an MP3 plays looped, ${seconds} s, side by side with mpg123"
mpg123 -q -o pulse --loop -1 "$work/music.mp3" &
mpg_pid=$!
"$bench" cpu "$work/music.mp3" "$seconds" >"$work/molvik.txt" &
bench_pid=$!
sleep 1  # both past start-up, as the window's own figure is
mpg_start=$(cpu_ns "$mpg_pid")
sleep "$seconds"
mpg_end=$(cpu_ns "$mpg_pid")
wait "$bench_pid"
kill "$mpg_pid"; wait "$mpg_pid" 2>/dev/null || true
molvik_cpu=$(awk '/^cpu_percent/ { print $2 }' "$work/molvik.txt")
mpg_cpu=$(awk -v t=$((mpg_end - mpg_start)) -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / 1e9 / s }')
echo "molvik: ${molvik_cpu} % of one core"
awk '/^thread_cpu_percent/ { print "  thread " $2 ": " $3 " %" }' "$work/molvik.txt"
echo "mpg123: ${mpg_cpu} % of one core"
awk -v a="$molvik_cpu" -v b="$mpg_cpu" 'BEGIN { r = (b > 0) ? a / b : 0;
  printf "ratio: %.2f (target <= 1.5) %s\n", r, (r <= 1.5 ? "met" : "NOT MET") }'

echo "-- CPU with the window open and nothing playing, ${seconds} s"
"$bench" cpu - "$seconds" | awk '/^cpu_percent/ { print "molvik idle: " $2 " % of one core" }
  /^thread_cpu_percent/ { print "  thread " $2 ": " $3 " %" }'

echo "-- From a title's choice to its first sound at the sink (20 choices)"
echo " after Stop:"
"$bench" latency "$work/music.mp3" 20 | sed 's/^latency_ms_/  /; s/ \([0-9.]*\)$/: \1 ms/'
echo " while another title plays:"
"$bench" latency "$work/music.mp3" 20 "$work/quiet.mp3" | sed 's/^latency_ms_/  /; s/ \([0-9.]*\)$/: \1 ms/'

echo "-- Resident memory over 10,000 choices of a title in a row"
"$bench" choices "$work/music.mp3" 10000 | sed 's/^/  /'
