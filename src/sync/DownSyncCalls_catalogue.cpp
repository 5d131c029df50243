// The catalogue's per-entity down-syncs.
#include "sync/DownSyncRun.h"

#include "shell/Constants.h"

KOVRA_DOWNSYNC(categoryDownSync, CategoryModel, &DatabaseController::insertCategory, EndpointPath::CATEGORY_API, "CATEGORY_TIME")
KOVRA_DOWNSYNC(subcategoryDownSync, SubCategoryModel, &DatabaseController::insertSubCategory, EndpointPath::SUBCATEGORY_API, "SUBCATEGORY_TIME")
KOVRA_DOWNSYNC(modifierDownSync, ModifiersRoot, &DatabaseController::insertOrUpdateModifier, EndpointPath::MODIFIER_API, "MODIFIER_TIME")
KOVRA_DOWNSYNC(modifierCategoryDownSync, ModifiersCategoryRoot, &DatabaseController::insertOrUpdateModifierCategory,
    EndpointPath::MODIFIER_CATEGORY_API, "MODIFIERCATEGORY_TIME")
KOVRA_DOWNSYNC(productModifierDownSync, ProductModifierMapping, &DatabaseController::insertOrUpdateProductModifier,
    EndpointPath::PRODUCT_MODIFIER_API, "PRODUCTMODIFIER_TIME")
KOVRA_DOWNSYNC(voidReasonDownSync, VoidReasonResponseRoot, &DatabaseController::insertOrUpdateVoidReason, EndpointPath::VOID_REASON_API, "VOIDREASON_TIME")
KOVRA_DOWNSYNC(priceTagDownSync, PriceTagResponseRoot, &DatabaseController::insertOrUpdatePriceTag, EndpointPath::PRICETAG_API, "PRICETAG_TIME")
KOVRA_DOWNSYNC(productPriceTagDownSync, ProductPriceTagRoot, &DatabaseController::insertOrUpdateProductPriceTAg, EndpointPath::PRODUCTPRICETAG_API,
    "PRODUCTPRICETAG_TIME")
KOVRA_DOWNSYNC(modifiersToProductDirectMapping, ProductModifierDirectMapping,
    &DatabaseController::insertOrUpdateProductModifierDirectMapping, EndpointPath::MODIFIER_DIRECT_MAPPING_SYNC,
    "PRODUC_MODIFIER_DIRECT_MAPPING_TIME")
KOVRA_DOWNSYNC(modCatNewDownSync, ProModiCat, &DatabaseController::insertOrUpdateModCatNew, EndpointPath::PRO_MOD_MAP_NEW, "MODCATNEW_TIME")
KOVRA_DOWNSYNC(sizeDownSync, SizesResponseRoot, &DatabaseController::insertOrUpdateSize, EndpointPath::PRODUCTSIZE_API, "PRODUCTSIZE_TIME")
KOVRA_DOWNSYNC(discountDownSync, DiscountResponseRoot, &DatabaseController::insertOrUpdateDiscounts, EndpointPath::DISCOUNT_SYNC, "DISCOUNT_TIME")
KOVRA_DOWNSYNC(promosDownSync, Promotions, &DatabaseController::insertPromotions, EndpointPath::PROMO_API, "PROMO_TIME")
KOVRA_DOWNSYNC(promosRulsDownSync, PromotionRules, &DatabaseController::insertPromotionRules, EndpointPath::PROMOS_RULES_API,
    "PROMOS_RULES_TIME")
KOVRA_DOWNSYNC(comboDownSync, Combos, &DatabaseController::insertOrUpdateCombo, EndpointPath::DOWN_SYNC_COMBO_CORE, "COMBO_CORE_TIME")
KOVRA_DOWNSYNC(comboProd, ComboProductMapping, &DatabaseController::insertOrUpdateComboProduct, EndpointPath::DOWN_SYNC_COMBO_PROD, "COMBO_PROD_TIME")
KOVRA_DOWNSYNC(comboGroupDownSync, ComboGroup, &DatabaseController::insertOrUpdateComboGroup, EndpointPath::COMBO_GROUP_GET,
    "COMBO_GROUP_TIME", false, nullptr, true)
KOVRA_DOWNSYNC(comboGroupProducts, ComboGroupProducts, &DatabaseController::insertOrUpdateComboGroupProducts,
    EndpointPath::COMBO_GROUP_PRODUCTS_GET, "COMBO_GROUP_PRODUCTS_TIME")
KOVRA_DOWNSYNC(quickNoteDownSync, QucikNote, &DatabaseController::insertquickNote, EndpointPath::QUICK_NOTE, "QUIKNOTE_TIME")
KOVRA_DOWNSYNC(comboProductsMappingDownSync, ProductsCombo, &DatabaseController::insertOrUpdateComboProductsMapping,
    EndpointPath::DOWN_SYNC_COMBO_PRODUCT_MAPPING, "PRODUCT_COMBO_MAPPING_TIME")
KOVRA_DOWNSYNC(categoryAvailablityDownSync, CategoryAvailablity, &DatabaseController::insertCategoryAvalability, EndpointPath::CATEGORY_AVAILABILITY,
    "CATEGORY_AVAILABILITY_TIME", true)
KOVRA_DOWNSYNC(excludedModifiersDownSync, SizeExcludedModifiers, &DatabaseController::insertExcludedModifiers,
    EndpointPath::SIZE_EXCLUDED_MODIFIERS_SYNC, "EXLCUDED_SIZE_TIME")
KOVRA_DOWNSYNC(productTags, ProductTags, &DatabaseController::productTags, EndpointPath::PRODUCT_TAG, "PRODUCT_TAG_TIME")
KOVRA_DOWNSYNC(filesDownSync, FilesRoot, &DatabaseController::insertOrUpdateFiles, EndpointPath::FILES_API, "FILES_TIME")
KOVRA_DOWNSYNC(dataExclusionDownSync, DataExclusions, &DatabaseController::insertDataExclusionObjects, EndpointPath::DATA_EXCLUSION_SYNC,
    "DATA_EXCLUSION_TIME")
