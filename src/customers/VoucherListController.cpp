#include "customers/VoucherListController.h"

#include "customers/CustomersAsks.h"
#include "customers/VoucherController.h"
#include "customers/VoucherTexts.h"
#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "platform/DateValue.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "shell/DatePattern.h"
#include "shell/DialogHost.h"
#include "shell/PrintService.h"

#include <algorithm>

namespace vt = vouchertexts;

VoucherListController::VoucherListController(std::optional<QString> customerId, bool pick, QObject *parent)
    : ScreenController(parent), m_customerId(std::move(customerId)), m_pick(pick)
{
    if (m_customerId && m_customerId->isEmpty()) m_customerId.reset();
    if (auto *vouchers = Get::find<VoucherController>())
        connect(vouchers, &VoucherController::vouchersChanged, this, &VoucherListController::rebuild);
    rebuild();
}

QCoro::Task<void> VoucherListController::load()
{
    if (m_customerId) {
        if (auto *db = Get::find<DatabaseController>()) m_selected = db->people().getCustomerByIdSync(m_customerId);
        notifyChanged();
    }
    auto *vouchers = Get::find<VoucherController>();
    if (!vouchers) co_return;
    co_await vouchers->getVouchers(ownId());
}

QCoro::Task<void> VoucherListController::selectCustomer()
{
    const auto alive = this->alive();
    const CustomerSelectAsk ask;
    std::optional<CustomerObject> chosen = co_await DialogHost::current().ask(ask);
    if (!alive) co_return;
    m_selected = std::move(chosen);
    notifyChanged();
    const QString id = m_selected ? m_selected->customerId : QString();
    if (auto *vouchers = Get::find<VoucherController>()) co_await vouchers->getVouchers(id);
}

QCoro::Task<void> VoucherListController::add()
{
    const auto alive = this->alive();
    auto *vouchers = Get::find<VoucherController>();
    if (!vouchers) co_return;
    const std::optional<CustomerObject> customer = m_selected;
    co_await vouchers->addVoucher(customer);
    if (!alive) co_return;
    // The page's own customer, whoever was selected for the sale.
    co_await vouchers->getVouchers(ownId());
}

QString VoucherListController::copyCode(int index) const
{
    if (index < 0 || index >= int(m_cards.size())) return QString();
    return m_cards[std::size_t(index)].code;
}

void VoucherListController::print(int index) const
{
    if (index < 0 || index >= int(m_cards.size())) return;
    if (auto *printer = Get::find<PrintService>()) spawn(printer->printVoucher(m_cards[std::size_t(index)].voucher), QStringLiteral("print"));
    else qWarning("vouchers page: no print service on this terminal");
}

std::optional<QString> VoucherListController::tap(int index) const
{
    if (!m_pick || index < 0 || index >= int(m_cards.size())) return std::nullopt;
    return m_cards[std::size_t(index)].code;
}

int VoucherListController::columns(int width) { return std::max(1, width / kColumnWidth); }

QString VoucherListController::createdText(const QString &iso)
{
    const std::optional<DateValue> when = DateValue::parseIso(iso);
    if (!when) return iso;
    return DatePattern::format(when->toQDateTime().toLocalTime(), vt::createdPattern);
}

void VoucherListController::rebuild()
{
    m_cards.clear();
    auto *vouchers = Get::find<VoucherController>();
    auto *db = Get::find<DatabaseController>();
    if (vouchers) {
        for (const Voucher &v : vouchers->vouchers()) {
            Card card;
            card.code = v.voucher_code;
            card.value = Money::text(v.value);
            card.status = v.isClaimed() ? vt::used : vt::unused;
            card.created = createdText(v.created_at);
            if (db) {
                if (const std::optional<CustomerObject> owner = db->people().getCustomerByIdSync(v.cus_id)) card.customer = owner->name;
            }
            card.voucher = v;
            m_cards.push_back(std::move(card));
        }
    }
    notifyChanged();
}
