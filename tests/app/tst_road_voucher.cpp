// A gift voucher sold on the assembled terminal: the routine main runs in
// this process against the fake back-end, a receipt printer listens on
// loopback. Staff open a customer from the table plan's menu, add a voucher
// on the customer's voucher page and take its money on the payment screen;
// a take-away ticket is paid with a voucher, and the spent voucher is
// refused on the next one.
#include "data/DatabaseController.h"
#include "support/TestBoxes.h"
#include "platform/Get.h"
#include "sales/CustomerObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "shell/Pref.h"
#include "store/PrinterObject.h"
#include "support/FakePrinter.h"
#include "support/FakeBackend.h"
#include "support/SocketIoPeer.h"
#include "support/TestEnv.h"
#include "support/ui/RoadVenue.h"
#include "support/ui/Screenshots.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

class TestRoadVoucher : public QObject {
    Q_OBJECT
    std::unique_ptr<RoadVenue> venue;
    std::unique_ptr<FakePrinter> receipts;
    QList<Json> created;  // the bodies of "vouchers/create"
    QList<Json> claims;   // the bodies of "vouchers/claim"
    QStringList lookedUp; // the codes of "vouchers/get/code"
    // The back-end's one gift voucher, $20 of Ana's, until it is claimed.
    static constexpr const char *kCode = "10427123456";
    bool voucherClaimed = false;

