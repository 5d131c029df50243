#include "sales/SalesReadModel.h"

#include "platform/Get.h"

const SalesReadModel *SalesReadModel::current() { return Get::find<SalesReadModel>(); }
