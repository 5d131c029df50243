#include "kiosk/LandingImages.h"

#include "platform/Get.h"
#include "shell/Pref.h"
#include "sync/BackOfficeCalls.h"
#include "sync/SyncController.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLanding, "kovra.kiosk.landing")

std::optional<std::vector<KioskImage>> LandingImages::stored()
{
    const QString text = Pref::getPref(QStringLiteral("KIOSK_IMAGES"));
    if (text.isEmpty()) {
        qCWarning(lcLanding) << "landing pictures: none stored";
        return std::nullopt;
    }
    try {
        KioskImages images = KioskImages::fromJson(jsonDecode(text, "KIOSK_IMAGES"));
        return images.data.value_or(std::vector<KioskImage>{});
    } catch (const std::exception &e) {
        qCWarning(lcLanding).noquote() << "landing pictures: the stored copy does not convert:" << e.what();
        return std::nullopt;
    }
}

int LandingImages::rotationSeconds()
{
    bool whole = false;
    const int seconds = Pref::getPref(QStringLiteral("KiskImageRotationDuration"), QStringLiteral("60")).toInt(&whole);
    return whole ? seconds : 0;
}

LandingImages::Headline LandingImages::headline(const KioskImage &image)
{
    const std::string metadata = image.metadata.value_or(QStringLiteral("{}")).toStdString();
    const Json decoded = Json::parse(metadata, nullptr, false);
    if (!decoded.is_object()) return {};
    const auto text = decoded.find("text");
    if (text == decoded.end() || !text->is_string()) return {};
    const QString whole = QString::fromStdString(text->get<std::string>());
    const qsizetype blank = whole.indexOf(QLatin1Char(' '));
    if (blank < 0) return {whole.trimmed().toUpper(), {}};
    return {whole.left(blank).trimmed().toUpper(), whole.mid(blank + 1).trimmed().toUpper()};
}

QCoro::Task<std::optional<std::vector<KioskImage>>> LandingImages::getSelfKioskImages()
{
    auto *sync = Get::find<SyncController>();
    if (!sync) {
        qCWarning(lcLanding) << "landing pictures: no cloud controller, the stored copy stands";
        co_return stored();
    }
    const std::optional<KioskImages> fetched = co_await sync->backOffice().kioskImages();
    if (fetched) co_return fetched->data.value_or(std::vector<KioskImage>{});
    co_return stored();
}
