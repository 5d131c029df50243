#include "tables/ui/SeatCount.h"

#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"
#include "tables/TableDialogs.h"
#include "tables/ui/TableTexts.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <memory>

SeatCount::SeatCount(std::function<void(qint64)> handler, QWidget *parent) : DialogCard(QStringLiteral("seatCount"), parent)
{
    m_controller = new SeatCountController(this);
    const UiUtil::ThemeColors &theme = colors();
    setCornerRadius(4);
    setPadding(16, 12);
    QVBoxLayout *column = this->column();
    m_text = new QLineEdit(this);
    m_text->setObjectName(nameOf(QStringLiteral("text")));
    m_text->setReadOnly(true);
    m_text->setPlaceholderText(TableTexts::guestHint);
    m_text->setMinimumHeight(48);
    QFont f = m_text->font();
    f.setPixelSize(22);
    m_text->setFont(f);
    column->addWidget(m_text);

    auto *keys = new QGridLayout();
    keys->setSpacing(8);
    const auto key = [&](const QString &label, const QString &name, int row, int col) {
        TouchButton *b = button(name, label);
        b->setBackground(theme.keyBackground);
        b->setLabelColor(theme.keyLabel);
        b->setFontPixelSize(22);
        b->setMinimumSize(80, 56);
        keys->addWidget(b, row, col);
        return b;
    };
    for (int n = 1; n <= 9; ++n) {
        const QString digit = QString::number(n);
        connect(key(digit, QStringLiteral("key.") + digit, (n - 1) / 3, (n - 1) % 3), &QPushButton::clicked, this,
            [this, digit] { m_controller->setTextFieldValue(digit); });
    }
    connect(key(TableTexts::clear, QStringLiteral("clear"), 3, 0), &QPushButton::clicked, this, [this] { m_controller->clear(); });
    connect(key(QStringLiteral("0"), QStringLiteral("key.0"), 3, 1), &QPushButton::clicked, this,
        [this] { m_controller->setTextFieldValue(QStringLiteral("0")); });
    auto *ok = key(TableTexts::ok, QStringLiteral("ok"), 3, 2);
    ok->setBackground(theme.warning);
    ok->setLabelColor(theme.onColour);
    connect(ok, &QPushButton::clicked, this, [this, handler = std::move(handler)] {
        if (handler) handler(m_controller->count());
    });
    column->addLayout(keys);
    connect(m_controller, &ScreenController::changed, this, [this] { m_text->setText(m_controller->text()); });
}

void SeatCount::showEvent(QShowEvent *event)
{
    DialogCard::showEvent(event);
    if (QWidget *area = parentWidget()) resize(qMin(area->width() - 40, 340), qMin(area->height() - 40, 400));
}

QCoro::Task<std::optional<qint64>> SeatCount::ask(QWidget *context)
{
    Navigator *nav = context ? Navigator::of(context) : Navigator::root();
    if (!nav) co_return std::nullopt;
    auto self = std::make_shared<QPointer<SeatCount>>();
    auto *dialog = new SeatCount([self](qint64 count) {
        if (SeatCount *d = self->data()) d->answer(count);
    });
    *self = dialog;
    RouteOptions options;
    options.barrierDismissible = false;
    const QVariant answer = co_await nav->showDialog(dialog, options);
    if (!answer.isValid()) co_return std::nullopt;
    co_return answer.toLongLong();
}
