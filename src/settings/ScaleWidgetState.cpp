#include "settings/ScaleWidgetState.h"

#include "platform/ScaleBridge.h"
#include "settings/DeviceToolTexts.h"
#include "settings/SerialScale.h"
#include "shell/DialogHost.h"
#include "shell/Pref.h"
#include "shell/UtilDialogAsks.h"

namespace {
bool isWholeNumberText(const QString &text)
{
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    bool fits = false;
    text.toLongLong(&fits);
    return fits;
}

qint64 panelWholeOrZero(const QString &text) { return isWholeNumberText(text) ? text.toLongLong() : 0; }
}  // namespace

const QString &ScaleWidgetState::settingKey(Field field)
{
    static const std::array<QString, FieldCount> keys{QStringLiteral("Scale_port"), QStringLiteral("Scale_model"),
        QStringLiteral("Scale_rate"), QStringLiteral("Scale_timeout")};
    return keys[field];
}

const QString &ScaleWidgetState::panelDefault(Field field)
{
    // The panel's own defaults, not the weight dialog's.
    static const std::array<QString, FieldCount> defaults{QStringLiteral("9600"), QString(), QStringLiteral("9100"), QStringLiteral("3000")};
    return defaults[field];
}

ScaleWidgetState::ScaleWidgetState(QObject *parent) : ScreenController(parent)
{
    for (int f = 0; f < FieldCount; ++f) m_texts[f] = Pref::getPref(settingKey(Field(f)), panelDefault(Field(f)));
}

void ScaleWidgetState::setText(Field field, const QString &text)
{
    if (m_texts[field] == text) return;
    m_texts[field] = text;
    QString error;
    if ((field == Rate || field == Timeout) && !isWholeNumberText(text)) error = DeviceToolTexts::enterWholeNumber;
    if (field == Port && text.trimmed().isEmpty()) error = DeviceToolTexts::enterPortName;
    m_errors[field] = error;
    if (error.isEmpty()) spawn(Pref::setPref(settingKey(field), text), QStringLiteral("setText"));
    notifyChanged();
}

void ScaleWidgetState::setTyped(const QString &text)
{
    if (m_typed == text) return;
    m_typed = text;
    notifyChanged();
}

QCoro::Task<void> ScaleWidgetState::readWeight() { return readAndShow(false); }

QCoro::Task<void> ScaleWidgetState::readCustomWeights()
{
    if (!isWholeNumberText(m_texts[Rate]) || !isWholeNumberText(m_texts[Timeout])) return []() -> QCoro::Task<void> { co_return; }();
    return readAndShow(true);
}

QCoro::Task<void> ScaleWidgetState::readAndShow(bool custom)
{
    SerialScale::Settings settings;
    settings.port = m_texts[Port];
    settings.model = m_texts[Model];
    settings.rate = panelWholeOrZero(m_texts[Rate]);
    settings.timeoutMs = panelWholeOrZero(m_texts[Timeout]);
    // Bytes only: the typed text is never a port name or a command.
    if (custom) settings.typed = m_typed.toUtf8();
    const Alive alive = this->alive();
    m_reading = true;
    notifyChanged();
    const std::optional<double> reading = co_await SerialScale::read(std::move(settings));
    if (alive) {
        m_reading = false;
        notifyChanged();
    }
    // A reading that ends after the panel closed shows nothing.
    if (!reading || !alive) co_return;
    // The driver's own number (not the dialog's kilograms): 1234 shows as 1234.00.
    AlertAlertAsk shown;
    shown.message = DisplayText(QString::number(*reading, 'f', 2));
    co_await DialogHost::current().ask(std::move(shown));
}

void ScaleWidgetState::a1ScaleTest() { spawn(ScaleBridge::current().invoke(ScaleBridge::startA0Scale), QStringLiteral("a1ScaleTest")); }
