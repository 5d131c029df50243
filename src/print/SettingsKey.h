#pragma once
// The settings keys the layouts read by member name; the text form of a
// member is "SettingsKey." followed by its name.
#include <QString>

enum class SettingsKey {
    DoNotPrintVoidOrderInReceipt,
    DEPARTMENT_NAME_IN_BOTTOM,
    KITCHEN_PRINT_IN_CATEGORY_ORDER,
    Line_Below_Category_Print,
    SUB_CATEGORY_PRINT,
    ShowTotalNoOfItemsInKitchenPrint,
};

// The settings key: the member's name.
QString settingsKeyName(SettingsKey key);
// "SettingsKey." + the member's name.
QString settingsKeyText(SettingsKey key);
