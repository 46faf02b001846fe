/*
 * Saves and loads the settings file as one fixed sequence of items. `VisitSettingsItems` fixes
 * that order once. `ItemWriter` collects values for `WriteItems`, and `ItemReader` pulls them back
 * from `InputItems` in the same order, so both sides stay aligned. Saving goes through
 * `RecordForSave`, which also updates `CalcState`. Loading runs `ReadSettingsRecord`, which clamps
 * codes through `KeepCodesInRange`, and then `ApplyRecordToState`. A file that is missing,
 * unreadable or cut short still yields a full record, with defaults in place of what could not be
 * read.
 */
#include "core/app/settings_file.h"

#include "core/app/program_folder.h"
#include "core/state/number_text.h"

#include <limits>
#include <vector>

namespace {

// The one order of the 66 items, for writing and reading alike. `io` is a writer that appends each
// value or a reader that fills it from the file; a constant item is written as given and read as text
// and dropped.
template <typename Io>
void VisitSettingsItems(Io& io, SettingsRecord& r) {
    // The window values are written from, and read into, the record itself through this alias.
    SettingsWindowValues& w = r.windows;
    io.Boolean(r.SettingsFlag1);                   // 1
    io.Boolean(r.ShowTermsForm);                   // 2
    io.Integer(r.PageNum);                         // 3
    io.String(r.CurrentMode);                      // 4
    // For a dropped item, the writer stores the given value and the reader only consumes one item
    // of text, so the record keeps its default here.
    io.Dropped(ItemValue{r.InvertColors});         // 5: night colours are never restored
    io.Dropped(ItemValue{0LL});                    // 6
    io.Dropped(ItemValue{0LL});                    // 7
    io.Dropped(ItemValue{0LL});                    // 8
    io.Dropped(ItemValue{std::string("item 9")});  // 9
    io.Dropped(ItemValue{std::string("Takeoff Text")});  // 10
    // Boxes are numbered from 1, so index 0 is never stored.
    for (int box = 1; box <= FieldCountTOValue; ++box) io.String(w.takeoffBoxes[box]);  // 11-23
    // Boxes 14 and 15 are stored a second time as separate items, so takeoffBoxes needs at least
    // 16 entries.
    io.String(w.takeoffBoxes[14]);                 // 24: clearway
    io.String(w.takeoffBoxes[15]);                 // 25: stopway
    // `ObsSIDMode` is written as a double but read with the integer reader.
    io.DoubleReadAsInteger(r.ObsSIDMode);          // 26
    // The tick is stored as the number 1 or 0, not as a boolean item.
    io.Flag(w.useProposedWeight);                  // 27
    io.Dropped(ItemValue{std::string("Takeoff Config")});  // 28
    io.Integer(w.flaps);                           // 29
    io.Integer(w.takeoffAntiIce);                  // 30
    io.Integer(w.ecs);                             // 31
    io.Integer(w.takeoffSpoilers);                 // 32
    io.Integer(w.takeoffAntiSkid);                 // 33
    io.Integer(r.UseStdFlightPath);                // 34
    io.Dropped(ItemValue{std::string("-Contam TO:-")});  // 35
    io.Integer(r.TORWYcondSel);                    // 36
    io.Dropped(ItemValue{std::string("-ABCDEFG1-")});    // 37
    io.Dropped(ItemValue{std::string("Landing Data")});  // 38
    io.Dropped(ItemValue{std::string("-ABCDEFG2-")});    // 39
    io.Dropped(ItemValue{std::string("------------")});  // 40
    io.DoubleReadAsInteger(r.VrefIncrKts);         // 41
    io.Dropped(ItemValue{std::string("-ABCDEFG3-")});    // 42
    io.Dropped(ItemValue{std::string("-Land Contam-")});  // 43
    io.Integer(r.LDRWYcondSel);                    // 44
    io.Dropped(ItemValue{std::string("-Land AIS-")});    // 45
    io.Integer(r.LDAntiIceSel);                    // 46
    io.Dropped(ItemValue{std::string("-Land SPL-")});    // 47
    io.Integer(r.LDGndSpoilersSel);                // 48
    io.Dropped(ItemValue{std::string("-Land ASKL-")});   // 49
    io.Integer(r.LDAntiSkidSel);                   // 50
    io.Dropped(ItemValue{std::string("Landing Textboxes")});  // 51
    for (int box = 1; box <= FieldCountLDValue; ++box) io.String(w.landingBoxes[box]);  // 52-60
    io.String(w.takeoffAirport);                   // 61
    io.String(w.landingAirport);                   // 62
    io.String(r.LastArptID);                       // 63
    io.Boolean(r.SIDunitsPref);                    // 64
    io.Double(r.TOContamDepthIn);                  // 65
    io.Double(r.LDContamDepthIn);                  // 66
}

// Appends each value as an `ItemValue` in visit order. `Integer` widens to long long, and
// `Dropped` stores the given constant unchanged.
class ItemWriter {
public:
    void Boolean(bool v) { items.emplace_back(v); }
    void Integer(int v) { items.emplace_back(static_cast<long long>(v)); }
    void Flag(bool v) { items.emplace_back(v ? 1LL : 0LL); }
    void String(const std::string& v) { items.emplace_back(v); }
    void Double(double v) { items.emplace_back(v); }
    void DoubleReadAsInteger(double v) { items.emplace_back(v); }
    void Dropped(const ItemValue& v) { items.push_back(v); }

