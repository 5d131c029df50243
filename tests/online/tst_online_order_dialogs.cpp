// The accept-time and reject-reason dialogs tapped offscreen, and the reading
// of the accept time on its own.
#include "../cart/DialogTestSupport.h"
#include "app/WidgetDialogHost.h"
#include "online/OnlineOrderAsks.h"
#include "platform/Clock.h"

#include <QLineEdit>

namespace {
constexpr qint64 kOpened = 1'772'000'000'000;  // a fixed moment the dialogs open at
constexpr qint64 kMinute = 60'000;
}  // namespace

class TestOnlineOrderDialogs : public QObject {
    Q_OBJECT
    std::unique_ptr<DialogFixture> f;

    // Steps: "preset:<id>" taps a preset, "type:<text>" types into the field,
    // "later" moves the clock on ten minutes; the last step closes ("accept",
    // "reject", "outside").
    void run(const QString &dialog, const QStringList &steps)
    {
        QTRY_VERIFY(f->open(dialog));
        auto *field = f->find<QLineEdit>(dialog + ".field");
        QVERIFY(field);
        for (const QString &step : steps) {
            if (step.startsWith("preset:")) {
                QVERIFY(f->tap(dialog + ".preset." + step.mid(7)));
            } else if (step.startsWith("type:")) {
                field->setFocus();
                field->end(false);
                QTest::keyClicks(field, step.mid(5));
            } else if (step == "later") {
                Clock::advanceMs(10 * kMinute);
            } else if (step == "outside") {
                f->tapOutside();
            } else {
                QVERIFY(f->tap(dialog + "." + step));
            }
        }
        QTRY_VERIFY(!f->open(dialog));
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<DialogFixture>();
        Clock::setFixedMs(kOpened);
    }
    void cleanup()
    {
        f.reset();
        Clock::reset();
    }

    // What "Accept" makes of the field's text, the dialog opened at kOpened. -1: a result without a ready time.
    void readAcceptTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<int>("minutes");
        QTest::newRow("preset") << "30 minutes" << true << 30;
        QTest::newRow("typed number") << "25" << true << 25;
        QTest::newRow("number, word and blanks") << " 25 minutes " << true << 25;
        QTest::newRow("word twice") << "5minutesminutes" << true << 5;
        QTest::newRow("zero") << "0" << true << 0;
        QTest::newRow("letters") << "soon" << true << -1;
        QTest::newRow("only the word") << "minutes" << true << -1;
        QTest::newRow("a fraction") << "2.5" << true << -1;
        QTest::newRow("a negative") << "-5" << true << -1;
        QTest::newRow("too large to be minutes") << "99999999999999999999" << true << -1;
        QTest::newRow("blanks only") << "   " << true << -1;
        QTest::newRow("empty") << "" << false << 0;
    }
    void readAcceptTime()
    {
        QFETCH(QString, text);
        QFETCH(bool, answered);
        QFETCH(int, minutes);
        const std::optional<AcceptResult> result = online::readAcceptTime(text, kOpened);
        QCOMPARE(result.has_value(), answered);
        if (!answered) return;
        QCOMPARE(result->readyTime.has_value(), minutes >= 0);
        if (minutes >= 0) QCOMPARE(*result->readyTime, kOpened + minutes * kMinute);
    }

    void acceptTime_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<int>("minutes");
        QTest::newRow("preset, counted from the opening") << QStringList{"preset:30", "later", "accept"} << true << 30;
        QTest::newRow("preset replaces what was typed") << QStringList{"type:12", "preset:40", "accept"} << true << 40;
        QTest::newRow("typed") << QStringList{"type:25", "accept"} << true << 25;
        QTest::newRow("typed with the word") << QStringList{"type:25 minutes ", "accept"} << true << 25;
        QTest::newRow("not a number") << QStringList{"type:abc", "accept"} << true << -1;
        QTest::newRow("empty") << QStringList{"accept"} << false << 0;
        QTest::newRow("a tap outside") << QStringList{"preset:15", "outside"} << false << 0;
    }
    void acceptTime()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, answered);
        QFETCH(int, minutes);
        auto answer = f->ask(online::askAcceptTime());
        run("dlg.acceptTime", steps);
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value.has_value(), answered);
        if (!answered) return;
        QCOMPARE(answer->value->readyTime.has_value(), minutes >= 0);
        if (minutes >= 0) QCOMPARE(*answer->value->readyTime, kOpened + minutes * kMinute);
    }

    void rejectReason_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("reason");
        QTest::newRow("preset") << QStringList{"preset:1", "reject"} << true
                                << "we ran out of the respective food item you have ordered";
        QTest::newRow("preset, then edited") << QStringList{"preset:3", "type: today", "reject"} << true
                                             << "We are over flooded with orders today";
        QTest::newRow("typed") << QStringList{"type:Closed early", "reject"} << true << "Closed early";
        QTest::newRow("empty: an empty reason") << QStringList{"reject"} << true << "";
        QTest::newRow("a tap outside") << QStringList{"preset:0", "outside"} << false << "";
    }
    void rejectReason()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, answered);
        QFETCH(QString, reason);
        auto answer = f->ask(online::askRejectReason());
        run("dlg.rejectReason", steps);
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value.has_value(), answered);
        if (answered) QCOMPARE(*answer->value, reason);
    }

    void screenshots_data() { themeRows(); }
    void screenshots()
    {
        QFETCH(bool, dark);
        DialogFixture::renew(f, dark);
        const QString theme = themeName(dark);
        auto accept = f->ask(online::askAcceptTime());
        QTRY_VERIFY(f->open("dlg.acceptTime"));
        f->shoot("acceptTime-empty-" + theme);
        QVERIFY(f->tap("dlg.acceptTime.preset.30"));
        f->shoot("acceptTime-filled-" + theme);
        QVERIFY(f->tap("dlg.acceptTime.accept"));
        QTRY_VERIFY(accept->done);
        auto reject = f->ask(online::askRejectReason());
        QTRY_VERIFY(f->open("dlg.rejectReason"));
        f->shoot("rejectReason-empty-" + theme);
        QVERIFY(f->tap("dlg.rejectReason.preset.1"));
        f->shoot("rejectReason-filled-" + theme);
        QVERIFY(f->tap("dlg.rejectReason.reject"));
        QTRY_VERIFY(reject->done);
    }
};

QTEST_MAIN(TestOnlineOrderDialogs)
#include "tst_online_order_dialogs.moc"
