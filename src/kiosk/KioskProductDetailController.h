#pragma once
// The kiosk product page's state and rules (the page is
// kiosk/ui/KioskProductDetail): the product copy with its working quantity,
// chosen size and modifiers, the sizes and modifier groups read when it
// opens, the limits of the groups, the running total, the suggested items,
// and the add flow (the group check, the suggestions, the points offer) that
// ends in a ProductDiscountGrouping. It never writes to the store.
//
// Opened from the menu with a fresh copy, from the cart in edit mode (the
// line's own product: its size and modifiers stay as they are), or for a
// combo slot (its `max` caps the quantity; prices and "combo" groups hide).
#include "store/FilesObject.h"
#include "catalogue/ProductTagObject.h"
#include "kiosk/KioskAsks.h"
#include "shell/ScreenController.h"

#include <QList>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class DatabaseController;

class KioskProductDetailController : public ScreenController {
    Q_OBJECT
public:
    explicit KioskProductDetailController(KioskProductDetailAsk ask, QObject *parent = nullptr);
    ~KioskProductDetailController() override;

    // Called with the page's answer (none: "Cancel") when the page should close.
    std::function<void(std::optional<ProductDiscountGrouping>)> onClose;

    // After the first frame: the quantity at least 1, then the sizes and
    // groups, and the suggestions, neither waiting for the other; completes
    // when the sizes and groups are in.
    QCoro::Task<void> initState();
    // The product as the menu hands it over: every field, nothing chosen, quantity 0.
    static ProductObject freshCopy(const ProductObject &product);
    QCoro::Task<void> loadProductData();
    // The groups for the chosen size, every section open, then (unless
    // told not to) the preselected modifiers.
    void loadModifiers(bool preselect = true);
    QCoro::Task<void> loadSuggestedProducts();

    // One unit of `modifier` under its group's limits.
    void addMod(ProductObject &product, const ModifiersObject &modifier, const ModifierCategoryObject &groupCategory);
    // One unit less; at 0 the modifier leaves the choice.
    void removeMod(qint64 modifierId);
    static qint64 getModCount(const ProductObject &product, const ModifiersObject &modifier);

    QCoro::Task<void> plus();
    void minus();
    void selectSize(qint64 sizeId);
    void toggleGroup(qint64 modicatId);
    void customise();

    // What the page shows.
    const ProductObject &product() const { return m_product; }
    ProductObject &product() { return m_product; }
    const std::vector<SizesObject> &sizes() const { return m_sizes; }
    const std::vector<ModifierGroup> &modifierGroups() const { return m_groups; }
    const QList<OrderModel> &suggestions() const { return m_suggestions; }
    const std::vector<ProductTagObject> &tags() const { return m_tags; }
    bool isEdit() const { return m_ask.isEdit; }
    bool isComboSlot() const { return m_ask.comboSlot.has_value(); }
    bool customiseOpened() const { return m_customiseOpened; }
    bool validatedOnce() const { return m_validatedOnce; }
    bool customiseShown() const;
    bool groupsShown() const;
    bool groupShown(const ModifierGroup &group) const;
    bool rowsShown(const ModifierGroup &group) const;
    bool modifierShown(const ModifiersObject &modifier) const;
    QString headerText(const ModifierGroup &group) const;
    double unitPrice() const;
    QString priceText() const;  // "$ 12.50": unit price x quantity
    bool priceShown() const { return !isComboSlot(); }
    double total() const;
    QString totalText() const;  // "$12.50"
    QString addButtonText() const;
    // The picture record of a modifier's image, read once per page; none
    // while it loads or when there is none.
    std::optional<FilesObject> image(std::optional<qint64> imageId) const;

    // The add flow and its parts.
    QCoro::Task<void> add();
    QCoro::Task<bool> modifierValidation();
    QCoro::Task<void> suggestedProducts();
    QCoro::Task<ProductDiscountGrouping> loyaltyProduct();
    void cancel();

private:
    qint64 quantity() const { return m_product.selectedCount; }
    QCoro::Task<void> loadImages();
    void close(std::optional<ProductDiscountGrouping> result);

    KioskProductDetailAsk m_ask;
    DatabaseController *m_db;
    ProductObject m_product;
    std::vector<SizesObject> m_sizes;
    std::vector<ModifierGroup> m_groups;
    QList<OrderModel> m_suggestions;
    std::vector<ProductTagObject> m_tags;
    std::map<qint64, std::optional<FilesObject>> m_images;
    bool m_customiseOpened = false;
    bool m_validatedOnce = false;
    bool m_closed = false;
    bool m_adding = false;
};
