#!/usr/bin/python3
"""Writes the seven help pages data/dvbh01.hlp .. data/dvbh07.hlp as rich text (Windows-1252), from
the texts below: '# ' starts the page title, '## ' a heading, '- ' a bullet, anything else a paragraph.
Run from the repository root: /usr/bin/python3 tools/helppages/make_help_pages.py
With --check nothing is written: the committed pages must be the ones the texts below give.
"""

import sys

PAGES = {
1: """# Quick Start
The program computes takeoff and landing performance and the weight and balance of the Q763 from the charts of the flight manual. It has three main windows: Takeoff, Landing and Weight & Balance. The menus of each window switch to the others; the window you were in last opens at the next start.
## Entering values
- Type a value into each box and press Enter to move on to the next one; the Up and Down arrow keys move to the previous and the next box.
- The number boxes refuse letters and most signs, however they come (typed with any key combination, pasted or dropped). They take digits, a minus sign where a value may be negative (slope, temperature, the sixth seat and the sixth baggage area of the W&B window, station arms, and in front of the field elevation of a field below sea level) and a point where the value may have decimals.
- The runway length, clearway and proposed weight boxes of the Takeoff window take digits alone. The other boxes of the Takeoff and Landing windows also let a blank and a few signs in, such as ( ) * # : and ;. The seat, baggage and fuel boxes of the W&B window also take : and ;, but no blank.
- On the Takeoff and Landing windows a value is read whole or not at all: at Go, a box in use that holds anything but a plain number ("7 820" or "7;820", say) is listed among the items to check, and nothing is computed. The list names each item as its check calls it, which is not always the caption of the box: the Airport Elevation box of the Takeoff window is listed as "Field Elevation", the Altimeter Setting as "Barometric Pressure", and the Proposed Weight and the Landing Weight as "Weight". On the W&B window a seat or baggage weight that is not a plain number stops Go with a message that names its station.
- A box selects its whole text when you enter it, so a new value replaces the old one.
## Computing
- Press Go. When an input is missing, out of range or not a plain number, the left result box lists, in red, every item to check under "Please check the following:"; nothing is computed until the list is empty.
- Otherwise the two result boxes show the results. The line above them shows in red what limits the weight, a warning, or a result off the chart; on the Takeoff window it says "Weight Not Limited!" in green when nothing limits the weight.
## What is kept
- The inputs and options of the Takeoff and Landing windows are saved when you switch between the windows, before you switch to Weight & Balance, and when you leave the program with Exit.
- The Help menu shows these pages, the terms of use and the About window.
The results support, and never replace, the approved flight manual: the pilot in command checks every input and every result before flight.
""",
2: """# TAKEOFF
## The boxes
- Field elevation (ft; a field below sea level, down to -1500 ft, with a minus sign in front), runway heading (degrees), runway length (ft) and runway slope (%, uphill positive). Below sea level the charts are read at a pressure altitude of 0 ft.
- Altimeter setting: in inches of mercury, or in hectopascals for any value above 100.
- Temperature (degrees C), wind direction (degrees) and wind speed (kt); the program takes the component along the runway.
- Clearway and stopway lengths (ft), and a proposed weight (lb), used when "Use Proposed Weight" is ticked.
## Obstacle or SID
- Choose "Obstacle" to enter the true height and the distance of an obstacle, "SID Gradient" to enter the required departure gradient and the altitude to which it applies, or "Neither".
- The Options menu sets the SID gradient unit (percent or feet per nautical mile) and "Use Standard Flight Path" for the obstacle check.
## Runway condition
- Dry, wet, standing water, slush, loose dry snow, compacted snow or ice. A contaminant depth (inches) is entered for standing water, slush and loose dry snow only.
- A wet or contaminated runway never allows more field-length-limited weight than a drier one.
## Configuration
- Flaps 10 or 20 degrees, engine anti-ice off, cowl only or cowl and wing, ECS on or off, ground spoilers auto or manual, anti-skid on or off.
## Results
- The takeoff weight and what limits it: "Field Length Limited!", "Climb Limited!", "Brake Energy Limited!", "SID Limited!" or "Obstacle Limited!"; "Off the Takeoff Chart!" when the inputs lie outside the charts.
- The speeds V1, VR, V2, Venr, the return Vref, V1mcg and Vmbe; the thrust settings for takeoff, maximum continuous and go-around; the effective runway length, the accelerate-stop and accelerate-go distances and the climb gradients.
- "Effective Runway Length" is the effective runway length the takeoff needs at the weight shown: the length of a balanced runway (one with the same length for accelerating and stopping as for accelerating and going on) on which that takeoff just fits. It is not the physical runway length required; the actual accelerate-stop and accelerate-go distances follow it.
## Airport files
- The File menu saves the airport name and the boxes from field elevation to proposed weight in a file of its own (*.a3c; the extension is added when the name lacks it) and opens it again.
- The file dialog opens in your Documents folder, or in your home folder when there is none; after that it starts at the last airport file chosen in the window.
Some charts of this program are marked supplied: where the flight manual gives no fit of its own, the program uses fits derived from the manual's neighbouring charts. They follow the manual's trends but are not the manual's own data.
""",
3: """# LANDING
## The boxes
- Field elevation, runway heading, length and slope, altimeter setting, temperature, wind direction and speed, as on the Takeoff window.
- The landing weight (lb); a weight of 0 is taken as the maximum landing weight, 75300 lb.
- The File menu opens an airport file saved in the Takeoff window: the airport name and the boxes from field elevation to temperature.
## Options
- Vref + 0, + 5 or + 10 kt, engine anti-ice, ground spoilers and anti-skid.
- The runway condition, with a contaminant depth for standing water, slush and loose dry snow.
- A contaminated runway never allows more landing-distance-limited weight than a wet one, and the wet runway's field-length warning shows on it too.
## Results
- Five limit weights: by landing distance, approach climb, landing climb, tire speed and brake energy.
- The landing distance, the factored distance (the landing distance divided by 0.6), the wet-runway distance (the factored distance times 1.15) and, on a contaminated runway, the contaminated-runway distance.
- The approach and landing climb gradients, Vref, the approach climb speed and the go-around thrust setting.
- The line above the results warns when the weight or a distance exceeds its limit, and says "Off the Landing Chart!" when the inputs lie outside the charts.
""",
4: """# W & B
## Loading
- Type the weight (lb) of each occupied seat and of each baggage area, and the initial, taxi and trip fuel.
- "Fill Seats 170 lb" puts 170 lb in every seat; "Clear All Data" empties the boxes; "Total Weight" adds up the loading.
- Press Go to compute the ramp, takeoff, landing and zero-fuel weights and their centres of gravity in % of the mean aerodynamic chord.
## Limits
- The structural limits are 91400 lb ramp, 91000 lb takeoff, 75300 lb landing and 53500 lb zero-fuel weight. A weight above its limit turns its box red and shows "Warning!" on the CG envelope; a ramp weight above its limit is also said in a message. A zero-fuel CG outside its limits turns the Zero Fuel Weight legend of the envelope red and shows "Warning!"; the boxes keep their colour.
- The CG envelope shows the limits and a marker for each computed weight and CG.
## Configurations
- Two cabin configurations are kept: one you define yourself, and the original one, whose station names and arms are locked.
- The configuration editor sets the basic operating weight and its arm, the names and arms of the stations, and the numbers of seats (1 to 24) and baggage areas (1 to 10).
## Hand-over
- Leaving Weight & Balance for the Takeoff or Landing window after a computation puts the takeoff and landing weights into the weight boxes of those windows. A window whose results were computed for another weight shows them no more, nor their warning, and its printed document holds no computation: press Go there for results of the new weight.
""",
5: """# PRINTING
## Printing a window
- The Print menu of a main window opens "Printing Options"; "Print Screen" prints the image of the window on the system's default printer. There is no choice of printer: set the default printer in the system's printer settings.
## Printing a document
- "Print/Save Output" opens the output editor with the document of the window. Its Print command prints the selected text, or the whole document when nothing is selected. A long print shows its progress; its Cancel ends the print at once, and nothing of it is printed.
## When printing fails
- "Printing Error" means that no default printer was found or that the job could not be started: check that a printer is set up as the default and that it is switched on and connected.
- A job the printing system has accepted may still fail at the printer itself; check the printed page.
""",
6: """# File Saving
## The output editor
- The editor builds the document of the window it was opened from when it opens. Opened again from another window, it builds that window's document; when you have edited the document it asks first.
- Save As writes rich text when the file name ends in "rtf", and plain text for any other name. Saving over an existing file asks first, and a file that cannot be written is reported with the system's reason and left as it was.
- A plain text file keeps only the letters and signs of the Western code page. When the document holds others, Save As asks first whether to save them as "?"; No, the answer Return gives, goes back to the editor and writes nothing. Rich text keeps every character.
- A plain text file may take at most 32 MiB and a rich text file at most 160 MiB, which hold 16 MiB of text in any script, in at most 1,048,576 lines (counted as in the file: a last line break starts no line); a larger document is not saved, and the file stays as it was. Open reads only a file the editor can save again whole under its own name. An edit that would take the document past 1,048,576 lines is not made, and the editor says so.
- Open reads a plain-text or rich-text file; New empties the editor; Delete removes the file in use after you confirm it. New, Open, Exit and the editor's close box first ask whether to save a document you have changed since it was built, opened or saved: Yes opens Save As and goes on once the file is saved; No goes on without it; Cancel keeps the document. A plain text file may be in the Western code page, in UTF-8 or in Unicode (UTF-16, as Windows editors save it).
- A line longer than 16,384 characters is shown over several rows of the editor; it stays one line in the text you save, copy and print, and the keys move and delete in it as in any line.
- Select All, Copy and Paste work on the editor's text; Paste adds a line break after the pasted text.
## The W&B report
- The weight and balance report lists the loading of the last Go beside the weights of that Go; a loading typed since appears once you press Go again. It is also written to the file TempoText.txt in the program folder, replaced each time.
The editor's file dialogs open in your Documents folder, or in your home folder when there is none.
## Leaving the program
- When you leave the program (Exit, or closing its last window) with a document you have changed in the editor since it was built, opened or saved, the program asks first whether to save it. Yes opens Save As, and the program ends once the file is saved; No ends without it; Cancel keeps the program and the document open.
""",
7: """# Airport Database
## Looking up an airport
- Type the airport identifier and choose Search. The report shows the airport's name and place, elevation, magnetic variation, frequencies and fuel, and every runway with its lengths, headings and slopes.
- Choose a runway end in the "Select Runway" list: its elevation (with a minus sign for an airport below sea level), heading, length and slope and the airport name go into the window you came from, with clearway and stopway set to 0 on the Takeoff window. Done keeps them; Cancel puts the window's boxes back as they were.
## The database
- The database comes from the OurAirports data, with the magnetic variation computed from the World Magnetic Model for the database date.
- It is updated from the update server, or from a CD or other medium that holds an update; the update replaces the database only when every new file has been checked, and keeps the old database otherwise.
""",
}


