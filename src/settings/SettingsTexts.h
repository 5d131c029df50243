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
inline const QString wholeNumber = QStringLiteral("Enter a whole number");
inline const QString screenOptionsTitle = QStringLiteral("Screen Options");
inline const QString trainingWarning = QStringLiteral("Training data wont be saved ?");
inline const QString excludeTerminals = QStringLiteral("Choose an terminals to exclude");
inline const QString screenConfigureTitle = QStringLiteral("Screen Configure");
inline const QString savedSuccessfully = QStringLiteral("Saved Successfully");
inline const QString pickItem = QStringLiteral("Pick Item");
inline const QString pickColor = QStringLiteral("Pick Color");
inline const QString pickAColor = QStringLiteral("Pick a color!");
inline const QString sizeAboveZero = QStringLiteral("Enter a size above 0");
inline const QString addOnsTitle = QStringLiteral("Add Onn Features");
inline const QString displayCodeNumber = QStringLiteral("A display code is a number");
inline const QString invalidCustomerId = QStringLiteral("Invalid customer id");
inline const QString uploadTitle = QStringLiteral("Upload Images");
inline const QString uploadFailed = QStringLiteral("Unable to upload images");
inline const QString uploadDone = QStringLiteral("Upload successfully");
inline const QString deleteDone = QStringLiteral("Delete successfully");
inline const QString somethingWrong = QStringLiteral("something went wrong");
}  // namespace SettingsTexts
