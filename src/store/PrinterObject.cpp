#include "store/PrinterObject.h"

using namespace objectstore;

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
