// The database update window: the online check, the online update and the import from a CD. It is
// shown modeless and leaves its caller enabled; only one is open at a time. Every step blocks the
// window while it runs, with the hourglass pointer.
#pragma once

#include "core/state/calc_state.h"
#include "entry/airportdb/db_update.h"

#include <QWidget>

#include <functional>

class MessageBoxes;
class QLabel;
class QPushButton;

class FrmDbUpdate : public QWidget {
    Q_OBJECT

public:
    // Creates the window and runs its load ("Update" disabled, the label empty). `ops` carries out
    // the file steps of an install.
    FrmDbUpdate(CalcState& s, MessageBoxes& messages, UpdateSources sources, InstallFileOps& ops);

    QPushButton* CmndCheck = nullptr;
    QPushButton* CmndUpdate = nullptr;
    QPushButton* CmndFromCD = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* CmndCancel = nullptr;

    void Check();
    void Update();
    void FromCD();

    // True once the window has been unloaded (by Cancel, its close box, or a step that ends it).
    bool Unloaded() const { return unloaded_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Apply(const UpdateOutcome& outcome);
    // Runs a step that installs, with "Updating, please wait..." shown while it runs.
    void RunWithLabel(const std::function<UpdateOutcome()>& step);

    CalcState& s_;
    MessageBoxes& messages_;
    UpdateSources sources_;
    InstallFileOps& ops_;
    bool unloaded_ = false;
};

// The entry point of the update menu items: opens the update window with the installation's update
// server and the system's mount list, or brings the one already open to the front. The window
// deletes itself when it is unloaded.
FrmDbUpdate* OpenDbUpdate(CalcState& s, MessageBoxes& messages);
// The same with other sources and file steps (tests).
FrmDbUpdate* OpenDbUpdate(CalcState& s, MessageBoxes& messages, const UpdateSources& sources, InstallFileOps& ops);
