#include "print/PaperWidth.h"

#include "print/escpos/EscPosBuilder.h"

#include <QLoggingCategory>
#include <atomic>
#include <nlohmann/json.hpp>

Q_LOGGING_CATEGORY(lcPaperWidth, "kovra.print")

namespace {
std::atomic<int> g_lastWidth{escpos::EscPosBuilder::kDefaultWidth};

std::optional<int> positiveNumber(const std::string &text)
{
    bool ok = false;
    const int value = QString::fromStdString(text).toInt(&ok, 10);
    if (!ok || value <= 0) return std::nullopt;
    return value;
}
}  // namespace

namespace PaperWidth {

int lastSet() { return g_lastWidth.load(std::memory_order_relaxed); }

void resetForTest() { g_lastWidth = escpos::EscPosBuilder::kDefaultWidth; }

PrinterGeometry fromMetaData(const std::optional<QString> &metaData)
{
    PrinterGeometry geometry{lastSet(), std::nullopt};
    nlohmann::json meta = nlohmann::json::object();
    if (metaData && !metaData->isNull()) {
        meta = nlohmann::json::parse(metaData->toStdString(), nullptr, false);
        if (meta.is_discarded()) {
            qCWarning(lcPaperWidth) << "printer meta_data is not JSON; read as {}";
            meta = nlohmann::json::object();
        }
    }
    if (!meta.is_object()) return geometry;
    const auto pw = meta.find("pw");
    if (pw == meta.end() || !pw->is_string()) return geometry;
    // A width of 0 or less would put every column at dot 0: read it as unset.
    geometry.width = positiveNumber(pw->get<std::string>()).value_or(escpos::EscPosBuilder::kDefaultWidth);
    g_lastWidth = geometry.width;
    const auto hr = meta.find("hr");
    if (hr != meta.end() && hr->is_string()) geometry.ruleLength = positiveNumber(hr->get<std::string>());
    return geometry;
}

}  // namespace PaperWidth
