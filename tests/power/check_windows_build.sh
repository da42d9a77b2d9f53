#!/usr/bin/env bash
# Proves that the Windows shut-down operation keeps compiling: builds it, the factory that
# picks it and the portable test doubles with the 32-bit MinGW cross compiler, warnings as
# errors, and links them.
set -euo pipefail

compiler=${MINGW_CXX:-i686-w64-mingw32-g++}
if ! command -v "$compiler" >/dev/null; then
  echo "check_windows_build: $compiler not found" >&2
  exit 1
fi

power_dir=$(cd "$(dirname "$0")/../../platform/power" && pwd)
tests_dir=$(cd "$(dirname "$0")/.." && pwd)
out_dir=$(mktemp -d)
trap 'rm -rf "$out_dir"' EXIT

for source in "$power_dir/windows_shutdown_operation.cpp" \
              "$power_dir/system_shutdown_operation.cpp" \
              "$tests_dir/support/recording_shutdown_operation.cpp" \
              "$tests_dir/support/reporting_shutdown_operation.cpp"; do
  object="$out_dir/$(basename "${source%.cpp}").o"
  "$compiler" -std=c++20 -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast \
    -Wnon-virtual-dtor -Werror -I "$power_dir/.." -I "$tests_dir" -c "$source" -o "$object"
done
# Linking a DLL resolves every Win32 call against the import libraries the build names.
"$compiler" -shared -o "$out_dir/platform_power.dll" "$out_dir"/*.o -ladvapi32 -luser32
echo "check_windows_build: the Windows shut-down operation compiles and links"
