// A long step's progress dialog shown from the step's start while a test looks at it, rather than
// after the delay a person gets, so that a short step in a test shows it too.
#pragma once

#include "platform/work_progress.h"

// For as long as it lives, progress dialogs show at once; the delay comes back when it goes, an
// assertion's early return included.
class ProgressShownAtOnce {
public:
    ProgressShownAtOnce() : kept_(WorkProgress::ShowAfterMs()) { WorkProgress::ShowAfterMs() = 0; }
    ~ProgressShownAtOnce() { WorkProgress::ShowAfterMs() = kept_; }
    ProgressShownAtOnce(const ProgressShownAtOnce&) = delete;
    ProgressShownAtOnce& operator=(const ProgressShownAtOnce&) = delete;

private:
    int kept_;
};
