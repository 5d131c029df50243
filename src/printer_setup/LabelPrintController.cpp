#include "printer_setup/LabelPrintController.h"

#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "platform/Get.h"
#include "print/LabelLayout.h"
#include "shell/PrintService.h"
#include "shell/TypedNumber.h"

#include <QDebug>
#include <algorithm>
#include <exception>

LabelPrintController::LabelPrintController(QObject *parent) : ScreenController(parent) {}

void LabelPrintController::onInit()
{
    spawn(loadProducts(), QStringLiteral("loadProducts"));
}

QCoro::Task<void> LabelPrintController::loadProducts()
{
    co_await replaceLists(std::nullopt);
}

QCoro::Task<void> LabelPrintController::search(QString text)
{
    co_await replaceLists(std::move(text));
}

QCoro::Task<void> LabelPrintController::replaceLists(std::optional<QString> search)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    const quint64 generation = ++m_generation;
    const Alive alive = this->alive();
    std::vector<ProductObject> found;
    if (search) {
        QString text = *search;
        found = co_await db->menu().filterProducts(std::move(text));
    } else {
        found = co_await db->menu().loadAllProducts();
    }
    if (!alive || generation != m_generation) co_return;
    m_products = std::move(found);
    m_inactive.clear();
    for (const ProductObject &p : m_products)
        if (!isVisible(p) || !isActive(p)) m_inactive.push_back(p);
    notifyChanged();
}

bool LabelPrintController::setVisible(qint64 productId, bool on)
{
    return setFlag(productId, &ProductObject::isHidden, !on);
}

bool LabelPrintController::setActive(qint64 productId, bool on)
{
    return setFlag(productId, &ProductObject::is_inactive, !on);
}

bool LabelPrintController::setFlag(qint64 productId, std::optional<qint64> ProductObject::*flag, bool flagOn)
{
    bool found = false;
    std::optional<ProductObject> changed;
    for (std::vector<ProductObject> *list : {&m_products, &m_inactive}) {
        for (ProductObject &p : *list) {
            if (p.id != productId) continue;
            p.*flag = flagOn ? 1 : 0;
            if (!changed) changed = p;
            found = true;
        }
    }
    if (!found) return false;
    notifyChanged();
    spawn(storeAndReload(*changed), QStringLiteral("setFlag"));
    return true;
}

QCoro::Task<void> LabelPrintController::storeAndReload(ProductObject product)
{
    auto *db = Get::find<DatabaseController>();
    const Alive alive = this->alive();
    if (db) {
        try {
            co_await db->menu().setProduct(std::move(product));
        } catch (const std::exception &e) {
            // The reload below shows the product as it is stored.
            qWarning().noquote() << "product status not stored:" << e.what();
        }
    }
    if (!alive) co_return;
    co_await loadProducts();
}

QCoro::Task<void> LabelPrintController::printLabel(std::optional<QString> name, std::optional<double> price,
    std::optional<QString> barcode, QString unit, bool viaReceiptPrinter)
{
    label::Content content;
    content.name = std::move(name);
    content.price = price;
    content.barcode = std::move(barcode);
    content.unit = std::move(unit);
    QByteArray bytes = label::bytes(content);
    auto *print = Get::find<PrintService>();
    if (!print) co_return;
    co_await print->reportPrint(std::move(bytes), viaReceiptPrinter);
}

bool LabelPrintController::editPrice(ProductObject &product, const QString &text)
{
    const std::optional<double> price = TypedNumber::read(text);
    if (!price || *price < 0) return false;
    product.salePrice = *price;
    if (auto *db = Get::find<DatabaseController>()) {
        ProductObject stored = product;
        ::spawn(db->menu().setProduct(std::move(stored)), QStringLiteral("LabelPrintController.editPrice"));
    }
    return true;
}

QCoro::Task<std::vector<ProductObject>> LabelPrintController::getALlProducts(std::optional<CategoryObject> category,
    std::optional<SubCategoryObject> subCategory, QList<qint64> categoryIds)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return {};
    std::vector<ProductObject> all = co_await db->menu().loadAllProducts();
    std::erase_if(all, [&](const ProductObject &p) {
        if (category && p.categoryId != category->catId) return true;
        if (subCategory && p.subcategoryId != subCategory->subId) return true;
        return !p.categoryId || !categoryIds.contains(*p.categoryId);
    });
    co_return all;
}
