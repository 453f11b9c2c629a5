#!/usr/bin/env bash
# Audio engine figures, on the test sound server (scripts/bench.sh sets it up
# and MOLVIK_BUILD): the engine's creation and its first play(), which opens
# the sound device, without and after prepare(), each in a fresh process, and
# how long play() waits on a sound server that does not answer, a play()
# call for each format on a three-minute track; medians of several runs. Then the CPU that a looped MP3 costs while it plays, clean and with a
# damaged tail that ends its decoding early, over and over.
# MOLVIK_BENCH_RUNS sets the number of runs (default 15).
set -euo pipefail
bench="$MOLVIK_BUILD/bench/audio/audio_bench"
runs="${MOLVIK_BENCH_RUNS:-15}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Three minutes of stereo noise under a tone: tracks of the usual length.
sox -q -n -r 44100 -c 2 -b 16 "$work/track.wav" synth 180 pinknoise vol 0.3 : synth 180 sine 440 vol 0.2
lame --quiet -b 192 "$work/track.wav" "$work/track.mp3"
lame --quiet -V 2 "$work/track.wav" "$work/track-vbr.mp3"
oggenc -Q -q 5 -o "$work/track.ogg" "$work/track.wav"
flac -s -o "$work/track.flac" "$work/track.wav"

# figures LABEL COLUMN FILE: median, min and max of one column.
figures() {
  local values
  values=$(awk -v c="$2" '{ print $c }' "$3")
  printf '%-40s median %s  min %s  max %s\n' "$1" "$(median <<<"$values")" \
    "$(sort -g <<<"$values" | head -n1)" "$(sort -g <<<"$values" | tail -n1)"
}

echo "-- the program's engine, ${runs} fresh processes each (ms)"
for _ in $(seq "$runs"); do "$bench" create "$work/track.mp3"; done >"$work/create.txt"
for _ in $(seq "$runs"); do "$bench" prepared "$work/track.mp3"; done >"$work/prepared.txt"
figures "creation" 1 "$work/create.txt"
figures "first play() (opens the device)" 2 "$work/create.txt"
figures "prepare()" 1 "$work/prepared.txt"
figures "first play() a second after prepare()" 2 "$work/prepared.txt"

echo "-- a sound server that does not answer (stopped): play() gives up on it, ${runs} fresh processes (ms)"
# A server of its own, stopped once it answers: the shared one stays as it is.
stalled="$work/stalled"
mkdir -p "$stalled"
XDG_RUNTIME_DIR="$stalled" pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --disable-shm=yes \
  --use-pid-file=no --system=no --load="module-native-protocol-unix socket=$stalled/pa.sock auth-anonymous=1" \
  --load="module-null-sink sink_name=spk rate=44100 channels=2" --log-target=file:"$stalled/pulse.log" &
stalled_pid=$!
for _ in $(seq 50); do pactl -s "unix:$stalled/pa.sock" info >/dev/null 2>&1 && break; sleep 0.1; done
kill -STOP "$stalled_pid"
for _ in $(seq "$runs"); do
  PULSE_SERVER="unix:$stalled/pa.sock" XDG_RUNTIME_DIR="$stalled" "$bench" unanswered "$work/track.mp3"
done >"$work/unanswered.txt"
kill -CONT "$stalled_pid"; kill "$stalled_pid"; wait "$stalled_pid" 2>/dev/null || true
figures "first play() (the window's wait)" 1 "$work/unanswered.txt"
figures "second play()" 3 "$work/unanswered.txt"
longest=$(awk '{ for (i = 1; i <= 3; i += 2) if ($i > m) m = $i } END { print m + 0 }' "$work/unanswered.txt")
verdict=$(awk -v m="$longest" 'BEGIN { print (m <= 600) ? "met" : "OVER" }')
echo "longest wait: $longest ms (target: about half a second at most) $verdict; plays that gave a sound: $(awk '{ n += $2 + $4 } END { print n + 0 }' "$work/unanswered.txt") of $((runs * 2))"

echo "-- play() of a three-minute track, ${runs} runs each (ms): first median max"
(cd "$work" && "$bench" play "$runs" track.mp3 track-vbr.mp3 track.ogg track.flac track.wav)

echo "-- a looped MP3 playing for 10 s: CPU ms per second of playing, loops seen"
sox -q -n -r 44100 -c 2 -b 16 "$work/tone.wav" synth 2 sine 550 vol 0.5
lame --quiet "$work/tone.wav" "$work/tone.mp3"
# 4 KiB of the tone (about a quarter second), then 200 KiB of junk.
head -c 4096 "$work/tone.mp3" >"$work/damaged.mp3"
head -c 204800 /dev/urandom >>"$work/damaged.mp3"
printf '%-40s %s\n' "clean 2 s tone" "$("$bench" loop 10 "$work/tone.mp3")"
printf '%-40s %s\n' "4 KiB of the tone, then 200 KiB of junk" "$("$bench" loop 10 "$work/damaged.mp3" 2>/dev/null)"
