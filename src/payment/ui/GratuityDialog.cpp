#include "payment/ui/GratuityDialog.h"

#include "payment/PaymentTexts.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/PinGate.h"
#include "shell/ui/UiUtil.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace pt = paymenttexts;

GratuityDialog::GratuityDialog(double subtotal, double gratuity, const QSize &screen)
    : PercentAmountDialog(QStringLiteral("gratuity"), pt::gratuity, pt::gratuityHint, pt::gratuityAmountHint, subtotal,
        gratuity, PercentAmountFields::BadAmount::Silent, screen)
{
    const UiUtil::ThemeColors &t = colors();
    m_note = new QLineEdit(this);
    m_note->setObjectName(nameOf(QStringLiteral("note")));
    m_note->setPlaceholderText(pt::noteHint);
    m_note->setMinimumHeight(44);
    m_note->setStyleSheet(QStringLiteral("QLineEdit{border:none;border-bottom:1px solid %1;color:%2;background:transparent;font-size:18px;}")
                              .arg(t.edge.name(), t.text.name()));
    m_note->installEventFilter(this);
    rows()->addWidget(m_note);

    PercentAmountFields *f = fields();
    const std::pair<const char *, const char *> presets[] = {{"noTip", "0"}, {"10", "10"}, {"15", "15"}, {"20", "20"}};
    for (const auto &[id, value] : presets) {
        const QString percent = QString::fromLatin1(value);
        const QString label = percent == u"0" ? pt::noTip : percent + pt::percentSign;
        connect(addButton(QString::fromLatin1(id), label), &QPushButton::clicked, f,
            [f, percent] { f->percent()->setText(percent); });
    }
}

void GratuityDialog::showEvent(QShowEvent *event)
{
    PercentAmountDialog::showEvent(event);
    // Asked once the dialog stands on its navigator (after its opening has
    // finished), so that a refusal can close it.
    if (m_pinAsked) return;
    m_pinAsked = true;
    QTimer::singleShot(0, this, [this] { spawn(showPin(), QStringLiteral("GratuityDialog.showPin")); });
}

CardDialog *GratuityDialog::build(const GratuityAsk &ask, const QSize &screen, RouteOptions *options)
{
    options->barrierDismissible = true;
    return new GratuityDialog(ask.subtotal, ask.gratuity, screen);
}

QCoro::Task<void> GratuityDialog::showPin()
{
    QPointer<GratuityDialog> self(this);
    std::optional<QString> permission = pt::gratuity;
    const bool allowed = co_await PinGate::validate(std::move(permission));
    if (self && !allowed) self->answer();
}

void GratuityDialog::save()
{
    const GratuityAnswer chosen{.gratuity = fields()->percentText(), .note = m_note->text()};
    answer(QVariant::fromValue(chosen));
}

bool GratuityDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The note takes the system's keyboard and leaves the keypad's target as it was.
    if (watched == m_note && event->type() == QEvent::MouseButtonPress) UiUtil::bringWindowsKeyboard();
    return PercentAmountDialog::eventFilter(watched, event);
}
