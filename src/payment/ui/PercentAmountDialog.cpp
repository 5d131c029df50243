#include "payment/ui/PercentAmountDialog.h"

#include "payment/PaymentTexts.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Icons.h"
#include "platform/ui/TouchButton.h"
#include "sales/Totals.h"
#include "shell/Config.h"
#include "shell/ui/CustomKeyBoardFixTextField.h"
#include "shell/ui/KeyPad.h"
#include "shell/ui/UiUtil.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace UiUtil;
namespace pt = paymenttexts;

namespace {
constexpr int kButtonWidth = 140;
constexpr int kButtonHeight = 60;
constexpr int kPercentAmountGap = 10;
constexpr int kPadding = 16;

QLineEdit *numberField(QWidget *parent, const QString &name, const QString &hint, const ThemeColors &t)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setPlaceholderText(hint);
    // No system keyboard: the keypad or a physical keyboard only.
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly | Qt::ImhNoPredictiveText);
    field->setMinimumHeight(44);
    QFont font = field->font();
    font.setPixelSize(20);
    field->setFont(font);
    field->setStyleSheet(QStringLiteral("QLineEdit{border:none;border-bottom:1px solid %1;color:%2;background:transparent;}")
                             .arg(t.edge.name(), t.text.name()));
    return field;
}
}  // namespace

PercentAmountDialog::PercentAmountDialog(const QString &id, const QString &title, const QString &percentHint,
    const QString &amountHint, double subtotal, double percent, PercentAmountFields::BadAmount bad, const QSize &screen)
    : DialogCard(QStringLiteral("dlg.") + id)
{
    const ThemeColors &t = colors();
    setCardColor(t.surface);
    setCornerRadius(4);
    m_fields = new PercentAmountFields(subtotal, percent, bad, this);
    setFixedSize(qMax(screen.width() / 2, 2 * kButtonWidth * 2 + 3 * kPadding), qMax(screen.height() / 2, 360));

    setPadding(kPadding, kPadding);
    auto *panel = new QHBoxLayout();
    panel->setSpacing(kPadding);
    column()->addLayout(panel);
    auto *left = new QVBoxLayout();
    left->setSpacing(6);

    auto *header = new QHBoxLayout();
    QLabel *heading = text(QStringLiteral("title"), DisplayText(title), 24);
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->addWidget(heading, 1);
    TouchButton *close =
        iconButton(QStringLiteral("close"), Icons::cross(t.titleCross, 40), Qt::transparent);
    TouchButton *tick =
        iconButton(QStringLiteral("save"), DialogCard::tick(t.titleTick, 40), Qt::transparent);
    for (TouchButton *b : {close, tick}) {
        b->setFixedSize(48, 48);
        header->addWidget(b);
    }
    connect(close, &QPushButton::clicked, this, [this] { answer(); });
    connect(tick, &QPushButton::clicked, this, [this] { save(); });
    left->addLayout(header);

    auto *subtotalRow = new QHBoxLayout();
    QLabel *subtotalLabel = createLabel(DisplayText(pt::subtotalLabel), 18, t.text, this);
    subtotalLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    subtotalRow->addWidget(subtotalLabel, 1);
    QLabel *value = createLabel(DisplayText(Config::currency() + utils::fixed2(subtotal)), 18, t.text, this);
    value->setObjectName(nameOf(QStringLiteral("subtotal")));
    subtotalRow->addWidget(value);
    left->addLayout(subtotalRow);

    auto *fieldRow = new QHBoxLayout();
    m_percent = numberField(this, nameOf(QStringLiteral("percent")), percentHint, t);
    m_amount = numberField(this, nameOf(QStringLiteral("amount")), amountHint, t);
    bind(m_percent, m_fields->percent());
    bind(m_amount, m_fields->amount());
    fieldRow->addWidget(new CustomKeyBoardFixTextField(m_percent, this), 1);
    fieldRow->addWidget(createLabel(DisplayText(pt::percentSign), 20, t.text, this));
    fieldRow->addWidget(new CustomKeyBoardFixTextField(m_amount, this), 1);
    for (QLineEdit *field : {m_percent, m_amount}) field->installEventFilter(this);
    left->addLayout(fieldRow);

    m_rows = new QVBoxLayout();
    m_rows->setContentsMargins(0, 0, 0, 0);
    left->addLayout(m_rows);
    left->addSpacing(20);

    QScrollArea *scroll = nullptr;
    m_buttons = scroller(QStringLiteral("buttons"), &scroll);
    m_buttonGrid = new QGridLayout(m_buttons);
    m_buttonGrid->setContentsMargins(0, 0, 0, 0);
    m_buttonGrid->setSpacing(kPercentAmountGap);
    m_buttonGrid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(scroll, 1);
    const int leftWidth = (width() - 3 * kPadding) / 2;
    m_columns = qMax(1, (leftWidth + kPercentAmountGap) / (kButtonWidth + kPercentAmountGap));
    panel->addLayout(left, 1);

    auto *pad = new KeyPad(
        [this](const QString &label) {
            if (m_fields->handleKey(label)) save();
        },
        this);
    panel->addWidget(pad, 1);
}

void PercentAmountDialog::clearButtons()
{
    while (QLayoutItem *item = m_buttonGrid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_buttonCount = 0;
}

TouchButton *PercentAmountDialog::addButton(const QString &id, const QString &label)
{
    TouchButton *button = greyButton(QStringLiteral("button.") + id, label, 15);
    button->setFixedSize(kButtonWidth, kButtonHeight);
    m_buttonGrid->addWidget(button, m_buttonCount / m_columns, m_buttonCount % m_columns);
    button->show();
    ++m_buttonCount;
    return button;
}

bool PercentAmountDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_percent) m_fields->setTarget(m_fields->percent());
        else if (watched == m_amount) m_fields->setTarget(m_fields->amount());
    }
    return DialogCard::eventFilter(watched, event);
}
