#pragma once

#include <QString>

namespace olp {

// Where the backend lives. Read from the deployment settings file (an INI file given by
// OLP_DEPLOYMENT_FILE, else "deployment.ini" beside the executable or in the user's
// configuration folder), each value overridable by the environment:
//   [backend] host (OLP_BACKEND_HOST), port (OLP_BACKEND_PORT, default 443),
//             rootCertificates (OLP_BACKEND_CA_FILE: a PEM file trusted in addition to
//             nothing else; empty for the system's roots),
//             uploadBaseUrl (OLP_UPLOAD_BASE_URL, default https://<host>)
//   [images]  storageBaseUrl (OLP_IMAGE_BASE_URL)
struct DeploymentSettings {
    QString host = QStringLiteral("api.zizid.com");
    int port = 443;
    QString rootCertificatesFile;
    QString uploadBaseUrl;
    QString imageStorageBaseUrl;

    QString target() const { return host + QLatin1Char(':') + QString::number(port); }
    QString effectiveUploadBaseUrl() const
    {
        return uploadBaseUrl.isEmpty() ? QStringLiteral("https://") + host : uploadBaseUrl;
    }

    static DeploymentSettings load();
    // The settings in use by the process (loaded at first use, replaceable by tests and
    // by start-up options).
    static DeploymentSettings& current();
};

} // namespace olp
