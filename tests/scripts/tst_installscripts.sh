#!/usr/bin/env bash
# Tests of the shared steps of scripts/run.sh and scripts/test.sh (scripts/common.sh),
# each on a small project of its own in a temporary folder, with stand-ins for sudo,
# apt-get and id where the case needs them.
set -u
scripts="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A project root of its own: common.sh takes its root from where it lies.
make_root() {
  local root="$work/$1"
  mkdir -p "$root/scripts"
  cp "$scripts/common.sh" "$root/scripts/"
  printf 'kelv-test-package\n' > "$root/scripts/packages.txt"
  cat > "$root/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.21)
project(ScriptsTest NONE)
if(EXISTS ${CMAKE_SOURCE_DIR}/fail-configure)
  message(FATAL_ERROR "configure failed on request")
endif()
add_custom_target(mark ALL COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/built)
CMAKE
  echo "$root"
}

# A folder of commands: links to the real ones named, and the stand-ins written here.
make_bin() {
  local bin="$work/$1"
  shift
  mkdir -p "$bin"
  for tool in "$@"; do
    ln -s "$(command -v "$tool")" "$bin/$tool"
  done
  printf '#!/bin/sh\necho 1000\n' > "$bin/id"
  chmod +x "$bin/id"
  echo "$bin"
}

# A configure that failed once must not stick: the next build configures again.
recovers_from_a_failed_configure() {
  local root
  root="$(make_root configure)"
  touch "$root/fail-configure"
  if (source "$root/scripts/common.sh" && kelv_build) > "$work/first.log" 2>&1; then
    fail "the build succeeded although configure failed"
  fi
  rm "$root/fail-configure"
  if ! (source "$root/scripts/common.sh" && kelv_build) > "$work/second.log" 2>&1; then
    fail "the build after a failed configure did not recover: $(tail -3 "$work/second.log")"
  fi
  [ -f "$root/build/built" ] || fail "the project was not built after the failed configure"
}

# Not root and no sudo: a clear message, and no attempt to install.
says_when_sudo_is_missing() {
  local root bin message
  root="$(make_root nosudo)"
  bin="$(make_bin nosudo-bin grep env dirname)"
  if (PATH="$bin" && source "$root/scripts/common.sh" && kelv_install) > "$work/nosudo.out" 2> "$work/nosudo.err"; then
    fail "installing without sudo reported success"
  fi
  message="$(cat "$work/nosudo.err")"
  case "$message" in
  *"sudo is not installed"*kelv-test-package* | *kelv-test-package*"sudo is not installed"*) ;;
  *) fail "no clear message without sudo: $message" ;;
  esac
}

# sudo starts commands with a clean environment; apt-get must still see the setting.
passes_the_frontend_through_sudo() {
  local root bin
  root="$(make_root sudo)"
  bin="$(make_bin sudo-bin grep env dirname)"
  printf '#!/bin/sh\nexec env -i PATH="%s" "$@"\n' "$bin" > "$bin/sudo"
  printf '#!/bin/sh\necho "frontend=${DEBIAN_FRONTEND:-} $*" >> "%s/apt.log"\n' "$work" > "$bin/apt-get"
  chmod +x "$bin/sudo" "$bin/apt-get"
  (PATH="$bin" && source "$root/scripts/common.sh" && kelv_install) > /dev/null 2>&1 || fail "installing through sudo failed"
  grep -q "^frontend=noninteractive install .*kelv-test-package" "$work/apt.log" 2> /dev/null \
    || fail "apt-get install ran without DEBIAN_FRONTEND: $(cat "$work/apt.log" 2> /dev/null)"
}

recovers_from_a_failed_configure
says_when_sudo_is_missing
passes_the_frontend_through_sudo
[ "$failures" -eq 0 ] && echo "All script tests passed."
exit "$failures"
