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

# Sets KELV_AS_USER to the words that run a command as the user who started the script
# through sudo, so that the build, the tests and the program are theirs and build/ stays
# theirs to rebuild: when running as root with SUDO_USER naming another user who can
# write where the build folder goes. Left empty otherwise (root itself, as CI runs, or
# a user), and then everything runs as whoever runs the script. Packages are installed
# as root either way.
kelv_choose_user() {
  KELV_AS_USER=()
  local user="${SUDO_USER:-}" place
  [ "$(id -u)" -eq 0 ] && [ -n "$user" ] && [ "$user" != root ] || return 0
  if ! id -u "$user" >/dev/null 2>&1; then
    echo "SUDO_USER names no user ($user): building as root." >&2
    return 0
  fi
  place="$(dirname "$KELV_BUILD")"
  if ! runuser -u "$user" -- test -w "$place"; then
    echo "$user cannot write in $place: building as root." >&2
    return 0
  fi
  # The user's own runtime folder (the program keeps its lock and socket there), never
  # root's.
  local runtime
  runtime="/run/user/$(id -u "$user")"
  if [ -d "$runtime" ]; then
    KELV_AS_USER=(runuser -u "$user" -- env XDG_RUNTIME_DIR="$runtime")
  else
    KELV_AS_USER=(runuser -u "$user" -- env -u XDG_RUNTIME_DIR)
  fi
  # A build folder that an earlier run through sudo left to root is handed back (the
  # user may write where it lies, so it could be theirs anyway).
  if [ -d "$KELV_BUILD" ] && [ -n "$(find "$KELV_BUILD" ! -user "$user" -print -quit)" ]; then
    chown -R "$user:" "$KELV_BUILD"
  fi
}

# True when the build folder holds a finished configuration. A configure that failed
# leaves CMakeCache.txt without build files; it is started again from scratch.
kelv_configured() {
  [ -f "$KELV_BUILD/CMakeCache.txt" ] && { [ -f "$KELV_BUILD/build.ninja" ] || [ -f "$KELV_BUILD/Makefile" ]; }
}

# Configures and builds, as the invoking user when run through sudo (kelv_choose_user,
# whose KELV_AS_USER the scripts then use for what they run from the build).
kelv_build() {
  kelv_choose_user || return 1
  if [ "${#KELV_AS_USER[@]}" -gt 0 ]; then
    "${KELV_AS_USER[@]}" bash -c 'source "$1" && kelv_build_here' kelv_build "$KELV_ROOT/scripts/common.sh"
    return
  fi
  kelv_build_here
}

kelv_build_here() {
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
