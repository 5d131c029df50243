// The masonry grid: each item in the column that ends highest, the leftmost
// of equals, and as tall as its tallest column.
#include "platform/ui/MasonryLayout.h"

#include <QTest>
#include <QWidget>

class TestMasonryLayout : public QObject {
    Q_OBJECT
private slots:
    void placesInTheShortestColumn_data()
    {
        QTest::addColumn<QList<int>>("heights");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<int>("total");
        QTest::newRow("one row") << QList<int>{100, 50, 70} << QList<int>{0, 1, 2} << 100;
        QTest::newRow("fourth under the shortest") << QList<int>{100, 50, 70, 30} << QList<int>{0, 1, 2, 1} << 100;
        QTest::newRow("equals go left") << QList<int>{40, 40, 40, 40, 40} << QList<int>{0, 1, 2, 0, 1} << 84;
        QTest::newRow("a tall first card") << QList<int>{300, 20, 20, 20, 20} << QList<int>{0, 1, 2, 1, 2} << 300;
    }
    void placesInTheShortestColumn()
    {
        QFETCH(QList<int>, heights);
        QFETCH(QList<int>, columns);
        QFETCH(int, total);
        QWidget sheet;
        auto *grid = new MasonryLayout(3, &sheet);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(4, 4);
        QList<QWidget *> cards;
        for (int h : heights) {
            auto *card = new QWidget(&sheet);
            card->setFixedHeight(h);
            grid->addWidget(card);
            cards << card;
        }
        QCOMPARE(grid->heightForWidth(308), total);
        grid->setGeometry(QRect(0, 0, 308, total));
        for (int i = 0; i < cards.size(); ++i) {
            QCOMPARE(grid->columnOf(i), columns.at(i));
            QCOMPARE(cards.at(i)->geometry().x(), columns.at(i) * 104);
            QCOMPARE(cards.at(i)->width(), 100);
        }
    }
};

QTEST_MAIN(TestMasonryLayout)
#include "tst_masonry_layout.moc"
