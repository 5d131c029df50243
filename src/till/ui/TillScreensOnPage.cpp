#include "till/ui/TillScreensOnPage.h"

#include "platform/Get.h"
#include "platform/ui/Navigator.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/PickerCard.h"
#include "sync/Sync.h"
#include "sync/ui/SyncUI.h"
#include "tables/ui/OrderMoveDialog.h"
#include "tables/ui/TableDialog.h"
#include "till/TillBarTexts.h"
#include "till/ui/OrderTypeChange.h"

#include <QCoro/QCoroSignal>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
std::optional<qint64> intOf(const nlohmann::ordered_json &json, const char *key)
{
    const auto it = json.find(key);
    if (it == json.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<qint64>();
}
}  // namespace

bool TillScreensOnPage::hasRoute(const QString &route) const
{
    const Navigator *nav = m_page ? Navigator::of(m_page) : nullptr;
    return nav && nav->hasRoute(route);
}

QCoro::Task<QVariant> TillScreensOnPage::push(QString route, QJsonObject arguments)
{
    QPointer<Navigator> nav = m_page ? Navigator::of(m_page) : nullptr;
    if (!nav) co_return QVariant();
    co_return co_await nav->pushNamed(std::move(route), std::move(arguments));
}

QCoro::Task<std::optional<TableMoveChoice>> TillScreensOnPage::tableDialog(std::optional<qint64> tableId,
    std::optional<qint64> guest, bool mergeAllowed)
{
    if (!m_page) co_return std::nullopt;
    const std::optional<nlohmann::ordered_json> answer = co_await TableDialog::open(m_page, tableId, guest, mergeAllowed);
    if (!answer || !answer->is_object()) co_return std::nullopt;
    TableMoveChoice choice;
    choice.tableId = intOf(*answer, "tableId");
    choice.guest = intOf(*answer, "guest");
    const auto action = answer->find("action");
    if (action != answer->end() && action->is_string()) choice.action = QString::fromStdString(action->get<std::string>());
    co_return choice;
}

QCoro::Task<void> TillScreensOnPage::orderMove(QList<OrderModel> lines, TicketsObject ticket)
{
    if (!m_page) co_return;
    co_await OrderMoveDialog::open(m_page, std::move(lines), std::move(ticket));
}

QCoro::Task<std::optional<OrderTypeChoice>> TillScreensOnPage::orderTypeChange()
{
    if (!m_page) co_return std::nullopt;
    co_return co_await OrderTypeChange::open(m_page);
}

QCoro::Task<void> TillScreensOnPage::syncDialog()
{
    Navigator *nav = m_page ? Navigator::of(m_page) : nullptr;
    if (!nav) co_return;
    SyncUI *dialog = SyncUI::open(nav, false, false, Get::find<Sync>());
    if (!dialog) co_return;
    co_await qCoro(dialog, &QDialog::finished);
}

QCoro::Task<RecheckEntry> TillScreensOnPage::recheckEntry()
{
    if (!m_page) co_return RecheckEntry{};
    auto *dialog = new DialogCard(QStringLiteral("dlg.recheckPayment"), m_page);
    // Laid out as the date and time picker cards: corners of 4, 20 around, the style's spacing.
    dialog->setCornerRadius(4);
    dialog->column()->setContentsMargins(20, 20, 20, 20);
    dialog->column()->setSpacing(-1);
    QPointer<CardDialog> card(dialog);
    auto *title = new QLabel(TillBarTexts::alert, dialog);
    title->setTextFormat(Qt::PlainText);
    dialog->column()->addWidget(title);
    auto *ref = new QLineEdit(dialog);
    ref->setObjectName(dialog->nameOf(QStringLiteral("ref")));
    auto *amount = new QLineEdit(dialog);
    amount->setObjectName(dialog->nameOf(QStringLiteral("amount")));
    for (QLineEdit *field : {ref, amount}) {
        field->setMinimumSize(280, 48);
        dialog->column()->addWidget(field);
    }
    (void)co_await PickerCard::show(QPointer<QWidget>(m_page), card);
    if (!card) co_return RecheckEntry{};
    RecheckEntry entry{ref->text(), amount->text()};
    card->deleteLater();
    co_return entry;
}
