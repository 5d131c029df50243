// Selling a gift voucher against the fake back office: what is stored, sent
// and printed for each way a sale goes, the record stored before the
// creation request, the request's keys in order, the alert with "Retry" when
// the creation fails after the payment, the voucher list, and the voucher
// dialog's search by customer.
#include "VoucherFixture.h"
#include "data/PeopleStore.h"
#include "support/TestBoxes.h"
#include "customers/CustomersAsks.h"
#include "customers/VoucherListController.h"
#include "customers/VoucherTexts.h"
#include "shell/ChoiceAsks.h"
#include "shell/DialogLink.h"
#include "shell/UtilDialogAsks.h"

#include <QRegularExpression>
#include <QSignalSpy>

using namespace voucherfixture;
namespace vt = vouchertexts;

class TestVoucherSale : public QObject {
    Q_OBJECT
    VoucherFixture f;
    ScriptedNavigation *nav = nullptr;

    std::vector<PaymentRecordObject> records() const { return testBoxes(f.db).paymentRecord->getAll(); }
    QList<FakeBackend::Request> creations() const { return f.backend->requestsTo(createPath()); }
    // Creations answered as made, each with the payment id it was sent.
    void answerCreations()
    {
        f.backend->answerWith(createPath(), [](const FakeBackend::Request &r) {
            const Json body = r.json();
            return FakeBackend::Reply{created("12345678901", QString::fromStdString(body.value("paymentId", std::string())))};
        });
    }

private Q_SLOTS:
    void init()
    {
        f.open();
        nav = static_cast<ScriptedNavigation *>(Get::put<RootNavigation>(new ScriptedNavigation));
    }
    void cleanup() { f.close(); }

    // No customer picked, the payment screen closed, or a payment not taken:
    // nothing is stored, sent or printed.
    void saleStops_data()
    {
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QVariant>("flow");  // the payment screen's result; invalid: closed without one
        QTest::addColumn<int>("flowsOpened");
        QTest::newRow("picker closed") << false << QVariant() << 0;
        QTest::newRow("payment screen closed") << true << QVariant() << 1;
        QTest::newRow("payment not taken") << true << paid("Cash", QString("C1"), 20, false) << 1;
        QTest::newRow("another answer") << true << QVariant(QString("Cash")) << 1;
    }
    void saleStops()
    {
        QFETCH(bool, picked);
        QFETCH(QVariant, flow);
        QFETCH(int, flowsOpened);
        answerCreations();
        if (picked) f.dialogs().answer<CustomerSelectAsk>(VoucherFixture::customer("C1"));
        else f.dialogs().dismiss<CustomerSelectAsk>();
        if (flow.isValid()) nav->answers.push_back(flow);
        runTask(f.vouchers->addVoucher(std::nullopt));
        QCOMPARE(f.dialogs().countOf<CustomerSelectAsk>(), 1);
        QCOMPARE(int(nav->pushes.size()), flowsOpened);
        QVERIFY(records().empty());
        QVERIFY(creations().isEmpty());
        QVERIFY(f.prints->vouchers.empty());
        QCOMPARE(f.dialogs().countOf<AlertAlertAsk>(), 0);
    }

