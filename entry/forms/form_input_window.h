// What the Takeoff and Landing windows share: the background frame with the designed twips layout,
// the identification strip, the airport box, the runway-condition list with its depth box, the
// warning, the two result boxes, "Go", "Clear Form" and the copy button, the key filters and focus
// orders of the input boxes, the minimum size, and closing by hiding (the program then decides
// whether closing this window ends it).
#pragma once

#include "core/state/calc_state.h"
#include "entry/forms/form_result_text.h"
#include "entry/forms/input_keys.h"
#include "platform/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>

#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <vector>

class ProgramEnd;
class QAction;
class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class FormInputWindow : public QMainWindow {
    Q_OBJECT

public:
    QFrame* Frame0 = nullptr;              // borderless background frame holding every control
    QLabel* LabelIdent1 = nullptr;
    std::array<QLineEdit*, 2> TextInfo{};  // element 1: airport name and location
    QComboBox* Combo1 = nullptr;           // runway condition, in RWYcondCode order
    QLineEdit* TextDepth1 = nullptr;       // contaminant depth (in)
    QLabel* LabelWarning = nullptr;
    QPlainTextEdit* TextOutputA = nullptr;
    QPlainTextEdit* TextOutputB = nullptr;
    QPushButton* CommandGo1 = nullptr;
    QPushButton* CommandClear1 = nullptr;

    // Menu items both windows have. Items whose windows are not part of the program yet are disabled.
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* MnuFileSaveOutput = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuTakeoff = nullptr;
    QAction* mnuLanding = nullptr;
    QAction* mnuWB = nullptr;
    QAction* mnuHelpMainHelp = nullptr;
    QAction* mnuHelpLicense = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // Input box `box` of this window (Text1(box)); null outside the window's boxes.
    virtual QLineEdit* Box(int box) const = 0;

    // The window whose boxes 1 to 8 (airport, runway and weather) the copy button takes.
    void SetCopySource(const FormInputWindow* source) { copySource_ = source; }

    // Empties the runway-condition list and fills it with the seven conditions in code order; the
    // list then shows "Dry Runway".
    void UpdateCombo1();

    // Empties both result boxes and the warning: what they showed belongs to inputs no longer there.
    // The window's document then prints no run either, until the next Go.
    void ClearResults();

    // What the result boxes and the warning show, with the run they belong to (the weight it was
    // computed for and the snapshot the window's document prints). A dialog that changes the inputs
    // and so empties the results keeps this first, and puts it back when it puts the inputs back.
    struct ShownResults {
        QString outputA;
        QString outputB;
        QPalette outputAPalette;
        QString warning;
        QPalette warningPalette;
        std::optional<QString> resultsWeight;
        FlightDocSnapshot document;
    };
    ShownResults KeepShownResults() const;
    void PutBackShownResults(const ShownResults& shown);

    // The weight box: the proposed takeoff weight (box 13) or the landing weight (box 9).
    QLineEdit* WeightBox() const;
    // A weight handed over from Weight & Balance goes into the weight box; results the window shows of
    // another weight are emptied, so that no result stands beside a weight it was not computed for.
    void TakeHandedOverWeight(const QString& weight);

    // The smallest client size the window keeps, in twips.
    virtual TwipRect MinimumSizeTwips() const = 0;

    // Unloading hides the window and lets what it showed go; the next EnsureLoaded (the settings file
    // reaching the window) runs its load handler again: the recorded position and every default.
    void Unload();
    void EnsureLoaded();
    bool Loaded() const { return loaded_; }

    // A box with its caption on the left and its unit on the right, one row of a frame.
    struct BoxRow {
        int box;
        const char* caption;
        const char* unit;
        long top;  // of the box, in the frame
    };

signals:
    // The user closed the window; it is hidden now, and the program decides whether that ends it.
    void ClosedByUser();
    // "E&xit" was chosen.
    void ExitChosen();

protected:
    // What a run's outcome shows, the same for both runs: the boxes it rewrote, the two result boxes
    // and the colour of the first, the warning and its colour, the focus on box 1.
    template <typename Outcome>
    void ShowRunOutcome(const Outcome& outcome) {
        for (std::size_t box = 1; box < outcome.NewBoxText.size(); ++box) {
            QLineEdit* edit = Box(static_cast<int>(box));
            if (outcome.NewBoxText[box] && edit) edit->setText(QString::fromStdString(*outcome.NewBoxText[box]));
        }
        TextOutputA->setPlainText(BoxText(outcome.OutputA));
        SetTextColour(TextOutputA, QPalette::Text, outcome.OutputAColour);
        TextOutputB->setPlainText(BoxText(outcome.OutputB));
        ShowWarning(QString::fromStdString(outcome.Warning), outcome.WarningColour);
        resultsWeight_ = WeightBox()->text();
        if (outcome.FocusBox1) Box(1)->setFocus();
    }
    // The result boxes show no run's results any more ("Clear Form", a new window).
    void ForgetResultsWeight() { resultsWeight_.reset(); }
    // A warning in its colour. An empty warning line has the plain frame of a window just opened: the
    // colour of an earlier warning (a green "OK") never stands around nothing.
    void ShowWarning(const QString& text, const TextColour& colour);
    void EmptyWarning();

