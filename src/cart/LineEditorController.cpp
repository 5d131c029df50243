#include "cart/LineEditorController.h"

#include "cart/CartTexts.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/IdSource.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "shell/Config.h"
#include "shell/PinGate.h"
#include "shell/Pref.h"
#include "shell/TerminalFlags.h"
#include "shell/TerminalHelpers.h"
#include "shell/TypedNumber.h"
#include "store/ShortestDecimal.h"

#include <QDebug>
#include <algorithm>

namespace {
// A typed price or quantity below 0 would lower the bill: it reads as no number.
std::optional<double> notNegative(const std::optional<QString> &typed)
{
    if (!typed) return std::nullopt;
    const std::optional<double> value = TypedNumber::read(*typed);
    if (!value || *value < 0) return std::nullopt;
    return value;
}

bool mandatory(const ModifierGroup &group) { return group.category.isMandatory == 1; }
}  // namespace

LineEditorController::LineEditorController(CartController &cart, CatalogPort &catalog, DatabaseController *db,
    QObject *parent)
    : ScreenController(parent), m_cart(cart), m_catalog(catalog), m_db(db)
{
    connect(&m_cart, &ScreenController::changed, this, &ScreenController::changed);
}

DatabaseController *LineEditorController::gateway() const { return m_db ? m_db : Get::find<DatabaseController>(); }

void LineEditorController::redraw() { m_cart.redraw(); }

// --- what the panel shows -------------------------------------------------------------

double LineEditorController::tabHeight()
{
    return TypedNumber::read(Pref::getPref(LineEditorSettings::modifierButtonHeight, QStringLiteral("50"))).value_or(50);
}

int LineEditorController::gridColumns(bool portrait) const
{
    return portrait ? 2 : std::max(1, m_cart.modifierColumns);
}

double LineEditorController::tileAspectRatio(const QSizeF &screen, bool portrait)
{
    const double h = (screen.height() - 56 - 24) / 2;
    const double tall = h * (portrait ? 0.2 : 1.5);
    return tall > 0 ? (screen.width() / 2) / tall : 1.0;
}

bool LineEditorController::showsChangeSize() { return !Config::isRetail(); }

bool LineEditorController::isSelectedGroup(const ModifierGroup &group) const
{
    return m_cart.selectedModifierGroup && m_cart.selectedModifierGroup->category.modicatId == group.category.modicatId;
}

void LineEditorController::selectGroup(qint64 modicatId)
{
    for (const ModifierGroup &group : m_cart.modifierGroups)
        if (group.category.modicatId == modicatId) {
            m_cart.selectedModifierGroup = group;
            redraw();
            return;
        }
}

std::optional<QString> LineEditorController::getQuantity(qint64 modifierId) const
{
    if (!m_cart.selectedOrder) return std::nullopt;
    for (const ModifierModel &m : m_cart.selectedOrder->modifiers)
        if (m.id == modifierId) return QString::number(m.quantity);
    return QString();
}

QString LineEditorController::priceLabel(const std::optional<double> &price)
{
    // A plain number as the catalogue holds it: 2 prints as 2.0.
    return QStringLiteral(" ") + Config::currency() + (price ? utils::shortestDecimal(*price) : QString());
}

// --- what the panel does ------------------------------------------------------------------

QCoro::Task<bool> LineEditorController::gate(QString permission)
{
    const bool force = m_cart.autoLogout;
    co_return co_await PinGate::validate(std::move(permission), force);
}

void LineEditorController::addModifier(const ModifiersObject &modifier) { m_cart.addModifier(modifier); }

void LineEditorController::reduceModifier(const std::optional<ModifiersObject> &modifier)
{
    if (!modifier || !m_cart.selectedOrder) return;
    QList<ModifierModel> &held = m_cart.selectedOrder->modifiers;
    const auto it = std::find_if(held.begin(), held.end(), [&](const ModifierModel &m) { return m.id == modifier->id; });
    if (it == held.end()) return;
    if (it->quantity <= 1) held.erase(it);
    else --it->quantity;
    m_cart.sendCustomerDisplay();
    redraw();
}

