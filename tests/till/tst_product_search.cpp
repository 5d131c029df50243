// Both product search dialogs on a real temporary store, driven by keys and
// taps offscreen; the answers are read as the till gets them. The model's
// own test feeds it answers out of order.
#include "../cart/DialogTestSupport.h"
#include "support/TestBoxes.h"
#include "catalogue/CategoryObject.h"
#include "shell/UiSeams.h"
#include "till/ProductSearchModel.h"
#include "till/ui/ProductSearch.h"
#include "till/ui/SearchProduct.h"

#include <QCoro/QCoroTimer>
#include <QLabel>
#include <QLineEdit>

namespace {
class CountingSound : public AlertSound {
public:
    int failures = 0;
    QCoro::Task<void> successAlert() override { co_return; }
    QCoro::Task<void> errorAlert() override { co_return; }
    QCoro::Task<void> failed() override
    {
        ++failures;
        co_return;
    }
};

QCoro::Task<std::vector<ProductObject>> later(std::vector<ProductObject> answer, int ms)
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(ms));
    co_return answer;
}

ProductObject named(const QString &name)
{
    ProductObject p;
    p.name = name;
    return p;
}
}  // namespace

using Found = std::optional<ProductObject>;

class TestProductSearch : public QObject {
    Q_OBJECT
    std::unique_ptr<DialogFixture> f;
    CountingSound *sound = nullptr;

    qint64 addProduct(const QString &name, const QString &code, double price, qint64 category = 1,
        std::optional<QString> shortName = std::nullopt, qint64 isDelete = 0)
    {
        ProductObject p;
        p.name = name;
        p.code = code;
        p.salePrice = price;
        p.categoryId = category;
        p.shortName = shortName;
        p.isDelete = isDelete;
        return testBoxes(f->db).products->put(p);
    }
    QStringList rowNames() const
    {
        QStringList names;
        for (int i = 0;; ++i) {
            auto *name = f->find<QLabel>("dlg.search.row." + QString::number(i) + ".name");
            if (!name) return names;
            names << name->text();
        }
    }
    // Keys go where the focus is: the search's text box.
    void press(int key, Qt::KeyboardModifiers mods = {})
    {
        QWidget *box = f->find("dlg.search.text");
        QVERIFY(box);
        QTest::keyClick(box, Qt::Key(key), mods);
        QTest::qWait(1);
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<DialogFixture>();
        sound = static_cast<CountingSound *>(Get::put<AlertSound>(new CountingSound()));
        CategoryObject coffee;
        coffee.catId = 1;
        coffee.catName = "Coffee & <i>more</i>";
        testBoxes(f->db).categoryBox->put(coffee);
        addProduct("espresso", "1001", 12.5);
        addProduct("Flat White", "2001", 12, 1, QString("FW"));
        addProduct("Latte", "2002", 4.5);
        addProduct("Ice tea", "2003", 0.1 + 0.2, 99);
        addProduct("Old latte", "2004", 3, 1, std::nullopt, 1);
    }
    void cleanup() { f.reset(); }

