#include "CartTestSupport.h"
#include "data/MenuStore.h"
#include "support/TestBoxes.h"

#include "cart/CartRows.h"
#include "cart/ui/CartLists.h"
#include "cart/ui/OrderList.h"
#include "catalogue/ComboObject.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/Page.h"
#include "state/GlobalStateController.h"
#include "store/StaffObject.h"
#include "support/ui/DialogWindow.h"
#include "support/ui/Screenshots.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <QVBoxLayout>

// The till's two cart lists over a cart on a real store: what each row
// offers, the batch headers, choosing the line for the line editor, and the
// panel's labels.
namespace {
using Line = CartController::Line;

Line line(const QString &id, const QString &name, double count, double unit)
{
    auto l = std::make_shared<OrderModel>();
    l->id = id;
    l->menu.name = name;
    l->menu.id = id.toLongLong();
    l->count = count;
    l->tempRate = unit;
    return l;
}

void setSubmitted(CartController &cart, QList<Line> lines)
{
    cart.orderedList = lines;
    cart.orderedByBatch.clear();
    for (const Line &l : lines) {
        auto batch = std::find_if(cart.orderedByBatch.begin(), cart.orderedByBatch.end(),
            [&](const auto &b) { return b.first == l->batch; });
        if (batch == cart.orderedByBatch.end()) cart.orderedByBatch.push_back({l->batch, {l}});
        else batch->second.append(l);
    }
}
}  // namespace

class TestCartLists : public QObject {
    Q_OBJECT
    std::unique_ptr<CartWorld> w;
    std::unique_ptr<Page> host;
    QByteArray oldTz;

