#pragma once
// The picture holder: the venue's picture addresses, in order. The carousel
// follows it.
#include <QObject>
#include <QStringList>
#include <nlohmann/json.hpp>

namespace customer_display {

class Customer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QStringList &images() const { return m_images; }
    // The list becomes the records' "image" texts, replacing what was there.
    void addImages(const nlohmann::ordered_json &records);
    void clear();

Q_SIGNALS:
    void imagesChanged();

private:
    QStringList m_images;
};

}  // namespace customer_display
