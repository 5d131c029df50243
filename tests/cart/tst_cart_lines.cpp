#include "CartTestSupport.h"
#include "shell/AlertBoxAsks.h"

#include "cart/CartAsks.h"

// The modifiers and price tags of unsent lines, on a real store.
class TestCartLines : public QObject {
    Q_OBJECT
    std::unique_ptr<CartWorld> w;

    static QString held(const OrderModel &line)
    {
        QStringList parts;
        for (const ModifierModel &m : line.modifiers) parts << QStringLiteral("%1:%2").arg(m.id).arg(m.quantity);
        return parts.join(',');
    }
    static PriceTagPick chosen(qint64 id) { return PriceTagPick{PriceTagPick::Kind::Chosen, id}; }
    static PriceTagPick reset() { return PriceTagPick{PriceTagPick::Kind::Reset, 0}; }
    CartController::Line plainLine(CartController &cart, qint64 productId, double count = 1)
    {
        auto line = runTask(cart.addNewOrder(*w->db->menu().getFoodById(productId), count));
        cart.selectedOrder = line;
        return line;
    }

private Q_SLOTS:
    void init() { w = std::make_unique<CartWorld>(); }
    void cleanup() { w.reset(); }

    void addModifier_data()
    {
        QTest::addColumn<qint64>("max");  // < 0: unset
        QTest::addColumn<double>("count");
        QTest::addColumn<QList<qint64>>("taps");
        QTest::addColumn<QString>("modifiers");
        using T = QList<qint64>;
        QTest::newRow("max 1: B replaces A") << 1LL << 1.0 << T{501, 502} << "502:1";
        QTest::newRow("max 1: A again keeps A") << 1LL << 1.0 << T{501, 501} << "501:1";
        QTest::newRow("max 1, count 3: up to three") << 1LL << 3.0 << T{501, 502, 501, 503} << "501:1,502:1,503:1";
        QTest::newRow("max unset: no cap") << -1LL << 1.0 << T{501, 501, 501, 501, 501} << "501:5";
        QTest::newRow("max 0: never held") << 0LL << 1.0 << T{501, 502} << "";
        QTest::newRow("count 0.5, max 1: cap 0") << 1LL << 0.5 << T{501} << "";
        QTest::newRow("max 2, A B then A: A B") << 2LL << 1.0 << T{501, 502, 501} << "501:1,502:1";
        QTest::newRow("max 2, A B then B: B 2") << 2LL << 1.0 << T{501, 502, 502} << "502:2";
        QTest::newRow("max 2, A B then C: B C") << 2LL << 1.0 << T{501, 502, 503} << "502:1,503:1";
    }
    void addModifier()
    {
        QFETCH(qint64, max);
        QFETCH(double, count);
        QFETCH(QList<qint64>, taps);
        QFETCH(QString, modifiers);
        w->catalogue->product(1, 5.0);
        w->catalogue->modifierGroup(50, 1, "Sauce", std::nullopt, max < 0 ? std::nullopt : std::optional<qint64>(max));
        std::map<qint64, ModifiersObject> m;
        for (qint64 id : {501, 502, 503}) m[id] = w->catalogue->modifier(id, 50, QStringLiteral("M%1").arg(id), 0.5);
        auto cart = w->cart();
        auto line = plainLine(*cart, 1, count);
        for (qint64 id : taps) cart->addModifier(m[id]);
        QCOMPARE(held(*line), modifiers);
    }

    void preselectedModifiers_data()
    {
        QTest::addColumn<qint64>("min");
        QTest::addColumn<qint64>("max");
        QTest::addColumn<QString>("modifiers");
        QTest::newRow("min 2: twice") << 2LL << 3LL << "501:2";
        QTest::newRow("min 2, max 1: held to the cap") << 2LL << 1LL << "501:1";
        QTest::newRow("no minimum: not added") << 0LL << 3LL << "";
    }
    void preselectedModifiers()
    {
        QFETCH(qint64, min);
        QFETCH(qint64, max);
        QFETCH(QString, modifiers);
        const ProductObject p = w->catalogue->product(1, 5.0);
        w->catalogue->modifierGroup(50, 1, "Sauce", min, max);
        w->catalogue->modifier(501, 50, "Mayo", 0.5, true);
        w->catalogue->modifier(502, 50, "Ketchup", 0.5);
        auto cart = w->cart();
        const auto line = runTask(cart->addToUnorderedList(p));
        QCOMPARE(held(*line), modifiers);
        QVERIFY(!cart->selectedOrder);
    }

    void mandatoryGroupOpensTheEditorWithAutoModifier()
    {
        const ProductObject p = w->catalogue->product(1, 5.0);
        w->catalogue->modifierGroup(50, 1, "Sauce", 1, 1, true);
        w->catalogue->modifier(501, 50, "Mayo", 0.5);
        w->set("AUTO_MODIFIER", "true");
        auto cart = w->cart();
        const auto line = runTask(cart->addToUnorderedList(p));
        QCOMPARE(cart->selectedOrder, line);
        QVERIFY(cart->selectedModifierGroup);
        QCOMPARE(cart->selectedModifierGroup->category.modicatId, 50);
    }

