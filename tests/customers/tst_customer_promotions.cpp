#include "customers/Utils.h"

#include <QTest>

// How far a customer's purchase counts are from a reward, and which products
// count towards one.
class TestCustomerPromotions : public QObject {
    Q_OBJECT

    static CustomerPromotions promo(qint64 id, std::optional<QString> ruleSet, std::optional<qint64> ruleCount,
        const QString &name = QStringLiteral("Coffee Club"), const QString &resultSet = QStringLiteral("99"))
    {
        CustomerPromotions p;
        p.id = id;
        p.rule_set = std::move(ruleSet);
        p.rule_count = ruleCount;
        p.result_set = resultSet;
        p.name = name;
        p.enabled = true;
        p.is_delete = false;
        return p;
    }
    using Kind = CustomerPromoBenefit::Kind;

private Q_SLOTS:
    void remaining_data()
    {
        QTest::addColumn<PurchaseCounts>("counts");
        QTest::addColumn<QString>("secondRuleSet");  // a second promotion after "12,13" / 5
        QTest::addColumn<bool>("eligibilityCheck");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("3 of 5: 2 more") << PurchaseCounts{{"12", 3}} << "" << false << int(Kind::Progress) << " 2 more Coffee Club ";
        QTest::newRow("5 of 5: eligible") << PurchaseCounts{{"12", 5}} << "" << false << int(Kind::Eligible) << "Eligibility for  Coffee Club ";
        QTest::newRow("7 of 5: eligible") << PurchaseCounts{{"12", 7}} << "" << false << int(Kind::Eligible) << "Eligibility for  Coffee Club ";
        QTest::newRow("5 of 5 with the check: the reward") << PurchaseCounts{{"12", 5}} << "" << true << int(Kind::Reward) << "";
        QTest::newRow("2 and 2: one more") << PurchaseCounts{{"12", 2}, {"13", 2}} << "" << false << int(Kind::Progress) << " 1 more Coffee Club ";
        QTest::newRow("no shared product") << PurchaseCounts{{"40", 9}} << "" << false << int(Kind::Nothing) << "";
        QTest::newRow("the first sharing promotion decides") << PurchaseCounts{{"12", 1}, {"40", 1}} << "40" << false << int(Kind::Progress) << " 4 more Coffee Club ";
        QTest::newRow("2.5 of 5 rounds to 3") << PurchaseCounts{{"12", 2.5}} << "" << false << int(Kind::Progress) << " 3 more Coffee Club ";
        QTest::newRow("a key at 0 still shares") << PurchaseCounts{{"13", 0}} << "" << false << int(Kind::Progress) << " 5 more Coffee Club ";
    }
    void remaining()
    {
        QFETCH(PurchaseCounts, counts);
        QFETCH(QString, secondRuleSet);
        QFETCH(bool, eligibilityCheck);
        QFETCH(int, kind);
        QFETCH(QString, text);
        std::vector<CustomerPromotions> live{promo(7, "12,13", 5)};
        if (!secondRuleSet.isEmpty()) live.push_back(promo(8, secondRuleSet, 1, "Tea Club"));
        const CustomerPromoBenefit b = Utils::remainingCustomerPromoBenifit(live, counts, eligibilityCheck);
        QCOMPARE(int(b.kind), kind);
        QCOMPARE(b.text, text);
        QCOMPARE(b.reward.has_value(), kind == int(Kind::Reward));
        if (b.reward) {
            QCOMPARE(b.reward->eligibleProducts, (QStringList{"12", "13"}));
            QCOMPARE(b.reward->eligibleCount, 5);
            QCOMPARE(b.reward->promo_id, 7);
            QCOMPARE(b.reward->eligibleProducts_result, QStringList{"99"});
        }
    }

    void blanksAfterCommasAreNotMatched()
    {
        const std::vector<CustomerPromotions> live{promo(7, "12, 13", 5)};
        QCOMPARE(int(Utils::remainingCustomerPromoBenifit(live, {{"13", 9}}).kind), int(Kind::Nothing));
        QCOMPARE(int(Utils::remainingCustomerPromoBenifit(live, {{"12", 9}}).kind), int(Kind::Eligible));
    }

    void withoutARuleCountNothingShows()
    {
        const std::vector<CustomerPromotions> live{promo(7, "12", std::nullopt), promo(8, "12", 1)};
        QCOMPARE(int(Utils::remainingCustomerPromoBenifit(live, {{"12", 9}}).kind), int(Kind::Nothing));
    }

    void eligibility_data()
    {
        QTest::addColumn<QString>("ruleSet");  // "<none>": unset
        QTest::addColumn<qint64>("product");
        QTest::addColumn<bool>("counts");
        QTest::newRow("7 against 17,27") << "17,27" << 7LL << false;
        QTest::newRow("7 against 5,7") << "5,7" << 7LL << true;
        QTest::newRow("7 against 4, 7") << "4, 7" << 7LL << false;
        QTest::newRow("4 against 4, 7") << "4, 7" << 4LL << true;
        QTest::newRow("unset rule set") << "<none>" << 7LL << false;
    }
    void eligibility()
    {
        QFETCH(QString, ruleSet);
        QFETCH(qint64, product);
        QFETCH(bool, counts);
        const std::vector<CustomerPromotions> live{
            promo(1, ruleSet == "<none>" ? std::nullopt : std::optional<QString>(ruleSet), 3)};
        QCOMPARE(Utils::productEligibilityCheckToAddForCustomerPurchase(live, product), counts);
    }

    void noLivePromotionCountsNothing()
    {
        QVERIFY(!Utils::productEligibilityCheckToAddForCustomerPurchase({}, 7));
        QCOMPARE(int(Utils::remainingCustomerPromoBenifit({}, {{"7", 3}}).kind), int(Kind::Nothing));
    }
};

QTEST_APPLESS_MAIN(TestCustomerPromotions)
#include "tst_customer_promotions.moc"
