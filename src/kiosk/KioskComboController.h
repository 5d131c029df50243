#pragma once
// The kiosk combo builder's state and actions (the page is
// kiosk/ui/KioskComboDetail): one ComboGroupCart per group of the combo, the
// group being filled and how far the customer has gone, the automatic step
// that fills and passes groups with nothing to choose, the optional-group
// and completion questions, taps with the group's maximum kept by letting
// the oldest units go, the minimum check, and the shown price. The offered
// entries, their products and categories are read once when it opens.
#include "catalogue/CategoryObject.h"
#include "catalogue/ComboGroupProductObject.h"
#include "kiosk/KioskCombo.h"
#include "sales/CustomerObject.h"
#include "shell/ScreenController.h"

#include <QHash>
#include <QList>
#include <chrono>
#include <optional>
#include <vector>

class DatabaseController;

class KioskComboController : public ScreenController {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kStepMove{100};
    static constexpr std::chrono::milliseconds kJumpMove{500};

    struct Tile {
        ProductObject product;
        double extraPrice = 0;
        qint64 chosenUnits = 0;  // of every entry of the product in the group
        bool soldOut = false;
    };

    KioskComboController(ComboObject combo, bool update, QString orderType, std::optional<CustomerObject> customer,
        QObject *parent = nullptr);

    // Reads the groups and what they offer, then runs the automatic step.
    QCoro::Task<void> loaddata();

    const ComboObject &combo() const { return m_combo; }
    const QList<ComboGroupCart> &groups() const { return m_groups; }
    int currentIndex() const { return m_index; }
    int forwardCount() const { return m_forward; }
    bool isLast(int index) const { return index == int(m_groups.size()) - 1; }
    // The result once the page is to close: the groups, or none (cancelled).
    // Set once; finished() says it came.
    bool isFinished() const { return m_finished; }
    const std::optional<QList<ComboGroupCart>> &result() const { return m_result; }

    // The page of group `index`: its categories when they are two or more,
    // the one selected, its heading and its tiles (of the selected category).
    std::vector<CategoryObject> categoriesOf(int index) const;
    std::optional<qint64> selectedCategory(int index) const;
    void selectCategory(qint64 catId);
    QString heading(int index) const;
    std::vector<Tile> tilesOf(int index) const;

    // A combo's name as the builder and the upgrade show it: lower case,
    // its first letter capitalised.
    static QString displayName(const QString &name);

    double getComboPrice() const;
    QString priceText() const;

    QCoro::Task<void> tapProduct(qint64 productId);
    void removeProduct(qint64 productId);
    void tapTab(int index);
    // "Add To Cart": the minimum of every group, then the result.
    QCoro::Task<void> cartValidation();
    void cancel();

Q_SIGNALS:
    // The pages should move to `index`, in `ms`.
    void pageRequested(int index, int ms);
    void finished();

private:
    QCoro::Task<void> checkForNext();
    QCoro::Task<void> addToCartDialog();
    // Forward one group: the index and the counter rise, the pages move and
    // the move is waited for.
    QCoro::Task<void> stepForward();
    void moveTo(int index, std::chrono::milliseconds time);
    void finish(std::optional<QList<ComboGroupCart>> result);
    void trim(ComboGroupCart &group);
    bool hasModifiers(const ProductObject &product);
    std::optional<ProductObject> product(qint64 id);
    double extraPrice(qint64 groupId, qint64 productId) const;
    const std::vector<ComboGroupProductObject> &offered(qint64 groupId) const;

    ComboObject m_combo;
    bool m_update;
    QString m_orderType;
    std::optional<CustomerObject> m_customer;
    DatabaseController *m_db;

    QList<ComboGroupCart> m_groups;
    int m_index = 0;
    int m_forward = 0;
    std::optional<qint64> m_category;
    bool m_stepping = false;
    bool m_finished = false;
    std::optional<QList<ComboGroupCart>> m_result;

    // Read once per page.
    QHash<qint64, std::vector<ComboGroupProductObject>> m_offered;
    QHash<qint64, std::optional<ProductObject>> m_products;
    QHash<qint64, bool> m_modifiers;
    std::vector<CategoryObject> m_categories;
};
