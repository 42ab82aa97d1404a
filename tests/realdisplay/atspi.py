#!/usr/bin/python3
# What a screen reader sees of Wordlark, through the accessibility bus
# (AT-SPI), for the real-display tests. Run with Debian's python3 (pyatspi).
#
#   atspi.py check SCREEN   lists the controls shown (role and name, a line
#                           each) and exits 1 when one has no name or no role
#   atspi.py text NAME      prints the text of the object shown named NAME
#   atspi.py listen FILE    writes to FILE, a line each, what the program
#                           announces: "nom<TAB>ROLE<TAB>NAME" when an
#                           object's name changes, "texte<TAB>ROLE<TAB>TEXT"
#                           when text is inserted; runs until killed
import sys

import pyatspi

# Roles a player acts on: each needs a name.
CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX,
    pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON,
}
NO_ROLE = {pyatspi.ROLE_INVALID, pyatspi.ROLE_UNKNOWN}


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "Wordlark":
            return app
    sys.exit("ÉCHEC : Wordlark est absent du bus d'accessibilité")


def shown(root):
    """Every object under root that is shown, depth first."""
    for child in root:
        if child is None:
            continue
        states = child.getState()
        if not states.contains(pyatspi.STATE_SHOWING):
            continue
        yield child
        # A list's lines are the list's own business.
        if child.getRole() not in (pyatspi.ROLE_LIST, pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE):
            yield from shown(child)


def check(screen):
    faults = []
    controls = 0
    for obj in shown(application()):
        role = obj.getRole()
        focusable = obj.getState().contains(pyatspi.STATE_FOCUSABLE)
        if role not in CONTROLS and not focusable:
            continue
        # The scroll bars of a list belong to the list.
        if role == pyatspi.ROLE_SCROLL_BAR:
            continue
        controls += 1
        name = (obj.name or "").strip()
        print(f"{obj.getRoleName()}\t{name}")
        if role in NO_ROLE:
            faults.append(f"sans rôle : {name!r}")
        elif not name:
            faults.append(f"sans nom : {obj.getRoleName()}")
    if controls == 0:
        faults.append("aucune commande visible")
    for fault in faults:
        print(f"ÉCHEC ({screen}) : {fault}")
    sys.exit(1 if faults else 0)


def text(name):
    for obj in shown(application()):
        if obj.name == name:
            content = obj.queryText()
            print(content.getText(0, content.characterCount))
            return
    sys.exit(f"ÉCHEC : aucun objet visible nommé {name!r}")


def listen(path):
    out = open(path, "a", encoding="utf-8", buffering=1)

    def heard(event):
        try:
            role = event.source.getRoleName()
            if event.type.startswith("object:property-change:accessible-name"):
                out.write(f"nom\t{role}\t{event.source.name}\n")
            else:
                out.write(f"texte\t{role}\t{event.any_data}\n")
        except Exception as fault:  # an object gone before it was read
            out.write(f"perdu\t{fault}\n")

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name",
                                           "object:text-changed:insert")
    out.write("prêt\n")
    pyatspi.Registry.start()


if __name__ == "__main__":
    commands = {"check": check, "text": text, "listen": listen}
    if len(sys.argv) != 3 or sys.argv[1] not in commands:
        sys.exit("Usage : atspi.py check ÉCRAN | text NOM | listen FICHIER")
    commands[sys.argv[1]](sys.argv[2])
