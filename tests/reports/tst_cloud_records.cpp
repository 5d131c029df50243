// The cloud reports' answers read strictly: each record's kinds (a table per
// record), absent and empty lists, values kept as sent, and the writers'
// key order.
#include "reports/SalesSummaryModel.h"
#include "reports/TerminalReportResponseRoot.h"

#include <QTest>

namespace {
// Reads `text` as the record; "" when it reads, else the error.
QString readError(const QString &record, const QString &text)
{
    try {
        const Json json = Json::parse(text.toStdString());
        if (record == "summary") (void)salessummary::SalesSummaryModel::fromJson(json);
        else (void)cloudreport::TerminalReportResponseRoot::fromJson(json);
        return {};
    } catch (const JsonConversionError &e) {
        return QString::fromUtf8(e.what());
    }
}

QStringList keys(const Json &object)
{
    QStringList out;
    for (const auto &[key, value] : object.items()) out << QString::fromStdString(key);
    return out;
}
}  // namespace

class TestCloudRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kinds_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("reads");
        const auto row = [](const char *name, const char *record, const char *json, bool reads) {
            QTest::newRow(name) << QString(record) << QString(json) << reads;
        };
        row("summary: a whole number for a real", "summary", R"({"data": [{"Total": 100}]})", true);
        row("summary: an integer", "summary", R"({"data": [{"DrawerCount": 4}]})", true);
        row("summary: a fraction for an integer", "summary", R"({"data": [{"DrawerCount": 4.5}]})", false);
        row("summary: a text for a real", "summary", R"({"refunds": [{"Refund": "12.5"}]})", false);
        row("summary: a count as text", "summary", R"({"voids": [{"count": "3"}]})", true);
        row("summary: a count as a number", "summary", R"({"voids": [{"count": 3}]})", false);
        row("summary: nulls are absent", "summary", R"({"status": null, "data": null, "cashin": null, "unpaid": [{"unPaid": null}]})", true);
        row("summary: status not a boolean", "summary", R"({"status": "true"})", false);
        row("summary: a list that is an object", "summary", R"({"data": {"Total": 1}})", false);
        row("summary: an element that is no object", "summary", R"({"ticketCount": [1]})", false);
        row("summary: cash in as a list", "summary", R"({"cashin": [{"TotalIn": 5}]})", false);
        row("summary: cash out of the wrong kind", "summary", R"({"cashout": {"TotalOut": true}})", false);
        row("summary: staff_id of any kind", "summary", R"({"customerCredit": [{"staff_id": {"a": [1]}}, {"staff_id": "7"}]})", true);
        row("summary: a customer credit's date as text", "summary", R"({"customerCredit": [{"date": "2026-01-01"}]})", false);
        row("summary: a wrong kind deep in a list", "summary", R"({"staff": [{"name": "Ann"}, {"VoidSum": "x"}]})", false);
        row("summary: the answer is a list", "summary", R"([])", false);
        row("terminal: whole Gratuity", "terminal", R"({"data": [{"Gratuity": 5}]})", true);
        row("terminal: fractional Gratuity", "terminal", R"({"data": [{"Gratuity": 5.5}]})", false);
        row("terminal: DrawerCount as text", "terminal", R"({"data": [{"DrawerCount": "2"}]})", false);
        row("terminal: tckCount as a number", "terminal", R"({"data": [{"tckCount": 3}]})", false);
        row("terminal: TerminalName as a number", "terminal", R"({"data": [{"TerminalName": 7}]})", false);
        row("terminal: VoidProductsTotal of any kind", "terminal", R"({"data": [{"VoidProductsTotal": [1, 2]}, {"VoidProductsTotal": 12.5}]})", true);
        row("terminal: fractional to_time", "terminal", R"({"from_time": 1, "to_time": 1.5})", false);
        row("terminal: data null", "terminal", R"({"status": true, "data": null})", true);
        row("terminal: data a text", "terminal", R"({"data": "none"})", false);
        row("terminal: the answer is a number", "terminal", R"(3)", false);
    }
    void kinds()
    {
        QFETCH(QString, record);
        QFETCH(QString, json);
        QFETCH(bool, reads);
        const QString error = readError(record, json);
        QVERIFY2(error.isEmpty() == reads, qPrintable(error.isEmpty() ? QString("read") : error));
    }

    void valuesAsSent()
    {
        using namespace salessummary;
        const SalesSummaryModel m = SalesSummaryModel::fromJson(Json::parse(R"({"data": [], "refunds": [{"Refund": -12.5}],
            "ticketCount": [{"TicketCount": "42", "SeatCount": "2.5"}], "cashout": {"TotalOut": 30},
            "customerCredit": [{"staff_id": {"a": [1]}}]})"));
        QVERIFY(m.data && m.data->empty());
        QVERIFY(!m.unpaid && !m.voids && !m.cashin && !m.status);
        QCOMPARE(m.refunds->front().refund, std::optional<double>(-12.5));
        QCOMPARE(*m.ticketCount->front().seatCount, QString("2.5"));
        QCOMPARE(*m.customerCredit->front().staff_id, Json::parse(R"({"a": [1]})"));
        const SalesSummaryFigures f = SalesSummaryFigures::of(m);
        QCOMPARE(f.grossAmount, 0.0);
        QCOMPARE(f.refund, -12.5);
        QCOMPARE(f.ticketCount, QString("42"));
        QCOMPARE(f.voidCount, QString("0"));
        QCOMPARE(f.totalOut, 30.0);
        QCOMPARE(SalesSummaryFigures::of(std::nullopt).seatCount, QString("0"));

        const auto root = cloudreport::TerminalReportResponseRoot::fromJson(
            Json::parse(R"({"data": [{"VoidProductsTotal": [1, 2]}, {"VoidProductsTotal": 12.5, "Gratuity": 5}]})"));
        QCOMPARE(*root.data->at(0).voidProductsTotal, QString("[1,2]"));
        QCOMPARE(*root.data->at(1).voidProductsTotal, QString("12.5"));
        QCOMPARE(cloudreport::TerminalReportResponseRoot::fromJson(Json::object()).data.has_value(), false);
        const auto rows = cloudreport::rowsOf(root.data->at(1));
        QCOMPARE(rows.at(0).shown, QString("0"));  // no "tckCount"
        QCOMPARE(rows.at(6).label, QString("Gratuity"));
        QCOMPARE(rows.at(6).shown, QString("$5.00"));
        QCOMPARE(rows.at(6).printed, QString("5.00"));
    }

    void writersKeepTheKeyOrder()
    {
        salessummary::SalesSummaryModel m;
        m.data = std::vector<salessummary::Data>{salessummary::Data{}};
        m.data->front().total = 100;
        const Json written = m.toJson();
        QCOMPARE(keys(written), QStringList({"status", "data", "refunds", "voids", "unpaid", "payLater", "payLaterTickets",
            "payRecord", "ticketCount", "customerCredit", "staff", "cashin", "cashout", "ticketTypegraph"}));
        QCOMPARE(keys(written["data"][0]), QStringList({"Gratuity", "PPDiscount", "Discount", "grossAmount", "Surcharge", "Tax",
            "Total", "DrawerCount"}));
        QVERIFY(written["data"][0]["Total"].is_number_float());
        QCOMPARE(salessummary::SalesSummaryModel::fromJson(written).toJson(), written);

        const Json terminal = cloudreport::TerminalReportObject{}.toJson();
        QCOMPARE(keys(terminal), QStringList({"Time", "TerminalName", "terminal_id", "Gratuity", "DiscountTicketTotal",
            "DiscountProductTotal", "DiscountTotal", "UNPAID", "PAID", "LATER", "VoidTotal", "VoidProductCount",
            "VoidTicketTotal", "VoidProductsTotal", "heads", "tckCount", "headsAvg", "Surcharge", "Tax", "Netamount",
            "GrossAmount", "CASH", "REFUND", "EFTPOS", "OTHER", "DrawerCount"}));
        QCOMPARE(keys(cloudreport::TerminalReportResponseRoot{}.toJson()), QStringList({"status", "data", "from_time", "to_time"}));
    }
};

QTEST_MAIN(TestCloudRecords)
#include "tst_cloud_records.moc"