    // A taken payment: the record, stored before the request is sent; the
    // request's keys in order; the voucher printed and announced. The
    // screen's customer at its close owns the voucher; one not stored here
    // leaves both without a customer.
    void sale_data()
    {
        QTest::addColumn<QString>("flowCustomer");  // "" none
        QTest::addColumn<QString>("owner");         // "" none
        QTest::addColumn<bool>("training");
        QTest::newRow("the picked customer") << "" << "C1" << false;
        QTest::newRow("another stored customer") << "C2" << "C2" << true;
        QTest::newRow("a customer not stored here") << "C9" << "" << false;
    }
    void sale()
    {
        QFETCH(QString, flowCustomer);
        QFETCH(QString, owner);
        QFETCH(bool, training);
        f.storeCustomer("C1", "Ana");
        f.storeCustomer("C2", "Bea");
        runTask(Pref::setPrefBool("TRAINING_MODE", training));
        bool storedFirst = false;
        f.backend->answerWith(createPath(), [this, &storedFirst](const FakeBackend::Request &r) {
            storedFirst = records().size() == 1;
            return FakeBackend::Reply{created("12345678901", QString::fromStdString(r.json().value("paymentId", std::string())))};
        });
        std::optional<QString> named;
        if (!flowCustomer.isEmpty()) named = flowCustomer;
        nav->answers.push_back(paid("Cash", named, 25));
        runTask(f.vouchers->addVoucher(VoucherFixture::customer("C1")));

        QCOMPARE(f.dialogs().countOf<CustomerSelectAsk>(), 0);
        QCOMPARE(int(nav->pushes.size()), 1);
        QCOMPARE(nav->pushes[0].name, vt::paymentFlowRoute);
        QCOMPARE(nav->pushes[0].arguments.value("customerId").toString(), QString("C1"));

        const std::vector<PaymentRecordObject> stored = records();
        QCOMPARE(int(stored.size()), 1);
        const PaymentRecordObject &r = stored[0];
        QVERIFY2(QRegularExpression("^VA[0-9a-f]{8}-[0-9a-f]{4}-1[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}$").match(r.recordId).hasMatch(), qPrintable(r.recordId));
        QCOMPARE(r.name, QString("Cash"));
        QCOMPARE(r.amount, 25.0);
        QCOMPARE(r.reason, QString("Voucher Transaction"));
        QCOMPARE(r.trainingMode, training);
        QCOMPARE(r.terminalId, 3);
        QCOMPARE(r.userId, 77);
        QCOMPARE(r.isSync, 0);
        QVERIFY(!r.ticketId);
        QCOMPARE(r.customerId, owner.isEmpty() ? std::optional<QString>() : std::optional<QString>(owner));

        QVERIFY2(storedFirst, "the creation was sent before the payment record was stored");
        QCOMPARE(creations().size(), 1);
        const Json body = creations()[0].json();
        const QString code = QString::fromStdString(body.value("voucherCode", std::string()));
        QVERIFY(QRegularExpression("^77300000000$|^773[0-9]{8}$").match(code).hasMatch());
        const Json cusId = owner.isEmpty() ? Json(nullptr) : Json(owner.toStdString());
        QCOMPARE(QString::fromStdString(body.dump()),
            QString::fromStdString(Json{{"voucherCode", code.toStdString()}, {"value", 25.0}, {"cusId", cusId},
                                       {"paymentId", r.recordId.toStdString()}}.dump()));

        QTRY_COMPARE(int(f.prints->vouchers.size()), 1);
        QCOMPARE(f.prints->vouchers[0].voucher_code, QString("12345678901"));
        QCOMPARE(f.dialogs().lastOf<AlertAlertAsk>()->message.text, QString("Voucher added succesfully"));
    }

    // The creation's answer: written back in the back office's key orders;
    // any key missing or of another kind refuses it whole.
    void creationAnswer_data()
    {
        QTest::addColumn<QString>("path");  // "" none, "key" or "transactionId/key"
        QTest::newRow("good") << "";
        for (const char *k : {"status", "voucherId", "transactionId", "voucherId/created_at", "transactionId/voucher_id",
                 "transactionId/payment_id", "transactionId/cus_id", "transactionId/type", "transactionId/flow",
                 "transactionId/updated_at", "transactionId/created_at", "transactionId/id"})
            QTest::newRow(k) << QString(k);
    }
    void creationAnswer()
    {
        QFETCH(QString, path);
        Json answer = created("12345678901", "VAx");
        if (path.isEmpty()) {
            const CreateVouchers read = CreateVouchers::fromJson(answer);
            QCOMPARE(read.transactionId.payment_id, QString("VAx"));
            answer["voucherId"]["value"] = 25.0;
            QCOMPARE(QString::fromStdString(read.toJson().dump()), QString::fromStdString(answer.dump()));
            return;
        }
        const QStringList parts = path.split('/');
        Json &holder = parts.size() == 2 ? answer[parts[0].toStdString()] : answer;
        const std::string key = parts.last().toStdString();
        holder[key] = (key == "voucher_id" || key == "id") ? Json("4") : Json(4.5);
        QVERIFY_THROWS_EXCEPTION(JsonConversionError, CreateVouchers::fromJson(answer));
        holder.erase(key);
        QVERIFY_THROWS_EXCEPTION(JsonConversionError, CreateVouchers::fromJson(answer));
    }

