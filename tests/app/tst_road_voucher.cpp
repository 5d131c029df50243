// A gift voucher sold on the assembled terminal: the routine main runs in
// this process against the fake back-end, a receipt printer listens on
// loopback. Staff open a customer from the table plan's menu, add a voucher
// on the customer's voucher page and take its money on the payment screen.
#include "sales/CustomerObject.h"
#include "shell/Pref.h"
#include "store/PrinterObject.h"
#include "support/FakePrinter.h"
#include "support/FakeBackend.h"
#include "support/SocketIoPeer.h"
#include "support/TestEnv.h"
#include "support/ui/RoadVenue.h"
#include "support/ui/Screenshots.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <QTest>

class TestRoadVoucher : public QObject {
    Q_OBJECT
    std::unique_ptr<RoadVenue> venue;
    std::unique_ptr<FakePrinter> receipts;
    QList<Json> created;  // the bodies of "vouchers/create"

private Q_SLOTS:
    void init()
    {
        created.clear();
        venue = std::make_unique<RoadVenue>();
        QVERIFY2(venue->error().isEmpty(), qPrintable(venue->error()));
        receipts = std::make_unique<FakePrinter>();
        FakeBackend *backend = &venue->backend();
        venue->servePrinter("Front", "PRINTER_RECEIPT", receipts->port());
        // The manager may open the customers.
        Json roles = FakeBackend::fixture("backend/role.json");
        roles[0]["permissions"] = Json::array({Json{{"title", "Customer"}, {"value", true}}});
        backend->serveEnvelope(FakeBackend::api("role"), roles);
        CustomerObject ana;
        ana.id = 1;
        ana.customerId = "C1";
        ana.userId = RoadVenue::kUser;
        ana.terminalId = RoadVenue::kTerminal;
        ana.name = "Ana Regular";
        ana.tel = "0400 555 666";
        ana.email = "ana@example.com";
        ana.isSync = 1;
        backend->serveEnvelope(FakeBackend::api("customers"), Json::array({ana.toJson()}));
        backend->serve(FakeBackend::api("vouchers/get"), Json{{"status", true}, {"data", Json::array()}});
        backend->answerWith(FakeBackend::api("vouchers/create"), [this](const FakeBackend::Request &r) {
            const Json body = r.json();
            created << body;
            const Json voucher{{"voucher_code", body.value("voucherCode", std::string())}, {"value", body.value("value", 0.0)},
                {"claimed", 0}, {"cus_id", body.value("cusId", std::string())}, {"updated_at", "2026-06-01 10:00:00"},
                {"created_at", "2026-06-01T10:00:00.000Z"}, {"id", 900 + created.size()}};
            const Json transaction{{"voucher_id", 900 + created.size()}, {"payment_id", body.value("paymentId", std::string())},
                {"cus_id", body.value("cusId", std::string())}, {"type", "SALE"}, {"flow", "IN"},
                {"updated_at", "2026-06-01 10:00:00"}, {"created_at", "2026-06-01 10:00:00"}, {"id", 50}};
            return FakeBackend::Reply{Json{{"status", true}, {"voucherId", voucher}, {"transactionId", transaction}}};
        });
    }
    void cleanup()
    {
        venue.reset();
        receipts.reset();
    }

    // A $20 voucher for a customer, paid in cash: created once on the back-end
    // with an 11-digit code and the payment's record, and printed.
    void aSoldVoucherIsCreatedOnce()
    {
        QVERIFY(venue->startAtTablePlan());
        QVERIFY(TerminalRoad::tap("table.bottom.6"));
        QVERIFY(TerminalRoad::tap("table.menu.Customer"));
        QVERIFY2(TerminalRoad::tap("customer.line.C1"), qPrintable(TerminalRoad::state()));
        QVERIFY2(TerminalRoad::tap("addEditCustomer.vouchers"), qPrintable(TerminalRoad::state()));
        // The page names the customer it sells to.
        QTRY_VERIFY_WITH_TIMEOUT(TerminalRoad::find<QAbstractButton>("vouchers.customer")
                && TerminalRoad::find<QAbstractButton>("vouchers.customer")->text() == "Ana Regular", 10'000);
        QVERIFY2(TerminalRoad::tap("vouchers.add"), qPrintable(TerminalRoad::state()));
        QVERIFY2(TerminalRoad::tap("paymentFlow.quickCash.20"), qPrintable(TerminalRoad::state()));

        QTRY_COMPARE_WITH_TIMEOUT(created.size(), 1, 10'000);
        const Json body = created[0];
        QVERIFY2(QRegularExpression("^\\d{11}$").match(QString::fromStdString(body.value("voucherCode", std::string()))).hasMatch(),
            body.dump().c_str());
        QCOMPARE(body.value("value", 0.0), 20.0);
        QCOMPARE(QString::fromStdString(body.value("cusId", std::string())), QString("C1"));
        QVERIFY(QString::fromStdString(body.value("paymentId", std::string())).startsWith("VA"));
        QTRY_VERIFY_WITH_TIMEOUT(TerminalRoad::labelWithText("Voucher added succesfully"), 10'000);
        shoot(TerminalRoad::window(), "road-voucher-added");
        QVERIFY(receipts->waitForClosed(1));
        QTest::qWait(1'000);
        QCOMPARE(created.size(), 1);
    }
};

QTEST_MAIN(TestRoadVoucher)
#include "tst_road_voucher.moc"
