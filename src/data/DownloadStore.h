#pragma once
// Records from the cloud and the other terminals: the down-sync stores, the
// up-sync bookkeeping and completions, and the records relayed by other terminals.
// Defined in data/DownloadStore_*.cpp.
#include "data/StoreKind.h"

class DownloadStore : public StoreKind {
public:
    using StoreKind::StoreKind;

    // --- downloaded records ---------------------------------------------------
    // Each list is stored in one transaction: a store error stores none of it
    // and reaches the caller, which then keeps its last-sync time.
    QCoro::Task<void> insetAllTickets(std::vector<TicketsObject> tickets);
    QCoro::Task<void> insetAllOrders(std::vector<OrderObject> orders);
    QCoro::Task<void> insetAllOrderModifiers(std::vector<OrderModifierObject> modifiers);
    QCoro::Task<void> insertOrUpdatePaymentRecord(std::vector<PaymentRecordObject> records);
    QCoro::Task<void> insetAllCustomers(std::vector<CustomerObject> customers);
    QCoro::Task<void> insertTableBookings(std::vector<TableBookingObject> bookings);
    QCoro::Task<void> insetAllPrinter(std::vector<PrinterObject> printers);
    QCoro::Task<void> insertOrUpdateAttendance(std::vector<AttendanceObject> rows);
    QCoro::Task<void> updateAttendance(AttendanceObject row);

    // --- up-sync bookkeeping --------------------------------------------------
    QCoro::Task<std::vector<TicketsObject>> getUnSyncTickets();
    QCoro::Task<std::vector<OrderObject>> getUnSyncOrders();
    QCoro::Task<std::vector<OrderModifierObject>> getUnSyncOrderModifiers();
    QCoro::Task<std::vector<PaymentRecordObject>> getUnSyncPaymentRecords();
    QCoro::Task<std::vector<CustomerObject>> getUnSyncCustomers();
    QCoro::Task<std::vector<TableBookingObject>> getUnSyncTableBookings();
    QCoro::Task<std::vector<PrinterObject>> getUnSyncPrinters();
    QCoro::Task<std::vector<DrawerObject>> getUnSyncDrawers();
    QCoro::Task<std::vector<AttendanceObject>> getUnSyncAttendance();

    // Completions mark only what was sent: a row changed after it was read for
    // the upload stays unsent and goes up with the next one.
    QCoro::Task<void> completeTicketSync(Json transIds);
    QCoro::Task<void> completeOrderSync(Json transIds);
    QCoro::Task<void> completeOrderModifierSync(std::vector<OrderModifierObject> sent);
    QCoro::Task<void> completePaymentRecordSync(std::vector<PaymentRecordObject> sent);
    QCoro::Task<void> completeCustomerSync(std::vector<CustomerObject> sent);
    QCoro::Task<void> completePrinterSync(std::vector<PrinterObject> sent);
    QCoro::Task<void> completeDrawerSync(std::vector<DrawerObject> sent);
    QCoro::Task<void> completeTableBookingSync(std::vector<TableBookingObject> sent);
    // Attendance has no completion of its own: an accepted upload marks the rows.
    QCoro::Task<void> completeAttendanceSync(std::vector<AttendanceObject> sent);

    void updatePrinter(PrinterObject printer);
    QCoro::Task<void> updateOrderModifierS(OrderModifierObject modifier);

