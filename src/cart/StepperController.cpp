#include "cart/StepperController.h"

std::optional<int> StepperController::increment(int count)
{
    if (count >= kMaxCount) return std::nullopt;
    return count + 1;
}

std::optional<int> StepperController::decrement(int count)
{
    if (count <= 0) return std::nullopt;
    return count - 1;
}
