#!/usr/bin/env bash
# Runs one test binary on the X server of the caller, or on a fresh virtual one.
mkdir -p "$HOME"
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
# KELV_TEST_SCREEN gives a test a screen of another size.
exec xvfb-run -a -s "-screen 0 ${KELV_TEST_SCREEN:-1920x1080x24} -noreset" "$@"
