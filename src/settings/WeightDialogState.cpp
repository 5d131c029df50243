#include "settings/WeightDialogState.h"

#include "cart/CartAsks.h"

#include "events/EventController.h"
#include "platform/Get.h"
#include "platform/ScaleBridge.h"
#include "shell/Pref.h"

#include <QDebug>

namespace {
EventController *events() { return Get::find<EventController>(); }

qint64 wholeOrZero(const QString &text)
{
    bool whole = false;
    const qint64 value = text.toLongLong(&whole);
    return whole ? value : 0;
}

// Counts and prices of the dialog show 3 decimals, rounded from the double.
QString threeDecimals(double value) { return QString::number(value, 'f', 3); }
}  // namespace

WeightDialogState::WeightDialogState(double unitPrice, QObject *parent) : ScreenController(parent), m_unitPrice(unitPrice)
{
    if (EventController *controller = events())
        connect(controller, &EventController::weightChanged, this, [this] { notifyChanged(); });
    else
        qWarning("WeightDialog: no EventController; the weight stays 0.0");
}

double WeightDialogState::weight() const
{
    const EventController *controller = events();
    return controller ? controller->weight() : 0.0;
}

QString WeightDialogState::weightText() const { return threeDecimals(weight()); }

QString WeightDialogState::priceText() const { return QStringLiteral("$") + threeDecimals(weight() * m_unitPrice); }

void WeightDialogState::start()
{
    if (Pref::getPrefBool(serialPortAvailable, false)) spawn(getSerialWeight(), QStringLiteral("getSerialWeight"));
}

SerialScale::Settings WeightDialogState::dialogSettings()
{
    SerialScale::Settings settings;
    settings.port = Pref::getPref(QStringLiteral("Scale_port"), QStringLiteral("com1"));
    settings.model = Pref::getPref(QStringLiteral("Scale_model"), QStringLiteral("com1"));
    settings.rate = wholeOrZero(Pref::getPref(QStringLiteral("Scale_rate"), QStringLiteral("0")));
    settings.timeoutMs = wholeOrZero(Pref::getPref(QStringLiteral("Scale_timeout"), QStringLiteral("0")));
    return settings;
}

QCoro::Task<void> WeightDialogState::getSerialWeight()
{
    if (!Pref::getPrefBool(serialPortAvailable, false)) co_return;
    SerialScale::Settings settings = dialogSettings();
    const std::optional<double> reading = co_await SerialScale::read(std::move(settings));
    // The weight lives in the EventController: a reading that ends after the
    // dialog closed still sets it, and the next dialog starts with it.
    if (!reading) co_return;
    if (EventController *controller = events()) controller->setWeight(*reading / 1000);
}

double WeightDialogState::ok()
{
    const double shown = weight();
    if (EventController *controller = events()) controller->setWeight(0.0);
    // A failed reading shows as -0.100; the till is told there is no weight
    // rather than handed a count below zero.
    return shown < 0 ? WeightAsk::noWeight : shown;
}

void WeightDialogState::tare() { spawn(ScaleBridge::current().invoke(ScaleBridge::tare), QStringLiteral("tare")); }

void WeightDialogState::resetScale() { spawn(ScaleBridge::current().invoke(ScaleBridge::resetScale), QStringLiteral("resetScale")); }
