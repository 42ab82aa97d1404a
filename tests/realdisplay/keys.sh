# Shared by the real-display tests played from the keyboard alone (source it
# after common.sh): keys pressed with time to draw, the menu walked with F2
# and the arrows, and the abandon question answered with Enter.

# key NAME...: each key pressed and released, with time to draw.
key() {
  for name in "$@"; do xdotool key "$name"; sleep 0.3; done
  sleep 0.4
}

# menu_to N: F2 to the menu (on the item of the section shown, $current),
# then the arrows to item N (0 RuviZoru ... 10 Quitter). The caller sets
# current once the item is chosen.
current=0
menu_to() {
  key F2
  local arrow=Down steps=$(($1 - current))
  [ $steps -ge 0 ] || { arrow=Up; steps=$((-steps)); }
  for _ in $(seq "$steps"); do xdotool key $arrow; sleep 0.15; done
}

# Answers with Enter the abandon question when the game left was under way.
answer_if_asked() {
  sleep 0.5
  if [ "$(xdotool search --onlyvisible --name '^Playbench$' | wc -l)" -ge 1 ]; then key Return; fi
}
