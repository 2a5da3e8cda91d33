#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QRegularExpression>
#include <QString>

#include "integration/support/FieldCallsSupport.h"

namespace olp::test {

// One call made to fail by the backend, and what it must leave behind.
struct FailureCase {
    std::string method;
    // Runs the call to its end and checks its failure value; gives the error text of a
    // failed write result, or none where the result carries no text (none, false...).
    std::function<std::optional<QString>()> call;
    // The text pushed to the error stream before the gRPC error text; none: nothing pushed.
    std::optional<QString> pushPrefix;
    // The failure log line given the gRPC error text E and the pushed text W (empty when
    // nothing is pushed); with timed, the seconds and "s" follow it.
    std::function<QString(const QString& e, const QString& w)> logLine;
    bool timed = true;
    // The upload flag values the call sends.
    std::vector<bool> flags;
    // Whether the result carries the gRPC error text.
    bool errorInResult = true;
};

class AdminCallsFixture : public FieldCallsFixture {
protected:
    // Whether the log holds exactly this line (after the time stamp).
    static bool logHasLine(const QString& line)
    {
        return QRegularExpression(QStringLiteral(":  ") + QRegularExpression::escape(line) + QStringLiteral("(\n|$)"))
            .match(logger().getLog())
            .hasMatch();
    }

    // Makes each case's method fail with INTERNAL "broken" and checks the result, the error
    // stream, the log line (written after the push) and the upload flag.
    void checkFailures(const std::vector<FailureCase>& cases)
    {
        const QString e = errorText(grpc::StatusCode::INTERNAL, QStringLiteral("broken"));
        for (const auto& k : cases) {
            SCOPED_TRACE(k.method);
            flags.clear();
            errors.clear();
            logAtPush.clear();
            logger().resetForTests();
            server().clearControls();
            server().failMethod(k.method, grpc::StatusCode::INTERNAL, "broken");
            const auto error = k.call();
            settle();
            if (k.errorInResult)
                EXPECT_EQ(error, e);
            else
                EXPECT_FALSE(error.has_value());
            const QString w = k.pushPrefix ? *k.pushPrefix + e : QString();
            EXPECT_EQ(errors, k.pushPrefix ? QStringList{w} : QStringList{});
            const QString line = k.logLine(e, w);
            EXPECT_TRUE(k.timed ? logHasTimed(line) : logHasLine(line)) << logger().getLog().toStdString();
            if (!logAtPush.isEmpty()) {
                EXPECT_FALSE(logAtPush.back().contains(line)) << "pushed before the failure is logged";
            }
            EXPECT_EQ(flags, k.flags);
        }
        server().clearControls();
    }
};

// The failure value of a write result: checks it failed and gives its error text.
template <class R>
std::optional<QString> failedWith(const R& result)
{
    EXPECT_FALSE(result.success);
    EXPECT_FALSE(result.data.has_value());
    return result.error;
}

// The failure value of a call that gives none after a failure.
template <class T>
std::optional<QString> gaveNone(const std::optional<T>& result)
{
    EXPECT_FALSE(result.has_value());
    return std::nullopt;
}

} // namespace olp::test
