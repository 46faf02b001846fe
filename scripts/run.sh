#!/bin/sh
# Installs what is missing, builds the program, installs it into its program folder (~/Q763, or the
# folder Q763_HOME names) and starts it from there. An install never overwrites what the program or
# the user wrote in that folder (core/app/program_install.h), and the build folder holds nothing of
# the user's: it may be removed at any time.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
folder=${Q763_HOME:-$HOME/Q763}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target q763 q763-install
rm -rf build/staged
cmake --install build --prefix build/staged >/dev/null
build/q763-install build/staged "$folder"
exec "$folder/q763"