    std::vector<ItemValue> items;
};

// Reads each item into its value; once an item is missing or of the wrong type, the reader stops
// and every later value keeps its default.
class ItemReader {
public:
    explicit ItemReader(std::string_view bytes) : in(bytes) {}

    // Each reader method assigns only when the item was read; otherwise the field keeps the value
    // the record was built with.
    void Boolean(bool& v) {
        if (auto x = in.Boolean()) v = *x;
    }
    void Integer(int& v) {
        if (auto x = in.Integer()) v = Narrow(*x);
    }
    // A stored 1 ticks the box; any other number unticks it.
    void Flag(bool& v) {
        if (auto x = in.Integer()) v = *x == 1;
    }
    void String(std::string& v) {
        if (auto x = in.String()) v = std::move(*x);
    }
    void Double(double& v) {
        if (auto x = in.Double()) v = *x;
    }
    // A code written as a number with a point and read back as a whole number.
    void DoubleReadAsInteger(double& v) {
        // A stored 10 becomes 10.0. An out-of-int value becomes INT_MIN as a double, which
        // `KeepCodesInRange` rejects for `VrefIncrKts` because only 0, 5 and 10 pass.
        if (auto x = in.Integer()) v = static_cast<double>(Narrow(*x));
    }
    // Consumes the item without keeping it, so that the following items line up with their fields.
    void Dropped(const ItemValue&) { in.Text(); }

    InputItems in;

private:
    // A whole number too large for an int becomes one no range accepts, so it takes the default.
    static int Narrow(long long x) {
        // For example, 3000000000 exceeds INT_MAX (2147483647) and becomes INT_MIN.
        if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max()) {
            return std::numeric_limits<int>::min();
        }
        return static_cast<int>(x);
    }
};

// Exact equality works here because the codes come back from the file as whole numbers through
// `DoubleReadAsInteger`.
bool IsOneOf(double v, std::initializer_list<double> allowed) {
    for (double a : allowed) {
        if (v == a) return true;
    }
    return false;
}

template <typename T>
void KeepIn(T& v, int lowest, int highest, T fallback) {
    // The bounds are inclusive: for example, an ecs of 2, checked against 0..1, falls back to the
    // default.
    if (v < lowest || v > highest) v = fallback;
}

std::string PartialMessage(const std::string& fileName, const ItemReadError& error) {
    const std::string item = std::to_string(error.itemNumber);
    // A short file is reported as ending before the item; any other failure names the expected and
    // the found kind.
    const std::string why = error.found == "the end of the file"
                                ? "it ends before item " + item
                                : "item " + item + " should be " + error.expected + " but is " + error.found;
    return "The settings file " + fileName + " could not be read completely (" + why +
           "). Default values are used from there on.";
}

}  // namespace

