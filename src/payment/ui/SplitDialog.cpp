#include "payment/ui/SplitDialog.h"

#include "payment/PaymentDialogTexts.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ShellTexts.h"
#include "shell/ui/EntryDialogParts.h"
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

SplitDialog::SplitDialog(QWidget *parent) : CardDialog(parent)
{
    const ThemeColors t = theme();
    setObjectName(kSplitName);
    setCardColor(t.dialogBackground);
    setCornerRadius(8);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    QLabel *title = createLabel(DisplayText(PaymentDialogTexts::splitCount, 20, t.text), 20, t.text, this);
    title->setObjectName(kSplitName + QStringLiteral(".title"));
    const QFont font = title->font();
    column->addWidget(title);

    auto *row = new QHBoxLayout();
    m_field = new QLineEdit(this);
    m_field->setObjectName(kSplitName + QStringLiteral(".field"));
    m_field->setFont(font);
    m_field->setMinimumHeight(44);
    m_field->setStyleSheet(QStringLiteral("QLineEdit{border:none;border-bottom:1px solid %1;color:%2;background:transparent;}")
                               .arg(color(Colors::grey).name(), t.text.name()));
    row->addWidget(m_field, 1);
    TouchButton *tick = EntryDialogParts::iconButton(this, kSplitName + QStringLiteral(".tick"),
        EntryDialogParts::tick(color(Colors::white), 32), color(Colors::green));
    tick->setFixedSize(52, 44);
    connect(tick, &QPushButton::clicked, this, [this] { Navigator::close(this, m_field->text()); });
    row->addWidget(tick);
    column->addLayout(row);

    auto *keys = new KeyPad([this](const QString &key) { press(key); }, this);
    keys->setObjectName(kSplitName + QStringLiteral(".keys"));
    keys->setFixedSize(kKeyboardWidth, kKeyboardHeight);
    column->addWidget(keys, 0, Qt::AlignHCenter);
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
        Navigator::close(this, text);
        return;
    }
    if (key == ShellTexts::keyDelete) text.chop(1);
    else if (key == ShellTexts::keyClear) text.clear();
    else text += key;
    m_field->setText(text);
}
