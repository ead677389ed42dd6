#!/usr/bin/env bash
# Each way of starting the game wrongly must give one plain line and a failing status. Run it under xvfb-run.
set -u
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

refuses() {
    local expected=$1 output status
    shift
    output=$(timeout 60 "$@" --settings "$scratch/settings" 2>&1)
    status=$?
    [[ $status == 1 && $output == *"$expected"* && $output != *$'\n'* ]] && return
    printf 'expected one line with "%s" from: %s\nstatus %s, output:\n%s\n' "$expected" "$*" "$status" "$output"
    failures=1
}

refuses "--help" "$game" --colour
refuses "such as 1280x720" "$game" --size 0x0
printf '[ads]\napp = 1\n' > "$scratch/bad.toml"
refuses "bad.toml:2: " "$game" --config "$scratch/bad.toml"
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$game"
refuses "no display" env SDL_VIDEODRIVER=offscreen "$game"
# The driver leaks on this path.
refuses "OpenGL ES 3" env MESA_GLES_VERSION_OVERRIDE=2.0 ASAN_OPTIONS=detect_leaks=0 "$game"

cp "$game" "$scratch/morvid"
refuses "is missing" "$scratch/morvid"
head -c 100000 "$game.pack" > "$scratch/morvid.pack"
refuses "is damaged" "$scratch/morvid"
exit $failures
