#pragma once
// The settings hub's and its pages' own texts, as staff see them.
#include <QString>

namespace SettingsTexts {
inline const QString search = QStringLiteral("Search");
inline const QString hubTitle = QStringLiteral(" Settings");
inline const QString generalTitle = QStringLiteral("General Settings");
inline const QString orderOptionsTitle = QStringLiteral("Order Options");
inline const QString categoryGroupingTitle = QStringLiteral("Category Grouping");
inline const QString priceTagsTitle = QStringLiteral("Pricetags");
inline const QString selectCategories = QStringLiteral("Select Categories");
inline const QString needsAutoModifier = QStringLiteral("please enable modifier auto popup to continue");
inline const QString percentRange = QStringLiteral("Enter a percent from 0 to 100");
}  // namespace SettingsTexts
