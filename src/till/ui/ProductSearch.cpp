#include "till/ui/ProductSearch.h"

#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kWidth = 350;

// One result: a tappable row of the name over the category, the price on the right.
class SearchRow : public QWidget {
public:
    SearchRow(const ProductSearchModel::Row &row, bool selected, bool dimCategory, QWidget *parent)
        : QWidget(parent)
    {
        const ThemeColors t = theme();
        setAutoFillBackground(selected);
        if (selected) {
            QPalette p = palette();
            p.setColor(QPalette::Window, withOpacity(t.edge, 0.35));
            setPalette(p);
        }
        setMinimumHeight(56);
        auto *h = new QHBoxLayout(this);
        h->setContentsMargins(12, 6, 12, 6);
        auto *v = new QVBoxLayout();
        v->setSpacing(2);
        auto label = [&](const QString &text, int size, const QColor &ink, const QString &part, bool italic) {
            auto *l = new QLabel(text, this);
            l->setTextFormat(Qt::PlainText);
            QFont f = l->font();
            f.setPixelSize(size);
            f.setItalic(italic);
            l->setFont(f);
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, ink);
            l->setPalette(p);
            l->setObjectName(objectName() + QLatin1Char('.') + part);
            return l;
        };
        QColor dim = t.text;
        dim.setAlphaF(0.6);
        m_name = label(row.name, 18, t.text, QStringLiteral("name"), false);
        m_category = label(row.category, 14, dimCategory ? dim : t.text, QStringLiteral("category"), dimCategory);
        v->addWidget(m_name);
        v->addWidget(m_category);
        h->addLayout(v, 1);
        m_price = label(row.price, 18, t.text, QStringLiteral("price"), false);
        h->addWidget(m_price);
    }
    void name(const QString &prefix)
    {
        setObjectName(prefix);
        m_name->setObjectName(prefix + QStringLiteral(".name"));
        m_category->setObjectName(prefix + QStringLiteral(".category"));
        m_price->setObjectName(prefix + QStringLiteral(".price"));
    }
    std::function<void()> onTap;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (rect().contains(event->position().toPoint()) && onTap) onTap();
    }

private:
    QLabel *m_name = nullptr;
    QLabel *m_category = nullptr;
    QLabel *m_price = nullptr;
};
}  // namespace

ProductSearchRows::ProductSearchRows(ProductSearchModel *model, bool markFirst, bool dimCategory,
    const QSize &screen, QWidget *parent)
    : QWidget(parent), m_model(model), m_markFirst(markFirst), m_dimCategory(dimCategory)
{
    setObjectName(QStringLiteral("dlg.search.rows"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QScrollArea *scroll = nullptr;
    m_list = DialogCard::scrollerOn(this, QStringLiteral("dlg.search.list"), &scroll);
    m_rows = new QVBoxLayout(m_list);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    m_rows->addStretch(1);
    outer->addWidget(scroll);
    setFixedSize(kWidth, qMax(160, int(screen.height() * 0.4)));
    connect(model, &ProductSearchModel::changed, this, &ProductSearchRows::render);
    render();
}

void ProductSearchRows::render()
{
    while (m_rows->count() > 1) {
        QLayoutItem *item = m_rows->takeAt(0);
        delete item->widget();
        delete item;
    }
    const QList<ProductSearchModel::Row> &rows = m_model->rows();
    for (int i = 0; i < rows.size(); ++i) {
        auto *row = new SearchRow(rows[i], m_markFirst && i == 0, m_dimCategory, m_list);
        row->name(QStringLiteral("dlg.search.row.") + QString::number(i));
        const ProductObject product = rows[i].product;
        row->onTap = [this, product] { emit tapped(product); };
        m_rows->insertWidget(i, row);
        row->show();
    }
}

ProductSearch::ProductSearch(const QString &text, const QSize &screen) : DialogCard(QStringLiteral("dlg.productSearch"))
{
    const ThemeColors &t = colors();
    setCornerRadius(4);
    setPadding(0, 0);
    m_model = new ProductSearchModel(ProductSearchModel::Mode::Scan, this);

    auto *box = new QWidget(this);
    box->setFixedSize(kWidth, 80);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(20, 20, 20, 20);
    m_text = new QLineEdit(box);
    m_text->setObjectName(QStringLiteral("dlg.search.text"));
    m_text->setReadOnly(true);
    m_text->setFocusPolicy(Qt::StrongFocus);
    m_text->installEventFilter(this);
    setFocusProxy(m_text);
    QFont font = m_text->font();
    font.setPixelSize(18);
    m_text->setFont(font);
    QColor edge = t.text;
    edge.setAlphaF(0.3);
    m_text->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid %1;border-radius:5px;padding:0 8px;color:%2;"
                                         "background:transparent;}")
                              .arg(edge.name(QColor::HexArgb), t.text.name()));
    boxLayout->addWidget(m_text);
    column()->addWidget(box);

    auto *rows = new ProductSearchRows(m_model, true, false, screen, this);
    column()->addWidget(rows);
    setFixedWidth(kWidth);

    connect(m_model, &ProductSearchModel::changed, this, [this] { m_text->setText(m_model->text()); });
    connect(rows, &ProductSearchRows::tapped, this, [this](const ProductObject &p) {
        m_model->close();
        answer(QVariant::fromValue(p));
    });
    // A pick can come while the dialog is still being put up (one match at
    // once): the close waits for the event loop.
    connect(m_model, &ProductSearchModel::finished, this, [this](const std::optional<ProductObject> &p) {
        const QVariant picked = p ? QVariant::fromValue(*p) : QVariant();
        QTimer::singleShot(0, this, [this, picked] { answer(picked); });
    });
    m_text->setText(text);
    m_model->start(text);
}

CardDialog *ProductSearch::build(const ProductSearchAsk &ask, const QSize &screen, RouteOptions *options)
{
    options->barrierDismissible = true;
    return new ProductSearch(ask.text, screen);
}

void ProductSearch::showEvent(QShowEvent *event)
{
    DialogCard::showEvent(event);
    m_text->setFocus(Qt::OtherFocusReason);
}

bool ProductSearch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return DialogCard::eventFilter(watched, event);
}

void ProductSearch::keyPressEvent(QKeyEvent *event)
{
    m_model->key(event->key(), event->text());
    event->accept();
}