    static QString current() { return TerminalRoad::current(); }
    // A take-away flat white ($4.50) rung up and Pay tapped, then the
    // voucher tender with the code typed and "Use" tapped.
    void payWithVoucher(const QString &code)
    {
        QVERIFY(TerminalRoad::tap("table.bottom.2"));
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/ProductScreen"), 10'000);
        QVERIFY2(TerminalRoad::tapTileUntil("grid.tile.101", "Qty: 1"), qPrintable(TerminalRoad::state()));
        QVERIFY(TerminalRoad::tap("till.pay"));
        QVERIFY2(TerminalRoad::tap("payment.action.voucher"), qPrintable(TerminalRoad::state()));
        QTRY_VERIFY2_WITH_TIMEOUT(TerminalRoad::shown("dlg.voucher.code"), qPrintable(TerminalRoad::state()), 10'000);
        auto *field = TerminalRoad::find<QLineEdit>("dlg.voucher.code");
        QTest::keyClicks(field, code);
        QCOMPARE(field->text(), code);
        QVERIFY(TerminalRoad::tap("dlg.voucher.use"));
    }
    static QString messageOf(const QString &dialog)
    {
        auto *label = TerminalRoad::find<QLabel>(dialog + ".message");
        return label && label->isVisible() ? label->text() : QString();
    }
    // The voucher as the back-end keeps it.
    static Json voucherJson(const QString &code, double value, int claimed, qint64 id)
    {
        return Json{{"voucher_code", code.toStdString()}, {"value", value}, {"claimed", claimed}, {"cus_id", "C1"},
            {"updated_at", "2026-06-01 10:00:00"}, {"created_at", "2026-06-01T10:00:00.000Z"}, {"id", id}};
    }

private Q_SLOTS:
    void init()
    {
        created.clear();
        claims.clear();
        lookedUp.clear();
        voucherClaimed = false;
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
        venue->servePlainFlatWhites();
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
        backend->answerWith(FakeBackend::api("vouchers/get/code"), [this](const FakeBackend::Request &r) {
            const QString code = r.queryValue("voucher_code");
            lookedUp << code;
            Json data = Json::array();
            if (code == kCode) data.push_back(voucherJson(code, 20.0, voucherClaimed ? 1 : 0, 700));
            return FakeBackend::Reply{Json{{"status", true}, {"data", data}}};
        });
        backend->answerWith(FakeBackend::api("vouchers/claim"), [this](const FakeBackend::Request &r) {
            const Json body = r.json();
            claims << body;
            if (voucherClaimed || body.value("voucher_code", std::string()) != kCode)
                return FakeBackend::Reply{Json{{"status", false}, {"message", "Voucher already claimed"}}};
            voucherClaimed = true;
            const QString rest = QString::fromStdString(body.value("newCode", std::string()));
            return FakeBackend::Reply{Json{{"status", true},
                {"voucherNew", voucherJson(rest, 20.0 - body.value("amount", 0.0), 0, 701)}}};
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

    // A $4.50 take-away paid with Ana's $20 voucher: looked up by its code,
    // asked about, claimed once for $4.50 with the rest as a new voucher, and
    // the ticket is paid by a voucher record. The same code on the next
    // ticket is refused as claimed before any question, and no claim goes.
    void aVoucherPaysOneTicketOnly()
    {
        QVERIFY(venue->startAtTablePlan());
        payWithVoucher(kCode);
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY2_WITH_TIMEOUT(messageOf("dlg.choice").startsWith("Would you like to pay 4.5 using this voucher"),
            qPrintable(TerminalRoad::state()), 10'000);
        QVERIFY2(messageOf("dlg.choice").contains("remaining 15.5 will be created as another voucher ?"),
            qPrintable(messageOf("dlg.choice")));
        QCOMPARE(lookedUp, QStringList{kCode});
        QVERIFY(claims.isEmpty());
        QVERIFY(TerminalRoad::tap("dlg.choice.0"));

        QTRY_COMPARE_WITH_TIMEOUT(claims.size(), 1, 10'000);
        const Json claim = claims[0];
        QCOMPARE(claim.value("flowFull", true), false);
        QCOMPARE(QString::fromStdString(claim.value("cusId", std::string())), QString("C1"));
        QCOMPARE(claim.value("voucherValue", 0.0), 20.0);
        QCOMPARE(claim.value("amount", 0.0), 4.5);
        QCOMPARE(QString::fromStdString(claim.value("voucher_code", std::string())), QString(kCode));
        QCOMPARE(QString::fromStdString(claim.value("newCode", std::string())).size(), 11);
        QTRY_VERIFY2_WITH_TIMEOUT(messageOf("dlg.alert") == "Voucher claimed", qPrintable(TerminalRoad::state()), 10'000);
        shoot(TerminalRoad::window(), "road-voucher-claimed");
        TerminalRoad::tapOutside();
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/table"), 10'000);

        auto *db = Get::find<DatabaseController>();
        const std::vector<TicketsObject> tickets = testBoxes(db).tickets->getAll();
        QCOMPARE(int(tickets.size()), 1);
        QCOMPARE(tickets[0].ticketStatus, std::optional<QString>("PAID"));
        QList<PaymentRecordObject> paidBy;
        for (const PaymentRecordObject &r : testBoxes(db).paymentRecord->getAll())
            if (r.ticketId == tickets[0].ticketId) paidBy << r;
        QCOMPARE(paidBy.size(), 1);
        QCOMPARE(paidBy[0].name, QString("VOUCHER"));
        QCOMPARE(paidBy[0].amount, 4.5);
        // The rest voucher is printed from the claim's answer.
        QVERIFY(receipts->waitForClosed(1));

        // The next ticket, the same code: the back-end has it as claimed.
        payWithVoucher(kCode);
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY2_WITH_TIMEOUT(messageOf("dlg.alert") == "Sorry voucher is already claimed",
            qPrintable(TerminalRoad::state()), 10'000);
        shoot(TerminalRoad::window(), "road-voucher-refused");
        QVERIFY(!TerminalRoad::shown("dlg.choice"));
        QCOMPARE(lookedUp.size(), 2);
        TerminalRoad::tapOutside();
        QTRY_VERIFY(!TerminalRoad::shown("dlg.alert"));
        QTest::qWait(500);
        QCOMPARE(claims.size(), 1);
        QCOMPARE(current(), QString("/PaymentScreen"));
        // The second ticket is still owed: no voucher record was written for it.
        int voucherRecords = 0;
        for (const PaymentRecordObject &r : testBoxes(db).paymentRecord->getAll())
            if (r.name == "VOUCHER") ++voucherRecords;
        QCOMPARE(voucherRecords, 1);
    }
};

QTEST_MAIN(TestRoadVoucher)
#include "tst_road_voucher.moc"
