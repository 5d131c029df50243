#pragma once
// The free layout's edit mode, shared by the plan's state and its grid.
enum class tableGrid {
    None,
    Move
};
