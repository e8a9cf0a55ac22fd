#!/usr/bin/python3
"""Prints what a screen reader is told of a running Zodiax: the AT-SPI tree
of every window of the program, role and name per line.

Run through tools/atspi-dump, which starts Zodiax on a virtual display with
its own session bus. On a first start the program opens its greeting and
the position dialog; this script answers them as a keyboard user would (OK,
then Cancel, which keeps London) through AT-SPI actions, printing each box
before it is answered, and then prints the main window.
"""
import sys
import time

import pyatspi

APP_NAME = sys.argv[1] if len(sys.argv) > 1 else "zx_305"
WAIT_SECONDS = 20
LIST_ITEMS_SHOWN = 3


def find_app():
    deadline = time.time() + WAIT_SECONDS
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() in (APP_NAME.lower(), "zodiax"):
                return app
        time.sleep(0.5)
    names = [app.name for app in pyatspi.Registry.getDesktop(0) if app is not None]
    sys.exit(f"no application {APP_NAME!r} on the accessibility bus (there are {names})")


def dump(node, depth=0, out=sys.stdout):
    try:
        role, name = node.getRoleName(), node.name
    except Exception:  # a node that went while we read it
        return
    extra = ""
    try:
        description = node.description
        if description:
            extra = f"  ({description})"
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for i in range(relation.getNTargets()):
                    extra += f"  labelled by {relation.getTarget(i).name!r}"
    except Exception:
        pass
    print(f"{'  ' * depth}[{role}] {name!r}{extra}", file=out)
    # A long list (a continent's cities) is shown by its first items.
    shown = node.childCount
    if role == "list" and shown > LIST_ITEMS_SHOWN and depth >= 2:
        shown = LIST_ITEMS_SHOWN
    for i in range(shown):
        child = node.getChildAtIndex(i)
        if child is not None:
            dump(child, depth + 1, out)
    if shown < node.childCount:
        print(f"{'  ' * (depth + 1)}... {node.childCount - shown} more items", file=out)


def push(node, label):
    """Presses the push button named `label` below `node`; True if found."""
    def walk(n):
        if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name.replace("&", "") == label:
            return n
        for i in range(n.childCount):
            found = walk(n.getChildAtIndex(i))
            if found is not None:
                return found
        return None
    button = walk(node)
    if button is None:
        return False
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return True
    action.doAction(0)
    return True


def windows(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)
            if app.getChildAtIndex(i) is not None]


def main():
    app = find_app()
    time.sleep(2)
    answered = set()
    # The first start's boxes: the greeting (OK), Position on Earth
    # (Cancel keeps London) and, should it come, Preferences (Cancel).
    for _ in range(6):
        dialogs = [w for w in windows(app) if w.getRole() == pyatspi.ROLE_DIALOG]
        if not dialogs:
            break
        box = dialogs[-1]
        if box.name not in answered:
            print(f"=== box {box.name!r}")
            dump(box)
            answered.add(box.name)
        if not push(box, "OK" if box.name.startswith("Welcome") else "Cancel"):
            push(box, "OK")
        time.sleep(2)
    print("=== main window")
    main_windows = [w for w in windows(app) if w.getRole() != pyatspi.ROLE_DIALOG]
    for window in main_windows:
        dump(window)
    # The two companion windows, opened with their toolbar buttons.
    for window in main_windows:
        push(window, "Moon phases")
        push(window, "Events")
    time.sleep(2)
    for window in windows(app):
        if window not in main_windows and window.getRole() != pyatspi.ROLE_DIALOG:
            print(f"=== companion {window.name!r}")
            dump(window)


if __name__ == "__main__":
    main()
