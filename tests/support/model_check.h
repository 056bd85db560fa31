#pragma once
// Runs a Qt model through Qt's own model checks (QAbstractItemModelTester) for as long as a
// ModelCheck lives: the model is checked at once and again after every change it signals
// (rows inserted, sorted, reset), and each rule it breaks is a test failure here.

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstring>

#include <gtest/gtest.h>

namespace vorlane::testing {

class ModelCheck {
public:
    explicit ModelCheck(QAbstractItemModel* model)
    {
        // The tester reports each broken rule as a warning in its logging category.
        if (s_checks++ == 0)
            s_previous = qInstallMessageHandler(&ModelCheck::report);
        m_tester = new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    ~ModelCheck()
    {
        delete m_tester;
        if (--s_checks == 0)
            qInstallMessageHandler(s_previous);
    }
    ModelCheck(const ModelCheck&) = delete;
    ModelCheck& operator=(const ModelCheck&) = delete;

private:
    static void report(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (context.category != nullptr && std::strcmp(context.category, "qt.modeltest") == 0) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                ADD_FAILURE() << "model check: " << message.toStdString();
            return;
        }
        if (s_previous != nullptr)
            s_previous(type, context, message);
    }

    QAbstractItemModelTester* m_tester;
    static inline int s_checks = 0;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace vorlane::testing
