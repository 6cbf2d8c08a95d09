#!/bin/bash
# Two players of the online game on one backend of their own, taking turns with the game
# closed in between: each script is one sitting of one player, on that player's own data.
#   TwoPlayers.sh RUNNER BACKEND WORK [SCRIPT PLAYER]...
# With no sittings named, the two meet in a clan. A script may write {first-id} or {second-id}
# where a player types the other's id, as a friend would read it out. A player named with a
# trailing & ("first&") plays at the same time as the next sitting: both run at the game's own
# pace, so that one can see live what the other does.
set -eu
runner=$1 backend=$2 work=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/first" "$work/second" "$work/backend"

# A free port: the backend refuses to start on one that is taken, so try a few.
for attempt in 1 2 3 4 5 6 7 8; do
    port=$((20000 + RANDOM % 20000))
    "$backend" --port "$port" --data "$work/backend" >"$work/backend.log" 2>&1 &
    server=$!
    for wait in $(seq 50); do
        if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then break 2; fi
        kill -0 "$server" 2>/dev/null || break
        sleep 0.1
    done
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=
done
[ -n "${server:-}" ] || { echo "the backend did not start"; cat "$work/backend.log"; exit 1; }
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null' EXIT

for player in first second; do
    cat >"$work/$player/services.json" <<JSON
{"playFab": {"endpoint": "http://127.0.0.1:$port"},
 "pubNub": {"endpoint": "http://127.0.0.1:$port"}}
JSON
done

id_of() {
    [ -f "$work/$1/preferences.db" ] || return 0
    sqlite3 "$work/$1/preferences.db" "select value from preferences where key='playerMasterID'"
}

together=
play() {
    local player=${2%&} pace=
    echo "== $player plays $1"
    case $1 in /*) source=$1 ;; *) source=$here/$1 ;; esac
    script=$work/$player-$(basename "$1")
    sed -e "s/{first-id}/$(id_of first)/g" -e "s/{second-id}/$(id_of second)/g" "$source" >"$script"
    [ -z "$together" ] && [ "$player" = "$2" ] || pace=--real-time
    if [ "$player" != "$2" ]; then
        (cd "$work" && "$runner" $pace --data "$work/$player" "$script") &
        together=$!
        return
    fi
    (cd "$work" && "$runner" $pace --data "$work/$player" "$script")
    if [ -n "$together" ]; then
        wait "$together"
        together=
    fi
}

if [ $# -eq 0 ]; then
    set -- A1-MakeAClan.play first B1-JoinAndReply.play second A2-ReadTheReply.play first \
        B2-Leave.play second A3-SeeTheLeave.play first
fi
while [ $# -ge 2 ]; do
    play "$1" "$2"
    shift 2
done
