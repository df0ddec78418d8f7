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
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq || return 1
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing || return 1
}

kelv_build() {
  local launcher=() generator=()
  command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
  if [ ! -f "$KELV_BUILD/CMakeCache.txt" ]; then
    cmake -S "$KELV_ROOT" -B "$KELV_BUILD" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" || return 1
  fi
  cmake --build "$KELV_BUILD" --parallel "$(nproc)" || return 1
}
