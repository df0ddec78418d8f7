# Shared steps of run.sh and test.sh: install missing packages, configure and build.
# Sourced, not run.

KELV_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KELV_BUILD="${KELV_BUILD_DIR:-$KELV_ROOT/build}"

kelv_missing_packages() {
  local pkg missing=()
  while read -r pkg; do
    [ -z "$pkg" ] && continue
    case "$pkg" in \#*) continue ;; esac
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done < "$KELV_ROOT/scripts/packages.txt"
  echo "${missing[@]}"
}

kelv_install() {
  local missing
  missing="$(kelv_missing_packages)"
  [ -z "$missing" ] && return 0
  echo "Installing: $missing"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "These Debian packages are missing: $missing" >&2
      echo "Installing them needs root, and sudo is not installed: run this script as root, or install them first." >&2
      return 1
    fi
    sudo=(sudo)
  fi
  # sudo starts apt-get with a clean environment: the setting goes on its command line.
  "${sudo[@]}" apt-get update -qq || return 1
  # shellcheck disable=SC2086
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing || return 1
}

# True when the build folder holds a finished configuration. A configure that failed
# leaves CMakeCache.txt without build files; it is started again from scratch.
kelv_configured() {
  [ -f "$KELV_BUILD/CMakeCache.txt" ] && { [ -f "$KELV_BUILD/build.ninja" ] || [ -f "$KELV_BUILD/Makefile" ]; }
}

kelv_build() {
  local launcher=() generator=()
  command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
  if ! kelv_configured; then
    rm -rf "$KELV_BUILD/CMakeCache.txt" "$KELV_BUILD/CMakeFiles"
    # Line tables only (-g1): backtraces keep their files and lines, while compiling and
    # linking the many test programs take much less time and room than with full debug data.
    cmake -S "$KELV_ROOT" -B "$KELV_BUILD" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
      "${launcher[@]}" || return 1
  fi
  cmake --build "$KELV_BUILD" --parallel "$(nproc)" || return 1
}
