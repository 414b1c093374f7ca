# Shared steps of scripts/test.sh and scripts/run.sh (sourced, not run).
#
# Environment:
#   BUILD_DIR   where to configure and build (default: build/ of the checkout).

VX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$VX_ROOT/build}"
VX_PACKAGES=(cmake make g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 xvfb x11-utils googletest strace)

vx_log() { printf '==> %s\n' "$*" >&2; }

# Runs the calling script again with the address space laid out without
# randomisation, unless it already runs so; everything it starts (Wine and
# every Windows program) inherits that. Call it first, with the script's
# arguments.
#
# Why: Debian's Wine comes without Wine's preloader, so a Wine process
# reserves the addresses Windows programs need only after Linux has placed
# wine64 (at 0x7d000000) and its heap. With randomisation the heap begins
# anywhere in the gigabyte after wine64, and in about one start of eight
# thousand it covers 0x7ffe0000, the fixed page of Windows' shared user data:
# the process ends before any of its code runs ("failed to map the shared
# user data"). A test run starts thousands of Wine processes, so now and then
# a test program printed nothing, a CreateProcess failed with error 1359, or
# a window could not be made because the desktop's explorer.exe did not
# start. Without randomisation the heap begins right after wine64, far below
# that page. Where the system refuses (a container that forbids it), the
# script goes on as it is, and says so.
vx_fixed_address_space() {
  local personality
  personality="$(cat /proc/self/personality 2>/dev/null || echo 0)"
  (((16#$personality & 16#0040000) == 0)) || return 0
  if setarch "$(uname -m)" -R true 2>/dev/null; then
    exec setarch "$(uname -m)" -R bash "$0" "$@"
  fi
  vx_log "cannot turn off address space randomisation here: a Wine process may now and then fail to start"
}

# Says that a step failed, where its whole log is, and the log's last error
# lines (or its last lines when none looks like an error), so that a newcomer
# sees the cause without digging.
vx_fail() {
  local step="$1" log="$2" tail_lines
  tail_lines="$(grep -E -i 'error|fatal|undefined reference|cannot|unable|failed' "$log" 2>/dev/null | tail -n 40)"
  [ -n "$tail_lines" ] || tail_lines="$(tail -n 40 "$log" 2>/dev/null)"
  printf '%s\n' "$tail_lines" >&2
  vx_log "$step failed (full log: $log)"
  return 1
}

# Shows a long step's progress. Reads "<percent> <text>" lines on stdin: on a
# terminal it keeps one line up to date; otherwise (a CI log, a file) it prints
# a plain line each time the step passes another tenth, so logs stay short.
vx_progress() {
  local step="$1" percent text shown=-10 width=80 line
  if [ -t 2 ]; then
    width="$(stty size <&2 2>/dev/null | cut -d' ' -f2)"
    [ -n "$width" ] && [ "$width" -gt 20 ] || width=80
  fi
  while read -r percent text; do
    if [ -t 2 ]; then
      line="$(printf '==> %s: %3d%% %s' "$step" "$percent" "$text")"
      printf '\r\033[K%s' "${line:0:$((width - 1))}" >&2
    elif ((percent / 10 > shown / 10)); then
      printf '==> %s: %d%%\n' "$step" "$percent" >&2
    fi
    shown="$percent"
  done
  if [ -t 2 ] && ((shown >= 0)); then printf '\r\033[K' >&2; fi
  return 0
}

# Installs whatever of the toolchain, Wine, Xvfb and GoogleTest is missing,
# showing apt's own progress (its status lines) and keeping the rest in a log.
vx_install() {
  local missing=()
  for p in "${VX_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  local - sudo="" log
  set -o pipefail # a failed apt-get fails its progress pipeline
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  mkdir -p "$BUILD_DIR"
  log="$BUILD_DIR/install.log"
  : >"$log"
  vx_log "installing: ${missing[*]} (and what they need; log: $log)"
  vx_log "updating the package lists"
  $sudo apt-get update -q >>"$log" 2>&1 || vx_fail "updating the package lists" "$log" || return 1
  # sudo closes descriptors above 2, so apt's status lines come on stdout and
  # are told apart from its other output by their prefix.
  if ! $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
         -o APT::Status-Fd=1 "${missing[@]}" 2>>"$log" | vx_apt_status "$log" | vx_progress "installing"; then
    vx_fail "installing packages" "$log"
    return 1
  fi
}

# Turns apt's status lines into progress lines; everything else goes to the log.
# Downloading is the first half of the bar, unpacking and setting up the second.
vx_apt_status() {
  local log="$1" line kind percent text
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    IFS=: read -r kind _ percent text <<<"$line"
    [[ "$percent" =~ ^[0-9] ]] || continue
    case "$kind" in
      dlstatus) printf '%d %s\n' "$((${percent%%.*} / 2))" "$text" ;;
      pmstatus) printf '%d %s\n' "$((50 + ${percent%%.*} / 2))" "$text" ;;
    esac
  done
  return 0
}

# Turns the build tool's "[ 42%] Building ..." lines into progress lines and
# keeps every line in the log.
vx_build_status() {
  local log="$1" line
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    if [[ "$line" =~ ^\[\ *([0-9]+)%\]\ (.*)$ ]]; then
      printf '%s %s\n' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]##*/}"
    fi
  done
  return 0
}

