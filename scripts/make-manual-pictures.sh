#!/usr/bin/env bash
# Takes the quick-start guide's pictures again, docs/manual/pictures/*.png: the real
# program's windows at 1600 x 1000 with Charles Barbin's photos Aqua, Garden, LadyBird and
# YellowFlower from Debian's mate-backgrounds (GPL-2+), shrunk to 256 colours by pngquant.
# Both packages are listed in docs/manual/packages.txt; the build does not need them. Run
# from anywhere after a build (scripts/run.sh or scripts/test.sh); needs xvfb-run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KELV_BUILD_DIR:-$root/build}"
photos=/usr/share/backgrounds/mate/nature
target="$root/docs/manual/pictures"
for need in "$photos/LadyBird.jpg" /usr/bin/pngquant; do
  if [ ! -e "$need" ]; then
    echo "$need is missing: install the packages of docs/manual/packages.txt" >&2
    exit 1
  fi
done
cmake --build "$build" --target kelv_manual_pictures Kelvari
shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT
xvfb-run -a -s "-screen 0 1600x1000x24 -noreset" \
  "$build/tools/kelv_manual_pictures" "$build/app" "$photos" "$shots"
mkdir -p "$target"
for shot in "$shots"/*.png; do
  pngquant --force --strip --speed 1 --output "$target/$(basename "$shot")" 256 -- "$shot"
done
du -ch "$target"/*.png | tail -1