    void validation_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<qint64>("min");  // < 0: unset
        QTest::addColumn<qint64>("units");
        QTest::addColumn<bool>("categorised");
        QTest::addColumn<QString>("alert");  // empty: passes
        QTest::newRow("one unit: minimum names 2") << true << true << 1LL << 1LL << true
                                                   << "Select Product 1 exeeds lacks minimum modifier count of 2 in modifier group Sauce ";
        QTest::newRow("five units: maximum names 4") << true << true << 1LL << 5LL << true
                                                     << "Select Product 1 exeeds maximum modifier count of 4 in modifier group Sauce";
        QTest::newRow("three units pass") << true << true << 1LL << 3LL << true << "";
        QTest::newRow("optional group passes") << true << false << 1LL << 9LL << true << "";
        QTest::newRow("minimum unset passes") << true << true << -1LL << 0LL << true << "";
        QTest::newRow("no category passes") << true << true << 1LL << 0LL << false << "";
        QTest::newRow("check off") << false << true << 1LL << 0LL << true << "";
    }
    void validation()
    {
        QFETCH(bool, on);
        QFETCH(bool, mandatory);
        QFETCH(qint64, min);
        QFETCH(qint64, units);
        QFETCH(bool, categorised);
        QFETCH(QString, alert);
        w->catalogue->product(1, 5.0, {}, categorised ? std::optional<qint64>(1) : std::nullopt);
        w->catalogue->modifierGroup(50, 1, "Sauce", min < 0 ? std::nullopt : std::optional<qint64>(min), 2, mandatory);
        w->catalogue->modifier(501, 50, "Mayo", 0.5);
        w->set("MODIFIER_VALIDATION", on ? "true" : "false");
        auto cart = w->cart();
        auto line = plainLine(*cart, 1, 2);
        cart->selectedOrder = nullptr;
        line->modifiers.clear();
        if (units) line->modifiers.append(ModifierModel{501, units, 50, "Mayo", 0.5, std::nullopt});

        const bool passed = runTask(cart->modifierValidation());
        QCOMPARE(passed, alert.isEmpty());
        if (passed) {
            QVERIFY(w->dialogs->asked.empty());
            return;
        }
        QCOMPARE(int(w->dialogs->asked.size()), 1);
        QVERIFY(w->dialogs->asked[0].is<ShowAlertAsk>());
        QCOMPARE(w->dialogs->asked[0].as<ShowAlertAsk>()->title.text, QString("Alert"));
        QCOMPARE(w->dialogs->asked[0].as<ShowAlertAsk>()->message.text, alert);
        QCOMPARE(cart->selectedOrder, line);
        QCOMPARE(cart->modifierGroups.size(), size_t(1));
    }

    // The cart-wide choice: a plain line, a sized line, a combo line, an
    // ask-price line, all priced under the tag, and a line of a product the
    // tag does not price.
    void cartWideTag_data()
    {
        QTest::addColumn<double>("tagPrice");
        QTest::addColumn<QList<double>>("rates");
        QTest::newRow("tag price 3") << 3.0 << QList<double>{3, 7, 5, 9, 4};
        QTest::newRow("tag price 0: prices kept") << 0.0 << QList<double>{5, 7, 5, 9, 4};
    }
    void cartWideTag()
    {
        QFETCH(double, tagPrice);
        QFETCH(QList<double>, rates);
        for (qint64 id : {1, 2, 3}) w->catalogue->product(id, 5.0);
        w->catalogue->product(4, 5.0, {2, 0, 0, 0});
        w->catalogue->product(5, 4.0);
        const PriceTagObject old = w->catalogue->priceTag(1, "Lunch");
        w->catalogue->priceTag(2, "Happy hour");
        for (qint64 id : {1, 2, 3, 4}) w->catalogue->tagPrice(2, id, tagPrice);
        auto cart = w->cart();
        plainLine(*cart, 1);
        plainLine(*cart, 2)->size = "Large";
        cart->unorderedList[1]->tempRate = 7;
        plainLine(*cart, 3)->comboId = "9";
        runTask(cart->addNewOrder(*w->db->menu().getFoodById(4), 1, 9));
        plainLine(*cart, 5)->tag = old;

        w->dialogs->answer<PriceTagAsk>(chosen(2));
        runTask(cart->openPriceTag());
        QCOMPARE(::rates(cart->unorderedList), rates);
        const QList<qint64> tags{2, 2, 2, -1, 1};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(cart->unorderedList[i]->tag ? cart->unorderedList[i]->tag->id : -1, tags[i]);
        QCOMPARE(cart->priceTagId, 2);
        QCOMPARE(cart->priceTagName, QString("Happy hour"));
        QVERIFY(w->dialogs->last<PriceTagAsk>());
        QCOMPARE(int(w->dialogs->last<PriceTagAsk>()->tags.size()), 2);
    }

    // "Reset" and "Cancel" alike: tags leave every line, and only prices a tag
    // set go back to what they were before it.
    void cartWideReset_data()
    {
        QTest::addColumn<std::optional<PriceTagPick>>("answer");  // none: "Cancel"
        QTest::newRow("Reset") << std::optional<PriceTagPick>(reset());
        QTest::newRow("Cancel") << std::optional<PriceTagPick>();
    }
    void cartWideReset()
    {
        QFETCH(std::optional<PriceTagPick>, answer);
        w->catalogue->product(1, 5.0);
        w->catalogue->product(2, 5.0);
        w->catalogue->product(7, 0.0, {}, 1, QStringLiteral("0042"));
        w->catalogue->product(8, 5.0);
        w->catalogue->priceTag(2, "Happy hour");
        for (qint64 id : {1, 2, 7}) w->catalogue->tagPrice(2, id, 3.0);
        auto cart = w->cart();
        plainLine(*cart, 1);
        plainLine(*cart, 2)->size = "Large";
        cart->unorderedList[1]->tempRate = 7;
        cart->weightScale("010042012345");
        QTest::qWait(20);
        plainLine(*cart, 8)->tempRate = 6.5;  // priced by hand, not by a tag

        w->dialogs->answer<PriceTagAsk>(chosen(2));
        runTask(cart->openPriceTag());
        QCOMPARE(::rates(cart->unorderedList), (QList<double>{3, 7, 3, 6.5}));
        if (answer) w->dialogs->answer<PriceTagAsk>(*answer);
        else w->dialogs->dismiss<PriceTagAsk>();
        runTask(cart->openPriceTag());
        QCOMPARE(::rates(cart->unorderedList), (QList<double>{5, 7, 12.34, 6.5}));
        for (const auto &line : cart->unorderedList) QVERIFY(!line->tag);
        QVERIFY(!cart->priceTagId);
        QCOMPARE(cart->priceTagName, QString("Price Tag"));
    }

    void lineTag_data()
    {
        QTest::addColumn<std::optional<PriceTagPick>>("answer");  // none: "Cancel"
        QTest::addColumn<double>("tagPrice");
        QTest::addColumn<double>("rate");
        QTest::addColumn<qint64>("tag");  // -1: none
        using A = std::optional<PriceTagPick>;
        QTest::newRow("own tag price 0 sets 0") << A(chosen(2)) << 0.0 << 0.0 << 2LL;
        QTest::newRow("own tag price 3") << A(chosen(2)) << 3.0 << 3.0 << 2LL;
        QTest::newRow("Reset removes the tag, keeps the price") << A(reset()) << 3.0 << 3.0 << -1LL;
        QTest::newRow("Cancel changes nothing") << A() << 3.0 << 3.0 << 1LL;
    }
    void lineTag()
    {
        QFETCH(std::optional<PriceTagPick>, answer);
        QFETCH(double, tagPrice);
        QFETCH(double, rate);
        QFETCH(qint64, tag);
        w->catalogue->product(1, 5.0);
        const PriceTagObject first = w->catalogue->priceTag(1, "Lunch");
        w->catalogue->priceTag(2, "Happy hour");
        w->catalogue->tagPrice(2, 1, tagPrice);
        auto cart = w->cart();
        auto line = plainLine(*cart, 1);
        line->tag = first;
        line->tempRate = 3.0;
        if (answer) w->dialogs->answer<PriceTagAsk>(*answer);
        runTask(cart->selectPriceTag());
        QCOMPARE(line->tempRate, rate);
        QCOMPARE(line->tag ? line->tag->id : -1, tag);
    }

    void defaultTag_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("tagId");  // -1: none
        QTest::addColumn<QString>("caption");
        QTest::newRow("dining") << "dining" << "PRICETAG_DEFAULTDINE-IN_CATEGORY" << "2" << 2LL << "Happy hour";
        QTest::newRow("takeout") << "takeout" << "PRICETAG_DEFAULTTAKEOUT_CATEGORY" << "2" << 2LL << "Happy hour";
        QTest::newRow("a tag not stored") << "delivery" << "PRICETAG_DEFAULTDELIVERY_CATEGORY" << "77" << 77LL << "Price Tag";
        QTest::newRow("not a number") << "bar" << "PRICETAG_DEFAULTBAR_CATEGORY" << "x" << -1LL << "Price Tag";
        QTest::newRow("PICKUP has none") << "PICKUP" << "PRICETAG_DEFAULTDINE-IN_CATEGORY" << "2" << -1LL << "Price Tag";
        QTest::newRow("retail has none") << "retail" << "PRICETAG_DEFAULTDINE-IN_CATEGORY" << "2" << -1LL << "Price Tag";
    }
    void defaultTag()
    {
        QFETCH(QString, type);
        QFETCH(QString, setting);
        QFETCH(QString, value);
        QFETCH(qint64, tagId);
        QFETCH(QString, caption);
        w->catalogue->priceTag(2, "Happy hour");
        w->set(setting, value);
        auto cart = w->cart(type);
        QCOMPARE(cart->priceTagId.value_or(-1), tagId);
        QCOMPARE(cart->priceTagName, caption);
    }
};

QTEST_GUILESS_MAIN(TestCartLines)
#include "tst_cart_lines.moc"
