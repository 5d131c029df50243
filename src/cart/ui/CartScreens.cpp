#include "cart/ui/CartScreens.h"

#include "shell/ui/ScreenRegistry.h"

void registerCartScreens(ScreenRegistry &)
{
}
