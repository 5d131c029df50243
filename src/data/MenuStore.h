#pragma once
// The menu and catalogue for order entry: categories, products, sizes,
// modifiers, combos, promotions, price tags, and the lookups of catalogue,
// venue and floor records.
// Defined in data/MenuStore_*.cpp.
#include "data/StoreKind.h"

class MenuStore : public StoreKind {
public:
    using StoreKind::StoreKind;

    // --- menu queries --------------------------------------------------------------
    // The till's category bar (live, not excluded, by position with none as
    // 999) or, with selfkiosk, the kiosk's: also shown on the menu and open now.
    // A kiosk window is a UTC time of day turned local with the zone's offset
    // on the current date, may pass midnight, and a row that does not read as
    // "HH:mm:ss" is skipped (and logged) as if absent.
    std::vector<CategoryObject> getAllCategory(bool selfkiosk = false);
    // The catIds the till keeps for an order type; empty means no restriction.
    std::vector<qint64> filteredCategory(const QString &orderType);
    std::vector<SubCategoryObject> getSubCategory(std::optional<qint64> categoryId);
    // Of the sub-category when one is given (its category then not tested), else of the category.
    QCoro::Task<std::vector<ProductObject>> getFoodMenuOfCategoryOrSubcategory(qint64 categoryId,
        std::optional<qint64> subCategoryId);
    // The live exclusions of one kind, read afresh (duplicates kept).
    std::vector<qint64> getExclusions(exclusionKeys kind);
    // Names ending in "UBER" exactly; deleted ones included.
    std::vector<qint64> getUberAndHubsterCategory();
    // Every stored category, by position with none as 0.
    QCoro::Task<std::vector<CategoryObject>> getAllCategoryForPrint();
    std::optional<CategoryObject> getCategoryByCategoryId(qint64 categoryId);
    std::optional<SubCategoryObject> getSubCategoryById(qint64 subCategoryId);
    // The zone of the terminal's local time for menu windows; tests fix it.
    QTimeZone localZone = QTimeZone::systemTimeZone();

    // Order entry: modifier groups, sizes, product search and single records.
    std::optional<ModifierCategoryObject> getModifierCategoriesByCategoryId(qint64 modicatId);
    // By position compared as text ("10" before "9").
    std::vector<ModifiersObject> getModifiersByCategoryId(qint64 modicatId);
    std::vector<ProductModifierObject> getProductModifierMapping(qint64 productId);
    std::vector<SizeExcludedModifiersObject> getAllExcludedSizeObjectsBySizeId(qint64 sizeId);
    // Deleted and excluded ones too.
    std::optional<ModifierCategoryObject> getModifierCategoy(qint64 modicatId);
    std::optional<ModifiersObject> getModifierById(qint64 id);
    std::optional<SizesObject> getSizeBySizeId(qint64 id);
    std::vector<ModifiersObject> loadModifiers();
    QCoro::Task<std::vector<ProductObject>> loadAllProducts();
    // Name, short name or code contains the text, ignoring case, literally.
    QCoro::Task<std::vector<ProductObject>> filterProducts(QString text);
    std::vector<ProductObject> getAllProductsSortedByCategroy();
    // Exact code; deleted, hidden and excluded products too.
    std::optional<ProductObject> findProductByCode(const QString &code);
    // The stored products among the ids, deleted ones too, in store order.
    std::vector<ProductObject> productsByIds(const std::vector<qint64> &ids);
    // Fails when no product has the id.
    QCoro::Task<ProductObject> productById(qint64 id);
    std::vector<ProductTagObject> getTags(qint64 productId);
    QCoro::Task<std::optional<FilesObject>> getFilesObjectById(qint64 id);
    std::vector<ModifierGroup> getModifierGroups(qint64 categoryId, qint64 productId, std::optional<qint64> sizeId,
        bool forKiosk = false);
    // Live sizes, less those named in "SIZES_TO_HIDE".
    QCoro::Task<std::vector<SizesObject>> getSizeByProduct(qint64 productId);
    // The stored product, else the back office's, stored on the way; none when neither has it.
    QCoro::Task<std::optional<ProductObject>> getFoodByIdSync(qint64 productId);
    QCoro::Task<std::optional<ModifiersObject>> getModifierObject(qint64 modifierId);
    // The kiosk's search: only products of the categories the kiosk shows now.
    std::vector<ProductObject> productSearch(const QString &text);
    // Status writes from the product-status screens, marked for upload.
    QCoro::Task<void> setProduct(ProductObject product);
    QCoro::Task<void> setModifiers(ModifiersObject modifier);
    void setCategory(CategoryObject category);

