// The one way the program ends. Ending sets a flag that the windows' close handlers check, so that
// no close handler does its own work (saving, asking) while the program goes down, and then leaves
// the event loop. Tests replace the last step to see that the program would have ended.
#pragma once

#include <functional>

class ProgramEnd {
public:
    bool Ending() const { return ending_; }

    // Sets the ending flag and leaves the event loop with exit code 0 (or calls the test's handler).
    void End();

    // Tests: called instead of leaving the event loop.
    void InterceptEnd(std::function<void()> handler) { intercept_ = std::move(handler); }

private:
    bool ending_ = false;
    std::function<void()> intercept_;
};
