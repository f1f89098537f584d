#pragma once

#include "ZVFrame.h"

#include <QString>
#include <QStringList>

namespace qor::test {

// Stands in for the container: records the captions the frame tells it, which its tab shows.
class TShownCaptions {
public:
    explicit TShownCaptions(TZVFrame& frame)
    {
        frame.SetOnStateChange([this](TZVFrame& sender, TFrameStates state, bool) {
            if (state == kFrameCaption)
                m_told << sender.Caption();
        });
    }

    const QStringList& Told() const { return m_told; }
    // The last caption told, which the tab shows now; empty while none was told.
    QString Last() const { return m_told.isEmpty() ? QString() : m_told.last(); }

private:
    QStringList m_told;
};

} // namespace qor::test
