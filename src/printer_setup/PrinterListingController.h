#pragma once
// The printer list without its widgets: the type filter, the printers it
// shows, deleting one after the question, and copying one to other
// terminals through the back-end.
#include "shell/ScreenController.h"
#include "store/PrinterObject.h"
#include "store/TerminalObject.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class PrinterListingController : public ScreenController {
    Q_OBJECT
public:
    static const QStringList &filters();  // "ALL" and the five types

    explicit PrinterListingController(QObject *parent = nullptr);

    const QString &filter() const { return m_filter; }
    const std::vector<PrinterObject> &printers() const { return m_printers; }
    // The account's terminals; empty until (or unless) the back-end listed them.
    const std::vector<TerminalObject> &terminals() const { return m_terminals; }

    // The terminal list and the printers, side by side.
    QCoro::Task<void> open();
    QCoro::Task<void> load();
    QCoro::Task<void> loadTerminals();
    void setFilter(const QString &filter);
    // The form's type for a new printer: none under "ALL".
    std::optional<QString> newPrinterType() const;

    // Deletes after "Confirm"; true when it did.
    QCoro::Task<bool> deletePrinter(qint64 printerId);
    // Asks for the terminals and posts the copy; true when the back-end's
    // "status" was true (the page then shows "Printer Copied").
    QCoro::Task<bool> copyPrinter(qint64 printerId);
    // {"printer_id", "terminal_id"}.
    static nlohmann::ordered_json copyBody(qint64 printerId, const QList<qint64> &terminals);

private:
    QString m_filter = QStringLiteral("ALL");
    std::vector<PrinterObject> m_printers;
    std::vector<TerminalObject> m_terminals;
};