SettingsRecord RecordForSave(CalcState& s, const SettingsWindowValues& windows) {
    // The live state is changed too. The saved page is always 1, and the take-off selections from
    // the windows are copied into `CalcState` before the record is filled.
    s.PageNum = 1;
    s.UseProposedWt = windows.useProposedWeight ? 1 : 0;
    s.TOAntiIceSel = static_cast<Integer>(windows.takeoffAntiIce);
    s.TOGndSpoilersSel = static_cast<Integer>(windows.takeoffSpoilers);
    s.TOAntiSkidSel = static_cast<Integer>(windows.takeoffAntiSkid);

    SettingsRecord r;
    r.SettingsFlag1 = s.SettingsFlag1;
    r.ShowTermsForm = s.ShowTermsForm;
    r.PageNum = s.PageNum;
    r.CurrentMode = s.CurrentMode;
    r.InvertColors = s.InvertColors;
    r.windows = windows;
    r.ObsSIDMode = s.ObsSIDMode;
    r.UseStdFlightPath = s.UseStdFlightPath;
    r.TORWYcondSel = s.TORWYcondSel;
    r.VrefIncrKts = s.VrefIncrKts;
    r.LDRWYcondSel = s.LDRWYcondSel;
    r.LDAntiIceSel = s.LDAntiIceSel;
    r.LDGndSpoilersSel = s.LDGndSpoilersSel;
    r.LDAntiSkidSel = s.LDAntiSkidSel;
    r.LastArptID = s.LastArptID;
    r.SIDunitsPref = s.SIDunitsPref;
    r.TOContamDepthIn = s.TOContamDepthIn;
    r.LDContamDepthIn = s.LDContamDepthIn;
    return r;
}

std::string SettingsFileBytes(const SettingsRecord& record) {
    // `VisitSettingsItems` takes a non-const record because the reader fills it, so the writer
    // works on a copy.
    SettingsRecord copy = record;
    ItemWriter writer;
    VisitSettingsItems(writer, copy);
    return WriteItems(writer.items);
}

WriteResult SaveSettingsFile(CalcState& s, const SettingsWindowValues& windows) {
    const SettingsRecord record = RecordForSave(s, windows);
    // `ResolveInFolder` reuses an existing settings file whatever the case of its name, else
    // creates AppPath/`SettingsFileName`.
    return WriteFileAtomically(ResolveInFolder(s.AppPath, SettingsFileName), SettingsFileBytes(record));
}

void KeepCodesInRange(SettingsRecord& r) {
    // A default-constructed record supplies every fallback value.
    const SettingsRecord d;
    SettingsWindowValues& w = r.windows;
    const SettingsWindowValues& dw = d.windows;
    // Any mode other than the two input windows names the Weight & Balance window.
    if (r.CurrentMode != "Takeoff" && r.CurrentMode != "Landing") r.CurrentMode = "WB";
    KeepIn(r.PageNum, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max(), d.PageNum);
    // `ObsSIDMode` and `VrefIncrKts` are checked against exact allowed values, not ranges.
    if (!IsOneOf(r.ObsSIDMode, {ObsSIDNone, ObsSIDModeSID, ObsSIDModeObstacle})) r.ObsSIDMode = d.ObsSIDMode;
    KeepIn(w.flaps, Flaps10, Flaps20, dw.flaps);
    KeepIn(w.takeoffAntiIce, EAIoff, EAIcowlWing, dw.takeoffAntiIce);
    KeepIn(w.ecs, 0, 1, dw.ecs);
    KeepIn(w.takeoffSpoilers, 0, 1, dw.takeoffSpoilers);
    KeepIn(w.takeoffAntiSkid, 0, 1, dw.takeoffAntiSkid);
    KeepIn(r.UseStdFlightPath, 0, 1, d.UseStdFlightPath);
    KeepIn(r.TORWYcondSel, Dry, Ice, d.TORWYcondSel);
    if (!IsOneOf(r.VrefIncrKts, {0, 5, 10})) r.VrefIncrKts = d.VrefIncrKts;
    KeepIn(r.LDRWYcondSel, Dry, Ice, d.LDRWYcondSel);
    KeepIn(r.LDAntiIceSel, EAIoff, EAIcowlWing, d.LDAntiIceSel);
    KeepIn(r.LDGndSpoilersSel, 0, 1, d.LDGndSpoilersSel);
    KeepIn(r.LDAntiSkidSel, 0, 1, d.LDAntiSkidSel);
}

