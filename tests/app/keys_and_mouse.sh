#!/usr/bin/env bash
# Drives an installed copy with real key and mouse events, and reads what came of them from its settings file.
# Run it under xvfb-run.
set -u
build=$1
scratch=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null; rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/installed" >/dev/null || exit 1
cd /
# The graphics driver keeps memory to the end.
ASAN_OPTIONS=detect_leaks=0 ALSOFT_DRIVERS=none XDG_DATA_HOME=$scratch/data "$scratch/installed/bin/morvid" --size 640x360 2> "$scratch/log" &
game=$!

stored() { grep -qsx -- "$1" "$scratch/data/morvid/settings.txt"; }
gone() { ! kill -0 $game 2>/dev/null; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# usage: achieve CONDITION ACTION. How long a screen takes to come depends on the machine, so the action is repeated.
achieve() {
    while ((SECONDS < 240)); do
        eval "$2"
        for _ in {1..10}; do
            eval "$1" && return
            sleep 0.1
        done
        gone && break
    done
    echo "never came true: $1"
    cat "$scratch/log"
    exit 1
}

achieve 'stored ShowAdsFirstTime=0' :
window=$(xdotool search --name '^Morvid$')
xdotool windowfocus "$window"

achieve 'stored GDPRoption=1' 'click 417 313'
# Play, then the list and its last entry.
achieve 'stored DiffData=4' 'click 176 201; sleep 0.5; click 210 124; sleep 0.5; click 210 322'

# The controls follow the window's size, and it can be hidden and shown again.
xdotool windowsize --sync "$window" 800 600 windowunmap --sync "$window" windowmap --sync "$window" windowfocus "$window"
achieve 'stored "randomNR=[1-5]"' 'xdotool key Return'

# Pause, push the slider to its end, resume; then to its start, and resume with the key that paused.
achieve 'stored slideData=600' 'xdotool key Escape; sleep 1; click 522 315; sleep 0.5; xdotool key Return'
achieve 'stored "slideData=[1-9][0-9]"' 'xdotool key Escape; sleep 1; click 270 315; sleep 0.5; xdotool key Escape'

# Told to end, as when its window is closed, the game ends cleanly.
achieve gone 'kill -TERM $game'
wait $game || { echo "the game ended with status $?"; exit 1; }
[[ $(< "$scratch/log") == "warning: no sound device"*"silent" ]] || { cat "$scratch/log"; exit 1; }
