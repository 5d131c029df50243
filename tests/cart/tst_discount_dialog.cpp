// The discount dialog tapped offscreen on a temporary store: the opening
// texts, the two fields kept in step, the shared keypad, the stored
// discounts' chips, and the answer as the line editor and the payment screen
// get it.
#include "DialogTestSupport.h"
#include "support/TestBoxes.h"
#include "cart/DiscountFields.h"
#include "cart/OrderEntryDialogs.h"
#include "cart/ui/DiscountDialog.h"
#include "shell/Pref.h"

#include <QLineEdit>

using Answer = std::optional<DiscountAnswer>;

class TestDiscountDialog : public QObject {
    Q_OBJECT
    std::unique_ptr<DialogFixture> f;
    qint64 staff = 0, three = 0, broken = 0;

    qint64 addDiscount(const QString &name, double percentage, double value, std::optional<QString> meta, qint64 isDelete = 0)
    {
        DiscountObject d;
        d.discountName = name;
        d.percentage = percentage;
        d.value = value;
        d.meta_data = meta;
        d.isDelete = isDelete;
        return testBoxes(f->db).discount->put(d);
    }
    std::shared_ptr<Pending<Answer>> open(double base, double percent, bool dismissible = false)
    {
        auto answer = f->ask(OrderEntryDialogs::discount(base, percent, dismissible));
        [&] { QTRY_VERIFY(f->open("dlg.discount")); }();
        return answer;
    }
    QString percentText() const { return f->find<QLineEdit>("dlg.discount.percent")->text(); }
    QString amountText() const { return f->find<QLineEdit>("dlg.discount.amount")->text(); }
    static QString keyName(const QString &key)
    {
        if (key == ".") return "dlg.keypad.dot";
        if (key == "<") return "dlg.keypad.back";
        if (key == "Clear") return "dlg.keypad.clear";
        if (key == "Save") return "dlg.keypad.save";
        return "dlg.keypad." + key;
    }
    // "percent" / "amount" taps that field; "type:<text>" types into the field tapped last; others are keypad keys or chips.
    void run(const QStringList &steps)
    {
        QString field = "dlg.discount.percent";
        for (const QString &step : steps) {
            if (step == "percent" || step == "amount") {
                field = "dlg.discount." + step;
                QVERIFY(f->tap(field));
            } else if (step.startsWith("type:")) {
                QTest::keyClicks(f->find<QLineEdit>(field), step.mid(5));
            } else if (step.startsWith("chip:")) {
                QVERIFY2(f->tap("dlg.discount.chip." + step.mid(5)), qPrintable(step));
            } else {
                QVERIFY2(f->tap(keyName(step)), qPrintable(step));
            }
        }
    }
    Answer save(const std::shared_ptr<Pending<Answer>> &answer)
    {
        if (!f->tap("dlg.discount.save")) return std::nullopt;
        [&] { QTRY_VERIFY(answer->done); }();
        return answer->value;
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<DialogFixture>();
        staff = addDiscount("Staff", 1, 10, std::nullopt);
        addDiscount("Gone", 1, 50, std::nullopt, 1);
        three = addDiscount("Three off", 0, 3, QString(R"({"categories":[4,7]})"));
        broken = addDiscount("Broken", 1, 20, QString("{oops"));
    }
    void cleanup() { f.reset(); }

    // What the fields show at the opening, and what saving at once answers.
    void opening_data()
    {
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("percentShown");
        QTest::addColumn<QString>("amountShown");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no discount") << 20.0 << 0.0 << "" << "" << "0";
        QTest::newRow("10 % of 20") << 20.0 << 10.0 << "10.00" << "2.00" << "10.00";
        QTest::newRow("12.5 % of 3.33") << 3.33 << 12.5 << "12.50" << "0.42" << "12.50";
        QTest::newRow("a negative percent") << 20.0 << -5.0 << "" << "" << "0";
    }
    void opening()
    {
        QFETCH(double, base);
        QFETCH(double, percent);
        QFETCH(QString, percentShown);
        QFETCH(QString, amountShown);
        QFETCH(QString, saved);
        auto answer = open(base, percent);
        QCOMPARE(percentText(), percentShown);
        QCOMPARE(amountText(), amountShown);
        const Answer got = save(answer);
        QVERIFY(got);
        QCOMPARE(got->discount, saved);
        QCOMPARE(got->discountReason, QString());
        QCOMPARE(got->metaData, nlohmann::ordered_json::object());
    }

