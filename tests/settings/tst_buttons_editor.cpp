// The quick-buttons editor: the stored form byte for byte, what "Save"
// stores after adds, deletes and moves, the add dialog's sizes and picks,
// and that the till's bar reads back what the editor saved. PNGs of the
// editor, the add dialog and the colour dialog in both themes.
#include "catalogue/CategoryObject.h"
#include "settings/DynamicButtons.h"
#include "settings/ScreenConfigureController.h"
#include "settings/SettingsFixture.h"
#include "settings/ui/ScreenConfigure.h"
#include "shell/Pref.h"
#include "shell/UtilDialogAsks.h"
#include "shell/ui/CustomButtons.h"
#include "support/AskedTexts.h"
#include "support/ui/DialogWindow.h"
#include "till/QuickButtons.h"
#include "till/ui/DynamicButtonHolder.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {
bool visible(const DialogWindow &w, const QString &name)
{
    auto *widget = w.find<QWidget>(name);
    return widget && widget->isVisible();
}

nlohmann::ordered_json button(const QString &title, QRgb color = 0xFF2196F3)
{
    QuickButtonSpec s;
    s.title = title;
    s.color = color;
    return DynamicButtons::entry(s);
}

QStringList titles(const std::vector<nlohmann::ordered_json> &list)
{
    QStringList out;
    for (const auto &b : list) out << QString::fromStdString(b.value("title", ""));
    return out;
}
}  // namespace

class TestButtonsEditor : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsFixture> f;

