// Every record's binding must agree with its entity in the store model field
// for field, and every query handle with the property it names.
#include "store/StoreModel.h"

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

#include "StoreModelLookup.h"

#include <QtTest>

using namespace objectstore;

namespace {
using storemodeltest::entityById;

// Every stored record type, in ascending entity id.
#define KOVRA_RECORDS(X) \
    X(CategoryObject) \
    X(SurchargeObject) \
    X(CustomerPromotions) \
    X(ProductObject) \
    X(DrawerObject) \
    X(StaffObject) \
    X(RolesObject) \
    X(DiscountObject) \
    X(FilesObject) \
    X(QuickNoteRoot) \
    X(SelfKioskImage) \
    X(CustomerObject) \
    X(PaymentTypeObject) \
    X(TicketsObject) \
    X(SubCategoryObject) \
    X(TableModelObject) \
    X(TableGroupObject) \
    X(VoidReasonObject) \
    X(OrderObject) \
    X(PaymentRecordObject) \
    X(AttendanceObject) \
    X(DataExlusionObject) \
    X(OrderModifierObject) \
    X(MembershipModel) \
    X(WalletPoint) \
    X(PaymentSplitModel) \
    X(TableBookingObject) \
    X(SizesObject) \
    X(PriceTagObject) \
    X(ProductTagObject) \
    X(PrinterObject) \
    X(ModifiersObject) \
    X(CategoryAvailability) \
    X(ProductPriceTagObject) \
    X(SizeExcludedModifiersObject) \
    X(ModifierCategoryObject) \
    X(ProModiCatObject) \
    X(ProductModifierObject) \
    X(ProductsComboObject) \
    X(ComboObject) \
    X(ProductModifierDirectMappingObject) \
    X(PromotionsObject) \
    X(ComboCategoryObject) \
    X(ComboGroupProductObject) \
    X(PromotionRulesObject) \
    X(ComboCategoryGroupingObject) \
    X(ComboGroupObject) \
    X(ComboProductMappingObject) \
    X(windcaveDataStore) \
    X(LoggerModel)

// Every query handle, as (record type, property name).
#define KOVRA_QUERY_HANDLES(H) \
    H(CategoryObject, catId) \
    H(CategoryObject, catName) \
    H(CategoryObject, hideFromMenu) \
    H(CategoryObject, id) \
    H(CategoryObject, isDelete) \
    H(CategoryObject, is_sync) \
    H(SurchargeObject, id) \
    H(SurchargeObject, isAutomatic) \
    H(SurchargeObject, isDelete) \
    H(CustomerPromotions, enabled) \
    H(CustomerPromotions, is_delete) \
    H(ProductObject, categoryId) \
    H(ProductObject, code) \
    H(ProductObject, id) \
    H(ProductObject, isDelete) \
    H(ProductObject, isHidden) \
    H(ProductObject, is_sync) \
    H(ProductObject, name) \
    H(ProductObject, shortName) \
    H(ProductObject, subcategoryId) \
    H(DrawerObject, drawerId) \
    H(DrawerObject, isSync) \
    H(DrawerObject, time) \
    H(StaffObject, isDelete) \
    H(StaffObject, pin) \
    H(DiscountObject, isDelete) \
    H(FilesObject, id) \
    H(FilesObject, isDelete) \
    H(QuickNoteRoot, isDelete) \
    H(CustomerObject, addressLine1) \
    H(CustomerObject, customerCode) \
    H(CustomerObject, customerId) \
    H(CustomerObject, email) \
    H(CustomerObject, isDelete) \
    H(CustomerObject, isSync) \
    H(CustomerObject, name) \
    H(CustomerObject, tel) \
    H(CustomerObject, updateAt) \
    H(PaymentTypeObject, isDelete) \
    H(PaymentTypeObject, isPos) \
    H(TicketsObject, createAt) \
    H(TicketsObject, customerId) \
    H(TicketsObject, editedTerminal) \
    H(TicketsObject, id) \
    H(TicketsObject, isSync) \
    H(TicketsObject, order_state) \
    H(TicketsObject, payAt) \
    H(TicketsObject, tableId) \
    H(TicketsObject, terminalId) \
    H(TicketsObject, ticketId) \
    H(TicketsObject, ticketStatus) \
    H(TicketsObject, ticketType) \
    H(TicketsObject, trainingMode) \
    H(TicketsObject, transId) \
    H(TicketsObject, updateAt) \
    H(SubCategoryObject, categoryId) \
    H(SubCategoryObject, isDelete) \
    H(SubCategoryObject, subId) \
    H(TableModelObject, isDelete) \
    H(TableModelObject, name) \
    H(TableModelObject, tablesgroupId) \
    H(TableGroupObject, isDelete) \
    H(VoidReasonObject, isDelete) \
    H(OrderObject, customerPromoId) \
    H(OrderObject, customerid) \
    H(OrderObject, isSync) \
    H(OrderObject, kotPrint) \
    H(OrderObject, orderId) \
    H(OrderObject, rateOfDiscount) \
    H(OrderObject, ticketId) \
    H(OrderObject, trainingMode) \
    H(OrderObject, transId) \
    H(OrderObject, updateAt) \
    H(OrderObject, voidItem) \
    H(PaymentRecordObject, customerId) \
    H(PaymentRecordObject, date) \
    H(PaymentRecordObject, isSync) \
    H(PaymentRecordObject, reason) \
    H(PaymentRecordObject, recordId) \
    H(PaymentRecordObject, ticketId) \
    H(PaymentRecordObject, trainingMode) \
    H(AttendanceObject, attendanceId) \
    H(AttendanceObject, currentDate) \
    H(AttendanceObject, isSync) \
    H(AttendanceObject, staffId) \
    H(DataExlusionObject, isDelete) \
    H(DataExlusionObject, type) \
    H(OrderModifierObject, createAt) \
    H(OrderModifierObject, isSync) \
    H(OrderModifierObject, orderId) \
    H(OrderModifierObject, ordermodifierId) \
    H(OrderModifierObject, trainingMode) \
    H(WalletPoint, orderType) \
    H(PaymentSplitModel, ticket_id) \
    H(TableBookingObject, isSync) \
    H(TableBookingObject, reservationDate) \
    H(TableBookingObject, reservationFrom) \
    H(TableBookingObject, reservationId) \
    H(TableBookingObject, reservationStatus) \
    H(TableBookingObject, tableId) \
    H(SizesObject, is_delete) \
    H(SizesObject, productId) \
    H(PriceTagObject, id) \
    H(PriceTagObject, isDelete) \
    H(ProductTagObject, isDelete) \
    H(ProductTagObject, productId) \
    H(PrinterObject, isDelete) \
    H(PrinterObject, isSync) \
    H(PrinterObject, printerId) \
    H(PrinterObject, printerType) \
    H(ModifiersObject, id) \
    H(ModifiersObject, isDelete) \
    H(ModifiersObject, is_sync) \
    H(ModifiersObject, modifiersCategoryId) \
    H(CategoryAvailability, catId) \
    H(CategoryAvailability, day) \
    H(CategoryAvailability, isActive) \
    H(CategoryAvailability, isDelete) \
    H(ProductPriceTagObject, pricetagsId) \
    H(ProductPriceTagObject, productId) \
    H(SizeExcludedModifiersObject, isDelete) \
    H(SizeExcludedModifiersObject, sizeId) \
    H(ModifierCategoryObject, id) \
    H(ModifierCategoryObject, isDelete) \
    H(ModifierCategoryObject, modicatId) \
    H(ProModiCatObject, isDelete) \
    H(ProModiCatObject, productId) \
    H(ProductModifierObject, isDelete) \
    H(ProductModifierObject, productId) \
    H(ProductsComboObject, isDelete) \
    H(ProductsComboObject, productId) \
    H(ComboObject, comboId) \
    H(ComboObject, comboName) \
    H(ComboObject, combo_cat_id) \
    H(ComboObject, isDelete) \
    H(ProductModifierDirectMappingObject, isDelete) \
    H(ProductModifierDirectMappingObject, productId) \
    H(PromotionsObject, id) \
    H(PromotionsObject, isDelete) \
    H(PromotionsObject, isInactive) \
    H(ComboGroupProductObject, groupId) \
    H(ComboGroupProductObject, isDelete) \
    H(ComboGroupProductObject, productId) \
    H(PromotionRulesObject, isDelete) \
    H(PromotionRulesObject, promoId) \
    H(ComboCategoryGroupingObject, id) \
    H(ComboCategoryGroupingObject, isDelete) \
    H(ComboCategoryGroupingObject, is_active) \
    H(ComboGroupObject, comboId) \
    H(ComboGroupObject, id) \
    H(ComboGroupObject, isDelete) \
    H(LoggerModel, isSync) \
    H(LoggerModel, time)

// What a member of a given C++ type is allowed to bind.
template <class M> struct Shape;
template <> struct Shape<bool> { static constexpr PropertyType type = PropertyType::Bool; };
template <> struct Shape<qint64> { static constexpr PropertyType type = PropertyType::Long; };
template <> struct Shape<double> { static constexpr PropertyType type = PropertyType::Double; };
template <> struct Shape<QString> { static constexpr PropertyType type = PropertyType::String; };
template <> struct Shape<DateValue> { static constexpr PropertyType type = PropertyType::Date; };
template <> struct Shape<QStringList> { static constexpr PropertyType type = PropertyType::StringVector; };
template <class M> constexpr bool isOptional = false;
template <class M> constexpr bool isOptional<std::optional<M>> = true;
template <class M> struct Plain { using type = M; };
template <class M> struct Plain<std::optional<M>> { using type = M; };

template <class C, class M> M memberType(M C::*);

// A field never set reads as what a missing slot gives: null when nullable,
// else 0, 0.0, false, the empty text, an empty list or the epoch.
template <class M> bool isMissingValue(const M &v)
{
    if constexpr (isOptional<M>)
        return !v.has_value();
    else if constexpr (std::is_same_v<M, QString> || std::is_same_v<M, QStringList>)
        return v.isEmpty();
    else
        return v == M{};  // a DateValue starts at the epoch
}

template <class T> QStringList checkBinding(const char *typeName)
{
    QStringList errors;
    const EntityBinding<T> &b = T::binding();
    if (&b != &T::binding())
        errors << "binding is not built once";
    const EntityDef *e = b.entity;
    if (!e)
        return errors << "no entity";
    if (QString::fromLatin1(e->name) != QLatin1String(typeName))
        errors << QString("entity named %1").arg(e->name);
    if (entityById(e->id.id) != e)
        errors << "entity is not the model's";
    if (b.fields.size() != e->properties.size())
        return errors << QString("%1 fields for %2 properties").arg(b.fields.size()).arg(e->properties.size());

    const T record{};
    const char *const base = reinterpret_cast<const char *>(&record);
    std::ptrdiff_t previousOffset = -1;
    int idFields = 0;
    for (std::size_t k = 0; k < b.fields.size(); ++k) {
        const PropertyDef &p = e->properties[k];
        std::visit(
            [&](auto member) {
                using M = decltype(memberType(member));
                using V = typename Plain<M>::type;
                if (Shape<V>::type != p.type || isOptional<M> != p.nullable)
                    errors << QString("field %1 (%2) does not fit its property").arg(k + 1).arg(p.name);
                // Members are declared in property order, so a swapped pair shows.
                const std::ptrdiff_t offset = reinterpret_cast<const char *>(&(record.*member)) - base;
                if (offset <= previousOffset)
                    errors << QString("field %1 (%2) is out of declaration order").arg(k + 1).arg(p.name);
                previousOffset = offset;
                if (!isMissingValue(record.*member))
                    errors << QString("field %1 (%2) does not start as a missing slot reads").arg(k + 1).arg(p.name);
                if constexpr (std::is_same_v<M, qint64>) {
                    const bool isId = member == b.idField;
                    if (isId != (p.flags == (FlagId | FlagIdSelfAssignable)))
                        errors << QString("idField and the object id property %1 disagree").arg(p.name);
                    idFields += isId;
                }
            },
            b.fields[k]);
    }
    if (idFields != 1)
        errors << QString("idField matches %1 fields").arg(idFields);

    return errors;
}

template <class T> const PropertyDef *propertyOf(std::uint32_t id)
{
    for (const PropertyDef &p : T::binding().entity->properties)
        if (p.id.id == id)
            return &p;
    return nullptr;
}

template <class T> PropertyType handleType(const IntegerProperty<T> &) { return PropertyType::Long; }
template <class T> PropertyType handleType(const DoubleProperty<T> &) { return PropertyType::Double; }
template <class T> PropertyType handleType(const BoolProperty<T> &) { return PropertyType::Bool; }
template <class T> PropertyType handleType(const StringProperty<T> &) { return PropertyType::String; }
template <class T> const PropertyDef *handleProperty(const IntegerProperty<T> &h) { return propertyOf<T>(h.propertyId); }
template <class T> const PropertyDef *handleProperty(const DoubleProperty<T> &h) { return propertyOf<T>(h.propertyId); }
template <class T> const PropertyDef *handleProperty(const BoolProperty<T> &h) { return propertyOf<T>(h.propertyId); }
template <class T> const PropertyDef *handleProperty(const StringProperty<T> &h) { return propertyOf<T>(h.propertyId); }

}  // namespace

