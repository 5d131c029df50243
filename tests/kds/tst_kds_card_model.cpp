// What a kitchen card says: the late test, the elapsed time, the scheduled
// line's date, the info texts, the action, the combo headers and indents,
// and the text sizes with their readers' defaults.
#include "kds/KdsCardModel.h"
#include "platform/Clock.h"
#include "sales/OrderModel.h"
#include "shell/Pref.h"
#include "support/TestEnv.h"

#include <QTest>

using namespace KdsCardModel;

namespace {
// 14 March 2026, 12:00 local time.
qint64 noonOn(int year, int month, int day) { return QDateTime(QDate(year, month, day), QTime(12, 0)).toMSecsSinceEpoch(); }

TicketsObject createdAgo(qint64 ms, qint64 now)
{
    TicketsObject t;
    t.ticketId = "T1";
    t.createAt = now - ms;
    return t;
}

OrderModel line(const QString &id, std::optional<QString> comboBatch = {}, std::optional<QString> comboId = {})
{
    OrderModel o;
    o.id = id;
    o.count = 2;
    o.menu.name = "Soup " + id;
    o.comboBatch = comboBatch;
    o.comboId = comboId;
    return o;
}
}  // namespace

class TestKdsCardModel : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init() { env = std::make_unique<TestEnv>(Flavor::KDS); }
    void cleanup() { env.reset(); }

    void lateAndElapsed_data()
    {
        QTest::addColumn<QString>("alert");
        QTest::addColumn<qint64>("ageMs");
        QTest::addColumn<bool>("late");
        QTest::addColumn<QString>("elapsed");
        QTest::newRow("10:59 with 10") << "10" << qint64(659'000) << false << "10:59";
        QTest::newRow("11:00 with 10") << "10" << qint64(660'000) << true << "11:00";
        QTest::newRow("1 h 5 min 10 s keeps its hours") << "10" << qint64(3'910'000) << true << "01:05:10";
        QTest::newRow("alert not a number counts 10") << "ten" << qint64(659'000) << false << "10:59";
        QTest::newRow("alert 0, one minute") << "0" << qint64(60'000) << true << "01:00";
    }
    void lateAndElapsed()
    {
        QFETCH(QString, alert);
        QFETCH(qint64, ageMs);
        QFETCH(bool, late);
        QFETCH(QString, elapsed);
        const qint64 now = noonOn(2026, 3, 14);
        const TicketsObject t = createdAgo(ageMs, now);
        QCOMPARE(isLate(t, now, alertMinutes(alert)), late);
        QCOMPARE(elapsedText(t, now), elapsed);
        QCOMPARE(headerColor(late), late ? QColor(0xFF, 0x30, 0x08) : QColor(0x35, 0x35, 0x35));
    }

    void scheduledLine_data()
    {
        QTest::addColumn<qint64>("delivery");
        QTest::addColumn<QString>("expected");
        const qint64 t1930 = 7 * 3'600'000 + 30 * 60'000;
        QTest::newRow("today") << noonOn(2026, 3, 14) + t1930 << " Scheduled  On   07:30PM ";
        QTest::newRow("tomorrow") << noonOn(2026, 3, 15) << " Scheduled 15-Mar  On   12:00PM ";
        QTest::newRow("same day next month") << noonOn(2026, 4, 14) << " Scheduled 14-Apr  On   12:00PM ";
    }
    void scheduledLine()
    {
        QFETCH(qint64, delivery);
        QFETCH(QString, expected);
        TicketsObject t;
        t.deliveryType = QString("SCHEDULED");
        t.deliveryTime = delivery;
        QCOMPARE(KdsCardModel::scheduledLine(t, noonOn(2026, 3, 14)).value_or("(none)"), expected);
        t.deliveryType = QString("ASAP");
        QVERIFY(!KdsCardModel::scheduledLine(t, noonOn(2026, 3, 14)));
    }

    void infoTexts()
    {
        QCOMPARE(orderTypeText("dining"), QString("Dining"));
        QCOMPARE(orderTypeText("kiosk_dine_in"), QString("Kiosk dine in"));
        QCOMPARE(firstWord("Ann Lee"), QString("Ann"));
        QCOMPARE(firstWord("Ann"), QString("Ann"));
        TicketsObject t;
        t.shortId = QString("#12");
        QCOMPARE(headerText(t), QString("#12   "));
        OrderModel first = line("a");
        first.tag = PriceTagObject{};
        first.tag->tagName = "Happy hour";
        t.orders << first;
        QCOMPARE(headerText(t), QString("#12   Happy hour"));
        const qint64 evening = QDateTime(QDate(2026, 3, 14), QTime(19, 5)).toMSecsSinceEpoch();
        QCOMPARE(deliveryText(evening), QString("Delivery Time 07:05 PM"));
    }

    void actionsAndStamps_data()
    {
        QTest::addColumn<QStringList>("writeKds");
        QTest::addColumn<QStringList>("markOrder");
        QTest::addColumn<bool>("control");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("retrieved");
        QTest::newRow("running") << QStringList{} << QStringList{} << false << "Done" << "COMPLETED" << false;
        QTest::newRow("completed here") << QStringList{"3"} << QStringList{} << false << "Move To Pending" << "PENDING" << true;
        QTest::newRow("completed elsewhere") << QStringList{"4"} << QStringList{} << false << "Done" << "COMPLETED" << false;
        QTest::newRow("control, running") << QStringList{} << QStringList{} << true << "Mark as Prepared" << "PREPARED" << false;
        QTest::newRow("control, ready") << QStringList{} << QStringList{"3"} << true << "Done" << "COMPLETED" << false;
        QTest::newRow("terminal 13 is not 3") << QStringList{"13"} << QStringList{} << false << "Done" << "COMPLETED" << false;
    }
    void actionsAndStamps()
    {
        QFETCH(QStringList, writeKds);
        QFETCH(QStringList, markOrder);
        QFETCH(bool, control);
        QFETCH(QString, label);
        QFETCH(QString, status);
        QFETCH(bool, retrieved);
        TicketsObject t;
        t.writeKds = writeKds;
        t.markOrder = markOrder;
        t.ticketStatus = QString("VOID");
        QCOMPARE(actionLabel(t, "3", control), label);
        QCOMPARE(actionStatus(label), status);
        QCOMPARE(stamps(t, "3").retrieved, retrieved);
        QVERIFY(stamps(t, "3").voided);
        // The keyboard's bump skips the Ready step.
        QCOMPARE(toggleStatus(t, "3"), retrieved ? QString("PENDING") : QString("COMPLETED"));
    }

    void comboHeadersAndIndents()
    {
        TicketsObject t;
        t.orders << line("a") << line("b", QString("B1"), QString("7")) << line("c", QString("B1"), QString("7"))
                 << line("d", QString("B2"), QString("8")) << line("e");
        const ComboName names = [](qint64 id) -> std::optional<QString> {
            if (id == 7) return QString("Lunch deal");
            return std::nullopt;  // combo 8 is not stored
        };
        const QList<Line> shown = lines(t, false, names);
        QCOMPARE(shown.size(), 5);
        QVERIFY(!shown[0].comboHeader && !shown[0].indented);
        QCOMPARE(shown[1].comboHeader.value_or(""), QString("1    Lunch deal"));
        QVERIFY(shown[1].indented && shown[1].italic);
        QVERIFY(!shown[2].comboHeader && shown[2].indented);
        QVERIFY(!shown[3].comboHeader && shown[3].indented && !shown[3].italic);
        QVERIFY(shown[4].indented);  // outside any combo, after one
        QCOMPARE(shown[0].product, QString("2  x  Soup a"));
        QCOMPARE(lines(t, true, names)[0].product, QString("Soup a  x  2"));
    }

    void lineTexts()
    {
        TicketsObject t;
        OrderModel o = line("a");
        o.size = QString("Large");
        o.kitchenNote = QString("no salt");
        o.voidItem = 1;
        ModifierModel m;
        m.name = "Cheese";
        m.quantity = 2;
        o.modifiers << m;
        t.orders << o;
        runTask(Pref::setPrefBool("aORDER_ID", true));
        const Line shown = lines(t, false, {}).first();
        QCOMPARE(shown.size.value_or(""), QString("         Large"));
        QCOMPARE(shown.note.value_or(""), QString("           no salt"));
        QCOMPARE(shown.modifiers.first().text, QString("    Cheese (2)"));
        QVERIFY(shown.done && shown.voided);
    }

    void textSizes_data()
    {
        QTest::addColumn<QString>("stored");  // "-": none
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<double>("size");     // 0: the theme's own
        QTest::newRow("none stored") << "-" << "18.0" << 18.0;
        QTest::newRow("stored 23.0") << "23.0" << "18.0" << 23.0;
        QTest::newRow("not a number") << "big" << "18.0" << 0.0;
    }
    void textSizes()
    {
        QFETCH(QString, stored);
        QFETCH(QString, fallback);
        QFETCH(double, size);
        if (stored != "-") runTask(Pref::setPref("customerNamesize", stored));
        QCOMPARE(textSize("customerName", fallback).value_or(0), size);
    }
};

QTEST_GUILESS_MAIN(TestKdsCardModel)
#include "tst_kds_card_model.moc"
