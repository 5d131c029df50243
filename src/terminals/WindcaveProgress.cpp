#include "terminals/WindcaveProgress.h"

void WindcaveProgress::show(QString line1, std::optional<QString> line2, std::optional<QString> button1,
    std::optional<QString> button2)
{
    m_line1 = std::move(line1);
    m_line2 = std::move(line2);
    m_button1 = std::move(button1);
    m_button2 = std::move(button2);
    emit changed();
}

void WindcaveProgress::press(const QString &name)
{
    const std::optional<QString> label = name == u"B1" ? m_button1 : name == u"B2" ? m_button2
                                                                                   : std::nullopt;
    if (label) emit pressed(name, *label);
}
