#pragma once
// An https server on 127.0.0.1 (a free port) whose certificate nobody trusts: `openssl s_server`
// with a self-signed certificate for 127.0.0.1 made for the occasion, for the tests that a web
// request checks the certificate it is shown. It answers every request with a status page.
// Without the openssl program `error()` says why and nothing runs.
#include "support/TempDir.h"

#include <string>
#include <sys/types.h>

namespace testing_support {

class LocalTlsServer {
  public:
    LocalTlsServer();
    ~LocalTlsServer(); // stops the server it started
    LocalTlsServer(const LocalTlsServer&) = delete;
    LocalTlsServer& operator=(const LocalTlsServer&) = delete;

    bool listening() const { return _port > 0; }
    const std::string& error() const { return _error; }
    std::string url(const std::string& path) const;

  private:
    TempDir _dir;
    pid_t _pid = -1;
    int _output = -1; // the server's standard output, read for the port it took
    int _port = 0;
    std::string _error;
};

} // namespace testing_support
