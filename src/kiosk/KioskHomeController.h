#pragma once
// The kiosk menu's state and actions (the page is kiosk/ui/KioskHome): the
// entry column (combo groups, then categories), one page per entry, the
// search over the loaded catalogue, the order's cart with its tile counts
// and total, the customer, and the hidden staff gestures. It lives as long
// as its menu page: every timer here ends with it.
#include "catalogue/CategoryObject.h"
#include "catalogue/ComboCategoryGroupingObject.h"
#include "catalogue/ComboObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/SubCategoryObject.h"
#include "catalogue/ProductsComboObject.h"
#include "kiosk/KioskCombo.h"
#include "kiosk/KioskMenuSearch.h"
#include "sales/CustomerObject.h"
#include "sales/OrderModel.h"
#include "shell/ScreenController.h"

#include <QList>
#include <QTimer>
#include <chrono>
#include <optional>
#include <vector>

class DatabaseController;
class SelfkioskController;

// What the menu asks of the window it stands in.
class KioskHomeRoutes {
public:
    virtual ~KioskHomeRoutes() = default;
    // Back to the landing screen beneath, closing whatever lies above it.
    virtual void backToLanding() = 0;
    // Closes the menu alone.
    virtual void closeMenu() = 0;
    // Opens the settings hub over the menu; completes when it has closed.
    virtual QCoro::Task<void> openSettings() = 0;
};

