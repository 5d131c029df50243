#include "customer_display/HostBridge.h"

#include "customer_display/DisplaySettings.h"

namespace customer_display {

namespace {
class LinuxHost : public HostBridge {
public:
    explicit LinuxHost(DisplaySettings &settings) : m_settings(settings) {}
    std::optional<QString> secondDisplayCode() override { return std::nullopt; }
    std::optional<QString> localSyncUrl() override
    {
        const QString address = m_settings.text(Keys::kAddress);
        if (address.trimmed().isEmpty()) return std::nullopt;
        return address;
    }

private:
    DisplaySettings &m_settings;
};
}  // namespace

std::unique_ptr<HostBridge> HostBridge::system(DisplaySettings &settings) { return std::make_unique<LinuxHost>(settings); }

}  // namespace customer_display