    // The keypad writes into the field tapped last and the other one follows; the answer is the percent as typed.
    void fieldsKeptInStep_data()
    {
        QTest::addColumn<double>("base");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("percentShown");
        QTest::addColumn<QString>("amountShown");
        QTest::newRow("5 in the amount of 20") << 20.0 << QStringList{"amount", "5"} << "25.00" << "5";
        QTest::newRow("a lone point in the percent") << 20.0 << QStringList{"."} << "." << "0.20";
        QTest::newRow("15 % of 20") << 20.0 << QStringList{"1", "5"} << "15" << "3.00";
        QTest::newRow("back to 1 %") << 20.0 << QStringList{"1", "0", "<"} << "1" << "0.20";
        QTest::newRow("Clear leaves the amount") << 20.0 << QStringList{"5", "Clear"} << "" << "1.00";
        QTest::newRow("00 key") << 40.0 << QStringList{"1", "00"} << "100" << "40.00";
        QTest::newRow("two points read as 1 %") << 20.0 << QStringList{"1", ".", ".", "5"} << "1..5" << "0.20";
        QTest::newRow("an amount that does not read") << 20.0 << QStringList{"1", "amount", "Clear", ".", "."} << "1" << "..";
        QTest::newRow("typed into the amount") << 20.0 << QStringList{"amount", "type:4"} << "20.00" << "4";
        QTest::newRow("base 0 keeps the percent") << 0.0 << QStringList{"7", "amount", "Clear", "5"} << "7" << "5";
        QTest::newRow("back on an empty field") << 20.0 << QStringList{"<", "amount", "<"} << "" << "";
    }
    void fieldsKeptInStep()
    {
        QFETCH(double, base);
        QFETCH(QStringList, steps);
        QFETCH(QString, percentShown);
        QFETCH(QString, amountShown);
        auto answer = open(base, 0);
        run(steps);
        QCOMPARE(percentText(), percentShown);
        QCOMPARE(amountText(), amountShown);
        QVERIFY(f->tap("dlg.keypad.save"));
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        QCOMPARE(answer->value->discount, percentShown.isEmpty() ? QString("0") : percentShown);
    }

    // A tap into a field only makes it the keypad's target: 10 % of 3.33 stays 10, not 9.91.
    void tapIntoAFieldChangesNothing()
    {
        auto answer = open(3.33, 0);
        run({"1", "0"});
        QCOMPARE(amountText(), QString("0.33"));
        run({"amount", "percent", "amount"});
        QCOMPARE(percentText(), QString("10"));
        QCOMPARE(amountText(), QString("0.33"));
        run({"5"});  // into the amount now
        QCOMPARE(amountText(), QString("0.335"));
        QCOMPARE(percentText(), QString("10.06"));
        const Answer got = save(answer);
        QVERIFY(got);
        QCOMPARE(got->discount, QString("10.06"));
    }

    // The chips of the stored discounts (not the deleted one) and "Cancel Discount".
    void chips_data()
    {
        QTest::addColumn<double>("base");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("percentShown");
        QTest::addColumn<QString>("amountShown");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("meta");
        QTest::newRow("an amount of 3 on 12") << 12.0 << QStringList{"chip:three"} << "25.00" << "3.00" << "Three off"
                                             << R"({"categories":[4,7]})";
        QTest::newRow("10 % on 12") << 12.0 << QStringList{"chip:staff"} << "10.00" << "1.20" << "Staff" << "{}";
        QTest::newRow("then Cancel Discount") << 12.0 << QStringList{"chip:three", "chip:cancel"} << "0" << "0.00"
                                              << "Three off" << R"({"categories":[4,7]})";
        QTest::newRow("meta data stays from the last that had any") << 12.0 << QStringList{"chip:three", "chip:staff"}
                                                                    << "10.00" << "1.20" << "Staff" << R"({"categories":[4,7]})";
        QTest::newRow("meta data that is not JSON fills nothing") << 12.0 << QStringList{"chip:broken"} << "" << ""
                                                                  << "" << "{}";
        QTest::newRow("an amount on base 0") << 0.0 << QStringList{"chip:three"} << "" << "3.00" << "Three off"
                                             << R"({"categories":[4,7]})";
    }
    void chips()
    {
        QFETCH(double, base);
        QFETCH(QStringList, steps);
        QFETCH(QString, percentShown);
        QFETCH(QString, amountShown);
        QFETCH(QString, reason);
        QFETCH(QString, meta);
        if (steps.contains("chip:broken"))
            QTest::ignoreMessage(QtWarningMsg, "DiscountDialog: the meta data of \"Broken\" is not a JSON object");
        auto answer = open(base, 0);
        QTRY_VERIFY(f->find("dlg.discount.chip." + QString::number(broken)));
        QVERIFY(f->find("dlg.discount.chip.cancel"));
        QCOMPARE(f->find<QAbstractButton>("dlg.discount.chip." + QString::number(three))->text(), QString("Three off"));
        QCOMPARE(f->nav->findChildren<QAbstractButton *>(QRegularExpression("^dlg\\.discount\\.chip\\.")).size(), 4);
        QStringList taps;
        for (const QString &s : steps) {
            const QString which = s.mid(5);
            taps << (which == "three"   ? "chip:" + QString::number(three)
                     : which == "staff" ? "chip:" + QString::number(staff)
                     : which == "broken" ? "chip:" + QString::number(broken)
                                         : s);
        }
        run(taps);
        QCOMPARE(percentText(), percentShown);
        QCOMPARE(amountText(), amountShown);
        const Answer got = save(answer);
        QVERIFY(got);
        QCOMPARE(got->discount, percentShown.isEmpty() ? QString("0") : percentShown);
        QCOMPARE(got->discountReason, reason);
        QCOMPARE(QString::fromStdString(got->metaData.dump()), meta);
    }

