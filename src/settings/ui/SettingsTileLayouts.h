#pragma once
// How settings pages lay their tiles out. SettingsTileFlow: tiles of their own
// size, left to right, wrapping onto new lines, the group centred.
// SettingsTileGrid: the order-type grids, 2 columns in portrait (tiles 0.8 as
// wide as high), 5, 4 or 3 square ones in landscape by the window's width,
// 10 apart, between two free bands of 20 % of the window each.
#include <QList>
#include <QWidget>

class SettingsTileFlow : public QWidget {
    Q_OBJECT
public:
    explicit SettingsTileFlow(QWidget *parent = nullptr);
    void addTile(QWidget *tile);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int place(int width, bool move) const;
    QList<QWidget *> m_tiles;
};

class SettingsTileGrid : public QWidget {
    Q_OBJECT
public:
    explicit SettingsTileGrid(QWidget *parent = nullptr);
    void addTile(QWidget *tile);
    // Columns for a window of that size.
    static int columnsFor(const QSize &window);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();
    QList<QWidget *> m_tiles;
};
