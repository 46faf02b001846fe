#!/bin/sh
# Runs a command on an X server of its own: Xvfb on a free display (it reports the display it took
# once it is ready), with openbox as window manager when the first argument is --window-manager.
# They and the command get a home and XDG folders of their own (support/home_of_its_own.sh), so a
# user's openbox settings do not change the frames and openbox's log does not go into the user's
# home. Both are ended when the command ends. Exits 77 (a skipped test) when Xvfb, openbox or the X
# utilities the window checks use are not installed. The command is a GoogleTest program: the script
# says how many of its tests ran and fails when none did (support/count_tests_run.sh).
#   on_x_server.sh [--window-manager] COMMAND [ARGUMENT...]
set -u

manager=0
if [ "${1:-}" = "--window-manager" ]; then
    manager=1
    shift
fi

missing=""
for tool in Xvfb xprop xwininfo xwd; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
[ "$manager" -eq 0 ] || command -v openbox >/dev/null 2>&1 || missing="$missing openbox"
if [ -n "$missing" ]; then
    echo "skipped: not installed:$missing"
    exit 77
fi

work=$(mktemp -d)
server=""
wm=""
finish() {
    [ -z "$wm" ] || kill "$wm" 2>/dev/null
    [ -z "$server" ] || kill "$server" 2>/dev/null
    [ -z "$wm" ] || wait "$wm" 2>/dev/null
    [ -z "$server" ] || wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM
. "$(dirname -- "$0")/home_of_its_own.sh"
. "$(dirname -- "$0")/count_tests_run.sh"
use_home_of_its_own "$work/own" || exit 1

# Waits (up to a minute, for a busy machine) until the shell command in $1 succeeds.
await() {
    tries=0
    until sh -c "$1" >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ "$tries" -lt 600 ] || return 1
        sleep 0.1
    done
}

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
if ! await "grep -q '^[0-9][0-9]*\$' '$work/display'"; then
    echo "Xvfb did not start:"
    cat "$work/xvfb.log"
    exit 1
fi
DISPLAY=":$(cat "$work/display")"
export DISPLAY

if [ "$manager" -eq 1 ]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm=$!
    # xprop's words are read in English, whatever language the desktop speaks.
    if ! await "LC_ALL=C LANGUAGE= xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"; then
        echo "openbox did not start:"
        cat "$work/openbox.log"
        exit 1
    fi
    Q763_WINDOW_MANAGER=openbox
    export Q763_WINDOW_MANAGER
fi

run_counting_tests "$work" "$@"
