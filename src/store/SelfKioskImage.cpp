#include "store/SelfKioskImage.h"

using namespace objectstore;

SelfKioskImage SelfKioskImage::forPickedFile(const QString &path)
{
    return SelfKioskImage{0, path, defaultLabel()};
}

QString SelfKioskImage::shownLabel() const { return label ? *label : defaultLabel(); }

Json SelfKioskImage::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    j["imagePath"] = imagePath;
    j["label"] = label;
    return j;
}

const EntityBinding<SelfKioskImage> &SelfKioskImage::binding()
{
    static const EntityDef entity{
        {62, 0x40A9779F423BD319ULL},
        "SelfKioskImage",
        {3, 0x470EA3FBD26FB706ULL},
        {
            {{1, 0x483D76AABDE15578ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x432AA64A345876CAULL}, "imagePath", PropertyType::String, 0, {}, false},
            {{3, 0x470EA3FBD26FB706ULL}, "label", PropertyType::String, 0, {}, true},
        }};
    using T = SelfKioskImage;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::imagePath, &T::label,
        },
        &T::id};
    return binding;
}
