#!/usr/bin/env bash
# Lists the names that the project uses and that the Windows headers, as
# platform/core/win32/WindowsApi.h leaves them, still define as macros; fails
# when there is one. Such a macro silently renames or replaces the
# project's name in every Windows backend file. The names are read from
# every source outside the win32 folders (which use Windows' own names on
# purpose), comments and string literals left out; the C and C++ standard
# libraries' own macros (errno, INT_MAX) are not Windows' doing.
# Usage: windows-macro-clashes.sh <mingw g++> [source root]
set -euo pipefail
compiler=$1
root=${2:-$(cd "$(dirname "$0")/.." && pwd)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

macro_names() {
  "$compiler" -std=c++20 -dM -E -x c++ -I "$root/platform" - |
    awk '$1 == "#define" { sub(/\(.*/, "", $2); print $2 }' | sort -u
}
printf '#include <bits/stdc++.h>\n' | macro_names >"$work/standard"
printf '#include "core/win32/WindowsApi.h"\n' | macro_names >"$work/windows"
comm -23 "$work/windows" "$work/standard" >"$work/windows-only"

# libjpeg's TRUE is the same 1 as Windows' BOOL TRUE.
allowed='^TRUE$'
find "$root"/{app,widgets,platform,tests,bench,tools} \( -name '*.h' -o -name '*.cpp' \) \
  -not -path '*/win32/*' -print0 |
  xargs -0 cat |
  "$compiler" -fpreprocessed -w -E -P -x c++ - |
  sed -E 's/"([^"\\]|\\.)*"//g; s/'"'"'([^'"'"'\\]|\\.)*'"'"'//g' |
  grep -oE '\b[A-Za-z_][A-Za-z0-9_]*\b' | sort -u >"$work/project"

clashes=$(comm -12 "$work/windows-only" "$work/project" | grep -vE "$allowed" || true)
if [ -n "$clashes" ]; then
  echo "Project names that the Windows headers define as macros; undefine them in"
  echo "platform/core/win32/WindowsApi.h (or rename them):"
  echo "$clashes" | sed 's/^/  /'
  exit 1
fi
echo "No project name is a Windows macro ($(wc -l <"$work/project") names checked)."
