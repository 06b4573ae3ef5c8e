"""The game's window as a Linux screen reader reads it, over AT-SPI: the
roles, names and states of every control, idle and while a game runs; the
options chosen by the actions a reader calls; and no word from the hidden
helper box as the game ticks.

Run on a session bus of its own (accessibility.sh): python3 atspi.py GAME PICTURES
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

WAIT = float(os.environ.get("WAIT", "10"))  # seconds any one thing may take
TITLE = "   Mr. Wuzzet"
S = Atspi.StateType


def fail(why):
    print("FAIL: " + why, file=sys.stderr)
    sys.exit(1)


def step(what):
    print("-- " + what, flush=True)


def within(what, found):
    """found()'s first true answer, waiting on the program for at most WAIT
    seconds; the bus's events are taken meanwhile."""
    end = time.monotonic() + WAIT
    while True:
        while GLib.MainContext.default().iteration(False):
            pass
        answer = found()
        if answer:
            return answer
        if time.monotonic() > end:
            fail(what)
        time.sleep(0.05)


def children(node):
    """The node's children; one that goes as they are read (a box as it
    closes) is none of them."""
    found = (node.get_child_at_index(i) for i in range(node.get_child_count()))
    return [c for c in found if c is not None]


def states(node):
    return {S(s) for s in node.get_state_set().get_states()}


def actions(node):
    a = node.get_action_iface()
    return [a.get_action_name(i) for i in range(a.get_n_actions())] if a else []


def act(node, name):
    a = node.get_action_iface()
    names = actions(node)
    if name not in names:
        fail("%r has no action %r, only %s" % (node.get_name(), name, names))
    a.do_action(names.index(name))


def walk(node):
    yield node
    for c in children(node):
        yield from walk(c)


def game_app(pid):
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if app.get_process_id() == pid:
            return app
    return None


def the_frame(pid):
    app = game_app(pid)
    return next((w for w in children(app) if w.get_name() == TITLE), None) if app else None


def by_name(frame, role, name):
    for n in walk(frame):
        if n.get_role_name() == role and n.get_name() == name:
            return n
    fail("no %s named %r" % (role, name))


# The tree the table gives, in reading order: role, name, and the states
# it must have (+) or must not have (-).  The cells are out of view at
# first; the options are in one group.
CELLS = ["Row %d, column %d" % (r, c) for r in (1, 2, 3) for c in (1, 2, 3)]
IDLE = (
    [("image", n, set(), {S.SHOWING}) for n in CELLS]
    + [
        ("push button", "Go!", {S.SHOWING, S.SENSITIVE, S.FOCUSABLE}, set()),
        ("text", "Level", {S.SHOWING, S.READ_ONLY, S.FOCUSABLE}, set()),
        ("text", "Score", {S.SHOWING, S.READ_ONLY, S.FOCUSABLE}, set()),
        ("label", "Lifes", {S.SHOWING}, {S.FOCUSABLE}),
        ("push button", "Help", {S.SHOWING, S.SENSITIVE}, set()),
        ("panel", "", {S.SHOWING}, set()),
        ("push button", "exit", {S.SHOWING, S.SENSITIVE}, set()),
        ("push button", "Reset", {S.SHOWING, S.SENSITIVE}, set()),
    ]
)
OPTIONS = [" Beginer", " Advanced", " Master"]


def check_tree(frame, running, chosen):
    if frame.get_role_name() != "frame":
        fail("the window is a %s, not a frame" % frame.get_role_name())
    want = [list(w) for w in IDLE]
    if running:
        for w in want:
            if w[0] == "image":
                w[2], w[3] = {S.SHOWING, S.SENSITIVE}, set()
            if w[1] == "Go!":
                w[1] = "Stop!"
            if w[1] == "Help":
                w[2], w[3] = {S.SHOWING}, {S.SENSITIVE, S.ENABLED}
    got = children(frame)
    told = [(n.get_role_name(), n.get_name()) for n in got]
    if told != [(w[0], w[1]) for w in want]:
        fail("the window's children are %s,\nnot %s" % (told, [(w[0], w[1]) for w in want]))
    for node, (role, name, have, lack) in zip(got, want):
        s = states(node)
        if not have <= s or s & lack:
            fail("%s %r: states %s, wants %s and none of %s" % (role, name, sorted(x.value_nick for x in s),
                                                                 sorted(x.value_nick for x in have),
                                                                 sorted(x.value_nick for x in lack)))
    cells = got[:9]
    if any(actions(c) != ["click"] for c in cells):
        fail("a cell's actions are not the one click: %s" % [actions(c) for c in cells])
    lifes = got[12]
    if lifes.get_description() != "3":
        fail("'Lifes' tells %r lives left, not 3" % lifes.get_description())
    group = got[14]
    radios = children(group)
    if [(r.get_role_name(), r.get_name()) for r in radios] != [("radio button", o) for o in OPTIONS]:
        fail("the group holds %s" % [(r.get_role_name(), r.get_name()) for r in radios])
    for r in radios:
        s = states(r)
        if (S.CHECKED in s) != (r.get_name() == chosen):
            fail("%r is %s, with %r chosen" % (r.get_name(), "marked" if S.CHECKED in s else "unmarked", chosen))
        if (S.SENSITIVE in s) == running:
            fail("%r is %s while %s" % (r.get_name(), "enabled" if S.SENSITIVE in s else "disabled",
                                        "a game runs" if running else "idle"))
    names = {n.get_name() for n in walk(frame)}
    for hidden in ("beginer", "advanced", "master", "Text1", "startup"):
        if hidden in names:
            fail("the tree names %r, which the player never reads" % hidden)
    return radios


