#include "printer_setup/LabelGroupController.h"

#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "print/PrintTexts.h"
#include "printer_setup/LabelPrintController.h"
#include "printer_setup/PrinterSetupTexts.h"
#include "shell/dialogs.h"
#include "shell/PrintService.h"

#include <QSet>

LabelGroupController::LabelGroupController(QObject *parent) : ScreenController(parent) {}

int LabelGroupController::columnsFor(int width)
{
    if (width > 1250) return 10;
    if (width > 900) return 6;
    if (width > 700) return 5;
    if (width > 600) return 4;
    return 3;
}

bool LabelGroupController::isSelected(qint64 productId) const
{
    return std::any_of(m_selected.begin(), m_selected.end(), [&](const ProductObject &p) { return p.id == productId; });
}

QCoro::Task<void> LabelGroupController::load()
{
    auto *db = Get::find<DatabaseController>();
    const Alive alive = this->alive();
    std::vector<ProductObject> all;
    if (db) all = co_await db->menu().loadAllProducts();
    if (!alive) co_return;
    m_all = std::move(all);
    m_shown = *m_all;
    notifyChanged();
}

void LabelGroupController::search(const QString &text)
{
    if (!m_all) return;
    if (text.isEmpty()) {
        m_shown = *m_all;
        notifyChanged();
        return;
    }
    const QString needle = text.toLower();
    auto *db = Get::find<DatabaseController>();
    std::vector<ProductObject> out;
    QSet<qint64> taken;
    for (const ProductObject &p : *m_all)
        if (p.name.toLower().contains(needle)) {
            out.push_back(p);
            taken.insert(p.id);
        }
    for (const ProductObject &p : *m_all) {
        if (taken.contains(p.id) || !p.categoryId || !db) continue;
        const std::optional<CategoryObject> category = db->menu().getCategoryByCategoryId(*p.categoryId);
        if (category && category->catName.toLower().contains(needle)) {
            out.push_back(p);
            taken.insert(p.id);
        }
    }
    m_shown = std::move(out);
    notifyChanged();
}

void LabelGroupController::toggle(qint64 productId)
{
    const auto at = std::find_if(m_selected.begin(), m_selected.end(), [&](const ProductObject &p) { return p.id == productId; });
    if (at != m_selected.end()) {
        m_selected.erase(at);
    } else {
        const auto found = std::find_if(m_shown.begin(), m_shown.end(), [&](const ProductObject &p) { return p.id == productId; });
        if (found == m_shown.end()) return;
        m_selected.append(*found);
    }
    notifyChanged();
}

const QList<LabelSettings::Unit> &LabelSettings::units()
{
    static const QList<Unit> list{{QStringLiteral("Liter"), QStringLiteral("l")}, {QStringLiteral("Milliliter"), QStringLiteral("ml")},
        {QStringLiteral("Bottle"), QStringLiteral("btl")}, {QStringLiteral("Pieces"), QStringLiteral("pc")},
        {QStringLiteral("Kg"), QStringLiteral("kg")}, {QStringLiteral("Gram"), QStringLiteral("gm")},
        {QStringLiteral("Pack"), QStringLiteral("pack")}, {QStringLiteral("Each"), QStringLiteral("ea")},
        {QStringLiteral("None"), QStringLiteral("none")}};
    return list;
}

void LabelSettings::chooseUnit(const QString &unitName)
{
    selectedUnit = unitName;
    selectedUnitValue = QStringLiteral("kg");
    for (const Unit &u : units())
        if (u.name == unitName) selectedUnitValue = u.printed;
}

int LabelSettings::copies() const
{
    bool ok = false;
    const int n = count.trimmed().toInt(&ok);
    return ok ? n : 1;
}

QVariantMap LabelSettings::labelMap() const
{
    const QString format = QStringLiteral("dd/MM/yyyy");
    const QVariant none = QVariant::fromValue(nullptr);
    return {{QStringLiteral("name"), name}, {QStringLiteral("price"), price}, {QStringLiteral("barCode"), barCode},
        {QStringLiteral("unit"), selectedUnitValue}, {QStringLiteral("count"), copies()},
        {QStringLiteral("packed"), packed ? QVariant(packed->toString(format)) : none},
        {QStringLiteral("expiery"), expiry ? QVariant(expiry->toString(format)) : none}};
}

QCoro::Task<void> LabelSettings::print(QList<ProductObject> products) const
{
    // Staff tap "Print" and wait at the label printer: a print that cannot
    // start says why.
    if (products.isEmpty()) {
        co_await utils::alertAlert(PrinterSetupTexts::chooseProducts);
        co_return;
    }
    auto *db = Get::find<DatabaseController>();
    if (!db || (co_await db->menu().loadPrinterByType(QStringLiteral("PRINTER_LABEL"))).empty()) {
        co_await utils::alertAlert(PrintTexts::noPrinter);
        co_return;
    }
    const QVariantMap map = labelMap();
    for (const ProductObject &p : products) {
        auto *print = Get::find<PrintService>();
        if (!print) co_return;
        (void)co_await print->printLabel(p, map);
    }
}

QCoro::Task<void> LabelSettings::printShelf(QList<ProductObject> products) const
{
    // Left registered for the status screen, as its lists show.
    if (!Get::isRegistered<LabelPrintController>()) Get::putReplaceable(new LabelPrintController());
    const LabelSettings s = *this;
    const int copies = s.copies();
    for (const ProductObject &p : products) {
        for (int i = 0; i < copies; ++i) {
            std::optional<QString> name, barcode;
            std::optional<double> price;
            if (s.name) name = p.name;
            if (s.price) price = p.salePrice;
            if (s.barCode) barcode = p.code;
            co_await LabelPrintController::printLabel(name, price, barcode, s.selectedUnitValue, true);
            co_await Timing::sleep(kShelfGap);
        }
    }
}
