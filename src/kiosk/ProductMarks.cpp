#include "kiosk/ProductMarks.h"

#include "kiosk/StringCasingExtension.h"

namespace ProductMarks {

std::optional<QString> bannerText(const ProductObject &product)
{
    if (!product.banner || product.banner->isEmpty() || *product.banner == QLatin1String("null")) return std::nullopt;
    return StringCasingExtension::toCapitalized(*product.banner);
}

}  // namespace ProductMarks
