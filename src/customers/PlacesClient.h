#pragma once
// The outside places service behind the customer form's address search:
// suggestions for a typed text (New Zealand only) and the details of a
// chosen place. Without its host and key set nothing is asked and the
// Address field stays a plain field.
#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <vector>

struct PlacePrediction {
    QString description;
    std::optional<QString> placeId;
};

struct PlaceDetails {
    std::optional<QString> formattedAddress;
    // The long name of the first component typed "postal_code".
    std::optional<QString> postalCode;
};

class PlacesClient {
public:
    virtual ~PlacesClient() = default;
    virtual bool configured() const = 0;
    // None on any failure or a reply not in its form.
    virtual QCoro::Task<std::optional<std::vector<PlacePrediction>>> autocomplete(QString input) = 0;
    virtual QCoro::Task<std::optional<PlaceDetails>> details(QString placeId) = 0;

    // The one in the locator, else the Google Places client.
    static PlacesClient &current();
};

// Google Places over HTTPS: "HOST_PLACES" (scheme and host) and
// "PLACES_API_KEY". The key and every value go percent-encoded in the query
// and never into a log; replies are read strictly.
class GooglePlacesClient : public PlacesClient {
public:
    static inline const char *kHostKey = "HOST_PLACES";
    static inline const char *kApiKey = "PLACES_API_KEY";

    bool configured() const override;
    QCoro::Task<std::optional<std::vector<PlacePrediction>>> autocomplete(QString input) override;
    QCoro::Task<std::optional<PlaceDetails>> details(QString placeId) override;

    // The strict readers of the two replies.
    static std::optional<std::vector<PlacePrediction>> readPredictions(const QByteArray &body);
    static std::optional<PlaceDetails> readDetails(const QByteArray &body);
};
