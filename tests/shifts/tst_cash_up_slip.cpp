// The cash-up slip's bytes, read back as the paper shows them: the float slip
// and the cash-up slip from stored cash-up records, both value rules, the
// rows left out on bad figures, the slips refused as a whole, the ending, and
// one slip arriving at a receipt printer.
#include "print/BillFixture.h"
#include "shifts/CashUpSlip.h"
#include "support/FakeBackend.h"

#include <QLoggingCategory>
#include <ctime>

namespace {
Json entry(int index) { return FakeBackend::fixture("backend/cashup_listing.json").at("data").at(index); }
Json floatEntry() { return entry(0); }
Json endEntry() { return entry(1); }

// Every printed line as its spans' texts joined by "|", without the feeds
// before the cut (the ending is checked byte for byte).
QStringList printed(const DecodedSlip &slip)
{
    QStringList out;
    for (const DecodedLine &line : slip.lines) out << line.texts();
    while (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    return out;
}

QStringList lines(const Json &map, CashUpSlip::Values values)
{
    const std::optional<QByteArray> bytes = CashUpSlip::build(map, values);
    if (!bytes) return {QStringLiteral("nothing built")};
    const DecodedSlip slip = decodeEscPos(*bytes);
    if (!slip.error.isEmpty()) return {slip.error};
    return printed(slip);
}

// The value printed beside a label.
QString valueOf(const QStringList &rows, const QString &label)
{
    for (const QString &row : rows)
        if (row.startsWith(label + '|')) return row.mid(label.size() + 1);
    return QStringLiteral("no row");
}

const QString kStars(48, '*');
const QString kRule(48, '-');
}  // namespace

Q_DECLARE_METATYPE(CashUpSlip::Values)

class TestCashUpSlip : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private Q_SLOTS:
    void initTestCase()
    {
        // The whole map goes to the developer log before each cash-up slip.
        QLoggingCategory::setFilterRules("kovra.shifts.cashup.debug=false");
        // The stored shift times are in a zone away from UTC.
        qputenv("TZ", "Asia/Kolkata");
        tzset();
    }
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void floatSlipListsItsCountInStoredOrder()
    {
        const QByteArray bytes = CashUpSlip::build(floatEntry(), CashUpSlip::Values::Plain).value();
        KOVRA_DECODE(slip, bytes, 558);
        saveSlip(bytes, slip, "cashup-float");
        QCOMPARE(printed(slip), (QStringList{kStars, "Terminal Name|Front Till", "CASH", "100$| x 3|$300.00",
                                    "50$| x 0|$0.00", "20$| x 0|$0.00", "10$| x 0|$0.00", "5$| x 0|$0.00", "2$| x 0|$0.00",
                                    "1$| x 0|$0.00", ".50$| x 0|$0.00", ".20$| x 0|$0.00", ".10$| x 0|$0.00",
                                    "Total Float Cash|300.0", kRule}));
        const DecodedSpan *heading = spanWith(slip, "CASH");
        QVERIFY(heading && heading->bold);
        QVERIFY(!spanWith(slip, "Terminal Name")->bold);
    }

    void cashUpSlipReadsEveryFigureOfTheRecord()
    {
        const QByteArray bytes = CashUpSlip::build(endEntry(), CashUpSlip::Values::TwoDecimals).value();
        KOVRA_DECODE(slip, bytes, 558);
        saveSlip(bytes, slip, "cashup-end");
        QCOMPARE(printed(slip),
            (QStringList{kStars, "Terminal Name|Front Till", "Start Time|14-12-2026 02:51 Mon", "End Time|14-12-2026 10:05 Mon",
                "Total Tickets|10", "Net Tickets|8.0", "Total Refund|0", "CASH", "100$| x 2|200.00", "50$| x |0.00",
                "20$| x |0.00", "10$| x |0.00", "5$| x |0.00", "2$| x |0.00", "1$| x 0|0.00", ".50$| x |0.00",
                ".20$| x 4|0.80", ".10$| x |0.00", "", "Counted Sum|200.80", "Float|200.00", "Actual Sum|0.80",
                "Expected Cash|100.00", "Cash Variance|-99.20", "Variance Reason|float taken to the bank",
                "Other Payment Types", "Type|Actual|Entered|Diffrence", "EFTPOS|125.50|120.00|5.50",
                "Voucher|10.00|10.00|0.00", kRule}));
        const DecodedSpan *heading = spanWith(slip, "Other Payment Types");
        QVERIFY(heading && heading->bold);
    }

