// The price and quantity keypads and the count stepper, tapped offscreen on
// the real dialogs; the answers are read as the line editor gets them.
#include "DialogTestSupport.h"
#include "cart/OrderEntryDialogs.h"
#include "cart/ui/ChangePriceDialog.h"
#include "cart/ui/CountStepper.h"

#include <QLabel>
#include <QLineEdit>

class TestPriceQuantityDialogs : public QObject {
    Q_OBJECT
    std::unique_ptr<DialogFixture> f;

    std::shared_ptr<Pending<std::optional<QString>>> open(const QString &dialog)
    {
        auto answer = f->ask(dialog == "dlg.changePrice" ? OrderEntryDialogs::changePrice()
                                                         : OrderEntryDialogs::changeQuantity());
        return answer;
    }
    static QString keyName(const QString &dialog, const QString &key)
    {
        const QString id = key == "." ? "dot" : key == "<" ? "back" : key == "Ok" ? "ok" : key;
        return dialog + ".key." + id;
    }

private Q_SLOTS:
    void init() { f = std::make_unique<DialogFixture>(); }
    void cleanup() { f.reset(); }

    // Keys edit the field unchecked; "Ok" and the tick answer the text as typed, the close icon nothing.
    void keysAnswerTheTypedText_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("closer");  // the last tap
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("text");
        for (const QString dialog : {"dlg.changePrice", "dlg.changeQuantity"}) {
            const QByteArray d = dialog.toUtf8();
            QTest::newRow(d + ": two points") << dialog << QStringList{"1", ".", ".", "5"} << "Ok" << true << "1..5";
            QTest::newRow(d + ": back on empty") << dialog << QStringList{"<", "<", "7"} << "Ok" << true << "7";
            QTest::newRow(d + ": back removes one") << dialog << QStringList{"9", "0", "<", "4"} << "tick" << true << "94";
            QTest::newRow(d + ": Ok on empty") << dialog << QStringList{} << "Ok" << true << "";
            QTest::newRow(d + ": close icon") << dialog << QStringList{"3"} << "close" << false << "";
        }
    }
    void keysAnswerTheTypedText()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, keys);
        QFETCH(QString, closer);
        QFETCH(bool, answered);
        QFETCH(QString, text);
        auto answer = open(dialog);
        QTRY_VERIFY(f->open(dialog));
        auto *field = f->find<QLineEdit>(dialog + ".field");
        QVERIFY(field);
        QCOMPARE(field->text(), QString());
        for (const QString &key : keys) QVERIFY2(f->tap(keyName(dialog, key)), qPrintable(key));
        if (keys == QStringList{"<", "<", "7"}) QCOMPARE(field->text(), QString("7"));
        const QString last = closer == "Ok" ? keyName(dialog, "Ok") : dialog + "." + closer;
        QVERIFY(f->tap(last));
        QTRY_VERIFY(answer->done);
        QTRY_VERIFY(!f->open(dialog));
        QCOMPARE(answer->value.has_value(), answered);
        if (answered) QCOMPARE(*answer->value, text);
    }

    // Every opening starts empty, the typing of the last one forgotten; a tap beside it does not close it.
    void opensEmptyAndStaysOnATapOutside()
    {
        auto first = open("dlg.changePrice");
        QTRY_VERIFY(f->open("dlg.changePrice"));
        QVERIFY(f->tap("dlg.changePrice.key.8"));
        f->tapOutside();
        QVERIFY(f->open("dlg.changePrice"));
        QVERIFY(!first->done);
        QVERIFY(f->tap("dlg.changePrice.key.ok"));
        QTRY_VERIFY(first->done);
        QCOMPARE(first->value, std::optional<QString>("8"));
        auto second = open("dlg.changePrice");
        QTRY_VERIFY(f->open("dlg.changePrice"));
        QCOMPARE(f->find<QLineEdit>("dlg.changePrice.field")->text(), QString());
        QVERIFY(f->tap("dlg.changePrice.close"));
        QTRY_VERIFY(second->done);
    }

    // Typing from a keyboard goes into the same text, unchecked.
    void typedTextIsAnsweredAsTyped()
    {
        auto answer = open("dlg.changeQuantity");
        QTRY_VERIFY(f->open("dlg.changeQuantity"));
        auto *field = f->find<QLineEdit>("dlg.changeQuantity.field");
        QTest::keyClicks(field, "2x");
        QVERIFY(f->tap("dlg.changeQuantity.key.5"));
        QVERIFY(f->tap("dlg.changeQuantity.key.ok"));
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value, std::optional<QString>("2x5"));
    }

    // Plus stops at 999, minus at 0; each step reports the new count; nothing shows at 0.
    void stepperSteps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("press");  // "plus", "minus" or "notify"
        QTest::addColumn<QList<int>>("reported");
        QTest::addColumn<bool>("shownAfter");
        QTest::newRow("plus at 998") << 998 << "plus" << QList<int>{999} << true;
        QTest::newRow("plus at 999") << 999 << "plus" << QList<int>{} << true;
        QTest::newRow("minus at 1") << 1 << "minus" << QList<int>{0} << false;
        QTest::newRow("controller at 4") << 4 << "notify" << QList<int>{5} << true;
        QTest::newRow("controller at 999") << 999 << "notify" << QList<int>{} << true;
    }
    void stepperSteps()
    {
        QFETCH(int, start);
        QFETCH(QString, press);
        QFETCH(QList<int>, reported);
        QFETCH(bool, shownAfter);
        QList<int> got;
        auto *controller = new StepperController();
        QWidget host;
        host.resize(200, 60);
        auto *stepper = new CountStepper(start, controller, [&got](int n) { got << n; }, QFont(), "tile.3.stepper", &host);
        stepper->resize(200, 60);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        if (press == "notify") {
            controller->notify();
        } else {
            auto *b = host.findChild<QAbstractButton *>("tile.3.stepper." + press);
            QVERIFY(b && b->isVisible());
            QTest::mouseClick(b, Qt::LeftButton);
        }
        QCOMPARE(got, reported);
        // The owner rebuilds with the count it was told.
        if (!got.isEmpty()) stepper->setInitialCount(got.last());
        auto *count = host.findChild<QLabel *>("tile.3.stepper.count");
        QCOMPARE(count->isVisible(), shownAfter);
        if (shownAfter) QCOMPARE(count->text(), QString::number(got.isEmpty() ? start : got.last()));
    }

    // The owner's count wins at every rebuild; at 0 the stepper shows nothing, and it takes its controller with it.
    void stepperFollowsItsOwner()
    {
        QPointer<StepperController> controller = new StepperController();
        auto host = std::make_unique<QWidget>();
        auto *stepper = new CountStepper(0, controller, [](int) {}, QFont(), "stepper", host.get());
        host->show();
        QVERIFY(!host->findChild<QWidget *>("stepper.plus")->isVisible());
        stepper->setInitialCount(7);
        QVERIFY(host->findChild<QWidget *>("stepper.plus")->isVisible());
        QCOMPARE(host->findChild<QLabel *>("stepper.count")->text(), QString("7"));
        host.reset();
        QVERIFY(!controller);
    }

    void screenshots_data() { themeRows(); }
    void screenshots()
    {
        QFETCH(bool, dark);
        DialogFixture::renew(f, dark);
        const QString theme = dark ? "dark" : "light";
        for (const QString dialog : {"dlg.changePrice", "dlg.changeQuantity"}) {
            auto answer = open(dialog);
            QTRY_VERIFY(f->open(dialog));
            f->tap(keyName(dialog, "1"));
            f->tap(keyName(dialog, "2"));
            f->tap(keyName(dialog, "."));
            f->shoot(dialog.mid(4) + "-" + theme);
            QVERIFY(f->tap(dialog + ".close"));
            QTRY_VERIFY(answer->done);
        }
    }
};

QTEST_MAIN(TestPriceQuantityDialogs)
#include "tst_price_quantity_dialogs.moc"
