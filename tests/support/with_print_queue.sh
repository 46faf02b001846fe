#!/bin/sh
# Runs a command with a print spooler of its own: a cupsd with its own configuration, spool and log
# folders in a temporary folder, listening only on a socket there (no network port), with one PDF
# queue as its default printer. The command finds it the way every printing client finds a server:
# CUPS_SERVER names the socket (the program's Qt printing reads it as lpstat does). It also gets
# Q763_PRINT_PDF_DIR, the folder the PDF queue writes its files to. The spooler is stopped when the
# command ends. The machine's own printing system, its queues and its default printer are never
# touched. Exits 77 (a skipped test) when cupsd or the PDF queue's driver is not installed, or when
# the driver's backend cannot be run by this user.
#   with_print_queue.sh COMMAND [ARGUMENT...]
set -u

cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
missing=""
[ -x "$cupsd" ] || missing="$missing cupsd"
[ -f "$ppd" ] || missing="$missing printer-driver-cups-pdf"
command -v lpadmin >/dev/null 2>&1 || missing="$missing lpadmin"
if [ -n "$missing" ]; then
    echo "skipped: not installed:$missing"
    exit 77
fi
# The PDF queue's backend may be run only by root (Debian installs it so): a spooler of a user's own
# cannot drive it.
backend=/usr/lib/cups/backend/cups-pdf
if [ -f "$backend" ] && [ ! -x "$backend" ]; then
    echo "skipped: the PDF queue's backend $backend runs only as root"
    exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/print-queue.XXXXXX")
spooler=""
finish() {
    if [ -n "$spooler" ]; then
        kill "$spooler" 2>/dev/null
        wait "$spooler" 2>/dev/null
    fi
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM

# The filters run as the spooler's user, who must reach the folders below.
chmod 755 "$work"
mkdir -p "$work/etc/ppd" "$work/spool/tmp" "$work/cache" "$work/state" "$work/log"
socket="$work/cups.sock"
cat >"$work/etc/cupsd.conf" <<EOF
Listen $socket
Browsing No
WebInterface No
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$work/etc/cups-files.conf" <<EOF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
SystemGroup root lpadmin
EOF

"$cupsd" -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
spooler=$!
CUPS_SERVER=$socket
export CUPS_SERVER

# Waits (up to a minute, for a busy machine) until the spooler answers; lpstat -r exits 0 whether or
# not it runs, so only its words tell.
tries=0
until lpstat -r 2>/dev/null | grep -q "scheduler is running"; do
    tries=$((tries + 1))
    if [ "$tries" -ge 600 ] || ! kill -0 "$spooler" 2>/dev/null; then
        echo "the print spooler did not start:"
        cat "$work/log/cupsd.out" "$work/log/error_log" 2>/dev/null
        exit 1
    fi
    sleep 0.1
done
# lpadmin warns that printer drivers are deprecated; only a failure's words are shown.
if ! lpadmin -p Q763PDF -E -v cups-pdf:/ -P "$ppd" 2>"$work/log/lpadmin" || ! lpadmin -d Q763PDF 2>>"$work/log/lpadmin"; then
    echo "the PDF queue could not be set up:"
    cat "$work/log/lpadmin" "$work/log/error_log" 2>/dev/null
    exit 1
fi

# The PDF queue writes each job into the PDF folder of the home of the user who printed it.
home=$(getent passwd "$(id -un)" | cut -d: -f6)
Q763_PRINT_PDF_DIR="${home:-/root}/PDF"
export Q763_PRINT_PDF_DIR

"$@"
status=$?
[ "$status" -eq 0 ] || cat "$work/log/error_log" 2>/dev/null
exit "$status"