    // --- lookups -------------------------------------------------------------------
    // A null argument (and for combos the text "null") gives none without a read.
    // Not a decimal integer: fails (std::invalid_argument).
    std::optional<ComboObject> comboCoreSingle(const std::optional<QString> &comboId);
    // Deleted ones too.
    std::optional<ProductObject> getFoodById(qint64 productId);
    std::optional<ProductObject> productByIdSync(qint64 productId);
    QCoro::Task<std::optional<StaffObject>> getStaffById(std::optional<qint64> id);
    QCoro::Task<std::optional<TableModelObject>> getTableById(std::optional<qint64> id);
    // Live tables of a floor in the plan's order.
    QCoro::Task<std::vector<TableModelObject>> getAllTablesByGroupId(qint64 groupId);
    // Each table of the floor with its open tickets, read in two queries.
    QCoro::Task<std::vector<TableDataModel>> getTableDataModelByGroup(qint64 groupId);
    // Automatic, live, not excluded.
    std::vector<SurchargeObject> getSurcharges();
    std::vector<PrinterObject> loadAllPrinterSync();
    QCoro::Task<std::vector<PrinterObject>> loadPrinterByType(QString printerType);
    // Live tenders offered on the till, and "CRYPTO" (never stored) with "PIN_ENABLE".
    QCoro::Task<std::vector<PaymentTypeObject>> getAllPaymentType();
    std::optional<WalletPoint> getWalletPoints(const QString &orderType);

    // --- order-entry, combo, promotion, price, ticket, payment and report queries -----
    // Combos, promotions, price tags and the short lists of order entry.
    // "Live" is isDelete 0; exclusions are read afresh on every call.
    QCoro::Task<std::vector<ComboCategoryGroupingObject>> getComboCategoryGrouping();
    QCoro::Task<std::vector<ComboCategoryGroupingObject>> allComboCategoryGroupingAll();
    QCoro::Task<std::optional<ComboGroupObject>> getComboCategorybyCategoryId(qint64 id);
    std::vector<ComboGroupObject> getComboGroupbyComboId(qint64 comboId);
    std::vector<ProductsComboObject> getComboForProduct(qint64 productId);
    // The combo of the first chosen group, deleted or not; an empty list fails.
    std::optional<ComboObject> findFirstComboCore(const std::vector<ComboGroupObject> &chosenGroups);
    std::optional<ComboObject> getcomboById(qint64 comboId);
    // Blank text (white space only) is no text; isHidden keeps only active
    // combos, and only when neither text nor category is given.
    std::vector<ComboObject> getComboCoreFilteredWithCategory(const QString &search, std::optional<qint64> categoryId,
        bool isHidden = false);
    // A group's products, less those whose product is soft-deleted; a product
    // not stored here keeps its row.
    std::vector<ComboGroupProductObject> groupProductCategoryObjects(qint64 groupId);
    // The same without excluded products, and without hidden ones when
    // "use_delete_combo_items" is off.
    std::vector<ComboGroupProductObject> groupProductCategoryObjectsExcludeHidden(qint64 groupId);
    std::vector<PromotionsObject> promoCore(const std::vector<qint64> &promotionIds);
    // None for none; text that is no integer fails (std::invalid_argument).
    std::optional<PromotionsObject> promoCoreSingle(const std::optional<QString> &promotionId);
    std::vector<PromotionRulesObject> getPromoRules(qint64 promotionId);
    std::vector<PromotionRulesObject> getPromoForTheProduct();
    std::vector<CustomerPromotions> getAllLiveCustomerPromotions();
    QCoro::Task<std::vector<PriceTagObject>> getPriceTags();
    std::optional<PriceTagObject> getSinglePriceTag(qint64 id);
    QCoro::Task<std::vector<ProductPriceTagObject>> getProductPriceTagByTagId(qint64 priceTagId);
    std::vector<ProductPriceTagObject> getProductPriceTagByTagIdSync(qint64 priceTagId);
    // The store's ids of the boxes whose changes move a till tile's figures
    // (objectstore::Store::changed names them).
    quint32 productPriceTagEntityId() const;
    quint32 sizesEntityId() const;
    QCoro::Task<std::optional<ProductPriceTagObject>> getProductPriceTagByTagIdAndProductId(qint64 priceTagId,
        qint64 productId);
    std::optional<ProductPriceTagObject> getProductPriceTagByTagIdSingle(qint64 priceTagId, qint64 productId);
    QCoro::Task<std::vector<DiscountObject>> getDiscounts();
    std::vector<SurchargeObject> getSurchargesOther();
    QCoro::Task<std::vector<VoidReasonObject>> getVoidReasons();
    std::vector<QuickNoteRoot> getquickNote();
    std::vector<MembershipModel> getAllMembership();

private:
    // order-line writes

    // diagnosis repairs

    // menu queries and lookups
    // A mapped modifier category as a group, by position; none when the category is not offered.
    std::optional<ModifierGroup> mappedModifierGroup(qint64 modicatId);
    bool isOpenNow(const std::vector<CategoryAvailability> &rows, int weekday, const QDateTime &now) const;
    std::vector<ComboGroupProductObject> liveGroupProducts(qint64 groupId, bool excludeHidden);
};
