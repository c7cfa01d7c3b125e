#pragma once

#include <csignal>

#include <sys/resource.h>

namespace qv {

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() : m_previousHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &m_previousLimit);
        const rlimit limit{16, m_previousLimit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &m_previousLimit);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    void (*m_previousHandler)(int);
    rlimit m_previousLimit{};
};

} // namespace qv
