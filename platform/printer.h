// Printing on the default printer. A print target makes the printer a job goes to: the system's
// default printer on screen, a PDF file in tests. Qt reports no error for a missing printer until a
// painter begins on it, so every job here checks that and the printer's state at the end.
#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <memory>

class QFont;
class QPrinter;
class QWidget;

class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // The printer for one job; null with `error` set when there is none.
    virtual std::unique_ptr<QPrinter> MakePrinter(QString& error) = 0;
};

class DefaultPrinterTarget final : public PrintTarget {
public:
    std::unique_ptr<QPrinter> MakePrinter(QString& error) override;
};

class PdfFileTarget final : public PrintTarget {
public:
    explicit PdfFileTarget(QString path) : path_(std::move(path)) {}
    std::unique_ptr<QPrinter> MakePrinter(QString& error) override;

private:
    QString path_;
};

// Fails every job, as a printer that is missing or switched off does.
class FailingPrintTarget final : public PrintTarget {
public:
    std::unique_ptr<QPrinter> MakePrinter(QString& error) override;
};

struct PrintResult {
    bool ok = false;
    QString error;
};

// The text ("\n" line ends) in the font, each line indented by `sideIndent` (pixels of the screen)
// on both sides and wrapped at the page's width, every line on the printer's pages, whatever the
// text's length; `done` hears after each page how far the job has come (0 to 1).
PrintResult PrintText(QStringView text, const QFont& font, double sideIndent, PrintTarget& target,
                      const QString& jobName, const std::function<void(double)>& done = {});

// The window's image, scaled to fit the page with its proportions kept.
PrintResult PrintWidgetImage(QWidget& widget, PrintTarget& target, const QString& jobName);
