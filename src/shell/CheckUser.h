#pragma once
// Whether both the account and this terminal are signed in: the test the sync
// and the central state make before they do any work.
class CheckUser {
public:
    // "USER_LOGGED" and "TERMINAL_LOGGED" both true (each false when absent).
    static bool checkUser();
};
