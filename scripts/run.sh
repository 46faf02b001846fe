#!/bin/sh
# Installs what building and running the program needs and is missing, builds the program, installs
# it into its program folder (~/Q763, or the folder Q763_HOME names) and starts it from there. An
# install never overwrites what the program or the user wrote in that folder
# (core/app/program_install.h), and the build folder holds nothing of the user's: it may be removed
# at any time. When a step fails, the program installed before starts all the same.
set -eu
cd "$(dirname -- "$0")/.."
folder=${Q763_HOME:-$HOME/Q763}
program=$folder/q763
# The command as the user typed it, with the program folder when it is not the default one, quoted
# for the shell so that it can be pasted back whatever the folder's name holds. The dot after the
# name keeps the line breaks that may end it, which the command substitution would drop.
command="sh scripts/run.sh"
if [ -n "${Q763_HOME:-}" ]; then
  quoted=$(printf '%s.' "$Q763_HOME" | sed "s/'/'\\\\''/g")
  command="Q763_HOME='${quoted%.}' $command"
fi
sh scripts/as-user.sh "$command" "$folder"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: the program needs a graphical desktop, and this session has none (neither DISPLAY" >&2
  echo "nor WAYLAND_DISPLAY is set). Run the command in a terminal of the desktop." >&2
  exit 1
fi

# Says what failed and starts the program installed before, when there is one. (printf, as the
# shell's echo would turn a backslash in the folder's name into another character.)
start_installed() {
  echo "run.sh: $1." >&2
  if [ -x "$program" ]; then
    printf 'run.sh: starting the installed program, %s\n' "$program" >&2
    exec "$program"
  fi
  printf 'run.sh: no program is installed in %s yet.\n' "$folder" >&2
  exit 1
}

sh scripts/install-deps.sh run || start_installed "the missing Debian packages could not be installed"
# The tests stay off unless the test command turned them on in this build folder.
tests=OFF
grep -q '^Q763_TESTS:BOOL=ON$' build/CMakeCache.txt 2>/dev/null && tests=ON
{ cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQ763_TESTS=$tests &&
  cmake --build build --target q763 q763-install; } || start_installed "the program could not be built"
{ rm -rf build/staged && cmake --install build --prefix build/staged >/dev/null; } ||
  start_installed "the program could not be staged for its install"
build/q763-install build/staged "$folder" || start_installed "the install did not finish (the lines above say why)"
exec "$program"
