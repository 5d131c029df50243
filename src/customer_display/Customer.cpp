#include "customer_display/Customer.h"

namespace customer_display {

void Customer::addImages(const nlohmann::ordered_json &records)
{
    QStringList images;
    for (const auto &record : records) {
        const auto image = record.find("image");
        if (image != record.end() && image->is_string()) images.append(QString::fromStdString(image->get<std::string>()));
    }
    m_images = std::move(images);
    emit imagesChanged();
}

void Customer::clear()
{
    if (m_images.isEmpty()) return;
    m_images.clear();
    emit imagesChanged();
}

}  // namespace customer_display
