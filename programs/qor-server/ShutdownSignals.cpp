#include "ShutdownSignals.h"

#include "Error.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace qor {

namespace {

int s_pipe[2] = {-1, -1};

void OnShutdownSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(s_pipe[1], &byte, 1);
}

void SetHandler(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

} // namespace

ShutdownSignals::ShutdownSignals()
{
    if (::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw Exception(QStringLiteral("Cannot set up the shutdown signals"));
    m_notifier = std::make_unique<QSocketNotifier>(s_pipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &ShutdownSignals::Drain);
    SetHandler(SIGTERM, OnShutdownSignal);
    SetHandler(SIGINT, OnShutdownSignal);
}

ShutdownSignals::~ShutdownSignals()
{
    SetHandler(SIGTERM, SIG_DFL);
    SetHandler(SIGINT, SIG_DFL);
    m_notifier.reset();
    ::close(s_pipe[0]);
    ::close(s_pipe[1]);
}

void ShutdownSignals::Drain()
{
    char bytes[16];
    while (::read(s_pipe[0], bytes, sizeof bytes) > 0) {
    }
    emit requested();
}

} // namespace qor
