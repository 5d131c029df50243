#include "kiosk/ui/KioskKeyboard.h"

#include "platform/ui/TouchButton.h"
#include "shell/ui/KeyboardKeys.h"
#include "shell/ui/UiUtil.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <functional>

namespace {
const QString backLabel = QStringLiteral("\u232B");
const QString spaceLabel = QStringLiteral("Space");
}  // namespace

KioskKeyboard::KioskKeyboard(QLineEdit *target, const QString &prefix, QWidget *parent) : QWidget(parent)
{
    setObjectName(prefix + QStringLiteral(".keyboard"));
    setFixedHeight(kHeight);
    UiUtil::markOwnKeys(this);
    UiUtil::markOwnKeys(target);
    QPointer<QLineEdit> field(target);
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(8, 8, 8, 8);
    rows->setSpacing(6);
    const auto key = [&](const QString &label, const QString &id, std::function<void()> onTap) {
        TouchButton *b = KeyboardKeys::key(label, prefix + QStringLiteral(".key.") + id, this);
        connect(b, &QPushButton::clicked, this, std::move(onTap));
        return b;
    };
    const QStringList &letters = KeyboardKeys::rows();
    for (int r = 0; r < letters.size(); ++r) {
        auto *row = new QHBoxLayout();
        row->setSpacing(6);
        for (const QChar c : letters.at(r)) {
            const QString label(c);
            row->addWidget(key(label, label, [field, label] {
                if (field) field->insert(label);
            }),
                1);
        }
        if (r == letters.size() - 1)
            row->addWidget(key(backLabel, QStringLiteral("back"), [field] {
                if (field) field->backspace();
            }),
                2);
        rows->addLayout(row, 1);
    }
    auto *last = new QHBoxLayout();
    last->addStretch(2);
    last->addWidget(key(spaceLabel, QStringLiteral("space"), [field] {
        if (field) field->insert(QStringLiteral(" "));
    }),
        6);
    last->addStretch(2);
    rows->addLayout(last, 1);
}
