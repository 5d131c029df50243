#include "sales/PaymentSplitModel.h"

#include "store/RecordFields.h"

using namespace objectstore;
using namespace recordfields;

// JSON order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(PaymentSplitModel, IdUid{77, 0x49C4D54C40239DF7ULL}, "PaymentSplitModel",
    {
        {.property = 1, .uid = 0x47985117D19C4FE0ULL, .name = "id", .member = &PaymentSplitModel::id, .key = "id", .read = Read::Check, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x42AA0ECC16FD5027ULL, .name = "total_value", .member = &PaymentSplitModel::total_value, .key = "total_value", .read = Read::Required},
        {.property = 3, .uid = 0x4EE98AB9E2D70149ULL, .name = "splitted_value", .member = &PaymentSplitModel::splitted_value, .key = "splitted_value", .read = Read::Required},
        {.property = 4, .uid = 0x422DFEAD9FCFB7FFULL, .name = "split_count", .member = &PaymentSplitModel::split_count, .key = "split_count", .read = Read::Required},
        {.property = 5, .uid = 0x406C5F39B1A0331AULL, .name = "paid", .member = &PaymentSplitModel::paid, .key = "paid", .read = Read::Default, .def = {.boolean = false}},
        {.property = 6, .uid = 0x4069DC9202B690ACULL, .name = "ticket_id", .member = &PaymentSplitModel::ticket_id, .key = "ticket_id", .read = Read::Required, .flags = FlagIndexHash, .index = {38, 0x4D8588F835E1D3A6ULL}},
    },
    &PaymentSplitModel::id)

PaymentSplitModel PaymentSplitModel::fromJson(const Json &json)
{
    PaymentSplitModel record;
    fieldTable().read(json, &record);
    // Not stored, so not in the table; last in both forms.
    record.selected = JsonReader(json).reqBool("selected");
    return record;
}

Json PaymentSplitModel::toJson() const
{
    Json j = fieldTable().write(this);
    j["selected"] = selected;
    return j;
}
