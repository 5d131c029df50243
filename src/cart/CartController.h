#pragma once
// The till's cart without its widgets: the unsent and submitted lines, adding
// products (sizes, asked prices, weights, scale labels, merging), the
// modifiers of new lines, the cart-wide and per-line price tags, and the
// attached customer's purchase counts for customer promotions.
//
// Lines are held by identity: the same std::shared_ptr in every list and
// selection. Every operation that waits (a dialog, a timer) checks afterwards
// that the controller still lives and that the line it works on is still in
// the cart.
#include "cart/CartPrompts.h"
#include "cart/ComboCustomisationState.h"
#include "cart/ComboSelectionState.h"
#include "cart/PromotionEngine.h"
#include "cart/PurchaseLedger.h"
#include "data/CatalogPort.h"
#include "sales/ComboChoices.h"
#include "sales/OrderModel.h"
#include "shell/ScreenController.h"

#include <QList>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class CartController : public ScreenController {
    Q_OBJECT
public:
    using Line = std::shared_ptr<OrderModel>;

    // A new line's feedback, the pause before the cart scrolls to it, and the
    // hold before the last redraw: together about 1.4 s.
    static constexpr std::chrono::milliseconds kAddFeedbackPause{300};
    static constexpr std::chrono::milliseconds kScrollDelay{100};
    static constexpr std::chrono::milliseconds kRedrawHold{1000};

    // `type` is the ticket's order type, `ticketId` the stored ticket opened
    // (none for a new cart). The default price tag of the order type is
    // chosen here.
    CartController(CatalogPort &catalog, QString type, std::optional<QString> ticketId = std::nullopt,
        QObject *parent = nullptr);

    // --- state, under the till's names ----------------------------------------
    QString type;  // changes only with the till's order-type change
    QList<Line> unorderedList;                                    // unsent lines
    QList<Line> orderedList;                                      // submitted lines, as the store gives them
    std::vector<std::pair<QString, QList<Line>>> orderedByBatch;  // by batch, in line order
    int lineCounter = 0;
    std::optional<QString> ticketId;
    std::optional<TicketsObject> ticket;
    std::optional<CustomerObject> customer;
    QString note;
    std::optional<qint64> guest;
    Line selectedOrder;  // the unsent line in the line editor
    // Submitted lines chosen for void, move or reorder, with the count chosen
    // of each; by identity, in the order they were chosen.
    std::vector<std::pair<Line, int>> selectedOrders;
    // Submitted lines open the line editor instead of being chosen.
    bool submittedOrderEditable = false;
    // What a tap (when not editable) and a long press on a submitted row do;
    // the till sets them.
    std::function<void(const Line &)> submittedTap;
    std::function<void(const Line &)> submittedLongPress;
    // A line carrying modifiers cannot change its count from its row.
    bool inhibitModifierAdded = false;
    int modifierColumns = 5;  // modifier buttons per row of the line editor
    bool autoLogout = true;   // protected actions ask for a PIN
    std::vector<ModifierGroup> modifierGroups;
    std::optional<ModifierGroup> selectedModifierGroup;
    bool mergeOrder = false;
    bool autoModifier = false;
    bool newProductView = false;
    int cartTab = 0;               // 0 "New", 1 "Submitted"
    int cartScrollController = 0;  // where the unsent list is scrolled to, across its redraws
    std::optional<qint64> priceTagId;
    QString priceTagName;
    std::optional<PriceTagObject> priceTag;
    PurchaseLedger customerPurchaseMap;
    // The promotion being applied: its fixed amount ("FIXED_DISCOUNT",
    // "GROUPED_DISCOUNT") or its percentage ("PERCENTAGE_DISCOUNT"); both
    // set to 0 each time a promotion is picked.
    double promoFixedValue = 0.0;
    double promoPercentValue = 0.0;
    // Names this cart's submission for createTicket, so that a second tap on
    // Send cannot store it twice. Made when the cart opens.
    QString cartToken;

    // The combo being set up: the combo view on, the combo chosen, and for a
    // combo of the cart re-opened, its choices and its batch.
    bool comboView = false;
    std::optional<ComboObject> selectedCombo;
    std::optional<ComboChoices> editComboCore;
    std::optional<QString> editComboBatch;

    // --- adding products --------------------------------------------------------
    // None when the add was cancelled, merged into a line or the cart closed.
    QCoro::Task<Line> addToUnorderedList(ProductObject product);
    QCoro::Task<Line> addNewOrder(ProductObject product, double count = 1, double price = 0,
        std::optional<qint64> sizeId = std::nullopt, std::optional<QString> sizeName = std::nullopt);
    // A price label of a scale: the product in characters 3-6, the value in
    // 8-11 (four digits, cents). Starts the add and returns at once.
    void weightScale(const QString &code);
    QCoro::Task<std::optional<SizeChoice>> showSize(std::vector<SizesObject> sizes);
    QCoro::Task<void> cartAnimation();

    // --- modifiers --------------------------------------------------------------
    QCoro::Task<void> loadModifier();
    void addModifier(const ModifiersObject &modifier);
    // False after showing the first line that breaks a mandatory group's bounds.
    QCoro::Task<bool> modifierValidation();

    // --- price tags ---------------------------------------------------------------
    void loadPriceTag();
    QCoro::Task<void> openPriceTag();
    QCoro::Task<void> selectPriceTag();
    // The unit price a line had before a tag priced it; a manual price change
    // forgets it.
    std::optional<double> priceBeforeTag(const Line &line) const;
    void forgetPriceBeforeTag(const Line &line);

    // --- the ticket and its customer ---------------------------------------------
    // The ticket part of the load: the unsent lines emptied (clearData), the
    // cart settings, the stored ticket with its lines, price tag and customer.
    QCoro::Task<void> loadTicket(bool clearData = true);
    // Its two halves for a caller that reads the store itself: what happens
    // before the first wait, and the reads put in place (a ticket of none
    // changes nothing; the customer is the ticket's, when found).
    void startLoad(bool clearData);
    void applyTicket(std::optional<TicketsObject> stored, std::vector<OrderModel> lines,
        std::optional<CustomerObject> customer);
    // orderedByBatch again from orderedList.
    void regroupOrderedByBatch();
    // The customer chosen for the ticket; its stored purchase counts replace
    // those taken in before.
    void attachCustomer(CustomerObject chosen);
    // What the customer bar says of the customer's purchase-count reward: how
    // many more are needed, or that it is earned; empty when none applies.
    QString customerPromoText() const;
    // Writes the purchase counts into the attached customer's record.
    QCoro::Task<void> updateCustomerPromotion();

    // --- combos (CartController_combos.cpp) --------------------------------------
    // The app bar's "Combo"/"Product" switch.
    void openCombo();
    // The combo list of the catalogue area, wired to this cart.
    std::unique_ptr<ComboSelectionState> comboList(QObject *parent = nullptr);
    // The builder for selectedCombo with the choices being edited; none
    // without a combo chosen.
    std::unique_ptr<ComboCustomisationState> comboBuilder(QObject *parent = nullptr);
    // The combo list's quick pick: the lines join the cart.
    void addComboLines(QList<Line> lines);
    // The combo list's long press: the combo to set up.
    void chooseComboToEdit(ComboObject combo);
    // The builder's result, or none when it was closed. An edit replaces the
    // lines of editComboBatch.
    void comboSetUp(std::optional<ComboResult> result);
    // Re-opens the combo of a cart line in the builder.
    void comboCustomisation(const Line &line);

    // --- the cart lists (CartController_lists.cpp) ---------------------------
    // The line is the one in the line editor (by id).
    bool isOrderSelected(const Line &line) const;
    // Opens the line editor on the line, moves it there from another line,
    // or closes it when the line is already in it.
    void onOrderSelect(const Line &line);
    // The counts of all lines, voided ones included, without decimals.
    QString getTotalQuantity() const;
    // The ticket note typed here, else the stored one (which may be none),
    // else "Add Note".
    std::optional<QString> getOrderNoteLabel() const;

    // --- counting and deleting unsent lines (CartController_counting.cpp) -------
    // Each works on the line itself: one that has left the cart, also while
    // the operation waited, is left alone.
    QCoro::Task<void> incrementOrder(Line line);
    void removeOrder(Line line, int position);
    QCoro::Task<void> deleteOrder(Line line, int position);

    // --- shared with the other cart operations ----------------------------------
    // Marks the line free when the customer's reward gives its product and the
    // purchases that pay for it are still there; uses them up. False: an
    // ordinary line.
    bool takeCustomerReward(const Line &line);
    // Matches the unsent lines against the promotions, asks which one to apply
    // and applies it (cart/PromotionEngine). `line`, the line just added or
    // changed, serves the size gate; `override` runs it with automatic
    // promotions switched off.
    QCoro::Task<void> newOrderPromotionMatch(Line line, bool override = false);
    // The unsent lines, then the submitted ones, to the customer display (when on).
    void sendCustomerDisplay() const;
    bool holds(const Line &line) const { return unorderedList.contains(line); }
    // For the panels that change the cart's state from beside it (the line editor).
    void redraw() { notifyChanged(); }
    // The count selectedOrders holds for the line; 0 when it is not chosen.
    int selectedCount(const Line &line) const;

Q_SIGNALS:
    void addFeedback();  // a short haptic pulse where the device has one
    void scrollToEnd();  // the cart list to its end

private:
    // The promotion leaves the unsent lines: the lines it added free leave
    // the cart, the others lose its id and their discount. True when a line left.
    bool stripPromotion(const QString &promoId);
    // The line and its purchase memory leave the cart.
    void dropLine(const Line &line);
    Line freeLineThatUsed(const QString &productId, const Line &besides = nullptr) const;
    std::optional<CustomerPromoReward> rewardFor(qint64 productId);
    void countPurchase(qint64 productId, const Line &countedBy);
    Line mergeCandidate(qint64 productId) const;
    QCoro::Task<Line> weighingMode(ProductObject product);
    std::vector<ModifierGroup> groupsOf(const OrderModel &line);
    void rememberPriceBeforeTag(const Line &line);
    void clearPriceTag();

    CatalogPort &m_catalog;
    PromotionEngine m_promotions{*this, m_catalog};
    std::map<std::weak_ptr<const OrderModel>, double, std::owner_less<>> m_priceBeforeTag;
};
