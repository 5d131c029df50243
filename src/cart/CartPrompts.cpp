#include "cart/CartPrompts.h"
#include "cart/CartFlags.h"

#include "cart/CartTexts.h"
#include "shell/DialogHost.h"
#include "platform/Spawn.h"
#include "shell/Pref.h"
#include "shell/ShellAsks.h"

#include <QVariantList>

namespace {
using cartflags::on;

bool isText(const QVariant &v) { return v.typeId() == QMetaType::QString; }

bool isInteger(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return true;
    default: return false;
    }
}

bool isNumber(const QVariant &v) { return isInteger(v) || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float; }

QCoro::Task<QVariant> ask(DialogKind kind, QVariantMap arguments)
{
    DialogRequest request;
    request.kind = kind;
    request.arguments = std::move(arguments);
    co_return co_await DialogHost::current().show(std::move(request));
}
}  // namespace

namespace CartPrompts {

QCoro::Task<std::optional<AskPriceAnswer>> askPrice(ProductObject product)
{
    // Named first: GCC 12 mishandles a braced list inside co_await.
    QVariantMap shown;
    shown.insert(QStringLiteral("askprice"), on(product.askprice));
    shown.insert(QStringLiteral("askqty"), on(product.askqty));
    shown.insert(QStringLiteral("weight"), on(product.weight));
    shown.insert(QStringLiteral("scale"), Pref::getPrefBool(CartSettings::scale));
    const QVariant answer = co_await ask(DialogKind::AskPrice, shown);
    if (answer.typeId() != QMetaType::QVariantMap) co_return std::nullopt;
    const QVariantMap map = answer.toMap();
    co_return AskPriceAnswer{map.value("price").toString(), map.value("quantity").toString(), map.value("weight").toString()};
}

QCoro::Task<std::optional<double>> askWeight(double price)
{
    QVariantMap shown;
    shown.insert(QStringLiteral("price"), price);
    const QVariant answer = co_await ask(DialogKind::Weight, shown);
    if (!isNumber(answer)) co_return std::nullopt;
    co_return answer.toDouble();
}

QCoro::Task<std::optional<SizeChoice>> showSize(std::vector<SizesObject> sizes)
{
    QVariantList offered;
    for (const SizesObject &s : sizes)
        offered.append(QVariantMap{{"id", s.id}, {"sizeName", s.sizeName}, {"sizeAmount", s.sizeAmount}});
    QVariantMap shown;
    shown.insert(QStringLiteral("sizes"), offered);
    const QVariant answer = co_await ask(DialogKind::Size, shown);
    if (answer.typeId() != QMetaType::QVariantMap) co_return std::nullopt;
    const QVariantMap map = answer.toMap();
    const QVariant amount = map.value("amount"), id = map.value("id"), name = map.value("name");
    if (amount.typeId() != QMetaType::Double || !isInteger(id) || !isText(name)) co_return std::nullopt;
    co_return SizeChoice{amount.toDouble(), id.toLongLong(), name.toString()};
}

namespace {
std::optional<NoteAnswer> readNote(const QVariant &answer)
{
    if (answer.typeId() != QMetaType::QVariantMap) return std::nullopt;
    const QVariantMap map = answer.toMap();
    NoteAnswer note;
    if (map.contains("note") && isText(map.value("note"))) note.note = map.value("note").toString();
    note.price = map.value("price").toString();
    return note;
}
}  // namespace

QCoro::Task<std::optional<NoteAnswer>> kitchenNote(std::optional<QString> initialNote, std::optional<double> initialPrice)
{
    QVariantMap arguments;
    arguments.insert(QStringLiteral("lineNote"), true);
    if (initialNote) arguments.insert("initialNote", *initialNote);
    if (initialPrice) arguments.insert("initialPrice", *initialPrice);
    const QVariant answer = co_await ask(DialogKind::KitchenNote, arguments);
    co_return readNote(answer);
}

QCoro::Task<std::optional<NoteAnswer>> ticketNote(QString initialNote)
{
    QVariantMap arguments;
    arguments.insert("initialNote", initialNote);
    const QVariant answer = co_await ask(DialogKind::TicketNote, arguments);
    co_return readNote(answer);
}

QCoro::Task<PriceTagAnswer> pickPriceTag(std::vector<PriceTagObject> tags)
{
    QVariantList offered;
    for (const PriceTagObject &t : tags) offered.append(QVariantMap{{"id", t.id}, {"tagName", t.tagName}});
    QVariantMap shown;
    shown.insert(QStringLiteral("tags"), offered);
    const QVariant answer = co_await ask(DialogKind::PriceTag, shown);
    if (isInteger(answer) && answer.toLongLong() == 0) co_return PriceTagAnswer{PriceTagAnswer::Kind::Reset, {}};
    if (answer.typeId() == QMetaType::QVariantMap) {
        const qint64 id = answer.toMap().value("id").toLongLong();
        for (const PriceTagObject &t : tags)
            if (t.id == id) co_return PriceTagAnswer{PriceTagAnswer::Kind::Chosen, t};
    }
    co_return PriceTagAnswer{};
}

QCoro::Task<std::optional<PromotionsObject>> pickPromotion(std::vector<PromotionsObject> candidates)
{
    DialogRequest request;
    request.kind = DialogKind::PromoPicker;
    request.message = CartTexts::selectPromo;
    for (const PromotionsObject &p : candidates) request.buttons << p.promoName;
    const QVariant answer = co_await DialogHost::current().show(std::move(request));
    if (!isInteger(answer)) co_return std::nullopt;
    const qint64 index = answer.toLongLong();
    if (index < 0 || index >= qint64(candidates.size())) co_return std::nullopt;
    co_return std::move(candidates[std::size_t(index)]);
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
    DialogRequest request;
    request.kind = DialogKind::RemoveProductOrPromo;
    request.message = CartTexts::removeProductOrPromo;
    request.buttons = QStringList{CartTexts::removeProduct, CartTexts::removePromo};
    const QVariant answer = co_await DialogHost::current().show(std::move(request));
    co_return isInteger(answer) && answer.toLongLong() == 1 ? DeleteChoice::RemovePromo : DeleteChoice::RemoveProduct;
}

}  // namespace CartPrompts
