#include "platform/WindowEffects.h"

#include "platform/PlatformLayer.h"

WindowEffects &WindowEffects::current() { return platformLayer<WindowEffects, PlainWindowEffects>(); }

QCoro::Task<void> PlainWindowEffects::initialise() { co_return; }
