#pragma once
// The one way the terminal ends its process with an exit code: the event loop
// ends with that code and start-up's tail runs as for a closed window. Tests
// register a recording one in the locator:
//     Get::put<AppExit>(new RecordingExit());
class AppExit {
public:
    virtual ~AppExit() = default;
    virtual void exit(int code) = 0;

    // The registered one, else QCoreApplication::exit.
    static AppExit &current();
};
