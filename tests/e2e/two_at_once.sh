#!/usr/bin/env bash
# Two orvactl processes at once on one file: the library, a virtual mouse's
# memory, a profile. Each change waits for the other, so nothing either of
# them wrote is lost, and a long wait is said on stderr.
set -u
orvactl=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# both NAME CMD1 -- CMD2: runs two orvactl commands at once; each must exit 0.
both() {
  local what=$1 a=() b=()
  shift
  while [ "$1" != "--" ]; do a+=("$1"); shift; done
  shift
  b=("$@")
  "$orvactl" "${a[@]}" >"$work/a.out" 2>"$work/a.err" &
  local pa=$!
  "$orvactl" "${b[@]}" >"$work/b.out" 2>"$work/b.err" &
  local pb=$!
  wait $pa || fail "$what: the first exited $? ($(head -c 300 "$work/a.err"))"
  wait $pb || fail "$what: the second exited $? ($(head -c 300 "$work/b.err"))"
}

lib=$work/Macro.bin
"$orvactl" macros --library "$lib" list >/dev/null || fail "a new library"
for i in $(seq 1 20); do
  both "two new macros" macros --library "$lib" new "a$i" -- macros --library "$lib" new "b$i"
done
count=$("$orvactl" macros --library "$lib" list | wc -l)
[ "$count" = 40 ] || fail "two writers at once: $count macros of 40 in the library"

# A delete at the same time as a new one: the new one stays, the one
# deleted is the one listed first when the delete ran.
for i in $(seq 1 10); do
  both "new and delete" macros --library "$lib" new "c$i" -- macros --library "$lib" delete 1
done
"$orvactl" macros --library "$lib" list >"$work/list"
[ "$(wc -l <"$work/list")" = 40 ] || fail "new and delete at once: $(wc -l <"$work/list") macros, wanted 40"
for i in $(seq 1 10); do grep -q "  c$i\$" "$work/list" || fail "new and delete at once lost c$i"; done

# A profile file edited by two set --image at once keeps both settings.
profile=$work/profile.bin
"$orvactl" set --image "$profile" "p1.button3=Left Click" "p1.button4=Left Click" >/dev/null || fail "a new profile"
for i in $(seq 1 15); do
  "$orvactl" set --image "$profile" "p1.button3=Left Click" "p1.button4=Left Click" >/dev/null
  both "set --image" set --image "$profile" "p1.button3=DPI +" -- set --image "$profile" "p1.button4=DPI -"
  "$orvactl" show "$profile" >"$work/show" 2>/dev/null
  grep -q "p1.button3=DPI +" "$work/show" && grep -q "p1.button4=DPI -" "$work/show" ||
    fail "set --image at once lost a change in round $i"
done

# One virtual mouse: its memory is claimed for a whole command, so a second
# command waits for the first and starts from what it left.
mem=$work/mouse.bin
"$orvactl" --virtual "$mem" info >/dev/null || fail "a new virtual mouse"
for pair in "DPI +|DPI -" "Middle Click|Forward"; do
  b3=${pair%|*} b4=${pair#*|}
  both "set on one virtual mouse" --virtual "$mem" set "p1.button3=$b3" -- --virtual "$mem" set "p1.button4=$b4"
  "$orvactl" --virtual "$mem" show >"$work/show" 2>/dev/null
  grep -q "p1.button3=$b3" "$work/show" && grep -q "p1.button4=$b4" "$work/show" ||
    fail "set on one virtual mouse lost a change ($pair)"
done

# A long wait is said, then the change is made.
"$orvactl" macros list >/dev/null || fail "the library in the data folder"
flock "$work/data/orva-config/.Macro.bin.lock" sleep 2 &
holder=$!
sleep 0.3
"$orvactl" macros new "waited" >"$work/out" 2>"$work/err" || fail "a change after a wait: exit $?"
grep -q "waiting for another program that is using" "$work/err" || fail "a long wait is not said: $(cat "$work/err")"
wait $holder

[ $failures -eq 0 ] && echo "all passed"
exit $((failures > 0))
