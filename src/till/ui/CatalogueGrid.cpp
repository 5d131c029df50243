#include "till/ui/CatalogueGrid.h"

#include "cart/CartController.h"
#include "platform/Spawn.h"
#include "platform/ui/TouchButton.h"
#include "shell/PictureLoader.h"
#include "shell/ShellTexts.h"
#include "shell/ui/DragScroll.h"
#include "shell/ui/UiUtil.h"
#include "till/TileFigures.h"
#include "till/ProductScreenState.h"

#include <QAbstractItemDelegate>
#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollBar>

namespace {
constexpr qreal kRadius = 10;
constexpr int kPad = 8;

class ProductTileDelegate : public QAbstractItemDelegate {
public:
    ProductTileDelegate(CatalogueGrid &grid) : QAbstractItemDelegate(&grid), m_grid(grid) {}

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return m_grid.cellSize(); }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ProductGridModel &model = m_grid.gridModel();
        const int row = index.row();
        if (!model.product(row)) return;  // an index outside the list: an empty cell
        const ProductTileLook look = model.look(row);
        const UiUtil::ThemeColors theme = UiUtil::theme();
        const QRectF cell = QRectF(option.rect).adjusted(0, 0, -CatalogueGrid::kSpacing, -CatalogueGrid::kSpacing);

        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(cell.adjusted(1, 1, -1, -1), kRadius, kRadius);
        if (look.fill) p->fillPath(shape, *look.fill);
        if (!look.photo.isEmpty()) {
            const QImage photo = model.photo(row);
            if (!photo.isNull()) {
                p->save();
                p->setClipPath(shape);
                // Covering the tile: scaled to fill, centred, the overflow cut.
                const QSizeF fitted = QSizeF(photo.size()).scaled(cell.size(), Qt::KeepAspectRatioByExpanding);
                const QRectF target(cell.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
                p->drawImage(target, photo);
                p->restore();
            }
        }
        p->setPen(QPen(theme.tileEdge, 2));
        p->drawPath(shape);

        const QRectF inner = cell.adjusted(kPad, kPad, -kPad, -kPad);
        const QColor backdrop = [&] {
            QColor c = theme.canvas;
            c.setAlphaF(0.5);
            return c;
        }();

        // The name, top left, three lines at most.
        QFont nameFont = option.font;
        nameFont.setPixelSize(model.settings().namePixels);
        nameFont.setBold(look.boldName);
        p->setFont(nameFont);
        const QFontMetricsF nameMetrics(nameFont);
        const qreal nameHeight = std::min(inner.height() - nameMetrics.height(), nameMetrics.lineSpacing() * 3);
        const QRectF nameBox(inner.topLeft(), QSizeF(inner.width(), std::max(nameMetrics.height(), nameHeight)));
        const QRectF nameUsed = p->boundingRect(nameBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, look.name)
                                    .intersected(nameBox);
        if (look.textBackdrop) p->fillRect(nameUsed, backdrop);
        p->setPen(theme.text);
        p->save();
        p->setClipRect(nameBox);
        p->drawText(nameBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, look.name);
        p->restore();

        // The bottom row: the badge on the left, the price on the right.
        QFont figureFont = option.font;
        figureFont.setPixelSize(15);
        figureFont.setBold(true);
        p->setFont(figureFont);
        const QFontMetricsF figures(figureFont);
        const QRectF bottom(inner.left(), inner.bottom() - figures.height(), inner.width(), figures.height());
        if (!look.badge.isEmpty()) {
            const QRectF used(bottom.topLeft(), QSizeF(figures.horizontalAdvance(look.badge), bottom.height()));
            if (look.textBackdrop) p->fillRect(used, backdrop);
            p->setPen(theme.text);
            p->drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter, look.badge);
        }
        if (!look.price.isEmpty()) {
            const qreal w = figures.horizontalAdvance(look.price);
            if (look.textBackdrop) p->fillRect(QRectF(bottom.right() - w, bottom.top(), w, bottom.height()), backdrop);
            p->setPen(theme.text);
            p->drawText(bottom, Qt::AlignRight | Qt::AlignVCenter, look.price);
        }

        if (!look.available) {
            QPainterPath cover;
            cover.addRoundedRect(cell, kRadius, kRadius);
            p->fillPath(cover, theme.cover);
            QFont f = option.font;
            f.setPixelSize(18);
            f.setBold(true);
            p->setFont(f);
            p->setPen(theme.danger);
            p->drawText(cell, Qt::AlignCenter | Qt::TextWordWrap, ShellTexts::unavailable);
        }
        p->restore();
    }