# Configures and builds; with target names, builds only those (and what they
# need), so that a command which runs two programs does not wait for every test.
vx_build() {
  local - log
  set -o pipefail # a failed build fails its progress pipeline
  mkdir -p "$BUILD_DIR"
  log="$BUILD_DIR/configure.log"
  vx_log "configuring in $BUILD_DIR"
  if ! cmake -S "$VX_ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release \
             -DCMAKE_TOOLCHAIN_FILE="$VX_ROOT/cmake/mingw-w64-x86_64.cmake" >"$log" 2>&1; then
    vx_fail "configuring" "$log"
    return 1
  fi
  log="$BUILD_DIR/build.log"
  : >"$log"
  # One target at a time: the build tool counts each target's percentage on
  # its own, so a single line for several would jump back.
  local target targets=("$@")
  ((${#targets[@]})) || targets=(all)
  for target in "${targets[@]}"; do
    if ! cmake --build "$BUILD_DIR" -j"$(nproc)" --target "$target" 2>&1 |
         vx_build_status "$log" | vx_progress "building $target"; then
      vx_fail "building $target" "$log"
      return 1
    fi
  done
  grep -E 'warning' "$log" >&2 || true
}

# Everything the commands start is recorded here and stopped by vx_stop, which
# then removes the folders listed in VX_REMOVE_AT_EXIT. VX_SETUP_PIDS are steps
# run in the background (preparing prefixes side by side).
VX_XVFB_PIDS=()
VX_WINEPREFIXES=()
VX_REMOVE_AT_EXIT=()
VX_SETUP_PIDS=()

# Starts a 24-bit virtual X display and sets VX_DISPLAY to its name (":93").
# Xvfb picks a free display number itself (-displayfd) and writes it once it
# accepts clients, so scripts started side by side never race for one number.
vx_start_xvfb() {
  local numberfile pid
  numberfile="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numberfile" </dev/null >/dev/null 2>&1 &
  pid=$!
  VX_XVFB_PIDS+=("$pid")
  VX_DISPLAY=""
  for _ in $(seq 100); do
    VX_DISPLAY="$(cat "$numberfile")"
    [ -n "$VX_DISPLAY" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$numberfile"
  if [ -z "$VX_DISPLAY" ]; then vx_log "Xvfb did not come up"; return 1; fi
  VX_DISPLAY=":$VX_DISPLAY"
}

# Wine settings shared by every prefix: no debug chatter, and no prompts to
# install Mono or Gecko.
vx_wine_env() {
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
}

# Runs a Windows command ($2...) in the prefix $1, its output and errors
# dropped, and succeeds when the command's Windows exit code is 0.
#
# The exit status of `wine` would not do on a crowded machine: a Wine process
# that has let go of its wineserver gets a second to end, after which the
# wineserver kills it (SIGKILL), so a step that did all its work could read as
# "Killed". cmd.exe says the command's own exit code by a word on its output
# instead, read from a file: a pipe would be held open by any Wine service the
# step starts, for as long as the service runs.
vx_wine_step() {
  local prefix="$1" said status=1
  shift
  said="$(mktemp)"
  WINEPREFIX="$prefix" wine cmd /c "$@" '>nul' '2>nul' '&' if not errorlevel 1 echo vx-step-done \
    </dev/null >"$said" 2>/dev/null || true
  grep -q vx-step-done "$said" && status=0
  rm -f "$said"
  return "$status"
}

# Creates a fresh Wine prefix in $1 on the current DISPLAY, with a wineserver
# that stays up until vx_stop (so that the tests do not each pay for starting
# one) and Wine's services started by wineboot. wineserver and wineboot get
# their output sent to /dev/null or a file (vx_wine_step): otherwise Wine's
# service processes inherit the caller's pipes and CTest waits for them forever.
vx_new_prefix() {
  local prefix="$1"
  vx_stop_prefix "$prefix"
  rm -rf "$prefix"
  mkdir -p "$prefix"
  VX_WINEPREFIXES+=("$prefix")
  WINEPREFIX="$prefix" wineserver -p </dev/null >/dev/null 2>&1
  vx_wine_step "$prefix" wineboot -i
}

# For a prefix used on Xvfb, where nobody looks at the screen and no window
# manager runs:
# - a window that Wine hands to a window manager (any window shown activated,
#   every dialog) makes each close wait 2 s for an answer that never comes;
#   unmanaged windows close at once;
# - a program that crashes would wait for a click on Wine's crash dialog,
#   which nobody sees; without the dialog Wine's debugger prints the backtrace
#   on the program's output and the program ends at once.
vx_virtual_display_prefix() {
  vx_wine_step "$1" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f &&
    vx_wine_step "$1" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
}

# Wine's own errors ("err:" lines) and nothing else of its chatter: what the
# tests and the lanes' desktops run with, so that a failure shows what Wine
# said went wrong.
VX_WINEDEBUG_ERRORS="-all,err+all"

# The desktop of a test lane (folder $1, holding "display" and "prefix"),
# put up once by tests/harness/lane_desktop.exe ($2) and kept until the run
# ends; the program's source says why. Its words and Wine's errors go to
# $1/desktop.log, its process id to $1/desktop.pid.
#
# The lane's programs use a desktop of their own, "Lane", rather than
# "Default": Wine put up the Default desktop for the window it shows while it
# makes the prefix, and that desktop may still be closing, or even starting,
# now. A second explorer.exe on it would put a stray window in the corner of
# the screen, and one that came too late would leave it without a driver. The
# Lane desktop has one explorer.exe, the one started here.
vx_start_lane_desktop() {
  local lane_dir="$1" keeper="$2" word=""
  export WINEPREFIX="$lane_dir/prefix"
  if ! vx_wine_step "$WINEPREFIX" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Lane /f; then
    vx_log "desktop lane ${lane_dir##*/} has no desktop: its name could not be set in the prefix"
    return 1
  fi
  mkfifo "$lane_dir/desktop.ready"
  WINEDEBUG="$VX_WINEDEBUG_ERRORS" wine "$keeper" >"$lane_dir/desktop.ready" 2>"$lane_dir/desktop.log" </dev/null &
  printf '%s\n' "$!" >"$lane_dir/desktop.pid"
  # One line once the desktop is up (a Windows line, ended by CR LF); nothing
  # (the end of the pipe) when the program ended without it.
  read -r word <"$lane_dir/desktop.ready" || true
  rm -f "$lane_dir/desktop.ready"
  [ "${word%$'\r'}" = ready ] && return 0
  vx_say_lane_desktop "$lane_dir" "has no desktop: no window can be made on it"
  return 1
}

# The exit code of cmake/run-in-lane.sh for a test it did not run because its
# lane has lost its desktop; CTest takes it as "skipped" (cmake/VxTesting.cmake
# holds the same number for CTest).
VX_LANE_LOST_EXIT_CODE=77

# True while the desktop put up for the lane in folder $1 is up: its keeper
# (which ends with the desktop's explorer.exe) still runs. The command line is
# checked too, as the process id may belong to another process by now.
vx_lane_desktop_up() {
  local pid state
  pid="$(cat "$1/desktop.pid" 2>/dev/null)" && [ -n "$pid" ] || return 1
  state="$(sed -n 's/^.*) \(.\).*$/\1/p' "/proc/$pid/stat" 2>/dev/null)"
  case "$state" in "" | Z | X) return 1 ;; esac
  tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -q 'lane_desktop'
}

# Says what became of the desktop of the lane in folder $1 ($2), with the
# desktop's log: what Wine and the desktop's keeper said.
vx_say_lane_desktop() {
  vx_log "desktop lane ${1##*/} $2. Its desktop's log, with Wine's errors ($1/desktop.log):"
  sed 's/^/    /' "$1/desktop.log" >&2
}

# The display and Wine prefix of a command that runs the programs (run.sh,
# screenshots.sh): the current DISPLAY, or a virtual one started here when none
# is set or when "virtual" is asked for; and a fresh prefix in
# $BUILD_DIR/wineprefix.
vx_start_desktop() {
  local started=""
  if [ "${1:-}" = virtual ] || [ -z "${DISPLAY:-}" ]; then
    vx_start_xvfb
    vx_log "started the virtual display $VX_DISPLAY"
    export DISPLAY="$VX_DISPLAY"
    started=1
  fi
  vx_wine_env
  export WINEPREFIX="$BUILD_DIR/wineprefix"
  vx_log "preparing Wine prefix $WINEPREFIX"
  vx_new_prefix "$WINEPREFIX"
  # A desktop of the user's own has a window manager and someone to answer
  # the crash dialog: keep Wine's defaults there.
  if [ -n "$started" ]; then vx_virtual_display_prefix "$WINEPREFIX"; fi
}

# Stops the wineserver (and with it every Wine process) of one prefix.
vx_stop_prefix() {
  [ -d "$1" ] || return 0
  WINEPREFIX="$1" wineserver -k </dev/null >/dev/null 2>&1 || true
}

# Stops every wineserver and Xvfb this command started; set as the EXIT trap,
# so it also runs after a failure or Ctrl+C.
vx_stop() {
  local prefix pid
  # Background steps finish first (they ignore Ctrl+C): a wineserver still
  # starting in one would otherwise outlive the stop.
  for pid in "${VX_SETUP_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  for prefix in "${VX_WINEPREFIXES[@]}"; do vx_stop_prefix "$prefix"; done
  for pid in "${VX_XVFB_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${VX_XVFB_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "${VX_REMOVE_AT_EXIT[@]}"
}

# Runs vx_stop on every way out: a normal end, a failure, Ctrl+C or a kill.
vx_stop_on_exit() {
  trap vx_stop EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
}
