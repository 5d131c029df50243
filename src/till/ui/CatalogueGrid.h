#pragma once
// The till's product grid: a list view over the catalogue's products, one
// painted tile per cell, made only for the cells in view. A tile shows its
// photo or colour, its name, its count badge and its price (ProductTileLook);
// a tap adds an available product to the cart, a long press copies the
// product's id to the clipboard, available or not.
//
// Cells are not widgets: each answers to its name "grid.tile.<productId>"
// through indexNamed() and tileRect().
#include "till/ProductTileLook.h"

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QListView>
#include <QSet>
#include <QTimer>
#include <functional>
#include <vector>

class ProductScreenState;
class TileFigures;

class ProductGridModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        ObjectNameRole = Qt::UserRole + 1,
        ProductIdRole,
    };

    ProductGridModel(ProductScreenState &till, TileFigures &figures, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const ProductObject *product(int row) const;
    bool available(int row) const;
    ProductTileLook look(int row) const;
    void setShowImages(bool on);
    const TileSettings &settings() const { return m_settings; }

    // The product's photo once loaded; starts the load the first time it is asked for.
    QImage photo(int row);

    // The products and settings as they stand now.
    void reload();
    // The same products, read again: their availability is taken afresh.
    void refreshAvailability();
    // The badges and prices changed: every tile repaints.
    void refreshFigures();

private:
    ProductScreenState &m_till;
    TileFigures &m_figures;
    TileSettings m_settings;
    bool m_showImages = false;
    std::vector<char> m_available;  // taken once per load: a schedule is read per product, not per paint
    QHash<qint64, QImage> m_photos;
    QSet<qint64> m_asked;
};

class CatalogueGrid : public QListView {
    Q_OBJECT
public:
    static constexpr int kSpacing = 10;
    static constexpr int kMargin = 20;
    static constexpr double kPortraitRatio = 4.0;

    // The columns, pictures and products are the till's; it is redrawn on its changes.
    CatalogueGrid(ProductScreenState &till, TileFigures &figures, QWidget *parent = nullptr);

    // Landscape: the till's product columns; portrait: three fewer.
    void setPortrait(bool portrait);
    // What a tap on an available product does; by default it goes to the cart.
    std::function<void(const ProductObject &)> onProductTap;

    int columns() const;
    QSize cellSize() const;
    QModelIndex indexNamed(const QString &objectName) const;
    // Where the named cell is drawn, in viewport coordinates; empty when not in view.
    QRect tileRect(const QString &objectName) const;
    ProductGridModel &gridModel() { return *m_model; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void layoutCells();
    void longPressed();
    void follow();

    ProductScreenState &m_till;
    ProductGridModel *m_model;
    bool m_portrait = false;
    int m_productColumns = 5;
    // The product list drawn: where it was, and its ids.
    const ProductObject *m_productsAt = nullptr;
    std::vector<qint64> m_ids;
    QPersistentModelIndex m_pressed;
    QPoint m_pressAt;
    bool m_held = false;
    QTimer m_hold;
};