private Q_SLOTS:
    void init() { f = std::make_unique<SettingsFixture>(); }
    void cleanup() { f.reset(); }

    void storedForm_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<qint64>("id");  // 0: none picked
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("stored");
        QTest::newRow("the default button")
            << "Category" << qint64(0) << "100" << "50"
            << R"({"title":"","type":"Category","id":null,"color":"ff2196f3","width":100,"height":50})";
        QTest::newRow("a product with fractions")
            << "Product" << qint64(12) << "120.5" << " 60 "
            << R"({"title":"Cola","type":"Product","id":12,"color":"ff2196f3","width":120.5,"height":60})";
    }
    void storedForm()
    {
        QFETCH(QString, type);
        QFETCH(qint64, id);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, stored);
        AddButtonState s;
        s.setType(type);
        if (id) s.pickProduct({id, "Cola"});
        s.width = width;
        s.height = height;
        const auto built = s.build();
        QVERIFY(built);
        QCOMPARE(QString::fromStdString(built->dump()), stored);
    }

    void refusedSizes_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::newRow("zero") << "0" << "50";
        QTest::newRow("negative") << "100" << "-5";
        QTest::newRow("a word") << "wide" << "50";
        QTest::newRow("empty") << "100" << "";
    }
    void refusedSizes()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        AddButtonState s;
        s.width = width;
        s.height = height;
        QVERIFY(!s.build());
        QCOMPARE(s.sizeMessage(), QString("Enter a size above 0"));
    }

    void picksFollowTheType()
    {
        AddButtonState s;
        QCOMPARE(s.itemLabel(), QString("Pick Item"));
        s.pickCategory({3, "Burgers"});
        QCOMPARE(s.title, QString("Burgers"));
        s.setType("Product");
        QCOMPARE(s.itemLabel(), QString("Pick Item"));
        s.pickProduct({12, "Cola"});
        s.title = "Cola large";  // typed afterwards: only the title changes
        QCOMPARE(s.itemLabel(), QString("Cola"));
        QCOMPARE(s.build()->at("id").get<qint64>(), 12);
        s.setType("Category");
        QCOMPARE(s.itemLabel(), QString("Burgers"));
        QCOMPARE(s.build()->at("id").get<qint64>(), 3);
        QCOMPARE(QString::fromStdString(s.build()->at("title").get<std::string>()), QString("Cola large"));
    }

    void editing_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("saved");
        QTest::newRow("nothing stored") << QString() << QStringList{"C", "A"};
        QTest::newRow("not a list") << "{\"title\":\"x\"}" << QStringList{"C", "A"};
        QTest::newRow("two stored") << DynamicButtons::encode({button("A"), button("B")}) << QStringList{"C", "A"};
    }
    void editing()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, saved);
        if (!stored.isNull()) runTask(Pref::setPref("dynamic_buttons", stored));
        ScreenConfigureController c;
        c.load();
        // Whatever was there, the edit ends with the same list.
        while (!c.buttons().empty()) c.remove(0);
        c.add(button("A"));
        c.add(button("X"));
        c.add(button("C"));
        c.remove(1);  // added and deleted before "Save": never stored
        c.move(1, 0);  // the last to the first place
        QCOMPARE(titles(c.buttons()), saved);
        QCOMPARE(Pref::getPref("dynamic_buttons", QString()), stored);  // nothing before "Save"
        runTask(c.save());
        QTRY_COMPARE(Pref::getPref("dynamic_buttons"), DynamicButtons::encode({button("C"), button("A")}));
        QCOMPARE(messageOf(f->dialogs->askedOf<AlertAlertAsk>().front()), QString("Saved Successfully"));
        // The till's bar reads the same list back.
        QCOMPARE(titles(QuickButtons::readButtons()), saved);
    }

    void emptySaveStoresAList()
    {
        ScreenConfigureController c;
        c.load();
        runTask(c.save());
        QTRY_COMPARE(Pref::getPref("dynamic_buttons"), QString("[]"));
        QVERIFY(QuickButtons::readButtons().empty());
    }

    void tillReadsWhatWasSaved()
    {
        // A light button and a dark one, as the bar draws them.
        ScreenConfigureController c;
        c.add(button("Light", 0xFFFFEB3B));
        c.add(button("Dark", 0xFF3F51B5));
        runTask(c.save());
        QTRY_VERIFY(!Pref::getPref("dynamic_buttons").isEmpty());
        Page host(QStringLiteral("host"));
        auto *bar = new DynamicButtonHolder([](const QString &, qint64) {}, host.content());
        (new QVBoxLayout(host.content()))->addWidget(bar);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTRY_COMPARE(bar->buttonCount(), 2);
        const QList<CustomButtons *> drawn = bar->findChildren<CustomButtons *>();
        QCOMPARE(drawn.at(0)->text(), QString("Light"));
        QCOMPARE(drawn.at(0)->minimumWidth(), 100);
        QCOMPARE(drawn.at(0)->minimumHeight(), 50);
        QCOMPARE(drawn.at(1)->text(), QString("Dark"));
    }

    void page_data() { addThemeRows(); }
    void page()
    {
        QFETCH(bool, dark);
        runTask(Pref::setPref("dynamic_buttons", DynamicButtons::encode({button("Burgers", 0xFFF44336), button("Drinks", 0xFFFFEB3B),
                                                     button("Coffee", 0xFF795548), button("Sides", 0xFF4CAF50), button("Desserts")})));
        DialogWindow w;
        w.setDark(dark);
        // Reached from Screen Options' last row.
        spawn(w.nav()->pushNamed("/TerminalScreenOptions"), QStringLiteral("test"));
        QTRY_VERIFY(visible(w, "screenOptions.row.1"));
        w.find<QLineEdit>("screenOptions.search")->setText("Order Screen Button");
        QTRY_VERIFY(visible(w, "screenOptions.row.42.control"));
        QVERIFY(w.tap("screenOptions.row.42.control"));
        QTRY_COMPARE(w.nav()->currentRouteName(), QString("/ScreenConfigure"));
        QTRY_VERIFY(visible(w, "screenConfigure.button.4"));
        w.shoot(QString("buttons-editor-%1").arg(dark ? "dark" : "light"));
        // A drag of the last onto the first.
        auto *last = w.find<QWidget>("screenConfigure.button.4");
        auto *first = w.find<QWidget>("screenConfigure.button.0");
        QTest::mousePress(last, Qt::LeftButton);
        QTest::mouseRelease(last, Qt::LeftButton, {}, last->mapFrom(last->window(), first->mapTo(first->window(), first->rect().center())));
        QTRY_COMPARE(w.find<CustomButtons>("screenConfigure.button.0")->text(), QString("Desserts"));
        QVERIFY(w.tap("screenConfigure.delete.1"));
        QTRY_COMPARE(w.find<CustomButtons>("screenConfigure.button.1")->text(), QString("Drinks"));

        // A new one through the dialog: a refused size first.
        QVERIFY(w.tap("screenConfigure.add"));
        QTRY_VERIFY(visible(w, "dlg.addButton.title"));
        QTest::keyClicks(w.find<QLineEdit>("dlg.addButton.title"), "Soup");
        QVERIFY(w.tap("dlg.addButton.type.Product"));
        auto *width = w.find<QLineEdit>("dlg.addButton.width");
        width->selectAll();
        QTest::keyClicks(width, "0");
        QVERIFY(w.tap("dlg.addButton.add"));
        QTRY_VERIFY(visible(w, "dlg.addButton.message"));
        QCOMPARE(w.find<QLabel>("dlg.addButton.message")->text(), QString("Enter a size above 0"));
        width->selectAll();
        QTest::keyClicks(width, "150");
        w.shoot(QString("buttons-editor-add-%1").arg(dark ? "dark" : "light"));
        QVERIFY(w.tap("dlg.addButton.color"));
        QTRY_VERIFY(visible(w, "dlg.pickColor.swatch.4caf50"));
        QVERIFY(w.tap("dlg.pickColor.swatch.4caf50"));
        w.shoot(QString("buttons-editor-color-%1").arg(dark ? "dark" : "light"));
        QVERIFY(w.tap("dlg.pickColor.ok"));
        QTRY_VERIFY(!visible(w, "dlg.pickColor.ok"));
        QVERIFY(w.tap("dlg.addButton.add"));
        QTRY_VERIFY(visible(w, "screenConfigure.button.4"));
        QVERIFY(w.tap("screenConfigure.save"));
        QTRY_VERIFY(Pref::getPref("dynamic_buttons").contains("Soup"));
        const auto saved = DynamicButtons::read();
        QCOMPARE(titles(saved), QStringList({"Desserts", "Drinks", "Coffee", "Sides", "Soup"}));
        QCOMPARE(QString::fromStdString(saved.back().dump()),
            QString(R"({"title":"Soup","type":"Product","id":null,"color":"ff4caf50","width":150,"height":50})"));
    }
};

QTEST_MAIN(TestButtonsEditor)
#include "tst_buttons_editor.moc"
