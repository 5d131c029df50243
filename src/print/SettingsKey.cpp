#include "print/SettingsKey.h"

QString settingsKeyName(SettingsKey key)
{
    switch (key) {
    case SettingsKey::DoNotPrintVoidOrderInReceipt: return QStringLiteral("DoNotPrintVoidOrderInReceipt");
    case SettingsKey::DEPARTMENT_NAME_IN_BOTTOM: return QStringLiteral("DEPARTMENT_NAME_IN_BOTTOM");
    case SettingsKey::KITCHEN_PRINT_IN_CATEGORY_ORDER: return QStringLiteral("KITCHEN_PRINT_IN_CATEGORY_ORDER");
    case SettingsKey::Line_Below_Category_Print: return QStringLiteral("Line_Below_Category_Print");
    case SettingsKey::SUB_CATEGORY_PRINT: return QStringLiteral("SUB_CATEGORY_PRINT");
    case SettingsKey::ShowTotalNoOfItemsInKitchenPrint: return QStringLiteral("ShowTotalNoOfItemsInKitchenPrint");
    }
    return {};
}

QString settingsKeyText(SettingsKey key) { return QStringLiteral("SettingsKey.") + settingsKeyName(key); }
