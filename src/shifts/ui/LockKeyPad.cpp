#include "shifts/ui/LockKeyPad.h"

#include "platform/Timing.h"
#include "shell/ui/UiUtil.h"
#include "shifts/LockKey.h"
#include "shifts/ui/KeyButton.h"
#include "shifts/ui/LockScreenDisplayIcon.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

LockKeyPad::LockKeyPad(LockKey *model, QWidget *parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("lock.pad"));
    UiUtil::markOwnKeys(this);
    setMaximumSize(500, 600);
    auto *column = new QVBoxLayout(this);
    auto *indicator = new QHBoxLayout();
    indicator->addStretch();
    for (int i = 0; i < 4; ++i) {
        m_icons[i] = new LockScreenDisplayIcon(this);
        m_icons[i]->setObjectName(QStringLiteral("lock.pin.%1").arg(i));
        indicator->addWidget(m_icons[i]);
    }
    indicator->addStretch();
    column->addLayout(indicator);
    auto *grid = new QGridLayout();
    grid->setSpacing(12);
    const auto press = [model](const QString &caption) { model->press(caption); };
    const QStringList rows[] = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {".", "0", "<"}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            const QString caption = rows[r][c];
            const bool digit = caption[0].isDigit();
            auto *key = new KeyButton(caption, press, digit ? KeyButton::Shape::Digit : KeyButton::Shape::Square, this);
            const QString id = digit ? caption : caption == QLatin1String(".") ? QStringLiteral("dot")
                                                                               : QStringLiteral("back");
            key->setObjectName(QStringLiteral("lock.key.") + id);
            key->setMinimumSize(90, 64);
            grid->addWidget(key, r, c);
        }
    }
    column->addLayout(grid);
    connect(model, &ScreenController::changed, this, &LockKeyPad::refresh);
    refresh();
}

void LockKeyPad::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_revealStarted) return;
    m_revealStarted = true;
    // Characters show as typed for the first half second after the pad appears.
    QPointer<LockKeyPad> self(this);
    QTimer::singleShot(Timing::scaled(kRevealMs), this, [self] {
        if (!self) return;
        for (auto *icon : self->m_icons) icon->setRevealed(false);
    });
}

void LockKeyPad::refresh()
{
    const QString entered = m_model->entered();
    for (int i = 0; i < 4; ++i) m_icons[i]->setCharacter(i < entered.size() ? entered.mid(i, 1) : QString());
}
