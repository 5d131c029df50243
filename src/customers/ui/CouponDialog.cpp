#include "customers/ui/CouponDialog.h"

#include "platform/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
const QString kCouponName = QStringLiteral("dlg.coupon");
const QString kCouponTitle = QStringLiteral("Apply Coupon");
const QString kCouponHint = QStringLiteral("ENTER COUPON CODE");
const QString kCouponApply = QStringLiteral("Apply");
const QString kCouponNone = QStringLiteral(" Do you have a coupon code? ");
const QString kCouponSkip = QStringLiteral("Skip");
const QString kCouponRedeem = QStringLiteral("    Redeem this Coupon");
constexpr int kCouponWidth = 520;
}  // namespace

CouponDialog::CouponDialog(std::vector<CouponData> coupons, QWidget *parent)
    : DialogCard(kCouponName, parent), m_controller(std::make_unique<CouponDialogController>(std::move(coupons)))
{
    const ThemeColors &t = colors();
    setCornerRadius(8);
    setFixedWidth(kCouponWidth);
    setPadding(QMargins(20, 16, 20, 16), 12);
    column()->addWidget(title(DisplayText(kCouponTitle), 24));

    auto *codeRow = new QHBoxLayout();
    m_code = new QLineEdit(this);
    m_code->setObjectName(nameOf(QStringLiteral("code")));
    m_code->setPlaceholderText(kCouponHint);
    m_code->setAlignment(Qt::AlignCenter);
    m_code->setMinimumHeight(48);
    m_code->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid %1;border-radius:4px;padding:0 8px;color:%2;background:transparent;font-size:18px;}")
                              .arg(t.edge.name(), t.text.name()));
    codeRow->addWidget(m_code, 1);
    TouchButton *apply = button(QStringLiteral("apply"), kCouponApply);
    apply->setBackground(t.success);
    apply->setLabelColor(t.onColour);
    apply->setMinimumSize(110, 48);
    connect(apply, &QPushButton::clicked, this, [this] { close(m_controller->apply()); });
    codeRow->addWidget(apply);
    column()->addLayout(codeRow);

    QScrollArea *area = nullptr;
    m_list = scroller(QStringLiteral("list"), &area);
    area->setFixedHeight(kAreaHeight);
    m_lines = new QVBoxLayout(m_list);
    m_lines->setContentsMargins(4, 4, 4, 4);
    m_lines->setSpacing(10);
    column()->addWidget(area);

    TouchButton *skip = greyButton(QStringLiteral("skip"), kCouponSkip);
    skip->setMinimumHeight(48);
    connect(skip, &QPushButton::clicked, this, [this] { close(std::nullopt); });
    column()->addWidget(skip);

    connect(m_controller.get(), &ScreenController::changed, this, &CouponDialog::render);
    render();
    // Listening to the field starts with the first frame, as the list does.
    QTimer::singleShot(0, this, [this] {
        m_controller->start();
        connect(m_code, &QLineEdit::textChanged, m_controller.get(), &CouponDialogController::setCode);
    });
}

CardDialog *CouponDialog::build(const CouponAsk &ask, RouteOptions *options)
{
    options->barrierDismissible = false;
    return new CouponDialog(ask.coupons);
}

void CouponDialog::close(const std::optional<CouponData> &coupon)
{
    if (coupon) answer(QVariant::fromValue(*coupon));
    else answer();
}

void CouponDialog::render()
{
    const ThemeColors &t = colors();
    while (QLayoutItem *item = m_lines->takeAt(0)) {
        if (QWidget *w = item->widget()) w->deleteLater();
        delete item;
    }
    const std::vector<CouponData> &shown = m_controller->shown();
    if (shown.empty()) {
        auto *none = new QLabel(kCouponNone, m_list);
        none->setObjectName(nameOf(QStringLiteral("none")));
        none->setAlignment(Qt::AlignCenter);
        setInk(none, t.text, 20);
        m_lines->addWidget(none, 1);
        return;
    }
    const std::optional<CouponData> &chosen = m_controller->chosen();
    for (int i = 0; i < int(shown.size()); ++i) {
        const CouponData &c = shown[std::size_t(i)];
        const bool isChosen = chosen && chosen->id == c.id && chosen->code == c.code;
        auto *line = new TouchButton(QString(), m_list);
        line->setObjectName(nameOf(QStringLiteral("line.%1").arg(i)));
        line->setBackground(isChosen ? t.surface : t.dialogBackground);
        line->setBorder(isChosen ? t.success : t.edge, isChosen ? 2 : 1);
        line->setRadius(8);
        line->setMinimumHeight(84);
        if (isChosen) {
            auto *shadow = new QGraphicsDropShadowEffect(line);
            shadow->setBlurRadius(16);
            shadow->setOffset(0, 4);
            shadow->setColor(UiUtil::theme().dim);
            line->setGraphicsEffect(shadow);
        }
        auto *box = new QVBoxLayout(line);
        box->setContentsMargins(14, 10, 14, 10);
        auto *top = new QHBoxLayout();
        auto *name = new QLabel(c.name, line);
        name->setObjectName(nameOf(QStringLiteral("line.%1.name").arg(i)));
        setInk(name, t.text, 20, QFont::Bold);
        top->addWidget(name, 1);
        auto *description = new QLabel(c.description, line);
        description->setObjectName(nameOf(QStringLiteral("line.%1.description").arg(i)));
        description->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        description->setWordWrap(true);
        setInk(description, t.text, 16);
        top->addWidget(description, 1);
        box->addLayout(top);
        auto *redeem = new QLabel(kCouponRedeem, line);
        setInk(redeem, t.success, 16);
        box->addWidget(redeem);
        for (QLabel *l : {name, description, redeem}) l->setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(line, &QPushButton::clicked, this, [this, i] {
            const std::optional<CouponData> tapped = m_controller->tap(i);
            if (!tapped) return;
            m_code->blockSignals(true);
            m_code->setText(tapped->code);
            m_code->blockSignals(false);
            close(tapped);
        });
        m_lines->addWidget(line);
    }
    m_lines->addStretch(1);
}
