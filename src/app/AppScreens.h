#pragma once
// Every subsystem's screens, registered once: the dialogs the window host
// shows, the named routes and the controller rows of the start-up table.
class ScreenRegistry;

const ScreenRegistry &appScreens();
