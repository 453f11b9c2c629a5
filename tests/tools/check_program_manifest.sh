#!/bin/sh
# The Windows program carries exactly one manifest (type 24, identifier 1),
# and it names the program's own processor architecture for the program and
# for the Common Controls alike (a 64-bit program that names x86 gets no
# Common Controls 6).
#   check_program_manifest.sh WINDRES PROGRAM ARCHITECTURE
set -eu
windres=$1
program=$2
architecture=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

listing=$("$windres" -i "$program" -J coff -O rc)
[ "$(echo "$listing" | grep -ac '^/\* Type: 24$')" -eq 1 ] || fail "not exactly one manifest"
echo "$listing" | grep -aA2 '^/\* Type: 24$' | grep -aq 'Name: 1\.' || fail "the manifest's identifier is not 1"

named=$(strings "$program" | grep -o 'processorArchitecture="[^"]*"' || true)
[ "$(echo "$named" | grep -c .)" -eq 2 ] || fail "the manifest does not name two architectures: $named"
echo "$named" | grep -qv "processorArchitecture=\"$architecture\"" && fail "an architecture other than $architecture: $named"
[ $failures -eq 0 ] && echo "one manifest, architecture $architecture"
exit $failures
