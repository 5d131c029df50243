// The picture carousel: it turns every period with a slide, loops, holds
// still while pressed, never turns with a period under 1 s, and reports a
// double tap.
#include "platform/Timing.h"
#include "platform/ui/Carousel.h"

#include <QSignalSpy>
#include <QTest>

namespace {
QList<QImage> pictures(int n)
{
    QList<QImage> out;
    for (int i = 0; i < n; ++i) {
        QImage image(16, 9, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 60, 200, 200));
        out << image;
    }
    return out;
}
}  // namespace

class TestCarousel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Timing::setScale(1.0); }

    void turnsAndLoops()
    {
        Timing::setScale(0.02);  // 3 s -> 60 ms, the slide 800 ms -> 16 ms
        Carousel carousel;
        carousel.resize(320, 180);
        carousel.setPeriod(std::chrono::milliseconds(3000));
        carousel.setSlideDuration(std::chrono::milliseconds(800));
        carousel.setImages(pictures(3));
        QSignalSpy turned(&carousel, &Carousel::currentChanged);
        QTRY_VERIFY_WITH_TIMEOUT(turned.size() >= 3, 5000);
        QCOMPARE(turned.at(0).at(0).toInt(), 1);
        QCOMPARE(turned.at(1).at(0).toInt(), 2);
        QCOMPARE(turned.at(2).at(0).toInt(), 0);
    }

    void stopsAtTheEndWithoutLoop()
    {
        Timing::setScale(0.02);
        Carousel carousel;
        carousel.setLoop(false);
        carousel.setImages(pictures(2));
        QSignalSpy turned(&carousel, &Carousel::currentChanged);
        QTRY_COMPARE_WITH_TIMEOUT(turned.size(), 1, 5000);
        QTest::qWait(300);
        QCOMPARE(turned.size(), 1);
        QCOMPARE(carousel.currentIndex(), 1);
    }

    void holdsWhilePressed()
    {
        Timing::setScale(0.02);
        Carousel carousel;
        carousel.resize(320, 180);
        carousel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&carousel));
        carousel.setImages(pictures(3));
        QSignalSpy turned(&carousel, &Carousel::currentChanged);
        QTest::mousePress(&carousel, Qt::LeftButton);
        QVERIFY(carousel.isPaused());
        QTest::qWait(300);
        QCOMPARE(turned.size(), 0);
        QTest::mouseRelease(&carousel, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(turned.size() >= 1, 5000);
    }

    void shortPeriodNeverTurns_data()
    {
        QTest::addColumn<int>("periodMs");
        QTest::addColumn<bool>("turning");
        QTest::newRow("999 ms") << 999 << false;
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1 s") << 1000 << true;
    }
    void shortPeriodNeverTurns()
    {
        QFETCH(int, periodMs);
        Carousel carousel;
        carousel.setImages(pictures(2));
        carousel.setPeriod(std::chrono::milliseconds(periodMs));
        QTEST(carousel.isTurning(), "turning");
    }

    void oneOrNoPictureStandsStill()
    {
        Carousel carousel;
        carousel.setImages(pictures(1));
        QVERIFY(!carousel.isTurning());
        carousel.setImages({});
        QVERIFY(!carousel.isTurning());
    }

    void doubleTap()
    {
        Carousel carousel;
        carousel.resize(320, 180);
        carousel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&carousel));
        QSignalSpy tapped(&carousel, &Carousel::doubleTapped);
        QTest::mouseDClick(&carousel, Qt::LeftButton);
        QCOMPARE(tapped.size(), 1);
    }
};

QTEST_MAIN(TestCarousel)
#include "tst_carousel.moc"
