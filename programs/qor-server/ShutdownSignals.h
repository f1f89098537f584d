#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace qor {

// Turns SIGTERM and SIGINT into the `requested` signal on the thread that made this object:
// the handler only writes to a pipe that a socket notifier reads. One instance per process.
class ShutdownSignals final : public QObject {
    Q_OBJECT

public:
    ShutdownSignals();
    ~ShutdownSignals() override;
    ShutdownSignals(const ShutdownSignals&) = delete;
    ShutdownSignals& operator=(const ShutdownSignals&) = delete;

signals:
    void requested();

private:
    void Drain();

    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace qor
