#pragma once
// What the reservation screen tests watch: the reports the receipt printer
// was handed, and the snack bars' texts as they show, however briefly.
#include "payment/PaymentFixture.h"
#include "reservations/AddTableBookingController.h"
#include "reservations/ui/AddTableBookingOrder.h"
#include "store/TableModelObject.h"

#include <QByteArray>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTime>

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

// Fills the booking form as a cashier would: the name, the party, the times
// and table "T9" (id 9).
inline void fillBookingForm(AddTableBookingOrder *form, const QString &name, const QString &people, QTime start, QTime end)
{
    form->findChild<QLineEdit *>("bookingForm.name")->setText(name);
    AddTableBookingController *c = form->controller();
    c->setPeople(people);
    c->pickStart(start);
    c->pickEnd(end);
    TableModelObject table;
    table.id = 9;
    table.name = "T9";
    c->setTable(table);
}
}  // namespace bookingtest