def box_saying(pid, prompt):
    """The open box that says `prompt`, or None."""
    app = game_app(pid)
    for w in children(app) if app else []:
        if w.get_name() != TITLE and any(n.get_name() == prompt for n in walk(w)):
            return w
    return None


def answer_box(pid, prompt, button):
    """Answers the box that says `prompt` by its button's action."""
    box = lambda: box_saying(pid, prompt)
    w = within("no box says %r" % prompt, box)
    act(next(n for n in walk(w) if n.get_role_name() == "push button" and n.get_name().replace("&", "") == button),
        "Press")
    within("the box %r stays open" % prompt, lambda: not box())


def grid_shot(frame):
    """The pixels of the grid of cells, as the screen shows them."""
    x, y = frame.get_extents(Atspi.CoordType.SCREEN).x, frame.get_extents(Atspi.CoordType.SCREEN).y
    return subprocess.run(["import", "-window", "root", "-crop", "121x121+%d+%d" % (x + 24, y + 16), "rgb:-"],
                          check=True, capture_output=True).stdout


def main(game, pictures):
    texts = []  # the text changes a reader is told of, from the game
    listener = Atspi.EventListener.new(lambda e: texts.append(e))
    listener.register("object:text-changed")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    proc = subprocess.Popen([game], cwd=pictures, env=env)
    try:
        frame = within("the window did not show in the tree", lambda: the_frame(proc.pid))

        step("idle: a frame of push buttons, read-only texts, the lives, the options in a group")
        radios = within("the tree is not yet whole", lambda: children(frame) and check_tree(frame, False, " Beginer"))

        step("a reader's Toggle on ' Master' chooses it: one mark, the others cleared")
        act(radios[2], "Toggle")
        within("' Master' is not marked", lambda: S.CHECKED in states(radios[2]))
        check_tree(frame, False, " Master")

        step("Go! by its action: the game runs at ' Master', the options disabled")
        act(by_name(frame, "push button", "Go!"), "Press")
        answer_box(proc.pid, "Level 1", "OK")
        within("Go! did not become Stop!", lambda: by_name(frame, "push button", "Stop!"))
        check_tree(frame, True, " Master")
        act(radios[0], "Toggle")  # on a disabled option: nothing
        del texts[:]
        step("the game ticks: no text change reaches the reader")
        first = grid_shot(frame)
        within("the Wuzzet never came", lambda: grid_shot(frame) != first)
        second = grid_shot(frame)
        within("the Wuzzet did not move on", lambda: grid_shot(frame) != second)
        mine = [e for e in texts if e.source and e.source.get_process_id() == proc.pid]
        if mine:
            fail("%d text changes told as the game ticked, from %r" % (len(mine), mine[0].source.get_name()))
        check_tree(frame, True, " Master")

        step("a cell's click by its action: a miss, and 'Lifes' tells one life fewer")
        lifes = by_name(frame, "label", "Lifes")
        score = by_name(frame, "text", "Score")
        scored = lambda: Atspi.Text.get_text(score, 0, -1)
        for cell in CELLS:
            before = scored()
            act(by_name(frame, "image", cell), "click")
            # Either the box of a miss or the score of a hit: the Wuzzet
            # was there.
            within("a cell's click neither missed nor hit",
                   lambda: box_saying(proc.pid, "missed it!") or scored() != before)
            if box_saying(proc.pid, "missed it!"):
                answer_box(proc.pid, "missed it!", "OK")
                break
        within("'Lifes' still tells %r" % lifes.get_description(), lambda: lifes.get_description() == "2")

        step("Stop! by its action; then the score's change is told, as a reader must hear it")
        act(by_name(frame, "push button", "Stop!"), "Press")
        answer_box(proc.pid, "game over", "OK")
        answer_box(proc.pid, scored(), "OK")
        check_tree(frame, False, " Beginer")
        x, y = frame.get_extents(Atspi.CoordType.SCREEN).x, frame.get_extents(Atspi.CoordType.SCREEN).y
        subprocess.run(["xdotool", "mousemove", str(x + 12), str(y + 266), "click", "--repeat", "2", "--delay", "80",
                        "1"], check=True)
        answer_box(proc.pid, "Active Cheat?", "Yes")
        within("the score's change was not told", lambda: any(
            e.source and e.source.get_name() == "Score" for e in texts))
    finally:
        proc.kill()
        proc.wait()


if __name__ == "__main__":
    main(*sys.argv[1:3])
