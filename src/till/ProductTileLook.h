#pragma once
// What one product tile of the till's grid shows, decided without widgets:
// the photo, the background, the name, the badge, the price and the
// unavailable cover. The grid's painter draws exactly this.
#include "catalogue/ProductObject.h"

#include <QColor>
#include <QString>
#include <optional>

class TileFigures;

struct TileSettings {
    bool showImages = false;  // "SHOW_IMAGES"
    bool shortName = false;   // "SHOW_PRODUCT_SHORT_NAME"
    int namePixels = 16;      // "PRODUCT_NAME"
    bool dark = false;        // the theme
    // The settings as stored now; a size that is not a whole number gives its default.
    static TileSettings read(bool showImages, bool dark);
};

struct ProductTileLook {
    QString photo;               // the address to load; empty: none
    std::optional<QColor> fill;  // none: no background
    bool textBackdrop = false;   // the texts stand on the canvas colour at half opacity
    QString name;
    bool boldName = false;
    QString badge;  // empty: none
    QString price;
    bool available = true;
};

namespace ProductTile {
// A photo text that names a picture to show: present, not blank, not "null",
// and not on the retired picture server.
bool showsPhoto(const std::optional<QString> &photo);
ProductTileLook look(const ProductObject &product, const TileFigures &figures, const TileSettings &settings,
    bool available);
// Tiles per row: the till's product columns in landscape, three fewer in
// portrait (never none).
int gridColumns(int productColumns, bool portrait);
}  // namespace ProductTile
