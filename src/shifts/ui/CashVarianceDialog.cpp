#include "shifts/ui/CashVarianceDialog.h"

#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/dialogs.h"
#include "shell/ui/EntryDialogParts.h"
#include "shell/ui/UiUtil.h"
#include "shifts/CashUpTexts.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kWidth = 460;
}

CashVarianceDialog::CashVarianceDialog(const QString &question)
{
    const ThemeColors t = theme();
    setObjectName(QStringLiteral("dlg.cashVariance"));
    setCardColor(t.dialogBackground);
    setCornerRadius(10);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 0);
    column->setSpacing(12);

    auto *title = new QLabel(CashUpTexts::alert, this);
    title->setObjectName(QStringLiteral("dlg.cashVariance.title"));
    QFont font = title->font();
    font.setPixelSize(22);
    font.setBold(true);
    title->setFont(font);
    title->setStyleSheet(QStringLiteral("color:%1;").arg(t.text.name()));
    column->addWidget(title);

    auto *message = new QLabel(question, this);
    message->setObjectName(QStringLiteral("dlg.cashVariance.message"));
    message->setWordWrap(true);
    font.setPixelSize(18);
    font.setBold(false);
    message->setFont(font);
    message->setStyleSheet(QStringLiteral("color:%1;").arg(t.text.name()));
    column->addWidget(message);

    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("dlg.cashVariance.field"));
    m_field->setPlaceholderText(CashUpTexts::enterTheReason);
    m_field->setFont(font);
    m_field->setFixedHeight(44);
    m_field->setStyleSheet(QStringLiteral("QLineEdit{border:none;border-bottom:1px solid %1;color:%2;background:transparent;}")
                               .arg(color(Colors::grey).name(), t.text.name()));
    column->addWidget(m_field);

    auto *buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 8, 0, 16);
    buttons->setSpacing(12);
    const ButtonStyle style = getButtonStyle();
    auto *cancel = new TouchButton(CashUpTexts::cancel, this);
    cancel->setObjectName(QStringLiteral("dlg.cashVariance.cancel"));
    style.withBackground(withOpacity(Colors::red, 0.5)).applyTo(cancel);
    auto *confirm = new TouchButton(CashUpTexts::confirm, this);
    confirm->setObjectName(QStringLiteral("dlg.cashVariance.confirm"));
    style.withBackground(withOpacity(Colors::green, 0.5)).applyTo(confirm);
    for (TouchButton *b : {cancel, confirm}) {
        b->setFixedHeight(52);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        buttons->addWidget(b, 1);
    }
    connect(cancel, &QPushButton::clicked, this, [this] { EntryDialogParts::closeWith(this, QVariant()); });
    connect(confirm, &QPushButton::clicked, this, &CashVarianceDialog::confirm);
    column->addLayout(buttons);
    setFixedWidth(kWidth);
}

void CashVarianceDialog::confirm()
{
    if (m_field->text().isEmpty()) {
        spawn(utils::alertAlert(CashUpTexts::enterVarianceReason), QStringLiteral("CashVarianceDialog.empty"));
        return;
    }
    EntryDialogParts::closeWith(this, m_field->text());
}

QCoro::Task<std::optional<QString>> CashVarianceDialogs::askReason(QString question)
{
    Navigator *nav = Navigator::root();
    if (!nav) {
        qWarning("No window to ask for the variance reason on");
        co_return std::nullopt;
    }
    RouteOptions options;
    options.barrierDismissible = false;
    const QVariant answer = co_await nav->showDialog(new CashVarianceDialog(question), options);
    if (!answer.isValid()) co_return std::nullopt;
    co_return answer.toString();
}
