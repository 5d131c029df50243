#pragma once
// A terminal for the voucher tests: a real store, the fake back office, the
// voucher controller, the prints recorded, and the payment flow screen's
// answers scripted (or the window's real pages).
#include "customers/VoucherController.h"
#include "support/TestBoxes.h"
#include "data/DataTestSupport.h"
#include "platform/Clock.h"
#include "shell/PaymentResponse.h"
#include "shell/PrintService.h"
#include "state/KovraController.h"
#include "support/FakeBackend.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"

#include <QJsonObject>
#include <QTest>
#include <deque>

struct VoucherPrints : PrintService {
    std::vector<Voucher> vouchers;
    QList<QByteArray> reports;
    QCoro::Task<void> init() override { co_return; }
    int queueCount() const override { return 0; }
    QCoro::Task<void> sentPrint(PrinterObject, QByteArray, std::optional<bool>, std::optional<TicketsObject>, std::optional<OrderLines>, bool) override { co_return; }
    QCoro::Task<bool> sentPrintFinal(PrinterObject, QByteArray, std::optional<OrderLines>, std::optional<TicketsObject>, std::optional<bool>, bool) override { co_return true; }
    QCoro::Task<void> openDrawer(bool) override { co_return; }
    void printToSlave(bool, nlohmann::ordered_json) override {}
    void sentPrintFromEvent(nlohmann::ordered_json) override {}
    void relayedOrder(nlohmann::ordered_json) override {}
    QCoro::Task<void> printToKitchen(std::optional<QString>, KitchenPrintOptions) override { co_return; }
    QCoro::Task<void> printToPrinter(TicketsObject, std::optional<PrinterObject>) override { co_return; }
    QCoro::Task<void> reportPrint(QByteArray bytes, bool) override
    {
        reports << bytes;
        co_return;
    }
    QCoro::Task<void> messagePrint(QString) override { co_return; }
    QCoro::Task<void> sendMessageToKitchen(QString) override { co_return; }
    QCoro::Task<bool> printLabel(ProductObject, QVariantMap) override { co_return true; }
    QCoro::Task<void> printSmartPosReceipt(QString) override { co_return; }
    QCoro::Task<void> printWincavePosReceipt(QString) override { co_return; }
    QCoro::Task<bool> printAlert(DisplayText, std::optional<double>, std::optional<TicketsObject>, DisplayText, std::function<void()>) override { co_return false; }
    QCoro::Task<void> printVoucher(Voucher voucher) override
    {
        vouchers.push_back(voucher);
        co_return;
    }
    QCoro::Task<void> printSingle(PaymentRecordObject, double) override { co_return; }
};

// The pages logic pushes: each push recorded, each answered from `answers`
// (none when they run out).
struct ScriptedNavigation : RootNavigation {
    struct Push {
        QString name;
        QJsonObject arguments;
    };
    std::vector<Push> pushes;
    std::deque<std::optional<QVariant>> answers;
    QCoro::Task<std::optional<QVariant>> push(QString name, QJsonObject arguments, bool) override
    {
        pushes.push_back({name, arguments});
        std::optional<QVariant> answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        co_return answer;
    }
    void replace(QString, QJsonObject) override {}
    bool isOpen(const QString &) const override { return false; }
    QString currentRouteName() const override { return {}; }
};

namespace voucherfixture {
inline QString createPath() { return FakeBackend::api("vouchers/create"); }
inline QString listPath() { return FakeBackend::api("vouchers/get"); }

inline Json voucher(const QString &code, double value, qint64 claimed, const QString &customer,
    std::optional<QString> created = QString("2024-06-01T10:00:00.000000Z"))
{
    Json v = Json::object();
    v["voucher_code"] = code.toStdString();
    v["value"] = value;
    v["claimed"] = claimed;
    v["cus_id"] = customer.toStdString();
    v["updated_at"] = "2024-06-01T10:00:00.000000Z";
    if (created) v["created_at"] = created->toStdString();
    v["id"] = 9;
    return v;
}

inline Json created(const QString &code, const QString &paymentId)
{
    return Json{{"status", true}, {"voucherId", voucher(code, 25, 0, "C1")},
        {"transactionId", Json{{"voucher_id", 9}, {"payment_id", paymentId.toStdString()}, {"cus_id", "C1"}, {"type", "credit"},
                              {"flow", "in"}, {"updated_at", "u"}, {"created_at", "c"}, {"id", 4}}}};
}

inline QVariant paid(const QString &tender, std::optional<QString> customerId, double amount, bool status = true)
{
    return QVariant::fromValue(PaymentResponse{tender, std::move(customerId), amount, status});
}
}  // namespace voucherfixture

struct VoucherFixture {
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    std::unique_ptr<FakeBackend> backend;
    VoucherPrints *prints = nullptr;
    VoucherController *vouchers = nullptr;

    // Without `dialogs` the caller registers its own host (the window's).
    void open(bool scriptedDialogs = true)
    {
        env = std::make_unique<TestEnv>();
        Get::put<SlaveRelay>(new RecordingRelay);
        if (scriptedDialogs) Get::put<DialogHost>(new ScriptedDialogHost);
        db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        runTask(Pref::setPref("TERMINAL_ID", "3"));
        runTask(Pref::setPref("USER_ID", "77"));
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        Get::putReplaceable(new SyncController());
        prints = static_cast<VoucherPrints *>(Get::put<PrintService>(new VoucherPrints));
        vouchers = Get::put(new VoucherController());
    }
    void close()
    {
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        backend.reset();
        env.reset();
        Clock::reset();
    }
    ScriptedDialogHost &dialogs() const { return *static_cast<ScriptedDialogHost *>(&DialogHost::current()); }
    void storeCustomer(const QString &id, const QString &name, const QString &tel = QString("021 555 0101"),
        std::optional<QString> address = QString("12 Harbour Rd")) const
    {
        CustomerObject c;
        c.customerId = id;
        c.name = name;
        c.tel = tel;
        c.addressLine1 = address;
        testBoxes(db).customer->put(c);
    }
    static CustomerObject customer(const QString &id, const QString &name = QString("Ana"))
    {
        CustomerObject c;
        c.customerId = id;
        c.name = name;
        return c;
    }
};
