#pragma once
class ScreenRegistry;

// What the reports bring to the window: the terminal report screen, its
// dialog, the cloud reports' hub and screens, and the terminal report print
// the shift end uses.
void registerReportsScreens(ScreenRegistry &screens);
