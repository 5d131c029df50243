#pragma once
// The pictures the kiosk's landing shows: the back-end's answer, or the
// copy the last good answer left in KIOSK_IMAGES when none comes.
#include "sync/BackendAnswers.h"

#include <QCoro/QCoroTask>
#include <optional>
#include <vector>

namespace LandingImages {
// The list (possibly empty); none when neither the answer nor the stored
// copy gives one, each failure said once in the log.
QCoro::Task<std::optional<std::vector<KioskImage>>> getSelfKioskImages();
// The stored copy's list (empty without "data"); none when it is unset or
// does not convert.
std::optional<std::vector<KioskImage>> stored();
}  // namespace LandingImages
