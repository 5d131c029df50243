#include "kiosk/KioskHomeController.h"

#include "customers/LoyaltyController.h"
#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "data/MenuStore.h"
#include "kiosk/KioskAsks.h"
#include "kiosk/KioskComboLines.h"
#include "kiosk/KioskProductDetailController.h"
#include "kiosk/KioskTexts.h"
#include "kiosk/SelfkioskController.h"
#include "kiosk/StringCasingExtension.h"
#include "kiosk/kiosk_lines.h"
#include "platform/Decimals.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "sales/Totals.h"
#include "shell/AlertBoxAsks.h"
#include "shell/Availability.h"
#include "shell/ChoiceAsks.h"
#include "shell/Config.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/PinGate.h"
#include "shell/Pref.h"
#include "shell/SnackBarAsk.h"
#include "shell/dialogs.h"
#include "sync/DownSyncCalls.h"
#include "sync/Sync.h"
#include "sync/SyncController.h"

#include <QLoggingCategory>
#include <QPointer>
#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcKioskHome, "kovra.kiosk.menu")

namespace {
const QString kCategoryKind = QStringLiteral("CATEGORY");
const QString kComboGroupKind = QStringLiteral("COMBO_CATEGORY");

// A combo group as the column shows it: a category of no account.
CategoryObject asCategory(const ComboCategoryGroupingObject &group)
{
    CategoryObject c;
    c.id = group.id;
    c.catId = 0;
    c.userId = 0;
    c.catName = group.catName;
    c.isDelete = 0;
    c.image = group.image;
    c.availabilitys = group.availabilitys;
    return c;
}
}  // namespace

QString KioskHomeController::Entry::hideKind() const { return isComboGroup ? kComboGroupKind : kCategoryKind; }
QString KioskHomeController::Entry::hideId() const { return QString::number(isComboGroup ? category.id : category.catId); }

KioskHomeController::KioskHomeController(QString orderType, std::optional<QString> pager, std::optional<qint64> tableId,
    KioskHomeRoutes *routes, QObject *parent)
    : ScreenController(parent), m_orderType(std::move(orderType)), m_pager(std::move(pager)), m_tableId(tableId),
      m_routes(routes), m_kiosk(Get::find<SelfkioskController>()), m_db(Get::find<DatabaseController>())
{
    m_redraw.setInterval(Timing::scaled(kRedrawPeriod));
    // The tiles' availability follows the clock; the catalogue is not read again.
    connect(&m_redraw, &QTimer::timeout, this, [this] {
        ++m_timedRedraws;
        notifyChanged();
    });
    m_hold.setSingleShot(true);
    m_hold.setInterval(Timing::scaled(kHoldTime));
    connect(&m_hold, &QTimer::timeout, this, [this] { spawn(holdRanOut(), QStringLiteral("hold")); });
    m_searchReturn.setSingleShot(true);
    m_searchReturn.setInterval(Timing::scaled(kSearchClearedReturn));
    connect(&m_searchReturn, &QTimer::timeout, this, [this] { emit pageRequested(m_pageIndex, 500); });
}

KioskHomeController::~KioskHomeController() = default;

QCoro::Task<void> KioskHomeController::start()
{
    // Every order counts its loyalty points from 0.
    Get::putReplaceable<LoyaltyController>(new LoyaltyController());
    const Alive alive = this->alive();
    co_await loadData();
    if (!alive) co_return;
    m_redraw.start();
    if (Pref::getPrefBoolDef(QStringLiteral("customerSearchWithScannerKiosk"), false)) co_await customerDialog();
}

QCoro::Task<void> KioskHomeController::loadData()
{
    if (!m_kiosk || !m_db) {
        qCWarning(lcKioskHome) << "the menu has no catalogue: the kiosk controller or the store is not registered";
        co_return;
    }
    const Alive alive = this->alive();
    m_categories = m_kiosk->getCategory();
    m_products = m_kiosk->getProducts();
    m_combos = m_db->menu().getComboCoreFilteredWithCategory(QString(), std::nullopt, true);
    std::vector<ComboCategoryGroupingObject> groups = co_await m_db->menu().getComboCategoryGrouping();
    if (!alive) co_return;
    std::stable_sort(groups.begin(), groups.end(),
        [](const ComboCategoryGroupingObject &a, const ComboCategoryGroupingObject &b) { return a.position < b.position; });
    m_comboGroups = std::move(groups);
    m_search = KioskMenuSearch(m_products, m_categories, m_combos);

    m_selectedCategory.reset();
    m_selectedComboGroup.reset();
    m_selectedSubCategory.reset();
    m_subCategories.clear();
    if (m_comboGroups.empty()) {
        const auto open = std::find_if(m_categories.begin(), m_categories.end(),
            [](const CategoryObject &c) { return c.isAVailable(); });
        if (open != m_categories.end()) {
            m_selectedCategory = *open;
            m_subCategories = m_db->menu().getSubCategory(open->catId);
        }
    } else {
        const auto open = std::find_if(m_comboGroups.begin(), m_comboGroups.end(),
            [](const ComboCategoryGroupingObject &g) { return g.isAVailable(); });
        if (open != m_comboGroups.end()) m_selectedComboGroup = *open;
    }
    m_pageIndex = 0;
    notifyChanged();
}

