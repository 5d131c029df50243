#include "platform/ui/MasonryLayout.h"

#include <QWidget>
#include <algorithm>

MasonryLayout::MasonryLayout(int columns, QWidget *parent) : QLayout(parent), m_columns(std::max(1, columns)) {}

MasonryLayout::~MasonryLayout()
{
    while (QLayoutItem *item = takeAt(0)) delete item;
}

void MasonryLayout::setSpacing(int across, int down)
{
    m_across = across;
    m_down = down;
    invalidate();
}

int MasonryLayout::columnOf(int index) const { return index >= 0 && index < m_placed.size() ? m_placed.at(index) : -1; }

void MasonryLayout::addItem(QLayoutItem *item) { m_items.append(item); }

int MasonryLayout::count() const { return int(m_items.size()); }

QLayoutItem *MasonryLayout::itemAt(int index) const { return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr; }

QLayoutItem *MasonryLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size()) return nullptr;
    return m_items.takeAt(index);
}

QSize MasonryLayout::sizeHint() const
{
    const QMargins m = contentsMargins();
    int widest = 0;
    for (QLayoutItem *item : m_items) widest = std::max(widest, item->sizeHint().width());
    const int width = widest * m_columns + m_across * (m_columns - 1) + m.left() + m.right();
    return QSize(width, heightForWidth(width));
}

QSize MasonryLayout::minimumSize() const
{
    const QMargins m = contentsMargins();
    return QSize(m.left() + m.right() + m_columns, m.top() + m.bottom());
}

int MasonryLayout::heightForWidth(int width) const { return place(QRect(0, 0, width, 0), false); }

void MasonryLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    place(rect, true);
}

int MasonryLayout::place(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int columnWidth = std::max(1, (area.width() - m_across * (m_columns - 1)) / m_columns);
    QList<int> bottoms(m_columns, 0);
    m_placed.clear();
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty()) {
            m_placed << -1;
            continue;
        }
        const int column = int(std::min_element(bottoms.begin(), bottoms.end()) - bottoms.begin());
        const int height = item->hasHeightForWidth() ? item->heightForWidth(columnWidth) : item->sizeHint().height();
        const int top = bottoms[column] == 0 ? 0 : bottoms[column] + m_down;
        if (apply) item->setGeometry(QRect(area.left() + column * (columnWidth + m_across), area.top() + top, columnWidth, height));
        bottoms[column] = top + height;
        m_placed << column;
    }
    const QMargins m = contentsMargins();
    return *std::max_element(bottoms.begin(), bottoms.end()) + m.top() + m.bottom();
}