QCoro::Task<std::optional<DiscountAnswer>> LineEditorController::selectDiscount(CartController::Line line)
{
    if (!line) co_return std::nullopt;
    const double base = line->baseAmount();
    const double percent = line->rateOfDiscount.value_or(0);
    // Every argument named: GCC 12 mishandles a defaulted temporary inside co_await.
    const QPointer<QObject> context;
    co_return co_await OrderEntryDialogs::discount(base, percent, false, context);
}

QCoro::Task<void> LineEditorController::discount()
{
    const auto live = alive();
    const bool allowed = co_await gate(LineEditorTexts::discount);
    if (!live || !allowed) co_return;
    const std::optional<DiscountAnswer> answer = co_await selectDiscount(m_cart.selectedOrder);
    if (!live || !answer) co_return;
    const std::optional<double> percent = TypedNumber::read(answer->discount);
    const CartController::Line line = m_cart.selectedOrder;
    if (!percent || !line) co_return;
    // A percent above 100 would make the line worth less than nothing.
    line->rateOfDiscount = std::clamp(*percent, 0.0, 100.0);
    line->discountReason = answer->discountReason;
    m_cart.sendCustomerDisplay();
    redraw();
}

QCoro::Task<void> LineEditorController::selectChangePrice()
{
    const auto live = alive();
    // A reprice is its own right, apart from a discount.
    const bool allowed = co_await gate(LineEditorTexts::changePrice);
    if (!live || !allowed || !m_cart.selectedOrder) co_return;
    const QPointer<QObject> context;
    const std::optional<QString> typed = co_await OrderEntryDialogs::changePrice(context);
    if (!live) co_return;
    const std::optional<double> price = notNegative(typed);
    const CartController::Line line = m_cart.selectedOrder;
    if (!price || !line) co_return;
    line->tempRate = *price;
    // Typed by hand: a later reset of the price tag keeps this price.
    m_cart.forgetPriceBeforeTag(line);
    redraw();
}

QCoro::Task<void> LineEditorController::selectChangeQuanity()
{
    const auto live = alive();
    const bool allowed = co_await gate(LineEditorTexts::discount);
    if (!live || !allowed || !m_cart.selectedOrder) co_return;
    const QPointer<QObject> context;
    const std::optional<QString> typed = co_await OrderEntryDialogs::changeQuantity(context);
    if (!live) co_return;
    const std::optional<double> count = notNegative(typed);
    if (count && m_cart.selectedOrder) {
        m_cart.selectedOrder->count = *count;
        redraw();
    }
    // Also after a cancelled dialog: the line's promotions are matched again.
    if (const CartController::Line line = m_cart.selectedOrder) {
        co_await m_cart.newOrderPromotionMatch(line);
        if (!live) co_return;
        m_cart.sendCustomerDisplay();
    }
}

QCoro::Task<void> LineEditorController::selectPriceTag() { co_await m_cart.selectPriceTag(); }

QCoro::Task<void> LineEditorController::sizeButton()
{
    if (!m_cart.selectedOrder) co_return;
    const auto live = alive();
    const qint64 productId = m_cart.selectedOrder->menu.id;
    std::vector<SizesObject> sizes = co_await m_catalog.getSizeByProduct(productId);
    if (!live || sizes.empty()) co_return;
    co_await changeSize(std::move(sizes));
}

QCoro::Task<void> LineEditorController::changeSize(std::vector<SizesObject> sizes)
{
    if (!m_cart.selectedOrder) co_return;
    const auto live = alive();
    const std::optional<SizeChoice> size = co_await m_cart.showSize(std::move(sizes));
    if (!live || !size) co_return;
    const CartController::Line line = m_cart.selectedOrder;
    if (!line) co_return;
    line->sizeId = size->id;
    line->size = size->name;
    line->tempRate = size->amount;
    m_cart.sendCustomerDisplay();
    redraw();
}

QCoro::Task<void> LineEditorController::selectKitchenNote()
{
    const auto live = alive();
    const CartController::Line opened = m_cart.selectedOrder;
    const std::optional<QString> note = opened ? opened->kitchenNote : std::nullopt;
    const std::optional<double> price = opened ? opened->notePrice : std::nullopt;
    const std::optional<NoteAnswer> answer = co_await CartPrompts::kitchenNote(note, price);
    if (!live || !answer) co_return;
    if (answer->note) {
        const CartController::Line line = m_cart.selectedOrder;
        if (!line) {
            CartPrompts::showSnackBar(LineEditorTexts::selectAnOrder, CartTexts::alertTitle);
        } else {
            line->kitchenNote = answer->note;
            line->notePrice = TypedNumber::read(answer->price).value_or(0);
        }
    }
    redraw();
}

