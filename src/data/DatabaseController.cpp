#include "data/DatabaseController.h"
#include "data/StaffPinKey.h"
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

#include "data/DataSeams.h"
#include "data/StoreSalesReads.h"
#include "platform/AppPaths.h"
#include "platform/Get.h"

#include <QDir>
#include <QtDebug>

StoreNotInitialised::StoreNotInitialised(const char *field)
    : std::logic_error(std::string("store field not initialised: ") + field)
{
}

DatabaseController::DatabaseController() = default;
DatabaseController::~DatabaseController()
{
    // Only our own reader: a test may have registered another one since.
    if (m_salesReads && Get::find<SalesReadModel>() == m_salesReads) Get::remove<SalesReadModel>();
}

void DatabaseController::registerSalesReads()
{
    // Replaceable, so that it leaves with this gateway and a reopened store registers afresh.
    m_salesReads = Get::putReplaceable<SalesReadModel>(new StoreSalesReads(*this));
}

objectstore::Store &DatabaseController::store() const
{
    if (!objectbox || !objectbox->store) throw StoreNotInitialised("objectbox");
    return *objectbox->store;
}

QCoro::Task<void> DatabaseController::initialiseDbs()
{
    co_await initObjectBox();
    setBoxes();
    registerSalesReads();
    co_await recoverDayCount();
    // Ready only once every box is set: a listener that reacts at once must
    // find an open store.
    m_isDbReady = true;
    emit isDbReadyChanged(true);
}

QCoro::Task<void> DatabaseController::initialiseDbsIn(QString directory)
{
    objectbox = std::make_unique<StoreHolder>(co_await openStore(directory));
    setBoxes();
    registerSalesReads();
    co_await recoverDayCount();
    m_isDbReady = true;
    emit isDbReadyChanged(true);
}

QCoro::Task<void> DatabaseController::initObjectBox()
{
    objectbox = co_await StoreHolder::create();
}

template <class F>
void DatabaseController::forEachBox(F &&f)
{
    // Declaration order; printerBox and printerObjects are one box.
    f(categoryBox), f(surchargeBox), f(printerBox), f(customerPromotionBox), f(products), f(drawer), f(staff),
        f(role), f(discount), f(files), f(quickNote), f(selfKioskImages), f(customer), f(paymentTypes), f(tickets),
        f(subCategory), f(table), f(tableGroup), f(voidReasons), f(orders), f(paymentRecord), f(dataExlusionObject),
        f(attendance), f(orderModifier), f(membership), f(paymentSplitModels), f(walletPoints),
        f(tableBookingObjects), f(sizes), f(priceTags), f(printerObjects), f(productTagObjects), f(modifiers),
        f(categoryAvailabilty), f(productPriceTag), f(sizeExcludedModifiers), f(productModifierNew),
        f(modifierCategory), f(productComboMappingObject), f(productModifier), f(comboCore),
        f(productModifierDirectMappingObject), f(promotions), f(comboGroupProduct), f(comboCategory),
        f(promotionRules), f(comboCategoryGroupingObject), f(comboGroup), f(comboProduct), f(_windcaveDataStore),
        f(loggerModel);
}

void DatabaseController::setBoxes()
{
    objectstore::Store &s = store();
    forEachBox([&s](auto &field) {
        using T = typename std::remove_reference_t<decltype(field)>::RecordType;
        field.set(s.template box<T>());
    });
    pinHasher = StaffPinKey::openForStore(s);
}

QCoro::Task<void> DatabaseController::deleteDb()
{
    objectstore::Store &s = store();
    // One transaction: a failure part-way must not leave half a venue behind.
    s.write([this] { forEachBox([](auto &field) { field->removeAll(); }); });
    co_return;
}

double DatabaseController::toDouble(QTime timeOfDay)
{
    return timeOfDay.hour() + timeOfDay.minute() / 60.0;
}
