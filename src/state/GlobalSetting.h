#pragma once
// The account-wide switches of the back-end's permission map.
namespace UiUtil {
// True only when the map holds "BYPASS_PRODUCT_MODIFICATION" as the boolean true.
bool checkPrefForGlobalSetting();
}  // namespace UiUtil
