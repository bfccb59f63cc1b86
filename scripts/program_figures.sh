# Sourced by scripts/bench: the whole program's CPU and peak memory under an X server of its own
# and Mesa's software renderer, read from /proc as docs/testing.md says.

program_seconds=20       # measured
boot_seconds=20          # until the title is at rest, on a loaded machine
load_seconds=20          # from the click on the save until the store runs
settle_seconds=5         # after a resize
# Where the clicks go, in the pixels of the tall window that the program opens.
start_button=(360 738)
automatic_save=(360 390)
info_menu=(660 570)
menu_seconds=3
# The wheel at the middle of the tall window, notches enough to reach the closest zoom or the widest.
zoom_centre=(360 480)
zoom_notches=20
zoom_seconds=2

# A display number that no X server holds.
free_display() {
  local display=70
  while [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]]; do display=$((display + 1)); done
  echo "$display"
}

# The store played on by the drive tool past the year's closing report, and on at the normal speed to
# the start of the next month, whose automatic save the program loads. At the normal speed a week
# is 20 seconds, so the load and the measurement end in the month's third week, more than a week
# before its report opens over the store: the program shows the store as it plays.
make_live_store_save() {
  local from=$1 to=$2
  [[ -d $to ]] && return
  cp -r "$from" "$to.part"
  "$root/build/release/vendoria-drive" -e "gpu null; data $to.part" \
    -e 'wait-top TitleForm; run 90; click 120 246; run 40; click 120 130; wait-top SelectForm 3000' \
    -e 'play 1500' \
    -e 'click 220 155; run 30; click Settings; run 30; click Normal; run 10' \
    -e 'click Back; run 30; click Back; run 30' \
    -e 'until W2 play 30; until W1 play 30; play 60' >/dev/null
  rm -f "$to.part/lock"
  mv "$to.part" "$to"
}

click_at() {
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.2
  xdotool click --window "$1" 1
}

# resident_by_mapping PID: what the process holds resident now, by what is mapped there, in MB.
# The renderer's code is libLLVM, its driver the *_dri.so, and the window's pixels that go to the
# X server are the shared memory; the heap and the anonymous mappings hold the textures, targets
# and each frame's work of the renderer as well as the program's own data.
resident_by_mapping() {
  awk '/^[0-9a-f]+-[0-9a-f]+ / {
         path = $6
         if (path ~ /libLLVM/) kind = "renderer_code"
         else if (path ~ /_dri\.so/) kind = "driver"
         else if (path ~ /SYSV|^\/dev\/shm/) kind = "shared"
         else if (path == "[heap]") kind = "heap"
         else if (path == "") kind = "anonymous"
         else kind = "other_files"
         next }
       /^Rss:/ { kilobytes[kind] += $2 }
       END { printf "%22s resident now, MB:", ""
             n = split("heap anonymous renderer_code driver other_files shared", kinds, " ")
             for (i = 1; i <= n; i++) {
               name = kinds[i]
               gsub(/_/, " ", name)
               printf " %s %.0f", name, kilobytes[kinds[i]] / 1024 }
             printf "\n" }' "/proc/$1/smaps"
}

# measure_program SCENE WIDTH HEIGHT SAVES: SCENE is title, store (as its save left the view),
# store_200 (zoomed in as far as the view goes), store_out (zoomed out as far as it goes), or menu
# (the store standing still behind its menu of information). Prints the scene's CPU over all
# threads and that of the game's own thread (the rest is the renderer's), its peak memory, and the
# load average; leaves a screenshot of what was measured beside the results.
measure_program() {
  local scene=$1 width=$2 height=$3 saves=$4
  local display home xserver game window ticks before after own_before own_after started ended
  display=$(free_display)
  home=$(mktemp -d)
  Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xserver=$!
  sleep 2
  if [[ $scene != title ]]; then
    mkdir -p "$home/vendoria"
    cp -r "$saves/." "$home/vendoria/"
  fi
  DISPLAY=:$display HOME=$home XDG_DATA_HOME=$home XDG_CONFIG_HOME=$home LIBGL_ALWAYS_SOFTWARE=1 \
    SDL_AUDIODRIVER=dummy "$root/build/release/vendoria" >/dev/null 2>&1 &
  game=$!
  window=$(DISPLAY=:$display timeout 60 xdotool search --sync --pid "$game" --name "Vendoria 2" | head -1)
  export DISPLAY=:$display
  xdotool windowmove "$window" 0 0 windowsize "$window" 720 960
  sleep "$boot_seconds"
  if [[ $scene != title ]]; then
    click_at "$window" "${start_button[@]}"
    sleep 3
    click_at "$window" "${automatic_save[@]}"
    sleep "$load_seconds"
  fi
  if [[ $scene == menu ]]; then
    click_at "$window" "${info_menu[@]}"
    sleep "$menu_seconds"
  fi
  if [[ $scene == store_200 || $scene == store_out ]]; then
    local button=4  # a notch that zooms in
    if [[ $scene == store_out ]]; then button=5; fi  # one that zooms out
    xdotool mousemove --window "$window" "${zoom_centre[@]}"
    # A busy program may take in only some of the notches, so they are given twice.
    for _ in 1 2; do
      xdotool click --repeat "$zoom_notches" --delay 50 "$button"
      sleep "$zoom_seconds"
    done
  fi
  xdotool windowsize "$window" "$width" "$height"
  xdotool mousemove 1919 1079  # out of the window, so that nothing is hovered
  sleep "$settle_seconds"

  ticks=$(getconf CLK_TCK)
  before=$(awk '{print $14 + $15}' "/proc/$game/stat")
  own_before=$(awk '{print $14 + $15}' "/proc/$game/task/$game/stat")
  started=$(date +%s.%N)
  sleep "$program_seconds"
  after=$(awk '{print $14 + $15}' "/proc/$game/stat")
  own_after=$(awk '{print $14 + $15}' "/proc/$game/task/$game/stat")
  ended=$(date +%s.%N)
  /usr/bin/python3 -c "from PIL import ImageGrab; ImageGrab.grab(xdisplay=':$display').crop((0, 0, $width, $height)).save('$results/${scene}_${width}x$height.png')" || true
  awk -v name="${scene}_${width}x$height" -v ticks="$ticks" -v cpu="$((after - before))" \
    -v own="$((own_after - own_before))" -v seconds="$(echo "$ended - $started" | bc -l)" \
    -v load="$(cut -d' ' -f1 /proc/loadavg)" \
    '/^VmHWM:/ { share = 100 / ticks / seconds
                 printf "%-22s %5.0f %% of a core (game thread %3.0f)   peak %4d MB   load %s\n",
                        name, cpu * share, own * share, $2 / 1024, load }' \
    "/proc/$game/status"
  resident_by_mapping "$game"
  kill "$game"
  wait "$game" 2>/dev/null || true
  kill "$xserver"
  wait "$xserver" 2>/dev/null || true
  unset DISPLAY
  rm -rf "$home"
}

