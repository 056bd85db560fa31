#pragma once
// What the GUI thread spends at a time: every event the application handles is timed (an event
// handled inside another counts with it), as is every step a benchmark runs on the thread
// itself. The benchmarks' application is a TimedApplication.

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <string>

namespace vorlane::bench {

class GuiThreadTime {
public:
    // The longest stretch, what it was, and the sum of all, since the last reset, in
    // milliseconds.
    static double longestMs() { return s_longest; }
    static const std::string& longestWhat() { return s_longestWhat; }
    static double totalMs() { return s_total; }
    static void reset()
    {
        s_longest = s_total = 0;
        s_longestWhat.clear();
    }

    // Runs `step`, which `what` names, as one stretch.
    static void stretch(const std::function<void()>& step, const std::string& what)
    {
        if (s_depth > 0) {
            step();
            return;
        }
        ++s_depth;
        QElapsedTimer timer;
        timer.start();
        step();
        --s_depth;
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        if (ms > s_longest) {
            s_longest = ms;
            s_longestWhat = what;
        }
        s_total += ms;
    }

private:
    static inline int s_depth = 0;
    static inline double s_longest = 0;
    static inline double s_total = 0;
    static inline std::string s_longestWhat;
};

class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        bool handled = false;
        GuiThreadTime::stretch([&] { handled = QApplication::notify(receiver, event); },
            "event " + std::to_string(static_cast<int>(event->type())) + " to "
                + receiver->metaObject()->className());
        return handled;
    }
};

} // namespace vorlane::bench
