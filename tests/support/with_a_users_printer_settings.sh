#!/bin/sh
# Runs a command as it runs for a user who chose a default printer of their own, one this machine
# does not have: PRINTER and LPDEST name it, and the home the command gets (a temporary one, with
# the XDG folders in their usual places in it) names it as the default in ~/.cups/lpoptions, with a
# print server of its own in ~/.cups/client.conf. Fails, saying what, when the command changed or
# added anything in that home.
#   with_a_users_printer_settings.sh COMMAND [ARGUMENT...]
set -u

home=$(mktemp -d "${TMPDIR:-/tmp}/users-home.XXXXXX")
trap 'rm -rf "$home"' EXIT
trap 'exit 1' INT TERM
mkdir -p "$home/.cups"
echo "Default NoSuchPrinter" >"$home/.cups/lpoptions"
# An address no machine has (kept for documentation).
echo "ServerName 192.0.2.1" >"$home/.cups/client.conf"

# Every entry of the home with its kind, and every file's bytes.
listing() {
    (cd "$home" && find . -printf '%y %p\n' | sort && find . -type f -exec cksum {} + | sort -k 3)
}
before=$(listing)

HOME=$home
PRINTER=NoSuchPrinter
LPDEST=NoSuchPrinter
export HOME PRINTER LPDEST
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME XDG_RUNTIME_DIR
"$@"
status=$?

after=$(listing)
if [ "$after" != "$before" ]; then
    echo "the command changed the user's home $home:"
    echo "$before" >"$home.before"
    echo "$after" | diff "$home.before" - | grep '^[<>]'
    rm -f "$home.before"
    exit 1
fi
exit "$status"
