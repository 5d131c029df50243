#pragma once
// A fixed number of columns holding items of different heights: each item, in
// the order added, goes into the column that ends highest (the leftmost of
// equals). Every column is equally wide; the layout is as tall as its
// tallest column, so it suits a vertically scrolling area.
#include <QLayout>
#include <QList>

class MasonryLayout : public QLayout {
public:
    explicit MasonryLayout(int columns, QWidget *parent = nullptr);
    ~MasonryLayout() override;

    int columns() const { return m_columns; }
    void setSpacing(int across, int down);
    // The column each item was placed in at the last layout pass, by index.
    int columnOf(int index) const;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }

private:
    // Lays the items out in `rect` (when `apply`) and gives the height used.
    int place(const QRect &rect, bool apply) const;

    int m_columns;
    int m_across = 4;
    int m_down = 4;
    QList<QLayoutItem *> m_items;
    mutable QList<int> m_placed;
};
