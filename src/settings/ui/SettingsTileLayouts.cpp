#include "settings/ui/SettingsTileLayouts.h"

namespace {
constexpr int kFlowGap = 8;
constexpr int kGridGap = 10;
}  // namespace

SettingsTileFlow::SettingsTileFlow(QWidget *parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void SettingsTileFlow::addTile(QWidget *tile)
{
    tile->setParent(this);
    tile->show();
    m_tiles << tile;
    updateGeometry();
}

int SettingsTileFlow::heightForWidth(int width) const { return place(width, false); }

QSize SettingsTileFlow::sizeHint() const { return {800, place(800, false)}; }

void SettingsTileFlow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place(width(), true);
}

int SettingsTileFlow::place(int width, bool move) const
{
    // Rows first, so that each can be centred.
    QList<QList<QWidget *>> rows{{}};
    int used = 0;
    for (QWidget *tile : m_tiles) {
        const int w = tile->sizeHint().width() + 2 * kFlowGap;
        if (used > 0 && used + w > width) {
            rows.append(QList<QWidget *>());
            used = 0;
        }
        rows.last() << tile;
        used += w;
    }
    int y = kFlowGap;
    for (const QList<QWidget *> &row : rows) {
        int rowWidth = 0, rowHeight = 0;
        for (QWidget *tile : row) {
            rowWidth += tile->sizeHint().width() + 2 * kFlowGap;
            rowHeight = std::max(rowHeight, tile->sizeHint().height());
        }
        int x = std::max(0, (width - rowWidth) / 2) + kFlowGap;
        for (QWidget *tile : row) {
            if (move) tile->setGeometry(x, y, tile->sizeHint().width(), tile->sizeHint().height());
            x += tile->sizeHint().width() + 2 * kFlowGap;
        }
        if (!row.isEmpty()) y += rowHeight + 2 * kFlowGap;
    }
    return y;
}

SettingsTileGrid::SettingsTileGrid(QWidget *parent) : QWidget(parent) {}

void SettingsTileGrid::addTile(QWidget *tile)
{
    tile->setParent(this);
    tile->show();
    m_tiles << tile;
    place();
}

int SettingsTileGrid::columnsFor(const QSize &window)
{
    if (window.width() <= window.height()) return 2;
    if (window.width() > 1200) return 5;
    return window.width() > 700 ? 4 : 3;
}

void SettingsTileGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void SettingsTileGrid::place()
{
    const QSize screen = window()->size();
    const bool portrait = screen.width() <= screen.height();
    const int columns = columnsFor(screen);
    const int band = screen.width() / 5;
    const int room = std::max(columns * 40, width() - 2 * band);
    const int tileWidth = (room - (columns - 1) * kGridGap) / columns;
    const int tileHeight = portrait ? int(tileWidth / 0.8) : tileWidth;
    const int left = (width() - room) / 2;
    for (int i = 0; i < m_tiles.size(); ++i) {
        const int col = i % columns, row = i / columns;
        m_tiles[i]->setGeometry(left + col * (tileWidth + kGridGap), row * (tileHeight + kGridGap), tileWidth, tileHeight);
    }
    const int rows = (int(m_tiles.size()) + columns - 1) / columns;
    setMinimumHeight(rows * tileHeight + std::max(0, rows - 1) * kGridGap);
}
