#include "shell/TextInputController.h"

#include "shell/ShellTexts.h"

void TextInputController::setText(const QString &text)
{
    if (m_text == text) return;
    m_text = text;
    emit textChanged(m_text);
}

void TextInputController::pressKey(const QString &label)
{
    if (label == ShellTexts::keyDelete) {
        QString shorter = m_text;
        shorter.chop(1);
        setText(shorter);
    } else if (label == ShellTexts::keyClear) {
        setText(QString());
    } else {
        setText(m_text + label);
    }
}
