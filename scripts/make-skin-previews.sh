#!/usr/bin/env bash
# Draws the Theme page's preview of every shipped skin, resources/app/data/skin/<skin>.png:
# a screenshot of the program in that skin at 1600 x 1000, 400 pixels wide, its title
# naming the shown picture by its plain file name. A skin is
# shipped with its style sheet <skin>.qss, and the build lays out its image folder
# <skin>_Image ("Default" is never offered). Run from anywhere after a build
# (scripts/run.sh or scripts/test.sh); needs xvfb-run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KELV_BUILD_DIR:-$root/build}"
skins="$root/resources/app/data/skin"
cmake --build "$build" --target kelv_skin_preview Kelvari
for sheet in "$skins"/*.qss; do
  skin="$(basename "$sheet" .qss)"
  [ "$skin" = Default ] && continue
  [ -d "$build/app/data/skin/${skin}_Image" ] || continue
  echo "Preview of $skin"
  xvfb-run -a -s "-screen 0 1600x1000x24 -noreset" \
    "$build/tools/kelv_skin_preview" "$build/app" "$skin" "$skins/$skin.png"
done
