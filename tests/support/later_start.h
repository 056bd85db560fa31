#pragma once
// A later start of the program's single-instance guard, as a second process would make it, on a
// thread of its own (a QThread, which Qt's sockets need), while the test's thread goes on
// answering for the running copy.

#include <QString>
#include <QTest>
#include <QThread>
#include <memory>
#include <optional>

#include "app/platform/instance_manager.h"

namespace vorlane::testing {

class LaterStart {
public:
    explicit LaterStart(const QString& folder)
        : m_thread(QThread::create([this, folder] {
              app::InstanceManager guard(folder);
              m_result = guard.start("vorlane later");
          }))
    {
        m_thread->start();
    }
    ~LaterStart() { m_thread->wait(); }
    LaterStart(const LaterStart&) = delete;
    LaterStart& operator=(const LaterStart&) = delete;

    // Its result, once it has one within `ms`, answering for the running copy meanwhile.
    std::optional<app::InstanceManager::StartResult> result(int ms = 2 * app::InstanceManager::StartWaitMs + 5000)
    {
        if (!QTest::qWaitFor([this] { return m_thread->isFinished(); }, ms))
            return std::nullopt;
        return m_result;
    }

private:
    app::InstanceManager::StartResult m_result = app::InstanceManager::StartResult::RunWithoutGuard;
    std::unique_ptr<QThread> m_thread;
};

} // namespace vorlane::testing
