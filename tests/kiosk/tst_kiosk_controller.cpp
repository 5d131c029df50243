// The kiosk data controller's suggested products on a real store: the stored
// list's form, and the products it names in its order.
#include "data/DatabaseController.h"
#include "kiosk/SelfkioskController.h"
#include "platform/Get.h"
#include "shell/Pref.h"
#include "support/CatalogueFixture.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QTest>

namespace {
const QString kSelected = QStringLiteral("KIOSK_SELECTED_PRODUCTS");
}

class TestKioskController : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    std::unique_ptr<SelfkioskController> kiosk;

    std::vector<qint64> suggested()
    {
        std::vector<qint64> ids;
        for (const ProductObject &p : runTask(kiosk->getAllSuggestedProducts())) ids.push_back(p.id);
        return ids;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>(Flavor::KIOSK);
        db = new DatabaseController();
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        Get::putReplaceable<DatabaseController>(db);
        kiosk = std::make_unique<SelfkioskController>(db);
        CatalogueFixture catalogue(*db);
        for (qint64 id : {12, 15, 20}) catalogue.product(id, 4.5);
    }
    void cleanup()
    {
        kiosk.reset();
        env.reset();
    }

    void addAndDeleteKeepTheStoredForm()
    {
        ProductObject p12;
        p12.id = 12;
        ProductObject p15;
        p15.id = 15;
        runTask(kiosk->addSuggestedProducts(p12));
        QCOMPARE(Pref::getPref(kSelected), QString(",12"));
        runTask(kiosk->addSuggestedProducts(p15));
        QCOMPARE(Pref::getPref(kSelected), QString(",12,15"));
        runTask(kiosk->addSuggestedProducts(p12));
        QCOMPARE(Pref::getPref(kSelected), QString(",12,15"));
        QCOMPARE(suggested(), (std::vector<qint64>{12, 15}));
        runTask(kiosk->deleteSuggestedProducts(QStringLiteral("12")));
        QCOMPARE(Pref::getPref(kSelected), QString(",15"));
        runTask(kiosk->deleteSuggestedProducts(QStringLiteral("99")));
        QCOMPARE(Pref::getPref(kSelected), QString(",15"));
    }

    // The setting's order, not the store's; what names no product is left
    // out of the list and stays stored.
    void suggestedFollowTheSettingAndSkipWhatIsNoProduct_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<std::vector<qint64>>("ids");
        QTest::newRow("unset") << "" << std::vector<qint64>{};
        QTest::newRow("setting's order") << ",20,12" << std::vector<qint64>{20, 12};
        QTest::newRow("junk and a missing id") << "x,,15,99,1.5,12" << std::vector<qint64>{15, 12};
        QTest::newRow("twice") << "12,12" << std::vector<qint64>{12, 12};
    }
    void suggestedFollowTheSettingAndSkipWhatIsNoProduct()
    {
        QFETCH(QString, stored);
        QFETCH(std::vector<qint64>, ids);
        if (!stored.isEmpty()) runTask(Pref::setPref(kSelected, stored));
        QCOMPARE(suggested(), ids);
        QCOMPARE(Pref::getPref(kSelected), stored);
    }
};

QTEST_MAIN(TestKioskController)
#include "tst_kiosk_controller.moc"