    // Two sales in one millisecond: two records, two ids.
    void sameMillisecond()
    {
        answerCreations();
        Clock::setFixedMs(1717236000000);
        QVERIFY(runTask(f.vouchers->addVoucherIntoDB(QString("C1"), "Cash", 10)));
        QVERIFY(runTask(f.vouchers->addVoucherIntoDB(QString("C1"), "Cash", 10)));
        const std::vector<PaymentRecordObject> stored = records();
        QCOMPARE(int(stored.size()), 2);
        QVERIFY(stored[0].recordId != stored[1].recordId);
        QCOMPARE(stored[0].date, stored[1].date);
    }

    // A creation that fails after the payment was stored: the alert with the
    // record's id; "Retry" sends the very same request, "OK" gives up.
    void failedCreation_data()
    {
        QTest::addColumn<QString>("failure");  // "status 500", "not a creation"
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<bool>("made");
        QTest::newRow("refused, OK") << "status 500" << QList<int>{0} << false;
        QTest::newRow("refused, Retry, made") << "status 500" << QList<int>{1} << true;
        QTest::newRow("unreadable twice, Retry twice, made") << "not a creation" << QList<int>{1, 1} << true;
        QTest::newRow("alert closed without a button") << "status 500" << QList<int>{-1} << false;
    }
    void failedCreation()
    {
        QFETCH(QString, failure);
        QFETCH(QList<int>, choices);
        QFETCH(bool, made);
        const int failures = made ? int(choices.size()) : 1;
        int seen = 0;
        f.backend->answerWith(createPath(), [&](const FakeBackend::Request &r) {
            if (seen++ < failures) {
                if (failure == "status 500") return FakeBackend::Reply{Json{{"status", false}}, 500};
                return FakeBackend::Reply{Json{{"status", true}, {"voucherId", Json::object()}}};
            }
            return FakeBackend::Reply{created("12345678901", QString::fromStdString(r.json().value("paymentId", std::string())))};
        });
        for (int c : choices) {
            if (c < 0) f.dialogs().dismiss<ChoiceAsk>();
            else f.dialogs().answer<ChoiceAsk>(c);
        }
        nav->answers.push_back(paid("Card", QString("C1"), 40));
        f.storeCustomer("C1", "Ana");
        runTask(f.vouchers->addVoucher(VoucherFixture::customer("C1")));

        const std::vector<PaymentRecordObject> stored = records();
        QCOMPARE(int(stored.size()), 1);
        const std::vector<ChoiceAsk> alerts = f.dialogs().askedOf<ChoiceAsk>();
        QCOMPARE(int(alerts.size()), int(choices.size()));
        QCOMPARE(alerts[0].title.text, QString("Alert"));
        QCOMPARE(alerts[0].message.text,
            "Voucher is not created please contact system administrator with the below code \n " + stored[0].recordId);
        QCOMPARE(alerts[0].buttons, QStringList({"OK", "Retry"}));
        const QList<FakeBackend::Request> sent = creations();
        QCOMPARE(int(sent.size()), made ? int(choices.size()) + 1 : 1);
        for (const FakeBackend::Request &r : sent) QCOMPARE(r.body, sent[0].body);
        QTRY_COMPARE(int(f.prints->vouchers.size()), made ? 1 : 0);
        QCOMPARE(f.dialogs().countOf<AlertAlertAsk>(), made ? 1 : 0);
    }

