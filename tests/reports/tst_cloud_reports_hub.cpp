// The tap paths to the cloud reports: the settings hub's "Cloud Reports" tile
// opens the hub, whose two tiles open the two screens; the terminal report's
// warning opens the sales summary from the start picked there. PNGs of the hub
// in both themes.
#include "CloudFixture.h"
#include "platform/Clock.h"
#include "reports/SalesSummaryController.h"
#include "reports/TerminalReportController.h"
#include "reports/ui/SalesSummary.h"
#include "reports/ui/TerminalReport.h"
#include "state/KovraController.h"
#include "support/ui/DialogWindow.h"

namespace {
// The root's routes as the running terminal has them, on the test's window.
class WindowRoutes : public RootNavigation {
public:
    explicit WindowRoutes(Navigator *nav) : m_nav(nav) {}
    QCoro::Task<std::optional<QVariant>> push(QString name, QJsonObject arguments, bool) override
    {
        co_return co_await m_nav->pushNamed(name, arguments);
    }
    void replace(QString name, QJsonObject arguments) override
    {
        spawn(m_nav->pushNamed(std::move(name), std::move(arguments)), "test");
    }
    bool isOpen(const QString &name) const override { return m_nav && m_nav->routeNames().contains(name); }
    QString currentRouteName() const override { return m_nav ? m_nav->currentRouteName() : QString(); }

private:
    QPointer<Navigator> m_nav;
};
}  // namespace

class TestCloudReportsHub : public QObject {
    Q_OBJECT
    std::unique_ptr<CloudFixture> f;

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<CloudFixture>();
        f->backend.serve(CloudFixture::summaryPath(), Json::parse(R"({"data": [{"grossAmount": 5}]})"));
        f->backend.serve(CloudFixture::terminalPath(), Json::parse(R"({"data": [{"TerminalName": "Bar"}]})"));
    }
    void cleanup()
    {
        f.reset();
        Clock::reset();
    }

    void tilesOpenTheScreens_data() { addThemeRows(); }
    void tilesOpenTheScreens()
    {
        QFETCH(bool, dark);
        DialogWindow w;
        w.setDark(dark);
        spawn(w.nav()->pushNamed("/settings"), "test");
        QVERIFY(w.tap("settings.tile.14"));
        QTRY_COMPARE(w.nav()->currentRouteName(), QString("/CloudReports"));
        QTRY_VERIFY(w.find<QWidget>("cloudReports.tile.terminalReport")->isVisible());
        w.shoot(QString("cloud-reports-hub-%1").arg(dark ? "dark" : "light"));
        QVERIFY(w.tap("cloudReports.tile.salesSummary"));
        QTRY_COMPARE(w.nav()->currentRouteName(), QString("/SalesSummary"));
        QTRY_VERIFY(w.find<QWidget>("salesSummary.row.Gross Sale") != nullptr);
        QVERIFY(w.tap("salesSummary.back"));
        QTRY_COMPARE(w.nav()->currentRouteName(), QString("/CloudReports"));
        QVERIFY(w.tap("cloudReports.tile.terminalReport"));
        QTRY_COMPARE(w.nav()->currentRouteName(), QString("/TerminalReportsCloud"));
        QTRY_VERIFY(w.find<QWidget>("terminalReportsCloud.tab.0") != nullptr);
        QCOMPARE(w.nav()->lastMissingRoute().name, QString());
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
    }

    void warningOpensTheSummaryFromItsStart()
    {
        Clock::setFixedMs(at("2026-12-14 10:00").toMSecsSinceEpoch());
        DialogWindow w;
        Get::put<RootNavigation>(new WindowRoutes(w.nav()));
        auto *report = new TerminalReport();
        spawn(w.nav()->push(report, RouteOptions{.name = "/TerminalReport"}), "test");
        // Three days back is older than the terminal report keeps: "Confirm" goes to the summary.
        f->dialogs->answer<ConfirmAlertAsk>(true);
        const QDateTime start = at("2026-12-11 08:00");
        runTask(report->controller()->setStart(start));
        QTRY_COMPARE(w.nav()->currentRouteName(), QString("/SalesSummary"));
        SalesSummary *summary = nullptr;
        QTRY_VERIFY((summary = w.find<SalesSummary>("salesSummary")) != nullptr);
        QCOMPARE(summary->controller()->period().from(), start);
        QCOMPARE(summary->controller()->period().to(), at("2026-12-14 03:00"));
        QTRY_COMPARE(f->fromDates(CloudFixture::summaryPath()).value(0), start.toUTC().toString("yyyy-MM-dd'T'HH:mm:ss") + "Z");
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
    }
};

QTEST_MAIN(TestCloudReportsHub)
#include "tst_cloud_reports_hub.moc"
