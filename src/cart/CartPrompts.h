#pragma once
// The cart's order-entry dialogs as the cart asks for them: each is a typed
// request (cart/CartAsks.h) whose answer is read here into what the cart
// acts on. The alerts of the cart are the shared ShowAlert; the snack bar
// gives no answer.
#include "cart/CartAsks.h"
#include "catalogue/PriceTagObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/PromotionsObject.h"
#include "catalogue/SizesObject.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <vector>

struct PriceTagAnswer {
    enum class Kind {
        Nothing,  // "Cancel", or closed from outside
        Reset,
        Chosen,
    };
    Kind kind = Kind::Nothing;
    PriceTagObject tag;  // Chosen
};

namespace CartPrompts {
// Shows the fields the product's flags ask for (a flag is on at 2).
QCoro::Task<std::optional<AskPriceAnswer>> askPrice(ProductObject product);
QCoro::Task<std::optional<double>> askWeight(double price);
QCoro::Task<std::optional<SizeChoice>> showSize(std::vector<SizesObject> sizes);
// The kitchen-note form of the note dialog (with its price field).
QCoro::Task<std::optional<NoteAnswer>> kitchenNote(std::optional<QString> initialNote, std::optional<double> initialPrice);
// The ticket note's dialog (no price field), opening on `initialNote`.
QCoro::Task<std::optional<NoteAnswer>> ticketNote(QString initialNote);
// Offers the tags given; an id that is not among them is no choice.
QCoro::Task<PriceTagAnswer> pickPriceTag(std::vector<PriceTagObject> tags);
// "Please Select Promo To Apply", a button per candidate labelled with its
// promoName; opened even for one. None: dismissed, or an answer that names
// no button.
QCoro::Task<std::optional<PromotionsObject>> pickPromotion(std::vector<PromotionsObject> candidates);
QCoro::Task<void> showAlert(QString text, QString title);
// A refusal of a cart change at the bottom of the screen; nothing to answer.
void showSnackBar(QString text, QString title);

enum class DeleteChoice {
    RemoveProduct,
    RemovePromo
};
// Asked before a promotion's line is deleted; the close cross goes on as
// "Remove Product".
QCoro::Task<DeleteChoice> askRemoveProductOrPromo();
}  // namespace CartPrompts
