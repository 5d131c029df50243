#pragma once
// The plan without tables: large tiles for each order type and the orders
// list, centred; in landscape one row with the wide buttons under it, in
// portrait two rows. Names: "table.tile.<dining|delivery|bar|takeout|PICKUP|orders>",
// the badge "table.tile.orders.badge", "table.onlineOrders", "table.options".
#include <QList>
#include <QWidget>
#include <functional>

class TableScreenController;

class NoTableView : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(const QString &type)> gotoProduct;
        std::function<void()> gotoOrders;
        std::function<void()> onlineOrders;  // none: the button stays hidden
        std::function<void()> options;       // the side menu
    };
    NoTableView(const TableScreenController &state, Actions actions, bool landscape, QWidget *parent = nullptr);

    static constexpr int kTileLandscape = 300;
    static constexpr int kTilePortrait = 150;
    static constexpr int kPicture = 100;
    static constexpr int kGap = 16;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<QWidget *> m_tiles;
    QWidget *m_badge = nullptr;
    int m_perRow = 1;
    int m_maxSide = kTileLandscape;

    QWidget *wideButton(const QString &name, const QString &label, std::function<void()> tap);
    QWidget *tile(const QString &key, const QString &label, const QString &picture, std::function<void()> tap, int side,
        int badge = -1);
};
