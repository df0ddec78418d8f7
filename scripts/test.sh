#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under a virtual X server.
# Started through sudo, it builds and runs the tests as the user who called sudo.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
kelv_install
kelv_build
cd "$KELV_BUILD"
"${KELV_AS_USER[@]}" xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" ctest --output-on-failure --parallel "$(nproc)" "$@"