std::vector<KioskHomeController::Entry> KioskHomeController::entries() const
{
    std::vector<Entry> out;
    out.reserve(m_comboGroups.size() + m_categories.size());
    int position = 0;
    for (const ComboCategoryGroupingObject &g : m_comboGroups) {
        Entry e;
        e.position = position++;
        e.isComboGroup = true;
        e.category = asCategory(g);
        e.selected = m_selectedComboGroup && m_selectedComboGroup->id == g.id && !m_selectedCategory;
        out.push_back(std::move(e));
    }
    for (const CategoryObject &c : m_categories) {
        Entry e;
        e.position = position++;
        e.category = c;
        e.selected = m_selectedCategory && m_selectedCategory->catId == c.catId && !m_selectedComboGroup;
        out.push_back(std::move(e));
    }
    for (Entry &e : out) {
        e.title = StringCasingExtension::toTitleCase(e.category.catName.toLower());
        e.hidden = utils::isKioskEntityHidden(e.hideKind(), e.hideId());
    }
    return out;
}

QString KioskHomeController::heading() const
{
    if (m_selectedCategory) return m_selectedCategory->catName;
    if (m_selectedComboGroup) return m_selectedComboGroup->catName;
    return QString();
}

std::vector<const ComboObject *> KioskHomeController::comboPage(qint64 groupId) const
{
    std::vector<const ComboObject *> out;
    for (const ComboObject &c : m_combos)
        if (c.combo_cat_id == groupId) out.push_back(&c);
    return out;
}

std::vector<const ProductObject *> KioskHomeController::categoryPage(qint64 catId) const
{
    const bool filtered = m_selectedCategory && m_selectedCategory->catId == catId && m_selectedSubCategory;
    std::vector<const ProductObject *> out;
    for (const ProductObject &p : m_products) {
        if (p.categoryId != catId || p.isHidden.value_or(0) == 1) continue;
        if (filtered && p.subcategoryId != m_selectedSubCategory->subId) continue;
        out.push_back(&p);
    }
    return out;
}

void KioskHomeController::selectCategoryAt(int position, const CategoryObject &category)
{
    m_selectedCategory = category;
    m_subCategories = m_db ? m_db->menu().getSubCategory(category.catId) : std::vector<SubCategoryObject>{};
    m_selectedComboGroup.reset();
    m_selectedSubCategory.reset();
    m_pageIndex = position;
}

void KioskHomeController::tapEntry(int position)
{
    hideKeyboard();
    m_searchReturn.stop();
    m_searchText.clear();
    const int groups = int(m_comboGroups.size());
    if (position < 0) return;
    if (position < groups) {
        m_selectedComboGroup = m_comboGroups[std::size_t(position)];
        m_selectedCategory.reset();
        m_pageIndex = position;
    } else if (position - groups < int(m_categories.size())) {
        selectCategoryAt(position, m_categories[std::size_t(position - groups)]);
    } else {
        // The lists changed under the column: nothing to select.
        notifyChanged();
        return;
    }
    notifyChanged();
    emit pageRequested(m_pageIndex, 250);
}

void KioskHomeController::selectSubCategory(std::optional<SubCategoryObject> subCategory)
{
    m_selectedSubCategory = std::move(subCategory);
    notifyChanged();
}

void KioskHomeController::setEntryHidden(int position, bool hidden)
{
    if (!m_showHidden) return;
    const std::vector<Entry> all = entries();
    if (position < 0 || position >= int(all.size())) return;
    utils::changeKioskEntity(all[std::size_t(position)].hideKind(), all[std::size_t(position)].hideId(), hidden);
    notifyChanged();
}

void KioskHomeController::setSearchText(const QString &text)
{
    if (text == m_searchText) return;
    m_searchText = text;
    // Back to the page that was selected, once the pages are there again.
    if (text.isEmpty()) m_searchReturn.start();
    else m_searchReturn.stop();
    notifyChanged();
}

void KioskHomeController::showKeyboard()
{
    if (m_keyboardShown) return;
    m_keyboardShown = true;
    notifyChanged();
}

