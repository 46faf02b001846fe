# Sourced by the scripts that start programs for the tests (an X server, a window manager, a print
# spooler and its tools): gives them, and the test they run, a home and XDG folders of their own in
# the folder $1, which the script removes when it ends. Nothing they start reads what a user keeps
# in the home (window manager settings, a default printer, a print server's address) or leaves
# anything there. The desktop session's message bus is out of reach too: the services on it write
# into the user's home whatever HOME says here.
#   . home_of_its_own.sh; use_home_of_its_own FOLDER
use_home_of_its_own() {
    mkdir -p "$1/home" "$1/config" "$1/cache" "$1/data" "$1/state" "$1/runtime" || return 1
    # The runtime folder is the user's alone, or programs refuse it.
    chmod 700 "$1/runtime"
    HOME=$1/home
    XDG_CONFIG_HOME=$1/config
    XDG_CACHE_HOME=$1/cache
    XDG_DATA_HOME=$1/data
    XDG_STATE_HOME=$1/state
    XDG_RUNTIME_DIR=$1/runtime
    DBUS_SESSION_BUS_ADDRESS=disabled:
    export HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS
}
