#pragma once
// The line editor without its widgets: what the panel in place of the
// catalogue shows while a cart line is selected (its modifier groups and
// tiles, the button bar) and what its buttons do to that line. It works on
// the cart's own state (selectedOrder, modifierGroups, ...) and redraws
// through the cart, so the cart lists see every change at once.
//
// Every dialog answer is applied to the line selected when the dialog
// closes; with none selected by then, nothing changes.
#include "cart/CartController.h"
#include "cart/OrderEntryDialogs.h"

#include <QCoro/QCoroTask>
#include <QSizeF>
#include <optional>

class DatabaseController;

namespace LineEditorTexts {
inline const QString noModifiers = QStringLiteral("No modifiers for this product");
inline const QString discount = QStringLiteral("Discount");
inline const QString changePrice = QStringLiteral("Change Price");
inline const QString priceTag = QStringLiteral("PriceTag");
inline const QString changeSize = QStringLiteral("Change Size");
inline const QString changeQty = QStringLiteral("Change Qty");
inline const QString notes = QStringLiteral("Notes");
inline const QString confirm = QStringLiteral("Confirm");
inline const QString selectAnOrder = QStringLiteral("Please Select an Order to continue");
// The order id a submitted line takes when edited: this prefix, then its old one.
inline const QString editedPrefix = QStringLiteral("edit");
}  // namespace LineEditorTexts

namespace LineEditorSettings {
inline const QString modifierButtonHeight = QStringLiteral("MODIFIER_BUTTON_HEIGHT");
inline const QString modifierForceSelection = QStringLiteral("MODIFIER_FORCE_SELECTION");
}  // namespace LineEditorSettings

class LineEditorController : public ScreenController {
    Q_OBJECT
public:
    // The one arrangement switch of the panel: the two-row bar from this width on.
    static constexpr double kWideFrom = 600;

    // `db` stores confirmed edits of submitted lines; none: the registered gateway.
    explicit LineEditorController(CartController &cart, CatalogPort &catalog, DatabaseController *db = nullptr,
        QObject *parent = nullptr);

    CartController &cart() const { return m_cart; }

    // --- what the panel shows -----------------------------------------------------
    // The group tab strip's height ("MODIFIER_BUTTON_HEIGHT", default 50).
    static double tabHeight();
    // Modifier grid columns: 2 in portrait, the cart's modifierColumns in landscape (at least 1).
    int gridColumns(bool portrait) const;
    // Tile width over height, from the screen size.
    static double tileAspectRatio(const QSizeF &screen, bool portrait);
    static bool wide(double screenWidth) { return screenWidth >= kWideFrom; }
    static double barHeight(double screenWidth) { return wide(screenWidth) ? 120 : 100; }
    // "Change Size" shows outside the retail flavours only.
    static bool showsChangeSize();
    bool isSelectedGroup(const ModifierGroup &group) const;
    void selectGroup(qint64 modicatId);
    // The line's quantity of the modifier: none without a selected line, ""
    // when the modifier is not on it, else its quantity as decimal text.
    std::optional<QString> getQuantity(qint64 modifierId) const;
    // " $2.0": a space, the currency and the price as a plain number (nothing after the sign without one).
    static QString priceLabel(const std::optional<double> &price);

    // --- what the panel does ------------------------------------------------------
    void addModifier(const ModifiersObject &modifier);
    // One unit of the modifier off the selected line; the last unit removes it.
    void reduceModifier(const std::optional<ModifiersObject> &modifier);
    // "Discount": the gate, the discount dialog, the percent (0..100) and reason.
    QCoro::Task<void> discount();
    // The discount dialog for `line` on its amount at its percent; none: closed.
    QCoro::Task<std::optional<DiscountAnswer>> selectDiscount(CartController::Line line);
    QCoro::Task<void> selectChangePrice();
    QCoro::Task<void> selectChangeQuanity();
    QCoro::Task<void> selectPriceTag();
    // "Change Size": the product's sizes, then changeSize when it has any.
    QCoro::Task<void> sizeButton();
    QCoro::Task<void> changeSize(std::vector<SizesObject> sizes);
    QCoro::Task<void> selectKitchenNote();
    // "Confirm": closes the editor, a mandatory group at a time when
    // "MODIFIER_FORCE_SELECTION" is on, or writes an edited submitted line back.
    QCoro::Task<void> _confirmClick();

private:
    // The PIN gate with the cart's autoLogout as its force.
    QCoro::Task<bool> gate(QString permission);
    void redraw();
    // Confirm with the mandatory groups forced: the next one, or closes after the last.
    void nextMandatoryGroup();
    QCoro::Task<void> storeSubmittedLine(CartController::Line edited);
    DatabaseController *gateway() const;

    CartController &m_cart;
    CatalogPort &m_catalog;
    DatabaseController *m_db;
};
