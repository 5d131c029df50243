#pragma once
// A product's tags in a strip, separated by small dots (compact on the menu
// tiles). Callers add it only where the product has tags.
#include "catalogue/ProductTagObject.h"

#include <QWidget>
#include <vector>

class ProductTag : public QWidget {
    Q_OBJECT
public:
    ProductTag(qint64 productId, const std::vector<ProductTagObject> &tags, bool compact, QWidget *parent = nullptr);
};