private:
    CatalogueGrid &m_grid;
};
}  // namespace

// --- model -------------------------------------------------------------------

ProductGridModel::ProductGridModel(ProductScreenState &till, TileFigures &figures, QObject *parent)
    : QAbstractListModel(parent), m_till(till), m_figures(figures)
{
    reload();
}

int ProductGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_till.productList.size());
}

const ProductObject *ProductGridModel::product(int row) const
{
    if (row < 0 || row >= int(m_till.productList.size())) return nullptr;
    return &m_till.productList[size_t(row)];
}

bool ProductGridModel::available(int row) const
{
    return row >= 0 && row < int(m_available.size()) && m_available[size_t(row)];
}

QVariant ProductGridModel::data(const QModelIndex &index, int role) const
{
    const ProductObject *p = product(index.row());
    if (!p) return {};
    switch (role) {
    case ObjectNameRole:
        return QStringLiteral("grid.tile.%1").arg(p->id);
    case ProductIdRole:
        return p->id;
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return p->name;
    default:
        return {};
    }
}

ProductTileLook ProductGridModel::look(int row) const
{
    const ProductObject *p = product(row);
    return p ? ProductTile::look(*p, m_figures, m_settings, available(row)) : ProductTileLook{};
}

void ProductGridModel::setShowImages(bool on)
{
    if (m_showImages == on) return;
    m_showImages = on;
    m_settings.showImages = on;
    refreshFigures();
}

QImage ProductGridModel::photo(int row)
{
    const ProductObject *p = product(row);
    if (!p || !p->photo) return {};
    const auto it = m_photos.constFind(p->id);
    if (it != m_photos.constEnd()) return *it;
    if (m_asked.contains(p->id)) return {};
    m_asked.insert(p->id);
    QPointer<ProductGridModel> self(this);
    spawn([](QPointer<ProductGridModel> self, qint64 id, QString address) -> QCoro::Task<void> {
        QImage picture = co_await PictureLoader::shared().load(address);
        // A picture that cannot be loaded is left out without a message.
        if (!self || picture.isNull()) co_return;
        self->m_photos.insert(id, picture);
        self->refreshFigures();
    }(self, p->id, *p->photo),
        QStringLiteral("ProductGridModel.photo"));
    return {};
}

void ProductGridModel::reload()
{
    beginResetModel();
    m_settings = TileSettings::read(m_showImages, UiUtil::isDarkTheme());
    m_available.clear();
    m_available.reserve(m_till.productList.size());
    for (const ProductObject &p : m_till.productList) m_available.push_back(p.isAVailable() ? 1 : 0);
    endResetModel();
}

void ProductGridModel::refreshAvailability()
{
    m_available.clear();
    for (const ProductObject &p : m_till.productList) m_available.push_back(p.isAVailable() ? 1 : 0);
    refreshFigures();
}

