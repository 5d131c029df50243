#pragma once
// What the reservation screen tests watch: the reports the receipt printer
// was handed, and the snack bars' texts as they show, however briefly.
#include "payment/PaymentFixture.h"

#include <QByteArray>
#include <QEvent>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QStringList>

namespace bookingtest {
struct KeptReports : RecordingPrintService {
    QList<QByteArray> reports;
    QCoro::Task<void> reportPrint(QByteArray bytes, bool) override
    {
        reports << bytes;
        co_return;
    }
};

struct SnackWatch : QObject {
    QStringList shown;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->objectName().startsWith("snackBar."))
            if (auto *l = qobject_cast<QLabel *>(o)) shown << l->text();
        return false;
    }
};
}  // namespace bookingtest
