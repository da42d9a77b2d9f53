#!/usr/bin/env bash
# Installs, on a Debian machine, what ./bench needs beyond the program's own build and is
# missing. Runs apt-get through sudo when not run as root.
set -euo pipefail

packages=(
  libgtest-dev                  # the test tree, which holds the scenario runner
  python3                       # the harness
  xvfb xdotool x11-utils        # a private X server, real input, xdpyinfo
  libxcb1-dev libxcb-damage0-dev # the start-up watcher sees the first frame through DAMAGE
  imagemagick                   # screenshots of the idle runs, to check what was measured
)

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
