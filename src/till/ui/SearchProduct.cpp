#include "till/ui/SearchProduct.h"

#include "platform/ui/Icons.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/CustomKeyBoardFixTextField.h"
#include "shell/ui/UiUtil.h"
#include "till/TillTexts.h"
#include "till/ui/ProductSearch.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kWidth = 350;

QIcon magnifier(const QColor &ink)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QRectF(4, 4, 11, 11));
    p.drawLine(QPointF(14, 14), QPointF(20, 20));
    return QIcon(pixmap);
}
}  // namespace

SearchProduct::SearchProduct(const QSize &screen) : DialogCard(QStringLiteral("dlg.searchProduct"))
{
    const ThemeColors &t = colors();
    setCornerRadius(4);
    setPadding(0, 0);
    m_model = new ProductSearchModel(ProductSearchModel::Mode::Browse, this);

    auto *box = new QWidget(this);
    box->setFixedSize(kWidth, 80);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(20, 20, 20, 20);
    row->setSpacing(20);
    m_field = new QLineEdit(box);
    m_field->setObjectName(QStringLiteral("dlg.search.field"));
    m_field->setPlaceholderText(TillTexts::selectProducts);
    m_field->addAction(magnifier(t.text), QLineEdit::TrailingPosition);
    QFont font = m_field->font();
    font.setPixelSize(18);
    m_field->setFont(font);
    m_field->setStyleSheet(QStringLiteral("QLineEdit{border:none;border-bottom:1px solid %1;color:%2;background:transparent;}")
                               .arg(t.edge.name(), t.text.name()));
    row->addWidget(new CustomKeyBoardFixTextField(m_field, box), 1);
    TouchButton *close = iconButton(QStringLiteral("close"), Icons::cross(t.danger, 36), Qt::transparent);
    close->setObjectName(QStringLiteral("dlg.search.close"));  // the name both search dialogs' parts go by
    close->setFixedSize(40, 40);
    row->addWidget(close);
    column()->addWidget(box);

    auto *rows = new ProductSearchRows(m_model, false, true, screen, this);
    column()->addWidget(rows);
    setFixedWidth(kWidth);

    connect(close, &QPushButton::clicked, this, [this] {
        m_model->close();
        answer();
    });
    connect(rows, &ProductSearchRows::tapped, this, [this](const ProductObject &p) {
        m_model->close();
        answer(QVariant::fromValue(p));
    });
    connect(m_field, &QLineEdit::textChanged, m_model, &ProductSearchModel::setText);
    m_model->setText(QString());
}

CardDialog *SearchProduct::build(const SearchProductAsk &, const QSize &screen, RouteOptions *options)
{
    options->barrierDismissible = true;
    return new SearchProduct(screen);
}

void SearchProduct::showEvent(QShowEvent *event)
{
    DialogCard::showEvent(event);
    m_field->setFocus(Qt::OtherFocusReason);
}
