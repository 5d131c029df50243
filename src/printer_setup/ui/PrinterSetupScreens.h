#pragma once
class ScreenRegistry;

// The printer setup pages and dialogs.
void registerPrinterSetupScreens(ScreenRegistry &screens);
