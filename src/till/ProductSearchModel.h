#pragma once
// The search behind the two product search dialogs: the store's "contains"
// match (name, short name or code, any case), the first 20 results as rows,
// and what a key does. `ProductSearch` (Scan) starts with a typed or scanned
// code, picks the product by itself when exactly one matches and plays the
// failure sound otherwise; `SearchProduct` (Browse) lists every product for
// an empty text and never picks by itself.
//
// Every search has a number; only the latest one's answer lists or picks, so
// an older search that finishes last cannot put its list back.
#include "catalogue/ProductObject.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class ProductSearchModel : public QObject {
    Q_OBJECT
public:
    enum class Mode {
        Scan,
        Browse,
    };
    static constexpr int kMaxRows = 20;

    struct Row {
        ProductObject product;
        QString name;
        QString category;  // empty when the product's category is not stored
        QString price;     // "$ 12.0"
    };

    // Where results come from: the store's filterProducts and loadAllProducts
    // unless replaced.
    using Fetch = std::function<QCoro::Task<std::vector<ProductObject>>(QString text)>;

    explicit ProductSearchModel(Mode mode, QObject *parent = nullptr);
    void setFetch(Fetch filter, Fetch all);

    Mode mode() const { return m_mode; }
    QString text() const { return m_text; }
    const std::vector<ProductObject> &results() const { return m_results; }
    const QList<Row> &rows() const { return m_rows; }

    // Scan: the code to start with, searched at once.
    void start(const QString &text);
    // Scan: one key-down, by its key code and the text it types.
    void key(int key, const QString &typed);
    // Browse: the field's new text.
    void setText(const QString &text);
    // Answers that arrive from now on are dropped.
    void close() { m_closed = true; }

    // The failure sound of a scan that did not find exactly one product.
    static void failed();

Q_SIGNALS:
    void changed();
    // The dialog closes with this product, or with none.
    void finished(std::optional<ProductObject> product);
    // A scan found none or several (the failure sound was played).
    void failedSearch();

private:
    void search(const QString &text);
    void apply(std::vector<ProductObject> found);
    void finish(std::optional<ProductObject> product);

    Mode m_mode;
    QString m_text;
    std::vector<ProductObject> m_results;
    QList<Row> m_rows;
    Fetch m_filter;
    Fetch m_all;
    quint64 m_generation = 0;
    bool m_closed = false;
};

namespace ProductSearchPrompts {
// ProductSearch on `text`: the chosen product, or none.
QCoro::Task<std::optional<ProductObject>> productSearch(QString text, QPointer<QObject> context = {});
// "Select Products": the tapped product, or none.
QCoro::Task<std::optional<ProductObject>> searchProduct(QPointer<QObject> context = {});
}  // namespace ProductSearchPrompts