// --- Confirm ------------------------------------------------------------------------------

void LineEditorController::nextMandatoryGroup()
{
    if (!m_cart.selectedModifierGroup) return;
    std::vector<ModifierGroup> required;
    std::copy_if(m_cart.modifierGroups.begin(), m_cart.modifierGroups.end(), std::back_inserter(required), mandatory);
    const qint64 shown = m_cart.selectedModifierGroup->category.modicatId;
    const auto at = std::find_if(required.begin(), required.end(),
        [shown](const ModifierGroup &g) { return g.category.modicatId == shown; });
    // A group that is not mandatory stands before the first mandatory one.
    const qint64 place = at == required.end() ? -1 : qint64(at - required.begin());
    if (place >= qint64(required.size()) - 1) m_cart.selectedOrder = nullptr;
    else m_cart.selectedModifierGroup = required[size_t(place + 1)];
}

QCoro::Task<void> LineEditorController::_confirmClick()
{
    const CartController::Line edited = m_cart.selectedOrder;
    const bool submitted = edited && edited->id
        && std::any_of(m_cart.orderedList.begin(), m_cart.orderedList.end(),
            [&](const CartController::Line &l) { return l->id == edited->id; });
    if (submitted) {
        co_await storeSubmittedLine(edited);
        co_return;
    }

    if (Pref::getPrefBool(LineEditorSettings::modifierForceSelection)) nextMandatoryGroup();
    else m_cart.selectedOrder = nullptr;
    redraw();
    spawn(m_cart.modifierValidation(), QStringLiteral("modifierValidation"));
}

QCoro::Task<void> LineEditorController::storeSubmittedLine(CartController::Line edited)
{
    const auto live = alive();
    DatabaseController *db = gateway();
    const QString oldId = *edited->id;
    std::optional<OrderObject> stored;
    if (db) stored = co_await db->tickets().getOrderByIdOrder(oldId);
    if (!live) co_return;
    if (!stored || !db) {
        // Gone from the store (voided or moved on another terminal): nothing
        // to write, and no modifier may be stored under no line.
        qWarning().noquote() << "edited line" << oldId << "is no longer stored; nothing written";
        m_cart.selectedOrder = nullptr;
        redraw();
        co_await m_cart.loadTicket(false);
        co_return;
    }

    // The back end tells an edited line by this prefix on its order id.
    const QString newId = LineEditorTexts::editedPrefix + stored->orderId;
    stored->orderId = newId;
    stored->size = edited->size;
    stored->sizeId = edited->sizeId;
    stored->productCount = edited->count;
    stored->rateOfDiscount = edited->rateOfDiscount.value_or(0);
    stored->tempRate = edited->tempRate;
    stored->discount_reason = edited->discountReason;

    const QString terminal = QString::number(utils::getCurrentTerminal());
    // One millisecond per confirm, never shared with another: two confirms in
    // one millisecond cannot give two modifiers one id.
    const QString ms = QString::number(IdSource::nextMs());
    const qint64 account = Pref::getPrefInt(QStringLiteral("USER_ID"), 1);
    const bool training = UiUtil::trainingMode();
    const QList<ModifierModel> modifiers = edited->modifiers;
    for (qsizetype i = 0; i < modifiers.size(); ++i) {
        const ModifierModel &m = modifiers[i];
        OrderModifierObject row;
        row.ordermodifierId = terminal + ms + QString::number(i);
        row.orderId = newId;
        row.productId = stored->productId;
        row.modifierId = m.id;
        row.modifierCount = m.quantity;
        row.price = m.price;
        row.modifier = m.name;
        row.userId = account;
        row.isSync = 0;
        row.trainingMode = training;
        row.createAt = Clock::nowMs();
        co_await db->tickets().insertData(std::move(row));
        if (!live) co_return;
    }
    spawn(db->tickets().updateOrder(*stored), QStringLiteral("updateOrder"));

    edited->id = newId;
    redraw();
    m_cart.selectedOrder = nullptr;
    redraw();
}
