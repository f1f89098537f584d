#pragma once

#include "ZVFrameData.h"

namespace qor {

// The frame data's busy cursor for one scope.
class SessionWaitScope {
public:
    explicit SessionWaitScope(TZVFrameData& frameData) : m_frameData(frameData) { m_frameData.BeginWait(); }
    ~SessionWaitScope() { m_frameData.EndWait(); }
    SessionWaitScope(const SessionWaitScope&) = delete;
    SessionWaitScope& operator=(const SessionWaitScope&) = delete;

private:
    TZVFrameData& m_frameData;
};

} // namespace qor
