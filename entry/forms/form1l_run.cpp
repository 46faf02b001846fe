// The landing run in the Landing window: the snapshot the run reads and the outcome it shows.
#include "entry/forms/form1l.h"

#include "core/state/codes.h"
#include "entry/forms/form_result_text.h"
#include "output/flight_documents.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRadioButton>

LandingInputs Form1L::Snapshot() const {
    LandingInputs in;
    for (int box = 1; box <= 9; ++box) in.Text1[box] = Text1[box]->text().toStdString();
    // A group without a selected button gives a code outside its range: the run keeps the old code.
    constexpr int NoneSelected = -1;
    in.AntiIce = OptionEAI1->isChecked()   ? EAIoff
                 : OptionEAI2->isChecked() ? EAIcowl
                 : OptionEAI3->isChecked() ? EAIcowlWing
                                           : NoneSelected;
    in.GndSpoilers = OptionSPL1->isChecked() ? 1 : OptionSPL2->isChecked() ? 0 : NoneSelected;
    in.AntiSkid = OptionASK1->isChecked() ? 1 : OptionASK2->isChecked() ? 0 : NoneSelected;
    in.RunwayCondition = Combo1->currentIndex() >= 0 ? Combo1->currentIndex() : s_.LDRWYcondSel;
    in.DepthText = TextDepth1->text().toStdString();
    return in;
}

void Form1L::Apply(const LandingOutcome& outcome) {
    if (outcome.WarningPointSize > 0) {
        QFont font = LabelWarning->font();
        font.setPointSize(outcome.WarningPointSize);
        font.setBold(true);
        LabelWarning->setFont(font);
    }
    ShowRunOutcome(outcome);
}

// "Go": the landing run on the window's inputs, what it shows, and the snapshot the landing document
// prints.
void Form1L::OnGo() {
    const LandingInputs in = Snapshot();
    const LandingOutcome out = RunLanding(in, s_);
    Apply(out);
    s_.LDDocSnapshot = LandingDocSnapshot(in, out, s_);
}
