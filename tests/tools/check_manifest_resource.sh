#!/bin/sh
# Compiles the Windows resource script as a Windows build would (MinGW's
# resource compiler) and checks that the object holds exactly one manifest:
# type 24, identifier 1, U.S. English, the bytes of the manifest file.
#   check_manifest_resource.sh SCRIPT WORK_DIR
# wxWidgets' MSW resources are not installed on Linux, so only the
# program's own part of the script is compiled here.
set -eu
script=$1
work=$2
dir=$(dirname "$script")
object="$work/molvik_rc.o"

# MinGW's gcc is not needed: the host's preprocessor does the same here.
x86_64-w64-mingw32-windres --preprocessor=cpp --preprocessor-arg=-DRC_INVOKED \
  --preprocessor-arg=-DMOLVIK_RC_MANIFEST_ONLY --include-dir="$dir" \
  -i "$script" -O coff -o "$object"

listing=$(x86_64-w64-mingw32-windres -i "$object" -O rc)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

[ "$(echo "$listing" | grep -c '^/\* Type:')" -eq 1 ] || fail "not exactly one resource"
echo "$listing" | grep -q '^/\* Type: 24$' || fail "resource type is not 24"
echo "$listing" | grep -q '^   Name: 1\.  \*/$' || fail "resource identifier is not 1"
echo "$listing" | grep -q '^LANGUAGE 9, 1$' || fail "language is not 1033 (9, 1)"

hex() { od -An -tx1 -v "$1" | tr -d ' \n'; }
x86_64-w64-mingw32-windres -i "$object" -O res -o "$work/molvik_rc.res"
case "$(hex "$work/molvik_rc.res")" in
  *"$(hex "$dir/molvik.manifest")"*) ;;
  *) fail "the resource does not hold the manifest file's bytes" ;;
esac

[ "$failures" -eq 0 ] || exit 1
echo "resource OK"