void ProductGridModel::refreshFigures()
{
    if (rowCount() == 0) return;
    Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

// --- view --------------------------------------------------------------------

CatalogueGrid::CatalogueGrid(ProductScreenState &till, TileFigures &figures, QWidget *parent)
    : QListView(parent), m_till(till), m_model(new ProductGridModel(till, figures, this))
{
    setObjectName(QStringLiteral("grid.products"));
    setModel(m_model);
    setItemDelegate(new ProductTileDelegate(*this));
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setMovement(QListView::Static);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Dragged like the rest of the till; a bar would also take width from the columns.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    setViewportMargins(kMargin, kMargin, kMargin - kSpacing, kMargin - kSpacing);
    DragScroll::enable(this);
    m_model->setShowImages(till.showImages);

    onProductTap = [this](const ProductObject &product) {
        CartController &cart = m_till.cart();
        cart.spawn(cart.addToUnorderedList(product), QStringLiteral("addToUnorderedList"));
    };

    m_hold.setSingleShot(true);
    m_hold.setInterval(TouchButton::kLongPressMs);
    connect(&m_hold, &QTimer::timeout, this, &CatalogueGrid::longPressed);

    connect(&till, &ScreenController::changed, this, &CatalogueGrid::follow);
    connect(&figures, &TileFigures::changed, m_model, &ProductGridModel::refreshFigures);
    follow();
}

void CatalogueGrid::follow()
{
    if (m_till.productColumns != m_productColumns) {
        m_productColumns = m_till.productColumns;
        layoutCells();
    }
    const std::vector<ProductObject> &products = m_till.productList;
    if (products.data() == m_productsAt && products.size() == m_ids.size()) return;
    m_productsAt = products.data();
    std::vector<qint64> ids;
    ids.reserve(products.size());
    for (const ProductObject &p : products) ids.push_back(p.id);
    if (ids == m_ids) {
        // The same products read again (a reload): the tiles stay where they are.
        m_model->refreshAvailability();
        return;
    }
    m_ids = std::move(ids);
    m_pressed = QPersistentModelIndex();
    m_hold.stop();
    m_model->reload();
    scrollToTop();
}

void CatalogueGrid::setPortrait(bool portrait)
{
    if (m_portrait == portrait) return;
    m_portrait = portrait;
    layoutCells();
}

int CatalogueGrid::columns() const { return ProductTile::gridColumns(m_productColumns, m_portrait); }

QSize CatalogueGrid::cellSize() const
{
    const int n = columns();
    // The last column's gap stands in the right margin; one pixel spare keeps the row from wrapping.
    const int width = viewport()->width() - kSpacing - 1;
    const int cellWidth = std::max(40, (width - kSpacing * (n - 1)) / n);
    double ratio = kPortraitRatio;
    if (!m_portrait) {
        // The screen's proportions, as the tiles of the till are drawn on every terminal.
        const QSize screen = window() ? window()->size() : size();
        const double h = (screen.height() - 56 - 24) / 2.0 * 1.5;
        ratio = h > 0 ? (screen.width() / 2.0) / h : kPortraitRatio;
        if (!(ratio > 0.1)) ratio = 0.1;
    }
    const int cellHeight = std::max(30, int(cellWidth / ratio));
    return QSize(cellWidth + kSpacing, cellHeight + kSpacing);
}

void CatalogueGrid::layoutCells()
{
    setGridSize(cellSize());
    doItemsLayout();
}

void CatalogueGrid::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    layoutCells();
}

QModelIndex CatalogueGrid::indexNamed(const QString &objectName) const
{
    const QString prefix = QStringLiteral("grid.tile.");
    if (!objectName.startsWith(prefix)) return {};
    bool ok = false;
    const qint64 id = objectName.mid(prefix.size()).toLongLong(&ok);
    if (!ok) return {};
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->product(row)->id == id) return m_model->index(row);
    return {};
}

QRect CatalogueGrid::tileRect(const QString &objectName) const
{
    const QModelIndex index = indexNamed(objectName);
    if (!index.isValid()) return {};
    const QRect r = visualRect(index).adjusted(0, 0, -kSpacing, -kSpacing);
    return r.intersected(viewport()->rect());
}

void CatalogueGrid::mousePressEvent(QMouseEvent *event)
{
    m_pressed = indexAt(event->position().toPoint());
    m_pressAt = event->position().toPoint();
    m_held = false;
    if (m_pressed.isValid() && event->button() == Qt::LeftButton) m_hold.start();
    event->accept();
}

void CatalogueGrid::mouseMoveEvent(QMouseEvent *event)
{
    // A drag scrolls the grid; it is no tap.
    if ((event->position().toPoint() - m_pressAt).manhattanLength() > 12) {
        m_hold.stop();
        m_pressed = QPersistentModelIndex();
    }
    QListView::mouseMoveEvent(event);
}

void CatalogueGrid::mouseReleaseEvent(QMouseEvent *event)
{
    m_hold.stop();
    const QModelIndex released = indexAt(event->position().toPoint());
    const bool tap = !m_held && m_pressed.isValid() && released == QModelIndex(m_pressed)
        && event->button() == Qt::LeftButton;
    m_pressed = QPersistentModelIndex();
    event->accept();
    if (!tap) return;
    const int row = released.row();
    const ProductObject *product = m_model->product(row);
    // An unavailable product takes no tap.
    if (!product || !m_model->available(row)) return;
    if (onProductTap) onProductTap(*product);
}

void CatalogueGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A quick second tap is a second tap, not a double click.
    mousePressEvent(event);
}

void CatalogueGrid::longPressed()
{
    if (!m_pressed.isValid()) return;
    m_held = true;
    const ProductObject *product = m_model->product(m_pressed.row());
    if (product) QGuiApplication::clipboard()->setText(QString::number(product->id));
}
