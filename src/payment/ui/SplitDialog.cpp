#include "payment/ui/SplitDialog.h"

#include "payment/PaymentDialogTexts.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ShellTexts.h"
#include "shell/ui/KeyPad.h"
#include "shell/ui/UiUtil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kKeyboardWidth = 450;
constexpr int kKeyboardHeight = 300;
const QString kSplitName = QStringLiteral("dlg.splitCount");
}  // namespace

SplitDialog::SplitDialog(QWidget *parent) : DialogCard(kSplitName, parent)
{
    setCornerRadius(8);
    setPadding(16, 12);
    const QFont font = title(DisplayText(PaymentDialogTexts::splitCount, 20, colors().text))->font();

    auto *row = new QHBoxLayout();
    m_field = new QLineEdit(this);
    m_field->setObjectName(nameOf(QStringLiteral("field")));
    m_field->setFont(font);
    m_field->setMinimumHeight(44);
    m_field->setStyleSheet(QStringLiteral("QLineEdit{border:none;border-bottom:1px solid %1;color:%2;background:transparent;}")
                               .arg(colors().edge.name(), colors().text.name()));
    row->addWidget(m_field, 1);
    TouchButton *tick = tickIcon([this] { answer(m_field->text()); }, colors().onColour, colors().success);
    tick->setFixedSize(52, 44);
    row->addWidget(tick);
    column()->addLayout(row);

    auto *keys = new KeyPad([this](const QString &key) { press(key); }, this);
    keys->setObjectName(nameOf(QStringLiteral("keys")));
    keys->setFixedSize(kKeyboardWidth, kKeyboardHeight);
    column()->addWidget(keys, 0, Qt::AlignHCenter);
    m_field->setFocus();
}

CardDialog *SplitDialog::build(const SplitCountAsk &, RouteOptions *options)
{
    options->barrierDismissible = true;
    return new SplitDialog();
}

void SplitDialog::press(const QString &key)
{
    QString text = m_field->text();
    if (key == ShellTexts::keySave) {
        answer(text);
        return;
    }
    if (key == ShellTexts::keyDelete) text.chop(1);
    else if (key == ShellTexts::keyClear) text.clear();
    else text += key;
    m_field->setText(text);
}
