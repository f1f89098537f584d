/*
 * Presents the kernel's random source as a TRandomPool, judging readiness by a read that does not
 * wait; the object holds no state of its own.
 */
#include "RandomPool.h"

#include <QDateTime>
#include <QFile>

#include <sys/random.h>

namespace qor {

namespace {

constexpr int kKernelPoolBits = 256;

class TKernelRandomPool : public TRandomPool {
public:
    int Entropy() const override
    {
        unsigned char probe = 0;
        // While the pool is uninitialised the call fails at once instead of blocking, so one byte
        // read stands for the full 256 bits.
        return getrandom(&probe, 1, GRND_NONBLOCK) == 1 ? kKernelPoolBits : 0;
    }

    int MinimumEntropy() const override { return kKernelPoolBits; }

    void MouseMoved(QPoint position) override
    {
        const qint64 sample[] = {position.x(), position.y(), QDateTime::currentMSecsSinceEpoch()};
        QFile pool(QStringLiteral("/dev/urandom"));
        if (pool.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            pool.write(reinterpret_cast<const char*>(sample), sizeof sample);
    }
};

} // namespace

TRandomPool& SystemRandomPool()
{
    static TKernelRandomPool pool;
    return pool;
}

} // namespace qor
