#!/usr/bin/env bash
# What the real program costs at its main screen with nothing happening: it starts the game in
# <build>/game on a display (a virtual X server through xvfb-run when there is none), starts a new
# game (Enter on the Welcome screen, Enter in New Game), waits for the main screen and a few
# seconds more, then reads the process's CPU time (user and system, /proc/<pid>/stat) over the
# seconds given and prints it as a per cent of one core. A screenshot of the screen measured goes
# to <build>/idle_cpu.png. Then, on the same display over as many seconds, the same for
# <build>/idle_floor when it is built: a window of the game window's size whose bar-wide strip is
# shown every ticker step through the display library and nothing else, the least the idle screen
# can cost here (a machine's cost of waking and of the display's round trip changes over hours,
# so the two are read side by side).
#   scripts/idle_cpu.sh [build folder] [seconds] [program]   (program: default <build>/football-vanto)
set -euo pipefail

build="$(cd "${1:-build}" && pwd)"
seconds="${2:-60}"
program="${3:-$build/football-vanto}"
if [ -z "${DISPLAY:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "idle_cpu: no display and no xvfb-run" >&2; exit 1; }
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$build" "$seconds" "$program"
fi
for tool in xdotool import; do
  command -v "$tool" >/dev/null || { echo "idle_cpu: $tool is missing (xdotool, imagemagick)" >&2; exit 1; }
done

cd "$build/game"
"$program" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# The dialogs are drawn inside the main window, the one real window: Enter goes to it, to the
# Welcome screen's Start a New Game and then to New Game's Play.
window="$(timeout 120 xdotool search --sync --onlyvisible --pid "$pid" | head -1)"
[ -n "$window" ] || { echo "idle_cpu: the program showed no window" >&2; exit 1; }
xdotool mousemove --window "$window" 10 10
for attempt in $(seq 1 60); do
  xdotool key --window "$window" Return
  sleep 2
  # The main window's title names the season once a league is loaded.
  case "$(xdotool getwindowname "$window")" in *"("*) break ;; esac
done
case "$(xdotool getwindowname "$window")" in
  *"("*) ;;
  *) echo "idle_cpu: no league came up" >&2; exit 1 ;;
esac
sleep 5

# The process's CPU time over the seconds given, as a per cent of one core.
measure() {
  local what="$1" before after
  before="$(awk '{ print $14 + $15 }' "/proc/$pid/stat")"
  sleep "$seconds"
  after="$(awk '{ print $14 + $15 }' "/proc/$pid/stat")"
  awk -v w="$what" -v d="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "%s: %.2f %% of a core (%d ticks of 1/%d s in %d s)\n", w, 100 * d / hz / s, d, hz, s }'
}

measure "idle main screen"
import -window root "$build/idle_cpu.png"
[ -x "$build/idle_floor" ] || exit 0
size="$(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { sub("x", " ", $2); print $2 }')"
# Its window comes before the game goes: a virtual X server resets when its last client leaves.
# shellcheck disable=SC2086  # the width and the height
"$build/idle_floor" $size >/dev/null 2>&1 &
floor=$!
trap 'kill "$pid" "$floor" 2>/dev/null || true' EXIT
timeout 60 xdotool search --sync --onlyvisible --pid "$floor" >/dev/null ||
  { echo "idle_cpu: idle_floor showed no window" >&2; exit 1; }
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=$floor
measure "the display library alone (idle_floor, a ${size/ /x} window)"
