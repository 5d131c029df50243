#include "state/GlobalSetting.h"

#include "platform/Get.h"
#include "state/GlobalStateController.h"

namespace UiUtil {

bool checkPrefForGlobalSetting()
{
    auto *state = Get::find<GlobalStateController>();
    const nlohmann::ordered_json *map = state ? &state->permissionMap() : nullptr;
    if (!map || !map->is_object()) return false;
    const auto it = map->find("BYPASS_PRODUCT_MODIFICATION");
    return it != map->end() && it->is_boolean() && it->get<bool>();
}

}  // namespace UiUtil