# The game thread's instructions a frame, counted by callgrind in the drive tool: the frames measured,
# after those that let the loaded store settle.
thread_settle_frames=60
thread_measured_frames=30
# The drive tool's clicks on the title's start button and on the slot's automatic save, and the
# wheel at the middle of the view, in the game's units.
drive_load_steps='wait-top TitleForm; run 90; click 120 246; run 40; click 120 130; wait-top SelectForm 3000'
drive_widest_zoom='wheel 120 160 -40'

# game_thread_instructions SAVES SCENE COMPOSED: the instructions a frame of the drive tool's game
# thread (its first), at 720 x 960, in the store as saved (store) or zoomed out as far as it goes
# (store_out), with the compositor forced on (COMPOSED true) or off (false), and how many of the
# frames measured were shown: a frame that would show the picture shown last is neither drawn nor
# shown, and costs little. Callgrind dumps its counts as each run of frames begins, so the last part
# before the closing frame holds exactly the frames measured.
game_thread_instructions() {
  local saves=$1 scene=$2 composed=$3
  local data counts zoom="" part shown
  data=$(mktemp -d)
  counts=$(mktemp -d)
  cp -r "$saves/." "$data/"
  if [[ $scene == store_out ]]; then zoom="$drive_widest_zoom; "; fi
  # A run that fails leaves only the parts before it, which must not pass for the frames measured.
  if ! LP_NUM_THREADS=2 valgrind --tool=callgrind --separate-threads=yes \
    --dump-before='play::Driver::Run(int)' --callgrind-out-file="$counts/counts" \
    "$root/build/release/vendoria-drive" -e "gpu gl; data $data; set gpu.compose_on_cpu $composed" \
    -e "$drive_load_steps" \
    -e "${zoom}run $thread_settle_frames; shown; run $thread_measured_frames; shown; run 1" \
    >"$counts/printed" 2>"$counts/errors"; then
    printf "failed: %s" "$(grep -v '^==' "$counts/errors" | tail -1)"
    rm -rf "$data" "$counts"
    return
  fi
  # The game thread's parts are counts.N-01, numbered from 1 in the order that they were dumped.
  part=$(find "$counts" -name 'counts.*-01' -printf '%f\n' | sort -t. -k2 -n | tail -1)
  shown=$(awk '/ frames shown$/ { shown[++n] = $1 } END { print shown[n] - shown[n - 1] }' \
    "$counts/printed")
  awk -v frames="$thread_measured_frames" -v shown="$shown" \
    '/^totals:/ { printf "%6.1f (%s of %s shown)", $2 / frames / 1e6, shown, frames }' \
    "$counts/$part"
  rm -rf "$data" "$counts"
}

# game_thread_figures SAVES: the game thread's instructions a frame with the compositor on and off,
# which says what a machine whose GPU composes would still spend on that thread.
game_thread_figures() {
  if ! command -v valgrind >/dev/null; then
    echo "Game thread: skipped; it needs valgrind"
    return
  fi
  echo "Game thread: millions of instructions a frame at 720 x 960 (callgrind, $thread_measured_frames frames after $thread_settle_frames)"
  local scene on off
  for scene in store store_out; do
    on=$(game_thread_instructions "$1" "$scene" true)
    off=$(game_thread_instructions "$1" "$scene" false)
    printf "%-22s composed on the CPU %s   drawn by the renderer %s\n" "$scene" "$on" "$off"
  done
}

# program_figures YEAR_FOLDER: the title, the store as saved, zoomed in and out, and a still screen, in
# both window shapes, and the game thread's instructions a frame both ways.
program_figures() {
  if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "Program: skipped; it needs Xvfb and xdotool"
    return
  fi
  build release vendoria
  build release vendoria-drive
  results=$root/build/release/bench-program
  mkdir -p "$results"
  local saves=$store/store-live
  make_live_store_save "$1" "$saves"
  echo "Program: the whole process over $program_seconds s, under Xvfb and Mesa's software renderer"
  local size
  for size in "720 960" "1920 1080"; do
    # shellcheck disable=SC2086
    measure_program title $size "$saves"
    # shellcheck disable=SC2086
    measure_program store $size "$saves"
    # shellcheck disable=SC2086
    measure_program store_200 $size "$saves"
    # shellcheck disable=SC2086
    measure_program store_out $size "$saves"
    # shellcheck disable=SC2086
    measure_program menu $size "$saves"
  done
  echo "Program: the screens measured are in $results"
  game_thread_figures "$saves"
}
