#pragma once
// A print controller on a real store, with scripted connectors and dialogs:
// one ticket "T1" with one unprinted line "L1", and printers added per case.
#include "data/DatabaseController.h"
#include "support/TestBoxes.h"
#include "platform/Get.h"
#include "platform/JobQueue.h"
#include "platform/Timing.h"
#include "print/PrintAsks.h"
#include "print/PrintController.h"
#include "print/PrintSeams.h"
#include "sales/OrderObject.h"
#include "print/transports/SocketConnector.h"
#include "support/FakeTransports.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QTest>

struct PrintFixture {
    TestEnv env;
    FakeTransports fakes;
    DatabaseController *db = nullptr;
    ScriptedDialogHost *dialogs = nullptr;
    PrintController *print = nullptr;

    // realTcp: "IP" prints go over real sockets (to a FakePrinter), the other kinds stay scripted.
    explicit PrintFixture(DialogHost *host = nullptr, bool realTcp = false)
    {
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env.dir()).filePath("obj")));
        if (host) {
            Get::put<DialogHost>(host);
        } else {
            dialogs = new ScriptedDialogHost();
            Get::put<DialogHost>(dialogs);
        }
        print::PrinterTransports transports = fakes.transports();
        if (realTcp) transports.tcp = std::make_shared<print::SocketConnector>();
        print = new PrintController(transports);
        PrintSeams::registerIn(print);
        runTask(print->init());
        OrderObject line;
        line.orderId = "L1";
        line.ticketId = "T1";
        testBoxes(db).orders->put(line);
    }

    PrinterObject addPrinter(const QString &name, const QString &mech, const QString &address,
                             const QString &type = "PRINTER_KITCHEN", const QString &copies = "1")
    {
        PrinterObject p;
        p.printerName = name;
        p.printerMech = mech;
        p.ipAddress = address;
        p.printerType = type;
        p.copies = copies;
        testBoxes(db).printerBox->put(p);
        return p;
    }
    static OrderLines lines()
    {
        OrderModel l;
        l.id = "L1";
        return {l};
    }
    qint64 kotPrint() { return testBoxes(db).orders->query(OrderObject_::orderId.equals(QString("L1"))).build().findFirst()->kotPrint; }
    int failureDialogs() const { return dialogs->countOf<PrintFailedAsk>(); }
    void waitQueueIdle()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!print->queue().isRunning(), 15000);
    }
};
