#pragma once
// The content of a view beside the main window, made on a worker for the document the view
// follows: each document handed to the view starts a fill, and a newer one replaces those still
// on their way, so that the view shows the last document asked for and no older one after it.
// While a fill is awaited the view shows the busy cursor.

#include <QWidget>
#include <cstdint>
#include <memory>
#include <utility>

#include "jobs/background_job.h"

namespace vorlane::app {

class ViewFill {
public:
    // `view` owns the fill (as a member) and outlives it.
    explicit ViewFill(QWidget& view) : m_view(view) {}
    ViewFill(const ViewFill&) = delete;
    ViewFill& operator=(const ViewFill&) = delete;

    // Whether a fill is on its way.
    bool isAwaited() const { return m_filling != 0; }

    // Drops the fill on its way, if any: the view shows what it has at once.
    void drop()
    {
        ++m_fills;
        m_filling = 0;
        m_view.unsetCursor();
    }

    // Runs `make` on a worker and hands its result to `show` on the GUI thread, unless another
    // fill starts or drop() is called first (or the view is gone).
    template <class Make, class Show>
    void start(Make make, Show show)
    {
        const std::uint64_t fill = ++m_fills;
        m_filling = fill;
        m_view.setCursor(Qt::BusyCursor);
        m_job = jobs::runThenCallback(
            std::move(make), &m_view, [this, fill, show = std::move(show)](std::invoke_result_t<Make&> result) mutable {
                if (fill != m_filling)
                    return;
                m_filling = 0;
                m_view.unsetCursor();
                show(std::move(result));
            });
    }

private:
    QWidget& m_view;
    // The fill awaited: its number, 0 when none is; the numbers given so far; its job.
    std::uint64_t m_filling = 0;
    std::uint64_t m_fills = 0;
    std::shared_ptr<jobs::BackgroundJob> m_job;
};

} // namespace vorlane::app
