#pragma once
class ScreenRegistry;

// What this subsystem brings to the window: its dialogs, pages and controllers.
void registerReservationsScreens(ScreenRegistry &screens);
