// The count model shared by the float count and the cash-up: how typed counts
// become money, the figures and their rounding, the variance question, the
// envelopes the back-end receives (text for text) and how its answer is read.
#include "shifts/CashCount.h"
#include "support/TestEnv.h"

#include <QTest>

using namespace CashCount;

namespace {
Counts countsOf(std::initializer_list<std::pair<int, QString>> rows)
{
    Counts c;
    for (const auto &[row, text] : rows) c[std::size_t(row)] = text;
    return c;
}

qint64 localUs(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::LocalTime).toMSecsSinceEpoch() * 1000;
}
}  // namespace

class TestCashCount : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void countReading_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("amount");
        QTest::newRow("two hundreds") << 0 << "2" << "200.00";
        QTest::newRow("three 20c") << 8 << "3" << "0.60";
        QTest::newRow("three 10c") << 9 << "3" << "0.30";
        QTest::newRow("fraction") << 3 << "2.5" << "25.00";
        QTest::newRow("two points") << 1 << "1.5.2" << "0.00";
        QTest::newRow("negative") << 0 << "-2" << "0.00";
        QTest::newRow("empty") << 4 << "" << "0.00";
        QTest::newRow("letters") << 5 << "ab" << "0.00";
    }
    void countReading()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, amount);
        QCOMPARE(rowAmount(row, text), amount);
    }

    void labelsAndKeys()
    {
        QCOMPARE(rowLabel(0, "$"), QString("$ 100"));
        QCOMPARE(rowLabel(6, "$"), QString("$ 1"));
        QCOMPARE(rowLabel(7, "$"), QString("50c"));
        QCOMPARE(rawKey(2, "$"), QString("$20"));
        QCOMPARE(rawKey(9, "$"), QString("10c"));
        QCOMPARE(QString(denominations()[7].key), QString(".50$"));
    }

    // T, F and E in, the stored and the asked out.
    void figures_data()
    {
        QTest::addColumn<QString>("counted");  // in the 1 row, so T is the count
        QTest::addColumn<QString>("floatText");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("storedActual");
        QTest::addColumn<double>("storedVariance");
        QTest::addColumn<bool>("asks");
        QTest::newRow("balanced") << "300" << "200.00" << 100.0 << 100.0 << 0.0 << false;
        QTest::newRow("short 12.50") << "300" << "200.00" << 112.5 << 100.0 << -12.5 << true;
        QTest::newRow("half cent down") << "300" << "200" << 100.125 << 100.0 << -0.13 << true;
        QTest::newRow("binary noise") << "0.30" << "" << 0.1 + 0.2 << 0.3 << 0.0 << false;
        QTest::newRow("third decimal") << "300" << "200" << 100.004 << 100.0 << 0.0 << true;
        QTest::newRow("negative float counts 0") << "50" << "-20" << 50.0 << 50.0 << 0.0 << false;
        QTest::newRow("unreadable float") << "50" << "abc" << 30.0 << 50.0 << 20.0 << true;
    }
    void figures()
    {
        QFETCH(QString, counted);
        QFETCH(QString, floatText);
        QFETCH(double, expected);
        QFETCH(double, storedActual);
        QFETCH(double, storedVariance);
        QFETCH(bool, asks);
        EndInputs in;
        in.counts = countsOf({{6, counted}});
        in.floatText = floatText;
        in.expected = expected;
        const EndFigures f = endFigures(in.counts, in.floatText, in.expected);
        QCOMPARE(varianceNeedsReason(f.variance()), asks);
        const std::optional<Json> envelope = endEnvelope(in);
        QVERIFY(envelope);
        QCOMPARE((*envelope)["data"]["ActualCash"].get<double>(), storedActual);
        QCOMPARE((*envelope)["data"]["Variance"].get<double>(), storedVariance);
        QCOMPARE((*envelope)["data"]["ExpctedCash"].get<double>(), expected);
    }

    void varianceQuestion_data()
    {
        QTest::addColumn<double>("variance");
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << -12.5 << "We have a Cash Variance of $ -12.50, would you like to give a reason?";
        QTest::newRow("over") << 2.6 << "We have a Cash Variance of $ +2.60, would you like to give a reason?";
        QTest::newRow("tiny over") << 0.004 << "We have a Cash Variance of $ +0.00, would you like to give a reason?";
        QTest::newRow("tiny short") << -0.004 << "We have a Cash Variance of $ -0.00, would you like to give a reason?";
    }
    void varianceQuestion()
    {
        QFETCH(double, variance);
        QFETCH(QString, text);
        QCOMPARE(CashCount::varianceQuestion(variance, "$"), text);
    }

    void endEnvelopeText()
    {
        EndInputs in;
        in.counts = countsOf({{0, "2"}, {1, "1.5.2"}, {3, "-2"}, {8, "3"}});
        in.floatText = "150";
        in.expected = 62.4;
        in.cashUpType = "END_SHIFT";
        in.varianceReason = "short";
        in.startUs = localUs(2024, 5, 6, 9, 0);
        in.endUs = localUs(2024, 5, 6, 17, 0);
        in.terminalId = 2;
        in.terminalName = "Bar";
        in.totalTickets = 10;
        in.totalVoids = 2;
        in.cashIn = 60;
        in.cashOut = 20;
        in.paymentTypes = {{"EFTPOS", "40.00", 42.5}, {"Visa", "", 0}};
        in.staffId = "7";
        in.shiftId = 55;
        in.nowUs = localUs(2024, 5, 6, 18, 30, 5, 123) + 456;
        const QString expected = QString(
            "{\"terminal_id\":2,\"staff_id\":\"7\",\"date\":\"2024-05-06 18:30:05.123456\",\"data\":{"
            "\"cashmap\":{\"100$\":{\"count\":\"200.00\",\"value\":\"2\"},\"50$\":{\"count\":\"0.00\",\"value\":\"1.5.2\"},"
            "\"20$\":{\"count\":\"0.00\",\"value\":\"\"},\"10$\":{\"count\":\"0.00\",\"value\":\"-2\"},"
            "\"5$\":{\"count\":\"0.00\",\"value\":\"\"},\"2$\":{\"count\":\"0.00\",\"value\":\"\"},"
            "\"1$\":{\"count\":\"0.00\",\"value\":\"\"},\".50$\":{\"count\":\"0.00\",\"value\":\"\"},"
            "\".20$\":{\"count\":\"0.60\",\"value\":\"3\"},\".10$\":{\"count\":\"0.00\",\"value\":\"\"}},"
            "\"TotalCash\":200.6,\"ActualCash\":50.6,\"FloatMoney\":150.0,\"ExpctedCash\":62.4,\"Variance\":-11.8,"
            "\"type\":\"END_SHIFT\",\"variance_reason\":\"short\",\"start_time\":%1,\"end_time\":%2,\"terminal_id\":2,"
            "\"Type\":\"End Shift\",\"Date\":\"06 05 24\",\"Start Date\":\"06 - 05 - 24\",\"Start Time\":\"09 : 00 AM\","
            "\"End Date\":\"06 - 05 - 24\",\"End Time\":\"05 : 00 PM\",\"Terminal Name\":\"Bar\",\"Total Tickets\":\"10\","
            "\"Total Voids\":\"2.0\",\"Total Refund\":\"0\",\"Net Tickets\":\"8.0\",\"Cash In\":60.0,\"Cash Out\":20.0,"
            "\"OtherPaymentTypes\":{\"EFTPOS\":{\"enterted\":40.0,\"actual\":42.5,\"diffrence\":2.5},"
            "\"Visa\":{\"enterted\":0.0,\"actual\":0.0,\"diffrence\":0.0}},\"paymentTypes\":[\"EFTPOS\",\"Visa\"],"
            "\"Version\":\"V2\"},\"total_cost\":200.6,\"cash_up_type\":\"END_SHIFT\",\"shift_id\":55}")
                                     .arg(in.startUs)
                                     .arg(in.endUs);
        const std::optional<Json> envelope = endEnvelope(in);
        QVERIFY(envelope);
        QCOMPARE(QString::fromStdString(envelope->dump()), expected);
        QCOMPARE(int((*envelope)["data"].size()), 27);
    }

    void balancedReasonIsEmpty()
    {
        EndInputs in;
        in.counts = countsOf({{0, "3"}});
        in.floatText = "200.00";
        in.expected = 100;
        in.varianceReason = "left over from a cancelled dialog";
        const std::optional<Json> envelope = endEnvelope(in);
        QVERIFY(envelope);
        QCOMPARE((*envelope)["data"]["variance_reason"].get<std::string>(), std::string());
        QVERIFY((*envelope)["shift_id"].is_null());
    }

    void unreadablePaymentTypeStopsTheSave()
    {
        EndInputs in;
        in.paymentTypes = {{"EFTPOS", "1.2.3", 10}};
        QVERIFY(!endEnvelope(in));
    }

    void startEnvelopeAndPrintRecord()
    {
        StartInputs in;
        in.counts = countsOf({{0, "2"}, {9, "3"}});
        in.rawCash = Json{{"$100", "2"}, {"10c", "3"}, {"Float", "200.30"}};
        in.cashUpType = "START_SHIFT";
        in.terminalId = 4;
        in.terminalName = "Till 4";
        in.staffId = "0";
        in.nowUs = localUs(2024, 5, 6, 8, 0, 0, 5);
        const Json envelope = startEnvelope(in, "$");
        QCOMPARE(QString::fromStdString(envelope.dump()),
            QString("{\"terminal_id\":4,\"staff_id\":\"0\",\"date\":\"2024-05-06 08:00:00.005\",\"data\":{"
                    "\"Cash\":{\"$100\":\"2\",\"10c\":\"3\",\"Float\":\"200.30\"},\"cashmap\":{"
                    "\"100$\":{\"count\":\"$200.00\",\"value\":\"2\"},\"50$\":{\"count\":\"$0.00\",\"value\":\"0\"},"
                    "\"20$\":{\"count\":\"$0.00\",\"value\":\"0\"},\"10$\":{\"count\":\"$0.00\",\"value\":\"0\"},"
                    "\"5$\":{\"count\":\"$0.00\",\"value\":\"0\"},\"2$\":{\"count\":\"$0.00\",\"value\":\"0\"},"
                    "\"1$\":{\"count\":\"$0.00\",\"value\":\"0\"},\".50$\":{\"count\":\"$0.00\",\"value\":\"0\"},"
                    "\".20$\":{\"count\":\"$0.00\",\"value\":\"0\"},\".10$\":{\"count\":\"$0.30\",\"value\":\"3\"}},"
                    "\"Type\":\"Start Shift\"},\"total_cost\":200.3,\"cash_up_type\":\"START_SHIFT\"}"));
        const Json print = startPrintRecord(in, "$");
        QCOMPARE(print["cash_up_type"].get<std::string>(), std::string("START_SHIFT"));
        QCOMPARE(print["terminal_name"].get<std::string>(), std::string("Till 4"));
        QCOMPARE(print["total_cost"], envelope["total_cost"]);
        const Json printData{{"cashmap", envelope["data"]["cashmap"]}};
        QCOMPARE(print["data"], printData);

        in.rawCash = Json::object();
        QVERIFY(!startEnvelope(in, "$")["data"].contains("Cash"));
    }

    void uploadAnswer_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("answer");
        QTest::newRow("done") << "{\"status\":true}" << int(UploadAnswer::Done);
        QTest::newRow("already") << "{\"status\":false,\"message\":\"x\"}" << int(UploadAnswer::AlreadyDone);
        QTest::newRow("status text") << "{\"status\":\"true\"}" << int(UploadAnswer::Unusable);
        QTest::newRow("no status") << "{}" << int(UploadAnswer::Unusable);
        QTest::newRow("a list") << "[true]" << int(UploadAnswer::Unusable);
    }
    void uploadAnswer()
    {
        QFETCH(QString, body);
        QFETCH(int, answer);
        QCOMPARE(int(readUploadAnswer(ApiResult<Json>(Json::parse(body.toStdString())))), answer);
        QCOMPARE(readUploadAnswer(ApiResult<Json>(ApiError{})), UploadAnswer::Unusable);
        // The same body with a server error status says nothing about the cash-up.
        QCOMPARE(readUploadAnswer(ApiResult<Json>(Json::parse(body.toStdString()), 500)), UploadAnswer::Unusable);
    }
};

QTEST_GUILESS_MAIN(TestCashCount)
#include "tst_cash_count.moc"
