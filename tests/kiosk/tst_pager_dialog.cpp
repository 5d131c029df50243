// The pager (or table) number prompt on the real window, asked for through
// the dialog host: its label, its own keyboard, "Continue" on an empty field,
// and the back arrow.
#include "platform/ui/Navigator.h"
#include "shell/DialogHost.h"
#include "shell/Pref.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"
#include "till/TillAsks.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
struct Outcome {
    bool done = false;
    std::optional<QString> text;
};

QCoro::Task<void> askInto(std::shared_ptr<Outcome> out)
{
    const PagerAsk ask;
    out->text = co_await DialogHost::current().ask(ask);
    out->done = true;
}
}  // namespace

class TestPagerDialog : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DialogWindow> ui;

    template <class T = QWidget>
    T *find(const QString &name) { return ui->find<T>(name); }
    void tap(const QString &name) { QVERIFY(ui->tap(name)); }
    std::shared_ptr<Outcome> open()
    {
        auto out = std::make_shared<Outcome>();
        spawn(askInto(out), QStringLiteral("test"));
        [&] { QTRY_VERIFY(find("pager") && find("pager")->isVisible()); }();
        return out;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        ui = std::make_unique<DialogWindow>();
    }
    void cleanup()
    {
        ui.reset();
        env.reset();
    }

    void emptyContinueNamesTheLabelAndStays_data()
    {
        QTest::addColumn<QVariant>("stored");  // invalid: nothing stored
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("Table") << QVariant("Table") << " Enter Your Table" << "Please enter the Table no";
        QTest::newRow("none stored") << QVariant() << " Enter Your Pager" << "Please enter the Pager no";
        QTest::newRow("empty") << QVariant("") << " Enter Your Pager" << "Please enter the Pager no";
    }
    void emptyContinueNamesTheLabelAndStays()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, title);
        QFETCH(QString, message);
        if (stored.isValid()) runTask(Pref::setPref("PAGER_ON_KIOSK_LABEL", stored.toString()));
        auto out = open();
        QCOMPARE(ui->nav()->currentRouteName(), QString("/PagerDialogPopUp"));
        QCOMPARE(find<QLabel>("pager.label")->text(), title);
        QCOMPARE(find<QLineEdit>("pager.field")->placeholderText(), QString("#255"));
        tap("pager.continue");
        QTRY_VERIFY(find("dlg.alert"));
        QCOMPARE(find<QLabel>("dlg.alert.message")->text(), message);
        if (QTest::currentDataTag() == QLatin1String("Table")) ui->shoot("pager-empty-table");
        QVERIFY(!out->done);
        QVERIFY(find("pager"));
    }

    void continueReturnsTheTextAsTyped_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("digits and letters") << QStringList{"A", "1", "2", "back", "5"} << "A15";
        QTest::newRow("only blanks") << QStringList{"space", "space"} << "  ";
        QTest::newRow("back on empty") << QStringList{"back", "7"} << "7";
    }
    void continueReturnsTheTextAsTyped()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, text);
        auto out = open();
        for (const QString &key : keys) tap("pager.key." + key);
        QCOMPARE(find<QLineEdit>("pager.field")->text(), text);
        tap("pager.continue");
        QTRY_VERIFY(out->done);
        QCOMPARE(out->text, std::optional<QString>(text));
        QVERIFY(!find("pager"));
    }

    void theBackArrowGivesNothing()
    {
        auto out = open();
        tap("pager.key.9");
        tap("pager.back");
        QTRY_VERIFY(out->done);
        QVERIFY(!out->text);
        // Every opening starts empty.
        auto again = open();
        QCOMPARE(find<QLineEdit>("pager.field")->text(), QString());
        tap("pager.back");
        QTRY_VERIFY(again->done);
    }

    void inBothThemes_data() { addThemeRows(); }
    void inBothThemes()
    {
        QFETCH(bool, dark);
        if (qEnvironmentVariableIsEmpty("KOVRA_SCREENSHOTS")) QSKIP("KOVRA_SCREENSHOTS is not set");
        ui->setDark(dark);
        auto out = open();
        tap("pager.key.1");
        tap("pager.key.2");
        ui->shoot(QString("pager-") + (dark ? "dark" : "light"));
        tap("pager.back");
        QTRY_VERIFY(out->done);
    }
};

QTEST_MAIN(TestPagerDialog)
#include "tst_pager_dialog.moc"
