// The cards that make an order type need a customer and which of its fields:
// what a fresh terminal shows, that a switch writes its own key and no other,
// and that the field switches hide without losing their values.
#include "customers/ui/CustomerMandatoryTiles.h"
#include "shell/Pref.h"
#include "shell/ui/SearchWrapper.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"

#include <QTest>
#include <QVBoxLayout>

namespace {
SettingsSwitch *switchOf(QWidget &host, const QString &name) { return host.findChild<SettingsSwitch *>(name + ".control"); }
bool shown(QWidget &host, const QString &name)
{
    auto *w = host.findChild<QWidget *>(name);
    return w && w->isVisible();
}
}  // namespace

class TestMandatoryTiles : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void keys_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("key");
        QTest::newRow("main") << "dining" << "" << "dining_CUSTOMER_INFO_MANDATORY";
        QTest::newRow("telephone of takeout") << "takeout" << "Telephone" << "takeout_CUSTOMER_INFO_MANDATORYTelephone";
        QTest::newRow("pickup keeps its case") << "PICKUP" << "Address" << "PICKUP_CUSTOMER_INFO_MANDATORYAddress";
    }
    void keys()
    {
        QFETCH(QString, type);
        QFETCH(QString, field);
        QFETCH(QString, key);
        QCOMPARE(CustomerMandatory::key(type, field), key);
    }

    void switching()
    {
        QWidget host;
        auto *column = new QVBoxLayout(&host);
        const QStringList types{"dining", "delivery", "bar", "takeout", "PICKUP"};
        for (const QString &t : types) column->addWidget(new CustomerMandatorySelectTile(t, &host));
        host.resize(600, 500);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Fresh: every main switch off, no field switches.
        for (const QString &t : types) {
            QVERIFY(!switchOf(host, "mandatory." + t)->isOn());
            QVERIFY(!shown(host, "mandatory." + t + ".Name"));
        }
        const QStringList before = Pref::getPreferenceValues();
        QTest::mouseClick(switchOf(host, "mandatory.delivery"), Qt::LeftButton);
        QTRY_VERIFY(shown(host, "mandatory.delivery.Telephone"));
        QTest::mouseClick(switchOf(host, "mandatory.delivery.Telephone"), Qt::LeftButton);
        QTRY_VERIFY(switchOf(host, "mandatory.delivery.Telephone")->isOn());
        QCOMPARE(Pref::getPrefBool("delivery_CUSTOMER_INFO_MANDATORYTelephone", false), true);
        QCOMPARE(Pref::getPrefBool("delivery_CUSTOMER_INFO_MANDATORY", false), true);
        QCOMPARE(Pref::getPreferenceValues().size(), before.size() + 2);
        QVERIFY(!switchOf(host, "mandatory.delivery.Name")->isOn());
        shoot(&host, "mandatory-tiles");
        // Off hides the fields and keeps them; on again shows them as stored.
        QTest::mouseClick(switchOf(host, "mandatory.delivery"), Qt::LeftButton);
        QTRY_VERIFY(!shown(host, "mandatory.delivery.Telephone"));
        QCOMPARE(Pref::getPrefBool("delivery_CUSTOMER_INFO_MANDATORYTelephone", false), true);
        QTest::mouseClick(switchOf(host, "mandatory.delivery"), Qt::LeftButton);
        QTRY_VERIFY(shown(host, "mandatory.delivery.Telephone"));
        QVERIFY(switchOf(host, "mandatory.delivery.Telephone")->isOn());
    }
};

QTEST_MAIN(TestMandatoryTiles)
#include "tst_mandatory_tiles.moc"
