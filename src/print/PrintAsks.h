#pragma once
// What the printing asks of the person at the terminal.
#include "platform/DisplayText.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <variant>

class PrintAlertController;

// The print-failure dialog (print/PrinterDialog): the message, whether there
// is a ticket to print again, and the other printers to send a backup copy to.
// Answers Retry from "Try Reprint" (only when `retry`), the id of the backup
// printer chosen, or none when closed.
struct PrintFailedAsk {
    static constexpr const char *name = "PrinterDialog";
    struct Backup {
        qint64 id = 0;
        QString name;
    };
    DisplayText message;
    bool retry = false;
    QList<Backup> backups;
    enum class Choice { Retry };
    using Answer = std::variant<Choice, qint64>;
};

// The receipt choice after a payment (print/PrintAlertController): the
// controller holds what it shows and does (the caller keeps it); `title` and
// `message` repeat its title and content. Answers false for "Close".
struct PrintAlertAsk {
    static constexpr const char *name = "printAlert";
    QPointer<PrintAlertController> controller;
    DisplayText title;
    DisplayText message;
    using Answer = bool;
};
