// The Weight & Balance window: the seat, baggage and fuel loading on the left, the CG envelope in the
// middle with the seat map beside it, the fuel and result weights below, and the buttons. The station
// rows sit on one panel that scrolls when they need more height than the window has. The layout and
// the envelope come from plain geometry in twips; this class only places and paints what it gets.
#pragma once

#include "core/state/calc_state.h"
#include "wb/envelope_geometry.h"
#include "wb/wb_config_file.h"
#include "wb/wb_field_entry.h"
#include "wb/wb_layout.h"
#include "wb/wb_run.h"

#include <QGroupBox>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <optional>

class FormWBconfig;
class MessageBoxes;
class ProgramEnd;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QScrollBar;

// The envelope frame: a white frame whose caption names the configuration, painting the envelope,
// the weight lines, markers and legends of the last drawing at their twip positions. What falls
// outside the frame is cut off.
class EnvelopeFrame : public QGroupBox {
public:
    explicit EnvelopeFrame(QWidget* parent);

    void SetOutline(const EnvelopeOutline& outline);
    void SetWeights(const EnvelopeWeights& weights);
    // Colour of a legend line (1..3), as the run marks it.
    void SetLegendColour(int legend, QColor colour);

    const EnvelopeOutline& Outline() const { return outline_; }
    const EnvelopeWeights& Weights() const { return weights_; }
    QColor LegendColour(int legend) const { return legendColour_[legend]; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    EnvelopeOutline outline_{};
    EnvelopeWeights weights_{};
    std::array<QColor, 4> legendColour_{};
};

class Form1WB : public QMainWindow {
    Q_OBJECT

public:
    Form1WB(CalcState& s, MessageBoxes& messages, ProgramEnd& end, QWidget* parent = nullptr);
    ~Form1WB() override;

    // Controls, named as the rest of the program knows them. Arrays are indexed from 1.
    QScrollArea* ScrollFrame1 = nullptr;  // the scrolling view holding Frame1
    QScrollBar* VScroll1 = nullptr;       // its vertical bar
    QWidget* Frame1 = nullptr;
    QGroupBox* FrameLoad1 = nullptr;
    QGroupBox* FrameBags1 = nullptr;
    QGroupBox* FrameFuel1 = nullptr;
    QGroupBox* FrameWeights1 = nullptr;
    QGroupBox* FrameBOW = nullptr;  // never shown
    EnvelopeFrame* FrameCGenv1 = nullptr;
    std::array<QLabel*, 25> LabelSeat1{};
    std::array<QLineEdit*, 25> TextSeat1{};
    std::array<QLabel*, 11> LabelBagg1{};
    std::array<QLineEdit*, 11> TextBagg1{};
    std::array<QLabel*, 6> LabelFuel{};    // LabelFuel1..LabelFuel5
    std::array<QLineEdit*, 6> TextFuel{};  // TextFuel1..TextFuel5; 4 and 5 are never shown
    std::array<QLabel*, 4> Label{};        // Label0..Label3 of the weight frame
    QLineEdit* TextRmpW = nullptr;
    QLineEdit* TextTOW = nullptr;
    QLineEdit* TextLndW = nullptr;
    QLineEdit* TextZFW = nullptr;
    QLineEdit* TextBOW = nullptr;
    QLineEdit* TextBOWarm = nullptr;
    QLabel* LabelWarning = nullptr;
    QPushButton* Command170All = nullptr;
    QPushButton* CommandClear1 = nullptr;
    QPushButton* CommandGo1 = nullptr;
    QLabel* Image3 = nullptr;  // the maker's logo
    QLabel* Image4 = nullptr;  // the cabin's seat map
    // The menu bar, in its order. The output, print, editor and help items are disabled until their
    // windows are part of the program.
    QAction* MnuFileSaveOutput = nullptr;
    QAction* MnuFilePrint = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuTakeoff = nullptr;
    QAction* mnuLanding = nullptr;
    QAction* mnuWBconfig = nullptr;
    QAction* MnuTotalWeight = nullptr;
    QAction* mnuSelectConfigurationUserDefined = nullptr;
    QAction* mnuSelectConfigurationOriginal = nullptr;  // always disabled; checked while configuration 2 is in use
    QAction* mnuHelpUsingWB = nullptr;
    QAction* mnuHelpLicense = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // True while the envelope legends show " - " in place of values; cleared by each drawing.
    bool WBfresh = true;
    // The CGs, rounded to a tenth, at which the last drawing placed the markers.
    double TOWpercMAC = 0;
    double LDWpercMAC = 0;
    double ZFWpercMAC = 0;

    // Lays the window out for the station counts CalcState holds and draws the envelope.
    void MakeWBFormsMedium();
    // The envelope outline for the frame's size.
    void DrawEnvelop1();
    // The weight lines, markers and legends for the results CalcState holds; the basic operating
    // weight line follows the BOW box.
    void DrawWeightLines1();

    // The window as the commands read it, and what a command's outcome shows.
    WBInputs Snapshot() const;
    void Apply(const WBOutcome& outcome);

    // The layout last applied.
    const WBFormLayout& Layout() const { return layout_; }

    // The box of the loading a widget is (nothing for other widgets), and the widget of a focus target
    // (null for nowhere).
    std::optional<WBBox> BoxOf(const QObject* widget) const;
    QWidget* WidgetOf(WBFocusTarget target) const;
    // Moves the focus as the key does from `box`; a target that cannot take the focus leaves it.
    void MoveFocus(WBBox box, WBMoveKey key);

    // "W&&B &Configuration": the configuration editor opened over this window (OpenWBconfig in
    // wb/form_wb_config.h says what it does first).
    void OpenWBconfig();
    // The configuration editor while it is open, else null.
    FormWBconfig* WBconfigEditor() const;
    // The results of the last run taken away (ClearWBResults), once the configuration changed.
    void ClearResults();
    // The window read again from the configuration in use and laid out for its counts.
    void SpremiWBFormu();
    // What a configuration fill writes into this window: fuel, station names and station weights.
    void ShowFill(const WBFillTexts& fill);

signals:
    // The user closed the window; it is hidden now, and the program decides whether that ends it.
    void ClosedByUser();
    // "E&xit", "&Takeoff" and "&Landing" were chosen; the program leaves the window.
    void ExitChosen();
    void TakeoffChosen();
    void LandingChosen();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void FormLoad();
    void FillSeats170();
    void LoadConfiguration();
    void OnGo();
    void OnTotalWeight();
    void OnClear();
    void BuildMenus();
    void ShowConfigChoice();
    void OnUserDefined();

    CalcState& s_;
    MessageBoxes& messages_;
    ProgramEnd& end_;
    QObject* keys_ = nullptr;  // the loading boxes' key handling
    WBFormLayout layout_;
    QPointer<FormWBconfig> wbConfig_;
};
