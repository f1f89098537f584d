#pragma once

#include "FacadeChannel.h"

#include <atomic>
#include <memory>

namespace qor::test {

// Counts the requests that pass on to the endpoint it wraps.
class RequestCountingEndpoint final : public FacadeEndpoint {
public:
    explicit RequestCountingEndpoint(std::shared_ptr<FacadeEndpoint> inner) : m_inner(std::move(inner)) {}

    QByteArray Handle(const QByteArray& request) override
    {
        ++calls;
        return m_inner->Handle(request);
    }
    QByteArray HandleRequest(const QByteArray& request, const FacadeRequestInfo& info) override
    {
        ++calls;
        return m_inner->HandleRequest(request, info);
    }

    std::atomic<int> calls = 0;

private:
    std::shared_ptr<FacadeEndpoint> m_inner;
};

} // namespace qor::test
