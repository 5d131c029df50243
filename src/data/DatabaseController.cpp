#include "data/DatabaseController.h"
#include "data/DownloadStore.h"
#include "data/MenuStore.h"
#include "data/PeopleStore.h"
#include "data/ReportStore.h"
#include "data/TicketStore.h"
#include "data/UpkeepStore.h"
#include "data/StoreBoxes.h"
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

DatabaseController::DatabaseController()
    : m_boxes(std::make_unique<StoreBoxes>()), m_tickets(std::make_unique<TicketStore>(*this, *m_boxes)),
      m_menu(std::make_unique<MenuStore>(*this, *m_boxes)), m_people(std::make_unique<PeopleStore>(*this, *m_boxes)),
      m_reports(std::make_unique<ReportStore>(*this, *m_boxes)),
      m_downloads(std::make_unique<DownloadStore>(*this, *m_boxes)),
      m_upkeep(std::make_unique<UpkeepStore>(*this, *m_boxes))
{
}

StoreBoxes &StoreBoxes::of(DatabaseController &gateway) { return *gateway.m_boxes; }
const StoreBoxes &StoreBoxes::of(const DatabaseController &gateway) { return *gateway.m_boxes; }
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
    const std::unique_ptr<StoreHolder> &objectbox = m_boxes->objectbox;
    if (!objectbox || !objectbox->store) throw StoreNotInitialised("objectbox");
    return *objectbox->store;
}

QCoro::Task<void> DatabaseController::initialiseDbs()
{
    co_await initObjectBox();
    setBoxes();
    registerSalesReads();
    co_await m_tickets->recoverDayCount();
    // Ready only once every box is set: a listener that reacts at once must
    // find an open store.
    m_isDbReady = true;
    emit isDbReadyChanged(true);
}

QCoro::Task<void> DatabaseController::initialiseDbsIn(QString directory)
{
    m_boxes->objectbox = std::make_unique<StoreHolder>(co_await openStore(directory));
    setBoxes();
    registerSalesReads();
    co_await m_tickets->recoverDayCount();
    m_isDbReady = true;
    emit isDbReadyChanged(true);
}

QCoro::Task<void> DatabaseController::initObjectBox()
{
    m_boxes->objectbox = co_await StoreHolder::create();
}

void DatabaseController::setBoxes()
{
    objectstore::Store &s = store();
    m_boxes->forEachBox([&s](auto &field) {
        using T = typename std::remove_reference_t<decltype(field)>::RecordType;
        field.set(s.template box<T>());
    });
    m_boxes->pinHasher = StaffPinKey::openForStore(s);
}

QCoro::Task<void> DatabaseController::deleteDb()
{
    objectstore::Store &s = store();
    // One transaction: a failure part-way must not leave half a venue behind.
    s.write([this] { m_boxes->forEachBox([](auto &field) { field->removeAll(); }); });
    co_return;
}

double DatabaseController::toDouble(QTime timeOfDay)
{
    return timeOfDay.hour() + timeOfDay.minute() / 60.0;
}
