#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kelvari from its application folder.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
kelv_install
kelv_build
app="$KELV_BUILD/app/Kelvari"
if [ ! -x "$app" ]; then
  echo "Kelvari's main program is not built yet: only the core libraries and their tests exist so far." >&2
  exit 1
fi
exec "$app" "$@"
