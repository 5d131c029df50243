// The catalogue's per-entity down-syncs.
#include "sync/DownSyncRun.h"

#include "shell/Constants.h"

KOVRA_DOWNSYNC(categoryDownSync, CategoryModel, &DownloadStore::insertCategory, EndpointPath::CATEGORY_API, "CATEGORY_TIME")
KOVRA_DOWNSYNC(subcategoryDownSync, SubCategoryModel, &DownloadStore::insertSubCategory, EndpointPath::SUBCATEGORY_API, "SUBCATEGORY_TIME")
KOVRA_DOWNSYNC(modifierDownSync, ModifiersRoot, &DownloadStore::insertOrUpdateModifier, EndpointPath::MODIFIER_API, "MODIFIER_TIME")
KOVRA_DOWNSYNC(modifierCategoryDownSync, ModifiersCategoryRoot, &DownloadStore::insertOrUpdateModifierCategory,
    EndpointPath::MODIFIER_CATEGORY_API, "MODIFIERCATEGORY_TIME")
KOVRA_DOWNSYNC(productModifierDownSync, ProductModifierMapping, &DownloadStore::insertOrUpdateProductModifier,
    EndpointPath::PRODUCT_MODIFIER_API, "PRODUCTMODIFIER_TIME")
KOVRA_DOWNSYNC(voidReasonDownSync, VoidReasonResponseRoot, &DownloadStore::insertOrUpdateVoidReason, EndpointPath::VOID_REASON_API, "VOIDREASON_TIME")
KOVRA_DOWNSYNC(priceTagDownSync, PriceTagResponseRoot, &DownloadStore::insertOrUpdatePriceTag, EndpointPath::PRICETAG_API, "PRICETAG_TIME")
KOVRA_DOWNSYNC(productPriceTagDownSync, ProductPriceTagRoot, &DownloadStore::insertOrUpdateProductPriceTAg, EndpointPath::PRODUCTPRICETAG_API,
    "PRODUCTPRICETAG_TIME")
KOVRA_DOWNSYNC(modifiersToProductDirectMapping, ProductModifierDirectMapping,
    &DownloadStore::insertOrUpdateProductModifierDirectMapping, EndpointPath::MODIFIER_DIRECT_MAPPING_SYNC,
    "PRODUC_MODIFIER_DIRECT_MAPPING_TIME")
KOVRA_DOWNSYNC(modCatNewDownSync, ProModiCat, &DownloadStore::insertOrUpdateModCatNew, EndpointPath::PRO_MOD_MAP_NEW, "MODCATNEW_TIME")
KOVRA_DOWNSYNC(sizeDownSync, SizesResponseRoot, &DownloadStore::insertOrUpdateSize, EndpointPath::PRODUCTSIZE_API, "PRODUCTSIZE_TIME")
KOVRA_DOWNSYNC(discountDownSync, DiscountResponseRoot, &DownloadStore::insertOrUpdateDiscounts, EndpointPath::DISCOUNT_SYNC, "DISCOUNT_TIME")
KOVRA_DOWNSYNC(promosDownSync, Promotions, &DownloadStore::insertPromotions, EndpointPath::PROMO_API, "PROMO_TIME")
KOVRA_DOWNSYNC(promosRulsDownSync, PromotionRules, &DownloadStore::insertPromotionRules, EndpointPath::PROMOS_RULES_API,
    "PROMOS_RULES_TIME")
KOVRA_DOWNSYNC(comboDownSync, Combos, &DownloadStore::insertOrUpdateCombo, EndpointPath::DOWN_SYNC_COMBO_CORE, "COMBO_CORE_TIME")
KOVRA_DOWNSYNC(comboProd, ComboProductMapping, &DownloadStore::insertOrUpdateComboProduct, EndpointPath::DOWN_SYNC_COMBO_PROD, "COMBO_PROD_TIME")
KOVRA_DOWNSYNC(comboGroupDownSync, ComboGroup, &DownloadStore::insertOrUpdateComboGroup, EndpointPath::COMBO_GROUP_GET,
    "COMBO_GROUP_TIME", false, nullptr, true)
KOVRA_DOWNSYNC(comboGroupProducts, ComboGroupProducts, &DownloadStore::insertOrUpdateComboGroupProducts,
    EndpointPath::COMBO_GROUP_PRODUCTS_GET, "COMBO_GROUP_PRODUCTS_TIME")
KOVRA_DOWNSYNC(quickNoteDownSync, QucikNote, &DownloadStore::insertquickNote, EndpointPath::QUICK_NOTE, "QUIKNOTE_TIME")
KOVRA_DOWNSYNC(comboProductsMappingDownSync, ProductsCombo, &DownloadStore::insertOrUpdateComboProductsMapping,
    EndpointPath::DOWN_SYNC_COMBO_PRODUCT_MAPPING, "PRODUCT_COMBO_MAPPING_TIME")
KOVRA_DOWNSYNC(categoryAvailablityDownSync, CategoryAvailablity, &DownloadStore::insertCategoryAvalability, EndpointPath::CATEGORY_AVAILABILITY,
    "CATEGORY_AVAILABILITY_TIME", true)
KOVRA_DOWNSYNC(excludedModifiersDownSync, SizeExcludedModifiers, &DownloadStore::insertExcludedModifiers,
    EndpointPath::SIZE_EXCLUDED_MODIFIERS_SYNC, "EXLCUDED_SIZE_TIME")
KOVRA_DOWNSYNC(productTags, ProductTags, &DownloadStore::productTags, EndpointPath::PRODUCT_TAG, "PRODUCT_TAG_TIME")
KOVRA_DOWNSYNC(filesDownSync, FilesRoot, &DownloadStore::insertOrUpdateFiles, EndpointPath::FILES_API, "FILES_TIME")
KOVRA_DOWNSYNC(dataExclusionDownSync, DataExclusions, &DownloadStore::insertDataExclusionObjects, EndpointPath::DATA_EXCLUSION_SYNC,
    "DATA_EXCLUSION_TIME")
