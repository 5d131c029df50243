#include "cart/CartPrompts.h"
#include "cart/CartFlags.h"

#include "cart/CartTexts.h"
#include "shell/AlertBoxAsks.h"
#include "shell/DialogHost.h"
#include "platform/Spawn.h"
#include "shell/Pref.h"
#include "shell/SnackBarAsk.h"

using cartflags::on;

namespace CartPrompts {

QCoro::Task<std::optional<AskPriceAnswer>> askPrice(ProductObject product)
{
    const AskPriceAsk ask{.askprice = on(product.askprice),
        .askqty = on(product.askqty),
        .weight = on(product.weight),
        .scale = Pref::getPrefBool(CartSettings::scale)};
    co_return co_await DialogHost::current().ask(ask);
}

QCoro::Task<std::optional<double>> askWeight(double price)
{
    const WeightAsk ask{.price = price};
    co_return co_await DialogHost::current().ask(ask);
}

QCoro::Task<std::optional<SizeChoice>> showSize(std::vector<SizesObject> sizes)
{
    const SizeAsk ask{.sizes = std::move(sizes)};
    co_return co_await DialogHost::current().ask(ask);
}

QCoro::Task<std::optional<NoteAnswer>> kitchenNote(std::optional<QString> initialNote, std::optional<double> initialPrice)
{
    const KitchenNoteAsk ask{.initialNote = std::move(initialNote), .initialPrice = initialPrice};
    co_return co_await DialogHost::current().ask(ask);
}

QCoro::Task<std::optional<NoteAnswer>> ticketNote(QString initialNote)
{
    const TicketNoteAsk ask{.initialNote = std::move(initialNote)};
    co_return co_await DialogHost::current().ask(ask);
}

QCoro::Task<PriceTagAnswer> pickPriceTag(std::vector<PriceTagObject> tags)
{
    const PriceTagAsk ask{.tags = tags};
    const std::optional<PriceTagPick> pick = co_await DialogHost::current().ask(ask);
    if (!pick) co_return PriceTagAnswer{};
    if (pick->kind == PriceTagPick::Kind::Reset) co_return PriceTagAnswer{PriceTagAnswer::Kind::Reset, {}};
    for (const PriceTagObject &t : tags)
        if (t.id == pick->id) co_return PriceTagAnswer{PriceTagAnswer::Kind::Chosen, t};
    co_return PriceTagAnswer{};
}

QCoro::Task<std::optional<PromotionsObject>> pickPromotion(std::vector<PromotionsObject> candidates)
{
    QStringList names;
    for (const PromotionsObject &p : candidates) names << p.promoName;
    const PromoPickerAsk ask{.message = DisplayText(CartTexts::selectPromo), .buttons = names};
    const std::optional<int> index = co_await DialogHost::current().ask(ask);
    if (!index || *index < 0 || *index >= int(candidates.size())) co_return std::nullopt;
    co_return std::move(candidates[std::size_t(*index)]);
}

QCoro::Task<void> showAlert(QString text, QString title)
{
    const ShowAlertAsk ask{.message = text, .title = title, .textColor = Qt::black};
    co_await DialogHost::current().ask(ask);
}

void showSnackBar(QString text, QString title)
{
    const SnackBarAsk ask{.title = std::move(title), .message = std::move(text)};
    // Nothing to wait for: the snack bar closes by itself.
    spawn(DialogHost::current().ask(ask), QStringLiteral("showSnackBar"));
}

QCoro::Task<DeleteChoice> askRemoveProductOrPromo()
{
    const RemoveProductOrPromoAsk ask{.message = DisplayText(CartTexts::removeProductOrPromo),
        .buttons = QStringList{CartTexts::removeProduct, CartTexts::removePromo}};
    const std::optional<int> answer = co_await DialogHost::current().ask(ask);
    co_return answer == 1 ? DeleteChoice::RemovePromo : DeleteChoice::RemoveProduct;
}

}  // namespace CartPrompts
