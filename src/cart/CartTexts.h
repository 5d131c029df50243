#pragma once
// The cart's own texts and setting keys, byte for byte.
#include <QString>

namespace CartTexts {
inline const QString priceTagCaption = QStringLiteral("Price Tag");
inline const QString freeProduct = QStringLiteral("Free Product");
inline const QString alertTitle = QStringLiteral("Alert");
inline const QString scaleUnavailable = QStringLiteral("Scale is not available or no weight in scale");
inline const QString selectPromo = QStringLiteral("Please Select Promo To Apply");

// Counting and deleting.
inline const QString promoOrderCannotBeChanged = QStringLiteral("Promo order cannot be changed");
inline const QString comboOrderCannotBeChanged = QStringLiteral("Combo order cannot be changed");
inline const QString removeProductOrPromo = QStringLiteral("Would you like to Remove the product or Remove promo");
inline const QString removeProduct = QStringLiteral("Remove Product");
inline const QString removePromo = QStringLiteral("Remove Promo");

// The combo builder's check: "Select at least <min> Products from <group> category".
inline const QString selectAtLeast = QStringLiteral("Select at least ");
inline const QString only = QStringLiteral("only ");
inline const QString productsFrom = QStringLiteral(" Products from ");
inline const QString category = QStringLiteral(" category");
inline const QString noGroupName = QStringLiteral("null");

// Modifier validation: "Select <product> exeeds ... <n> in modifier group <group>".
inline const QString select = QStringLiteral("Select ");
inline const QString exceedsMaximum = QStringLiteral(" exeeds maximum modifier count of ");
inline const QString lacksMinimum = QStringLiteral(" exeeds lacks minimum modifier count of ");
inline const QString inModifierGroup = QStringLiteral(" in modifier group ");

// The cart lists and the combo panels.
inline const QString addNote = QStringLiteral("Add Note");
inline const QString searchCombos = QStringLiteral("Search combos ...");
inline const QString minLabel = QStringLiteral("Min ");
inline const QString maxLabel = QStringLiteral("  Max ");
inline const QString add = QStringLiteral("Add");
}  // namespace CartTexts

namespace CartSettings {
inline const QString mergeOrder = QStringLiteral("MERGE_ORDER");
inline const QString autoModifier = QStringLiteral("AUTO_MODIFIER");
inline const QString newProductView = QStringLiteral("NewProductView");
inline const QString scale = QStringLiteral("SCALE");
inline const QString customerDisplay = QStringLiteral("CUSTOMER_DISPLAY");
inline const QString modifierValidation = QStringLiteral("MODIFIER_VALIDATION");
inline const QString priceTagDefault = QStringLiteral("PRICETAG_DEFAULT");
inline const QString promoAutoApplyOff = QStringLiteral("PROMO_AUTO_APPLY_OFF");
inline const QString promoExclusions = QStringLiteral("PROMO_EXCLUSIONS");
inline const QString showImages = QStringLiteral("SHOW_IMAGES");
inline const QString useDeleteComboItems = QStringLiteral("use_delete_combo_items");
inline const QString staffId = QStringLiteral("STAFF_ID");
inline const QString inhibitModifierAdded = QStringLiteral("INHIBIT_MODIFIER_ADDED");
inline const QString submittedOrderEditable = QStringLiteral("SUBMITTED_ORDER_EDITABLE");
inline const QString autoLogout = QStringLiteral("AUTO_LOGOUT");
inline const QString modifierColumns = QStringLiteral("MODIFIER_COLUMNS");
}  // namespace CartSettings
