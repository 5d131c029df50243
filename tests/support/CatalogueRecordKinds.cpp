#include "support/CatalogueRecordKinds.h"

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
#include "platform/objectstore/Codec.h"

#include <flatbuffers/flatbuffers.h>
#include <stdexcept>

namespace catalogue_kinds {

namespace {
// An empty stored table: every property absent, as an older model could leave it.
QByteArray emptyTable()
{
    flatbuffers::FlatBufferBuilder fbb;
    const auto start = fbb.StartTable();
    fbb.Finish(flatbuffers::Offset<flatbuffers::Table>(fbb.EndTable(start)));
    return QByteArray(reinterpret_cast<const char *>(fbb.GetBufferPointer()), qsizetype(fbb.GetSize()));
}

// ComboCategoryObject has no cloud reader; tests build it from its written form.
ComboCategoryObject comboCategoryFrom(const Json &j)
{
    ComboCategoryObject c;
    c.id = j.at("id");
    c.userId = j.at("user_id");
    c.comboId = j.at("combo_id");
    c.catId = j.at("cat_id");
    c.min = j.at("min");
    c.max = j.at("max");
    c.isDelete = j.at("is_delete");
    c.createdAt = QString::fromStdString(j.at("created_at").get<std::string>());
    c.updatedAt = QString::fromStdString(j.at("updated_at").get<std::string>());
    c.allowSame = j.at("allow_same");
    return c;
}

template <class T>
T build(const Json &j)
{
    if constexpr (std::is_same_v<T, ComboCategoryObject>) return comboCategoryFrom(j);
    else return T::fromJson(j);
}


template <class T>
Kind kindOf()
{
    Kind k;
    k.viaJson = [](const Json &j) { return build<T>(j).toJson(); };
    k.viaStore = [](objectstore::Store &store, const Json &j) {
        const T record = build<T>(j);
        auto &box = store.box<T>();
        const qint64 id = box.put(record);
        const auto back = box.get(id);
        if (!back) throw std::runtime_error("not stored");
        return back->toJson();
    };
    k.emptyRow = [] {
        const auto record = objectstore::decodeRecord<T>(emptyTable());
        if (!record) throw std::runtime_error("empty table not read");
        return record->toJson();
    };
    k.putWithIdZero = [](objectstore::Store &store, Json j) {
        T record = build<T>(j);
        record.*(T::binding().idField) = 0;
        store.box<T>().put(record);
        const qint64 id = record.*(T::binding().idField);
        const auto back = store.box<T>().get(id);
        return std::pair<qint64, Json>(id, back ? back->toJson() : Json());
    };
    k.table = &T::fieldTable();
    return k;
}

#define CATALOGUE_KINDS(X) \
    X(CategoryObject) X(SurchargeObject) X(ProductObject) X(DiscountObject) X(QuickNoteRoot) \
    X(SubCategoryObject) X(DataExlusionObject) X(SizesObject) X(PriceTagObject) X(ProductTagObject) \
    X(ModifiersObject) X(CategoryAvailability) X(ProductPriceTagObject) X(SizeExcludedModifiersObject) \
    X(ModifierCategoryObject) X(ProModiCatObject) X(ProductModifierObject) X(ProductsComboObject) \
    X(ComboObject) X(ProductModifierDirectMappingObject) X(PromotionsObject) X(ComboCategoryObject) \
    X(ComboGroupProductObject) X(PromotionRulesObject) X(ComboCategoryGroupingObject) X(ComboGroupObject) \
    X(ComboProductMappingObject)

}  // namespace

const std::map<QString, Kind> &kinds()
{
#define KIND_ENTRY(T) {QStringLiteral(#T), kindOf<T>()},
    static const std::map<QString, Kind> all{CATALOGUE_KINDS(KIND_ENTRY)};
#undef KIND_ENTRY
    return all;
}

const Kind &kind(const QString &name) { return kinds().at(name); }

}  // namespace catalogue_kinds
