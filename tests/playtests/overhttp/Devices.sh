#!/bin/bash
# Devices of the online game against one vorlan-backend over real HTTP, each device with its
# own data folder and so its own device id. The title data offers the Play Games sign-in at the
# first start. The first device links Play Games and Facebook and comes back as the same
# player; the third takes that account over through Play Games, the second through Facebook,
# and the second then deletes it.
#   TwoDevices.sh BACKEND RUNNER SCRIPT_DIR BACKEND_CONTENT WORK
set -u
backend=$1 runner=$2 scripts=$3 content=$4 work=$5
rm -rf "$work"
mkdir -p "$work"
cp -r "$content" "$work/content"
sed -i 's/"GooglePlaySocialLogin": {"State": "UserSignIn"}/"GooglePlaySocialLogin": {"State": "AttemptSignIn"}/' \
    "$work/content/titledata.json"
grep -q '"AttemptSignIn"' "$work/content/titledata.json" || { echo "no sign-in state to set"; exit 1; }

# Starts the backend on a port and waits until it serves; false when it exits first, as it
# does when the port is taken.
pid=
serve() {
    "$backend" --port "$1" --data "$work/backend" --content "$work/content" \
        >"$work/backend.log" 2>&1 &
    pid=$!
    for wait in $(seq 1 50); do
        grep -q 'Serving on' "$work/backend.log" && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
    return 1
}
stop() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
}
trap stop EXIT

# A free port on loopback.
for attempt in $(seq 1 20); do
    port=$((20000 + RANDOM % 30000))
    serve "$port" && break
done
if [ -z "$pid" ]; then
    echo "the backend did not start"
    cat "$work/backend.log"
    exit 1
fi

address="http://127.0.0.1:$port"
for device in first second third; do
    mkdir -p "$work/$device"
    cat >"$work/$device/services.json" <<JSON
{
    "type": "ServicesConfig",
    "waitForLocalAnswers": true,
    "playFab": {"endpoint": "$address"},
    "pubNub": {"endpoint": "$address"},
    "cognito": {"endpoint": "$address"},
    "kinesis": {"endpoint": "$address"},
    "mixpanel": {"endpoint": "$address"},
    "remoteConfig": {"endpoint": "$address"},
    "facebookGraph": {"endpoint": "$address"},
    "connectivity": {"url": "$address/connecttest.txt"}
}
JSON
done

play() {
    if ! (cd "$work" && "$runner" --data "$work/$1" "$scripts/$2"); then
        echo "$2 on the $1 device failed"
        exit 1
    fi
}
play first FirstDevice.play
# The backend's own record of the name: the first change, counted, and not the one it refused.
named=$(sqlite3 -readonly "$work/backend/backend.db" \
    "SELECT p.name_changes || ' ' || json_extract(o.json, '$.DisplayName') FROM players p
     JOIN objects o ON o.entity_id = p.title_id AND o.name = 'readonly'")
if [ "$named" != "1 PlayerAnna" ]; then
    echo "the backend holds the name change as '$named', not one change to PlayerAnna"
    exit 1
fi
# A new version of the news file, which the first device fetches when it comes back.
stop
sed -i 's/"FileName": "bakery-news", "FileVersion": "1"/"FileName": "bakery-news", "FileVersion": "2"/' \
    "$work/content/titledata.json"
echo '{"headline": "The Bake Fair opens on Saturday", "version": 2}' \
    >"$work/content/files/bakery-news_2.json"
for attempt in $(seq 1 20); do
    serve "$port" && break
    sleep 0.5
done
[ -n "$pid" ] || { echo "the backend did not start again"; exit 1; }
play first ComesBack.play
if ! grep -rq '"version": 2' "$work/first/files"; then
    echo "the first device did not keep the new news file"
    exit 1
fi
play third ThirdDevice.play
play second SecondDevice.play
echo "three devices played against $address"
