// The kiosk's coupons: the strict reading of the download and its key
// orders written back, and which coupons the coupon dialog shows and chooses.
#include "customers/CouponDialogController.h"
#include "sync/BackendAnswers.h"

#include <QTest>

namespace {
Json coupon(qint64 id, const std::string &code, qint64 exposed)
{
    return Json{{"id", id}, {"name", "Ten off"}, {"description", "10% off"}, {"code", code},
        {"rules", Json{{"type", "ORDER"}, {"APPLICABLE_FOR", "ALL"}, {"MAX_ORDER_VALUE", 0}, {"MIN_ORDER_VALUE", 20}}},
        {"result", Json{{"type", "ITEM_DISCOUNT"}, {"DISCOUNT", 10}, {"MAX_DISCOUNT_VALUE", 5.5}}}, {"is_exposed", exposed},
        {"is_delete", 0}, {"user_id", 77}, {"created_at", "2024-06-01"}, {"updated_at", "2024-06-02"}, {"is_kiosk", 1}};
}
Json root(Json rows) { return Json{{"data", std::move(rows)}, {"status", true}}; }
}  // namespace

class TestCoupons : public QObject {
    Q_OBJECT

    static std::vector<CouponData> offered(const std::vector<std::pair<std::string, qint64>> &codes)
    {
        std::vector<CouponData> out;
        qint64 id = 1;
        for (const auto &[code, exposed] : codes) out.push_back(CouponData::fromJson(coupon(id++, code, exposed)));
        return out;
    }
    static QList<qint64> ids(const std::vector<CouponData> &coupons)
    {
        QList<qint64> out;
        for (const CouponData &c : coupons) out << c.id;
        return out;
    }

private Q_SLOTS:
    // A good download reads every field and writes back the same JSON, keys
    // in the back office's order and "items" null whatever came.
    void roundTrip()
    {
        Json row = coupon(5, "SAVE10", 1);
        row["items"] = "ignored";
        const CouponRoot read = CouponRoot::fromJson(root(Json::array({row})));
        QCOMPARE(int(read.data.size()), 1);
        const CouponData &c = read.data[0];
        QCOMPARE(c.code, QString("SAVE10"));
        QCOMPARE(c.rules.MINORDERVALUE, 20);
        QCOMPARE(c.result.DISCOUNT, 10.0);
        QVERIFY(!c.items);
        row["items"] = nullptr;
        Json reordered = Json::object();
        for (const char *k : {"id", "name", "description", "code", "rules", "result", "is_exposed", "is_delete", "user_id",
                 "created_at", "updated_at", "items", "is_kiosk"})
            reordered[k] = row[k];
        reordered["result"]["DISCOUNT"] = 10.0;
        QCOMPARE(QString::fromStdString(read.toJson().dump()), QString::fromStdString(root(Json::array({reordered})).dump()));
    }

    // Any one key missing or of another kind, at any depth, fails the whole download.
    void rejects_data()
    {
        QTest::addColumn<QString>("path");  // "key" or "rules/key"
        QTest::addColumn<bool>("drop");
        for (const char *k : {"id", "name", "description", "code", "rules", "result", "is_exposed", "is_delete", "user_id",
                 "created_at", "updated_at", "is_kiosk", "rules/type", "rules/APPLICABLE_FOR", "rules/MAX_ORDER_VALUE",
                 "rules/MIN_ORDER_VALUE", "result/type", "result/DISCOUNT", "result/MAX_DISCOUNT_VALUE"}) {
            QTest::newRow((QByteArray(k) + " missing").constData()) << QString(k) << true;
            QTest::newRow((QByteArray(k) + " mistyped").constData()) << QString(k) << false;
        }
        QTest::newRow("status missing") << "status" << true;
        QTest::newRow("data missing") << "data" << true;
    }
    void rejects()
    {
        QFETCH(QString, path);
        QFETCH(bool, drop);
        Json bad = coupon(2, "B", 1);
        Json download = root(Json::array({coupon(1, "A", 1), Json()}));
        const QStringList parts = path.split('/');
        if (path == "status" || path == "data") {
            download["data"][1] = bad;
            QVERIFY(CouponRoot::fromJson(download).status);
            download.erase(path.toStdString());
        } else {
            Json &holder = parts.size() == 2 ? bad[parts[0].toStdString()] : bad;
            const std::string key = parts.last().toStdString();
            const bool integer = key == "id" || key.starts_with("is_") || key == "user_id" || key.ends_with("ORDER_VALUE");
            if (drop) holder.erase(key);
            else holder[key] = integer ? Json(1.5) : (key == "DISCOUNT" || key == "MAX_DISCOUNT_VALUE" ? Json("5") : Json(7));
            download["data"][1] = bad;
        }
        QVERIFY_THROWS_EXCEPTION(JsonConversionError, CouponRoot::fromJson(download));
    }

