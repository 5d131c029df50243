#include "shell/ui/KeyPad.h"

#include "shell/ShellTexts.h"
#include "shell/ui/UiUtil.h"

#include <QDebug>
#include <QGridLayout>

using namespace UiUtil;

NumberKey::NumberKey(const QString &label, const QColor &background, KeyCallback onTap, QWidget *parent)
    : TouchButton(label, parent), m_label(label)
{
    setBackground(background);
    setLabelColor(theme().keyLabel);
    setBorder(QColor(), 0);
    setRadius(0);
    setFontPixelSize(24);
    setShrinkToFit(true);
    setPreferredSize(QSize(100, 50));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(this, &QPushButton::clicked, this, [this, onTap = std::move(onTap)] {
        if (onTap) onTap(m_label);
    });
}

void NumberKey::focusInEvent(QFocusEvent *event)
{
    qDebug() << true;
    TouchButton::focusInEvent(event);
}

void NumberKey::focusOutEvent(QFocusEvent *event)
{
    qDebug() << false;
    TouchButton::focusOutEvent(event);
}

const QList<QStringList> &KeyPad::rows()
{
    static const QList<QStringList> keys = {
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
        {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")},
        {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")},
        {QStringLiteral("00"), QStringLiteral("0"), QStringLiteral(".")},
        {ShellTexts::keyDelete, ShellTexts::keyClear, ShellTexts::keySave},
    };
    return keys;
}

QString KeyPad::keyId(const QString &label)
{
    if (label == QLatin1String(".")) return QStringLiteral("dot");
    if (label == ShellTexts::keyDelete) return QStringLiteral("back");
    if (label == ShellTexts::keyClear) return QStringLiteral("clear");
    if (label == ShellTexts::keySave) return QStringLiteral("save");
    return label;
}

KeyPad::KeyPad(KeyCallback onKey, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dlg.keypad"));
    UiUtil::markOwnKeys(this);
    const ThemeColors t = theme();
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    const auto &keys = rows();
    for (int r = 0; r < keys.size(); ++r) {
        grid->setRowStretch(r, 1);
        for (int c = 0; c < keys[r].size(); ++c) {
            const QString &label = keys[r][c];
            const QColor background = label == ShellTexts::keyClear ? t.clearKey
                : label == ShellTexts::keySave                     ? t.saveKey
                                                                   : t.keyBackground;
            auto *key = new NumberKey(label, background, onKey, this);
            key->setObjectName(QStringLiteral("dlg.keypad.") + keyId(label));
            grid->addWidget(key, r, c);
        }
    }
    for (int c = 0; c < 3; ++c) grid->setColumnStretch(c, 1);
}

NumberKey *KeyPad::key(const QString &label) const
{
    return findChild<NumberKey *>(QStringLiteral("dlg.keypad.") + keyId(label));
}
