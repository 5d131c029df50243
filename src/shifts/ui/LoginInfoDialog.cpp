#include "shifts/ui/LoginInfoDialog.h"

#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"
#include "shifts/AdminCodePad.h"
#include "shifts/ShiftTexts.h"
#include "shifts/ui/KeyButton.h"
#include "shifts/ui/LockScreenDisplayIcon.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>
#include <stdexcept>

LoginInfoDialog::LoginInfoDialog(QWidget *parent) : DialogCard(QStringLiteral("admin"), parent)
{
    m_pad = new AdminCodePad(this);
    setCardColor(colors().choiceDialogBackground);
    setCornerRadius(4);
    setPadding(10, -1);
    QVBoxLayout *column = this->column();
    auto *dots = new QHBoxLayout();
    dots->addStretch();
    for (int i = 0; i < 4; ++i) {
        m_dots[i] = new LockScreenDisplayIcon(this);
        m_dots[i]->setRevealed(false);
        m_dots[i]->setMark(LockScreenDisplayIcon::Mark::Dot);
        m_dots[i]->setObjectName(nameOf(QStringLiteral("dot.%1").arg(i)));
        dots->addWidget(m_dots[i]);
    }
    dots->addStretch();
    column->addLayout(dots);
    auto *grid = new QGridLayout();
    grid->setVerticalSpacing(25);
    grid->setHorizontalSpacing(16);
    const auto press = [pad = m_pad](const QString &caption) { pad->press(caption); };
    for (int n = 1; n <= 9; ++n) {
        auto *key = new KeyButton(QString::number(n), press, KeyButton::Shape::Digit, this);
        key->setObjectName(nameOf(QStringLiteral("key.%1").arg(n)));
        grid->addWidget(key, (n - 1) / 3, (n - 1) % 3);
    }
    const auto textButton = [&](const QString &caption, const QString &id) {
        TouchButton *b = button(id, caption);
        b->setBackground(Qt::transparent);
        b->setLabelColor(colors().text);
        b->setFontPixelSize(20);
        connect(b, &QPushButton::clicked, this, [press, caption] { press(caption); });
        return b;
    };
    grid->addWidget(textButton(ShiftTexts::enter, QStringLiteral("enter")), 3, 0);
    auto *zero = new KeyButton(QStringLiteral("0"), press, KeyButton::Shape::Digit, this);
    zero->setObjectName(nameOf(QStringLiteral("key.0")));
    grid->addWidget(zero, 3, 1);
    grid->addWidget(textButton(ShiftTexts::clear, QStringLiteral("clear")), 3, 2);
    for (int c = 0; c < 3; ++c) grid->setColumnStretch(c, 1);
    for (auto *key : findChildren<KeyButton *>()) key->setMinimumWidth(80);
    column->addLayout(grid);

    QPointer<LoginInfoDialog> self(this);
    m_pad->openAdminTools = [self]() -> QCoro::Task<void> {
        Navigator *nav = self ? Navigator::of(self) : nullptr;
        if (!nav || !nav->hasRoute(QStringLiteral("/AdminTools"))) throw std::runtime_error("the admin tools are not available");
        co_await nav->pushNamed(QStringLiteral("/AdminTools"));
    };
    connect(m_pad, &ScreenController::changed, this, &LoginInfoDialog::refresh);
    refresh();
}

void LoginInfoDialog::showEvent(QShowEvent *event)
{
    DialogCard::showEvent(event);
    // 30 % of the screen's width, 50 % of its height.
    if (QWidget *area = parentWidget()) resize(qMax(area->width() * 3 / 10, 300), qMax(area->height() / 2, 380));
}

int LoginInfoDialog::filledDots() const { return static_cast<int>(m_pad->entered().size()); }

void LoginInfoDialog::refresh()
{
    const QString entered = m_pad->entered();
    for (int i = 0; i < 4; ++i) m_dots[i]->setCharacter(i < entered.size() ? QStringLiteral("*") : QString());
}
