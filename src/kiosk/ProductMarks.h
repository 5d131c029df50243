#pragma once
// A product's marketing marks as the kiosk shows them.
#include "catalogue/ProductObject.h"

#include <QString>
#include <optional>

namespace ProductMarks {
// The banner's badge text, first letter capital and the rest small; none
// for a missing or empty banner and for the text "null".
std::optional<QString> bannerText(const ProductObject &product);
}  // namespace ProductMarks
