#pragma once

class QSslConfiguration;

namespace olp {

// The TLS settings of every HTTPS request of the program (uploads, images): normal
// checking of the server certificate, against the deployment's root certificates when it
// names some (as the gRPC channel does), else the system's.
QSslConfiguration deploymentSslConfiguration();

} // namespace olp
