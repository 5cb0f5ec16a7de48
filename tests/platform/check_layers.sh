#!/usr/bin/env bash
# The platform's layering, as its files' names and includes show it:
#   check_layers.sh PLATFORM_DIR
# - the plumbing (internal/) includes of the surface only WinTypes.h and Seams.h;
# - the surface includes no header of the window system's libraries (SDL, GTK, GDK, X11,
#   Wayland): it speaks to them through the plumbing only;
# - every .cpp has a header of its name beside it, but X11None.cpp and WaylandNone.cpp, which
#   define what the X11 and the Wayland headers declare in a build without them;
# - no two units depend on each other, directly or through others, where a unit is a header with
#   the .cpp of its name and depends on every platform header that either of them includes.
# Each fault is named on standard error; the exit code is 1 when there is any.
set -euo pipefail
dir=${1:?usage: check_layers.sh PLATFORM_DIR}
cd "$dir"
status=0
fail() {
  echo "check_layers: $*" >&2
  status=1
}

# The platform headers that a file includes, as paths below the platform folder.
includes() {
  sed -n 's|^#include "platform/\([^"]*\)\.h".*|\1|p' "$1"
}

for f in internal/*.h internal/*.cpp; do
  for inc in $(includes "$f"); do
    case "$inc" in
      internal/* | WinTypes | Seams) ;;
      *) fail "$f is plumbing but includes the surface header platform/$inc.h" ;;
    esac
  done
done

for f in *.h *.cpp; do
  for inc in $(sed -n 's,^#include <\(\(SDL\|gtk/\|gdk/\|X11/\|wayland-\)[^>]*\)>.*,\1,p' "$f"); do
    fail "$f is surface but includes <$inc>"
  done
done

for f in *.cpp internal/*.cpp; do
  case "$f" in internal/X11None.cpp | internal/WaylandNone.cpp) continue ;; esac
  [ -f "${f%.cpp}.h" ] || fail "$f has no header of its name"
done

declare -A deps=() state=()
for f in *.h *.cpp internal/*.h internal/*.cpp; do
  unit=${f%.*}
  for inc in $(includes "$f"); do
    [ "$inc" != "$unit" ] && deps[$unit]+=" $inc"
  done
  state[$unit]=new
done

# Depth first through the units; a unit met again while it is still on the path closes a cycle.
path=()
visit() {
  local unit=$1 next i
  state[$unit]=open
  path+=("$unit")
  for next in ${deps[$unit]:-}; do
    case "${state[$next]:-done}" in
      new) visit "$next" ;;
      open)
        for i in "${!path[@]}"; do
          [ "${path[$i]}" = "$next" ] && break
        done
        fail "include cycle: $(printf '%s -> ' "${path[@]:$i}")$next"
        ;;
    esac
  done
  unset 'path[${#path[@]}-1]'
  state[$unit]=done
}
for unit in "${!state[@]}"; do
  [ "${state[$unit]}" = new ] && visit "$unit"
done

exit $status
