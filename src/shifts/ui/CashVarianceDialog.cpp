#include "shifts/ui/CashVarianceDialog.h"

#include "platform/Spawn.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/dialogs.h"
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

CashVarianceDialog::CashVarianceDialog(const QString &question) : DialogCard(QStringLiteral("dlg.cashVariance"))
{
    const ThemeColors &t = colors();
    setPadding(QMargins(20, 16, 20, 0), 12);
    QVBoxLayout *column = this->column();

    QLabel *title = heading(CashUpTexts::alert, 22);
    title->setStyleSheet(QStringLiteral("color:%1;").arg(t.text.name()));

    QLabel *message = leftText(QStringLiteral("message"), DisplayText(question), 18);
    message->setStyleSheet(QStringLiteral("color:%1;").arg(t.text.name()));
    column->addWidget(message);

    m_field = new QLineEdit(this);
    m_field->setObjectName(nameOf(QStringLiteral("field")));
    m_field->setPlaceholderText(CashUpTexts::enterTheReason);
    m_field->setFont(message->font());
    m_field->setFixedHeight(44);
    m_field->setStyleSheet(QStringLiteral("QLineEdit{border:none;border-bottom:1px solid %1;color:%2;background:transparent;}")
                               .arg(t.edge.name(), t.text.name()));
    column->addWidget(m_field);

    auto *buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 8, 0, 16);
    buttons->setSpacing(12);
    const ButtonStyle style = getButtonStyle();
    TouchButton *cancel = answerButton(QStringLiteral("cancel"), CashUpTexts::cancel, QVariant());
    style.withBackground(withOpacity(t.danger, 0.5)).applyTo(cancel);
    TouchButton *confirm = button(QStringLiteral("confirm"), CashUpTexts::confirm);
    style.withBackground(withOpacity(t.success, 0.5)).applyTo(confirm);
    for (TouchButton *b : {cancel, confirm}) {
        b->setFixedHeight(52);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        buttons->addWidget(b, 1);
    }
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
    answer(m_field->text());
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
