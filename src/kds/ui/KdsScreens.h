#pragma once
class ScreenRegistry;

// The kitchen display's board route, its dialog and its controller.
void registerKdsScreens(ScreenRegistry &screens);
