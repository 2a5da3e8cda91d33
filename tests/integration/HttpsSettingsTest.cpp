// The HTTPS requests' roots: the deployment's file, read again when it changes.
#include <gtest/gtest.h>

#include <string>

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include "Certificates.h"
#include "clients/DeploymentSettings.h"
#include "clients/HttpsSettings.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Creates a certificate authority in the given directory and returns its root. Separate
// directories give separate roots, which the test relies on. A PEM text that holds no certificate
// gives a null one, which the caller checks.
QSslCertificate caOf(const QTemporaryDir& dir)
{
    sim::Certificates certs;
    std::string error;
    EXPECT_TRUE(sim::ensureCertificates(dir.path().toStdString(), &certs, &error)) << error;
    const auto list = QSslCertificate::fromData(QByteArray::fromStdString(certs.caPem), QSsl::Pem);
    return list.isEmpty() ? QSslCertificate() : list.front();
}

// Replaces the whole content. QFile closes when the function returns, so the bytes are on disk
// before the settings are asked for again.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The deployment settings are shared by the whole process. The file name is put back after each
// test, as later tests would otherwise look for roots in a temporary directory that is gone.
class HttpsSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { kept_ = DeploymentSettings::current().rootCertificatesFile; }
    void TearDown() override { DeploymentSettings::current().rootCertificatesFile = kept_; }

    QString kept_;
};

} // namespace

// Walks one setting through a first read, a changed file, another name, a removed file and no
// name. Each step must differ from the one before it, or a stale answer would pass.
TEST_F(HttpsSettingsTest, TheRootsFollowTheDeploymentsFileAsItChanges)
{
    QTemporaryDir first, second, files;
    const QSslCertificate a = caOf(first);
    const QSslCertificate b = caOf(second);
    ASSERT_FALSE(a.isNull());
    ASSERT_FALSE(b.isNull());
    // With equal roots, the steps below could not tell a fresh read from a remembered one.
    ASSERT_NE(a, b);

    const QString path = files.filePath(QStringLiteral("roots.pem"));
    writeFile(path, a.toPem());
    DeploymentSettings::current().rootCertificatesFile = path;
    EXPECT_EQ(deploymentSslConfiguration().caCertificates(), QList<QSslCertificate>{a});
    EXPECT_EQ(deploymentSslConfiguration().caCertificates(), QList<QSslCertificate>{a}); // asked again

    // Replaced by two roots (a longer file): both, not the roots read before.
    writeFile(path, b.toPem() + a.toPem());
    // The roots come back in the order they have in the file, b before a.
    EXPECT_EQ(deploymentSslConfiguration().caCertificates(), (QList<QSslCertificate>{b, a}));

    // Another file named.
    const QString other = files.filePath(QStringLiteral("other.pem"));
    writeFile(other, b.toPem());
    DeploymentSettings::current().rootCertificatesFile = other;
    EXPECT_EQ(deploymentSslConfiguration().caCertificates(), QList<QSslCertificate>{b});

    // The file gone: the system's roots, never the last ones read.
    ASSERT_TRUE(QFile::remove(other));
    EXPECT_EQ(deploymentSslConfiguration().caCertificates(), QSslConfiguration::defaultConfiguration().caCertificates());

    // No file named: the system's.
    DeploymentSettings::current().rootCertificatesFile.clear();
    EXPECT_EQ(deploymentSslConfiguration().caCertificates(), QSslConfiguration::defaultConfiguration().caCertificates());
}

} // namespace OLP_TEST_FILE
