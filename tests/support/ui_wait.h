// Waiting in window tests. A test waits for a condition, never for a length of time: what the
// windows do at once (posted events, zero-time timers, a window made active or exposed) is there
// after the events already queued are delivered, however busy the machine is. The ceiling only ends
// a wait for something that never comes; it is far beyond what the slowest machine needs.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

inline constexpr int GenerousWaitMs = 60000;

// Delivers the events already queued, the window system's included, and the deletions that closing
// windows asked for. Nothing here waits for time to pass.
inline void DeliverQueuedEvents() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// True as soon as `condition` holds; false only when it has not held for the whole ceiling.
template <typename Condition>
bool WaitFor(Condition condition) {
    return QTest::qWaitFor(condition, GenerousWaitMs);
}

inline bool WaitForWindowActive(QWidget* window) { return QTest::qWaitForWindowActive(window, GenerousWaitMs); }

inline bool WaitForWindowExposed(QWidget* window) { return QTest::qWaitForWindowExposed(window, GenerousWaitMs); }
