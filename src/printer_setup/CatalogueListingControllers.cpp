#include "printer_setup/CatalogueListingControllers.h"

#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "platform/Get.h"

#include <QDebug>
#include <exception>

namespace {
bool nameHas(const QString &name, const QString &text)
{
    return name.toLower().contains(text.toLower());
}
}  // namespace

CategoryListingController::CategoryListingController(QObject *parent) : ScreenController(parent) {}

std::vector<CategoryObject> CategoryListingController::inactiveCategories() const
{
    std::vector<CategoryObject> out;
    for (const CategoryObject &c : m_categories)
        if (isHidden(c) || isInactive(c)) out.push_back(c);
    return out;
}

void CategoryListingController::loadCategory()
{
    auto *db = Get::find<DatabaseController>();
    m_categories = db ? db->menu().getAllCategory() : std::vector<CategoryObject>{};
    notifyChanged();
}

void CategoryListingController::search(const QString &text)
{
    auto *db = Get::find<DatabaseController>();
    std::vector<CategoryObject> all = db ? db->menu().getAllCategory() : std::vector<CategoryObject>{};
    std::erase_if(all, [&](const CategoryObject &c) { return !nameHas(c.catName, text); });
    m_categories = std::move(all);
    notifyChanged();
}

bool CategoryListingController::setHidden(qint64 catId, bool on)
{
    return setFlag(catId, &CategoryObject::hideFromMenu, on);
}

bool CategoryListingController::setInactive(qint64 catId, bool on)
{
    return setFlag(catId, &CategoryObject::inactive, on);
}

bool CategoryListingController::setFlag(qint64 catId, std::optional<qint64> CategoryObject::*flag, bool on)
{
    auto it = std::find_if(m_categories.begin(), m_categories.end(), [&](const CategoryObject &c) { return c.catId == catId; });
    if (it == m_categories.end()) return false;
    (*it).*flag = on ? 1 : 0;
    notifyChanged();
    if (auto *db = Get::find<DatabaseController>()) {
        try {
            db->menu().setCategory(*it);
        } catch (const std::exception &e) {
            // The reload below shows the category as it is stored.
            qWarning().noquote() << "category status not stored:" << e.what();
        }
    }
    loadCategory();
    return true;
}

ModifierListingController::ModifierListingController(QObject *parent) : ScreenController(parent) {}

std::vector<ModifiersObject> ModifierListingController::hiddenModifiers() const
{
    std::vector<ModifiersObject> out;
    for (const ModifiersObject &m : m_modifiers)
        if (!isVisible(m)) out.push_back(m);
    return out;
}

void ModifierListingController::loadModifier()
{
    auto *db = Get::find<DatabaseController>();
    m_modifiers = db ? db->menu().loadModifiers() : std::vector<ModifiersObject>{};
    notifyChanged();
}

void ModifierListingController::search(const QString &text)
{
    auto *db = Get::find<DatabaseController>();
    std::vector<ModifiersObject> all = db ? db->menu().loadModifiers() : std::vector<ModifiersObject>{};
    std::erase_if(all, [&](const ModifiersObject &m) { return !nameHas(m.modifiersName, text); });
    m_modifiers = std::move(all);
    notifyChanged();
}

bool ModifierListingController::setVisible(qint64 modifierId, bool on)
{
    auto it = std::find_if(m_modifiers.begin(), m_modifiers.end(), [&](const ModifiersObject &m) { return m.id == modifierId; });
    if (it == m_modifiers.end()) return false;
    it->hideOnline = on ? 0 : 1;
    notifyChanged();
    spawn(storeAndReload(*it), QStringLiteral("setVisible"));
    return true;
}

QCoro::Task<void> ModifierListingController::storeAndReload(ModifiersObject modifier)
{
    auto *db = Get::find<DatabaseController>();
    const Alive alive = this->alive();
    if (db) {
        try {
            co_await db->menu().setModifiers(std::move(modifier));
        } catch (const std::exception &e) {
            qWarning().noquote() << "modifier status not stored:" << e.what();
        }
    }
    if (!alive) co_return;
    loadModifier();
}
