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
class QTemporaryDir;
class QWidget;

class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // The printer for one job; null with `error` set when there is none.
    virtual std::unique_ptr<QPrinter> MakePrinter(QString& error) = 0;
    // The job's pages are all drawn and the painter has ended on the printer: the job goes where it
    // is printed, if the printer has not sent it already. False with `error` set when it could not.
    virtual bool Deliver(QPrinter& printer, QString& error);
    // The job was cancelled or failed, and the painter has ended on the printer: nothing of it stays,
    // no file it wrote and no job on a print queue.
    virtual void Discard(QPrinter& printer);
};

// Qt's printer hands a job to the print spooler when its painter ends, whatever the job's state (it
// cannot abort one), so the job is written to a spool file of its own and sent to the spooler only
// once every page is in it; a cancelled job never reaches the queue.
class DefaultPrinterTarget final : public PrintTarget {
public:
    DefaultPrinterTarget();
    ~DefaultPrinterTarget() override;
    std::unique_ptr<QPrinter> MakePrinter(QString& error) override;
    bool Deliver(QPrinter& printer, QString& error) override;
    void Discard(QPrinter& printer) override;

private:
    std::unique_ptr<QTemporaryDir> spool_;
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
    bool cancelled = false;  // the user ended the job: no error, and nothing printed
    QString error;
};

// The text ("\n" line ends) in the font, each line indented by `sideIndent` (pixels of the screen)
// on both sides and wrapped at the page's width, every line on the printer's pages, whatever the
// text's length; `done` hears after each page how far the job has come (0 to 1). The job ends,
// cancelled, at the first page at which `cancelled` says so.
PrintResult PrintText(QStringView text, const QFont& font, double sideIndent, PrintTarget& target,
                      const QString& jobName, const std::function<void(double)>& done = {},
                      const std::function<bool()>& cancelled = {});

// The window's image, scaled to fit the page with its proportions kept.
PrintResult PrintWidgetImage(QWidget& widget, PrintTarget& target, const QString& jobName);
