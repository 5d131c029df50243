#pragma once
// The kiosk menu's tiles: a product (photo, count in the cart, name, price,
// banner and tags; "Currently Unavailable" and no taps while inactive) and
// a combo (picture, name, price). Both wear the "Unavailable" cover outside
// their hours. Named "<prefix>.product.<id>" and "<prefix>.combo.<id>".
#include "catalogue/ComboObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/ProductTagObject.h"

#include <QWidget>
#include <functional>
#include <vector>

class KioskTile : public QWidget {
    Q_OBJECT
public:
    explicit KioskTile(QWidget *parent = nullptr) : QWidget(parent) {}
    std::function<void()> onTap;
    bool tappable = true;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    QColor m_card;
};

class KioskProductButton : public KioskTile {
    Q_OBJECT
public:
    struct Options {
        QString prefix;
        ProductObject product;
        int cartCount = 0;
        bool showPrice = true;
        double extraPrice = 0;
        std::vector<ProductTagObject> tags;
        std::function<void()> onTap;
    };
    explicit KioskProductButton(Options options, QWidget *parent = nullptr);

    // A product "is_inactive" 2 is unavailable: drawn faint, taps ignored.
    static bool isInactive(const ProductObject &product) { return product.is_inactive.value_or(0) == 2; }
    // The name with a line break after it, so a one-line name takes two lines.
    static QString tileName(const QString &name) { return name + QLatin1Char('\n'); }
    // Prices only while SHOW_PRODUCT_PRICING_KIOSK is on.
    static bool showsPrices();
    static QString priceText(double price);       // "$4.50"
    static QString comboPriceText(double price);  // "$ 4.50"

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_inactive = false;
};

class ComboCoreButton : public KioskTile {
    Q_OBJECT
public:
    ComboCoreButton(const QString &prefix, const ComboObject &combo, std::function<void()> onTap, QWidget *parent = nullptr);
};

// A tile wrapped in the "Unavailable" cover when its schedule does not allow now.
QWidget *withAvailability(QWidget *tile, bool available, QWidget *parent);
