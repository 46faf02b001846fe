#!/bin/sh
# Starts the print spooler with a PDF queue as the default printer, so that the printing tests print
# through the same path as the program does. Prints the folder the queue writes its PDF files to;
# prints nothing (and the printing tests skip) when the spooler cannot be started here.
cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
[ -x "$cupsd" ] || exit 0
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f "$ppd" ] || exit 0
# lpstat -r exits 0 whether or not the scheduler runs: only its words tell.
running() { lpstat -r 2>/dev/null | grep -q "scheduler is running"; }
if ! running; then
  "$cupsd" >/dev/null 2>&1 || exit 0
  i=0
  while ! running && [ $i -lt 300 ]; do sleep 0.2; i=$((i + 1)); done
fi
lpadmin -p Q763PDF -E -v cups-pdf:/ -P "$ppd" >/dev/null 2>&1 || exit 0
lpadmin -d Q763PDF >/dev/null 2>&1 || exit 0
# The PDF queue writes each job into the PDF folder of the home of the user who printed it.
home=$(getent passwd "$(id -un)" | cut -d: -f6)
echo "${home:-/root}/PDF"
