/*
 * Opens a listening socket on loopback and, if it is to be secure, makes a key and a self-signed
 * certificate in memory. Servers accept on the socket themselves and have each connection wrapped
 * in a stream, so the same reading and writing code works with and without TLS. Whether `_tls` is
 * set decides both the scheme of the address and the kind of stream.
 */
#include "Support/LoopbackListener.h"

#include <csignal>

#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Engine/Base/Error.h"

namespace velmarsk {
namespace {

// Ties an OpenSSL object to its own free function, so that it is released on every way out.
template <class T, class Free>
std::unique_ptr<T, Free> Own(T* pointer, Free free) {
  return {pointer, free};
}

}  // namespace

LoopbackListener::LoopbackListener(bool isSecure) : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof(address);
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  // The port was left 0, so bind picks a free one, and getsockname writes it back into `address`.
  if (bind(_socket, generic, size) || listen(_socket, SOMAXCONN) || getsockname(_socket, generic, &size)) {
    throw Error("cannot listen on the loopback address");
  }
  _port = ntohs(address.sin_port);
  if (isSecure) {
    MakeCertificate();
  }
}

LoopbackListener::~LoopbackListener() {
  close(_socket);
}

void LoopbackListener::IgnoreBrokenPipes() {
  sigset_t brokenPipe;
  sigemptyset(&brokenPipe);
  sigaddset(&brokenPipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
}

std::string LoopbackListener::Url(const std::string& plainScheme, const std::string& path) const {
  return fmt::format("{}{}://127.0.0.1:{}{}", plainScheme, _tls ? "s" : "", _port, path);
}

LoopbackListener::Stream LoopbackListener::OpenStream(int connection) const {
  BIO* plain = BIO_new_socket(connection, BIO_NOCLOSE);
  // BIO_free_all releases the whole chain, TLS layer and socket layer, while BIO_NOCLOSE leaves
  // the descriptor open.
  return {_tls ? BIO_push(BIO_new_ssl(_tls.get(), /*client=*/0), plain) : plain, BIO_free_all};
}

void LoopbackListener::MakeCertificate() {
  const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const auto certificate = Own(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Clients look for an IP address among the subject alternative names, so the common name alone
  // is not enough.
  const auto address =
      Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
  X509_set_version(certificate.get(), X509_VERSION_3);
  X509_add_ext(certificate.get(), address.get(), -1);
  X509_set_issuer_name(certificate.get(), name);
  // Valid from an hour before now to an hour after, by the system's clock.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // The signature covers the fields set above, so signing comes last.
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  _tls = Own(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  SSL_CTX_use_certificate(_tls.get(), certificate.get());
  SSL_CTX_use_PrivateKey(_tls.get(), key.get());

  const auto pem = Own(BIO_new(BIO_s_mem()), BIO_free);
  PEM_write_bio_X509(pem.get(), certificate.get());
  _certificate.resize(BIO_pending(pem.get()));
  BIO_read(pem.get(), _certificate.data(), static_cast<int>(_certificate.size()));
}

}  // namespace velmarsk
