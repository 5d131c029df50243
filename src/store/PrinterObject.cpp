#include "store/PrinterObject.h"

using namespace objectstore;

PrinterObject PrinterObject::fromJson(const Json &json)
{
    const JsonReader r(json);
    PrinterObject p;
    p.id = r.reqInt("id");
    p.terminalId = r.reqInt("terminalId");
    p.userId = r.reqInt("user_id");
    p.printerName = r.reqText("printerName");
    p.printerType = r.reqText("printerType");
    p.ipAddress = r.reqText("ipAddress");
    p.portNum = r.optText("portNum");
    p.associatedCategory = r.optText("associatedCategory");
    p.header = r.reqText("header");
    p.topLogo = r.optText("topLogo");
    p.bottomLogo = r.optText("bottomLogo");
    p.footer = r.reqText("footer");
    p.font = r.reqText("font");
    p.copies = r.reqText("copies");
    p.relayIp = r.optText("relay_ip");
    p.relayPort = r.optText("relay_port");
    p.margintop = r.reqText("margintop");
    p.marginbottom = r.reqText("marginbottom");
    p.marginleft = r.reqText("marginleft");
    p.marginright = r.reqText("marginright");
    p.barCodeVisibility = r.reqBool("barCodeVisibility");
    p.beep = r.optBool("beep");
    p.splitPrint = r.reqBool("split_print");
    p.orderTypeVisibility = r.reqBool("orderTypeVisibility");
    p.customerDetailsVisibility = r.reqBool("customerDetailsVisibility");
    p.orderNumberVisibility = r.reqBool("orderNumberVisibility");
    p.invoiceNumberVisibility = r.reqBool("invoiceNumberVisibility");
    p.timeVisibility = r.reqBool("timeVisibility");
    p.openDrawer = r.reqBool("openDrawer");
    p.createdAt = r.optText("created_at");
    p.updatedAt = r.optText("updated_at");
    p.printerId = r.has("printer_id") ? r.optInt("printer_id") : r.optInt("id");
    p.isDelete = r.reqBool("is_delete");
    p.relayServer = r.reqBool("relayServer");
    p.enable = r.reqBool("enable");
    p.departmentWidth = r.reqText("department_width");
    p.departmentHeight = r.reqText("department_height");
    p.customerNameWidth = r.reqText("customer_name_width");
    p.customerNameHeight = r.reqText("customer_name_height");
    p.itemWidth = r.reqText("item_width");
    p.itemHeight = r.reqText("item_height");
    p.subItemWidth = r.reqText("sub_item_width");
    p.subItemHeight = r.reqText("sub_item_height");
    p.departmentVisibility = r.reqBool("departmentVisibility");
    p.isSync = r.intOr("is_sync", 1);
    p.printerMech = r.reqText("printerMech");
    p.meta_data = r.jsonText("meta_data");
    return p;
}

Json PrinterObject::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    j["terminalId"] = terminalId;
    j["user_id"] = userId;
    j["printerName"] = printerName;
    j["printerType"] = printerType;
    j["ipAddress"] = ipAddress;
    j["portNum"] = portNum;
    j["associatedCategory"] = associatedCategory;
    j["header"] = header;
    j["topLogo"] = topLogo;
    j["bottomLogo"] = bottomLogo;
    j["footer"] = footer;
    j["font"] = font;
    j["copies"] = copies;
    j["margintop"] = margintop;
    j["split_print"] = splitPrint;
    j["marginbottom"] = marginbottom;
    j["marginleft"] = marginleft;
    j["marginright"] = marginright;
    j["barCodeVisibility"] = barCodeVisibility;
    j["orderTypeVisibility"] = orderTypeVisibility;
    j["customerDetailsVisibility"] = customerDetailsVisibility;
    j["orderNumberVisibility"] = orderNumberVisibility;
    j["invoiceNumberVisibility"] = invoiceNumberVisibility;
    j["timeVisibility"] = timeVisibility;
    j["openDrawer"] = openDrawer;
    j["created_at"] = createdAt;
    j["updated_at"] = updatedAt;
    j["printer_id"] = printerId;
    j["is_delete"] = isDelete;
    j["relayServer"] = relayServer;
    j["enable"] = enable;
    j["department_width"] = departmentWidth;
    j["department_height"] = departmentHeight;
    j["customer_name_width"] = customerNameWidth;
    j["customer_name_height"] = customerNameHeight;
    j["item_width"] = itemWidth;
    j["item_height"] = itemHeight;
    j["sub_item_width"] = subItemWidth;
    j["sub_item_height"] = subItemHeight;
    j["departmentVisibility"] = departmentVisibility;
    j["is_sync"] = isSync;
    j["beep"] = beep;
    j["relay_port"] = relayPort;
    j["relay_ip"] = relayIp;
    j["printerMech"] = printerMech;
    j["meta_data"] = meta_data ? jsonDecode(*meta_data, "meta_data") : Json(nullptr);
    return j;
}

