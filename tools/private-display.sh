# A private X display for a tool's run, sourced by the tools that start
# windows:
#   source tools/private-display.sh
#   start_private_display [SCREEN]     # SCREEN: WIDTHxHEIGHTxDEPTH, default 1280x1024x24
# starts Xvfb on a display it picks itself (-displayfd: never one that
# another run, or another user's server, holds), waits until it takes a
# client, exports DISPLAY and sets private_display_pid. The server never
# resets (-noreset): one that resets when its last client leaves turns away
# the clients that connect meanwhile, which a tool that starts one program
# after another does many times. stop_private_display ends it; the caller's
# EXIT trap should call it.

private_display_pid=
private_display_dir=

start_private_display() {
  local screen=${1:-1280x1024x24} number="" i
  private_display_dir=$(mktemp -d "${TMPDIR:-/tmp}/morvane-display-XXXXXX")
  # Xvfb writes the number it took, then a new line, to descriptor 3.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
    3>"$private_display_dir/number" >/dev/null 2>"$private_display_dir/xvfb.log" &
  private_display_pid=$!
  for i in $(seq 200); do
    # Whole once it ends with its new line (which $(...) drops).
    if [ -s "$private_display_dir/number" ] && [ -z "$(tail -c 1 "$private_display_dir/number")" ]; then
      number=$(head -n 1 "$private_display_dir/number")
      break
    fi
    kill -0 "$private_display_pid" 2>/dev/null || break
    sleep 0.05
  done
  if [ -z "$number" ]; then
    echo "Xvfb did not start:" >&2
    cat "$private_display_dir/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$number"
  # The number comes as soon as the server listens; it takes clients a
  # little later.
  for i in $(seq 200); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "display $DISPLAY took no client; Xvfb said:" >&2
  cat "$private_display_dir/xvfb.log" >&2
  return 1
}

stop_private_display() {
  if [ -n "$private_display_pid" ]; then
    kill "$private_display_pid" 2>/dev/null || true
    wait "$private_display_pid" 2>/dev/null || true
    private_display_pid=
  fi
  if [ -n "$private_display_dir" ]; then
    rm -rf "$private_display_dir"
    private_display_dir=
  fi
}
