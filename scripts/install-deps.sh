#!/bin/sh
# Installs, from Debian's packages, whatever the build, the program and the tests need.
set -eu
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends \
  cmake ninja-build g++ pkg-config \
  qt6-base-dev libxcb1-dev libcurl4-openssl-dev libgtest-dev libgmock-dev libbenchmark-dev \
  fonts-dejavu-core fonts-liberation2 python3 python3-numpy python3-scipy xvfb xauth openbox x11-utils \
  clang libclang-rt-dev \
  cups printer-driver-cups-pdf poppler-utils libreoffice-writer-nogui