    // The creation's answer lost after the back office read it: the code is
    // looked up before anything is sent again, so one payment makes one
    // voucher; "Retry" looks again while the look-up fails, and sends again
    // only once the back office says there is no such voucher.
    void lostCreation_data()
    {
        QTest::addColumn<QStringList>("answers");  // per creation request: "made" (booked, answer dropped), "lost" (dropped unbooked), "ok"
        QTest::addColumn<int>("lookupFailures");     // look-ups answered 500 first
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<int>("sent");
        QTest::addColumn<bool>("made");
        QTest::newRow("made, answer lost") << QStringList{"made"} << 0 << QList<int>{} << 1 << true;
        QTest::newRow("made, look-up fails, Retry looks again") << QStringList{"made"} << 1 << QList<int>{1} << 1 << true;
        QTest::newRow("made, look-up fails, OK") << QStringList{"made"} << 1 << QList<int>{0} << 1 << false;
        QTest::newRow("not made, Retry sends again") << QStringList{"lost", "ok"} << 0 << QList<int>{1} << 2 << true;
    }
    void lostCreation()
    {
        QFETCH(QStringList, answers);
        QFETCH(int, lookupFailures);
        QFETCH(QList<int>, choices);
        QFETCH(int, sent);
        QFETCH(bool, made);
        auto booked = std::make_shared<QHash<QString, Json>>();
        auto modes = std::make_shared<QStringList>(answers);
        f.backend->answerWith(createPath(), [booked, modes](const FakeBackend::Request &r) {
            const QString mode = modes->isEmpty() ? QString("ok") : modes->takeFirst();
            const QString code = QString::fromStdString(r.json().value("voucherCode", std::string()));
            const QString payment = QString::fromStdString(r.json().value("paymentId", std::string()));
            FakeBackend::Reply reply{created(code, payment)};
            if (mode != "lost") booked->insert(code, reply.body["voucherId"]);
            reply.drop = mode != "ok";
            return reply;
        });
        auto failures = std::make_shared<int>(lookupFailures);
        f.backend->answerWith(FakeBackend::api("vouchers/get/code"), [booked, failures](const FakeBackend::Request &r) {
            if ((*failures)-- > 0) return FakeBackend::Reply{Json{{"status", false}}, 500};
            Json list = Json::array();
            if (booked->contains(r.queryValue("voucher_code"))) list.push_back(booked->value(r.queryValue("voucher_code")));
            return FakeBackend::Reply{Json{{"status", true}, {"data", list}}};
        });
        for (int c : choices) f.dialogs().answer<ChoiceAsk>(c);

        const std::optional<CreateVouchers> result = runTask(f.vouchers->addVoucherIntoDB(QString("C1"), "Cash", 25));

        QCOMPARE(int(records().size()), 1);
        QCOMPARE(int(creations().size()), sent);
        for (const FakeBackend::Request &r : creations()) QCOMPARE(r.body, creations()[0].body);
        QCOMPARE(int(booked->size()), 1);  // never a second voucher
        QCOMPARE(result.has_value(), made);
        if (made) QCOMPARE(result->voucherId.voucher_code, QString::fromStdString(creations()[0].json()["voucherCode"].get<std::string>()));
        QCOMPARE(f.dialogs().countOf<ChoiceAsk>(), int(choices.size()));
    }

