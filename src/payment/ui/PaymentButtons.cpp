#include "payment/ui/PaymentButtons.h"

#include "payment/ui/PaymentTypeButton.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "shell/ui/UiUtil.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kWidth = 420;
constexpr int kKeyHeight = 64;
const QString kPaymentButtonsName = QStringLiteral("dlg.fastCash");

const QList<QStringList> &keyRows()
{
    static const QList<QStringList> rows = {
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
        {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")},
        {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")},
        {QStringLiteral("00"), QStringLiteral("0"), QStringLiteral(".")},
    };
    return rows;
}

}  // namespace

QString PaymentButtons::keyId(const QString &label)
{
    if (label == QLatin1String(".")) return QStringLiteral("dot");
    if (label == FastCashTexts::back) return QStringLiteral("back");
    if (label == FastCashTexts::ok) return QStringLiteral("ok");
    return label;
}

PaymentButtons::PaymentButtons(const QString &paymentType, const QString &initialAmount, QWidget *parent)
    : DialogCard(kPaymentButtonsName, parent), m_paymentType(paymentType), m_pad(initialAmount)
{
    const ThemeColors &t = colors();
    setCornerRadius(8);
    setFixedWidth(kWidth);
    column()->setContentsMargins(12, 8, 12, 12);
    column()->setSpacing(8);
    widthStrut(kWidth);

    auto *header = new QHBoxLayout();
    QLabel *heading = text(QStringLiteral("title"), DisplayText(FastCashTexts::header, 20, t.text, true), 20);
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->addWidget(heading, 1);
    TouchButton *close = closeIcon(t.closeIcon, 28);
    close->setPadding(QMargins(6, 6, 6, 6));
    close->setFixedSize(44, 44);
    header->addWidget(close);
    column()->addLayout(header);

    m_amount = text(QStringLiteral("amount"), DisplayText(QString(), 40, t.text, true), 40);
    m_amount->setAlignment(Qt::AlignCenter);
    column()->addWidget(m_amount);

    auto *grid = new QGridLayout();
    grid->setSpacing(0);
    const QList<QStringList> &rows = keyRows();
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            const QString label = rows[r][c];
            auto *key = new PaymentNumberButton3(
                label, [this, label] { press(label); }, this);
            key->setObjectName(nameOf(keyId(label)));
            key->setMinimumHeight(kKeyHeight);
            grid->addWidget(key, r, c);
        }
        grid->setRowMinimumHeight(r, kKeyHeight);
    }
    column()->addLayout(grid);

    auto *actions = new QHBoxLayout();
    actions->setSpacing(2);
    const QList<std::pair<QString, QColor>> keys = {
        {FastCashTexts::back, t.neutralKey},
        {FastCashTexts::clear, t.danger},
        {FastCashTexts::ok, t.success},
    };
    for (const auto &[label, background] : keys) {
        auto *key = new PaymentOtherButton(
            label, [this, label] { press(label); }, background,
            PaymentOtherButton::kDefaultLockSeconds, this);
        key->setObjectName(nameOf(keyId(label)));
        actions->addWidget(key, 1);
    }
    column()->addLayout(actions);
    redraw();
}

CardDialog *PaymentButtons::build(const FastCashAsk &ask, RouteOptions *options)
{
    options->barrierDismissible = true;
    return new PaymentButtons(FastCashTexts::header, ask.initialAmount);
}

void PaymentButtons::press(const QString &key)
{
    if (key == FastCashTexts::ok) {
        answer(m_pad.pay());
        return;
    }
    if (key == FastCashTexts::back) m_pad.clearOneStep();
    else if (key == FastCashTexts::clear) m_pad.clear();
    else m_pad.incrementPay(key);
    redraw();
}

void PaymentButtons::redraw() { m_amount->setText(FastCashTexts::currency + m_pad.pay()); }
