// The integration run itself: where every sign-in fails (a backend whose name does not
// resolve), the tests that need a session fail one by one and the run reaches its end.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace OLP_TEST_FILE {

namespace {

TEST(IntegrationRun, FailedSignInsFailTheirTestsAndTheRunGoesOn)
{
    if (qEnvironmentVariableIsSet("OLP_TEST_SIGN_IN_FAILS"))
        GTEST_SKIP() << "already inside such a run";
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OLP_TEST_SIGN_IN_FAILS"), QStringLiteral("1"));
    // The inner run takes the named suites whole, whichever share of the tests this run has.
    env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    env.remove(QStringLiteral("GTEST_SHARD_STATUS_FILE"));
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    // A suite that signs in inside its tests, and suites of both fixtures that sign in first.
    run.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_brief=1"),
            QStringLiteral("--gtest_filter=ClientSessionTest.*:EquipmentCallsTest.*:LoaderConsoleTest.*:ImageUploadsTest.*")});
    ASSERT_TRUE(run.waitForStarted(10000));
    ASSERT_TRUE(run.waitForFinished(180000)) << "the run did not end";
    const QString out = QString::fromUtf8(run.readAll());
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << "the run crashed:\n" << out.right(4000).toStdString();
    EXPECT_EQ(run.exitCode(), 1) << out.right(4000).toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("sign-in failed for admin: gRPC Error (code: 14"))) << out.right(4000).toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[==========]"))) << "the run stopped before its end";
    EXPECT_TRUE(out.contains(QStringLiteral("[  FAILED  ] EquipmentCallsTest."))) << out.right(4000).toStdString();
}

} // namespace

} // namespace OLP_TEST_FILE
