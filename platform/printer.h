// Printing on the default printer. A print target makes the printer a job goes to: the system's
// default printer on screen, a PDF file in tests. Qt reports no error for a missing printer until a
// painter begins on it, so every job here checks that and the printer's state at the end.
#pragma once

#include <QString>

#include <memory>

class QPrinter;
class QTextDocument;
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

// The document, paginated to the printer's page.
PrintResult PrintTextDocument(const QTextDocument& document, PrintTarget& target, const QString& jobName);

// The window's image, scaled to fit the page with its proportions kept.
PrintResult PrintWidgetImage(QWidget& widget, PrintTarget& target, const QString& jobName);
