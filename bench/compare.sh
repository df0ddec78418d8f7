#!/bin/bash
# Side-by-side figures of the library against the closest outside tool, whole processes
# on the same 6000 x 4000 picture (a photo of mate-backgrounds, scaled), both sides pinned
# to the same cores with the same thread counts, runs interleaved; prints the medians and
# their ratios. The peers come from bench/packages.txt (libvips-tools, libjpeg-turbo-progs).
#
#   bench/compare.sh [build folder] [runs]        (defaults: build, 5)
#   CORES=0-2 THREADS=3 bench/compare.sh          (the cores and threads of each side)
# Without a display it runs itself under xvfb-run: the library's GL work needs an X server.
set -euo pipefail

BUILD=$(realpath "${1:-build}")
RUNS=${2:-5}
CORES=${CORES:-0-2}
THREADS=${THREADS:-3}
WIDTH=6000
HEIGHT=4000
PHOTO=/usr/share/backgrounds/mate/abstract/Elephants_5640x3172.jpg
TOOL=$BUILD/bench/kelvcompare

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$0" "$BUILD" "$RUNS"
fi
for need in vips djpeg taskset /usr/bin/time "$TOOL"; do
    if ! command -v "$need" >/dev/null; then
        echo "missing: $need (bench/packages.txt, or build the kelvcompare target)" >&2
        exit 1
    fi
done
if [ ! -f "$PHOTO" ]; then
    echo "missing: $PHOTO (mate-backgrounds, bench/packages.txt)" >&2
    exit 1
fi

export OMP_NUM_THREADS=$THREADS OMP_WAIT_POLICY=passive LP_NUM_THREADS=$THREADS VIPS_CONCURRENCY=$THREADS
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" # the library writes its logs into the current folder

"$TOOL" prepare "$PHOTO" "$WORK" "$WIDTH" "$HEIGHT"
for i in 0 1 2 3; do
    # Four bands of bytes taken as sRGB with alpha (the blend modes work channel by
    # channel, so blue-green-red order changes nothing).
    vips rawload "$WORK/layer$i.raw" "$WORK/bands$i.v" "$WIDTH" "$HEIGHT" 4
    vips copy "$WORK/bands$i.v" "$WORK/layer$i.v" --interpretation srgb
done

# Milliseconds of one pinned run of the command.
run_ms() {
    local start end
    start=$(date +%s%N)
    taskset -c "$CORES" "$@" >/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# compare <label> <peer label> -- <our command...> -- <peer command...>
compare() {
    local label=$1 peer=$2 ours=() theirs=() ours_ms="" theirs_ms=""
    shift 3
    while [ "$1" != "--" ]; do ours+=("$1"); shift; done
    shift
    theirs=("$@")
    for _ in $(seq "$RUNS"); do
        ours_ms+="$(run_ms "${ours[@]}")"$'\n'
        theirs_ms+="$(run_ms "${theirs[@]}")"$'\n'
    done
    local a b
    a=$(printf '%s' "$ours_ms" | median)
    b=$(printf '%s' "$theirs_ms" | median)
    printf '%-34s %8s ms   %-22s %8s ms   %6.2fx\n' "$label" "$a" "$peer" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN { print a / b }')"
}

echo "6000 x 4000, cores $CORES, $THREADS threads a side, median of $RUNS interleaved runs"
compare "JPEG to pixels" "djpeg" -- "$TOOL" jpeg-pixels "$WORK/photo.jpg" \
    -- djpeg -outfile /dev/null "$WORK/photo.jpg"
compare "JPEG to a texture" "djpeg" -- "$TOOL" jpeg-texture "$WORK/photo.jpg" \
    -- djpeg -outfile /dev/null "$WORK/photo.jpg"
compare "Gaussian blur sigma 10" "vips gaussblur" \
    -- "$TOOL" blur "$WORK/layer0.raw" "$WORK/blurred.raw" "$WIDTH" "$HEIGHT" 10 \
    -- vips gaussblur "$WORK/layer0.v" "$WORK/blurred.v" 10
compare "4 layers composited and exported" "vips composite" \
    -- "$TOOL" composite "$WORK/composite.raw" "$WIDTH" "$HEIGHT" \
    "$WORK/layer0.raw" "$WORK/layer1.raw" "$WORK/layer2.raw" "$WORK/layer3.raw" \
    -- vips composite "$WORK/layer0.v $WORK/layer1.v $WORK/layer2.v $WORK/layer3.v" "$WORK/composite.v" \
    "14 15 16" # multiply, screen, overlay

peak=$(taskset -c "$CORES" /usr/bin/time -f %M "$TOOL" memory "$WORK/photo.jpg" 2>&1 >/dev/null | tail -1)
printf '%-34s %8s KiB  %-22s %8s KiB  %6.2fx\n' "peak memory, one-layer document" "$peak" "pixel bytes" \
    $((WIDTH * HEIGHT * 4 / 1024)) "$(awk -v p="$peak" -v n=$((WIDTH * HEIGHT * 4)) 'BEGIN { print p * 1024 / n }')"