void KioskHomeController::hideKeyboard()
{
    if (!m_keyboardShown) return;
    m_keyboardShown = false;
    notifyChanged();
}

void KioskHomeController::tapTile()
{
    hideKeyboard();
    setSearchText(QString());
}

QCoro::Task<void> KioskHomeController::tapProduct(ProductObject product)
{
    tapTile();
    const Alive alive = this->alive();
    std::optional<ComboBundleResult> bundle;
    std::vector<ProductsComboObject> links = upgradeCombos(product.id);
    if (!links.empty()) {
        const ComboUpgradeAsk upgrade{.combos = std::move(links), .orderType = m_orderType, .customer = m_customer};
        const std::optional<ComboUpgradeAnswer> answer = co_await DialogHost::current().ask(upgrade, DialogPlace(this));
        if (!alive) co_return;
        // Closed some other way (the kiosk went back to its landing): nothing is added.
        if (!answer) co_return;
        bundle = answer->bundle;
    }
    KioskProductDetailAsk ask{.product = KioskProductDetailController::freshCopy(product),
        .isEdit = false,
        .comboSlot = std::nullopt,
        .orderType = m_orderType,
        .customer = m_customer,
        .onSuggestionsChosen = {}};
    if (bundle && bundle->comboGroups)
        for (const ComboGroupCart &group : *bundle->comboGroups)
            for (const ProductObject &p : group.products) ask.mealProducts.append(p.id);
    QPointer<KioskHomeController> self(this);
    ask.onSuggestionsChosen = [self](QList<OrderModel> lines) {
        if (!self) return;
        self->m_cart.append(std::move(lines));
        self->notifyChanged();
    };
    const std::optional<ProductDiscountGrouping> configured = co_await DialogHost::current().ask(ask, DialogPlace(this));
    if (!alive || !configured) co_return;
    // A builder left without its groups is "No Thanks": the product goes in alone.
    if (bundle && bundle->comboGroups) {
        co_await checkForCombo(std::move(*bundle), configured->product);
        co_return;
    }
    m_cart.append(kiosk_lines::singleLine(*configured));
    notifyChanged();
    co_await showConfirmation(kSingleLineConfirmation);
}

std::vector<ProductsComboObject> KioskHomeController::upgradeCombos(qint64 productId) const
{
    std::vector<ProductsComboObject> out;
    if (!m_db) return out;
    for (ProductsComboObject &link : m_db->menu().getComboForProduct(productId))
        if (m_db->menu().getcomboById(link.comboId.value_or(0))) out.push_back(std::move(link));
    return out;
}

QCoro::Task<void> KioskHomeController::checkForCombo(ComboBundleResult bundle, ProductObject configured)
{
    if (!m_db) co_return;
    const QList<ComboGroupCart> groups = bundle.comboGroups.value_or(QList<ComboGroupCart>());
    m_cart.append(KioskComboLines::upgradeLines(groups, bundle.combo, configured, *m_db));
    notifyChanged();
    co_await showConfirmation(kComboLinesConfirmation);
}

QCoro::Task<void> KioskHomeController::showConfirmation(std::chrono::milliseconds shown)
{
    auto link = std::make_shared<DialogLink>();
    const AddedToOrderAsk ask;
    spawn(DialogHost::current().ask(ask, DialogPlace(this, link)), QStringLiteral("addedToOrder"));
    co_await Timing::sleep(shown, this);
    link->close();
}

QCoro::Task<void> KioskHomeController::viewOrders()
{
    const auto alive = this->alive();
    tapTile();
    const KioskCartAsk ask{
        .cart = &m_cart, .orderType = m_orderType, .pager = m_pager, .tableId = m_tableId, .customer = m_customer};
    co_await DialogHost::current().ask(ask, DialogPlace(this));
    if (alive) notifyChanged();
}

void KioskHomeController::setCart(QList<OrderModel> lines)
{
    m_cart = std::move(lines);
    notifyChanged();
}

int KioskHomeController::cartCount(qint64 productId) const
{
    double units = 0;
    for (const OrderModel &line : m_cart)
        if (line.menu.id == productId && !line.comboBatch) units += line.count;
    return int(std::trunc(units));
}

double KioskHomeController::total() const
{
    double sum = 0;
    for (const OrderModel &line : m_cart) sum += utils::lineValue(line);
    return sum;
}

QString KioskHomeController::totalText() const { return Config::currency() + utils::fixed2(total()); }

