"""Reads the running program as a screen reader does, over AT-SPI, and checks what it finds.

Usage: AccessibleWindow.py PID enabled|greyed

Finds the program by its process id and reads its window: the roles, names, states, texts and
relations of what a person meets in it, in reading order. With the send button "enabled" it
clicks it through its accessible action (the mail library fails), reads the error dialog and
closes it with its OK button. Either way it ends with the window's OK button, which ends the
program. Exits 1 on the first mismatch.
"""

import sys
import time

import pyatspi

CAPTION = "VEXA – Message to support"
SEND_HINT = "Send the message with your own e-mail program"
FAILURE = "E-Mail not sended (Status code 2)."

# Containers and the parts of a scrolled field, which a screen reader passes through.
PASSED_THROUGH = {"panel", "scroll pane", "scroll bar"}


# What a person meets in the window, in reading order: role, name, states it has, states it
# lacks, the start of its text (None: no text to read) and, for a field, the name of its label.
# A header reads its caption and nothing more: its rule is no object and no text. The send
# button, a picture, is named by its hint and takes no focus.
def window_reading(send):
    field = ({"read only", "focusable", "enabled", "sensitive"}, {"editable"})
    clickable = {"enabled", "sensitive"}
    send_has, send_lacks = (clickable, set()) if send == "enabled" else (set(), clickable)
    return [
        ("label", "Recipient", set(), set(), "Recipient", None),
        ("text", "Recipient", *field, "support@brenik.example", "Recipient"),
        ("label", "Subject", set(), set(), "Subject", None),
        ("text", "Subject", *field, "Request to VEXA support", "Subject"),
        ("label", "Message", set(), set(), "Message", None),
        ("text", "Message", *field, "Dear VEXA support team,", "Message"),
        ("push button", SEND_HINT, send_has, send_lacks | {"focusable"}, None, None),
        ("push button", "OK", clickable | {"focusable"}, set(), None, None),
    ]


DIALOG = [
    ("icon", "Error", set(), set(), None, None),
    ("label", FAILURE, set(), set(), FAILURE, None),
    ("push button", "OK", {"enabled", "sensitive", "is default"}, set(), None, None),
]


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def wait_for(what, find):
    """Answers find() once it answers something, within ten seconds."""
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the program is still starting, or not answering
            found = None
        if found:
            return found
        time.sleep(0.05)
    fail(f"no {what}")


def states_of(accessible):
    return {pyatspi.stateToString(state) for state in accessible.getState().getStates()}


def text_of(accessible):
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def related(accessible, relation):
    return [
        target
        for each in accessible.getRelationSet()
        if each.getRelationType() == relation
        for target in (each.getTarget(i) for i in range(each.getNTargets()))
    ]


def reading_order(accessible):
    for child in accessible:
        if child.getRoleName() not in PASSED_THROUGH:
            yield child
        yield from reading_order(child)


def describe(accessible):
    return f"{accessible.getRoleName()} '{accessible.name}'"


def check_reading(top, expected):
    found = list(reading_order(top))
    if [(a.getRoleName(), a.name) for a in found] != [(e[0], e[1]) for e in expected]:
        fail(f"{describe(top)} reads as: " + ", ".join(describe(a) for a in found))
    for accessible, (_, _, has, lacks, text, label) in zip(found, expected):
        states = states_of(accessible)
        if not has <= states or lacks & states:
            fail(f"{describe(accessible)}: states {sorted(states)}")
        shown = text_of(accessible)
        if text is None and shown:
            fail(f"{describe(accessible)} has text {shown!r}")
        if text is not None and not (shown or "").startswith(text):
            fail(f"{describe(accessible)} reads {shown!r}")
        if accessible.getRoleName() == "label" and shown != accessible.name:
            fail(f"{describe(accessible)} reads {shown!r}")  # nothing beside its caption
        if label is None:
            continue
        labels = related(accessible, pyatspi.RELATION_LABELLED_BY)
        if [(a.getRoleName(), a.name) for a in labels] != [("label", label)]:
            fail(f"{describe(accessible)} labelled by {[describe(a) for a in labels]}")
        if related(labels[0], pyatspi.RELATION_LABEL_FOR) != [accessible]:
            fail(f"label '{label}' is not the label for {describe(accessible)}")
    return found


def click(accessible):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if names[:1] != ["click"]:
        fail(f"{describe(accessible)} has the actions {names}")
    action.doAction(0)


def windows(application, role):
    return [w for w in application if w.getRoleName() == role and "showing" in states_of(w)]


def main():
    pid, send = int(sys.argv[1]), sys.argv[2]
    # A program that stops answering fails the reading soon rather than at the bus's timeout.
    pyatspi.setTimeout(2000, 15000)
    application = wait_for(
        "program on the accessibility bus",
        lambda: next(
            (a for a in pyatspi.Registry.getDesktop(0) if a.get_process_id() == pid), None
        ),
    )
    if application.name != "vexamail":
        fail(f"the program is named '{application.name}'")
    window = wait_for("window", lambda: windows(application, "frame"))[0]
    if window.name != CAPTION:
        fail(f"the window is named '{window.name}'")
    found = check_reading(window, window_reading(send))
    send_button, ok = found[6], found[7]

    if send == "enabled":
        # The dialog that the click shows is read while it is open.
        click(send_button)
        dialog = wait_for("error dialog", lambda: windows(application, "dialog"))[0]
        if dialog.name != "Error" or "modal" not in states_of(dialog):
            fail(f"dialog '{dialog.name}', states {sorted(states_of(dialog))}")
        dialog_ok = check_reading(dialog, DIALOG)[2]
        click(dialog_ok)
        wait_for("closing of the dialog", lambda: not windows(application, "dialog"))
        if not windows(application, "frame"):
            fail("the window went with the dialog")
    click(ok)
    print(f"ok: the window read as shown, send button {send}")


main()
