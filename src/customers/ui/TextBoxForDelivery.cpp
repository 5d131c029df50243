#include "customers/ui/TextBoxForDelivery.h"

#include "shell/ui/UiUtil.h"

#include <QAction>
#include <QPainter>
#include <QPixmap>

namespace {
QIcon deliveryGlyphIcon(const QString &glyph, const QColor &ink)
{
    QPixmap pixmap(28, 28);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    QFont font = p.font();
    font.setPixelSize(20);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(pixmap.rect(), Qt::AlignCenter, glyph);
    return QIcon(pixmap);
}
}  // namespace

TextBoxForDelivery::TextBoxForDelivery(const QString &hint, const QString &glyph, bool phone, QWidget *parent)
    : QLineEdit(parent), m_phone(phone)
{
    const UiUtil::ThemeColors t = UiUtil::theme();
    setPlaceholderText(hint);
    QFont f = font();
    f.setPixelSize(kTextSize);
    setFont(f);
    setMinimumHeight(56);
    setInputMethodHints(phone ? Qt::ImhDialableCharactersOnly : Qt::ImhNone);
    addAction(deliveryGlyphIcon(glyph, t.secondaryText), QLineEdit::LeadingPosition);
    setStyleSheet(QStringLiteral("QLineEdit{background:%1;color:%2;border:none;border-bottom:1px solid %3;"
                                 "border-radius:4px;padding:0 8px;}")
                      .arg(t.surface.name(), t.text.name(), t.edge.name()));
}

void TextBoxForDelivery::onSubmit(std::function<void()> submit)
{
    connect(this, &QLineEdit::returnPressed, this, [submit = std::move(submit)] { submit(); });
}

void TextBoxForDelivery::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (m_tap) m_tap();
}