QCoro::Task<void> KioskHomeController::cancel()
{
    if (m_cart.isEmpty()) {
        if (m_routes) m_routes->closeMenu();
        co_return;
    }
    const Alive alive = this->alive();
    const ChoiceAsk ask{.title = QString(), .message = KioskTexts::cancelOrderQuestion,
        .buttons = {KioskTexts::no, KioskTexts::yes}};
    const std::optional<int> answer = co_await DialogHost::current().ask(ask, DialogPlace(this));
    if (!alive || answer != 1) co_return;
    // The cart goes with the menu.
    if (m_routes) m_routes->closeMenu();
}

QCoro::Task<void> KioskHomeController::customerDialog()
{
    const Alive alive = this->alive();
    const CustomerCodeAsk ask;
    const std::optional<QString> code = co_await DialogHost::current().ask(ask, DialogPlace(this));
    if (!alive) co_return;
    // An empty code is not looked up.
    if (code && !code->isEmpty() && m_db) {
        std::optional<CustomerObject> found = co_await m_db->people().getCustomerByCustomerCode(*code);
        if (!alive) co_return;
        if (!found) {
            found = co_await m_db->people().getCustomerById(*code);
            if (!alive) co_return;
            if (found) {
                auto link = std::make_shared<DialogLink>();
                const KioskWelcomeAsk welcome{.customerName = found->name};
                spawn(DialogHost::current().ask(welcome, DialogPlace(this, link)), QStringLiteral("welcome"));
                co_await Timing::sleep(kWelcomeTime, this);
                link->close();
                if (!alive) co_return;
            }
        }
        m_customer = std::move(found);
        notifyChanged();
    }
    if (m_customer) co_await customerUpdate();
}

QCoro::Task<void> KioskHomeController::customerUpdate()
{
    if (!m_customer) co_return;
    const Alive alive = this->alive();
    const QString customerId = m_customer->customerId;
    const std::shared_ptr<DialogLink> progress = utils::showLoadingDialog();
    // A failed refresh leaves the stored customer as it was; it says so in the log.
    if (auto *sync = Get::find<SyncController>()) co_await sync->downSyncs().customerDownSyncOne(customerId);
    progress->close();
    if (!alive) co_return;
    std::optional<CustomerObject> again;
    if (auto *db = Get::find<DatabaseController>()) again = co_await db->people().getCustomerById(customerId);
    if (!alive) co_return;
    m_customer = std::move(again);
    notifyChanged();
}

QCoro::Task<bool> KioskHomeController::staffGate()
{
    const Alive alive = this->alive();
    const bool passed = co_await PinGate::validate(KioskTexts::settingsPermission, true);
    co_return passed && alive;
}

void KioskHomeController::homeTapped()
{
    m_hold.stop();
    // The order goes with the menu; the landing beneath takes the next customer.
    if (m_routes) m_routes->backToLanding();
}

QCoro::Task<void> KioskHomeController::homeLongPressed()
{
    m_hold.stop();
    // Staff only: hiding sections changes the menu of every later customer.
    const bool passed = co_await staffGate();
    if (!passed) co_return;
    m_showHidden = !m_showHidden;
    notifyChanged();
}

void KioskHomeController::homePressed() { m_hold.start(); }

void KioskHomeController::homeHoldCancelled() { m_hold.stop(); }

QCoro::Task<void> KioskHomeController::holdRanOut()
{
    const Alive alive = this->alive();
    const bool passed = co_await staffGate();
    if (!passed || !m_routes) co_return;
    co_await m_routes->openSettings();
    if (alive) notifyChanged();
}

QCoro::Task<void> KioskHomeController::logoGesture()
{
    const bool passed = co_await staffGate();
    if (!passed || !m_routes) co_return;
    co_await m_routes->openSettings();
}

QCoro::Task<void> KioskHomeController::staffSync()
{
    const Alive alive = this->alive();
    const SnackBarAsk started{.message = KioskTexts::syncStarted};
    spawn(DialogHost::current().ask(started), QStringLiteral("syncStarted"));
    co_await Timing::sleep(kSyncPause, this);
    if (!alive) co_return;
    auto progress = std::make_shared<DialogLink>();
    const LoadingAlertAsk loading;
    spawn(DialogHost::current().ask(loading, DialogPlace(this, progress)), QStringLiteral("syncProgress"));
    if (auto *sync = Get::find<Sync>()) co_await sync->sync();
    else qCWarning(lcKioskHome) << "staff sync: no sync is registered";
    progress->close();
    // Back on the landing first: the return closes what lies over it.
    if (alive && m_routes) m_routes->backToLanding();
    const SnackBarAsk completed{.message = KioskTexts::syncCompleted};
    spawn(DialogHost::current().ask(completed), QStringLiteral("KioskHome.syncCompleted"));
}
