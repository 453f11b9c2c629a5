# Sourced by the test command after scripts/test-env.sh: a Wine prefix of
# its own for this run, on the same X server and sound server, with one
# wineserver that stays up until the run ends. `wine` runs a Windows
# program in it.

export WINEPREFIX="$scratch/wine" WINEARCH=win64 WINELOADER=/usr/lib/wine/wine64
# No prompts to install Mono or Gecko; none of Wine's own notes.
export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
wine() { /usr/lib/wine/wine64 "$@"; }
export -f wine

wine_env_stop() {
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  /usr/lib/wine/wineserver -w 2>/dev/null || true
}
trap 'wine_env_stop; test_env_stop' EXIT

# Wine's background services, started by the first program, would keep the
# output pipe of that program's caller open: a throwaway program starts them
# in a wineserver that outlives every program of the run.
mkdir -p "$WINEPREFIX"
/usr/lib/wine/wineserver -p
wine cmd /c exit >/dev/null 2>&1 </dev/null
