#pragma once
// Files this process writes are limited to a size for the life of one object, so that a write fails half-way as on
// a full disk, even for the superuser. The signal the limit raises is ignored (the write just fails); the previous
// limit comes back when the object goes.
#include <csignal>
#include <sys/resource.h>

class TTamanhoDeArquivoLimitado {
public:
    explicit TTamanhoDeArquivoLimitado(rlim_t Bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &antes_);
        rlimit limite = antes_;
        limite.rlim_cur = Bytes;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~TTamanhoDeArquivoLimitado() { setrlimit(RLIMIT_FSIZE, &antes_); }
    TTamanhoDeArquivoLimitado(const TTamanhoDeArquivoLimitado&) = delete;
    TTamanhoDeArquivoLimitado& operator=(const TTamanhoDeArquivoLimitado&) = delete;

private:
    rlimit antes_{};
};
