#pragma once
// A payment screen over a real store in the test's folder, with scripted
// dialogs, a recording print service and scripted providers.
#include "data/DatabaseController.h"
#include "support/TestBoxes.h"
#include "payment/PaymentProviders.h"
#include "payment/PaymentScreenState.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "platform/Timing.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "shell/LockScreenSeam.h"
#include "shell/PrintService.h"
#include "support/AskedTexts.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QTest>
#include <deque>

struct PrintedAlert {
    QString title;
    QString content;
    std::optional<double> cashOut;
    bool withTicket = false;
    bool withPrint = false;
};

class RecordingPrintService : public PrintService {
public:
    std::vector<PrintedAlert> alerts;
    int drawers = 0;
    int loggedDrawers = 0;
    QStringList kitchen;
    QStringList smartReceipts;
    QStringList windcaveReceipts;
    std::vector<Voucher> vouchers;

    QCoro::Task<void> init() override { co_return; }
    int queueCount() const override { return 0; }
    QCoro::Task<void> sentPrint(PrinterObject, QByteArray, std::optional<bool>, std::optional<TicketsObject>, std::optional<OrderLines>, bool) override { co_return; }
    QCoro::Task<bool> sentPrintFinal(PrinterObject, QByteArray, std::optional<OrderLines>, std::optional<TicketsObject>, std::optional<bool>, bool) override { co_return true; }
    QCoro::Task<void> openDrawer(bool log) override
    {
        ++drawers;
        if (log) ++loggedDrawers;
        co_return;
    }
    void printToSlave(bool, nlohmann::ordered_json) override {}
    void sentPrintFromEvent(nlohmann::ordered_json) override {}
    void relayedOrder(nlohmann::ordered_json) override {}
    QCoro::Task<void> printToKitchen(std::optional<QString> id, KitchenPrintOptions) override
    {
        kitchen << id.value_or(QString());
        co_return;
    }
    QStringList bills;  // the ids of the tickets printed as bills
    QCoro::Task<void> printToPrinter(TicketsObject ticket, std::optional<PrinterObject>) override
    {
        bills << ticket.ticketId;
        co_return;
    }
    QCoro::Task<void> reportPrint(QByteArray, bool) override { co_return; }
    QCoro::Task<void> messagePrint(QString) override { co_return; }
    QCoro::Task<void> sendMessageToKitchen(QString) override { co_return; }
    QCoro::Task<bool> printLabel(ProductObject, QVariantMap) override { co_return true; }
    QCoro::Task<void> printSmartPosReceipt(QString text) override
    {
        smartReceipts << text;
        co_return;
    }
    QCoro::Task<void> printWincavePosReceipt(QString text) override
    {
        windcaveReceipts << text;
        co_return;
    }
    QCoro::Task<bool> printAlert(DisplayText content, std::optional<double> cashOut, std::optional<TicketsObject> ticket, DisplayText title, std::function<void()> click) override
    {
        alerts.push_back({title.text, content.text, cashOut, ticket.has_value(), bool(click)});
        co_return false;
    }
    QCoro::Task<void> printVoucher(Voucher voucher) override
    {
        vouchers.push_back(voucher);
        co_return;
    }
    QCoro::Task<void> printSingle(PaymentRecordObject, double) override { co_return; }
};

// What the scripted providers answer, and what they were asked ("<provider>
// <amount>"); `hold` keeps a provider waiting (a second tap lands meanwhile).
struct ProviderScript {
    std::deque<PaymentStatus> verifone;
    std::deque<std::optional<PaymentReturn>> windcave;
    std::deque<SmartConnectResponse> smart;
    bool pinFails = false;
    bool razorpayPaid = true;
    QStringList calls;
    bool hold = false;
    // Windcave clients made so far, those not deleted, and the one each purchase ran on.
    int windcaveClients = 0;
    int liveWindcaveClients = 0;
    QList<int> windcaveClientOfCall;

    QCoro::Task<void> maybeHold()
    {
        while (hold) co_await QCoro::sleepFor(std::chrono::milliseconds(2));
    }
    template <class T>
    static T next(std::deque<T> &q, T fallback)
    {
        if (q.empty()) return fallback;
        T v = q.front();
        q.pop_front();
        return v;
    }
};

struct ScriptedVerifone : PaymentUtil {
    ProviderScript *s;
    explicit ScriptedVerifone(ProviderScript *script) : s(script) {}
    QCoro::Task<PaymentStatus> triggerPayment(QString cents, QString, QString, QString, std::optional<double>, bool, bool, bool recheck) override
    {
        s->calls << "verifone " + cents + (recheck ? " recheck" : "");
        co_await s->maybeHold();
        co_return ProviderScript::next(s->verifone, PaymentStatus::PAYMENT_SUCCESS);
    }
};
struct ScriptedWindcave : PaymentIntegration {
    ProviderScript *s;
    int client;
    explicit ScriptedWindcave(ProviderScript *script) : s(script), client(++script->windcaveClients) { ++s->liveWindcaveClients; }
    ~ScriptedWindcave() override { --s->liveWindcaveClients; }
    std::unique_ptr<PaymentIntegration> fresh() const override { return std::make_unique<ScriptedWindcave>(s); }
    QCoro::Task<std::optional<PaymentReturn>> paymentIntegration(QString, bool, std::optional<double>, QString, double amount, bool) override
    {
        s->calls << "windcave " + QString::number(amount);
        s->windcaveClientOfCall << client;
        co_await s->maybeHold();
        co_return ProviderScript::next(s->windcave, std::optional<PaymentReturn>(PaymentReturn{true, amount}));
    }
};
struct ScriptedSmart : SmartConnectController {
    ProviderScript *s;
    explicit ScriptedSmart(ProviderScript *script) : s(script) {}
    void setAmount(double) override {}
    QCoro::Task<SmartConnectResponse> initialiseTransaction(double amount, bool) override
    {
        s->calls << "smart " + QString::number(amount);
        co_return ProviderScript::next(s->smart, SmartConnectResponse{200, R"({"data":{"TransactionResult":"OK-ACCEPTED","Receipt":"R"}})"});
    }
    QCoro::Task<SmartConnectResponse> lastTransaction() override
    {
        s->calls << "smart last";
        co_return ProviderScript::next(s->smart, SmartConnectResponse{500, {}});
    }
};
struct ScriptedPinPad : PinController {
    ProviderScript *s;
    explicit ScriptedPinPad(ProviderScript *script) : s(script) {}
    QCoro::Task<bool> initiatePayment(QString amount) override
    {
        s->calls << "pin " + amount;
        co_await s->maybeHold();
        co_return s->pinFails;
    }
};
struct ScriptedRazorpay : RazorpayController {
    ProviderScript *s;
    explicit ScriptedRazorpay(ProviderScript *script) : s(script) {}
    QCoro::Task<bool> initiatePayment(QString, double amount) override
    {
        s->calls << "razorpay " + QString::number(amount);
        co_return s->razorpayPaid;
    }
};