    // Both lists, built afresh from the cart, side by side on a bare page.
    void show(CartController &cart)
    {
        host = std::make_unique<Page>(QStringLiteral("host"));
        auto *row = new QHBoxLayout(host->content());
        row->addWidget(CartLists::getUnorderedCart(cart, host->content()), 1);
        row->addWidget(CartLists::getOrderedCart(cart, host->content()), 1);
        host->resize(1100, 600);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    }
    template <class T = QWidget>
    T *find(const QString &name) const { return host->findChild<T *>(name); }
    void tap(const QString &name)
    {
        QWidget *target = find(name);
        QVERIFY2(target, qPrintable(name));
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(target->width() / 2, 12));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The batch times are local: fix the zone so the expected texts hold anywhere.
        oldTz = qgetenv("TZ");
        qputenv("TZ", "America/New_York");
        tzset();
    }
    void cleanupTestCase()
    {
        qputenv("TZ", oldTz);
        tzset();
    }
    void init()
    {
        w = std::make_unique<CartWorld>();
        // The rows and headers find the store through the locator, which then owns it.
        Get::putReplaceable<DatabaseController>(w->db.release());
    }
    void cleanup()
    {
        host.reset();
        w.reset();
    }

    // The cart's settings for the lists and the line editor.
    void settings_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("inhibit");
        QTest::addColumn<bool>("autoLogout");
        QTest::addColumn<int>("columns");
        QTest::newRow("defaults") << QVariantMap{} << false << false << true << 5;
        QTest::newRow("all set") << QVariantMap{{"SUBMITTED_ORDER_EDITABLE", true}, {"INHIBIT_MODIFIER_ADDED", true},
            {"AUTO_LOGOUT", false}, {"MODIFIER_COLUMNS", "2"}} << true << true << false << 2;
        QTest::newRow("columns not a number") << QVariantMap{{"MODIFIER_COLUMNS", "abc"}} << false << false << true << 5;
    }
    void settings()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(bool, editable);
        QFETCH(bool, inhibit);
        QFETCH(bool, autoLogout);
        QFETCH(int, columns);
        for (auto it = stored.begin(); it != stored.end(); ++it) {
            if (it->typeId() == QMetaType::Bool) runTask(Pref::setPrefBool(it.key(), it->toBool()));
            else w->set(it.key(), it->toString());
        }
        auto cart = w->cart();
        QCOMPARE(cart->submittedOrderEditable, editable);
        QCOMPARE(cart->inhibitModifierAdded, inhibit);
        QCOMPARE(cart->autoLogout, autoLogout);
        QCOMPARE(cart->modifierColumns, columns);
    }

    void emptyListsArePlaceholders()
    {
        auto cart = w->cart();
        show(*cart);
        QVERIFY(find("cart.new.empty"));
        QVERIFY(find("cart.submitted.empty"));
        QVERIFY(!host->findChild<OrderList *>());
    }

    // With INHIBIT_MODIFIER_ADDED on, a line with modifiers cannot be counted
    // from its row; the plus button counts the line up.
    void countButtons_data()
    {
        QTest::addColumn<bool>("inhibit");
        QTest::addColumn<bool>("modifiers");
        QTest::addColumn<bool>("shown");
        QTest::newRow("off, with modifiers") << false << true << true;
        QTest::newRow("on, without modifiers") << true << false << true;
        QTest::newRow("on, with modifiers") << true << true << false;
    }
    void countButtons()
    {
        QFETCH(bool, inhibit);
        QFETCH(bool, modifiers);
        QFETCH(bool, shown);
        w->catalogue->product(1, 4.0);
        auto cart = w->cart();
        Line tea = line("1", "Tea", 1, 4);
        tea->menu = *Get::find<DatabaseController>()->menu().productByIdSync(1);
        if (modifiers) tea->modifiers = {ModifierModel{5, 1, {}, "Honey", 0.5, {}}};
        cart->unorderedList = {tea};
        cart->inhibitModifierAdded = inhibit;
        show(*cart);
        for (const char *part : {"cart.new.0.plus", "cart.new.0.minus", "cart.new.0.delete"})
            QCOMPARE(find(part) != nullptr, shown);
        if (!shown) return;
        tap("cart.new.0.plus");
        QTRY_COMPARE(tea->count, 2.0);
    }

    // A tap opens the line editor on the line; a second tap on it closes the
    // editor, a tap on another line moves it there.
    void selectingTheLineToEdit()
    {
        auto cart = w->cart();
        const Line a = line("1", "Tea", 1, 4);
        const Line b = line("2", "Cake", 1, 6);
        cart->unorderedList = {a, b};
        const QList<std::pair<QString, Line>> taps{{"cart.new.0", a}, {"cart.new.0", nullptr}, {"cart.new.0", a},
            {"cart.new.1", b}};
        for (const auto &[row, selected] : taps) {
            show(*cart);
            tap(row);
            QCOMPARE(cart->selectedOrder, selected);
            QCOMPARE(cart->isOrderSelected(a), selected == a);
        }
        show(*cart);
        QCOMPARE(find<OrderList>("cart.new.1")->background(), QColor::fromRgba(0xFFEF6C00));
    }

    // Submitted rows: with SUBMITTED_ORDER_EDITABLE on a tap opens the line
    // editor, except on a voided or fully paid line; with it off a tap does
    // nothing until the submitted-line actions exist.
    void submittedTap_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("voidItem");
        QTest::addColumn<int>("paidCount");
        QTest::addColumn<bool>("opens");
        QTest::newRow("editable") << true << 0 << 0 << true;
        QTest::newRow("editable, partly paid") << true << 0 << 1 << true;
        QTest::newRow("editable, voided") << true << 1 << 0 << false;
        QTest::newRow("editable, 2 of 2 paid") << true << 0 << 2 << false;
        QTest::newRow("not editable") << false << 0 << 0 << false;
    }
    void submittedTap()
    {
        QFETCH(bool, editable);
        QFETCH(int, voidItem);
        QFETCH(int, paidCount);
        QFETCH(bool, opens);
        auto cart = w->cart();
        const Line sent = line("7", "Steak", 2, 20);
        sent->batch = "1700000000000000";
        sent->voidItem = voidItem;
        sent->paidCount = paidCount;
        setSubmitted(*cart, {sent});
        cart->submittedOrderEditable = editable;
        show(*cart);
        QVERIFY(!find("cart.submitted.0.0.plus"));
        QVERIFY(!find("cart.submitted.0.0.delete"));
        tap("cart.submitted.0.0");
        QCOMPARE(cart->selectedOrder == sent, opens);
        if (!opens) return;
        show(*cart);
        QCOMPARE(find<OrderList>("cart.submitted.0.0")->background(), QColor::fromRgba(0xFFEF6C00));
    }

    // A submitted line chosen for the ticket actions shows its chosen count.
    void chosenSubmittedLineShowsItsCount()
    {
        auto cart = w->cart();
        const Line sent = line("7", "Steak", 3, 20);
        sent->batch = "1";
        setSubmitted(*cart, {sent});
        cart->selectedOrders = {{sent, 2}};
        show(*cart);
        QCOMPARE(find<QLabel>("cart.submitted.0.0.selectedCount")->text(), "2 x ");
    }

    // Each batch under the staff member who sent it and the batch's time in
    // local 12-hour time; a batch without a time shows the epoch.
    void batchHeaders()
    {
        StaffObject staff;
        staff.id = 4;
        staff.name = "Mia";
        testBoxes(Get::find<DatabaseController>()).staff->put(staff);
        auto cart = w->cart();
        const Line first = line("1", "Soup", 1, 5);
        first->batch = "1700000000000000";  // 2023-11-14 22:13:20 UTC
        first->createBy = 4;
        const Line second = line("2", "Bread", 1, 2);
        second->batch = "0";
        const Line third = line("3", "Water", 1, 1);  // no batch text
        const Line fourth = line("4", "Tea", 1, 3);
        fourth->batch = "2023-11-14 17:13:20.000123";  // downloaded without a mark: the reader's local time
        setSubmitted(*cart, {first, second, third, fourth});
        show(*cart);
        QCOMPARE(find<QLabel>("cart.batch.0.time")->text(), "05:13 14|11|23");
        QCOMPARE(find<QLabel>("cart.batch.1.time")->text(), "07:00 31|12|69");
        QCOMPARE(find<QLabel>("cart.batch.2.time")->text(), "07:00 31|12|69");
        QCOMPARE(find<QLabel>("cart.batch.3.time")->text(), "05:13 14|11|23");
        QTRY_COMPARE(find<QLabel>("cart.batch.0.staff")->text(), "Mia");
        QCOMPARE(find<QLabel>("cart.batch.1.staff")->text(), "");
    }

    // A long press on an unsent combo row, or its header's edit icon,
    // re-opens the combo in the builder; other rows ignore a long press.
    void comboRowReopensTheCombo()
    {
        w->catalogue->combo(30, 8.0, std::nullopt, QStringLiteral("Lunch deal"));
        auto cart = w->cart();
        const Line plain = line("1", "Tea", 1, 4);
        const Line burger = line("2", "Burger", 1, 6);
        burger->comboId = "30";
        burger->comboBatch = "1700000000000001";
        burger->selectedComboCore = ComboChoices::of({{40, ProductQuantities::of({{2, 1}})}});
        cart->unorderedList = {plain, burger};
        show(*cart);
        QTest::mousePress(find("cart.new.0"), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::qWait(TouchButton::kLongPressMs + 100);
        QTest::mouseRelease(find("cart.new.0"), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!cart->comboView);
        tap("cart.new.1.edit");
        QVERIFY(cart->comboView);
        QCOMPARE(cart->selectedCombo->comboName, "Lunch deal");
        QCOMPARE(cart->editComboBatch, burger->comboBatch);
        QCOMPARE(cart->editComboCore, burger->selectedComboCore);
    }

    // The unsent list keeps its place across redraws and goes to its end
    // when the cart asks; in the single column it does not scroll itself.
    void unsentListKeepsItsPlace()
    {
        auto cart = w->cart();
        for (int i = 0; i < 30; ++i) cart->unorderedList << line(QString::number(i + 1), "Tea", 1, 4);
        cart->cartScrollController = 120;
        show(*cart);
        auto *area = find<QScrollArea>("cart.new.scroll");
        QVERIFY(area);
        QTRY_COMPARE(area->verticalScrollBar()->value(), 120);
        emit cart->scrollToEnd();
        QVERIFY(area->verticalScrollBar()->value() > 120);
        QCOMPARE(cart->cartScrollController, area->verticalScrollBar()->value());
        cart->newProductView = true;
        show(*cart);
        QVERIFY(!find<QScrollArea>("cart.new.scroll"));
        QVERIFY(find("cart.new.0"));
    }

    // The quantity label counts every line, voided ones too, without decimals.
    void totalQuantity_data()
    {
        QTest::addColumn<QList<double>>("unsent");
        QTest::addColumn<QList<double>>("submitted");
        QTest::addColumn<QString>("label");
        QTest::newRow("none") << QList<double>{} << QList<double>{} << "0";
        QTest::newRow("voided counted") << QList<double>{1} << QList<double>{2, -3} << "6";
        QTest::newRow("half rounds up") << QList<double>{1.5} << QList<double>{1} << "3";
        QTest::newRow("weights") << QList<double>{0.25, 0.2} << QList<double>{} << "0";
    }
    void totalQuantity()
    {
        QFETCH(QList<double>, unsent);
        QFETCH(QList<double>, submitted);
        QFETCH(QString, label);
        auto cart = w->cart();
        for (double c : unsent) cart->unorderedList << line("1", "A", c, 1);
        QList<Line> sent;
        for (double c : submitted) {
            // Negative counts stand for voided lines here.
            Line l = line("2", "B", std::abs(c), 1);
            l->voidItem = c < 0 ? 1 : 0;
            sent << l;
        }
        setSubmitted(*cart, sent);
        QCOMPARE(cart->getTotalQuantity(), label);
    }

    void noteLabel_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ticket");
        QTest::addColumn<QVariant>("stored");  // null: none
        QTest::addColumn<QVariant>("label");   // null: none
        QTest::newRow("typed note") << "Window seat" << true << QVariant("Birthday") << QVariant("Window seat");
        QTest::newRow("stored note") << "" << true << QVariant("Birthday") << QVariant("Birthday");
        QTest::newRow("stored none") << "" << true << QVariant() << QVariant();
        QTest::newRow("stored empty") << "" << true << QVariant("") << QVariant("Add Note");
        QTest::newRow("no ticket") << "" << false << QVariant() << QVariant("Add Note");
    }
    void noteLabel()
    {
        QFETCH(QString, typed);
        QFETCH(bool, ticket);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, label);
        auto cart = w->cart();
        cart->note = typed;
        if (ticket) {
            cart->ticket = TicketsObject();
            if (!stored.isNull()) cart->ticket->co_ref_note = stored.toString();
        }
        const std::optional<QString> got = cart->getOrderNoteLabel();
        QCOMPARE(got.has_value(), !label.isNull());
        if (got) QCOMPARE(*got, label.toString());
    }

    void screenshots_data() { addThemeRows(); }
    void screenshots()
    {
        QFETCH(bool, dark);
        if (qEnvironmentVariableIsEmpty("KOVRA_SCREENSHOTS")) QSKIP("KOVRA_SCREENSHOTS is not set");
        runTask(Get::put(new GlobalStateController())->setTheme(dark));
        w->catalogue->combo(30, 8.0, std::nullopt, QStringLiteral("Lunch deal"));
        StaffObject staff;
        staff.id = 4;
        staff.name = "Mia";
        testBoxes(Get::find<DatabaseController>()).staff->put(staff);
        auto cart = w->cart();
        const Line tea = line("1", "Flat white", 2, 4.5);
        tea->modifiers = {ModifierModel{5, 1, {}, "Oat milk", 0.6, {}}};
        const Line burger = line("2", "Burger", 1, 6);
        const Line fries = line("3", "Fries", 1, 2);
        for (const Line &l : {burger, fries}) {
            l->comboId = "30";
            l->comboBatch = "1700000000000001";
        }
        cart->unorderedList = {tea, burger, fries};
        cart->inhibitModifierAdded = true;
        cart->selectedOrder = fries;
        QList<Line> sent;
        const Line soup = line("4", "Soup of the day", 1, 9);
        soup->voidItem = 1;
        soup->voidReason = "Customer changed mind";
        const Line steak = line("5", "Steak", 2, 28);
        steak->paidCount = 2;
        steak->printKot = 1;
        const Line wine = line("6", "House red", 3, 11);
        for (const Line &l : {soup, steak, wine}) {
            l->batch = "1700000000000000";
            l->createBy = 4;
        }
        const Line water = line("7", "Sparkling water", 1, 4);
        water->batch = "1700000300000000";
        setSubmitted(*cart, {soup, steak, wine, water});
        cart->selectedOrders = {{wine, 2}};
        show(*cart);
        QTRY_COMPARE(find<QLabel>("cart.batch.0.staff")->text(), "Mia");
        shoot(host.get(), QString("cart-lists-") + (dark ? "dark" : "light"));
    }
};

QTEST_MAIN(TestCartLists)
#include "tst_cart_lists.moc"
