#include "shell/ui/NavigatorRoutes.h"

#include "platform/ui/Navigator.h"
#include "shell/ShellTexts.h"

bool NavigatorRoutes::isDialogOpen() const
{
    Navigator *nav = Navigator::root();
    return nav && nav->isDialogOpen();
}

void NavigatorRoutes::closeOnce()
{
    Navigator *nav = Navigator::root();
    if (!nav || nav->previousRouteName() == ShellTexts::homeRoute) return;
    nav->pop();
}

void NavigatorRoutes::closeGetDialog()
{
    Navigator *nav = Navigator::root();
    while (nav && nav->isDialogOpen() && nav->previousRouteName() != ShellTexts::homeRoute) {
        if (!nav->pop()) break;
    }
}