    // With manual discounts prevented, the fields and the keypad do nothing; chips and the header still act.
    void preventManualDiscount()
    {
        runTask(Pref::setPrefBool("PREVENT_MANUAL_DISCOUNT", true));
        auto answer = open(12, 0);
        QVERIFY(!f->find("dlg.keypad"));
        QVERIFY(!f->tap("dlg.discount.percent"));
        QVERIFY(!f->find<QLineEdit>("dlg.discount.amount")->isEnabled());
        QTest::keyClicks(f->find<QLineEdit>("dlg.discount.percent"), "50");
        QCOMPARE(percentText(), QString());
        QTRY_VERIFY(f->tap("dlg.discount.chip." + QString::number(three)));
        QCOMPARE(percentText(), QString("25.00"));
        ::shoot(f->nav.get(), "discount-prevented-dark");
        const Answer got = save(answer);
        QVERIFY(got);
        QCOMPARE(got->discount, QString("25.00"));
        QCOMPARE(got->discountReason, QString("Three off"));
    }

    // The close icon answers none; a tap outside closes only where the caller allows it.
    void closing_data()
    {
        QTest::addColumn<bool>("dismissible");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("closes");
        QTest::newRow("close icon") << false << "close" << true;
        QTest::newRow("outside, not allowed") << false << "outside" << false;
        QTest::newRow("outside, allowed") << true << "outside" << true;
    }
    void closing()
    {
        QFETCH(bool, dismissible);
        QFETCH(QString, how);
        QFETCH(bool, closes);
        auto answer = open(20, 10, dismissible);
        run({"5"});
        if (how == "close") QVERIFY(f->tap("dlg.discount.close"));
        else f->tapOutside();
        QTest::qWait(10);
        QCOMPARE(answer->done, closes);
        QCOMPARE(f->open("dlg.discount"), !closes);
        if (closes) QVERIFY(!answer->value);
    }

    void screenshots_data() { themeRows(); }
    void screenshots()
    {
        QFETCH(bool, dark);
        DialogFixture::renew(f, dark);
        for (int i = 0; i < 7; ++i) addDiscount("Happy hour " + QString::number(i), 1, 5 + i, std::nullopt);
        auto answer = open(20, 10);
        QTRY_VERIFY(f->find("dlg.discount.chip.7"));
        f->shoot(QString("discount-") + (dark ? "dark" : "light"));
        QVERIFY(f->tap("dlg.discount.close"));
        QTRY_VERIFY(answer->done);
        if (!dark) {
            runTask(Pref::setPrefBool("PREVENT_MANUAL_DISCOUNT", true));
            auto prevented = open(20, 10);
            QTRY_VERIFY(f->find("dlg.discount.chip.7"));
            f->shoot("discount-prevented-light");
            QVERIFY(f->tap("dlg.discount.close"));
            QTRY_VERIFY(prevented->done);
        }
    }
};

QTEST_MAIN(TestDiscountDialog)
#include "tst_discount_dialog.moc"
