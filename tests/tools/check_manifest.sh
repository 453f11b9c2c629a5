#!/bin/sh
# Checks the application manifest: its declaration, and exactly the elements,
# attributes and values that Windows is to read from it, in order.
#   check_manifest.sh MANIFEST
set -u
manifest=$1
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

xmllint --noout "$manifest" || { echo "FAIL: not well-formed XML"; exit 1; }

declaration='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
[ "$(head -n 1 "$manifest")" = "$declaration" ] || fail "declaration is not: $declaration"

# XPath expression | expected value
while IFS='|' read -r expression expected; do
  [ -z "$expression" ] && continue
  actual=$(xmllint --xpath "$expression" "$manifest" 2>/dev/null)
  [ "$actual" = "$expected" ] || fail "$expression is '$actual', expected '$expected'"
done <<'CHECKS'
local-name(/*)|assembly
namespace-uri(/*)|urn:schemas-microsoft-com:asm.v1
count(//*)|6
count(//@*)|11
count(/*/@*)|1
string(/*/@manifestVersion)|1.0
count(/*/*)|3
local-name(/*/*[1])|assemblyIdentity
local-name(/*/*[2])|description
local-name(/*/*[3])|dependency
count(/*/*[1]/@*)|4
local-name(/*/*[1]/@*[1])|name
local-name(/*/*[1]/@*[2])|processorArchitecture
local-name(/*/*[1]/@*[3])|version
local-name(/*/*[1]/@*[4])|type
string(/*/*[1]/@name)|Molvik
string(/*/*[1]/@processorArchitecture)|x86
string(/*/*[1]/@version)|1.0.0.0
string(/*/*[1]/@type)|win32
string(/*/*[2])|Molvik
count(/*/*[3]/*)|1
local-name(/*/*[3]/*[1])|dependentAssembly
count(/*/*[3]/*[1]/*)|1
local-name(/*/*[3]/*[1]/*[1])|assemblyIdentity
count(/*/*[3]/*[1]/*[1]/@*)|6
local-name(/*/*[3]/*[1]/*[1]/@*[1])|type
local-name(/*/*[3]/*[1]/*[1]/@*[2])|name
local-name(/*/*[3]/*[1]/*[1]/@*[3])|version
local-name(/*/*[3]/*[1]/*[1]/@*[4])|processorArchitecture
local-name(/*/*[3]/*[1]/*[1]/@*[5])|publicKeyToken
local-name(/*/*[3]/*[1]/*[1]/@*[6])|language
string(/*/*[3]/*[1]/*[1]/@type)|win32
string(/*/*[3]/*[1]/*[1]/@name)|Microsoft.Windows.Common-Controls
string(/*/*[3]/*[1]/*[1]/@version)|6.0.0.0
string(/*/*[3]/*[1]/*[1]/@processorArchitecture)|x86
string(/*/*[3]/*[1]/*[1]/@publicKeyToken)|6595b64144ccf1df
string(/*/*[3]/*[1]/*[1]/@language)|*
CHECKS

[ "$failures" -eq 0 ] || exit 1
echo "manifest OK"
