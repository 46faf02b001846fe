#!/bin/sh
# Fails, naming every entry, when anything appeared in the folders the test run named as the home
# and the XDG folders of whatever the tests start (see test_home.cmake): every test gives itself
# and what it starts folders of their own, so these stay empty.
#   check_home_left_empty.sh FOLDER
set -u
folder=$1
[ -d "$folder" ] || { echo "the test run's home folder $folder is gone"; exit 1; }
found=$(cd "$folder" && {
    find . -mindepth 1 -maxdepth 1 ! \( -type d \( -name home -o -name config -o -name cache -o -name data \
        -o -name state -o -name runtime \) \)
    find . -mindepth 2
} | sort)
if [ -n "$found" ]; then
    echo "the tests wrote into the home or XDG folders they were given, in $folder:"
    echo "$found"
    exit 1
fi
