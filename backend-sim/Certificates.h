#pragma once

#include <string>

namespace olp::sim {

// The private test CA and the server certificate for localhost, 127.0.0.1 and ::1,
// kept as PEM files in one folder.
struct Certificates {
    std::string dir;
    std::string caFile;     // the CA certificate that clients are told to trust
    std::string certFile;   // the server certificate
    std::string keyFile;    // the server's private key
    std::string caPem;
    std::string certPem;
    std::string keyPem;
};

// Reuses the CA and certificate in dir when they are valid for at least another day
// and the certificate was signed by that CA; creates what is missing or stale.
bool ensureCertificates(const std::string& dir, Certificates* out, std::string* error);

} // namespace olp::sim
