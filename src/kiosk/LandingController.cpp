#include "kiosk/LandingController.h"

#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "data/MenuStore.h"
#include "data/TableDataModel.h"
#include "events/EventController.h"
#include "kiosk/KioskMenuArguments.h"
#include "kiosk/LandingImages.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/DialogHost.h"
#include "shell/Pref.h"
#include "state/KovraController.h"
#include "store/TableGroupObject.h"
#include "sync/Sync.h"
#include "till/TillAsks.h"

#include <QPointer>
#include <QTimer>

namespace {
const QString kPagerOn = QStringLiteral("PAGER_ON_KIOSK");
const QString kPagerLabel = QStringLiteral("PAGER_ON_KIOSK_LABEL");
}  // namespace

LandingController::LandingController(QObject *parent) : ScreenController(parent), m_rotation(LandingImages::rotationSeconds())
{
    // The kiosk's first screen listens as the till's table plan does: right
    // after its registration nothing else has, and the landing stayed offline.
    if (auto *events = Get::find<EventController>()) events->startListing();
    menuAvailable = [] { return false; };
    openMenu = [](QJsonObject arguments) -> QCoro::Task<void> {
        if (auto *nav = Get::find<RootNavigation>()) (void)co_await nav->push(KioskMenuArguments::route, arguments);
    };
}

bool LandingController::tableService() { return Pref::getPrefBool(QStringLiteral("ENABLE_TABLE"), true); }

void LandingController::setPrompt(bool shown)
{
    if (m_prompt == shown) return;
    m_prompt = shown;
    notifyChanged();
}

void LandingController::refresh()
{
    if (m_fetching) return;
    m_fetching = true;
    spawn(fetch(), QStringLiteral("fetch"));
}

QCoro::Task<void> LandingController::fetch()
{
    const Alive alive = this->alive();
    std::optional<std::vector<KioskImage>> list = co_await LandingImages::getSelfKioskImages();
    if (!alive) co_return;
    m_fetching = false;
    // A failed request keeps what is on screen.
    if (list) m_images = std::move(list);
    notifyChanged();
}

void LandingController::tapAnywhere()
{
    if (!menuAvailable()) {
        refresh();
        return;
    }
    if (tableService()) {
        setPrompt(true);
        // Each tap hides the prompt 10 s after it, whichever tap showed it last.
        QPointer<LandingController> self(this);
        QTimer::singleShot(Timing::scaled(kPromptShown), this, [self] {
            if (self) self->setPrompt(false);
        });
        refresh();
        return;
    }
    setPrompt(false);
    refresh();
    spawn(startTakeOut(false), QStringLiteral("takeOut"));
}

QCoro::Task<void> LandingController::takeOut() { return startTakeOut(true); }

QCoro::Task<std::optional<QString>> LandingController::askPager()
{
    const PagerAsk ask;
    const std::optional<QString> pager = co_await DialogHost::current().ask(ask, DialogPlace(parent()));
    co_return pager;
}

QCoro::Task<void> LandingController::startTakeOut(bool fromCard)
{
    if (!menuAvailable()) co_return;
    const Alive alive = this->alive();
    std::optional<QString> pager;
    // A label naming a table asks for no number on take-out.
    const QString label = Pref::getPref(kPagerLabel, fromCard ? QString() : QStringLiteral("Pager"));
    if (Pref::getPrefBool(kPagerOn, false) && !label.toLower().contains(QStringLiteral("table"))) {
        pager = co_await askPager();
        if (!alive || !pager) co_return;
    }
    co_await open(KioskMenuArguments::takeOut, pager, std::nullopt);
    if (alive && fromCard) setPrompt(false);
}

QCoro::Task<void> LandingController::eatIn()
{
    if (!menuAvailable() || !tableService()) co_return;
    const Alive alive = this->alive();
    setPrompt(false);
    auto *db = Get::find<DatabaseController>();
    const std::vector<TableGroupObject> floors = db ? db->people().getAllTableGroups() : std::vector<TableGroupObject>{};
    if (floors.empty()) {
        co_await open(KioskMenuArguments::dineIn, std::nullopt, std::nullopt);
        co_return;
    }
    const qint64 floorId = floors.front().id;
    const std::vector<TableDataModel> tables = co_await db->menu().getTableDataModelByGroup(floorId);
    if (!alive || tables.empty()) co_return;
    const qint64 tableId = tables.front().table.id;
    std::optional<QString> pager;
    if (Pref::getPrefBool(kPagerOn, false)) {
        pager = co_await askPager();
        if (!alive || !pager) co_return;
    }
    co_await open(KioskMenuArguments::dineIn, pager, tableId);
}

QCoro::Task<void> LandingController::open(QString orderType, std::optional<QString> pager, std::optional<qint64> tableId)
{
    QJsonObject arguments{{KioskMenuArguments::orderType, orderType}};
    if (pager) arguments.insert(KioskMenuArguments::pager, *pager);
    if (tableId) arguments.insert(KioskMenuArguments::tableId, *tableId);
    co_await openMenu(arguments);
}

void LandingController::longPressLogo()
{
    if (auto *sync = Get::find<Sync>()) spawn(sync->sync(), QStringLiteral("sync"));
    else qInfo("kiosk landing: no full sync on this terminal");
}