    // The code the till hands over: one match closes at once; none or several list with the failure sound.
    void scannedCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("picked");  // at once; empty: stays open
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("one code") << "1001" << "espresso" << QStringList{};
        QTest::newRow("a short name") << "fw" << "Flat White" << QStringList{};
        QTest::newRow("capitals, lower-case name") << "ESPR" << "espresso" << QStringList{};
        QTest::newRow("inside several codes") << "200" << "" << QStringList{"Flat White", "Latte", "Ice tea"};
        QTest::newRow("unknown") << "9999" << "" << QStringList{};
        QTest::newRow("a wildcard is literal") << "%" << "" << QStringList{};
        QTest::newRow("empty: every product") << "" << "" << QStringList{"espresso", "Flat White", "Latte", "Ice tea"};
    }
    void scannedCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, picked);
        QFETCH(QStringList, listed);
        auto answer = f->ask(ProductSearchPrompts::productSearch(code));
        if (!picked.isEmpty()) {
            QTRY_VERIFY(answer->done);
            QVERIFY(answer->value);
            QCOMPARE(answer->value->name, picked);
            QCOMPARE(sound->failures, 0);
            QTRY_VERIFY(!f->open("dlg.productSearch"));
            return;
        }
        QTRY_VERIFY(f->open("dlg.productSearch"));
        QCOMPARE(rowNames(), listed);
        QCOMPARE(sound->failures, 1);
        QCOMPARE(f->find<QLineEdit>("dlg.search.text")->text(), code);
        QTRY_COMPARE(f->nav->window()->focusWidget(), f->find("dlg.search.text"));
        press(Qt::Key_Return);
        QTRY_VERIFY(answer->done);
        if (listed.isEmpty()) {
            QVERIFY(!answer->value);
        } else {
            QVERIFY(answer->value);
            QCOMPARE(answer->value->name, listed.first());
        }
    }

    // Keys on the open search: what they add or take away, and when the dialog closes.
    void keys_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("text");     // the search text after the keys; "closed" when the dialog went
        QTest::addColumn<QString>("picked");  // the answer when it closed; empty: none
        QTest::addColumn<int>("failures");
        using L = QList<int>;
        QTest::newRow("backspace to empty") << "20" << L{Qt::Key_Backspace, Qt::Key_Backspace} << "closed" << "" << 2;
        QTest::newRow("delete like backspace") << "200" << L{Qt::Key_Delete} << "20" << "" << 2;
        QTest::newRow("typing narrows to one") << "20" << L{Qt::Key_0, Qt::Key_2} << "closed" << "Latte" << 2;
        QTest::newRow("ignored keys") << "200" << L{Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta,
                                                   Qt::Key_CapsLock, Qt::Key_Left, Qt::Key_Up, Qt::Key_Escape}
                                      << "200" << "" << 1;
        QTest::newRow("keys without text") << "200" << L{Qt::Key_Tab, Qt::Key_F5} << "200" << "" << 1;
        QTest::newRow("a letter") << "200" << L{Qt::Key_X} << "200x" << "" << 2;
        QTest::newRow("enter takes the first") << "200" << L{Qt::Key_Enter} << "closed" << "Flat White" << 1;
    }
    void keys()
    {
        QFETCH(QString, start);
        QFETCH(QList<int>, keys);
        QFETCH(QString, text);
        QFETCH(QString, picked);
        QFETCH(int, failures);
        auto answer = f->ask(ProductSearchPrompts::productSearch(start));
        QTRY_VERIFY(f->open("dlg.productSearch"));
        for (int key : keys) press(key);
        QTest::qWait(5);
        QCOMPARE(sound->failures, failures);
        if (text == "closed") {
            QTRY_VERIFY(answer->done);
            QCOMPARE(answer->value ? answer->value->name : QString(), picked);
        } else {
            QVERIFY(!answer->done);
            QCOMPARE(f->find<QLineEdit>("dlg.search.text")->text(), text);
            f->tapOutside();
            QTRY_VERIFY(answer->done);
            QVERIFY(!answer->value);
        }
    }

    // A digit of the number pad adds the digit.
    void numberPadDigit()
    {
        auto answer = f->ask(ProductSearchPrompts::productSearch(""));
        QTRY_VERIFY(f->open("dlg.productSearch"));
        press(Qt::Key_1, Qt::KeypadModifier);
        QCOMPARE(f->find<QLineEdit>("dlg.search.text")->text(), QString("1"));
        press(Qt::Key_0, Qt::KeypadModifier);
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        QCOMPARE(answer->value->code, QString("1001"));
    }

    // The rows: name, category (empty when not stored), "$ " and the plain decimal price; at most 20, in store order.
    void rows()
    {
        for (int i = 0; i < 25; ++i) addProduct("Bulk " + QString::number(i), "B" + QString::number(i), i);
        auto answer = f->ask(ProductSearchPrompts::productSearch(""));
        QTRY_VERIFY(f->open("dlg.productSearch"));
        const QStringList names = rowNames();
        QCOMPARE(names.size(), 20);
        QCOMPARE(names.mid(0, 5), (QStringList{"espresso", "Flat White", "Latte", "Ice tea", "Bulk 0"}));
        QCOMPARE(names.last(), QString("Bulk 15"));
        auto text = [&](int row, const QString &part) {
            return f->find<QLabel>("dlg.search.row." + QString::number(row) + "." + part)->text();
        };
        QCOMPARE(text(0, "price"), QString("$ 12.5"));
        QCOMPARE(text(1, "price"), QString("$ 12.0"));
        QCOMPARE(text(3, "price"), QString("$ 0.30000000000000004"));
        QCOMPARE(text(0, "category"), QString("Coffee & <i>more</i>"));
        QCOMPARE(f->find<QLabel>("dlg.search.row.0.category")->textFormat(), Qt::PlainText);
        QCOMPARE(text(3, "category"), QString());
        f->shoot("productSearch-dark");
        QVERIFY(f->tap("dlg.search.row.2"));
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        QCOMPARE(answer->value->name, QString("Latte"));
    }

    // "Select Products": every product at first, the field narrows, clearing lists all again; no sound, no pick by itself.
    void selectProducts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("nothing typed") << "" << QStringList{"espresso", "Flat White", "Latte", "Ice tea"};
        QTest::newRow("inside a name") << "lat" << QStringList{"Flat White", "Latte"};
        QTest::newRow("one match stays open") << "latt" << QStringList{"Latte"};
        QTest::newRow("capitals") << "LATTE" << QStringList{"Latte"};
        QTest::newRow("by code") << "200" << QStringList{"Flat White", "Latte", "Ice tea"};
        QTest::newRow("no match") << "zz" << QStringList{};
    }
    void selectProducts()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        auto answer = f->ask(ProductSearchPrompts::searchProduct());
        QTRY_VERIFY(f->open("dlg.searchProduct"));
        auto *field = f->find<QLineEdit>("dlg.search.field");
        QCOMPARE(field->placeholderText(), QString("Select Products"));
        QTest::keyClicks(field, typed);
        QTRY_COMPARE(rowNames(), listed);
        QVERIFY(!answer->done);
        QCOMPARE(sound->failures, 0);
        field->clear();
        QTRY_COMPARE(rowNames().size(), 4);
        QVERIFY(f->tap("dlg.search.close"));
        QTRY_VERIFY(answer->done);
        QVERIFY(!answer->value);
    }

    void selectProductsAnswersTheTappedRow()
    {
        auto answer = f->ask(ProductSearchPrompts::searchProduct());
        QTRY_VERIFY(f->open("dlg.searchProduct"));
        QTest::keyClicks(f->find<QLineEdit>("dlg.search.field"), "20");
        QTRY_COMPARE(rowNames().size(), 3);
        f->shoot("searchProduct-dark");
        QVERIFY(f->tap("dlg.search.row.1"));
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        QCOMPARE(answer->value->code, QString("2002"));
    }

    // Only the latest search lists or picks, whichever answer comes last.
    void latestSearchWins_data()
    {
        QTest::addColumn<bool>("scan");
        QTest::newRow("Select Products") << false;
        QTest::newRow("scanned code") << true;
    }
    void latestSearchWins()
    {
        QFETCH(bool, scan);
        ProductSearchModel model(scan ? ProductSearchModel::Mode::Scan : ProductSearchModel::Mode::Browse);
        // "a" answers late with one product (which a scan would pick), "ab" at once with two.
        model.setFetch(
            [](QString text) {
                if (text == "a") return later({named("Apple")}, 40);
                return later({named("Abc"), named("Abd")}, 1);
            },
            [](QString) { return later({}, 1); });
        QSignalSpy finished(&model, &ProductSearchModel::finished);
        if (scan) {
            model.start("a");
            model.key(Qt::Key_B, "b");
        } else {
            model.setText("a");
            model.setText("ab");
        }
        QTest::qWait(80);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(model.rows().size(), 2);
        QCOMPARE(model.rows().first().name, QString("Abc"));
    }

    // Answers that arrive after the dialog closed are dropped.
    void answerAfterCloseIsDropped()
    {
        ProductSearchModel model(ProductSearchModel::Mode::Scan);
        model.setFetch([](QString) { return later({named("Apple")}, 20); }, [](QString) { return later({}, 1); });
        QSignalSpy finished(&model, &ProductSearchModel::finished);
        model.start("a");
        model.close();
        QTest::qWait(40);
        QCOMPARE(finished.count(), 0);
        QVERIFY(model.rows().isEmpty());
    }

    void screenshots_data() { themeRows(); }
    void screenshots()
    {
        QFETCH(bool, dark);
        DialogFixture::renew(f, dark);
        Get::put<AlertSound>(new CountingSound());
        CategoryObject coffee;
        coffee.catId = 1;
        coffee.catName = "Coffee";
        testBoxes(f->db).categoryBox->put(coffee);
        for (const auto &[name, code, price] : std::vector<std::tuple<QString, QString, double>>{
                 {"Flat White", "2001", 4.5}, {"Latte", "2002", 4.8}, {"Chai latte with oat milk", "2003", 5}})
            addProduct(name, code, price);
        const QString theme = dark ? "dark" : "light";
        auto scan = f->ask(ProductSearchPrompts::productSearch("200"));
        QTRY_VERIFY(f->open("dlg.productSearch"));
        f->shoot("productSearch-" + theme);
        press(Qt::Key_Escape);
        f->tapOutside();
        QTRY_VERIFY(scan->done);
        auto browse = f->ask(ProductSearchPrompts::searchProduct());
        QTRY_VERIFY(f->open("dlg.searchProduct"));
        QTRY_COMPARE(rowNames().size(), 3);
        f->shoot("searchProduct-" + theme);
        QVERIFY(f->tap("dlg.search.close"));
        QTRY_VERIFY(browse->done);
    }
};

QTEST_MAIN(TestProductSearch)
#include "tst_product_search.moc"