class KioskHomeController : public ScreenController {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kRedrawPeriod{300'000};
    static constexpr std::chrono::milliseconds kHoldTime{5'000};
    static constexpr std::chrono::milliseconds kLongPress{500};
    static constexpr std::chrono::milliseconds kSyncPause{2'000};
    static constexpr std::chrono::milliseconds kWelcomeTime{2'000};
    static constexpr std::chrono::milliseconds kSearchClearedReturn{500};
    static constexpr int kSyncTaps = 5;
    // "Added to Order" stays this long after a single line, and after combo lines.
    static constexpr std::chrono::milliseconds kSingleLineConfirmation{1'000};
    static constexpr std::chrono::milliseconds kComboLinesConfirmation{2'000};

    // An entry of the left column: a combo group (shown as a category with
    // catId 0 and userId 0) or a category.
    struct Entry {
        int position = 0;
        bool isComboGroup = false;
        CategoryObject category;
        QString title;      // the name in lower case, title-cased
        bool hidden = false;  // its hide setting
        bool selected = false;
        QString hideKind() const;
        QString hideId() const;
    };

    // The landing's choice: "kiosk_dine_in" or "kiosk_takeout", the pager
    // text, and the table record's id (eat-in on a venue with tables).
    KioskHomeController(QString orderType, std::optional<QString> pager, std::optional<qint64> tableId,
        KioskHomeRoutes *routes, QObject *parent = nullptr);
    ~KioskHomeController() override;

    // The start-up work of a new menu: a fresh loyalty count, the catalogue,
    // the redraw timer and, when the setting asks for it, the customer prompt.
    QCoro::Task<void> start();
    QCoro::Task<void> loadData();

    QString orderType() const { return m_orderType; }
    std::optional<QString> pager() const { return m_pager; }
    std::optional<qint64> tableId() const { return m_tableId; }

    // The loaded catalogue.
    const std::vector<CategoryObject> &categories() const { return m_categories; }
    const std::vector<ProductObject> &products() const { return m_products; }
    const std::vector<ComboObject> &combos() const { return m_combos; }
    const std::vector<ComboCategoryGroupingObject> &comboGroups() const { return m_comboGroups; }
    const std::vector<SubCategoryObject> &subCategories() const { return m_subCategories; }
    const std::optional<CategoryObject> &selectedCategory() const { return m_selectedCategory; }
    const std::optional<ComboCategoryGroupingObject> &selectedComboGroup() const { return m_selectedComboGroup; }
    const std::optional<SubCategoryObject> &selectedSubCategory() const { return m_selectedSubCategory; }
    int pageIndex() const { return m_pageIndex; }

    // Every entry, hidden ones too; the page of entry i is page i.
    std::vector<Entry> entries() const;
    bool isEntryShown(const Entry &entry) const { return !entry.hidden || m_showHidden; }
    // The heading over the pages: the selected category's or combo group's name.
    QString heading() const;
    // A combo group's page: its combos.
    std::vector<const ComboObject *> comboPage(qint64 groupId) const;
    // A category's page: its products less hidden ones, of the selected
    // subcategory when this is the selected category and one is picked.
    std::vector<const ProductObject *> categoryPage(qint64 catId) const;

    void tapEntry(int position);
    void selectSubCategory(std::optional<SubCategoryObject> subCategory);
    // Writes the entry's hide setting; only in hide mode.
    void setEntryHidden(int position, bool hidden);

    // Search.
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool isSearching() const { return !m_searchText.isEmpty(); }
    KioskMenuSearch::Results searchResults() const { return m_search.search(m_searchText); }
    bool keyboardShown() const { return m_keyboardShown; }
    void showKeyboard();
    void hideKeyboard();
    // What every tile tap does first: the keyboard goes, the search clears.
    void tapTile();
    // A product tile's tap: the upgrade to one of the product's combos when
    // it has any, the product page on a fresh copy of the product, then the
    // line it configured (or the combo's lines) joins the cart, and "Added to
    // Order" shows.
    QCoro::Task<void> tapProduct(ProductObject product);
    // The product's links to combos that still exist.
    std::vector<ProductsComboObject> upgradeCombos(qint64 productId) const;
    // The upgrade: the bundle's chosen products and the configured product
    // as the combo's lines, appended, then "Added to Order" for 2 s.
    QCoro::Task<void> checkForCombo(ComboBundleResult bundle, ProductObject configured);
    // "Added to Order" for `shown` (scaled), closing only itself.
    QCoro::Task<void> showConfirmation(std::chrono::milliseconds shown);

    // The cart.
    QList<OrderModel> &cart() { return m_cart; }
    const QList<OrderModel> &cart() const { return m_cart; }
    void setCart(QList<OrderModel> lines);
    // The units of the product in lines that belong to no combo, whole.
    int cartCount(qint64 productId) const;
    // The till's line value summed over every line; voided ones count too.
    double total() const;
    QString totalText() const;
    QCoro::Task<void> cancel();
    // "View My Orders": the cart screen on this very list; the menu redraws
    // when it closes.
    QCoro::Task<void> viewOrders();

    // The customer.
    const std::optional<CustomerObject> &customer() const { return m_customer; }
    QCoro::Task<void> customerDialog();
    QCoro::Task<void> customerUpdate();

    // Staff gestures.
    bool showHidden() const { return m_showHidden; }
    void homeTapped();
    QCoro::Task<void> homeLongPressed();
    void homePressed();
    void homeHoldCancelled();
    bool holdRunning() const { return m_hold.isActive(); }
    QCoro::Task<void> logoGesture();
    QCoro::Task<void> staffSync();

    // Redraws made by the timer, for tests.
    int timedRedraws() const { return m_timedRedraws; }

Q_SIGNALS:
    // The page view should show this page (after an entry tap, or when the
    // search text has emptied), moving there in `ms`.
    void pageRequested(int index, int ms);

private:
    QCoro::Task<void> holdRanOut();
    QCoro::Task<bool> staffGate();
    void selectCategoryAt(int position, const CategoryObject &category);

    QString m_orderType;
    std::optional<QString> m_pager;
    std::optional<qint64> m_tableId;
    KioskHomeRoutes *m_routes;
    SelfkioskController *m_kiosk;
    DatabaseController *m_db;

    std::vector<CategoryObject> m_categories;
    std::vector<ProductObject> m_products;
    std::vector<ComboObject> m_combos;
    std::vector<ComboCategoryGroupingObject> m_comboGroups;
    std::vector<SubCategoryObject> m_subCategories;
    std::optional<CategoryObject> m_selectedCategory;
    std::optional<ComboCategoryGroupingObject> m_selectedComboGroup;
    std::optional<SubCategoryObject> m_selectedSubCategory;
    int m_pageIndex = 0;
    QList<OrderModel> m_cart;
    std::optional<CustomerObject> m_customer;
    QString m_searchText;
    bool m_keyboardShown = false;
    bool m_showHidden = false;
    KioskMenuSearch m_search;

    QTimer m_redraw;
    QTimer m_hold;
    QTimer m_searchReturn;
    int m_timedRedraws = 0;
};