class TestStoreBindings : public QObject {
    Q_OBJECT

private slots:
    void bindingsMatchEntities();
    void queryHandlesMatchProperties();
};

void TestStoreBindings::bindingsMatchEntities()
{
    QStringList errors;
    int checked = 0;
#define CHECK_BINDING(T)                                         \
    for (const QString &error : checkBinding<T>(#T))             \
        errors << QString(#T ": %1").arg(error);                 \
    ++checked;
    KOVRA_RECORDS(CHECK_BINDING)
#undef CHECK_BINDING
    QCOMPARE(checked, 50);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

void TestStoreBindings::queryHandlesMatchProperties()
{
    QStringList errors;
#define CHECK_HANDLE(R, field)                                                                 \
    {                                                                                          \
        const PropertyDef *p = handleProperty(R##_::field);                                    \
        if (!p)                                                                                \
            errors << QString(#R "_::" #field " names no property");                           \
        else if (QString(p->name) != #field || p->type != handleType(R##_::field))             \
            errors << QString(#R "_::" #field " is bound to %1 of another type").arg(p->name); \
    }
    KOVRA_QUERY_HANDLES(CHECK_HANDLE)
#undef CHECK_HANDLE
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

QTEST_GUILESS_MAIN(TestStoreBindings)
#include "tst_store_bindings.moc"
