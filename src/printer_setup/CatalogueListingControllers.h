#pragma once
// The category and modifier status lists: the records, the search over the
// name, the "Inactive" tab's records, and the switches, each stored at once
// and followed by a reload of every record (the search is not applied again).
#include "catalogue/CategoryObject.h"
#include "catalogue/ModifiersObject.h"
#include "shell/ScreenController.h"

#include <vector>

class CategoryListingController : public ScreenController {
    Q_OBJECT
public:
    explicit CategoryListingController(QObject *parent = nullptr);
    void onInit() { loadCategory(); }

    const std::vector<CategoryObject> &categories() const { return m_categories; }
    // Those whose inactive or hideFromMenu is 1, in list order.
    std::vector<CategoryObject> inactiveCategories() const;

    void loadCategory();
    void search(const QString &text);

    // Switch on: hidden (hideFromMenu 1) / inactive (inactive 1).
    static bool isHidden(const CategoryObject &c) { return c.hideFromMenu.value_or(0) == 1; }
    static bool isInactive(const CategoryObject &c) { return c.inactive.value_or(0) == 1; }
    bool setHidden(qint64 catId, bool on);
    bool setInactive(qint64 catId, bool on);

private:
    bool setFlag(qint64 catId, std::optional<qint64> CategoryObject::*flag, bool on);
    std::vector<CategoryObject> m_categories;
};

class ModifierListingController : public ScreenController {
    Q_OBJECT
public:
    explicit ModifierListingController(QObject *parent = nullptr);
    void onInit() { loadModifier(); }

    const std::vector<ModifiersObject> &modifiers() const { return m_modifiers; }
    // Those whose hideOnline is 1, in list order.
    std::vector<ModifiersObject> hiddenModifiers() const;

    void loadModifier();
    void search(const QString &text);

    // Switch on: visible (hideOnline 0).
    static bool isVisible(const ModifiersObject &m) { return m.hideOnline != 1; }
    bool setVisible(qint64 modifierId, bool on);

private:
    QCoro::Task<void> storeAndReload(ModifiersObject modifier);
    std::vector<ModifiersObject> m_modifiers;
};