def escape(text):
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 128:
            out.append(ch)
        else:
            out.append("\\'%02x" % ch.encode("cp1252")[0])
    return "".join(out)


def page_rtf(text):
    rtf = ["{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n",
           "{\\colortbl ;\\red0\\green0\\blue128;}\r\n"]
    for line in text.strip().split("\n"):
        if line.startswith("# "):
            rtf.append("\\pard\\sa160\\plain\\f0\\fs28\\b\\cf1 " + escape(line[2:]) + "\\par\r\n")
        elif line.startswith("## "):
            rtf.append("\\pard\\sb120\\sa60\\plain\\f0\\fs22\\b\\cf1 " + escape(line[3:]) + "\\par\r\n")
        elif line.startswith("- "):
            rtf.append("\\pard\\li360\\fi-240\\sa40\\plain\\f0\\fs20 \\'95  " + escape(line[2:]) + "\\par\r\n")
        else:
            rtf.append("\\pard\\sb60\\sa60\\plain\\f0\\fs20 " + escape(line) + "\\par\r\n")
    rtf.append("}")
    return "".join(rtf).encode("cp1252")


def main(argv):
    check = argv == ["--check"]
    if argv and not check:
        sys.exit("usage: make_help_pages.py [--check]")
    stale = []
    for number, text in PAGES.items():
        name = "data/dvbh%02d.hlp" % number
        page = page_rtf(text)
        if check:
            with open(name, "rb") as f:
                if f.read() != page:
                    stale.append(name)
        else:
            with open(name, "wb") as f:
                f.write(page)
    if stale:
        sys.exit("not the pages the generator writes (run it without --check): " + ", ".join(stale))


if __name__ == "__main__":
    main(sys.argv[1:])
