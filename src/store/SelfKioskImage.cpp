#include "store/SelfKioskImage.h"

#include "store/RecordFields.h"

using namespace objectstore;
using namespace recordfields;

SelfKioskImage SelfKioskImage::forPickedFile(const QString &path)
{
    return SelfKioskImage{0, path, defaultLabel()};
}

QString SelfKioskImage::shownLabel() const { return label ? *label : defaultLabel(); }

// JSON order: toJson writes the rows in this order.
KOVRA_RECORD_TABLE(SelfKioskImage, IdUid{62, 0x40A9779F423BD319ULL}, "SelfKioskImage",
    {
        {.property = 1, .uid = 0x483D76AABDE15578ULL, .name = "id", .member = &SelfKioskImage::id, .key = "id", .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x432AA64A345876CAULL, .name = "imagePath", .member = &SelfKioskImage::imagePath, .key = "imagePath"},
        {.property = 3, .uid = 0x470EA3FBD26FB706ULL, .name = "label", .member = &SelfKioskImage::label, .key = "label"},
    },
    &SelfKioskImage::id)

Json SelfKioskImage::toJson() const { return fieldTable().write(this); }
