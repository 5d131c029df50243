#include "customers/VoucherController.h"
#include "sales/DiscountMeta.h"
#include "sync/BackendAnswers.h"
#include "sync/NetworkUtil.h"

#include <QTest>

// The voucher answers' strict reader, the claim's body and rest code, the
// membership rules' id lists, and the code's redaction from logged URLs.
class TestVouchers : public QObject {
    Q_OBJECT

    static Json voucher()
    {
        return Json{{"voucher_code", "12345678901"}, {"value", 50}, {"claimed", 0}, {"cus_id", "c1"},
            {"updated_at", "u"}, {"created_at", "c"}, {"id", 5}};
    }

private Q_SLOTS:
    void listReadsVouchers()
    {
        const ListVouchers list = ListVouchers::fromJson(Json{{"status", true}, {"data", Json::array({voucher(), Json::object()})}});
        QCOMPARE(list.data.size(), size_t(2));
        QVERIFY(list.data[0]);
        QCOMPARE(list.data[0]->value, 50.0);
        QCOMPARE(list.data[0]->voucher_code, QString("12345678901"));
        QVERIFY(!list.data[1]);  // an empty entry stands as none
    }

    void listRejects_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("drop");  // drop the key, else make it a wrong kind
        for (const char *k : {"voucher_code", "value", "claimed", "cus_id", "updated_at", "created_at", "id"}) {
            QTest::newRow((QByteArray(k) + " missing").constData()) << QString(k) << true;
            QTest::newRow((QByteArray(k) + " mistyped").constData()) << QString(k) << false;
        }
    }
    void listRejects()
    {
        QFETCH(QString, key);
        QFETCH(bool, drop);
        Json row = voucher();
        if (drop) row.erase(key.toStdString());
        else row[key.toStdString()] = key == "value" ? Json("50") : (key == "claimed" || key == "id" ? Json(1.5) : Json(7));
        QVERIFY_THROWS_EXCEPTION(JsonConversionError, ListVouchers::fromJson(Json{{"status", true}, {"data", Json::array({row})}}));
    }

    // The claim's keys in order; a due at or above the value uses the voucher up.
    void claimBody_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("due");
        QTest::addColumn<bool>("full");
        QTest::newRow("50 on 12.5") << 50.0 << 12.5 << false;
        QTest::newRow("exactly due") << 50.0 << 50.0 << true;
        QTest::newRow("30 on 50") << 30.0 << 50.0 << true;
    }
    void claimBody()
    {
        QFETCH(double, value);
        QFETCH(double, due);
        QFETCH(bool, full);
        Voucher v = Voucher::fromJson(voucher());
        v.value = value;
        const Json body = VoucherController::claimBody("entered", v, std::nullopt, due, "12300000000");
        QCOMPARE(QString::fromStdString(body.dump()),
            QString("{\"flowFull\":%1,\"cusId\":null,\"voucherValue\":%2,\"amount\":%3,\"voucher_code\":\"entered\",\"newCode\":\"12300000000\"}")
                .arg(full ? "true" : "false", QString::fromStdString(Json(value).dump()), QString::fromStdString(Json(due).dump())));
        QCOMPARE(VoucherController::claimBody("x", v, QString("c1"), due, "n")["cusId"], "c1");
    }

    // Account 12 on terminal 3: "123" and the first 8 digits of the scaled draw.
    void restCode_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<QString>("code");
        QTest::newRow("0.5, scaled by 13") << 0.5 << "12365000000";
        QTest::newRow("0.0625, scaled twice") << 0.0625 << "12310562500";
        QTest::newRow("tiny") << 1e-20 << "";  // scaled until it has 17 digits
        QTest::newRow("zero") << 0.0 << "";
    }
    void restCode()
    {
        QFETCH(double, draw);
        QFETCH(QString, code);
        const std::optional<QString> made = VoucherController::restCode(12, 3, draw);
        if (draw == 0) {
            QVERIFY(!made);
            return;
        }
        QVERIFY(made);
        QCOMPARE(made->size(), 11);
        QVERIFY(made->startsWith("123"));
        for (QChar c : *made) QVERIFY(c.isDigit());
        if (!code.isEmpty()) QCOMPARE(*made, code);
        // Ids that fill 11 digits alone leave no room for the draw.
        QCOMPARE(*VoucherController::restCode(123456, 789012, draw), QString("12345678901"));
    }

    void ids_data()
    {
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<std::optional<std::vector<qint64>>>("ids");
        QTest::newRow("3,7") << std::optional<QString>("3,7") << std::optional<std::vector<qint64>>({3, 7});
        QTest::newRow("missing") << std::optional<QString>() << std::optional<std::vector<qint64>>(std::vector<qint64>{});
        QTest::newRow("not an integer") << std::optional<QString>("3,x") << std::optional<std::vector<qint64>>();
    }
    void ids()
    {
        QFETCH(std::optional<QString>, text);
        QFETCH(std::optional<std::vector<qint64>>, ids);
        DiscountMeta m;
        m.products = text;
        m.categories = text;
        QCOMPARE(m.getProducts(), ids);
        QCOMPARE(m.getCategories(), ids);
    }

    void lookupUrlRedacted()
    {
        const QString url = NetworkUtil::redactedUrl("http://127.0.0.1:1/api/vouchers/get/code?voucher_code=12345678901");
        QVERIFY(!url.contains("12345678901"));
        QVERIFY(url.contains("voucher_code="));
    }
};

QTEST_GUILESS_MAIN(TestVouchers)
#include "tst_vouchers.moc"