    // Which coupons show for what is typed, in the order given.
    void matching_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<qint64>>("shown");
        // 1 SAVE10 listed, 2 hidden7 not listed, 3 " pad " listed, 4 Save10 not listed, 5 WELCOME listed
        QTest::newRow("nothing typed: the listed ones") << "" << QList<qint64>{1, 3, 5};
        QTest::newRow("blanks only") << "   " << QList<qint64>{1, 3, 5};
        QTest::newRow("a hidden code in upper case") << "HIDDEN7" << QList<qint64>{2};
        QTest::newRow("blanks around the code") << "  hidden7 " << QList<qint64>{2};
        QTest::newRow("two codes differing in case") << "save10" << QList<qint64>{1, 4};
        QTest::newRow("the first letters") << "SAVE1" << QList<qint64>{};
        QTest::newRow("a stored code with blanks is never typed") << " pad " << QList<qint64>{};
        QTest::newRow("no such code") << "nothing" << QList<qint64>{};
    }
    void matching()
    {
        QFETCH(QString, typed);
        QFETCH(QList<qint64>, shown);
        const std::vector<CouponData> coupons = offered({{"SAVE10", 1}, {"hidden7", 0}, {" pad ", 1}, {"Save10", 0}, {"WELCOME", 1}});
        QCOMPARE(ids(CouponDialogController::matching(coupons, typed)), shown);
    }

    // The choice: the only coupon shown is chosen at once and stays chosen
    // whatever is typed after; a tap chooses its line.
    void choosing_data()
    {
        QTest::addColumn<QString>("exposed");  // one digit per coupon C1, C2, ...: its "is_exposed"
        QTest::addColumn<QStringList>("typing");
        QTest::addColumn<int>("tap");      // -1: none
        QTest::addColumn<qint64>("chosen"); // 0: none
        QTest::newRow("one listed, Apply at once") << "10" << QStringList() << -1 << qint64(1);
        QTest::newRow("chosen stays after a code matching nothing")
            << "10" << QStringList{"nothing"} << -1 << qint64(1);
        QTest::newRow("two listed, none chosen") << "11" << QStringList() << -1 << qint64(0);
        QTest::newRow("two listed, the second tapped") << "11" << QStringList() << 1 << qint64(2);
        QTest::newRow("a hidden one typed alone is chosen")
            << "110" << QStringList{"C3"} << -1 << qint64(3);
    }
    void choosing()
    {
        QFETCH(QString, exposed);
        QFETCH(QStringList, typing);
        QFETCH(int, tap);
        QFETCH(qint64, chosen);
        std::vector<std::pair<std::string, qint64>> codes;
        for (int i = 0; i < exposed.size(); ++i) codes.push_back({"C" + std::to_string(i + 1), exposed[i].digitValue()});
        CouponDialogController dialog(offered(codes));
        QVERIFY(dialog.shown().empty());  // until the first frame
        dialog.start();
        for (const QString &t : typing) dialog.setCode(t);
        if (tap >= 0) QCOMPARE(dialog.tap(tap)->id, chosen);
        QCOMPARE(dialog.apply() ? dialog.apply()->id : 0, chosen);
    }
};

QTEST_GUILESS_MAIN(TestCoupons)
#include "tst_coupons.moc"