// The staff lock screen behind the PIN gate: answers in order (true once
// they run out) and records the permission each opening asked for.
struct ScriptedPinGate : LockScreenOpener {
    std::deque<bool> answers;
    QStringList asked;
    QCoro::Task<QVariant> open(LockScreenRequest request) override
    {
        asked << request.permission.value_or(QString());
        co_return QVariant(ProviderScript::next(answers, true));
    }
};

struct PaymentFixture {
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    ScriptedDialogHost *dialogs = nullptr;
    RecordingPrintService *print = nullptr;
    std::unique_ptr<ProviderScript> providers;

    void open(bool withProviders = true)
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-6);
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost()));
        print = static_cast<RecordingPrintService *>(Get::put<PrintService>(new RecordingPrintService()));
        providers = std::make_unique<ProviderScript>();
        if (withProviders) registerProviders();
    }
    // The store, a recording print service and the scripted providers, for a
    // test that shows the real dialogs (its window registers their host).
    void openForWindow()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-6);
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        print = static_cast<RecordingPrintService *>(Get::put<PrintService>(new RecordingPrintService()));
        providers = std::make_unique<ProviderScript>();
        registerProviders();
    }
    void registerProviders()
    {
        ProviderScript *s = providers.get();
        Get::put<PaymentUtil>(new ScriptedVerifone(s));
        Get::putReplaceable<PaymentIntegration>(new ScriptedWindcave(s));
        Get::put<SmartConnectController>(new ScriptedSmart(s));
        Get::put<PinController>(new ScriptedPinPad(s));
        Get::put<RazorpayController>(new ScriptedRazorpay(s));
    }
    // The next start on the same folder: settings and store opened again, with
    // new scripted dialogs and print service; providers are the caller's.
    void restart()
    {
        const QString folder = QDir(env->dir()).filePath("obj");
        env->restart();
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(folder));
        dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost()));
        print = static_cast<RecordingPrintService *>(Get::put<PrintService>(new RecordingPrintService()));
    }
    void close()
    {
        Get::reset();
        providers.reset();
        env.reset();
    }

    void storeTicket(const QString &id, double surcharge = 0, double gratuity = 0, double discount = 0, double paid = 0,
        const QString &type = "dining")
    {
        TicketsObject t;
        t.ticketId = id;
        t.ticketStatus = "UNPAID";
        t.ticketType = type;
        t.surcharge = surcharge;
        t.gratuity = gratuity;
        t.discount = discount;
        t.paid = paid;
        testBoxes(db).tickets->put(t);
    }
    OrderObject storeLine(const QString &ticket, double rate, double count = 1)
    {
        OrderObject o;
        o.orderId = ticket + "-" + QString::number(testBoxes(db).orders->count() + 1);
        o.ticketId = ticket;
        o.tempRate = rate;
        o.productCount = count;
        o.productId = 1;
        testBoxes(db).orders->put(o);
        return o;
    }
    void storeRecord(const QString &ticket, const QString &name, double amount, std::optional<qint64> date = {})
    {
        PaymentRecordObject r;
        r.recordId = "R" + ticket + name;
        r.ticketId = ticket;
        r.name = name;
        r.amount = amount;
        r.date = date;
        testBoxes(db).paymentRecord->put(r);
    }
    // A line of `product` (stored as given, named "P<id>" when it has no name); its orderId.
    QString storeProductLine(const QString &ticket, double rate, double count, ProductObject product,
        std::optional<QString> combo = std::nullopt)
    {
        OrderObject o = storeLine(ticket, rate, count);
        o.productId = product.id;
        o.comboId = combo;
        testBoxes(db).orders->put(o);
        if (product.name.isEmpty()) product.name = "P" + QString::number(product.id);
        testBoxes(db).products->put(product);
        return o.orderId;
    }
    OrderObject lineNow(const QString &orderId) const
    {
        return *testBoxes(db).orders->query(OrderObject_::orderId.equals(orderId)).build().findFirst();
    }
    TicketsObject ticketNow(const QString &id) const
    {
        return *testBoxes(db).tickets->query(TicketsObject_::ticketId.equals(id)).build().findFirst();
    }
    std::vector<PaymentRecordObject> records(const QString &id) const
    {
        return testBoxes(db).paymentRecord->query(PaymentRecordObject_::ticketId.equals(id)).build().find();
    }
    QStringList dialogTexts() const
    {
        return dialogMessages(*dialogs);
    }
};
