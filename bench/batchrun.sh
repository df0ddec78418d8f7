#!/bin/bash
# The batch run against one libvips process doing the same work (bench_kelvbatchrun and
# its peer kelvvipsbatch), both pinned to the same cores with the same thread counts.
#
#   bench/batchrun.sh [build folder] [photo folder]        (defaults: build, made photos)
#   CORES=0-2 THREADS=3 bench/batchrun.sh                  (the cores and threads of each side)
# Without a display it runs itself under xvfb-run: the GL work needs an X server.
set -euo pipefail

BUILD=$(realpath "${1:-build}")
FOLDER=${2:+$(realpath "$2")}
CORES=${CORES:-0-2}
THREADS=${THREADS:-3}
BENCH=$BUILD/bench/bench_kelvbatchrun

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$0" "$@"
fi
for need in taskset "$BENCH" "$BUILD/bench/kelvvipsbatch"; do
    if ! command -v "$need" >/dev/null; then
        echo "missing: $need (bench/packages.txt, or build bench_kelvbatchrun)" >&2
        exit 1
    fi
done

export LP_NUM_THREADS=$THREADS VIPS_CONCURRENCY=$THREADS OMP_NUM_THREADS=$THREADS OMP_WAIT_POLICY=passive
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" # the library writes its logs into the current folder
taskset -c "$CORES" "$BENCH" ${FOLDER:+"$FOLDER"}
