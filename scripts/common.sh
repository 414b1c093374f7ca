# Shared steps of scripts/test.sh and scripts/run.sh (sourced, not run).

VX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$VX_ROOT/build}"
VX_PACKAGES=(cmake make g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 xvfb x11-utils googletest)

vx_log() { printf '==> %s\n' "$*" >&2; }

# Installs whatever of the toolchain, Wine, Xvfb and GoogleTest is missing.
vx_install() {
  local missing=()
  for p in "${VX_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    vx_log "installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

vx_build() {
  vx_log "configuring and building in $BUILD_DIR"
  cmake -S "$VX_ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$VX_ROOT/cmake/mingw-w64-x86_64.cmake" >/dev/null
  # VX_BUILD_TARGETS (optional): build only these targets.
  local targets=()
  for t in ${VX_BUILD_TARGETS:-}; do targets+=(--target "$t"); done
  if ! cmake --build "$BUILD_DIR" -j"$(nproc)" "${targets[@]}" >"$BUILD_DIR/build.log" 2>&1; then
    grep -E 'error|Error|warning' "$BUILD_DIR/build.log" | head -60 >&2
    vx_log "build failed (full log: $BUILD_DIR/build.log)"
    return 1
  fi
  grep -E 'warning' "$BUILD_DIR/build.log" >&2 || true
}

VX_XVFB_PID=""
# Starts a 24-bit virtual X display on a free number unless one is set already.
vx_start_display() {
  if [ -n "${DISPLAY:-}" ]; then return; fi
  local n=90
  while [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ]; do n=$((n + 1)); done
  vx_log "starting Xvfb on :$n"
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  VX_XVFB_PID=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && return
    sleep 0.1
  done
  vx_log "Xvfb did not come up"; return 1
}

# A fresh Wine prefix per run. wineserver and wineboot get their output sent to
# /dev/null: otherwise Wine's service processes inherit the caller's pipes and
# CTest waits for them forever.
vx_start_wine() {
  export WINEPREFIX="$BUILD_DIR/wineprefix"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  vx_log "preparing Wine prefix $WINEPREFIX"
  wineserver -p </dev/null >/dev/null 2>&1
  wineboot -i </dev/null >/dev/null 2>&1
  # No window manager runs on Xvfb: a window that Wine hands to one (any window
  # shown activated, every dialog) makes each close wait 2 s for an answer that
  # never comes. Unmanaged windows close at once.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
}

vx_stop() {
  if [ -n "${WINEPREFIX:-}" ]; then wineserver -k </dev/null >/dev/null 2>&1 || true; fi
  if [ -n "$VX_XVFB_PID" ]; then kill "$VX_XVFB_PID" 2>/dev/null || true; wait "$VX_XVFB_PID" 2>/dev/null || true; fi
}
