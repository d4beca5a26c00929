# Shared by the tools: the Wine set-up, the virtual display and the Debian
# packages that building and testing need. Sourced, not run.

QUILLARO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEPREFIX="${WINEPREFIX:-$QUILLARO_ROOT/build/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export WINEARCH=win64

QUILLARO_PACKAGES=(cmake g++ googletest libgtest-dev libbenchmark-dev
  g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
  wine wine64 xvfb xauth xdotool xclip x11-utils imagemagick fonts-wqy-microhei fonts-wine locales
  openbox wmctrl)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# Installs whatever of the packages is missing (apt-get update first).
ensure_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# zh_CN.UTF-8 gives Wine code page 936.
ensure_locale() {
  locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$' && return 0
  as_root sed -i 's/^# *zh_CN.UTF-8 UTF-8/zh_CN.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null
}

# Processes that the tools started in the background, ended by
# stop_wine_and_display in reverse order.
QUILLARO_BACKGROUND_PIDS=()

# Starts Xvfb on a free display and points DISPLAY at it. A display whose
# server did not come up (one still ending may hold its number) is skipped.
start_virtual_display() {
  local n=91 pid
  for _ in $(seq 1 10); do
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
    pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 1 600); do
      kill -0 "$pid" 2>/dev/null || break
      xdpyinfo >/dev/null 2>&1 && { QUILLARO_BACKGROUND_PIDS+=("$pid"); return 0; }
      sleep 0.1
    done
    kill "$pid" 2>/dev/null
    n=$((n + 1))
  done
  echo "no virtual display could be started" >&2
  return 1
}

# Starts a virtual display when none is set.
ensure_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  start_virtual_display || return 1
  echo "started a virtual display $DISPLAY (1280x720)"
}

# A desktop as users have one: a virtual display with a window manager.
start_desktop_display() {
  start_virtual_display || return 1
  openbox --sm-disable >/dev/null 2>&1 &
  QUILLARO_BACKGROUND_PIDS+=($!)
  for _ in $(seq 1 600); do window_manager_running && return 0; sleep 0.1; done
  echo "openbox did not start on $DISPLAY" >&2
  return 1
}

# True when a window manager runs on $DISPLAY: an EWMH manager names a
# check window on the root window, and that window names itself again (a
# manager that ended leaves the root's property behind).
window_manager_running() {
  local id
  id="$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')"
  [ -n "$id" ] && xprop -id "$id" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "# $id"
}

# Wine's windows are managed by the window manager where one runs: they
# get frames, task-bar buttons and its stacking and close. Where none runs
# (a bare virtual display), unmanaged windows spare the two seconds that
# Wine otherwise waits for a manager at every window that goes away. The
# value stays in the prefix, so it is decided again at every start.
set_window_management() {
  local key='HKCU\Software\Wine\X11 Driver'
  if window_manager_running; then
    wine reg delete "$key" /v Managed /f </dev/null >/dev/null 2>&1 || true
  else
    wine reg add "$key" /v Managed /d N /f </dev/null >/dev/null 2>&1
  fi
}

# Creates the prefix on first use and sets it up with tools/wine-setup, the
# step a user takes for their own prefix (again whenever that step changes),
# keeps one wineserver running so later starts are quick, and fits the
# prefix's window management to $DISPLAY.
ensure_wine() {
  local stamp
  stamp="$(cat "$QUILLARO_ROOT/tools/wine-setup" "$QUILLARO_ROOT/tools/wine-env.sh" | sha256sum)"
  if [ "$(cat "$WINEPREFIX/.quillaro-ready" 2>/dev/null)" != "$stamp" ]; then
    echo "setting up the Wine prefix $WINEPREFIX"
    "$QUILLARO_ROOT/tools/wine-setup" >/dev/null || return 1
    echo "$stamp" >"$WINEPREFIX/.quillaro-ready"
  fi
  wineserver -p >/dev/null 2>&1 || true
  # The first Wine process starts Wine's services, which inherit its output
  # and live as long as the server: started here with none, so that no later
  # caller waiting on a pipe (ctest listing tests) waits for them.
  set_window_management
}

stop_wine_and_display() {
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  local i pid
  for ((i = ${#QUILLARO_BACKGROUND_PIDS[@]} - 1; i >= 0; i--)); do
    pid="${QUILLARO_BACKGROUND_PIDS[i]}"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  QUILLARO_BACKGROUND_PIDS=()
}
