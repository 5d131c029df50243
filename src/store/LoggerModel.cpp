#include "store/LoggerModel.h"

using namespace objectstore;

const EntityBinding<LoggerModel> &LoggerModel::binding()
{
    static const EntityDef entity{
        {101, 385571269417365699ULL},
        "LoggerModel",
        {12, 0x471D53FDD270F68FULL},
        {
            {{1, 0x462AD968611EEEF3ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x418621E9A5A0E3EFULL}, "resId", PropertyType::Long, 0, {}, false},
            {{3, 0x4A9CAE9EF33BF1DAULL}, "terminalId", PropertyType::Long, 0, {}, true},
            {{4, 0x41BF51D49B221143ULL}, "staffId", PropertyType::Long, 0, {}, true},
            {{5, 0x494579A70AE2302AULL}, "action", PropertyType::String, 0, {}, false},
            {{6, 0x4A34E58D90B95741ULL}, "domain", PropertyType::String, 0, {}, false},
            {{7, 0x4CC5A51514EE11DCULL}, "os", PropertyType::String, 0, {}, false},
            {{8, 0x47A62B74F00FE6F6ULL}, "associatedArea", PropertyType::String, 0, {}, false},
            {{9, 0x4E0BA23A11EE0C1FULL}, "rawData", PropertyType::String, 0, {}, false},
            {{10, 0x4E9EE4B45302CDACULL}, "metaData", PropertyType::String, 0, {}, true},
            {{11, 0x4856D3E64185EF19ULL}, "time", PropertyType::Long, 0, {}, false},
            {{12, 0x471D53FDD270F68FULL}, "isSync", PropertyType::Long, FlagIndexed, {53, 4781602998638971603ULL}, false},
        }};
    using T = LoggerModel;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::resId, &T::terminalId, &T::staffId, &T::action, &T::domain, &T::os,
            &T::associatedArea, &T::rawData, &T::metaData, &T::time, &T::isSync,
        },
        &T::id};
    return binding;
}
