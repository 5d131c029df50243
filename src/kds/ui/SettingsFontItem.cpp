#include "kds/ui/SettingsFontItem.h"

#include "platform/ui/TouchButton.h"
#include "shell/ui/Page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

QString SettingsFontItem::fieldStyle()
{
    const UiUtil::ThemeColors t = UiUtil::theme();
    return QStringLiteral("QLineEdit { color: %1; background: %2; border: 1px solid %3; border-radius: 4px; "
                          "padding: 6px; font-size: 18px; }")
        .arg(t.onColour.name(), t.kdsField.name(), t.kdsFieldEdge.name());
}

SettingsFontItem::SettingsFontItem(KdsSettingsState::FontRow row, KdsSettingsState *state, const Page &page, QWidget *parent)
    : QWidget(parent), m_row(std::move(row))
{
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    QLabel *name = page.label(m_row.element + QStringLiteral(" Name"), 18, QString(), this);
    name->setMinimumWidth(260);
    line->addWidget(name);
    const QString base = QStringLiteral("font.") + m_row.element;
    auto icon = [&](const QString &glyph, const QString &element) {
        auto *b = new TouchButton(glyph, this);
        b->setObjectName(page.nameOf(base + QLatin1Char('.') + element));
        b->setFixedSize(Page::kTouchHeight, Page::kTouchHeight);
        b->setFontPixelSize(26);
        b->setBackground(Qt::transparent);
        b->setLabelColor(page.colors().text);
        return b;
    };
    TouchButton *plus = icon(QStringLiteral("+"), QStringLiteral("plus"));
    m_field = new QLineEdit(KdsSettingsState::fontFieldText(m_row), this);
    m_field->setObjectName(page.nameOf(base + QStringLiteral(".field")));
    m_field->setPlaceholderText(m_row.element + QStringLiteral(" Width"));
    m_field->setStyleSheet(fieldStyle());
    m_field->setMinimumHeight(Page::kTouchHeight);
    TouchButton *minus = icon(QStringLiteral("\u2212"), QStringLiteral("minus"));
    connect(plus, &QAbstractButton::clicked, this, [this, state] { state->stepFont(m_row, 1); });
    connect(minus, &QAbstractButton::clicked, this, [this, state] { state->stepFont(m_row, -1); });
    connect(m_field, &QLineEdit::textEdited, this, [this, state](const QString &text) { state->setFontText(m_row, text); });
    line->addWidget(plus);
    line->addWidget(m_field, 1);
    line->addWidget(minus);
}
