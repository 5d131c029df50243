// The voucher, customer-account and time-sheet slips end to end: records on a
// real store, the receipt printer at a FakePrinter, bytes read back.
#include "BillFixture.h"
#include "support/TestBoxes.h"
#include "platform/Clock.h"
#include "print/TimeSheetPrint.h"
#include "sales/CustomerObject.h"
#include "sales/Voucher.h"
#include "shell/DatePattern.h"
#include "state/GlobalStateController.h"
#include "store/StaffObject.h"
#include "support/FakeBackend.h"
#include "sync/SyncController.h"

#include <ctime>

namespace {
Voucher voucher(const QString &code, const QString &customer)
{
    return Voucher::fromJson(Json{{"voucher_code", code.toStdString()}, {"value", 50}, {"claimed", 0},
        {"cus_id", customer.toStdString()}, {"updated_at", "2024-03-03T10:00:00.000000Z"},
        {"created_at", "2024-03-03T10:00:00.000000Z"}, {"id", 5}});
}

// The index of the first grid holding the text; -1 when none does.
int lineOf(const QStringList &grids, const QString &text)
{
    for (int i = 0; i < grids.size(); ++i)
        if (grids[i].contains(text)) return i;
    return -1;
}

bool isRule(const QString &grid) { return !grid.isEmpty() && grid.count('-') == grid.size(); }
}  // namespace

class TestSlips : public QObject {
    Q_OBJECT
    std::unique_ptr<BillFixture> f;
    std::unique_ptr<FakePrinter> printer;
    std::unique_ptr<FakeBackend> backend;
    QByteArray savedTz;

    DecodedSlip only(const QString &shot) { return BillFixture::onlyJob(*printer, shot); }

    void addCustomer(const QString &id, const QString &name, std::optional<QString> address = std::nullopt)
    {
        CustomerObject c;
        c.customerId = id;
        c.name = name;
        c.tel = "0400 111 222";
        c.addressLine1 = address;
        testBoxes(f->db).customer->put(c);
    }

    // The account configuration as the back office gives it, read by the central state.
    void serveTerms(const std::optional<QString> &terms)
    {
        backend = std::make_unique<FakeBackend>();
        QCoro::waitFor(backend->configureTerminal());
        Json data = Json::object();
        if (terms) data["voucher_terms"] = terms->toStdString();
        backend->serve(FakeBackend::node("superAdmin/get_kiosk_theme"), Json{{"status", true}, {"data", data}});
        for (const auto &[key, value] : {std::pair{"USER_ID", "42"}, {"TERMINAL_ID", "7"}}) BillFixture::setText(key, value);
        BillFixture::setBool("USER_LOGGED", true);
        BillFixture::setBool("TERMINAL_LOGGED", true);
        Get::put(new SyncController());
        backend->serve(FakeBackend::node("permissionRoute/get"), Json{{"status", true}, {"data", Json::object()}});
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        QVERIFY(Get::find<GlobalStateController>());
        QTRY_COMPARE(backend->requestsTo(FakeBackend::node("superAdmin/get_kiosk_theme")).size(), 1);
        QTest::qWait(50);
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<BillFixture>();
        printer = std::make_unique<FakePrinter>();
    }
    void cleanup()
    {
        printer.reset();
        f.reset();
        backend.reset();
    }

