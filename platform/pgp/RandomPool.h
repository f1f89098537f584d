#pragma once

#include <QPoint>

namespace qor {

// The random source that key generation draws from, as the console's entropy form sees it.
class TRandomPool {
public:
    virtual ~TRandomPool() = default;

    // The bits of entropy the pool holds now.
    virtual int Entropy() const = 0;
    // The bits it must hold before keys are made.
    virtual int MinimumEntropy() const = 0;
    // Mixes a mouse move over the entropy form into the pool.
    virtual void MouseMoved(QPoint position) = 0;
};

// The kernel's pool that GnuPG draws its keys from: it holds its full 256 bits once the kernel
// has initialised it and none before; a mouse move is mixed into it without being credited.
TRandomPool& SystemRandomPool();

} // namespace qor
