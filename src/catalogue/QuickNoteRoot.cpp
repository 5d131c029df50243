#include "catalogue/QuickNoteRoot.h"

const objectstore::EntityBinding<QuickNoteRoot> &QuickNoteRoot::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {60, 0x53ADCFB47FD7B9AFULL},
        "QuickNoteRoot",
        {6, 0x553443F43C2DE17AULL},
        {
            {{1, 0x5DA293B61859482EULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x56667BF4A35B4F4FULL}, "userId", PropertyType::Long, 0, {}, true},
            {{3, 0x54B414BAC5561CE6ULL}, "note", PropertyType::String, 0, {}, true},
            {{4, 0x5FB3BACFDF1BF571ULL}, "createdAt", PropertyType::Date, 0, {}, true},
            {{5, 0x5907967674CC05AFULL}, "updatedAt", PropertyType::Date, 0, {}, true},
            {{6, 0x553443F43C2DE17AULL}, "isDelete", PropertyType::Long, FlagIndexed, {16, 0x5C9F707D6D55AF08ULL}, true},
        },
    };
    static const EntityBinding<QuickNoteRoot> binding{
        &entity,
        {
            &QuickNoteRoot::id,
            &QuickNoteRoot::userId,
            &QuickNoteRoot::note,
            &QuickNoteRoot::createdAt,
            &QuickNoteRoot::updatedAt,
            &QuickNoteRoot::isDelete,
        },
        &QuickNoteRoot::id,
    };
    return binding;
}
