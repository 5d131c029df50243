// The Windcave client against a fake Windcave service on loopback: what it
// sends (children in order, escaped values, headers), how it reads the
// statuses (approval, surcharge, receipts, buttons while polling), what it
// does when an answer is lost or unreadable, and what its exchange log keeps.
#include "payment/CardTender.h"
#include "support/TestBoxes.h"
#include "payment/PaymentFixture.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/UtilDialogAsks.h"
#include "support/FakeWindcave.h"
#include "support/LogCapture.h"
#include "terminals/PaymentIntegration.h"
#include "terminals/PaymentLog.h"
#include "terminals/TerminalsAsks.h"
#include "terminals/WindcaveMessages.h"
#include "terminals/WindcavePolling.h"
#include "terminals/WindcaveProgress.h"

#include <QFile>
#include <QRegularExpression>
#include <QTimer>

using Fields = FakeWindcave::Fields;

namespace {
const QString kRef = QStringLiteral("17180000000003");

QStringList names(const QList<QPair<QString, QString>> &children)
{
    QStringList out;
    for (const auto &c : children) out << c.first;
    return out;
}

QString logText()
{
    QFile file(PaymentLog::path());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}
}  // namespace

class TestWindcaveSale : public QObject {
    Q_OBJECT
    PaymentFixture f;
    std::unique_ptr<FakeWindcave> service;

    std::optional<PaymentReturn> sale(double amount, std::optional<double> cashOut = std::nullopt, bool recheck = false,
        const QString &ticket = QStringLiteral("T-1"))
    {
        terminals::PaymentIntegration client;
        return runTask(client.paymentIntegration(ticket, false, cashOut, kRef, amount, recheck));
    }

private slots:
    void init()
    {
        f.open(false);
        // The requests' time-outs stay well above a loopback answer.
        Timing::setScale(0.01);
        service = std::make_unique<FakeWindcave>();
        runTask(service->configure());
    }
    void cleanup()
    {
        service.reset();
        f.close();
    }

