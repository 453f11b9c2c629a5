#!/usr/bin/env bash
# Plays a tone in each format through the program's engine under Wine and
# listens at the test sound server's sink (winepulse carries Wine's sound
# there): each must be heard, at its own pitch. One file has a Polish name,
# which must reach the file system intact. Files that hold no sound are
# refused.
#   engine_heard_under_wine.sh WINE ENGINE_PLAYER
set -euo pipefail
wine=$1
player=$2
work=$(mktemp -d /tmp/molvik-heard.XXXXXX)
trap 'rm -rf "$work"' EXIT

sox -n -r 44100 -c 2 "$work/tone.wav" synth 1 sine 440
sox -n -r 44100 -c 2 -t wav - synth 1 sine 550 | lame --quiet - "$work/tone.mp3"
sox -n -r 44100 -c 2 "$work/tone.ogg" synth 1 sine 660
sox -n -r 44100 -c 2 "$work/pieśń ęą.flac" synth 1 sine 880

failed=0
check() {
  local file=$1 pitch=$2 recorder out stats rms frequency
  parec --device=spk.monitor --rate=44100 --channels=1 --format=s16le --raw >"$work/heard.raw" &
  recorder=$!
  out=$("$wine" "$player" "Z:${file//\//\\}" 2 2>/dev/null) || true
  out=${out%$'\r'}
  kill "$recorder"
  wait "$recorder" 2>/dev/null || true
  if [ "$out" != playing ]; then
    echo "FAIL ${file##*/}: the engine did not play it"
    failed=1
    return
  fi
  # The loudest second: from where the sound starts.
  stats=$(sox -t raw -r 44100 -e signed -b 16 -c 1 "$work/heard.raw" -n silence 1 0.05 2% trim 0.2 1 stat 2>&1)
  rms=$(awk '/RMS     amplitude/ {print $3}' <<<"$stats")
  frequency=$(awk '/Rough   frequency/ {print $3}' <<<"$stats")
  if awk -v r="${rms:-0}" -v f="${frequency:-0}" -v p="$pitch" \
    'BEGIN { exit !(r > 0.05 && f > p * 0.9 && f < p * 1.1) }'; then
    echo "ok   ${file##*/}: RMS $rms, $frequency Hz"
  else
    echo "FAIL ${file##*/}: RMS ${rms:-none}, ${frequency:-no} Hz, expected $pitch Hz"
    failed=1
  fi
}
check "$work/tone.wav" 440
check "$work/tone.mp3" 550
check "$work/tone.ogg" 660
check "$work/pieśń ęą.flac" 880

printf 'not audio at all\n' >"$work/text.mp3"
LC_ALL=C awk 'BEGIN { for (i = 0; i < 6000; i++) printf "%c", (i * 7919 + 13) % 251 }' >"$work/noise.mp3"
printf 'RIFF\044\0\0\0WAVEfmt ' >"$work/header-only.wav"
: >"$work/empty.ogg"
mkdir "$work/folder.mp3"
for refused in text.mp3 noise.mp3 header-only.wav empty.ogg folder.mp3 missing.flac; do
  code=0
  "$wine" "$player" "Z:${work//\//\\}\\$refused" 1 >/dev/null 2>&1 || code=$?
  if [ $code -eq 1 ]; then
    echo "ok   $refused: refused"
  else
    echo "FAIL $refused: not refused (exit $code)"
    failed=1
  fi
done
exit $failed
