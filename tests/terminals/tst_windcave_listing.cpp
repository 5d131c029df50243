// The card-terminal log list over a real store: the header row, one row per
// record in store order, an absent response code as an empty cell; and its
// screenshots.
#include "data/DatabaseController.h"
#include "support/TestBoxes.h"
#include "platform/Get.h"
#include "platform/ui/Navigator.h"
#include "sales/windcaveDataStore.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"
#include "terminals/WindcaveListingController.h"
#include "terminals/ui/WindcaveListing.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace {
const QString kNoCode = QStringLiteral("<no code>");
}

namespace {
windcaveDataStore record(const QString &type, std::optional<QString> code, const QString &data = "TXN 10.50")
{
    windcaveDataStore r;
    r.type = type;
    r.data = data;
    r.value = "10.50";
    r.time = "2026-12-16 10:00:00";
    r.responseCode = std::move(code);
    r.ticketId = "T1";
    r.transactionId = "17659";
    return r;
}
}  // namespace

class TestWindcaveListing : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DialogWindow> window;
    DatabaseController *db = nullptr;

    WindcaveListing *openPage()
    {
        auto *page = new WindcaveListing();
        window->nav()->push(page);
        QCoreApplication::processEvents();
        return page;
    }
    QString text(WindcaveListing *page, const QString &element) const
    {
        auto *l = page->findChild<QLabel *>("windcaveListing." + element);
        return l ? l->text() : QString("<none>");
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        window = std::make_unique<DialogWindow>();
    }
    void cleanup()
    {
        window.reset();
        env.reset();
    }

    void rows_data()
    {
        QTest::addColumn<QStringList>("codes");  // one record per entry
        QTest::newRow("empty store") << QStringList{};
        QTest::newRow("no response code") << QStringList{kNoCode};
        QTest::newRow("in store order") << QStringList{"00", kNoCode, "55"};
    }
    void rows()
    {
        QFETCH(QStringList, codes);
        QList<qint64> ids;
        for (int i = 0; i < codes.size(); ++i) {
            const std::optional<QString> code = codes[i] == kNoCode ? std::nullopt : std::optional<QString>(codes[i]);
            windcaveDataStore r = record("type" + QString::number(i), code);
            testBoxes(db)._windcaveDataStore->put(r);
            ids << r.id;
        }
        WindcaveListing *page = openPage();
        for (int c = 0; c < WindcaveListingController::header().size(); ++c)
            QCOMPARE(text(page, QString("header.%1").arg(c)), WindcaveListingController::header()[c]);
        QCOMPARE(page->findChildren<QLabel *>(QRegularExpression("^windcaveListing\\.cell\\.")).size(), codes.size() * 8);
        for (int i = 0; i < codes.size(); ++i) {
            const QString row = QString("cell.%1.").arg(i);
            QCOMPARE(text(page, row + "0"), QString::number(ids[i]));
            QCOMPARE(text(page, row + "1"), "type" + QString::number(i));
            QCOMPARE(text(page, row + "5"), codes[i] == kNoCode ? QString() : codes[i]);
            QCOMPARE(text(page, row + "7"), QString("17659"));
        }
    }

    void readAgainWhenShown()
    {
        WindcaveListing *page = openPage();
        QCOMPARE(page->controller()->rows().size(), 0);
        testBoxes(db)._windcaveDataStore->put(record("later", QString("00")));
        page->hide();
        page->show();
        QCOMPARE(page->controller()->rows().size(), 1);
    }

    void shots_data() { addThemeRows(); }
    void shots()
    {
        QFETCH(bool, dark);
        window->setDark(dark);
        testBoxes(db)._windcaveDataStore->put(record("PURCHASE", QString("00")));
        testBoxes(db)._windcaveDataStore->put(record("STATUS", std::nullopt,
            "<Scr><Complete>1</Complete><TxnStatusId>8</TxnStatusId><Result><RT>APPROVED</RT><AP>1</AP></Result></Scr>"));
        openPage();
        window->shoot(QString("windcaveListing-%1").arg(dark ? "dark" : "light"));
    }
};

QTEST_MAIN(TestWindcaveListing)
#include "tst_windcave_listing.moc"