    void sendsThePurchaseAndStatusAsTheServiceReadsThem_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QVariant>("cashOut");
        QTest::addColumn<QString>("ticket");
        QTest::addColumn<QStringList>("children");
        QTest::addColumn<QString>("amountText");
        QTest::addColumn<QString>("cashText");
        QTest::addColumn<QString>("mref");
        const QStringList plain{"Amount", "Cur", "TxnType", "Station", "TxnRef", "DeviceId", "PosName", "PosVersion", "VendorId", "MRef"};
        QStringList withCash = plain;
        withCash.insert(1, "AmountCash");
        QTest::newRow("sale") << 12.5 << QVariant() << "T-1" << plain << "12.5" << "" << "T-1";
        QTest::newRow("cash-out") << 20.0 << QVariant(5.0) << "T-2" << withCash << "20.0" << "5.0" << "MyReference";
        // The writer escapes it: the service reads the id back whole.
        QTest::newRow("markup in the ticket id") << 3.0 << QVariant() << "a</MRef><TxnType>Refund</TxnType>&" << plain << "3.0" << ""
                                                  << "a</MRef><TxnType>Refund</TxnType>&";
    }
    void sendsThePurchaseAndStatusAsTheServiceReadsThem()
    {
        QFETCH(double, amount);
        QFETCH(QVariant, cashOut);
        QFETCH(QString, ticket);
        QFETCH(QStringList, children);
        service->setStatuses(kRef, {FakeWindcave::approved()});
        const std::optional<double> cash = cashOut.isValid() ? std::optional<double>(cashOut.toDouble()) : std::nullopt;
        QVERIFY(sale(amount, cash, false, ticket));

        const auto purchases = service->receivedOf("Purchase");
        QCOMPARE(purchases.size(), 1);
        const FakeWindcave::Received &p = purchases.first();
        QCOMPARE(names(p.children), children);
        QTEST(p.value("Amount"), "amountText");
        QTEST(p.value("AmountCash"), "cashText");
        QTEST(p.value("MRef"), "mref");
        QCOMPARE(p.value("Cur"), QString("NZD"));
        QCOMPARE(p.value("TxnRef"), kRef);
        QCOMPARE(p.value("Station"), QString("2140"));
        QCOMPARE(p.value("DeviceId"), QString("dev-7"));
        QCOMPARE(p.value("PosName"), QString("MyPosName"));
        QCOMPARE(p.attributes.value("action"), QString("doScrHIT"));
        QCOMPARE(p.attributes.value("user"), QString("kovra-user"));
        QCOMPARE(p.attributes.value("key"), QString("windcave-key-9f2"));
        QVERIFY(p.body.startsWith("<?xml version=\"1.0\"?>"));

        for (const FakeWindcave::Received &r : service->received()) {
            QCOMPARE(r.path, QString("/pxmi3/pos.aspx"));
            QCOMPARE(r.header("content-type"), QByteArray("text/xmlc"));
            QCOMPARE(r.header("authorization"), FakeWindcave::credential.toUtf8());
            QVERIFY(r.header("SOAPAction").endsWith("/IwsConsultaSQL/RealizarConsultaSQL"));
        }
        const auto statuses = service->receivedOf("Status");
        QCOMPARE(statuses.size(), 1);
        QCOMPARE(names(statuses.first().children), QStringList({"Station", "TxnRef", "DeviceId", "TxnType"}));
        QCOMPARE(statuses.first().value("TxnRef"), kRef);
    }

    void approvesByTheServiceFields_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("recheck");
        QTest::addColumn<bool>("approved");
        const Fields base{{"Complete", "1"}, {"TxnStatusId", "8"}, {"StatusId", "6"}, {"Result.AP", "1"}};
        auto with = [&](const QString &name, const QString &value) {
            Fields f = base;
            for (auto &field : f)
                if (field.first == name) field.second = value;
            return FakeWindcave::scr(f);
        };
        QTest::newRow("all four, RT not APPROVED") << FakeWindcave::scr(base + Fields{{"Result.RT", "ACCEPTED"}}) << false << true;
        QTest::newRow("AP 0") << with("Result.AP", "0") << false << false;
        QTest::newRow("TxnStatusId 7") << with("TxnStatusId", "7") << false << false;
        QTest::newRow("StatusId 5") << with("StatusId", "5") << false << false;
        QTest::newRow("recheck: TxnStatusId 7 is enough") << with("TxnStatusId", "7") << true << true;
        QTest::newRow("recheck: AP 0") << with("Result.AP", "0") << true << false;
    }
    void approvesByTheServiceFields()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, recheck);
        service->setStatuses(kRef, {reply});
        const std::optional<PaymentReturn> result = sale(7.5, std::nullopt, recheck);
        QVERIFY(result);
        QTEST(result->status, "approved");
        QCOMPARE(result->value, 7.5);
        QCOMPARE(service->receivedOf("Purchase").size(), recheck ? 0 : 1);
    }

    void takesTheTerminalSurchargeOverOnApprovalOnly_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<double>("subtotal");
        QTest::addColumn<double>("ticketSurcharge");
        QTest::addColumn<double>("value");
        QTest::newRow("150 cents on 100.00 at 2 %") << FakeWindcave::approved({{"Result.AmtS", "150"}}) << 100.0 << 3.5 << 51.5;
        QTest::newRow("0 cents") << FakeWindcave::approved({{"Result.AmtS", "0"}}) << 100.0 << 0.0 << 50.0;
        QTest::newRow("unreadable counts as 0") << FakeWindcave::approved({{"Result.AmtS", "x"}}) << 100.0 << 0.0 << 50.0;
        QTest::newRow("declined leaves it") << FakeWindcave::scr({{"Complete", "1"}, {"Result.AP", "0"}, {"Result.AmtS", "150"}})
                                            << 100.0 << 2.0 << 50.0;
        QTest::newRow("subtotal 0 leaves it") << FakeWindcave::approved({{"Result.AmtS", "150"}}) << 0.0 << 2.0 << 51.5;
    }
    void takesTheTerminalSurchargeOverOnApprovalOnly()
    {
        QFETCH(QByteArray, reply);
        QFETCH(double, subtotal);
        runTask(Pref::setPrefBool("SURCHARGE_ENABLE", true));
        f.storeTicket("T-1", 2);
        TicketsObject t = f.ticketNow("T-1");
        t.subtotal = subtotal;
        testBoxes(f.db).tickets->put(t);
        service->setStatuses(kRef, {reply});
        const std::optional<PaymentReturn> result = sale(50);
        QVERIFY(result);
        QTEST(result->value, "value");
        QTEST(f.ticketNow("T-1").surcharge, "ticketSurcharge");
    }

    void formatPrintCutsLinesOf27_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("empty") << 0 << QList<int>{};
        QTest::newRow("26") << 26 << QList<int>{26};
        QTest::newRow("27") << 27 << QList<int>{27};
        QTest::newRow("60") << 60 << QList<int>{27, 27, 6};
    }
    void formatPrintCutsLinesOf27()
    {
        QFETCH(int, length);
        QString text;
        for (int i = 0; i < length; ++i) text += QChar('a' + i % 26);
        const QString out = WindcavePolling::formatPrint(text);
        QList<int> lines;
        for (const QString &l : out.split('\n', Qt::SkipEmptyParts)) lines << int(l.size());
        QTEST(lines, "lines");
        QCOMPARE(out.count('\n'), lines.size());
        QCOMPARE(QString(out).remove('\n'), text);
    }

    void printsEachReceiptTheStatusCarries()
    {
        runTask(Pref::setPrefBool("smart_pay_receipt", true));
        const QString receipt = "CUSTOMER COPY   VISA       PURCHASE  $12.50";
        service->setStatuses(kRef, {FakeWindcave::approved({{"Rcpt", receipt}})});
        QVERIFY(sale(12.5)->status);
        QCoreApplication::processEvents();
        QCOMPARE(f.print->windcaveReceipts, QStringList{WindcavePolling::formatPrint(receipt)});
    }

    // A lost answer does not send the tap again: the next status shows it took.
    void aButtonTapIsSentWhilePollingGoesOn_data()
    {
        QTest::addColumn<bool>("answerLost");
        QTest::newRow("answered") << false;
        QTest::newRow("answer lost") << true;
    }
    void aButtonTapIsSentWhilePollingGoesOn()
    {
        QFETCH(bool, answerLost);
        service->loseButtonAnswer(answerLost);
        // The terminal asks until it has an answer, then finishes.
        service->setStatuses(kRef, {FakeWindcave::unfinished("SIGNATURE OK?", "", "YES", "NO")});
        service->setStatusesAfterButton(kRef, {FakeWindcave::unfinished("PROCESSING"), FakeWindcave::approved()});
        QPointer<WindcaveProgress> seen;
        int statusesAtPress = -1;
        QTimer tap;
        connect(&tap, &QTimer::timeout, this, [&] {
            for (const WindcaveProgressAsk &r : f.dialogs->askedOf<WindcaveProgressAsk>()) {
                // A progress dialog of an earlier reply may be gone already: press the live one.
                if (seen || !r.controller) continue;
                seen = r.controller;
                QVERIFY(seen);
                QCOMPARE(seen->button1(), std::optional<QString>("YES"));
                QCOMPARE(seen->line1(), QString("SIGNATURE OK?"));
                statusesAtPress = int(service->receivedOf("Status").size());
                seen->press("B2");
            }
        });
        tap.start(1);
        QVERIFY(sale(12.5)->status);
        QVERIFY(statusesAtPress > 0);
        const auto ui = service->receivedOf("UI");
        QCOMPARE(ui.size(), 1);
        QCOMPARE(names(ui.first().children), QStringList({"Station", "TxnRef", "DeviceId", "UiType", "Name", "Val", "TxnType"}));
        QCOMPARE(ui.first().value("Name"), QString("B2"));
        QCOMPARE(ui.first().value("Val"), QString("NO"));
        QCOMPARE(ui.first().value("TxnRef"), kRef);
        // Polling went on after the tap, to the end, under one progress dialog now closed.
        QVERIFY(service->receivedOf("Status").size() >= statusesAtPress + 2);
        QCOMPARE(f.dialogs->countOf<WindcaveProgressAsk>(), 1);
        for (const DialogAsking &a : f.dialogs->asked)
            if (a.place.link) QVERIFY2(!a.place.link->isOpen(), a.name);
    }

    void progressOffersOnlyTheButtonsTheTerminalGives_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("b1");
        QTest::addColumn<bool>("b2");
        QTest::newRow("none") << FakeWindcave::unfinished("PRESENT CARD") << false << false;
        QTest::newRow("B1 only") << FakeWindcave::unfinished("PRESENT CARD", "", "CANCEL") << true << false;
        QTest::newRow("both") << FakeWindcave::unfinished("PRESENT CARD", "", "YES", "NO") << true << true;
    }
    void progressOffersOnlyTheButtonsTheTerminalGives()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, b1);
        QFETCH(bool, b2);
        bool checked = false;
        QTimer look;
        connect(&look, &QTimer::timeout, this, [&] {
            for (const WindcaveProgressAsk &r : f.dialogs->askedOf<WindcaveProgressAsk>()) {
                WindcaveProgress *p = r.controller.data();
                if (!p || checked) continue;
                checked = true;
                QCOMPARE(p->button1().has_value(), b1);
                QCOMPARE(p->button2().has_value(), b2);
                QCOMPARE(p->hasButtons(), b1 || b2);
            }
        });
        look.start(1);
        service->setStatuses(kRef, QList<QByteArray>(30, reply) << FakeWindcave::approved());
        QVERIFY(sale(1));
        QVERIFY(checked);
    }

    void aLostPurchaseAnswerIsAskedAboutAndBookedOnce()
    {
        f.storeTicket("T-1");
        f.storeLine("T-1", 25);
        Get::putReplaceable<PaymentIntegration>(new terminals::PaymentIntegration());
        runTask(Pref::setPref("PAYMENT_TYPE", "WINCAVE"));
        service->losePurchaseAnswer();
        service->setStatuses(QString(), {FakeWindcave::approved()});
        PaymentScreenState screen(QString("T-1"), false);
        runTask(screen.loadData());
        screen.amountEntry = "25";
        runTask(screen.paymentUpdate("EFTPOS"));

        // Read once and its connection dropped: never sent again.
        const auto purchases = service->receivedOf("Purchase");
        QCOMPARE(purchases.size(), 1);
        QCOMPARE(service->receivedOf("Status").size(), 1);
        QCOMPARE(service->receivedOf("Status").first().value("TxnRef"), purchases.first().value("TxnRef"));
        QCOMPARE(f.records("T-1").size(), size_t(1));
        QCOMPARE(f.records("T-1").front().amount, 25.0);
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), QString("COMPLETE"));
    }

    void aLostPurchaseAndStatusGiveNoResult()
    {
        service.reset();  // nobody listens any more
        LogCapture log;
        QVERIFY(!sale(12.5));
        QCOMPARE(f.dialogs->countOf<AlertAlertAsk>(), 1);
    }

    void aStatusThatIsNotXmlGivesNoResult_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("html") << QByteArray("<html><body>502 Bad Gateway</body>");
        QTest::newRow("text") << QByteArray("Service Unavailable");
        QTest::newRow("doctype") << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE Scr [<!ENTITY a \"1\">]><Scr><Complete>&a;</Complete></Scr>");
    }
    void aStatusThatIsNotXmlGivesNoResult()
    {
        QFETCH(QByteArray, reply);
        service->setStatuses(kRef, {reply});
        LogCapture log;
        QVERIFY(!sale(12.5));
        QCOMPARE(service->receivedOf("Status").size(), 1);
        QCOMPARE(f.dialogs->countOf<AlertAlertAsk>(), 1);
        QCOMPARE(log.count("error at Payment integration"), 1);
        QVERIFY(logText().contains(" Api error"));
        for (const DialogAsking &a : f.dialogs->asked)
            if (a.place.link) QVERIFY(!a.place.link->isOpen());
    }

    void withoutItsSettingsNothingIsSent_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::newRow("credential") << "WINDCAVE_AUTHORIZATION";
        QTest::newRow("host") << "HOST_WINDCAVE";
    }
    void withoutItsSettingsNothingIsSent()
    {
        QFETCH(QString, setting);
        runTask(Pref::removePref(setting));
        LogCapture log;
        const std::optional<PaymentReturn> result = sale(12.5);
        QVERIFY(result);
        QVERIFY(!result->status);
        QVERIFY(service->received().isEmpty());
        QVERIFY2(log.contains(setting), qPrintable(log.dump()));
    }

    void aPlainHttpHostElsewhereIsNotUsed()
    {
        runTask(Pref::setPref("HOST_WINDCAVE", "http://10.1.2.3:8080"));
        LogCapture log;
        QVERIFY(!sale(12.5)->status);
        QVERIFY(log.contains("HOST_WINDCAVE"));
    }

    void aSelfSignedServiceIsRefused()
    {
        service = std::make_unique<FakeWindcave>(FakeWindcave::Tls::SelfSigned);
        runTask(service->configure());
        service->setStatuses(kRef, {FakeWindcave::approved()});
        QVERIFY(!sale(12.5));
        QVERIFY(service->received().isEmpty());
    }

    void theExchangeLogKeepsOrderAndNoSecret()
    {
        const QString card = "4111111111111234";
        service->setStatuses(kRef, {FakeWindcave::unfinished("PRESENT CARD"),
                                       FakeWindcave::approved({{"Rcpt", "CARD " + card + " " + FakeWindcave::credential}})});
        LogCapture log;
        QVERIFY(sale(12.5)->status);
        const QString text = logText();
        QVERIFY(!text.contains("windcave-key-9f2"));
        QVERIFY(text.contains("key=\"***\""));
        QVERIFY(!text.contains(FakeWindcave::credential));
        QVERIFY(!text.contains(card));
        QVERIFY(text.contains("CARD 1234"));
        QVERIFY(!log.contains(FakeWindcave::credential));
        QVERIFY(!log.contains(card));
        QCOMPARE(QFile(PaymentLog::path()).permissions(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);

        // Purchase, its reply, then a status and its reply per poll, each
        // stamped and nothing between an entry and the next.
        static const QRegularExpression entry("(?:^|(?<=>)|(?<=\\n))\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} <");
        QList<qsizetype> starts;
        for (auto it = entry.globalMatch(text); it.hasNext();) starts << it.next().capturedStart();
        starts << text.size();
        QStringList kinds;
        for (qsizetype i = 0; i + 1 < starts.size(); ++i) {
            const QString one = text.mid(starts[i], starts[i + 1] - starts[i]);
            kinds << (one.contains("<TxnType>Purchase") ? "purchase" : one.contains("<TxnType>Status") ? "status" : "reply");
        }
        QCOMPARE(kinds, QStringList({"purchase", "reply", "status", "reply", "status", "reply"}));
        QVERIFY(text.indexOf("PRESENT CARD") < text.indexOf("<DL1>APPROVED</DL1>"));
    }

    void recoveryAndRefundFollowTheirRows()
    {
        QCOMPARE(WindcavePollPolicy::refund().missingSetting, QString("1"));
        QVERIFY(!WindcavePollPolicy::refund().logged);
        QVERIFY(WindcavePollPolicy::recovery().logged);
        QVERIFY(WindcavePollPolicy::recovery().dismissible);
        QVERIFY(!WindcavePollPolicy::sale().dismissible);
        // The refund reads missing settings as "1" and logs nothing.
        runTask(Pref::removePref("STATION"));
        service->setStatuses(kRef, {FakeWindcave::approved()});
        WindcavePolling refund(WindcavePollPolicy::refund());
        QVERIFY(runTask(refund.pollPayment(kRef)));
        QCOMPARE(service->receivedOf("Status").first().value("Station"), QString("1"));
        QVERIFY(!QFile::exists(PaymentLog::path()));
    }

    void getResponseFallsBackToTheLines_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("text");
        QTest::newRow("RT") << FakeWindcave::scr({{"DL1", "A"}, {"Result.RT", "User Error"}}) << "User Error";
        QTest::newRow("lines") << FakeWindcave::scr({{"DL1", "SIGN"}, {"DL2", "HERE"}}) << "SIGN HERE";
        QTest::newRow("no DL2") << FakeWindcave::scr({{"DL1", "SIGN"}}) << "SIGN  ";
    }
    void getResponseFallsBackToTheLines()
    {
        QFETCH(QByteArray, reply);
        QTEST(WindcavePolling::getResponse(*WindcaveMessages::convert(reply)), "text");
    }
};

QTEST_GUILESS_MAIN(TestWindcaveSale)
#include "tst_windcave_sale.moc"