PrinterObject PrinterObject::copyWith(const Changes &changes) const
{
    PrinterObject copy = *this;
    if (changes.id) copy.id = *changes.id;
    if (changes.associatedCategory) copy.associatedCategory = *changes.associatedCategory;
    if (changes.isDelete) copy.isDelete = *changes.isDelete;
    if (changes.isSync) copy.isSync = *changes.isSync;
    return copy;
}

const EntityBinding<PrinterObject> &PrinterObject::binding()
{
    static const EntityDef entity{
        {82, 0x4A9ADED6EFDCBE48ULL},
        "PrinterObject",
        {47, 0x45638A26645AD79AULL},
        {
            {{1, 0x416A62FD80A61D04ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x4FDD7336F5E34016ULL}, "terminalId", PropertyType::Long, 0, {}, false},
            {{3, 0x4AF161A9E86C4444ULL}, "userId", PropertyType::Long, 0, {}, false},
            {{4, 0x4D6310777F7D3E47ULL}, "printerName", PropertyType::String, 0, {}, false},
            {{5, 0x49D50192E6C0D430ULL}, "printerType", PropertyType::String, 0, {}, false},
            {{6, 0x45CE99431130AF48ULL}, "ipAddress", PropertyType::String, 0, {}, false},
            {{7, 0x4E1FA59CDFB78A27ULL}, "portNum", PropertyType::String, 0, {}, true},
            {{8, 0x4CFEC984EA4A3014ULL}, "associatedCategory", PropertyType::String, 0, {}, true},
            {{9, 0x409DB17FC0B41C59ULL}, "header", PropertyType::String, 0, {}, false},
            {{10, 0x49F6764572710702ULL}, "topLogo", PropertyType::String, 0, {}, true},
            {{11, 0x4E214AB8642C0BD3ULL}, "bottomLogo", PropertyType::String, 0, {}, true},
            {{12, 0x465B27651E01AF74ULL}, "footer", PropertyType::String, 0, {}, false},
            {{13, 0x4C18745F38BCD0FFULL}, "font", PropertyType::String, 0, {}, false},
            {{14, 0x4A5F7CCFB62B4529ULL}, "copies", PropertyType::String, 0, {}, false},
            {{15, 0x48CA3130917BCF18ULL}, "relayIp", PropertyType::String, 0, {}, true},
            {{16, 0x48BD5B670B1DE867ULL}, "relayPort", PropertyType::String, 0, {}, true},
            {{17, 0x40FB35C5BFCE067FULL}, "margintop", PropertyType::String, 0, {}, false},
            {{18, 0x44F75D09B671538EULL}, "marginbottom", PropertyType::String, 0, {}, false},
            {{19, 0x440346B47112E66FULL}, "marginleft", PropertyType::String, 0, {}, false},
            {{20, 0x47CAA9692A5E3DD7ULL}, "marginright", PropertyType::String, 0, {}, false},
            {{21, 0x4098ADAD62979792ULL}, "barCodeVisibility", PropertyType::Bool, 0, {}, false},
            {{22, 0x4CCF661EA7A520E4ULL}, "beep", PropertyType::Bool, 0, {}, true},
            {{23, 0x462D4859095FA6E2ULL}, "splitPrint", PropertyType::Bool, 0, {}, false},
            {{24, 0x49E206B7D1071113ULL}, "orderTypeVisibility", PropertyType::Bool, 0, {}, false},
            {{25, 0x438229013E61EA75ULL}, "customerDetailsVisibility", PropertyType::Bool, 0, {}, false},
            {{26, 0x4A9DC8C3910416EBULL}, "orderNumberVisibility", PropertyType::Bool, 0, {}, false},
            {{27, 0x4447697B4E5DB206ULL}, "invoiceNumberVisibility", PropertyType::Bool, 0, {}, false},
            {{28, 0x4B45C855E8F11059ULL}, "timeVisibility", PropertyType::Bool, 0, {}, false},
            {{29, 0x4C2DC8F4278850A1ULL}, "openDrawer", PropertyType::Bool, 0, {}, false},
            {{30, 0x4268DADD1155E953ULL}, "createdAt", PropertyType::String, 0, {}, true},
            {{31, 0x49D2336E269791C8ULL}, "updatedAt", PropertyType::String, 0, {}, true},
            {{32, 0x48B0AAD0653E48E3ULL}, "printerId", PropertyType::Long, FlagUnique | FlagIndexed | FlagUniqueOnConflictReplace, {42, 0x45AE613A94AB0B78ULL}, true},
            {{33, 0x4C0465CB0C298195ULL}, "isDelete", PropertyType::Bool, 0, {}, false},
            {{34, 0x4B57820406E7BD1BULL}, "relayServer", PropertyType::Bool, 0, {}, false},
            {{35, 0x4646E6BDC0EDD6AFULL}, "enable", PropertyType::Bool, 0, {}, false},
            {{36, 0x4F05A66F8A17C1A4ULL}, "departmentWidth", PropertyType::String, 0, {}, false},
            {{37, 0x43906DE9CC86900DULL}, "departmentHeight", PropertyType::String, 0, {}, false},
            {{38, 0x47DE1B6CB8CE4667ULL}, "customerNameWidth", PropertyType::String, 0, {}, false},
            {{39, 0x49824B9FDA2687EEULL}, "customerNameHeight", PropertyType::String, 0, {}, false},
            {{40, 0x4841111E70BBAE07ULL}, "itemWidth", PropertyType::String, 0, {}, false},
            {{41, 0x4220098E976ABBB2ULL}, "itemHeight", PropertyType::String, 0, {}, false},
            {{42, 0x40F783877B8FED77ULL}, "subItemWidth", PropertyType::String, 0, {}, false},
            {{43, 0x4D9FEC859FA5517CULL}, "subItemHeight", PropertyType::String, 0, {}, false},
            {{44, 0x46C4AF75463C8DDDULL}, "departmentVisibility", PropertyType::Bool, 0, {}, false},
            {{45, 0x4674FE196C74FA35ULL}, "isSync", PropertyType::Long, 0, {}, false},
            {{46, 0x46B025892960D525ULL}, "printerMech", PropertyType::String, 0, {}, false},
            {{47, 0x45638A26645AD79AULL}, "meta_data", PropertyType::String, 0, {}, true},
        }};
    using T = PrinterObject;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::terminalId, &T::userId, &T::printerName, &T::printerType, &T::ipAddress,
            &T::portNum, &T::associatedCategory, &T::header, &T::topLogo, &T::bottomLogo,
            &T::footer, &T::font, &T::copies, &T::relayIp, &T::relayPort, &T::margintop,
            &T::marginbottom, &T::marginleft, &T::marginright, &T::barCodeVisibility, &T::beep,
            &T::splitPrint, &T::orderTypeVisibility, &T::customerDetailsVisibility,
            &T::orderNumberVisibility, &T::invoiceNumberVisibility, &T::timeVisibility,
            &T::openDrawer, &T::createdAt, &T::updatedAt, &T::printerId, &T::isDelete,
            &T::relayServer, &T::enable, &T::departmentWidth, &T::departmentHeight,
            &T::customerNameWidth, &T::customerNameHeight, &T::itemWidth, &T::itemHeight,
            &T::subItemWidth, &T::subItemHeight, &T::departmentVisibility, &T::isSync,
            &T::printerMech, &T::meta_data,
        },
        &T::id};
    return binding;
}
