#!/usr/bin/env bash
# Proves that the Windows shut-down operation keeps compiling: builds it, the factory that
# picks it and the portable operations with the 32-bit MinGW cross compiler, warnings as
# errors, and links them.
set -euo pipefail

compiler=${MINGW_CXX:-i686-w64-mingw32-g++}
if ! command -v "$compiler" >/dev/null; then
  echo "check_windows_build: $compiler not found" >&2
  exit 1
fi

power_dir=$(cd "$(dirname "$0")/../../platform/power" && pwd)
out_dir=$(mktemp -d)
trap 'rm -rf "$out_dir"' EXIT

for source in windows_shutdown_operation.cpp system_shutdown_operation.cpp \
              recording_shutdown_operation.cpp reporting_shutdown_operation.cpp; do
  "$compiler" -std=c++20 -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast \
    -Wnon-virtual-dtor -Werror -I "$power_dir/.." \
    -c "$power_dir/$source" -o "$out_dir/${source%.cpp}.o"
done
# Linking a DLL resolves every Win32 call against the import libraries the build names.
"$compiler" -shared -o "$out_dir/platform_power.dll" "$out_dir"/*.o -ladvapi32 -luser32
echo "check_windows_build: the Windows shut-down operation compiles and links"
