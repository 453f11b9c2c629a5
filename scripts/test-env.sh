# Sourced by the test command: a scratch home, an X server (Xvfb, no window
# manager) and a PulseAudio server whose default sink is a null sink, all
# private to this run and stopped on exit.

scratch=$(mktemp -d /tmp/molvik-test.XXXXXX)
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$scratch/tmp" && chmod 700 "$XDG_RUNTIME_DIR"
# Scratch files of the tests (testing::TempDir()) stay private to this run too.
export TEST_TMPDIR="$scratch/tmp/"
# GTK otherwise waits on D-Bus for the accessibility bus and for settings.
export NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory
unset DBUS_SESSION_BUS_ADDRESS

test_env_xvfb= test_env_pulse= test_env_keepalive=
# Whether the process runs; one that has ended but is not yet reaped does not
# (the sound server daemonizes itself, and its new parent reaps it late).
test_env_running() {
  local state
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)
  [ -n "$state" ] && [ "$state" != Z ]
}
# Ends the process and waits (up to five seconds) until it has ended.
test_env_end() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 100); do test_env_running "$1" || break; sleep 0.05; done
  wait "$1" 2>/dev/null || true
}
# Each client before its server: the keep-alive stream would otherwise see
# its server go and say so ("Connection terminated").
test_env_stop() {
  test_env_end "$test_env_keepalive"
  # A test may have restarted the server: the pid file names the one that runs.
  test_env_end "$(cat "$XDG_RUNTIME_DIR/pulse/pid" 2>/dev/null || echo "$test_env_pulse")"
  test_env_end "$test_env_xvfb"
  rm -rf "$scratch"
}
trap test_env_stop EXIT
trap 'exit 130' INT TERM

exec 5<> <(:)
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
test_env_xvfb=$!
read -r -t 20 display_number <&5 || { echo "Xvfb did not start"; cat "$scratch/xvfb.log"; exit 1; }
exec 5<&-
export DISPLAY=":$display_number"

pulseaudio -n --daemonize=yes --exit-idle-time=-1 --disallow-exit --disable-shm=yes \
  --use-pid-file=yes --system=no \
  --load="module-native-protocol-unix socket=$XDG_RUNTIME_DIR/pa.sock auth-anonymous=1" \
  --load="module-null-sink sink_name=spk rate=44100 channels=2" \
  --log-target=file:"$scratch/pulse.log" 2>>"$scratch/pulse.log"
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pa.sock"
# The server daemonizes itself: it is stopped by the pid it writes.
[ -r "$XDG_RUNTIME_DIR/pulse/pid" ] && test_env_pulse=$(cat "$XDG_RUNTIME_DIR/pulse/pid")
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null || { echo "PulseAudio did not start"; cat "$scratch/pulse.log"; exit 1; }
pactl set-default-sink spk
# A stream that always plays into the sink keeps it running, so that a new
# stream is heard at once instead of about a second late. It must ask for a
# short latency: the sink renders as far ahead as its streams allow, and a
# new stream is heard only after what was rendered before it.
pacat --playback --device=spk --rate=44100 --channels=2 --format=s16le --latency-msec=20 /dev/zero &
test_env_keepalive=$!
# The sink starts with about two seconds rendered ahead; wait until that has
# drained, so the first sound of a test starts at once too.
sink_latency_usec() { LC_ALL=C pactl list sinks | sed -n 's/^[[:space:]]*Latency: \([0-9]*\) usec.*/\1/p' | head -n1; }
for _ in $(seq 100); do
  latency=$(sink_latency_usec)
  [ -n "$latency" ] && [ "$latency" -lt 100000 ] && break
  sleep 0.1
done
