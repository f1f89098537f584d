#pragma once

#include "ZVFrameData.h"

namespace qor {

// The process's frame data in its wait state while the scope lives; nothing without frame data.
class TFrameDataWaitScope {
public:
    TFrameDataWaitScope() : m_frameData(FrameData())
    {
        if (m_frameData)
            m_frameData->BeginWait();
    }
    ~TFrameDataWaitScope()
    {
        if (m_frameData)
            m_frameData->EndWait();
    }
    TFrameDataWaitScope(const TFrameDataWaitScope&) = delete;
    TFrameDataWaitScope& operator=(const TFrameDataWaitScope&) = delete;

private:
    TZVFrameData* m_frameData;
};

} // namespace qor