    FormInputWindow(CalcState& s, ProgramEnd& end, InputWindowKind kind, QWidget* parent);

    // Where the controls common to both windows sit, in twips within the background frame.
    struct CommonLayout {
        TwipRect designedSize;  // client area; only Width and Height count
        TwipRect ident, clear, info, warning, outputA, outputB, go, runwayFrame, combo;
        TwipRect depthLabel, depthBox;
        const char* depthLabelName;
        double outputBPoints;
        double comboPoints;
        double depthBoxPoints;
    };
    void BuildCommon(const CommonLayout& layout);
    // The load handler: the recorded position and the controls' defaults.
    virtual void FormLoad() = 0;
    // Once the menu bar is built: the window takes its designed size.
    void OpenAtDesignedSize();

    // Controls placed at their twips rectangle in a container.
    static QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, const TwipRect& r,
                            bool optionFrame);
    static QRadioButton* Option(QGroupBox* frame, QButtonGroup* buttons, const char* name, const char* caption,
                                const TwipRect& r);
    static QLabel* Caption(QWidget* parent, const QString& name, const QString& text, const TwipRect& r,
                           bool wrap = false);
    static QPushButton* Command(QWidget* parent, const char* name, const char* caption, const TwipRect& r);
    struct BoxRowControls {
        QLabel* caption;
        QLineEdit* box;
        QLabel* unit;
    };
    BoxRowControls AddBoxRow(QGroupBox* frame, const BoxRow& row, long unitWidth);
    // The rows of a frame, each control stored at its box number.
    void AddBoxRows(QGroupBox* frame, std::span<const BoxRow> rows, long unitWidth, std::span<QLabel*> captions,
                    std::span<QLineEdit*> boxes, std::span<QLabel*> units);

    // A frame of two or three option buttons in one row, one of the settings of "Aircraft
    // Configuration"; the buttons in the order given.
    struct OptionName {
        const char* name;
        const char* caption;
    };
    std::vector<QRadioButton*> AddOptionFrame(QGroupBox* config, const char* name, const char* caption, long top,
                                              std::initializer_list<OptionName> options);

    // An input box whose typed characters and Enter, Up and Down follow the window's tables.
    QLineEdit* InputBox(QWidget* parent, int box, const TwipRect& r);
    static QAction* MenuItem(QMenu* menu, const char* name, const char* caption, bool enabled);

    // The menu bar: "&File", the three window switches, "Airports", "&Options" and "&Help". The two
    // windows name their database and update items apart; the window fills its own options menu.
    struct DatabaseItemNames {
        const char* fileDatabase;
        const char* fileUpdate;
        const char* airportsData;
        const char* airportsUpdate;
        const char* updateCaption;
    };
    struct DatabaseItems {
        QAction* fileDatabase;
        QAction* fileUpdate;
        QAction* airportsData;
        QAction* airportsUpdate;
        QMenu* options;
    };
    DatabaseItems BuildMenuBar(const DatabaseItemNames& names);

    // The Tab key goes through the controls in this order.
    void SetTabOrderChain(std::initializer_list<QWidget*> order);

    // The copy button's action: boxes 1 to 8 from the copy source.
    void CopyBoxesFromSource();

    void closeEvent(QCloseEvent* event) override;
    void setVisible(bool visible) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Puts the frame's top-left corner there (twips), where the window shows next.
    void PlaceFrame(long left, long top);
    bool eventFilter(QObject* watched, QEvent* event) override;

    CalcState& s_;
    ProgramEnd& end_;

private:
    void FollowFocus(int box, FocusKey key);
    void ApplyMinimumSize();
    // The output editor builds this window's document as before any run, until the next Go.
    void ForgetDocumentRun();
    // The run this window's document is built from.
    FlightDocSnapshot& DocumentRun() const;

    InputWindowKind kind_;
    std::optional<FrameCornerTwips> frameCorner_;  // where the frame goes when the window is shown
    TwipRect designedSize_;
    std::map<const QObject*, int> boxNumbers_;  // watched boxes and their numbers
    const FormInputWindow* copySource_ = nullptr;
    bool loaded_ = true;
    // The weight box's text when the run whose results the window shows ended; nothing while the
    // result boxes show no run.
    std::optional<QString> resultsWeight_;
};
