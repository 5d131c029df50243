#include "store/PrinterObject.h"

#include "store/RecordFields.h"

using namespace objectstore;
using namespace recordfields;

namespace {
// Older back offices send no "printer_id": the printer is its own id.
void readPrinterId(const JsonReader &r, PrinterObject &p)
{
    p.printerId = r.has("printer_id") ? r.optInt("printer_id") : r.optInt("id");
}
}  // namespace

// JSON order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(PrinterObject, IdUid{82, 0x4A9ADED6EFDCBE48ULL}, "PrinterObject",
    {
        {.property = 1, .uid = 0x416A62FD80A61D04ULL, .name = "id", .member = &PrinterObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x4FDD7336F5E34016ULL, .name = "terminalId", .member = &PrinterObject::terminalId, .key = "terminalId", .read = Read::Required},
        {.property = 3, .uid = 0x4AF161A9E86C4444ULL, .name = "userId", .member = &PrinterObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 4, .uid = 0x4D6310777F7D3E47ULL, .name = "printerName", .member = &PrinterObject::printerName, .key = "printerName", .read = Read::Required},
        {.property = 5, .uid = 0x49D50192E6C0D430ULL, .name = "printerType", .member = &PrinterObject::printerType, .key = "printerType", .read = Read::Required},
        {.property = 6, .uid = 0x45CE99431130AF48ULL, .name = "ipAddress", .member = &PrinterObject::ipAddress, .key = "ipAddress", .read = Read::Required},
        {.property = 7, .uid = 0x4E1FA59CDFB78A27ULL, .name = "portNum", .member = &PrinterObject::portNum, .key = "portNum", .read = Read::Optional},
        {.property = 8, .uid = 0x4CFEC984EA4A3014ULL, .name = "associatedCategory", .member = &PrinterObject::associatedCategory, .key = "associatedCategory", .read = Read::Optional},
        {.property = 9, .uid = 0x409DB17FC0B41C59ULL, .name = "header", .member = &PrinterObject::header, .key = "header", .read = Read::Required},
        {.property = 10, .uid = 0x49F6764572710702ULL, .name = "topLogo", .member = &PrinterObject::topLogo, .key = "topLogo", .read = Read::Optional},
        {.property = 11, .uid = 0x4E214AB8642C0BD3ULL, .name = "bottomLogo", .member = &PrinterObject::bottomLogo, .key = "bottomLogo", .read = Read::Optional},
        {.property = 12, .uid = 0x465B27651E01AF74ULL, .name = "footer", .member = &PrinterObject::footer, .key = "footer", .read = Read::Required},
        {.property = 13, .uid = 0x4C18745F38BCD0FFULL, .name = "font", .member = &PrinterObject::font, .key = "font", .read = Read::Required},
        {.property = 14, .uid = 0x4A5F7CCFB62B4529ULL, .name = "copies", .member = &PrinterObject::copies, .key = "copies", .read = Read::Required},
        {.property = 17, .uid = 0x40FB35C5BFCE067FULL, .name = "margintop", .member = &PrinterObject::margintop, .key = "margintop", .read = Read::Required},
        {.property = 23, .uid = 0x462D4859095FA6E2ULL, .name = "splitPrint", .member = &PrinterObject::splitPrint, .key = "split_print", .read = Read::Required},
        {.property = 18, .uid = 0x44F75D09B671538EULL, .name = "marginbottom", .member = &PrinterObject::marginbottom, .key = "marginbottom", .read = Read::Required},
        {.property = 19, .uid = 0x440346B47112E66FULL, .name = "marginleft", .member = &PrinterObject::marginleft, .key = "marginleft", .read = Read::Required},
        {.property = 20, .uid = 0x47CAA9692A5E3DD7ULL, .name = "marginright", .member = &PrinterObject::marginright, .key = "marginright", .read = Read::Required},
        {.property = 21, .uid = 0x4098ADAD62979792ULL, .name = "barCodeVisibility", .member = &PrinterObject::barCodeVisibility, .key = "barCodeVisibility", .read = Read::Required},
        {.property = 24, .uid = 0x49E206B7D1071113ULL, .name = "orderTypeVisibility", .member = &PrinterObject::orderTypeVisibility, .key = "orderTypeVisibility", .read = Read::Required},
        {.property = 25, .uid = 0x438229013E61EA75ULL, .name = "customerDetailsVisibility", .member = &PrinterObject::customerDetailsVisibility, .key = "customerDetailsVisibility", .read = Read::Required},
        {.property = 26, .uid = 0x4A9DC8C3910416EBULL, .name = "orderNumberVisibility", .member = &PrinterObject::orderNumberVisibility, .key = "orderNumberVisibility", .read = Read::Required},
        {.property = 27, .uid = 0x4447697B4E5DB206ULL, .name = "invoiceNumberVisibility", .member = &PrinterObject::invoiceNumberVisibility, .key = "invoiceNumberVisibility", .read = Read::Required},
        {.property = 28, .uid = 0x4B45C855E8F11059ULL, .name = "timeVisibility", .member = &PrinterObject::timeVisibility, .key = "timeVisibility", .read = Read::Required},
        {.property = 29, .uid = 0x4C2DC8F4278850A1ULL, .name = "openDrawer", .member = &PrinterObject::openDrawer, .key = "openDrawer", .read = Read::Required},
        {.property = 30, .uid = 0x4268DADD1155E953ULL, .name = "createdAt", .member = &PrinterObject::createdAt, .key = "created_at", .read = Read::Optional},
        {.property = 31, .uid = 0x49D2336E269791C8ULL, .name = "updatedAt", .member = &PrinterObject::updatedAt, .key = "updated_at", .read = Read::Optional},
        {.property = 32, .uid = 0x48B0AAD0653E48E3ULL, .name = "printerId", .member = &PrinterObject::printerId, .key = "printer_id", .read = Read::Hook, .flags = FlagUnique | FlagIndexed | FlagUniqueOnConflictReplace, .index = {42, 0x45AE613A94AB0B78ULL}, .readWith = &readPrinterId},
        {.property = 33, .uid = 0x4C0465CB0C298195ULL, .name = "isDelete", .member = &PrinterObject::isDelete, .key = "is_delete", .read = Read::Required},
        {.property = 34, .uid = 0x4B57820406E7BD1BULL, .name = "relayServer", .member = &PrinterObject::relayServer, .key = "relayServer", .read = Read::Required},
        {.property = 35, .uid = 0x4646E6BDC0EDD6AFULL, .name = "enable", .member = &PrinterObject::enable, .key = "enable", .read = Read::Required},
        {.property = 36, .uid = 0x4F05A66F8A17C1A4ULL, .name = "departmentWidth", .member = &PrinterObject::departmentWidth, .key = "department_width", .read = Read::Required},
        {.property = 37, .uid = 0x43906DE9CC86900DULL, .name = "departmentHeight", .member = &PrinterObject::departmentHeight, .key = "department_height", .read = Read::Required},
        {.property = 38, .uid = 0x47DE1B6CB8CE4667ULL, .name = "customerNameWidth", .member = &PrinterObject::customerNameWidth, .key = "customer_name_width", .read = Read::Required},
        {.property = 39, .uid = 0x49824B9FDA2687EEULL, .name = "customerNameHeight", .member = &PrinterObject::customerNameHeight, .key = "customer_name_height", .read = Read::Required},
        {.property = 40, .uid = 0x4841111E70BBAE07ULL, .name = "itemWidth", .member = &PrinterObject::itemWidth, .key = "item_width", .read = Read::Required},
        {.property = 41, .uid = 0x4220098E976ABBB2ULL, .name = "itemHeight", .member = &PrinterObject::itemHeight, .key = "item_height", .read = Read::Required},
        {.property = 42, .uid = 0x40F783877B8FED77ULL, .name = "subItemWidth", .member = &PrinterObject::subItemWidth, .key = "sub_item_width", .read = Read::Required},
        {.property = 43, .uid = 0x4D9FEC859FA5517CULL, .name = "subItemHeight", .member = &PrinterObject::subItemHeight, .key = "sub_item_height", .read = Read::Required},
        {.property = 44, .uid = 0x46C4AF75463C8DDDULL, .name = "departmentVisibility", .member = &PrinterObject::departmentVisibility, .key = "departmentVisibility", .read = Read::Required},
        {.property = 45, .uid = 0x4674FE196C74FA35ULL, .name = "isSync", .member = &PrinterObject::isSync, .key = "is_sync", .read = Read::Default, .def = {.integer = 1}},
        {.property = 22, .uid = 0x4CCF661EA7A520E4ULL, .name = "beep", .member = &PrinterObject::beep, .key = "beep", .read = Read::Optional},
        {.property = 16, .uid = 0x48BD5B670B1DE867ULL, .name = "relayPort", .member = &PrinterObject::relayPort, .key = "relay_port", .read = Read::Optional},
        {.property = 15, .uid = 0x48CA3130917BCF18ULL, .name = "relayIp", .member = &PrinterObject::relayIp, .key = "relay_ip", .read = Read::Optional},
        {.property = 46, .uid = 0x46B025892960D525ULL, .name = "printerMech", .member = &PrinterObject::printerMech, .key = "printerMech", .read = Read::Required},
        {.property = 47, .uid = 0x45638A26645AD79AULL, .name = "meta_data", .member = &PrinterObject::meta_data, .key = "meta_data", .read = Read::JsonText, .write = Write::Decoded, .def = {.text = "null"}},
    },
    &PrinterObject::id)

PrinterObject PrinterObject::fromJson(const Json &json)
{
    PrinterObject record;
    fieldTable().read(json, &record);
    return record;
}

Json PrinterObject::toJson() const { return fieldTable().write(this); }

PrinterObject PrinterObject::copyWith(const Changes &changes) const
{
    PrinterObject copy = *this;
    if (changes.id) copy.id = *changes.id;
    if (changes.associatedCategory) copy.associatedCategory = *changes.associatedCategory;
    if (changes.isDelete) copy.isDelete = *changes.isDelete;
    if (changes.isSync) copy.isSync = *changes.isSync;
    return copy;
}
