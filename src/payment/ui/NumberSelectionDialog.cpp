#include "payment/ui/NumberSelectionDialog.h"

#include "payment/PaymentDialogTexts.h"
#include "payment/keypadEntry.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kKeyRadius = 50;
const QString kNumberSelectionName = QStringLiteral("dlg.splitNumber");
const QString kBack = QStringLiteral("<");
const QString kOk = QStringLiteral("OK");
}  // namespace

QString NumberSelectionDialog::keyId(const QString &label)
{
    if (label == kBack) return QStringLiteral("back");
    if (label == kOk) return QStringLiteral("ok");
    return label;
}

NumberSelectionDialog::NumberSelectionDialog(QWidget *parent) : DialogCard(kNumberSelectionName, parent)
{
    const ThemeColors &t = colors();
    setCornerRadius(8);
    setPadding(16, 12);
    title(DisplayText(PaymentDialogTexts::splitNumber, 15, t.text), 15);

    auto *card = new QFrame(this);
    card->setObjectName(nameOf(QStringLiteral("card")));
    card->setStyleSheet(QStringLiteral("#%1{border-radius:8px;background:%2;}")
                            .arg(card->objectName(), withOpacity(t.edge, 0.25).name(QColor::HexArgb)));
    card->setMinimumHeight(56);
    auto *inCard = new QVBoxLayout(card);
    m_typed = text(QStringLiteral("typed"), DisplayText(QString(), 25, t.text), 25);
    m_typed->setAlignment(Qt::AlignCenter);
    inCard->addWidget(m_typed);
    column()->addWidget(card);

    auto *grid = new QGridLayout();
    grid->setSpacing(10);
    const QStringList keys{"1", "2", "3", "4", "5", "6", "7", "8", "9", kBack, "0", kOk};
    for (int i = 0; i < keys.size(); ++i) {
        const QString label = keys[i];
        TouchButton *key = button(keyId(label), label);
        key->setFixedSize(2 * kKeyRadius, 2 * kKeyRadius);
        key->setRadius(kKeyRadius);
        key->setFontPixelSize(30);
        key->setBackground(label == kOk ? t.success : t.neutralKey);
        key->setLabelColor(t.onColour);
        connect(key, &QPushButton::clicked, this, [this, label] { press(label); });
        grid->addWidget(key, i / 3, i % 3);
    }
    column()->addLayout(grid);
}

CardDialog *NumberSelectionDialog::build(const NumberSelectionAsk &, RouteOptions *options)
{
    options->barrierDismissible = true;
    return new NumberSelectionDialog();
}

void NumberSelectionDialog::press(const QString &key)
{
    if (key == kOk) {
        const std::optional<int> count = countpad::value(m_text);
        answer(count ? QVariant(*count) : QVariant());
        return;
    }
    m_text = countpad::press(m_text, key);
    m_typed->setText(m_text);
}
