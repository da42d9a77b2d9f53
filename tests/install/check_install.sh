#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that it lands where a desktop looks.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/shutdown-timer share/applications/shutdown-timer.desktop \
            share/icons/hicolor/48x48/apps/shutdown-timer.png \
            share/icons/hicolor/128x128/apps/shutdown-timer.png \
            share/icons/hicolor/256x256/apps/shutdown-timer.png \
            share/icons/hicolor/scalable/apps/shutdown-timer.svg; do
  [[ -s "$prefix/$file" ]] || { echo "missing: $file"; exit 1; }
done
[[ -x "$prefix/bin/shutdown-timer" ]] || { echo "not executable: bin/shutdown-timer"; exit 1; }
desktop-file-validate "$prefix/share/applications/shutdown-timer.desktop"
grep -qx 'Exec=shutdown-timer' "$prefix/share/applications/shutdown-timer.desktop"
echo "installed and valid"
