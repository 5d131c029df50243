#pragma once
// The checks that every record's binding agrees with its entity in the store
// model field for field, and every query handle with the property it names.
// The record types are split in two groups, each checked by its own topic, so
// that neither topic instantiates the checks for all fifty types.
#include "data/StoreModel.h"
#include "platform/DateValue.h"
#include "platform/objectstore/Query.h"
#include "store/StoreModelLookup.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

// Every stored record type of a group, in ascending entity id.
#define KOVRA_CATALOGUE_RECORDS(X) \
    X(CategoryObject) \
    X(SurchargeObject) \
    X(ProductObject) \
    X(DiscountObject) \
    X(QuickNoteRoot) \
    X(SubCategoryObject) \
    X(DataExlusionObject) \
    X(SizesObject) \
    X(PriceTagObject) \
    X(ProductTagObject) \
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
    X(ComboProductMappingObject)

#define KOVRA_SALES_AND_STORE_RECORDS(X) \
    X(CustomerPromotions) \
    X(DrawerObject) \
    X(StaffObject) \
    X(RolesObject) \
    X(FilesObject) \
    X(SelfKioskImage) \
    X(CustomerObject) \
    X(PaymentTypeObject) \
    X(TicketsObject) \
    X(TableModelObject) \
    X(TableGroupObject) \
    X(VoidReasonObject) \
    X(OrderObject) \
    X(PaymentRecordObject) \
    X(AttendanceObject) \
    X(OrderModifierObject) \
    X(MembershipModel) \
    X(WalletPoint) \
    X(PaymentSplitModel) \
    X(TableBookingObject) \
    X(PrinterObject) \
    X(windcaveDataStore) \
    X(LoggerModel)

// Every query handle of a group, as (record type, property name).
#define KOVRA_CATALOGUE_HANDLES(H) \
    H(CategoryObject, catId) \
    H(CategoryObject, catName) \
    H(CategoryObject, hideFromMenu) \
    H(CategoryObject, id) \
    H(CategoryObject, isDelete) \
    H(CategoryObject, is_sync) \
    H(SurchargeObject, id) \
    H(SurchargeObject, isAutomatic) \
    H(SurchargeObject, isDelete) \
    H(ProductObject, categoryId) \
    H(ProductObject, code) \
    H(ProductObject, id) \
    H(ProductObject, isDelete) \
    H(ProductObject, isHidden) \
    H(ProductObject, is_sync) \
    H(ProductObject, name) \
    H(ProductObject, shortName) \
    H(ProductObject, subcategoryId) \
    H(DiscountObject, isDelete) \
    H(QuickNoteRoot, isDelete) \
    H(SubCategoryObject, categoryId) \
    H(SubCategoryObject, isDelete) \
    H(SubCategoryObject, subId) \
    H(DataExlusionObject, isDelete) \
    H(DataExlusionObject, type) \
    H(SizesObject, is_delete) \
    H(SizesObject, productId) \
    H(PriceTagObject, id) \
    H(PriceTagObject, isDelete) \
    H(ProductTagObject, isDelete) \
    H(ProductTagObject, productId) \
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
    H(ComboGroupObject, isDelete)

#define KOVRA_SALES_AND_STORE_HANDLES(H) \
    H(CustomerPromotions, enabled) \
    H(CustomerPromotions, is_delete) \
    H(DrawerObject, drawerId) \
    H(DrawerObject, isSync) \
    H(DrawerObject, time) \
    H(StaffObject, isDelete) \
    H(StaffObject, pin) \
    H(FilesObject, id) \
    H(FilesObject, isDelete) \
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
    H(PrinterObject, isDelete) \
    H(PrinterObject, isSync) \
    H(PrinterObject, printerId) \
    H(PrinterObject, printerType) \
    H(LoggerModel, isSync) \
    H(LoggerModel, time)

