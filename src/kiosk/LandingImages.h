#pragma once
// The pictures the kiosk's landing shows: the back-end's answer, or the
// copy the last good answer left in KIOSK_IMAGES when none comes.
#include "sync/BackendAnswers.h"

#include <QCoro/QCoroTask>
#include <optional>
#include <vector>

namespace LandingImages {
// The two lines over a picture, in upper case: the headline ("text" of the
// picture's metadata) up to its first blank, then the rest (line two is
// shown twice as large). Both empty when the metadata is missing, not a
// JSON object or its "text" is no text.
struct Headline {
    QString lineOne;
    QString lineTwo;
    bool operator==(const Headline &) const = default;
};
Headline headline(const KioskImage &image);
// The carousel's period in seconds: KiskImageRotationDuration as a whole
// number, 60 when unset, 0 for other text. Below 1 the carousel does not
// turn on its own.
int rotationSeconds();

// The list (possibly empty); none when neither the answer nor the stored
// copy gives one, each failure said once in the log.
QCoro::Task<std::optional<std::vector<KioskImage>>> getSelfKioskImages();
// The stored copy's list (empty without "data"); none when it is unset or
// does not convert.
std::optional<std::vector<KioskImage>> stored();
}  // namespace LandingImages
