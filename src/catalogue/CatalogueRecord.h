#pragma once
// What every catalogue record header needs: the store model and query handles,
// and the JSON type of its cloud form. The descriptor table behind fromJson and
// toJson (store/RecordFields.h) stays out of the headers.
#include "platform/objectstore/Model.h"
#include "platform/objectstore/Query.h"

#include <nlohmann/json_fwd.hpp>

using Json = nlohmann::ordered_json;

namespace recordfields {
class RecordTable;
}