namespace storemodeltest {
using namespace objectstore;

// Names every entity of the model that neither group lists, or that both do.
inline QStringList entitiesNotInOneGroup()
{
#define KOVRA_RECORD_NAME(T) QStringLiteral(#T),
    const QStringList listed{KOVRA_CATALOGUE_RECORDS(KOVRA_RECORD_NAME) KOVRA_SALES_AND_STORE_RECORDS(KOVRA_RECORD_NAME)};
#undef KOVRA_RECORD_NAME
    QStringList errors;
    for (const EntityDef *e : _entities())
        if (listed.count(QString::fromLatin1(e->name)) != 1)
            errors << QString::fromLatin1(e->name) + QStringLiteral(" is listed %1 times").arg(listed.count(QString::fromLatin1(e->name)));
    if (listed.size() != qsizetype(_entities().size()))
        errors << QStringLiteral("%1 records listed for %2 entities").arg(listed.size()).arg(_entities().size());
    return errors;
}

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

// What one field is, as plain facts: the checks and their texts are written
// once, not once per record type and member type.
struct FieldFacts {
    PropertyType type;
    bool nullable;
    std::ptrdiff_t offset;
    bool missing;
    bool isLong;
    bool isId;
};

template <class T> struct FieldProbe {
    const T &record;
    qint64 T::*idField;
    template <class M> FieldFacts operator()(M T::*member) const
    {
        FieldFacts f{Shape<typename Plain<M>::type>::type, isOptional<M>,
            reinterpret_cast<const char *>(&(record.*member)) - reinterpret_cast<const char *>(&record),
            isMissingValue(record.*member), std::is_same_v<M, qint64>, false};
        if constexpr (std::is_same_v<M, qint64>)
            f.isId = member == idField;
        return f;
    }
};

inline QStringList checkFields(const EntityDef &e, const std::vector<FieldFacts> &fields)
{
    QStringList errors;
    std::ptrdiff_t previousOffset = -1;
    int idFields = 0;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const PropertyDef &p = e.properties[k];
        const FieldFacts &f = fields[k];
        if (f.type != p.type || f.nullable != p.nullable)
            errors << QString("field %1 (%2) does not fit its property").arg(k + 1).arg(p.name);
        // Members are declared in property order, so a swapped pair shows.
        if (f.offset <= previousOffset)
            errors << QString("field %1 (%2) is out of declaration order").arg(k + 1).arg(p.name);
        previousOffset = f.offset;
        if (!f.missing)
            errors << QString("field %1 (%2) does not start as a missing slot reads").arg(k + 1).arg(p.name);
        if (f.isLong && f.isId != (p.flags == (FlagId | FlagIdSelfAssignable)))
            errors << QString("idField and the object id property %1 disagree").arg(p.name);
        idFields += f.isId;
    }
    if (idFields != 1)
        errors << QString("idField matches %1 fields").arg(idFields);
    return errors;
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
    const FieldProbe<T> probe{record, b.idField};
    std::vector<FieldFacts> fields;
    fields.reserve(b.fields.size());
    for (const FieldRef<T> &field : b.fields)
        fields.push_back(std::visit(probe, field));
    return errors << checkFields(*e, fields);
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

// Empty when the handle names a property of its record under the same name and type.
template <class Handle> QString checkHandle(const Handle &handle, const char *name, const char *field)
{
    const PropertyDef *p = handleProperty(handle);
    if (!p)
        return QString("%1 names no property").arg(name);
    if (QString(p->name) != QLatin1String(field) || p->type != handleType(handle))
        return QString("%1 is bound to %2 of another type").arg(name, p->name);
    return {};
}

}  // namespace storemodeltest

// Each adds to a QStringList named errors what is wrong with one record's
// binding, or with one query handle.
#define KOVRA_BINDING_ERRORS(T)                                      \
    for (const QString &error : storemodeltest::checkBinding<T>(#T)) \
        errors << QString(#T ": %1").arg(error);
#define KOVRA_HANDLE_ERRORS(R, field)                                                                          \
    if (const QString error = storemodeltest::checkHandle(R##_::field, #R "_::" #field, #field); !error.isEmpty()) \
        errors << error;