    // The list replaced whole from each answer; any answer that cannot be
    // read gives an empty list, and the waiting indicator closes either way.
    void list_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("codes");
        const QByteArray two = QByteArray::fromStdString(
            Json{{"status", true}, {"data", Json::array({voucher("11111111111", 20, 0, "C1"), voucher("22222222222", 5.5, 1, "C1")})}}.dump());
        QTest::newRow("two vouchers") << 200 << two << QStringList{"11111111111", "22222222222"};
        QTest::newRow("one without created_at") << 200
            << QByteArray::fromStdString(Json{{"status", true}, {"data", Json::array({voucher("11111111111", 20, 0, "C1"),
                                                                               voucher("3", 1, 0, "C1", std::nullopt)})}}.dump())
            << QStringList();
        QTest::newRow("not an object") << 200 << QByteArray("[1,2]") << QStringList();
        QTest::newRow("refused") << 500 << two << QStringList();
    }
    void list()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, codes);
        // An earlier list, so that a failure is seen to empty it.
        f.backend->serve(listPath(), Json{{"status", true}, {"data", Json::array({voucher("99999999999", 1, 0, "")})}});
        runTask(f.vouchers->getVouchers(""));
        QCOMPARE(int(f.vouchers->vouchers().size()), 1);
        f.backend->serveRaw(listPath(), answer, "application/json", status);
        QSignalSpy changed(f.vouchers, &VoucherController::vouchersChanged);
        runTask(f.vouchers->getVouchers("C1"));
        QCOMPARE(changed.count(), 1);
        QStringList got;
        for (const Voucher &v : f.vouchers->vouchers()) got << v.voucher_code;
        QCOMPARE(got, codes);
        QCOMPARE(f.backend->requestsTo(listPath()).last().queryValue("cus_id"), QString("C1"));
        const DialogAsking &loading = f.dialogs().asked.back();
        QVERIFY(loading.place.link && loading.place.link->isCloseRequested());
    }

    // The page opened for one customer sells to another one selected on it,
    // then shows its own customer's vouchers again.
    void pageKeepsItsOwnList()
    {
        answerCreations();
        f.storeCustomer("C1", "Ana");
        f.storeCustomer("C2", "Bea");
        f.backend->answerWith(listPath(), [](const FakeBackend::Request &r) {
            const QString id = r.queryValue("cus_id");
            return FakeBackend::Reply{Json{{"status", true}, {"data", Json::array({voucher(id == "C1" ? "11111111111" : "22222222222", 5, 0, id)})}}};
        });
        VoucherListController page(QString("C1"), false);
        runTask(page.load());
        QCOMPARE(page.selected()->name, QString("Ana"));
        QCOMPARE(page.cards().at(0).code, QString("11111111111"));
        f.dialogs().answer<CustomerSelectAsk>(*f.db->people().getCustomerByIdSync(QString("C2")));
        runTask(page.selectCustomer());
        QCOMPARE(page.selected()->name, QString("Bea"));
        QCOMPARE(page.cards().at(0).code, QString("22222222222"));
        QCOMPARE(page.cards().at(0).customer, QString("Bea"));
        nav->answers.push_back(paid("Cash", QString("C2"), 15));
        runTask(page.add());
        QCOMPARE(records().at(0).customerId, std::optional<QString>("C2"));
        QCOMPARE(f.backend->requestsTo(listPath()).last().queryValue("cus_id"), QString("C1"));
        QCOMPARE(page.cards().at(0).code, QString("11111111111"));
        QCOMPARE(page.tap(0), std::optional<QString>());  // not picking
    }

    // The search finds only customers whose name, phone and first address
    // line all hold the text; the one picked opens its vouchers page in pick
    // mode, whose code comes back.
    void searchByCustomer()
    {
        f.storeCustomer("A", "Ana 55", "021 55 01", QString("55 Quay St"));
        f.storeCustomer("B", "Bea 55", "021 44 01", QString("55 Quay St"));  // not in the phone
        f.storeCustomer("C", "Cy 55", "021 55 02", QString("1 Hill Rd"));    // not in the address
        f.storeCustomer("D", "Dee", "021 55 03", QString("55 Quay St"));     // not in the name
        f.storeCustomer("E", "Eve 55", "021 55 04", std::nullopt);           // no address
        f.dialogs().answer<VoucherCustomerAsk>(QString("A"));
        nav->answers.push_back(QVariant(QString("12345678901")));
        QCOMPARE(runTask(f.vouchers->searchByCustomer("55")), std::optional<QString>("12345678901"));
        const std::vector<VoucherCustomerAsk> grids = f.dialogs().askedOf<VoucherCustomerAsk>();
        QCOMPARE(int(grids.size()), 1);
        QCOMPARE(int(grids[0].customers.size()), 1);
        QCOMPARE(grids[0].customers[0].customerId, QString("A"));
        QCOMPARE(int(nav->pushes.size()), 1);
        QCOMPARE(nav->pushes[0].name, QString("/Vouchers"));
        QCOMPARE(nav->pushes[0].arguments, (QJsonObject{{"customerId", "A"}, {"pick", true}}));

        // "Close" on the grid: no page, no code.
        f.dialogs().dismiss<VoucherCustomerAsk>();
        QCOMPARE(runTask(f.vouchers->searchByCustomer("55")), std::optional<QString>());
        QCOMPARE(int(nav->pushes.size()), 1);
    }
};

QTEST_GUILESS_MAIN(TestVoucherSale)
#include "tst_voucher_sale.moc"
