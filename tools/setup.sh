#!/usr/bin/env bash
# Installs the Debian packages Morvane needs to build, run and test, when
# any of them is missing (with sudo when not root).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libjpeg62-turbo-dev zlib1g-dev libxcb1-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wine fonts-liberation2
  clang libclang-rt-14-dev
  xvfb xdotool imagemagick x11-utils openbox util-linux desktop-file-utils
  dbus at-spi2-core python3-pyatspi
  uidmap
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix libz-mingw-w64-dev googletest wine64 patch
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A user other than root maps ids into a user namespace through newuidmap
# and newgidmap, from subordinate ranges of its own: the provider's test of
# another user's process needs one in /etc/subuid and in /etc/subgid. A
# missing range is added above every range already handed out.
if [ "$(id -u)" -ne 0 ]; then
  user=$(id -un)
  has_range() {
    [ -r "$1" ] && awk -F: -v name="$user" -v id="$(id -u)" \
      '($1 == name || $1 == id) && $3 > 0 { found = 1 } END { exit !found }' "$1"
  }
  if ! has_range /etc/subuid || ! has_range /etc/subgid; then
    start=$({ cat /etc/subuid /etc/subgid 2>/dev/null || true; } |
      awk -F: 'BEGIN { top = 100000 } $2 + $3 > top { top = $2 + $3 } END { print top }')
    range="$start-$((start + 65535))"
    options=()
    has_range /etc/subuid || options+=(--add-subuids "$range")
    has_range /etc/subgid || options+=(--add-subgids "$range")
    echo "Adding subordinate ids $range for $user"
    sudo touch /etc/subuid /etc/subgid
    sudo usermod "${options[@]}" "$user"
  fi
fi