    // The two builders differ only in how a figure becomes text.
    void valueRules_data()
    {
        QTest::addColumn<CashUpSlip::Values>("values");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");  // JSON; "-" removes the key
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        const auto plain = CashUpSlip::Values::Plain;
        const auto cents = CashUpSlip::Values::TwoDecimals;
        QTest::newRow("history: whole real") << cents << "TotalCash" << "150.0" << "Counted Sum" << "150.00";
        QTest::newRow("history: whole number") << cents << "TotalCash" << "150" << "Counted Sum" << "150.00";
        QTest::newRow("start: whole real") << plain << "TotalCash" << "150.0" << "Counted Sum" << "150.0";
        QTest::newRow("start: shortest real") << plain << "ActualCash" << "0.6000000000000001" << "Actual Sum" << "0.6000000000000001";
        QTest::newRow("history: real to cents") << cents << "ActualCash" << "150.5" << "Actual Sum" << "150.50";
        QTest::newRow("history: refund text") << cents << "Total Refund" << "\"0\"" << "Total Refund" << "0";
        QTest::newRow("start: refund text") << plain << "Total Refund" << "\"0\"" << "Total Refund" << "0";
        QTest::newRow("history: a text stays") << cents << "Variance" << "\"5.0\"" << "Cash Variance" << "5.0";
        QTest::newRow("history: refund number is not rounded") << cents << "Total Refund" << "3.5" << "Total Refund" << "3.5";
        QTest::newRow("absent") << cents << "FloatMoney" << "-" << "Float" << "null";
        QTest::newRow("absent reason") << plain << "variance_reason" << "-" << "Variance Reason" << "null";
    }
    void valueRules()
    {
        QFETCH(CashUpSlip::Values, values);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        Json map = endEntry();
        if (stored == "-")
            map["data"].erase(key.toStdString());
        else
            map["data"][key.toStdString()] = Json::parse(stored.toStdString());
        QCOMPARE(valueOf(lines(map, values), label), shown);
    }

    void floatTotalFollowsTheRule_data()
    {
        QTest::addColumn<CashUpSlip::Values>("values");
        QTest::addColumn<QString>("shown");
        QTest::newRow("start") << CashUpSlip::Values::Plain << "300.0";
        QTest::newRow("history") << CashUpSlip::Values::TwoDecimals << "300.00";
    }
    void floatTotalFollowsTheRule()
    {
        QFETCH(CashUpSlip::Values, values);
        QFETCH(QString, shown);
        QCOMPARE(valueOf(lines(floatEntry(), values), "Total Float Cash"), shown);
    }

    void closingRuleLength_data()
    {
        QTest::addColumn<QString>("setting");  // "-": not set
        QTest::addColumn<int>("length");
        QTest::newRow("30") << "30" << 30;
        QTest::newRow("default text") << "null" << 48;
        QTest::newRow("not a number") << "x" << 48;
        QTest::newRow("not set") << "-" << 48;
    }
    void closingRuleLength()
    {
        QFETCH(QString, setting);
        QFETCH(int, length);
        if (setting != "-") BillFixture::setText("HR_LENGTH", setting);
        for (const Json &map : {floatEntry(), endEntry()}) {
            const QStringList rows = lines(map, CashUpSlip::Values::TwoDecimals);
            QCOMPARE(rows.first(), kStars);
            QCOMPARE(rows.last(), QString(length, '-'));
        }
    }

    void endsWithItsOwnCutAndAReset()
    {
        BillFixture::setText("PAPER_CUT_COMMAND", "STAR");
        const QByteArray bytes = CashUpSlip::build(endEntry(), CashUpSlip::Values::Plain).value();
        QVERIFY(bytes.startsWith(QByteArray("\x1b\x40\x1b\x4d\x00", 5)));
        QVERIFY(bytes.endsWith(QByteArray("\x1b\x64\x02\x0a\x0a\x0a\x0a\x0a\x1d\x56\x30\x1b\x40\x1b\x4d\x00", 16)));
        KOVRA_DECODE(slip, bytes, 558);
        QCOMPARE(slip.eventsOf(DecodedEvent::Cut).size(), 1);
        QVERIFY(slip.eventsOf(DecodedEvent::Pulse).isEmpty());
    }

    void emptyPaymentTypesKeepTheHeading()
    {
        Json map = endEntry();
        map["data"]["paymentTypes"] = Json::array();
        const QStringList rows = lines(map, CashUpSlip::Values::TwoDecimals);
        QCOMPARE(rows.mid(rows.size() - 3), (QStringList{"Other Payment Types", "Type|Actual|Entered|Diffrence", kRule}));
    }

