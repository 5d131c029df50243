#include "till/ProductTileLook.h"

#include "shell/Pref.h"
#include "till/HexColor.h"
#include "till/TileFigures.h"

#include <algorithm>

namespace {
bool isBlank(const std::optional<QString> &text) { return text && text->trimmed().isEmpty(); }
}  // namespace

TileSettings TileSettings::read(bool showImages, bool dark)
{
    TileSettings s;
    s.showImages = showImages;
    s.dark = dark;
    s.shortName = Pref::getPrefBool(QStringLiteral("SHOW_PRODUCT_SHORT_NAME"));
    s.namePixels = int(std::clamp<qint64>(Pref::getPrefInt(QStringLiteral("PRODUCT_NAME"), 16), 6, 64));
    return s;
}

namespace ProductTile {

bool showsPhoto(const std::optional<QString> &photo)
{
    return photo && !photo->trimmed().isEmpty() && *photo != QLatin1String("null")
        && !photo->contains(QLatin1String("kovra_server3"));
}

ProductTileLook look(const ProductObject &product, const TileFigures &figures, const TileSettings &settings,
    bool available)
{
    ProductTileLook t;
    t.available = available;
    if (settings.showImages && showsPhoto(product.photo)) t.photo = *product.photo;
    // With pictures on, only a blank photo text keeps the colour; a missing one does not.
    const bool pictureMode = settings.showImages && !isBlank(product.photo);
    if (!pictureMode) {
        if (product.color == QLatin1String("#303030")) {
            t.fill = settings.dark ? QColor(Qt::black) : QColor(Qt::white);
        } else if (product.color) {
            if (std::optional<QColor> c = HexColor::fromHex(*product.color)) {
                c->setAlphaF(0.5);
                t.fill = c;
            }
        }
    }
    t.textBackdrop = pictureMode;
    if (settings.shortName) {
        t.name = product.shortName && !product.shortName->isEmpty() ? *product.shortName : product.name;
        t.boldName = true;
    } else {
        t.name = product.name;
    }
    t.badge = figures.badge(product.id);
    t.price = figures.price(product);
    return t;
}

int gridColumns(int productColumns, bool portrait) { return std::max(1, portrait ? productColumns - 3 : productColumns); }

}  // namespace ProductTile
