#pragma once
// What the two combo panels share: their icons, the tile shape of the
// catalogue area, and a wrapping row for the chips.
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QLayout>
#include <QList>
#include <optional>

class QGridLayout;
class QScrollArea;
class TouchButton;

namespace ComboTiles {
enum class Icon {
    Edit,
    Search,
    Close,
    Done
};
QIcon icon(Icon kind, const QColor &colour, int size = 32);
inline QIcon searchIcon(const QColor &colour) { return icon(Icon::Search, colour, 24); }
TouchButton *iconButton(Icon kind, const QColor &colour, const QString &name, QWidget *parent, int size = 32);

// Wider than high, by the window the widget stands in.
bool landscape(const QWidget *widget);
// A tile's height for its width: 1.6 wide to 1 high in portrait; in
// landscape (window width / 2) / ((window height - 80) / 2 x 1.5).
int tileHeight(const QWidget *widget, int width);
// Gives every tile of `tiles` (n columns, 10 apart, in `scroll`) that height.
void sizeTiles(QGridLayout *tiles, const QScrollArea *scroll, int n);

// A picture text that names a picture: not blank and not "null".
bool hasImageText(const std::optional<QString> &image);
// The picture of a combo without one.
QImage placeholder();
}  // namespace ComboTiles

// Lays its widgets left to right, wrapping to a new row when one is full.
class FlowLayout : public QLayout {
public:
    FlowLayout(QWidget *parent, int spacing);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    void setGeometry(const QRect &rect) override;
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override;

private:
    int arrange(const QRect &rect, bool place) const;
    QList<QLayoutItem *> m_items;
    int m_gap;
};
