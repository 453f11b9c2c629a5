# Sourced by the test command: a scratch home, an X server (Xvfb, no window
# manager) and a PulseAudio server whose default sink is a null sink, all
# private to this run and stopped on exit.

scratch=$(mktemp -d /tmp/molvik-test.XXXXXX)
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# GTK otherwise waits on D-Bus for the accessibility bus and for settings.
export NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory
unset DBUS_SESSION_BUS_ADDRESS

test_env_pids=()
test_env_stop() {
  for pid in "${test_env_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ -n "${PULSE_SERVER:-}" ]; then pulseaudio --kill 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap test_env_stop EXIT
trap 'exit 130' INT TERM

exec 5<> <(:)
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
test_env_pids+=($!)
read -r -t 20 display_number <&5 || { echo "Xvfb did not start"; cat "$scratch/xvfb.log"; exit 1; }
exec 5<&-
export DISPLAY=":$display_number"

pulseaudio -n --daemonize=yes --exit-idle-time=-1 --disallow-exit --disable-shm=yes \
  --use-pid-file=yes --system=no \
  --load="module-native-protocol-unix socket=$XDG_RUNTIME_DIR/pa.sock auth-anonymous=1" \
  --load="module-null-sink sink_name=spk rate=44100 channels=2" \
  --log-target=file:"$scratch/pulse.log" 2>>"$scratch/pulse.log"
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pa.sock"
# The server daemonizes itself; stop it by its pid too, in case the
# environment that --kill relies on is gone by then.
[ -r "$XDG_RUNTIME_DIR/pulse/pid" ] && test_env_pids+=("$(cat "$XDG_RUNTIME_DIR/pulse/pid")")
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null || { echo "PulseAudio did not start"; cat "$scratch/pulse.log"; exit 1; }
pactl set-default-sink spk
# A stream that always plays into the sink keeps it running, so that a new
# stream is heard at once instead of about a second late. It must ask for a
# short latency: the sink renders as far ahead as its streams allow, and a
# new stream is heard only after what was rendered before it.
pacat --playback --device=spk --rate=44100 --channels=2 --format=s16le --latency-msec=20 /dev/zero &
test_env_pids+=($!)
# The sink starts with about two seconds rendered ahead; wait until that has
# drained, so the first sound of a test starts at once too.
sink_latency_usec() { LC_ALL=C pactl list sinks | sed -n 's/^[[:space:]]*Latency: \([0-9]*\) usec.*/\1/p' | head -n1; }
for _ in $(seq 100); do
  latency=$(sink_latency_usec)
  [ -n "$latency" ] && [ "$latency" -lt 100000 ] && break
  sleep 0.1
done
