#!/usr/bin/env python3
"""Checks the store that playtest runs left, from their dumps in one folder.

    StoreChecks.py [--crew N] FOLDER

whole-store.json: every station is built, and the minute of play at which the player stood back
from the finished store lies within 20 to 40.

last-0.json ... last-5.json, one a minute over the last five minutes of a store left alone, and
last-5-later.json three seconds after the last: the store still sells (the cash that customers
leave grows), no worker or customer stands on one spot through all five minutes apart from the
applicants queueing to be hired, at least N workers move, and no good lies loose and still.
The takings are what a player sees: the coins on the HUD and the cash that waits to be picked up.
"""

import json
import re
import sys
from pathlib import Path

# The hiring queue runs six metres along z through its object; applicants wait in it.
QUEUE_HALF_LENGTH = 3.5
QUEUE_HALF_WIDTH = 0.8
COUNTER = "Hud/Currencies/Coins/Value"
# Coins that a piece of cash is worth when it is picked up.
CASH_VALUE = 10
# The names that holders give their slots, such as S1, I2, T1, M4 and C0.
SLOT = re.compile(r"^[A-Z]\d$")
HOLDERS = ("Stack", "Input", "Hand", "Belt", "Shelf", "MachineInStack", "MachineOutStack",
           "DockStack")

failures = []


def fail(why):
    failures.append(why)
    print("FAIL: " + why)


def load(folder, name):
    path = folder / name
    return json.loads(path.read_text()) if path.exists() else None


def check_whole_store(dump):
    stations = {}
    for entry in dump["objects"]:
        match = re.match(r"^Store/[^/]+/([^/]+)/(Built|Unbuilt)$", entry["path"])
        if match:
            stations.setdefault(match.group(1), set()).add(match.group(2))
    if not stations:
        fail("whole-store.json shows no stations")
        return
    unbuilt = sorted(name for name, states in stations.items() if states != {"Built"})
    minute = dump["seconds"] / 60
    if unbuilt:
        fail(f"at minute {minute:.1f} these stations are not built: {', '.join(unbuilt)}")
    else:
        print(f"every one of the {len(stations)} stations is built at minute {minute:.1f}")
    if not 20 <= minute <= 40:
        fail(f"the whole store took {minute:.1f} minutes, not 20 to 40")


def agents(dump, kind):
    return [tuple(entry["position"]) for entry in dump["objects"]
            if entry["path"] == f"Store/{kind}s/{kind}"]


def position(dump, path):
    for entry in dump["objects"]:
        if entry["path"] == path:
            return entry["position"]
    return None


def queued(at, queue):
    return (abs(at[0] - queue[0]) < QUEUE_HALF_WIDTH
            and abs(at[2] - queue[2]) < QUEUE_HALF_LENGTH)


def takings(dump):
    """The coins on the HUD, and those that the cash lying about will bring."""
    coins = next((int(entry["text"]) for entry in dump["texts"]
                  if entry["path"] == COUNTER), None)
    if coins is None:
        fail(f"no coin counter at {COUNTER}")
        coins = 0
    cash = sum(1 for entry in dump["objects"] if entry["path"].split("/")[-1] == "Cash")
    return coins + CASH_VALUE * cash


def goods_names(dumps):
    names = set()
    for dump in dumps:
        for entry in dump["objects"]:
            parts = entry["path"].split("/")
            if len(parts) >= 2 and parts[-2] in HOLDERS and not SLOT.match(parts[-1]):
                names.add(parts[-1])
    # Cash waits for room on the tray; the belts' ends and the hands' slots are no goods.
    return names - {"Cash", "Start", "End", "Slot"}


def check_left_alone(minutes, later, crew):
    first, last = minutes[0], minutes[-1]
    sold = takings(last) - takings(first)
    print(f"takings of {takings(last)} coins, {sold} of them in the last five minutes")
    if sold <= 0:
        fail("nothing sold in the last five minutes")

    queue = position(last, "Store/Workers/HireQueue")
    for kind in ("Worker", "Customer"):
        still = set(agents(first, kind))
        for dump in minutes[1:]:
            still &= set(agents(dump, kind))
        if kind == "Worker" and queue:
            still = {at for at in still if not queued(at, queue)}
        if still:
            fail(f"{len(still)} {kind.lower()}s stood on one spot for five minutes: {sorted(still)}")
    moved = sum(1 for at in agents(last, "Worker") if at not in set(agents(first, "Worker")))
    print(f"{moved} workers moved in the last five minutes")
    if moved < crew:
        fail(f"only {moved} workers moved in the last five minutes, of {crew} hired")

    names = goods_names(minutes + [later])
    loose = {(entry["path"], tuple(entry["position"])) for entry in last["objects"]
             if entry["path"] in names}
    lying = loose & {(entry["path"], tuple(entry["position"])) for entry in later["objects"]}
    print(f"{len(loose)} goods between holders, {len(lying)} lying still")
    if lying:
        fail(f"goods lie loose and still: {sorted(lying)}")


def main():
    arguments = sys.argv[1:]
    if len(arguments) not in (1, 3) or (len(arguments) == 3 and arguments[0] != "--crew"):
        print(__doc__)
        return 2
    folder = Path(arguments[-1])
    crew = int(arguments[1]) if len(arguments) == 3 else 0
    whole = load(folder, "whole-store.json")
    if whole is None:
        fail("no whole-store.json")
    else:
        check_whole_store(whole)
    minutes = [load(folder, f"last-{minute}.json") for minute in range(6)]
    later = load(folder, "last-5-later.json")
    if any(dump is not None for dump in minutes):
        if any(dump is None for dump in minutes) or later is None:
            fail("the last five minutes' dumps are not all there")
        else:
            check_left_alone(minutes, later, crew)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
