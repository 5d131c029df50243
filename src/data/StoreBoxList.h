#pragma once
// Every box of the store, once, as X(record type, field name): the boxes, the
// kinds' references to them and the wipe are all written from this one list.
// Declaration order; printerBox and printerObjects are one box.
#define KOVRA_STORE_BOXES(X) \
    X(CategoryObject, categoryBox) \
    X(SurchargeObject, surchargeBox) \
    X(PrinterObject, printerBox) \
    X(CustomerPromotions, customerPromotionBox) \
    X(ProductObject, products) \
    X(DrawerObject, drawer) \
    X(StaffObject, staff) \
    X(RolesObject, role) \
    X(DiscountObject, discount) \
    X(FilesObject, files) \
    X(QuickNoteRoot, quickNote) \
    X(SelfKioskImage, selfKioskImages) \
    X(CustomerObject, customer) \
    X(PaymentTypeObject, paymentTypes) \
    X(TicketsObject, tickets) \
    X(SubCategoryObject, subCategory) \
    X(TableModelObject, table) \
    X(TableGroupObject, tableGroup) \
    X(VoidReasonObject, voidReasons) \
    X(OrderObject, orders) \
    X(PaymentRecordObject, paymentRecord) \
    X(DataExlusionObject, dataExlusionObject) \
    X(AttendanceObject, attendance) \
    X(OrderModifierObject, orderModifier) \
    X(MembershipModel, membership) \
    X(PaymentSplitModel, paymentSplitModels) \
    X(WalletPoint, walletPoints) \
    X(TableBookingObject, tableBookingObjects) \
    X(SizesObject, sizes) \
    X(PriceTagObject, priceTags) \
    X(PrinterObject, printerObjects) \
    X(ProductTagObject, productTagObjects) \
    X(ModifiersObject, modifiers) \
    X(CategoryAvailability, categoryAvailabilty) \
    X(ProductPriceTagObject, productPriceTag) \
    X(SizeExcludedModifiersObject, sizeExcludedModifiers) \
    X(ProModiCatObject, productModifierNew) \
    X(ModifierCategoryObject, modifierCategory) \
    X(ProductsComboObject, productComboMappingObject) \
    X(ProductModifierObject, productModifier) \
    X(ComboObject, comboCore) \
    X(ProductModifierDirectMappingObject, productModifierDirectMappingObject) \
    X(PromotionsObject, promotions) \
    X(ComboGroupProductObject, comboGroupProduct) \
    X(ComboCategoryObject, comboCategory) \
    X(PromotionRulesObject, promotionRules) \
    X(ComboCategoryGroupingObject, comboCategoryGroupingObject) \
    X(ComboGroupObject, comboGroup) \
    X(ComboProductMappingObject, comboProduct) \
    X(windcaveDataStore, _windcaveDataStore) \
    X(LoggerModel, loggerModel)
