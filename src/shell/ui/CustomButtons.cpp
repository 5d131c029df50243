#include "shell/ui/CustomButtons.h"

#include "shell/ui/UiUtil.h"
#include "shell/ui/utils.h"

namespace {
QString textOf(const nlohmann::ordered_json &entry, const char *key)
{
    const auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return QString();
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    return QString::fromStdString(it->dump());
}

// A size given as a number (read through its text form); 0 when missing or not a number.
int sizeOf(const nlohmann::ordered_json &entry, const char *key)
{
    bool ok = false;
    const double v = textOf(entry, key).toDouble(&ok);
    return ok && v > 0 ? qRound(v) : 0;
}
}  // namespace

CustomButtons::CustomButtons(const nlohmann::ordered_json &entry,
    std::function<void(const QString &type, qint64 id)> onTap, QWidget *parent)
    : TouchButton(QString(), parent)
{
    const nlohmann::ordered_json e = entry.is_object() ? entry : nlohmann::ordered_json::object();
    setText(textOf(e, "title"));
    m_type = textOf(e, "type");
    bool idOk = false;
    m_id = static_cast<qint64>(textOf(e, "id").toDouble(&idOk));
    if (!idOk) m_id = 0;
    setObjectName(QStringLiteral("quickButton.%1.%2").arg(m_type).arg(m_id));

    // A colour that is not 8 hexadecimal digits leaves the light grey of the shared style.
    QColor background = UiUtil::lightTheme().buttonBackground;
    const QString hex = textOf(e, "color");
    bool colourOk = false;
    const uint argb = hex.toUInt(&colourOk, 16);
    if (colourOk && !hex.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) background = QColor::fromRgba(argb);
    setBackground(background);
    setLabelColor(utils::invertColor(background));
    setBorder(QColor(), 0);
    setRadius(4);
    setMinimumSize(sizeOf(e, "width"), sizeOf(e, "height"));
    connect(this, &QPushButton::clicked, this, [this, onTap = std::move(onTap)] {
        if (onTap) onTap(m_type, m_id);
    });
}
