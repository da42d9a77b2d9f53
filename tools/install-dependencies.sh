#!/usr/bin/env bash
# Installs, on a Debian machine, whatever the build (and, with --test, the tests) needs and is
# missing. Runs apt-get through sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev          # Qt 6 Widgets (DBus and Test for the tests)
  libsystemd-dev                  # sd-bus: the requests to the login manager
  libfontconfig-dev               # fontconfig's set-up, done ahead of Qt's font database
  fonts-noto-cjk fonts-wqy-zenhei # Chinese texts
)
if [[ "${1:-}" == "--test" || "${1:-}" == "--bench" ]]; then
  packages+=(
    libgtest-dev                      # unit tests
    python3 dbus python3-dbusmock     # a private system bus with a stand-in login manager
    g++-mingw-w64-i686                # keeps the Windows shut-down code compiling
    clang libclang-rt-14-dev          # libFuzzer and the sanitizers
    xvfb xdotool x11-utils imagemagick  # the real window under a virtual X server
    valgrind
    desktop-file-utils                # validates the desktop entry
    python3-pil                       # tools/draw_skin.py, and the check that the icon is its drawing
  )
fi

if [[ "${1:-}" == "--bench" ]]; then
  packages+=(
    dbus-daemon                        # a private session bus for the measured programs
    libxcb1-dev libxcb-damage0-dev     # the start-up watcher sees the first frame through DAMAGE
  )
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