SettingsLoad ReadSettingsRecord(std::string_view fileBytes) {
    SettingsLoad load;
    ItemReader reader(fileBytes);
    VisitSettingsItems(reader, load.record);
    // Values read before the failing item are kept; only later ones stay at their defaults.
    if (reader.in.Failed()) {
        load.state = SettingsFileState::Partial;
        load.message = PartialMessage(SettingsFileName, *reader.in.Error());
    }
    // The range check runs after a partial read as well, over read values and defaults alike.
    KeepCodesInRange(load.record);
    return load;
}

void ApplyRecordToState(const SettingsRecord& r, CalcState& s) {
    s.SettingsFlag1 = r.SettingsFlag1;
    s.ShowTermsForm = r.ShowTermsForm;
    s.PageNum = static_cast<Integer>(r.PageNum);
    s.CurrentMode = r.CurrentMode;
    s.ObsSIDMode = r.ObsSIDMode;
    s.UseProposedWt = r.windows.useProposedWeight ? 1 : 0;
    s.TOAntiIceSel = static_cast<Integer>(r.windows.takeoffAntiIce);
    s.TOGndSpoilersSel = static_cast<Integer>(r.windows.takeoffSpoilers);
    s.TOAntiSkidSel = static_cast<Integer>(r.windows.takeoffAntiSkid);
    s.UseStdFlightPath = static_cast<Integer>(r.UseStdFlightPath);
    // Derived as the opposite of `UseStdFlightPath`: 1 gives 0, and 0 gives 1.
    s.NonStdFlightPath = r.UseStdFlightPath == 1 ? 0 : 1;
    s.TORWYcondSel = static_cast<Integer>(r.TORWYcondSel);
    s.VrefIncrKts = r.VrefIncrKts;
    s.LDRWYcondSel = static_cast<Integer>(r.LDRWYcondSel);
    s.LDAntiIceSel = static_cast<Integer>(r.LDAntiIceSel);
    s.LDGndSpoilersSel = static_cast<Integer>(r.LDGndSpoilersSel);
    s.LDAntiSkidSel = static_cast<Integer>(r.LDAntiSkidSel);
    s.LastArptID = r.LastArptID;
    s.SIDunitsPref = r.SIDunitsPref;
    s.TOContamDepthIn = r.TOContamDepthIn;
    s.LDContamDepthIn = r.LDContamDepthIn;
}

SettingsLoad LoadSettingsFile(CalcState& s) {
    SettingsLoad load;
    const auto file = FindInFolder(s.AppPath, SettingsFileName);
    // A missing file gets no message, and the state still receives the defaults below.
    if (!file) {
        load.state = SettingsFileState::Missing;
    } else if (auto bytes = ReadWholeFile(*file)) {
        load = ReadSettingsRecord(*bytes);
        // The raw bytes are kept only when the read was partial.
        if (load.state == SettingsFileState::Partial) load.fileBytes = std::move(*bytes);
    } else {
        // An unreadable file, for example one over `SmallFileMaxBytes` or one that is not a
        // regular file, counts as partial with every value at its default.
        load.state = SettingsFileState::Partial;
        load.message = "The settings file " + std::string(SettingsFileName) +
                       " could not be read. Default values are used.";
    }
    // This runs in every branch, so `CalcState` always receives a complete record.
    ApplyRecordToState(load.record, s);
    return load;
}
