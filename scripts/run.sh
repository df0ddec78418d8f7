#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kelvari from its application folder.
# Arguments go to the program: a picture to open (scripts/run.sh photo.jpg). Started
# through sudo, it builds and starts the program as the user who called sudo.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
kelv_install
kelv_build
exec "${KELV_AS_USER[@]}" "$KELV_BUILD/app/Kelvari" "$@"
