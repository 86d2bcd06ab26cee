#!/usr/bin/env bash
# What the real program costs at its main screen with nothing happening: it starts the game in
# <build>/game on a display (a virtual X server through xvfb-run when there is none), starts a new
# game (Enter on the Welcome screen, Enter in New Game), waits for the main screen and a few
# seconds more, then reads the process's CPU time (user and system, /proc/<pid>/stat) over the
# seconds given and prints it as a per cent of one core. A screenshot of the screen measured goes
# to <build>/idle_cpu.png.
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

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before="$(cpu_ticks)"
sleep "$seconds"
after="$(cpu_ticks)"
import -window root "$build/idle_cpu.png"
awk -v d="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
  'BEGIN { printf "idle main screen: %.2f %% of a core (%d ticks of 1/%d s in %d s)\n", 100 * d / hz / s, d, hz, s }'
