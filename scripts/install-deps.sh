#!/bin/sh
# Installs, from Debian's packages, what a command of the project needs and the machine lacks:
#
#   sh scripts/install-deps.sh run     building and running the program (scripts/run.sh)
#   sh scripts/install-deps.sh test    that, and everything the tests need (scripts/test.sh)
#
# dpkg says which of the packages are missing; only when some are does apt-get run (update, then
# install), as root or through sudo. With nothing missing it needs neither the network nor sudo.
set -eu

# The build (compiler, CMake, Ninja, Qt, libcurl, the X client library) and the fonts the windows
# are laid out with.
run_packages="cmake ninja-build g++ pkg-config qt6-base-dev libxcb1-dev libcurl4-openssl-dev
  fonts-dejavu-core fonts-liberation2"
# GoogleTest and Google Benchmark; Python for the chart-fit and database converters' checks; an X
# server with a window manager, and the X tools that read windows back, for the window tests; clang for the fuzz targets; the print spooler
# with its PDF filters and a reader of PDF files for the printing tests; LibreOffice for the
# rich-text tests; the C library's locale sources and translations, from which the tests of the
# messages under a German and a Norwegian desktop make those locales.
test_packages="libgtest-dev libgmock-dev libbenchmark-dev python3 python3-numpy python3-scipy
  xvfb xauth openbox x11-utils x11-apps clang libclang-rt-dev
  cups poppler-utils libreoffice-writer-nogui locales"

case "${1:-}" in
  run) wanted=$run_packages ;;
  test) wanted="$run_packages $test_packages" ;;
  *) echo "usage: sh scripts/install-deps.sh run|test" >&2; exit 2 ;;
esac

missing=""
for package in $wanted; do
  # The second letter of dpkg's abbreviated status is "i" for a package that is installed.
  case "$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null || true)" in
    ?i*) ;;
    *) missing="$missing $package" ;;
  esac
done
[ -n "$missing" ] || exit 0

echo "install-deps: installing the missing Debian packages:$missing"
if [ "$(id -u)" -eq 0 ]; then
  as_root=""
elif command -v sudo >/dev/null 2>&1; then
  as_root="sudo"
else
  echo "install-deps: these packages are missing and sudo is not installed; as root, run:" >&2
  echo "    apt-get install --no-install-recommends$missing" >&2
  exit 1
fi
$as_root apt-get update
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
