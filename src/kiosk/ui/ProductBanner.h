#pragma once
// A product's banner text as a coloured badge (compact on the menu tiles);
// no banner, an empty one or "null": the badge is hidden and takes no room.
#include "catalogue/ProductObject.h"

#include <QLabel>

class ProductBanner : public QLabel {
    Q_OBJECT
public:
    ProductBanner(const ProductObject &product, bool compact, QWidget *parent = nullptr);
};
