#!/usr/bin/env bash
# Tests of the shared steps of scripts/run.sh and scripts/test.sh (scripts/common.sh),
# each on a small project of its own in a temporary folder, with stand-ins for sudo,
# apt-get and id where the case needs them.
set -u
scripts="$1"
work="$(mktemp -d)"
stub_user=""
cleanup() {
  [ -n "$stub_user" ] && userdel "$stub_user" > /dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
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

# A project whose build lays out a stand-in program and a test, each writing the name of
# the user it runs as; packages.txt names one that is installed, so nothing is fetched.
make_user_root() {
  local root
  root="$(make_root "$1")"
  cp "$scripts/run.sh" "$scripts/test.sh" "$root/scripts/"
  printf 'bash\n' > "$root/scripts/packages.txt"
  cat > "$root/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.21)
project(ScriptsTest NONE)
file(WRITE ${CMAKE_BINARY_DIR}/app/Kelvari "#!/bin/sh\nid -un > ${CMAKE_SOURCE_DIR}/program-user\n")
file(CHMOD ${CMAKE_BINARY_DIR}/app/Kelvari PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
  GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
add_custom_target(mark ALL COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/built)
enable_testing()
add_test(NAME who COMMAND sh -c "id -un > ${CMAKE_SOURCE_DIR}/test-user")
CMAKE
  echo "$root"
}

owner() {
  stat -c %U "$1" 2> /dev/null
}

# Through sudo (root with SUDO_USER) the build, the tests and the program belong to the
# user who called it, and a build folder an earlier run left to root is handed back; run
# as root itself (as CI runs) everything stays root's. Needs root and useradd, for a user
# of its own.
builds_and_runs_as_the_sudo_user() {
  if [ "$(id -u)" -ne 0 ] || ! command -v useradd > /dev/null 2>&1; then
    echo "SKIP: building as the sudo user needs root and useradd"
    return
  fi
  stub_user="kelvsudo$$"
  useradd -M -N -s /bin/sh "$stub_user" || { fail "could not add the user $stub_user"; stub_user=""; return; }
  chmod 755 "$work"
  local root
  root="$(make_user_root sudo-user)"
  chown -R "$stub_user" "$root"

  (unset SUDO_USER && bash "$root/scripts/run.sh") > "$work/root-run.log" 2>&1 || fail "run.sh as root failed: $(tail -3 "$work/root-run.log")"
  [ "$(owner "$root/build/built")" = root ] || fail "run as root, the build is not root's: $(owner "$root/build/built")"
  [ "$(cat "$root/program-user" 2> /dev/null)" = root ] || fail "run as root, the program ran as $(cat "$root/program-user" 2> /dev/null)"

  # The root-owned build/ left above is the user's after a run through sudo.
  rm -f "$root/build/built" "$root/program-user"
  SUDO_USER="$stub_user" bash "$root/scripts/run.sh" > "$work/sudo-run.log" 2>&1 || fail "run.sh through sudo failed: $(tail -3 "$work/sudo-run.log")"
  [ "$(cat "$root/program-user" 2> /dev/null)" = "$stub_user" ] || fail "through sudo the program ran as $(cat "$root/program-user" 2> /dev/null)"
  [ "$(owner "$root/build/built")" = "$stub_user" ] || fail "through sudo the build is $(owner "$root/build/built")'s"
  local stranger
  stranger="$(find "$root/build" ! -user "$stub_user" -print -quit)"
  [ -z "$stranger" ] || fail "through sudo $stranger is not the user's"
  # The user can build again by themselves.
  runuser -u "$stub_user" -- bash -c 'source "$1" && kelv_build' _ "$root/scripts/common.sh" > "$work/user-build.log" 2>&1 \
    || fail "the user cannot rebuild after a run through sudo: $(tail -3 "$work/user-build.log")"

  SUDO_USER="$stub_user" bash "$root/scripts/test.sh" > "$work/sudo-test.log" 2>&1 || fail "test.sh through sudo failed: $(tail -3 "$work/sudo-test.log")"
  [ "$(cat "$root/test-user" 2> /dev/null)" = "$stub_user" ] || fail "through sudo the tests ran as $(cat "$root/test-user" 2> /dev/null)"
  stranger="$(find "$root/build" ! -user "$stub_user" -print -quit)"
  [ -z "$stranger" ] || fail "after test.sh through sudo $stranger is not the user's"
}

# Whom the scripts pick: root itself, sudo from root, a SUDO_USER that does not exist and a
# user who cannot write where the build goes all stay root, with a word for the last two.
chooses_whom_to_build_as() {
  if [ "$(id -u)" -ne 0 ] || [ -z "$stub_user" ]; then
    echo "SKIP: choosing the user needs root and the user of the case above"
    return
  fi
  local root locked
  root="$(make_user_root choose)"
  chown -R "$stub_user" "$root"
  locked="$(make_user_root locked)" # root's: the user cannot write there
  local cases=("|$root|" "root|$root|" "nobody-here-$$|$root|no user" "$stub_user|$locked|cannot write"
               "$stub_user|$root|$stub_user")
  local entry sudo_user project expected chosen message
  for entry in "${cases[@]}"; do
    IFS='|' read -r sudo_user project expected <<< "$entry"
    chosen="$(SUDO_USER="$sudo_user" bash -c 'source "$1/scripts/common.sh" && kelv_choose_user && echo "${KELV_AS_USER[*]}"' _ "$project" 2> "$work/choose.err")"
    message="$(cat "$work/choose.err")"
    case "$expected" in
    "") [ -z "$chosen" ] && [ -z "$message" ] || fail "SUDO_USER=$sudo_user: chose '$chosen', said '$message'" ;;
    "$stub_user") case "$chosen" in "runuser -u $stub_user -- "*) ;; *) fail "SUDO_USER=$sudo_user: chose '$chosen'" ;; esac ;;
    *) [ -z "$chosen" ] && case "$message" in *"$expected"*) true ;; *) false ;; esac \
        || fail "SUDO_USER=$sudo_user on $project: chose '$chosen', said '$message'" ;;
    esac
  done
}

recovers_from_a_failed_configure
says_when_sudo_is_missing
passes_the_frontend_through_sudo
builds_and_runs_as_the_sudo_user
chooses_whom_to_build_as
[ "$failures" -eq 0 ] && echo "All script tests passed."
exit "$failures"
