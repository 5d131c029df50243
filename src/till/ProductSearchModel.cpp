#include "till/ProductSearchModel.h"

#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "sales/Totals.h"
#include "shell/Config.h"
#include "shell/DialogHost.h"
#include "shell/UiSeams.h"
#include "till/TillAsks.h"

#include <QDebug>

namespace {
QCoro::Task<std::vector<ProductObject>> fromStore(QString text, bool all)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) {
        qWarning("ProductSearch: no store to search");
        co_return {};
    }
    if (all) co_return co_await db->menu().loadAllProducts();
    co_return co_await db->menu().filterProducts(std::move(text));
}

// Letters, digits and punctuation; not Tab, Enter or what function keys type.
bool printable(const QString &typed)
{
    if (typed.isEmpty()) return false;
    for (const QChar c : typed)
        if (!c.isPrint()) return false;
    return true;
}

QCoro::Task<void> runSearch(QPointer<ProductSearchModel> self, ProductSearchModel::Fetch fetch, QString text,
    std::function<void(ProductSearchModel *, std::vector<ProductObject>)> land)
{
    std::vector<ProductObject> found = co_await fetch(std::move(text));
    if (self) land(self.data(), std::move(found));
}

}  // namespace

ProductSearchModel::ProductSearchModel(Mode mode, QObject *parent)
    : QObject(parent),
      m_mode(mode),
      m_filter([](QString text) { return fromStore(std::move(text), false); }),
      m_all([](QString text) { return fromStore(std::move(text), true); })
{
}

void ProductSearchModel::setFetch(Fetch filter, Fetch all)
{
    m_filter = std::move(filter);
    m_all = std::move(all);
}

void ProductSearchModel::failed() { spawn(AlertSounds::failed(), QStringLiteral("ProductSearch.failed")); }

void ProductSearchModel::start(const QString &text)
{
    m_text = text;
    search(m_text);
}

void ProductSearchModel::key(int key, const QString &typed)
{
    switch (key) {
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_Shift:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Escape:
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        m_text.chop(1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_results.empty()) finish(std::nullopt);
        else finish(m_results.front());
        return;
    default:
        // A key that types nothing printable (Tab, function keys) changes nothing.
        if (!printable(typed)) return;
        m_text += typed;
        break;
    }
    if (m_text.isEmpty()) {
        finish(std::nullopt);
        return;
    }
    search(m_text);
}

void ProductSearchModel::setText(const QString &text)
{
    m_text = text;
    search(m_text);
}

void ProductSearchModel::search(const QString &text)
{
    const quint64 generation = ++m_generation;
    Fetch fetch = m_mode == Mode::Browse && text.isEmpty() ? m_all : m_filter;
    auto land = [generation](ProductSearchModel *self, std::vector<ProductObject> found) {
        if (self->m_closed || generation != self->m_generation) return;
        self->apply(std::move(found));
    };
    spawn(runSearch(QPointer<ProductSearchModel>(this), std::move(fetch), text, std::move(land)),
        QStringLiteral("ProductSearch.search"));
}

void ProductSearchModel::apply(std::vector<ProductObject> found)
{
    if (m_mode == Mode::Scan && found.size() == 1) {
        finish(found.front());
        return;
    }
    m_results = std::move(found);
    m_rows.clear();
    auto *db = Get::find<DatabaseController>();
    const int shown = std::min<int>(kMaxRows, int(m_results.size()));
    for (int i = 0; i < shown; ++i) {
        const ProductObject &p = m_results[i];
        Row row{p, p.name, QString(), Config::currency() + QLatin1Char(' ') + utils::shortestDecimal(p.salePrice)};
        if (db && p.categoryId) {
            if (const std::optional<CategoryObject> category = db->menu().getCategoryByCategoryId(*p.categoryId))
                row.category = category->catName;
        }
        m_rows.append(std::move(row));
    }
    if (m_mode == Mode::Scan) {
        failed();
        emit failedSearch();
    }
    emit changed();
}

void ProductSearchModel::finish(std::optional<ProductObject> product)
{
    if (m_closed) return;
    m_closed = true;
    emit finished(std::move(product));
}

namespace ProductSearchPrompts {

QCoro::Task<std::optional<ProductObject>> productSearch(QString text, QPointer<QObject> context)
{
    const ProductSearchAsk ask{.text = std::move(text)};
    co_return co_await DialogHost::current().ask(ask, DialogPlace(context));
}

QCoro::Task<std::optional<ProductObject>> searchProduct(QPointer<QObject> context)
{
    const SearchProductAsk ask;
    co_return co_await DialogHost::current().ask(ask, DialogPlace(context));
}

}  // namespace ProductSearchPrompts