    void voucherSlip_data()
    {
        QTest::addColumn<QString>("customer");  // "-": not stored
        QTest::addColumn<QString>("address");   // "-": none
        QTest::addColumn<QString>("terms");     // "-": none
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("name and phone only") << "C1" << "-" << "-"
                                             << QStringList{"Kovra Cafe", "Voucher", "Ann Lee", "0400 111 222", "Code", "Value",
                                                    "Date", "12345678901", "50.00", "03/03/2024", "Thank you"}
                                             << QStringList{"Valid"};
        QTest::newRow("address") << "C1" << "4 Main St" << "Valid 1 year"
                                 << QStringList{"Ann Lee", "4 Main St", "0400 111 222", "Code", "Valid 1 year", "Thank you"}
                                 << QStringList{};
        QTest::newRow("customer not stored") << "-" << "-" << "-" << QStringList{"Voucher", "Code", "12345678901"}
                                             << QStringList{"Ann Lee", "0400"};
    }
    void voucherSlip()
    {
        QFETCH(QString, customer);
        QFETCH(QString, address);
        QFETCH(QString, terms);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, absent);
        serveTerms(terms == "-" ? std::nullopt : std::optional<QString>(terms));
        f->addAt(*printer, "Front");
        if (customer != "-") addCustomer(customer, "Ann Lee", address == "-" ? std::nullopt : std::optional<QString>(address));
        QCoro::waitFor(f->print->printVoucher(voucher("12345678901", customer == "-" ? "C9" : customer)));
        const DecodedSlip slip = only("voucher-" + QString(QTest::currentDataTag()).replace(' ', '-'));
        QVERIFY2(slip.error.isEmpty(), qPrintable(slip.error));
        const QStringList grids = slip.grids();
        QString missing;
        QVERIFY2(inOrder(grids, expected, &missing), qPrintable(missing + " in\n" + grids.join('\n')));
        for (const QString &a : absent)
            for (const QString &g : grids) QVERIFY2(!g.contains(a), qPrintable(a + " in " + g));
        const QList<DecodedEvent> codes = slip.eventsOf(DecodedEvent::Barcode);
        QCOMPARE(codes.size(), 1);
        QCOMPARE(codes.first().text, QString("12345678901"));
        QCOMPARE(codes.first().b, 5);
        QCOMPARE(codes.first().c, 255);
        // One rule under the header, one under a stored customer, one after the barcode (and terms).
        int rules = 0;
        for (const QString &g : grids) rules += isRule(g);
        QCOMPARE(rules, customer == "-" ? 2 : 3);
        const int voucherLine = lineOf(grids, "Voucher");
        if (customer == "-") QVERIFY(grids.at(voucherLine + 1).startsWith("Code"));
        if (terms == "-") {
            // The barcode's line is the code's human-readable text: the rule follows it at once.
            const int footer = lineOf(grids, "Thank you");
            QVERIFY(isRule(grids.at(footer - 1)));
            QVERIFY(!isRule(grids.at(footer - 2)));
        }
    }

    void voucherNotPrinted_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("receiptPrinter");
        QTest::newRow("10 digits") << "1234567890" << true;
        QTest::newRow("13 digits") << "1234567890123" << true;
        QTest::newRow("letters") << "12345678a01" << true;
        QTest::newRow("no receipt printer") << "12345678901" << false;
    }
    void voucherNotPrinted()
    {
        QFETCH(QString, code);
        QFETCH(bool, receiptPrinter);
        f->addAt(*printer, "Front", receiptPrinter ? "PRINTER_RECEIPT" : "PRINTER_KITCHEN");
        if (code.size() != 11) QTest::ignoreMessage(QtWarningMsg, "voucher not printed: its code is not 11 or 12 digits");
        if (code.contains('a')) QTest::ignoreMessage(QtWarningMsg, "voucher not printed: its code is not 11 or 12 digits");
        QCoro::waitFor(f->print->printVoucher(voucher(code, "C1")));
        QTest::qWait(150);
        QVERIFY(printer->connections().isEmpty());
        QVERIFY(f->dialogs->asked.empty());
    }

    void voucherReaderIsStrict_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");  // JSON; "-": key removed
        QTest::newRow("no created_at") << "created_at" << "-";
        QTest::newRow("null code") << "voucher_code" << "null";
        QTest::newRow("real claimed") << "claimed" << "1.0";
        QTest::newRow("number code") << "voucher_code" << "123";
        QTest::newRow("text value") << "value" << "\"50\"";
    }
    void voucherReaderIsStrict()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        Json json = voucher("12345678901", "C1").toJson();
        QCOMPARE(QString::fromStdString(json.dump()),
            QString(R"({"voucher_code":"12345678901","value":50.0,"claimed":0,"cus_id":"C1","updated_at":"2024-03-03T10:00:00.000000Z","created_at":"2024-03-03T10:00:00.000000Z","id":5})"));
        if (value == "-") json.erase(key.toStdString());
        else json[key.toStdString()] = Json::parse(value.toStdString());
        QVERIFY_THROWS_EXCEPTION(JsonConversionError, Voucher::fromJson(json));
    }

    void accountSlip_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("taxPercent");  // "-": VARIABLE_TAX off
        QTest::addColumn<bool>("full");           // ticket id, date and staff given
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("23.00") << 23.0 << "-" << true
                               << QStringList{"Kovra Cafe", "Ticket No : T77", "Date : 05-03-2024 07:30 PM", "Created By : Sam",
                                      "Customer  Ann Lee (#C1)", "Total Credits 12.5", "Date", "Amount", "Ticket Id", "Type",
                                      "05-03-2024", "23.00", "T77", "Customer", "Customer Payment Received", "Subtotal : $23.00",
                                      "GST      : $3.00", "Customer : $23.00", "Total : $23.00", "Thank you"}
                               << QStringList{};
        QTest::newRow("110.00 at 10") << 110.0 << "10" << false
                                      << QStringList{"Total Credits 12.5", "01-01-1970", "110.00", "GST      : $10.00",
                                             "Total : $110.00"}
                                      << QStringList{"Ticket No", "Created By", "Date :"};
    }
    void accountSlip()
    {
        QFETCH(double, amount);
        QFETCH(QString, taxPercent);
        QFETCH(bool, full);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, absent);
        // West of Greenwich: a missing date must not become 31-12-1969.
        savedTz = qgetenv("TZ");
        qputenv("TZ", "America/New_York");
        tzset();
        if (taxPercent != "-") {
            BillFixture::setBool("VARIABLE_TAX", true);
            BillFixture::setText("TAX_PERCENT", taxPercent);
        }
        f->addAt(*printer, "Front");
        addCustomer("C1", "Ann Lee");
        StaffObject sam;
        sam.name = "Sam";
        const qint64 samId = testBoxes(f->db).staff->put(sam);
        PaymentRecordObject r;
        r.name = "Customer";
        r.amount = amount;
        r.customerId = "C1";
        if (full) {
            r.ticketId = "T77";
            r.date = QDateTime(QDate(2024, 3, 5), QTime(19, 30)).toMSecsSinceEpoch();
            r.staffId = samId;
        }
        QCoro::waitFor(f->print->printSingle(r, 12.5));
        const DecodedSlip slip = only("account-" + QString(QTest::currentDataTag()).replace(' ', '-'));
        qputenv("TZ", savedTz);
        tzset();
        QVERIFY2(slip.error.isEmpty(), qPrintable(slip.error));
        const QStringList grids = slip.grids();
        QString missing;
        QVERIFY2(inOrder(grids, expected, &missing), qPrintable(missing + " in\n" + grids.join('\n')));
        for (const QString &a : absent)
            for (const QString &g : grids) QVERIFY2(!g.contains(a), qPrintable(a + " in " + g));
        // Font A without the reset first.
        QCOMPARE(slip.events.first().kind, DecodedEvent::Font);
        QCOMPARE(spanWith(slip, "Total : $" + QString::number(amount, 'f', 2))->width, 2);
    }

    void accountSlipNeedsItsPrinterAndTax()
    {
        PaymentRecordObject r;
        r.name = "Cash";
        r.amount = 10;
        QCoro::waitFor(f->print->printSingle(r, 100));
        QCOMPARE(f->dialogs->asked.size(), std::size_t(1));
        QCOMPARE(f->dialogs->asked.front().message, QString("No printer available."));
        f->addAt(*printer, "Front");
        BillFixture::setBool("VARIABLE_TAX", true);
        BillFixture::setText("TAX_PERCENT", "");
        QTest::ignoreMessage(QtWarningMsg, "TAX_PERCENT is not a number while VARIABLE_TAX is on: the slip is not printed");
        QCoro::waitFor(f->print->printSingle(r, 100));
        QTest::qWait(150);
        QVERIFY(printer->connections().isEmpty());
    }

    void duration_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("59 s") << qint64(59) << "00:59";
        QTest::newRow("3725 s") << qint64(3725) << "01:02:05";
        QTest::newRow("100 h") << qint64(360000) << "100:00:00";
        QTest::newRow("0") << qint64(0) << "00:00";
    }
    void duration()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(TimeSheetPrint::printDuration(seconds * 1000), text);
    }

    void timeSheet()
    {
        BillFixture::setText("HR_LENGTH", "30");
        const QDate day(2024, 3, 5);
        const auto at = [&](int h, int m, int s = 0) { return QDateTime(day, QTime(h, m, s)); };
        TimeSheetPrint::StaffTime ann;
        ann.name = "Ann";
        ann.duration = "3725";
        ann.checkIn = at(9, 0);
        ann.Checkout = at(17, 30);
        ann.breaks = {{at(12, 0).toMSecsSinceEpoch(), at(12, 29, 59).toMSecsSinceEpoch(), "Lunch"},
            {Clock::nowMs() - 5 * 60000, std::nullopt, "Smoke"}};
        TimeSheetPrint::StaffTime bob;
        bob.name = "Bob";
        bob.duration = "0";
        bob.breaks = {{at(10, 0).toMSecsSinceEpoch(), at(10, 15).toMSecsSinceEpoch(), "Tea"}};
        TimeSheetPrint::StaffTime cat;  // worked time without the times, and a break without a start
        cat.name = "Cat";
        cat.duration = "59";
        cat.breaks = {{std::nullopt, at(11, 0).toMSecsSinceEpoch(), "Odd"}};
        PrinterObject p;
        p.font = "6";
        const QByteArray bytes = TimeSheetPrint::getTimePrint(p, {ann, bob, cat});
        KOVRA_DECODE(slip, bytes, 558);
        saveSlip(bytes, slip, "timesheet");
        const QStringList grids = slip.grids();
        const QString now = DatePattern::format(Clock::nowMs(), u"hh:mm");
        QString missing;
        QVERIFY2(inOrder(grids, {"Timesheet", QString(30, '-'), "Printed Date " + DatePattern::format(Clock::nowMs(), u"dd MMM, yyyy"),
                                    QString(48, '#'), "Ann", "Total : 01:02:05", "breakes -", "Started - 05/03/24 09:00 AM",
                                    "Ended - 05/03/24 05:30 PM", "Lunch", "12:00", "12:29", "29", "Smoke", now, "5",
                                    QString(48, '#'), "Bob", "Total : 00:00", "Tea", "10:00", "10:15", "15",
                                    QString(48, '#'), "Cat", "Total : 00:59", "breakes -", "Started -", "Ended -", "Odd",
                                    "11:00", "0", QString(30, '-')},
                     &missing),
            qPrintable(missing + " in\n" + grids.join('\n')));
        QCOMPARE(grids.filter("breakes -").size(), 2);  // not for Bob
        QCOMPARE(spanWith(slip, "Ann")->bold, true);
        QCOMPARE(slip.eventsOf(DecodedEvent::Cut).size(), 1);
        // The printer's font sizes the sheet.
        p.font = "7";
        KOVRA_DECODE(large, TimeSheetPrint::getTimePrint(p, {bob}), 558);
        QCOMPARE(spanWith(large, "Bob")->height, 2);
        QCOMPARE(spanWith(large, "Timesheet")->width, 2);
    }
};

QTEST_MAIN(TestSlips)
#include "tst_slips.moc"
