/*
 * Loads a test CA and a localhost server certificate from PEM files and makes new ones where the
 * stored ones do not hold up. ensureCertificates settles the CA first, because the server
 * certificate is checked against the CA's key and signed with it; a new CA therefore brings a new
 * server certificate. The helpers read and write files, convert PEM and build certificates. The
 * paths and the PEM texts go out together in Certificates.
 */
#include "Certificates.h"

#include <cstdio>
#include <ctime>
#include <memory>

#include <QDir>
#include <QFile>

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace olp::sim {

namespace {

// unique_ptr calls the overload for its own pointer type, so one deleter serves three OpenSSL
// types. Functions that take a raw pointer borrow it, and the caller keeps ownership.
struct Deleter {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(X509* p) const { X509_free(p); }
    void operator()(BIO* p) const { BIO_free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter>;
using CertPtr = std::unique_ptr<X509, Deleter>;
using BioPtr = std::unique_ptr<BIO, Deleter>;

const char* kCaName = "olp-sim-ca.pem";
// Kept in the same folder for signing later server certificates; its path is not handed out in
// Certificates.
const char* kCaKeyName = "olp-sim-ca.key";
const char* kCertName = "olp-sim-server.pem";
const char* kKeyName = "olp-sim-server.key";

// A file that can't be opened reads as empty text, which the PEM helpers turn into null, so it is
// treated like a missing certificate or key.
std::string readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

bool writeText(const QString& path, const std::string& text, bool secret)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Access is narrowed while the file is still empty, before the key text goes in.
    if (secret)
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return f.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}

CertPtr certFromPem(const std::string& pem)
{
    if (pem.empty())
        return nullptr;
    // The memory BIO reads from pem's own buffer without copying it, so pem has to outlive it.
    // Text that does not parse gives null.
    BioPtr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    return CertPtr(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
}

KeyPtr keyFromPem(const std::string& pem)
{
    if (pem.empty())
        return nullptr;
    BioPtr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    return KeyPtr(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
}

std::string certPem(X509* cert)
{
    BioPtr bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(bio.get(), cert);
    char* data = nullptr;
    long len = BIO_get_mem_data(bio.get(), &data);
    // data points into the BIO's memory, so the string copies it before bio is released.
    return std::string(data, static_cast<size_t>(len));
}

std::string keyPem(EVP_PKEY* key)
{
    BioPtr bio(BIO_new(BIO_s_mem()));
    // No cipher or passphrase is given, so the key is written as unencrypted PEM; the owner-only
    // permissions set in writeText go with that.
    PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    long len = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(len));
}

bool validForADay(X509* cert)
{
    time_t tomorrow = std::time(nullptr) + 24 * 3600;
    // The end must lie more than a day ahead and the start in the past. X509_cmp_time gives 0 for
    // a date it can't read, which fails either test, so such a certificate is made anew.
    return X509_cmp_time(X509_get0_notAfter(cert), &tomorrow) > 0 && X509_cmp_current_time(X509_get0_notBefore(cert)) < 0;
}

bool addExt(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The context gives OpenSSL the two certificates from which it works out values such as "hash"
    // and "keyid:always". The subject's public key must therefore be set before this runs.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        return false;
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    // X509_add_ext stores a copy, so the extension is freed here whether or not adding it worked.
    X509_EXTENSION_free(ext);
    return ok;
}

// A null issuer makes a self-signed certificate, and issuerKey must then be the certificate's own
// key. Returns null when an extension or the signature fails.
CertPtr makeCert(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long days, bool isCa)
{
    CertPtr cert(X509_new());
    // The field counts from zero: 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    unsigned char serial[16];
    RAND_bytes(serial, sizeof serial);
    // Keeps the serial within 16 bytes when encoded; with the top bit set, a leading zero byte
    // would be added to keep it positive.
    serial[0] &= 0x7f;
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
    BN_free(bn);
    // Starting an hour back lets the certificate pass validForADay at once and tolerates a client
    // clock that runs slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), days * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Olp stand-in backend"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509* signer = issuer ? issuer : cert.get();
    // The subject must be filled in by now, because a self-signed certificate takes its issuer
    // name from its own subject.
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    bool ok = true;
    if (isCa) {
        // A path length of 0 lets this CA sign server certificates but no further CA below it.
        ok &= addExt(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
        ok &= addExt(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        ok &= addExt(cert.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        ok &= addExt(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        ok &= addExt(cert.get(), signer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        ok &= addExt(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        // These are the names and addresses a client may connect by; another host name would fail
        // its check.
        ok &= addExt(cert.get(), signer, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1");
        ok &= addExt(cert.get(), signer, NID_subject_key_identifier, "hash");
        ok &= addExt(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
    }
    // Signing comes last because the signature covers everything set above.
    if (!ok || X509_sign(cert.get(), issuerKey, EVP_sha256()) <= 0)
        return nullptr;
    return cert;
}

} // namespace

bool ensureCertificates(const std::string& dirPath, Certificates* out, std::string* error)
{
    QDir dir(QString::fromStdString(dirPath));
    if (!dir.exists() && !QDir().mkpath(dir.absolutePath())) {
        *error = "cannot create the certificate folder " + dirPath;
        return false;
    }
    // The paths are filled in before the later steps that can fail, so a false return may leave
    // out partly filled.
    out->dir = dir.absolutePath().toStdString();
    out->caFile = dir.absoluteFilePath(kCaName).toStdString();
    out->certFile = dir.absoluteFilePath(kCertName).toStdString();
    out->keyFile = dir.absoluteFilePath(kKeyName).toStdString();
    const QString caKeyFile = dir.absoluteFilePath(kCaKeyName);

    std::string caPemText = readText(QString::fromStdString(out->caFile));
    CertPtr ca = certFromPem(caPemText);
    KeyPtr caKey = keyFromPem(readText(caKeyFile));
    // Key and certificate are replaced as a pair if either is missing, stale or does not match the
    // other.
    if (!ca || !caKey || !validForADay(ca.get()) || X509_check_private_key(ca.get(), caKey.get()) != 1) {
        caKey.reset(EVP_EC_gen("P-256"));
        if (!caKey) {
            *error = "cannot make the CA key";
            return false;
        }
        ca = makeCert(caKey.get(), "Olp stand-in test CA", nullptr, caKey.get(), 3650, true);
        if (!ca) {
            *error = "cannot make the CA certificate";
            return false;
        }
        caPemText = certPem(ca.get());
        // The key is written first. If the certificate then fails to be written, the next run
        // finds a pair that does not match and makes both again.
        if (!writeText(caKeyFile, keyPem(caKey.get()), true) || !writeText(QString::fromStdString(out->caFile), caPemText, false)) {
            *error = "cannot write the CA files into " + dirPath;
            return false;
        }
    }

    std::string serverPem = readText(QString::fromStdString(out->certFile));
    std::string serverKeyPem = readText(QString::fromStdString(out->keyFile));
    CertPtr cert = certFromPem(serverPem);
    KeyPtr key = keyFromPem(serverKeyPem);
    // The null checks come first because the calls after them need both objects. X509_verify
    // checks the signature against the CA key, so a certificate from an earlier CA is not reused.
    const bool reuse = cert && key && validForADay(cert.get()) && X509_verify(cert.get(), caKey.get()) == 1
        && X509_check_private_key(cert.get(), key.get()) == 1 && X509_check_host(cert.get(), "localhost", 0, 0, nullptr) == 1;
    if (!reuse) {
        key.reset(EVP_EC_gen("P-256"));
        if (!key) {
            *error = "cannot make the server key";
            return false;
        }
        // Lasts 397 days against the CA's 3650, so it is normally renewed several times under the
        // same CA, and clients that trust the CA need no change.
        cert = makeCert(key.get(), "localhost", ca.get(), caKey.get(), 397, false);
        if (!cert) {
            *error = "cannot make the server certificate";
            return false;
        }
        serverPem = certPem(cert.get());
        serverKeyPem = keyPem(key.get());
        if (!writeText(QString::fromStdString(out->keyFile), serverKeyPem, true)
            || !writeText(QString::fromStdString(out->certFile), serverPem, false)) {
            *error = "cannot write the server certificate into " + dirPath;
            return false;
        }
    }
    out->caPem = caPemText;
    out->certPem = serverPem;
    out->keyPem = serverKeyPem;
    return true;
}

} // namespace olp::sim
