#!/usr/bin/python3
# A screen reader's way through Morvane over AT-SPI: finds the program,
# reads its window's title, selects the victim's row of the process list
# through the row's action, and presses "Kill Process" through the
# button's action. Prints what it found, and "FAIL" with the reason at the
# step that failed.
#
#   atspi_kill.py VICTIM-NAME
import signal
import sys
import time

import pyatspi

# The test waits on this script; it must never hang.
signal.alarm(60)


def fail(message):
    print("FAIL " + message, flush=True)
    sys.exit(0)


def wait_for(find, what, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    fail(what)


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return []


def find(node, test, depth=0):
    if depth > 12:
        return None
    for child in children(node):
        if child is None:
            continue
        if test(child):
            return child
        found = find(child, test, depth + 1)
        if found is not None:
            return found
    return None


def do_action(node, name):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if name not in names:
        fail("%r offers %r, not %r" % (node.name, names, name))
    action.doAction(names.index(name))


def main():
    victim_name = sys.argv[1]
    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_for(lambda: next((a for a in children(desktop) if a is not None and a.name == "morvane"), None),
                   "the program did not appear on the accessibility bus")
    window = wait_for(lambda: next((w for w in children(app) if w.getRole() == pyatspi.ROLE_FRAME), None),
                      "the program shows no window")
    print("TITLE " + window.name, flush=True)

    process_list = wait_for(lambda: find(window, lambda n: n.getRole() == pyatspi.ROLE_LIST),
                            "no process list")
    victim = wait_for(lambda: find(process_list, lambda n: n.getRole() == pyatspi.ROLE_LIST_ITEM
                                   and n.name == victim_name), "the victim is not listed")
    print("ITEM " + victim.name, flush=True)
    do_action(victim, "Select")
    wait_for(lambda: True if victim.getState().contains(pyatspi.STATE_SELECTED) else None,
             "the victim's row did not become selected", 10)
    print("SELECTED", flush=True)

    kill = find(window, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Kill Process")
    if kill is None:
        fail("no Kill Process button")
    wait_for(lambda: True if kill.getState().contains(pyatspi.STATE_ENABLED) else None,
             "Kill Process stayed disabled", 10)
    do_action(kill, "Press")
    print("PRESSED", flush=True)


main()
