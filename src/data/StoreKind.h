#pragma once
// What every store by kind holds: the gateway it belongs to and the boxes,
// reached by their own names (the boxes themselves are data/StoreBoxes.h).
#include "data/StoreBoxList.h"

#include <QCoro/QCoroAsyncGenerator>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QTime>
#include <QTimeZone>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <vector>

// The records are only named here: a change to one rebuilds the files that
// use it, not every file that reaches the store.
struct AdvancedReportMap;
struct AttendanceObject;
struct CategoryAvailability;
struct CategoryObject;
struct ComboCategoryGroupingObject;
struct ComboCategoryObject;
struct ComboGroupObject;
struct ComboGroupProductObject;
struct ComboObject;
struct ComboProductMappingObject;
struct CustomerObject;
struct CustomerPromotions;
struct DataExlusionObject;
struct DiscountObject;
struct DrawerObject;
struct FilesObject;
struct JournalMove;
struct JournalMoveResult;
struct LoggerModel;
struct MembershipModel;
struct NewTicket;
struct ModifierCategoryObject;
struct ModifierGroup;
struct ModifierModel;
struct ModifiersObject;
struct OrderModel;
struct OrderModifierObject;
struct OrderObject;
struct PaymentRecordObject;
struct PaymentSplitModel;
struct PaymentTypeObject;
struct PriceTagObject;
struct PrinterObject;
struct ProductModifierDirectMappingObject;
struct ProductModifierObject;
struct ProductObject;
struct ProductPriceTagObject;
struct ProductsComboObject;
struct ProductTagObject;
struct ProModiCatObject;
struct PromotionRulesObject;
struct PromotionsObject;
struct QuickNoteRoot;
struct RolesObject;
struct SelfKioskImage;
struct SizeExcludedModifiersObject;
struct SizesObject;
struct StaffObject;
struct SubCategoryObject;
struct SurchargeObject;
struct TableBookingObject;
struct TableDataModel;
struct TableGroupObject;
struct TableModelObject;
struct TicketsObject;
struct VoidReasonObject;
struct WalletPoint;
struct windcaveDataStore;
enum class exclusionKeys;
enum class loggerAction;
enum class loggerArea;

class TablePlanReload;
namespace reportwindow {
struct Window;
}

class DatabaseController;
template <class T>
class BoxField;
struct StoreBoxes;
class PinHasher;
class StoreHolder;
namespace objectstore {
class Store;
}

class StoreKind : public QObject {
public:
    using Json = nlohmann::ordered_json;
    StoreKind(DatabaseController &db, StoreBoxes &boxes);

protected:
    // The open store; throws StoreNotInitialised before the gateway opened it.
    objectstore::Store &store() const;

    DatabaseController &m_db;
    std::unique_ptr<StoreHolder> &objectbox;
    std::optional<PinHasher> &pinHasher;
#define KOVRA_BOX_REF(Type, field) BoxField<Type> &field;
    KOVRA_STORE_BOXES(KOVRA_BOX_REF)
#undef KOVRA_BOX_REF
};
