#pragma once
// What the kitchen display asks of the cook (shell/DialogHost.h).

// "Are you sure" / "Would you like to clear all ?" with "Cancel" and "Ok"; a
// tap beside it closes it. Answers true from "Ok", false from "Cancel".
struct KdsClearAllAsk {
    static constexpr const char *name = "KdsClearAll";
    using Answer = bool;
};
