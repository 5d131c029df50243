#pragma once
// A terminal whose back-end is a FakeBackend answering the two cloud reports
// per path (each query recorded), with a receipt printer at a FakePrinter.
#include "print/BillFixture.h"
#include "reports/CloudReportController.h"
#include "shell/DialogLink.h"
#include "shell/ToastAsk.h"
#include "shell/UtilDialogAsks.h"
#include "support/FakeBackend.h"
#include "sync/NetworkUtil.h"

#include <QTest>

struct CloudFixture : BillFixture {
    FakeBackend backend;
    FakePrinter printer;

    CloudFixture()
    {
        runTask(backend.configureTerminal());
        addAt(printer, "Front", "PRINTER_RECEIPT");
    }
    ~CloudFixture()
    {
        // Reads a test left going end before the back-end does.
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
    }

    static QString summaryPath() { return FakeBackend::api("sales_summary"); }
    static QString terminalPath() { return FakeBackend::api("terminal_report"); }

    // The "from_date" of each request to the path, in order.
    QStringList fromDates(const QString &path) const
    {
        QStringList out;
        for (const FakeBackend::Request &r : backend.requestsTo(path)) out << r.queryValue("from_date");
        return out;
    }
    // Every busy indicator the reads opened has been closed by its reader.
    bool busyClosed() const
    {
        for (const DialogAsking &a : dialogs->asked)
            if (a.as<LoadingDialogAsk>() && (!a.place.link || !a.place.link->isCloseRequested())) return false;
        return true;
    }
    int tryAgains() const
    {
        int n = 0;
        for (const ToastAsk &t : dialogs->askedOf<ToastAsk>()) n += t.message.text == QStringLiteral("Please try again");
        return n;
    }
};

// A local date-time in the zone, from "yyyy-MM-dd HH:mm".
inline QDateTime at(const QString &text, const QTimeZone &zone = QTimeZone::systemTimeZone())
{
    const QDateTime plain = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm"));
    return QDateTime(plain.date(), plain.time(), zone);
}
