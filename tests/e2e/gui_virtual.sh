#!/usr/bin/env bash
# orva-config under a virtual X display (Xvfb): the window, a second start,
# the device-lost dialog without a mouse, Apply on the virtual mouse (43
# chunks in the trace), the button menu, the DPI slider, a macro recorded
# live and put on a button, a gun on the fire page, and Load Profile through
# the file dialog.
# Usage: gui_virtual.sh ORVA_CONFIG ORVACTL [inner]
set -u
orvactl=$2
if [ "${3:-}" != inner ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$1" "$2" inner
fi

work=$(mktemp -d)
# A copy of the program keeps its data files (the macro library) in its own
# folder, here a fresh one.
mkdir "$work/app"
cp "$1" "$work/app/orva-config"
program=$work/app/orva-config
export QT_QPA_PLATFORM=xcb        # the suite runs widget tests offscreen; this one needs the display
export XDG_RUNTIME_DIR=$work/run  # our own single-instance socket
export XDG_CONFIG_HOME=$work/config  # Apply writes the pointer settings: never the user's
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

caption="ORVA310B Gaming Mouse v1.0"
message_title="ORVA310B Gaming Mouse"

# waitfor SECONDS COMMAND...: retries COMMAND every 0.2 s.
waitfor() {
  local tries=$(($1 * 5))
  shift
  for ((i = 0; i < tries; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  return 1
}
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }
count_windows() { windows_named "$1" | wc -l; }
has_window() { [ "$(count_windows "$1")" -ge 1 ]; }

# click_at X Y [BUTTON]: a click at window coordinates of the main window.
click_at() {
  local id
  id=$(windows_named "$caption" | head -1)
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xdotool mousemove $((X + $1)) $((Y + $2)) click "${3:-1}"
}

start() {
  "$program" "$@" 2>>"$work/trace" &
  pids+=($!)
}

# -- help and usage errors need no display
nodisplay() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"; }
out=$(nodisplay --help 2>&1)
[ $? = 0 ] && grep -q "^usage: orva-config" <<<"$out" || fail "--help without a display: $out"
nodisplay --no-such-option >/dev/null 2>&1
[ $? = 2 ] || fail "a usage error without a display did not exit with 2"
# A start without a display says so and how to get one, instead of Qt's abort.
out=$(nodisplay --virtual-mouse "$work/nodisplay.bin" 2>&1)
[ $? = 1 ] && grep -q "no display was found.*xvfb-run" <<<"$out" || fail "a start without a display: $out"
out=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4097 "$program" --virtual-mouse "$work/nodisplay.bin" 2>&1)
[ $? = 1 ] && grep -q "no display was found" <<<"$out" || fail "a start with an unreachable display: $out"

# -- no mouse: the device-lost dialog over the covered window
start
waitfor 20 has_window "$caption" || fail "the window did not appear"
waitfor 10 has_window "$message_title" || fail "no device-lost dialog without a mouse"
kill "${pids[@]}" 2>/dev/null
wait 2>/dev/null
pids=()

# -- the virtual mouse
mem=$work/mouse.bin
: >"$work/trace"
start --virtual-mouse "$mem" --trace --gun-items
if waitfor 20 has_window "$caption"; then
  id=$(windows_named "$caption" | head -1)
  eval "$(xdotool getwindowgeometry --shell "$id")"
  [ "$WIDTH" = 1030 ] && [ "$HEIGHT" = 662 ] || fail "window size ${WIDTH}x${HEIGHT}, wanted 1030x662"
else
  fail "the window did not appear with the virtual mouse: $(tail -n 5 "$work/trace")"
  echo "--- the program's stderr (last lines):"
  grep -v "^[<>] " "$work/trace" | tail -40
  exit 1
fi
# The first poll reads the parameters (255 bytes end with SystemReload, End).
waitfor 20 grep -q "> 04 02 00 00 00 00 00 00" "$work/trace" || fail "the mouse was not read at start"
has_window "$message_title" && fail "a message appeared although the mouse is there"

# -- a second start brings the first forward and leaves one window
out=$("$program" --virtual-mouse "$mem" --language 2 2>&1)
[ $? = 0 ] || fail "the second start did not end cleanly"
grep -q "running already.*not taken.*--virtual-mouse $mem --language 2" <<<"$out" ||
  fail "the second start did not say what it did: $out"
sleep 1
[ "$(count_windows "$caption")" = 1 ] || fail "$(count_windows "$caption") windows after a second start"

# -- dragged by its background
eval "$(xdotool getwindowgeometry --shell "$id")"
before_x=$X before_y=$Y
xdotool mousemove $((X + 600)) $((Y + 640)) mousedown 1 mousemove_relative -- 40 30 sleep 0.3 mouseup 1
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$id")"
[ "$X" = $((before_x + 40)) ] && [ "$Y" = $((before_y + 30)) ] ||
  fail "dragging the background moved the window from $before_x,$before_y to $X,$Y"

# -- Apply: 43 data chunks of the parameter block, then End
applied() { tail -n +"$((mark + 1))" "$work/trace" | grep -q "> 04 02 00 00 00 00 00 00"; }
# apply WHEN: a click on Apply (Btn_A2 at 820, 600) and the wait for its
# End; what it wrote is in the trace after line $mark.
apply() {
  mark=$(wc -l <"$work/trace")
  click_at 860 612
  waitfor 20 applied || fail "Apply $1 did not finish"
}
apply "at start"
chunks=$(tail -n +"$((mark + 1))" "$work/trace" | grep -c "^> 04 07 ")
[ "$chunks" = 43 ] || fail "Apply wrote $chunks chunks, wanted 43"
tail -n +"$((mark + 1))" "$work/trace" | grep -q "^> 04 06 00 00 FF 00" || fail "no block write of 255 bytes at 0"

# -- the button menu: button 2 (its label at 818,170 in layout 1) becomes a
# right click and Apply writes it. The menu opens left of the label's centre
# (the label is near the right edge), its sub-menus further left.
click_at 912 183                       # the label of button 2
sleep 0.5
click_at 805 195                       # the pointer onto Standard Mouse Keys opens them
sleep 0.5
click_at 620 222                       # Right Click
sleep 0.5
apply "after the menu"
button2=$(od -An -tx1 -j67 -N3 "$mem" | tr -d ' ')
[ "$button2" = 010200 ] || fail "button 2 holds $button2 after choosing Right Click, wanted 010200"

# -- a combination for button 4 (its label at 22,240): User-defined opens the
# combination-key dialog; the Ctrl box, then a real F5 key press, Confirm.
click_at 117 253                       # the label of button 4
sleep 0.5
click_at 217 384                       # User-defined
# The dialog is the program's other visible window (there is no window
# manager to ask for the active one).
dialog_window() { xdotool search --onlyvisible --classname orva-config 2>/dev/null | grep -vx "$id" | head -1; }
dialog_open() { [ -n "$(dialog_window)" ]; }
dialog_closed() { ! dialog_open; }
# A dialog is ready for keys once the server gives it the keyboard focus:
# a key typed earlier goes to the window that had it (under load the dialog
# can be visible a while before that).
dialog_ready() {
  local d
  d=$(dialog_window)
  [ -n "$d" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$d" ]
}
waitfor 5 dialog_ready || fail "the combination-key dialog did not open"
eval "$(xdotool getwindowgeometry --shell "$(dialog_window)")"
xdotool mousemove $((X + 415)) $((Y + 333)) click 1   # the Ctrl box (MK_C at 410,325)
sleep 0.3
xdotool key F5
sleep 0.3
xdotool mousemove $((X + 355)) $((Y + 393)) click 1   # Confirm (AK_Cfm at 300,380)
waitfor 5 dialog_closed || fail "Confirm did not close the combination-key dialog"
apply "after the combination"
button4=$(od -An -tx1 -j73 -N3 "$mem" | tr -d ' ')
[ "$button4" = 02013e ] || fail "button 4 holds $button4 after Ctrl+F5, wanted 02013e"

# -- the advanced page: the slider of DPI level 3 (at 676,264 in layout 1,
# its thumb on the level's value, 2400) dragged to its right end is 8000,
# list index 11, which Apply writes into byte 8.
click_at 420 80                        # the advanced page
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$(windows_named "$caption" | head -1)")"
xdotool mousemove $((X + 789)) $((Y + 276)) mousedown 1
for x in 820 850 880 910; do xdotool mousemove $((X + x)) $((Y + 276)); sleep 0.05; done
xdotool mouseup 1
sleep 0.3
apply "after the DPI slider"
level3=$(od -An -tu1 -j8 -N1 "$mem" | tr -d ' ')
[ "$level3" = 11 ] || fail "DPI level 3 holds index $level3 after the drag, wanted 11"

# -- the macro page: a new macro "ab" recorded live from xdotool's "a", "b"
# and a right click (no delays), the record button's own clicks left out.
click_at 660 80                        # the macro page
sleep 0.5
click_at 183 493                       # New Macro
waitfor 5 dialog_ready || fail "the macro name dialog did not open"
eval "$(xdotool getwindowgeometry --shell "$(dialog_window)")"
xdotool mousemove $((X + 480)) $((Y + 310)) click 1  # the name field (the frame stands mid-window)
xdotool type --delay 30 "ab"
xdotool key Return
waitfor 5 dialog_closed || fail "the macro name dialog did not close"
click_at 521 493                       # Record
sleep 0.3
xdotool key a
xdotool key b
click_at 795 471 3                     # a right click on the options' free space
click_at 521 493                       # Stop, at once after arriving
sleep 0.5
# Button 4 (label at 22,240) takes it from Base Macro, then Apply.
click_at 180 80                        # Profile 1
sleep 0.5
click_at 117 253                       # the label of button 4
sleep 0.5
click_at 175 409                       # Base Macro opens its list
sleep 0.5
click_at 355 411                       # "ab"
sleep 0.3
apply "after the macro"
shown=$("$orvactl" --virtual "$mem" show --json)
grep -qF '"p1.button4": "ab"' <<<"$shown" || fail "button 4 does not hold the macro ab"
lines='"name": "ab", "stop_mode": 0, "repeat": null, "lines": ["1 A CODE:8204", "2 A CODE:0204", "1 B CODE:8205", "2 B CODE:0205", "1 RightKey CODE:00A2", "2 RightKey CODE:0022"]'
grep -qF "$lines" <<<"$shown" || fail "the mouse's macro slots: $(grep -F '"slot"' <<<"$shown")"

# -- the fire page (the gun items are on for this run): profile 2's button 4
# (label at 22,240) gets gun 2 with four shots. The first opening reads the
# fire macros (a block read at 0x500); Confirm writes them (a block write
# there) and Apply the button's code.
since_mark() { tail -n +"$((mark + 1))" "$work/trace"; }
cycle_with() { since_mark | grep -q "^> $1" && since_mark | grep -q "> 04 02 00 00 00 00 00 00"; }
click_at 300 80                        # Profile 2
sleep 0.5
click_at 117 253                       # the label of button 4
sleep 0.5
mark=$(wc -l <"$work/trace")
click_at 170 433                       # Fire Macro
waitfor 20 cycle_with "04 04 00 05 00 01" || fail "the fire page did not read the fire macros"
sleep 0.5
click_at 575 90                        # gun 2 (Fire2 at 515,62)
sleep 0.3
click_at 437 341                       # its shots (FireCnt1 at 412,330)
xdotool key ctrl+a
xdotool type "4"
xdotool key Return
sleep 0.3
mark=$(wc -l <"$work/trace")
click_at 590 631                       # Confirm (FireConfirm at 535,618)
waitfor 20 cycle_with "04 06 00 05 00 01" || fail "Confirm did not write the fire macros"
apply "after the fire page"
shown=$("$orvactl" --virtual "$mem" show --json)
grep -qF '"p2.button4": "M16"' <<<"$shown" || fail "profile 2's button 4 is not gun 2: $(grep -F '"p2.button4"' <<<"$shown")"
grep -qF '{"index": 2, "stop_mode": 1, "shots": 4,' <<<"$shown" ||
  fail "fire macro 2 does not fire 4 shots: $(grep -F '"index": 2' <<<"$shown")"

# -- Load Profile: the file chosen in the dialog ends up in the mouse
profile=$work/profile.bin
cp "$mem" "$profile"
printf '\x02' | dd of="$profile" bs=1 seek=0 conv=notrunc status=none    # byte 0 of default image 2
click_at 200 612  # Load Profile (Btn_B7 at 160, 600)
# The file dialog opens with the focus on its file name.
waitfor 10 dialog_ready || fail "the file dialog did not open"
sleep 0.5
xdotool type --delay 20 "$profile"
xdotool key Return
loaded() { cmp -s "$mem" "$profile"; }
waitfor 30 loaded || fail "the virtual memory does not hold the loaded profile"

if [ "$failures" = 0 ]; then
  echo "gui e2e: all passed"
else
  echo "--- the program's stderr (last lines):"
  grep -v "^[<>] " "$work/trace" | tail -20
fi
exit $((failures > 0))
