#include "shell/ui/ButtonText.h"

ButtonText::ButtonText(const QString &label, QWidget *parent) : QLabel(label, parent)
{
    QFont f = font();
    f.setPixelSize(20);
    f.setBold(true);
    setFont(f);
    setMargin(8);
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