    void aBadTimeLeavesOutItsRowAlone_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");  // "-": removed
        QTest::addColumn<QString>("missingRow");
        QTest::newRow("no start") << "start_time" << "-" << "Start Time";
        QTest::newRow("start as text") << "start_time" << "\"1797196870123456\"" << "Start Time";
        QTest::newRow("end as real") << "end_time" << "1.5" << "End Time";
    }
    void aBadTimeLeavesOutItsRowAlone()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, missingRow);
        Json map = endEntry();
        if (stored == "-")
            map["data"].erase(key.toStdString());
        else
            map["data"][key.toStdString()] = Json::parse(stored.toStdString());
        const QStringList whole = lines(endEntry(), CashUpSlip::Values::TwoDecimals);
        QStringList expected = whole;
        expected.removeIf([&](const QString &row) { return row.startsWith(missingRow + '|'); });
        QCOMPARE(expected.size(), whole.size() - 1);
        QCOMPARE(lines(map, CashUpSlip::Values::TwoDecimals), expected);
    }

    void aCountThatIsNotAMapEndsTheCashBlock_data()
    {
        QTest::addColumn<QString>("cashmap");
        QTest::addColumn<QStringList>("block");  // between "CASH" and the empty line
        QTest::newRow("not a map") << "[1, 2]" << QStringList{};
        QTest::newRow("third entry a text")
            << R"({"100$": {"count": "200.00", "value": "2"}, "50$": {"count": "50.00", "value": "1"}, "20$": "3", "10$": {"count": "0.00", "value": ""}})"
            << QStringList{"100$| x 2|200.00", "50$| x 1|50.00"};
        QTest::newRow("entry without its texts") << R"({"5$": {}})" << QStringList{"5$| x null|null"};
    }
    void aCountThatIsNotAMapEndsTheCashBlock()
    {
        QFETCH(QString, cashmap);
        QFETCH(QStringList, block);
        Json map = endEntry();
        map["data"]["cashmap"] = Json::parse(cashmap.toStdString());
        const QStringList rows = lines(map, CashUpSlip::Values::TwoDecimals);
        const qsizetype cash = rows.indexOf("CASH");
        QVERIFY(cash > 0);
        QCOMPARE(rows.mid(cash + 1, block.size() + 1), block + QStringList{""});
        QCOMPARE(valueOf(rows, "Counted Sum"), QString("200.80"));
    }

    void startShiftPrintsOnlyTheCount()
    {
        Json map = endEntry();
        map["cash_up_type"] = "START_SHIFT";
        map["total_cost"] = 200.8;
        const QStringList rows = lines(map, CashUpSlip::Values::Plain);
        QCOMPARE(rows.size(), 15);
        QCOMPARE(rows.at(2), QString("CASH"));
        QCOMPARE(rows.at(13), QString("Total Float Cash|200.8"));
        for (const char *label : {"Start Time", "End Time", "Total Tickets", "Counted Sum", "Other Payment Types"})
            QCOMPARE(valueOf(rows, label), QString("no row"));
    }

    void aRecordThatCannotMakeASlipPrintsNothing_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("key");  // of the entry, or "data.<key>"
        QTest::addColumn<QString>("stored");
        QTest::newRow("data a list") << "END_SHIFT" << "data" << "[]";
        QTest::newRow("data missing on a float") << "START_SHIFT" << "data" << "-";
        QTest::newRow("no payment types") << "END_SHIFT" << "data.paymentTypes" << "-";
        QTest::newRow("payment types a map") << "END_SHIFT" << "data.paymentTypes" << "{}";
        QTest::newRow("a name without its figures") << "END_SHIFT" << "data.paymentTypes" << R"(["EFTPOS", "Cash Card"])";
        QTest::newRow("figures not a map") << "END_SHIFT" << "data.OtherPaymentTypes" << R"({"EFTPOS": 1, "Voucher": {}})";
    }
    void aRecordThatCannotMakeASlipPrintsNothing()
    {
        QFETCH(QString, type);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        Json map = endEntry();
        map["cash_up_type"] = type.toStdString();
        Json &holder = key.startsWith("data.") ? map["data"] : map;
        const std::string name = key.startsWith("data.") ? key.mid(5).toStdString() : key.toStdString();
        if (stored == "-")
            holder.erase(name);
        else
            holder[name] = Json::parse(stored.toStdString());
        QVERIFY(!CashUpSlip::build(map, CashUpSlip::Values::TwoDecimals));
    }

    void oneSlipReachesTheReceiptPrinter()
    {
        env.reset();  // the fixture brings its own terminal
        BillFixture f;
        FakePrinter printer;
        FakePrinter labels;
        f.addAt(printer, "Front", "PRINTER_RECEIPT");
        f.addAt(labels, "Labels", "PRINTER_LABEL");
        CashUpSlip::printCashUp(endEntry(), CashUpSlip::Values::TwoDecimals);
        const DecodedSlip slip = BillFixture::onlyJob(printer, "cashup-reprint");
        QVERIFY2(slip.error.isEmpty(), qPrintable(slip.error));
        QCOMPARE(valueOf(printed(slip), "Counted Sum"), QString("200.80"));
        QTest::qWait(300);
        QCOMPARE(printer.connections().size(), 1);
        QVERIFY(labels.connections().isEmpty());
        QCOMPARE(f.failureDialogs(), 0);
    }
};

QTEST_MAIN(TestCashUpSlip)
#include "tst_cash_up_slip.moc"
