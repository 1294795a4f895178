#!/usr/bin/env bash
# The Wine prefix of a Windows test run.
#   wine-prefix.sh start PREFIX WINE64 [DPI [FACES]]
#                                       makes PREFIX anew, starts its
#                                       wineserver (persistent) and
#                                       Wine's helper processes; DPI is
#                                       the screen's density (96 if not
#                                       given); FACES "none" leaves the
#                                       kit's faces out of the prefix
#   wine-prefix.sh stop PREFIX WINE64   stops that wineserver and every
#                                       process of the prefix
# Wine's own processes get no descriptor of the caller: the persistent
# wineserver and the helpers wineboot starts would otherwise hold CTest's
# pipes, or a lock the caller holds (flock around the test run), until the
# prefix is stopped. What Wine prints, and the step that failed, go to
# PREFIX.log, which the real-window tests show when a prefix is not made.
set -euo pipefail
action=$1
export WINEPREFIX=$2
wine64=$3
dpi=${4:-96}
faces=${5:-kit}
wineserver=$(dirname "$wine64")/wineserver
export WINEDEBUG=-all
# No offer to install Wine's .NET and HTML engines into the new prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="

# Runs a command with no descriptor beyond 0 to 2, which go to /dev/null
# and the log.
detached() {
  local status=0
  (
    for fd in $(ls /proc/$BASHPID/fd); do
      [ "$fd" -gt 2 ] && eval "exec $fd>&-"
    done
    exec "$@" </dev/null >>"$log" 2>&1
  ) || status=$?
  [ $status -eq 0 ] || echo "wine-prefix.sh: \"$*\" exited with $status" >>"$log"
  return $status
}

log="$WINEPREFIX.log"
# A step that fails names itself in the log, which the real-window tests
# show, and the log's end goes to standard error for every other caller.
failed() {
  echo "wine-prefix.sh: line $1 failed" >>"$log"
  echo "wine-prefix.sh: $action $WINEPREFIX failed; the end of $log:" >&2
  tail -n 20 "$log" >&2
}
trap 'failed $LINENO' ERR
case "$action" in
  start)
    if [ -d "$WINEPREFIX" ]; then
      "$wineserver" -k </dev/null >/dev/null 2>&1 || true
      rm -rf "$WINEPREFIX"
    fi
    mkdir -p "$WINEPREFIX"
    : >"$log"
    detached "$wineserver" -p
    detached "$wine64" wineboot --init
    # Wine reads no fonts from Debian's font folders: the kit's faces go
    # into the prefix, Tahoma from fonts-wine and Liberation Sans, which
    # has Arial's metrics, and the registry's substitutes draw "Arial" and
    # "Segoe UI" (missing, drawn as Arial on Linux) with Liberation Sans, so
    # text measures as on Linux. Only the regular
    # Tahoma, as on Linux: fonts-wine's bold file draws the regular glyphs
    # on bold spacing, where Wine emboldens the regular face when it has
    # no bold one. Marlett draws the system menu's and boxes' symbols.
    if [ "$faces" != none ]; then
      fonts="$WINEPREFIX/drive_c/windows/Fonts"
      mkdir -p "$fonts"
      cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/marlett.ttf \
        /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf \
        /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf "$fonts/"
      substitutes='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
      detached "$wine64" reg add "$substitutes" /v Arial /t REG_SZ /d "Liberation Sans" /f
      detached "$wine64" reg add "$substitutes" /v "Segoe UI" /t REG_SZ /d "Liberation Sans" /f
    fi
    # The screen's density, which programs read as they start.
    if [ "$dpi" != 96 ]; then
      detached "$wine64" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f
    fi
    echo "Wine prefix ready: $WINEPREFIX"
    ;;
  stop)
    "$wineserver" -k </dev/null >/dev/null 2>&1 || true
    echo "Wine prefix stopped: $WINEPREFIX"
    ;;
  *)
    echo "usage: $0 start|stop PREFIX WINE64" >&2
    exit 2
    ;;
esac
