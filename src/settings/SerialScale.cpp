#include "settings/SerialScale.h"

#include "platform/Get.h"

#include <QDebug>

QCoro::Task<std::optional<double>> SerialScale::read(Settings settings)
{
    auto *driver = Get::find<SerialScale>();
    if (!driver) {
        static bool logged = false;
        if (!logged) {
            logged = true;
            qInfo("SerialScale: no serial scale driver on this terminal; the weight is not read");
        }
        co_return std::nullopt;
    }
    const double reading = co_await driver->getWeight(std::move(settings));
    co_return reading;
}
