#include "data/StoreModel.h"

#include "catalogue/CategoryAvailability.h"
#include "catalogue/CategoryObject.h"
#include "catalogue/ComboCategoryGroupingObject.h"
#include "catalogue/ComboCategoryObject.h"
#include "catalogue/ComboGroupObject.h"
#include "catalogue/ComboGroupProductObject.h"
#include "catalogue/ComboObject.h"
#include "catalogue/ComboProductMappingObject.h"
#include "catalogue/DataExlusionObject.h"
#include "catalogue/DiscountObject.h"
#include "catalogue/ModifierCategoryObject.h"
#include "catalogue/ModifiersObject.h"
#include "catalogue/PriceTagObject.h"
#include "catalogue/ProModiCatObject.h"
#include "catalogue/ProductModifierDirectMappingObject.h"
#include "catalogue/ProductModifierObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/ProductPriceTagObject.h"
#include "catalogue/ProductTagObject.h"
#include "catalogue/ProductsComboObject.h"
#include "catalogue/PromotionRulesObject.h"
#include "catalogue/PromotionsObject.h"
#include "catalogue/QuickNoteRoot.h"
#include "catalogue/SizeExcludedModifiersObject.h"
#include "catalogue/SizesObject.h"
#include "catalogue/SubCategoryObject.h"
#include "catalogue/SurchargeObject.h"
#include "sales/CustomerObject.h"
#include "sales/CustomerPromotions.h"
#include "sales/DrawerObject.h"
#include "sales/MembershipModel.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/PaymentSplitModel.h"
#include "sales/PaymentTypeObject.h"
#include "sales/TableBookingObject.h"
#include "sales/TicketsObject.h"
#include "sales/VoidReasonObject.h"
#include "sales/WalletPoint.h"
#include "sales/windcaveDataStore.h"
#include "store/AttendanceObject.h"
#include "store/FilesObject.h"
#include "store/LoggerModel.h"
#include "store/PrinterObject.h"
#include "store/RolesObject.h"
#include "store/SelfKioskImage.h"
#include "store/StaffObject.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"

using namespace objectstore;

const std::vector<const EntityDef *> &_entities()
{
    static const std::vector<const EntityDef *> entities{
        CategoryObject::binding().entity,
        SurchargeObject::binding().entity,
        CustomerPromotions::binding().entity,
        ProductObject::binding().entity,
        DrawerObject::binding().entity,
        StaffObject::binding().entity,
        RolesObject::binding().entity,
        DiscountObject::binding().entity,
        FilesObject::binding().entity,
        QuickNoteRoot::binding().entity,
        SelfKioskImage::binding().entity,
        CustomerObject::binding().entity,
        PaymentTypeObject::binding().entity,
        TicketsObject::binding().entity,
        SubCategoryObject::binding().entity,
        TableModelObject::binding().entity,
        TableGroupObject::binding().entity,
        VoidReasonObject::binding().entity,
        OrderObject::binding().entity,
        PaymentRecordObject::binding().entity,
        AttendanceObject::binding().entity,
        DataExlusionObject::binding().entity,
        OrderModifierObject::binding().entity,
        MembershipModel::binding().entity,
        WalletPoint::binding().entity,
        PaymentSplitModel::binding().entity,
        TableBookingObject::binding().entity,
        SizesObject::binding().entity,
        PriceTagObject::binding().entity,
        ProductTagObject::binding().entity,
        PrinterObject::binding().entity,
        ModifiersObject::binding().entity,
        CategoryAvailability::binding().entity,
        ProductPriceTagObject::binding().entity,
        SizeExcludedModifiersObject::binding().entity,
        ModifierCategoryObject::binding().entity,
        ProModiCatObject::binding().entity,
        ProductModifierObject::binding().entity,
        ProductsComboObject::binding().entity,
        ComboObject::binding().entity,
        ProductModifierDirectMappingObject::binding().entity,
        PromotionsObject::binding().entity,
        ComboCategoryObject::binding().entity,
        ComboGroupProductObject::binding().entity,
        PromotionRulesObject::binding().entity,
        ComboCategoryGroupingObject::binding().entity,
        ComboGroupObject::binding().entity,
        ComboProductMappingObject::binding().entity,
        windcaveDataStore::binding().entity,
        LoggerModel::binding().entity,
    };
    return entities;
}

ModelDef getModelDefinition()
{
    ModelDef model;
    model.entities = _entities();
    model.lastEntity = {101, 385571269417365699ULL};
    model.lastIndex = {53, 4781602998638971603ULL};
    // Made at build time from every query handle in the program.
    static const std::vector<QueriedProperty> queried{
#include "QueriedProperties.inc"
    };
    model.queried = queried;
    return model;
}
