/*
 * Moves the settings file's values between CalcState and the Takeoff and Landing windows. Loading
 * reads the file, pushes the record into both windows' controls, and may show an information box.
 * Saving gathers the controls into SettingsWindowValues and writes them with CalcState. Both paths
 * load the two windows before touching any control. A SettingsFileReports object kept between
 * loads stops one bad file from being reported again.
 */
#include "entry/forms/forms_settings.h"

#include "core/state/number_text.h"
#include "entry/forms/form1l.h"
#include "entry/forms/form1t.h"
#include "platform/message_box.h"
#include "platform/program_end.h"

#include <QCheckBox>
#include <QLineEdit>

#include <cmath>

SettingsWindowValues CollectSettingsWindowValues(const Form1T& t, const Form1L& l) {
    SettingsWindowValues w;
    // Takeoff boxes are indexed by their window number from 1 to 15; slot 0 is neither read nor
    // written here, and the landing boxes below follow the same rule.
    for (int box = 1; box <= 15; ++box) w.takeoffBoxes[box] = t.Text1[box]->text().toStdString();
    w.takeoffAirport = t.TextInfo[1]->text().toStdString();
    w.useProposedWeight = t.CheckWeight[1]->isChecked();
    w.flaps = t.SelectedFlaps();
    w.takeoffAntiIce = t.SelectedAntiIce();
    w.ecs = t.SelectedECS();
    w.takeoffSpoilers = t.SelectedGroundSpoilers();
    w.takeoffAntiSkid = t.SelectedAntiSkid();
    for (int box = 1; box <= 9; ++box) w.landingBoxes[box] = l.Text1[box]->text().toStdString();
    w.landingAirport = l.TextInfo[1]->text().toStdString();
    return w;
}

void ApplySettingsToWindows(const SettingsRecord& r, Form1T& t, Form1L& l) {
    const SettingsWindowValues& w = r.windows;
    for (int box = 1; box <= 15; ++box) t.Text1[box]->setText(QString::fromStdString(w.takeoffBoxes[box]));
    // The mode comes before the chosen SID unit, which is set near the end.
    t.SetObsSIDMode(r.ObsSIDMode);
    t.SetUseProposedWeight(w.useProposedWeight);
    t.SelectFlaps(w.flaps);
    t.SelectAntiIce(w.takeoffAntiIce);
    t.SelectECS(w.ecs);
    t.SelectGroundSpoilers(w.takeoffSpoilers);
    t.SelectAntiSkid(w.takeoffAntiSkid);
    t.SetUseStdFlightPath(r.UseStdFlightPath);
    t.SelectRunwayCondition(r.TORWYcondSel);
    // The increment is rounded to the nearest multiple of 5 kt, with halves rounding up: 12 kt
    // gives floor(2.4 + 0.5) = 2, 7.5 kt gives 2, and -2.5 kt gives 0.
    l.SelectVrefIndex(static_cast<int>(std::floor(r.VrefIncrKts / 5 + 0.5)));
    l.SelectRunwayCondition(r.LDRWYcondSel);
    l.SelectAntiIce(r.LDAntiIceSel);
    l.SelectGroundSpoilers(r.LDGndSpoilersSel);
    l.SelectAntiSkid(r.LDAntiSkidSel);
    for (int box = 1; box <= 9; ++box) l.Text1[box]->setText(QString::fromStdString(w.landingBoxes[box]));
    t.TextInfo[1]->setText(QString::fromStdString(w.takeoffAirport));
    l.TextInfo[1]->setText(QString::fromStdString(w.landingAirport));
    t.ChooseSIDunit(r.SIDunitsPref);
    t.SetDepthText(QString::fromStdString(NumberText(r.TOContamDepthIn)));
    l.SetDepthText(QString::fromStdString(NumberText(r.LDContamDepthIn)));
}

bool SettingsFileReports::NewReport(const SettingsLoad& load) {
    // Any load that is not Partial, missing files included, clears the memory, so the same bad
    // file read afterwards is reported again.
    if (load.state != SettingsFileState::Partial) {
        reported_.reset();
        return false;
    }
    // The key joins the message and the file's bytes, so the same bytes with a different message
    // count as a new report.
    std::string file = load.message + '\n' + load.fileBytes;
    if (reported_ == file) return false;
    reported_ = std::move(file);
    return true;
}

void LoadSettings(CalcState& s, Form1T& t, Form1L& l, MessageBoxes& messages, SettingsFileReports* reports) {
    // Both windows are loaded first because every later step reads or sets their controls.
    t.EnsureLoaded();
    l.EnsureLoaded();
    const SettingsLoad load = LoadSettingsFile(s);
    // The record is applied whatever the load state, so a partial or missing file still sets every
    // control.
    ApplySettingsToWindows(load.record, t, l);
    // Without a SettingsFileReports object, every Partial load is reported.
    const bool report = reports ? reports->NewReport(load) : load.state == SettingsFileState::Partial;
    if (report) messages.Inform(nullptr, QString::fromStdString(load.message));
}

bool SaveSettings(CalcState& s, Form1T& t, Form1L& l, MessageBoxes& messages) {
    t.EnsureLoaded();
    l.EnsureLoaded();
    const WriteResult written = SaveSettingsFile(s, CollectSettingsWindowValues(t, l));
    if (!written.ok) messages.Warn(nullptr, QString::fromStdString(written.message));
    return written.ok;
}

void SaveSettingsAndEnd(CalcState& s, Form1T& t, Form1L& l, MessageBoxes& messages, ProgramEnd& end) {
    // The result is ignored: after a failed write the warning is shown, and the program still
    // ends.
    SaveSettings(s, t, l, messages);
    end.End();
}
