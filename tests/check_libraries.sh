#!/usr/bin/env bash
# Only the platform includes the libraries it stands in front of:
#   check_libraries.sh SOURCE_DIR
# The build keeps app/, scene/ and render/ from the platform's plumbing and from each other's
# wrong side (each folder is its own target with its own include folder), and from headers that
# need an include folder of their own (GTK, FreeType); what sits in /usr/include itself it cannot
# keep out. So no file of app/, scene/ or render/ includes SDL, GTK, GDK, FreeType, fontconfig,
# iconv, X11 or Wayland, by any path. Each fault is named on standard error; the exit code is 1
# when there is any.
set -euo pipefail
cd "${1:?usage: check_libraries.sh SOURCE_DIR}"
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL2?/|SDL[_.]|gtk/|gdk/|gdk-pixbuf/|glib|ft2build\.h|freetype/|fontconfig/|iconv\.h|X11/|wayland-)'
if grep -EnH "$pattern" app/* scene/* render/* >&2; then
  echo "check_libraries: the lines above include a library that only platform/ may use" >&2
  exit 1
fi
