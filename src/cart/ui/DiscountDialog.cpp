#include "cart/ui/DiscountDialog.h"

#include "cart/DiscountFields.h"
#include "cart/OrderEntryDialogs.h"
#include "platform/Spawn.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/Pref.h"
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

namespace {
constexpr int kChipWidth = 100;
constexpr int kChipHeight = 60;
constexpr int kChipGap = 10;
constexpr int kPadding = 16;

QLineEdit *percentOrAmountField(DialogCard *dialog, const QString &id, const QString &hint, const ThemeColors &t)
{
    auto *field = new QLineEdit(dialog);
    field->setObjectName(dialog->nameOf(id));
    field->setPlaceholderText(hint);
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    field->setMinimumHeight(44);
    QFont font = field->font();
    font.setPixelSize(20);
    field->setFont(font);
    field->setStyleSheet(QStringLiteral("QLineEdit{border:none;border-bottom:1px solid %1;color:%2;background:transparent;}"
                                        "QLineEdit:disabled{color:%1;}")
                             .arg(t.edge.name(), t.text.name()));
    return field;
}
}  // namespace

DiscountDialog::DiscountDialog(double base, double percent, const QSize &screen)
    : DialogCard(QStringLiteral("dlg.discount"))
{
    const ThemeColors &t = colors();
    const bool prevent = Pref::getPrefBool(OrderEntrySettings::preventManualDiscount);
    setCardColor(t.surface);
    setCornerRadius(4);
    m_fields = new DiscountFields(base, percent, this);

    const int panelWidth = prevent ? screen.width() / 4 : screen.width() / 2;
    setFixedSize(qMax(panelWidth, 2 * kChipWidth + 2 * kPadding + kChipGap), qMax(screen.height() / 2, 300));
    setPadding(kPadding, kPadding);
    auto *panel = new QHBoxLayout();
    panel->setSpacing(kPadding);
    column()->addLayout(panel);

    auto *left = new QVBoxLayout();
    left->setSpacing(0);
    // The header: the title, then the close and the save icons.
    auto *header = new QHBoxLayout();
    QLabel *title = text(QStringLiteral("title"), DisplayText(OrderEntryTexts::discountTitle), 24);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->addWidget(title, 1);
    TouchButton *close = iconButton(QStringLiteral("close"), Icons::cross(t.titleCross, 40),
        Qt::transparent);
    TouchButton *saveIcon = iconButton(QStringLiteral("save"), tick(t.titleTick, 40), Qt::transparent);
    for (TouchButton *b : {close, saveIcon}) {
        b->setFixedSize(48, 48);
        header->addWidget(b);
    }
    connect(close, &QPushButton::clicked, this, [this] { answer(); });
    connect(saveIcon, &QPushButton::clicked, this, &DiscountDialog::save);
    left->addLayout(header);

    // The percent, "%", the amount.
    auto *row = new QHBoxLayout();
    m_percent = percentOrAmountField(this, QStringLiteral("percent"), OrderEntryTexts::discountHint, t);
    m_amount = percentOrAmountField(this, QStringLiteral("amount"), OrderEntryTexts::amountHint, t);
    bind(m_percent, m_fields->percent());
    bind(m_amount, m_fields->amount());
    QLabel *sign = text(QStringLiteral("percentSign"), DisplayText(OrderEntryTexts::percentSign), 20);
    row->addWidget(new CustomKeyBoardFixTextField(m_percent, this), 1);
    row->addWidget(sign);
    row->addWidget(new CustomKeyBoardFixTextField(m_amount, this), 1);
    for (QLineEdit *field : {m_percent, m_amount}) {
        field->setEnabled(!prevent);
        field->installEventFilter(this);
    }
    left->addLayout(row);
    left->addSpacing(40);

    // The chips: "Cancel Discount", then one per stored discount.
    QScrollArea *scroll = nullptr;
    m_chips = scroller(QStringLiteral("chips"), &scroll);
    m_chipGrid = new QGridLayout(m_chips);
    m_chipGrid->setContentsMargins(0, 0, 0, 0);
    m_chipGrid->setSpacing(kChipGap);
    m_chipGrid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(scroll, 1);
    const int leftWidth = prevent ? width() - 2 * kPadding : (width() - 3 * kPadding) / 2;
    m_chipColumns = qMax(1, (leftWidth + kChipGap) / (kChipWidth + kChipGap));
    panel->addLayout(left, 1);

    if (!prevent) {
        auto *pad = new KeyPad([this](const QString &label) {
            if (m_fields->handleKey(label)) save();
        },
            this);
        panel->addWidget(pad, 1);
    }

    fillChips();
    connect(m_fields, &DiscountFields::discountsChanged, this, &DiscountDialog::fillChips);
    spawn(m_fields->load(), QStringLiteral("DiscountDialog.load"));
}

CardDialog *DiscountDialog::build(const DiscountAsk &ask, const QSize &screen, RouteOptions *options)
{
    options->barrierDismissible = ask.dismissible;
    return new DiscountDialog(ask.base, ask.percent, screen);
}

bool DiscountDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A tap into a field makes it the keypad's target and converts nothing.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_percent) m_fields->setTarget(m_fields->percent());
        else if (watched == m_amount) m_fields->setTarget(m_fields->amount());
    }
    return DialogCard::eventFilter(watched, event);
}

void DiscountDialog::save() { answer(QVariant::fromValue(m_fields->result())); }

void DiscountDialog::fillChips()
{
    while (QLayoutItem *item = m_chipGrid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const ButtonStyle style = getButtonStyle();
    int index = 0;
    auto addChip = [&](const QString &id, const QString &label) {
        auto *chip = new TouchButton(label, m_chips);
        chip->setObjectName(nameOf(QStringLiteral("chip.") + id));
        style.applyTo(chip);
        chip->setFontPixelSize(16);
        chip->setShrinkToFit(true);
        chip->setFixedSize(kChipWidth, kChipHeight);
        m_chipGrid->addWidget(chip, index / m_chipColumns, index % m_chipColumns);
        chip->show();
        ++index;
        return chip;
    };
    connect(addChip(QStringLiteral("cancel"), OrderEntryTexts::cancelDiscount), &QPushButton::clicked, m_fields,
        &DiscountFields::cancelDiscount);
    for (const DiscountObject &d : m_fields->discounts()) {
        TouchButton *chip = addChip(QString::number(d.id), d.discountName);
        connect(chip, &QPushButton::clicked, m_fields, [fields = m_fields, d] { fields->pick(d); });
    }
}
