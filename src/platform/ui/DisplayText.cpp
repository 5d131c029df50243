#include "platform/ui/DisplayText.h"

#include <QLabel>

QLabel *createLabel(const DisplayText &text, int defaultSize, const QColor &defaultColor, QWidget *parent)
{
    auto *label = new QLabel(text.text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(text.alignment);
    QFont font = label->font();
    font.setPixelSize(text.fontSize > 0 ? text.fontSize : defaultSize);
    font.setBold(text.bold);
    label->setFont(font);
    QPalette palette = label->palette();
    const QColor color = text.color.isValid() ? text.color : defaultColor;
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    label->setPalette(palette);
    return label;
}