    // --- down-sync stores and catalogue up-sync bookkeeping --------------------------
    // Each list is stored in one transaction with one audit row after it: a
    // store error stores none of it and reaches the caller.
    QCoro::Task<void> insertCategory(std::vector<CategoryObject> rows);
    QCoro::Task<void> insertSubCategory(std::vector<SubCategoryObject> rows);
    QCoro::Task<void> insertProducts(std::vector<ProductObject> rows);
    QCoro::Task<void> insertOrUpdateSize(std::vector<SizesObject> rows);
    QCoro::Task<void> insertOrUpdateModifier(std::vector<ModifiersObject> rows);
    QCoro::Task<void> insertOrUpdateModifierCategory(std::vector<ModifierCategoryObject> rows);
    QCoro::Task<void> insertOrUpdateProductModifier(std::vector<ProductModifierObject> rows);
    QCoro::Task<void> insertOrUpdateModCatNew(std::vector<ProModiCatObject> rows);
    QCoro::Task<void> insertOrUpdateProductModifierDirectMapping(std::vector<ProductModifierDirectMappingObject> rows);
    void insertExcludedModifiers(std::vector<SizeExcludedModifiersObject> rows);
    QCoro::Task<void> insertOrUpdatePriceTag(std::vector<PriceTagObject> rows);
    QCoro::Task<void> insertOrUpdateProductPriceTAg(std::vector<ProductPriceTagObject> rows);
    QCoro::Task<void> productTags(std::vector<ProductTagObject> rows);
    QCoro::Task<void> insertOrUpdateCombo(std::vector<ComboObject> rows);
    QCoro::Task<void> insertOrUpdateComboGroup(std::vector<ComboGroupObject> rows);
    QCoro::Task<void> insertOrUpdateComboGroupProducts(std::vector<ComboGroupProductObject> rows);
    QCoro::Task<void> insertOrUpdateComboProduct(std::vector<ComboProductMappingObject> rows);
    QCoro::Task<void> insertOrUpdateComboProductsMapping(std::vector<ProductsComboObject> rows);
    QCoro::Task<void> insertComboCategoryGrouping(std::vector<ComboCategoryGroupingObject> rows);
    // Replaces every stored rule.
    void insertCategoryAvalability(std::vector<CategoryAvailability> rows);
    QCoro::Task<void> insertPromotions(std::vector<PromotionsObject> rows);
    QCoro::Task<void> insertPromotionRules(std::vector<PromotionRulesObject> rows);
    QCoro::Task<void> insertOrUpdateDiscounts(std::vector<DiscountObject> rows);
    // A missing list counts as empty.
    QCoro::Task<void> insertSurcharge(std::optional<std::vector<SurchargeObject>> rows);
    QCoro::Task<void> insertquickNote(std::vector<QuickNoteRoot> rows);
    QCoro::Task<void> insertDataExclusionObjects(std::vector<DataExlusionObject> rows);
    QCoro::Task<void> insertOrUpdateVoidReason(std::vector<VoidReasonObject> rows);
    QCoro::Task<void> insertOrUpdatePaymentType(std::vector<PaymentTypeObject> rows);
    QCoro::Task<void> insertCustomerPromotions(std::optional<std::vector<CustomerPromotions>> rows);
    QCoro::Task<void> insertAllMembership(std::vector<MembershipModel> rows);
    QCoro::Task<void> insertWalletPoints(std::vector<WalletPoint> rows);
    // The staff list as downloaded (JSON): every PIN is hashed with pinHasher
    // before it is stored, so a PIN never rests in the clear. A row that does
    // not read stores nothing of the list.
    QCoro::Task<void> insertOrUpdateStaff(Json downloaded);
    QCoro::Task<void> insertOrUpdateRole(std::vector<RolesObject> rows);
    QCoro::Task<void> insertOrUpdateTable(std::vector<TableModelObject> rows);
    QCoro::Task<void> insertOrUpdateTableGroup(std::vector<TableGroupObject> rows);
    QCoro::Task<void> insertOrUpdateFiles(std::vector<FilesObject> rows);
    // Printer setup: replaces the stored printer with the same printerId.
    QCoro::Task<void> insertPrinter(PrinterObject printer);

    // Catalogue edits not yet taken by the cloud, deleted ones included.
    QCoro::Task<std::vector<ProductObject>> unSyncProducts();
    QCoro::Task<std::vector<CategoryObject>> unSyncCategory();
    QCoro::Task<std::vector<ModifiersObject>> unSyncModifiers();
    // Marks the rows sent as taken; a row changed since it was read for the
    // upload stays unsent.
    QCoro::Task<void> completeProductUpSync(std::vector<ProductObject> sent);
    QCoro::Task<void> completeCategoryUpSync(std::vector<CategoryObject> sent);
    QCoro::Task<void> completeModifierUpSync(std::vector<ModifiersObject> sent);
    // The next audit-log upload batch (LoggerModel::pendingUpload).
    QCoro::Task<std::vector<LoggerModel>> unsyncLogger();
    // Marks the uploaded audit rows sent, without waiting for the write, only
    // when the back-end took them (LoggerModel::uploadAccepted). Rows purged
    // meanwhile stay gone. True when they are being marked.
    bool markAsSynced(std::vector<LoggerModel> rows, int httpStatus, const QByteArray &body);

    // --- applying records relayed by other terminals ------------------------------------------
    // Each stores one record another terminal relayed, without relaying it
    // again; store errors reach the relay reader.
    // A stored "PAID" ticket is never reopened by an "UNPAID" or "HOLD" copy.
    QCoro::Task<void> updateTicketFromLocalSync(TicketsObject ticket);
    QCoro::Task<void> updateOrderFromLocalSync(OrderObject line);
    QCoro::Task<void> updateOrderModifierFromLocalSync(OrderModifierObject modifier);
    QCoro::Task<void> updateOrderModifierSLocalSync(OrderModifierObject modifier);
    QCoro::Task<void> updatePaymentRecordFromLocalSync(PaymentRecordObject record);
    QCoro::Task<void> updateCustomerFromLocalSync(CustomerObject customer);
    QCoro::Task<void> updateAttendanceFromLocalSync(AttendanceObject row);
    // The sender's whole split plan of one ticket replaces the stored one, all or nothing.
    QCoro::Task<void> updatepaymentSplitIntoDbFromLocalSync(std::vector<PaymentSplitModel> parts);
    // Reads the record of a relayed frame ("TICKET", "ORDER", "ORDER_MODIFIER",
    // "PAYMENT_RECORD", "CUSTOMER", "ATTENDANCE", "PAYMENT_SPLIT") and applies
    // it. False, logged and nothing stored, when the frame's record is rejected.
    QCoro::Task<bool> applyRelayedRecord(QString event, Json data);
    // The wake-up answer: tickets changed since then on this or higher terminals,
    // and the payment records that belong to no ticket.
    QCoro::Task<std::vector<TicketsObject>> getTicketsForHim(qint64 since);
    QCoro::Task<std::vector<PaymentRecordObject>> otherPaymentRecordsawakeAt(qint64 since);
    QCoro::Task<void> relayWakeupDataToSlave(Json data);

private:
    // down-sync
    template <class T>
    void storeDownloaded(BoxField<T> &box, std::vector<T> &rows, loggerArea area, const char *methodName);
    void updatePrinterCategories(const std::vector<CategoryObject> &rows, const QSet<qint64> &known);
};
