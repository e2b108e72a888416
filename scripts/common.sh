# Shared by the scripts in this folder.
set -euo pipefail

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/velorin

# Velorin is a 32-bit program, but some Linux kernels run no 32-bit code. There the same sources
# are built for 64 bits to be tested and measured at full speed, and 32-bit programs run emulated.
# VELORIN_BITS=32 asks for those.
runs_32_bit_code() { /usr/lib/wine/wine --version &>/dev/null; }
choose_bits() {
  bits=${1:-${VELORIN_BITS:-$(runs_32_bit_code && echo 32 || echo 64)}}
  clean_prefix=$cache/prefix-$bits
}

set_up() {
  "$root/scripts/setup"
  choose_bits "$@"
}

say() { printf '== %s\n' "$*"; }
fail() {
  printf '%s: %s\n' "$(basename "$0")" "$*" >&2
  exit 1
}

# build release|checked [TARGET...]
build() {
  local preset=$1-$bits
  shift
  say "Building ($preset)"
  [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" >/dev/null ||
    fail "CMake could not configure the $preset build."
  cmake --build "$root/build/$preset" --target build.ninja >/dev/null # sees new files
  cmake --build "$root/build/$preset" --target "${@:-all}" || fail "the build failed."
}

# use_wine PREFIX: the environment in which Wine speaks Chinese and keeps quiet.
use_wine() {
  export WINEPREFIX=$1 WINEARCH=win$bits WINEDEBUG=${WINEDEBUG:--all}
  runs_32_bit_code || export PATH=$cache/wine-$bits/lib/wine:$PATH
  export WINEDLLOVERRIDES="mscoree=;winemenubuilder.exe="
  export LOCPATH=$cache/locale LC_ALL=zh_CN.UTF-8
} 2>/dev/null

# copy_prefix FOLDER: a new prefix that shares the bulky Windows folder of the clean one. The folder
# itself is the new prefix's own, so that a file a program leaves in it stays there.
copy_prefix() {
  mkdir -p "$1/drive_c/windows"
  cp -a "$clean_prefix"/{*.reg,.update-timestamp,dosdevices} "$1"
  cp -a "$clean_prefix"/drive_c/{users,ProgramData} "$1/drive_c"
  ln -s "$clean_prefix"/drive_c/windows/* "$1/drive_c/windows"
  ln -s "$clean_prefix/drive_c/Program Files" "$1/drive_c"
}
