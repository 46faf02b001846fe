#!/bin/sh
# Runs a command with a print spooler of its own: a cupsd with its own configuration, spool and log
# folders in a temporary folder, listening only on a socket there (no network port), with one PDF
# queue as its default printer. The command finds it the way every printing client finds a server:
# CUPS_SERVER names the socket (the program's Qt printing reads it as lpstat does). It also gets
# Q763_PRINT_PDF_DIR, the folder the PDF queue writes its file to: a folder in the temporary one, so
# the spooler writes nothing elsewhere (nothing in the user's home). Every job goes to that queue
# whatever default printer the user chose: PRINTER and LPDEST are cleared, and the spooler, its
# tools and the command have a home and XDG folders of their own (support/home_of_its_own.sh) and
# read the printing clients' settings (client.conf, lpoptions) from a folder of the run's own, not
# from the user's home or /etc/cups. Any user may run it: the spooler runs as that user (its filter
# as lp when root starts it). The spooler is stopped when the command ends. The machine's own
# printing system, its queues and its default printer are never touched. Exits 77 (a skipped test)
# when the printing system is not installed; when Debian's package of it (cups, which the test
# packages hold) is installed, a tool not found is a failure that names it. The command is a
# GoogleTest program: the script says how many of its tests ran and fails when none did
# (support/count_tests_run.sh).
#   with_print_queue.sh COMMAND [ARGUMENT...]
set -u

# The spooler's tools where Debian installs them, ahead of the PATH a user has: a desktop PATH
# lacks /usr/sbin, which holds cupsd and lpadmin. The command gets the same PATH (for lpstat).
PATH=/usr/sbin:/usr/bin:/sbin:/bin:$PATH
export PATH
# Turns the PDF the program hands over into the PDF a printer is sent (pages chosen, copies, page
# size): the filter every PDF printer queue runs.
pdftopdf=/usr/lib/cups/filter/pdftopdf
missing=""
for tool in cupsd lpadmin lpstat; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
[ -x "$pdftopdf" ] || missing="$missing $pdftopdf"
if [ -n "$missing" ]; then
    # The second letter of dpkg's abbreviated status is "i" for a package that is installed.
    case "$(dpkg-query -W -f='${db:Status-Abbrev}' cups 2>/dev/null || true)" in
        ?i*)
            echo "the printing system (Debian's package cups) is installed, but these are not found in"
            echo "/usr/sbin, /usr/bin, /sbin, /bin or the PATH:$missing"
            exit 1
            ;;
    esac
    echo "skipped: not installed:$missing"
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
. "$(dirname -- "$0")/home_of_its_own.sh"
. "$(dirname -- "$0")/count_tests_run.sh"
use_home_of_its_own "$work/own" || exit 1
unset PRINTER LPDEST

# The filters run as the spooler's user, who must reach the folders below.
chmod 755 "$work"
mkdir -p "$work/etc/ppd" "$work/spool/tmp" "$work/cache" "$work/state" "$work/log" "$work/pdf" "$work/client"
socket="$work/cups.sock"
# The printing clients' own settings: this spooler's socket and nothing else.
echo "ServerName $socket" >"$work/client/client.conf"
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
# FileDevice lets a queue write its jobs into a file (here, in the run's own PDF folder).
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
FileDevice Yes
EOF
# A printer that takes PDF as it is: the job passes through pdftopdf, as on a PDF printer, and
# nothing else, so the queue's output is the job's PDF.
cat >"$work/pdf-printer.ppd" <<'EOF'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "Q763PDF.PPD"
*Manufacturer: "Test"
*Product: "(PDF File)"
*ModelName: "PDF File"
*ShortNickName: "PDF File"
*NickName: "PDF File"
*ColorDevice: True
*cupsVersion: 2.4
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Page Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize Letter/Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/Letter: "18 36 594 756"
*ImageableArea A4/A4: "18 36 577 806"
*DefaultPaperDimension: Letter
*PaperDimension Letter/Letter: "612 792"
*PaperDimension A4/A4: "595 842"
EOF

cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
spooler=$!
CUPS_SERVER=$socket
CUPS_SERVERROOT=$work/client
export CUPS_SERVER CUPS_SERVERROOT

# Waits (up to a minute, for a busy machine) until the spooler answers; lpstat -r exits 0 whether or
# not it runs, so only its words tell, in English whatever language the user's desktop speaks.
tries=0
until LC_ALL=C LANGUAGE= lpstat -r 2>/dev/null | grep -q "scheduler is running"; do
    tries=$((tries + 1))
    if [ "$tries" -ge 600 ] || ! kill -0 "$spooler" 2>/dev/null; then
        echo "the print spooler did not start:"
        cat "$work/log/cupsd.out" "$work/log/error_log" 2>/dev/null
        exit 1
    fi
    sleep 0.1
done
# The queue writes each job to the same file in the run's PDF folder, in place of the one before.
# lpadmin warns that printer drivers are deprecated; only a failure's words are shown.
Q763_PRINT_PDF_DIR="$work/pdf"
export Q763_PRINT_PDF_DIR
if ! lpadmin -p Q763PDF -E -v "file://$Q763_PRINT_PDF_DIR/job.pdf" -P "$work/pdf-printer.ppd" 2>"$work/log/lpadmin" ||
    ! lpadmin -d Q763PDF 2>>"$work/log/lpadmin"; then
    echo "the PDF queue could not be set up:"
    cat "$work/log/lpadmin" "$work/log/error_log" 2>/dev/null
    exit 1
fi

run_counting_tests "$work" "$@"
status=$?
[ "$status" -eq 0 ] || cat "$work/log/error_log" 2>/dev/null
exit "$status"
