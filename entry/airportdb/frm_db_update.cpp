/*
 * Builds the fixed-size update window and runs each of its three steps (online check, online
 * update, import from a CD) under the hourglass pointer. Each step returns an UpdateOutcome, and
 * Apply turns it into effects: it may enable "Update", show each message, and close the window.
 * OpenDbUpdate keeps one window at a time in a static guarded pointer. A second call brings that
 * window forward instead of building another, unless the window has already been unloaded.
 */
#include "entry/airportdb/frm_db_update.h"

#include "installation_values.h"
#include "platform/curl_http_get.h"
#include "platform/message_box.h"
#include "platform/twips.h"
#include "platform/wait_cursor.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// The window is 6300 x 3045 inside its frame: a frame and title bar taken off that size would cut
// the Cancel button (it reaches down to 2895) in half.
constexpr int ClientWidthTwips = 6300;
constexpr int ClientHeightTwips = 3045;

// Every geometry in this file is given in twips and converted to pixels only here.
int Px(int twips) { return TwipsToPixels(twips); }

void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

QFont SansFont(bool bold) {
    QFont f("MS Sans Serif");
    f.setPointSizeF(9.75);
    f.setBold(bold);
    return f;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// Function-local static; the QPointer turns null by itself once the window object is deleted.
QPointer<FrmDbUpdate>& OpenWindow() {
    static QPointer<FrmDbUpdate> open;
    return open;
}

}  // namespace

FrmDbUpdate::FrmDbUpdate(CalcState& s, MessageBoxes& messages, UpdateSources sources, InstallFileOps& ops)
    : QWidget(nullptr, Qt::Window), s_(s), messages_(messages), sources_(std::move(sources)), ops_(ops) {
    setObjectName("FrmDbUpdate");
    setWindowTitle("Database Update");
    // The client area is fixed, so the window cannot be resized and the twip layout below always
    // fits.
    setFixedSize(Px(ClientWidthTwips), Px(ClientHeightTwips));

    CmndCheck = Button(this, "CmndCheck", "Check for available updates online");
    CmndCheck->setFont(SansFont(false));
    Place(CmndCheck, 1163, 120, 3975, 435);

    CmndUpdate = Button(this, "CmndUpdate", "Update");
    CmndUpdate->setFont(SansFont(true));
    Place(CmndUpdate, 1793, 650, 2715, 435);

    CmndFromCD = Button(this, "CmndFromCD", "Import files from a CD");
    CmndFromCD->setFont(SansFont(false));
    Place(CmndFromCD, 1950, 1500, 2400, 350);

    Label1 = new QLabel(UpdateText::Updating, this);
    Label1->setObjectName("Label1");
    Label1->setFont(SansFont(true));
    Label1->setStyleSheet("color: #800000;");
    Place(Label1, 1853, 2220, 2595, 255);

    CmndCancel = Button(this, "CmndCancel", "Cancel");
    Place(CmndCancel, 4800, 2520, 1275, 375);

    connect(CmndCheck, &QPushButton::clicked, this, &FrmDbUpdate::Check);
    connect(CmndUpdate, &QPushButton::clicked, this, &FrmDbUpdate::Update);
    connect(CmndFromCD, &QPushButton::clicked, this, &FrmDbUpdate::FromCD);
    connect(CmndCancel, &QPushButton::clicked, this, &FrmDbUpdate::close);

    // Load.
    CmndUpdate->setEnabled(false);
    // The label holds text only while RunWithLabel runs a step; the check step never shows it.
    Label1->clear();
}

// "Update" is only ever enabled here, never disabled again. The messages come before any close, so
// they appear while the window is still open.
void FrmDbUpdate::Apply(const UpdateOutcome& outcome) {
    if (outcome.enableUpdate) CmndUpdate->setEnabled(true);
    for (const std::string& m : outcome.messages) messages_.Inform(this, QString::fromStdString(m));
    if (outcome.closeWindow) close();
}

void FrmDbUpdate::Check() {
    UpdateOutcome outcome;
    {
        // The scope ends the hourglass before Apply shows messages.
        WaitCursor wait;
        outcome = CheckOnline(s_, sources_);
    }
    Apply(outcome);
}

void FrmDbUpdate::Update() {
    RunWithLabel([this] { return UpdateOnline(s_, sources_, ops_); });
}

void FrmDbUpdate::FromCD() {
    RunWithLabel([this] { return ImportFromMedium(s_, sources_, ops_); });
}

void FrmDbUpdate::RunWithLabel(const std::function<UpdateOutcome()>& step) {
    UpdateOutcome outcome;
    {
        WaitCursor wait;
        // The step blocks the window; the label is drawn now, before it starts.
        Label1->setText(UpdateText::Updating);
        Label1->repaint();
        outcome = step();
        // Cleared inside the scope, so the label is already empty when the outcome's messages
        // appear.
        Label1->clear();
    }
    Apply(outcome);
}

void FrmDbUpdate::closeEvent(QCloseEvent* event) {
    // Set for every close path (Cancel, the close box, or Apply), before Qt deletes the window.
    unloaded_ = true;
    event->accept();
}

FrmDbUpdate* OpenDbUpdate(CalcState& s, MessageBoxes& messages, const UpdateSources& sources, InstallFileOps& ops) {
    QPointer<FrmDbUpdate>& open = OpenWindow();
    // With WA_DeleteOnClose the deletion comes after the close, so the pointer can still be set
    // for a window that is already closed; Unloaded tells that case apart.
    if (open && !open->Unloaded()) {
        open->raise();
        open->activateWindow();
        return open.data();
    }
    auto* window = new FrmDbUpdate(s, messages, sources, ops);
    window->setAttribute(Qt::WA_DeleteOnClose);
    open = window;
    window->show();
    return window;
}

FrmDbUpdate* OpenDbUpdate(CalcState& s, MessageBoxes& messages) {
    // Static, so they outlive every window. The window keeps a reference to `ops`, and its copy of
    // `sources` points at `http`.
    static CurlHttpGet http;
    static InstallFileOps ops;
    UpdateSources sources;
    sources.http = &http;
    sources.serverUrl = Installation::UpdateServerURL;
    return OpenDbUpdate(s, messages, sources, ops);
}
