/*
 * Keeps a frame's busy count in step with the waits it starts and ends on the frame data, and
 * answers questions about its party.
 */
#include "ZVModuleFrame.h"

#include "ZVFrameData.h"
#include "ZVParty.h"

namespace qor {

TZVModuleFrame::TZVModuleFrame(QWidget* owner) : QFrame(owner) {}

TZVModuleFrame::~TZVModuleFrame()
{
    // Ends the waits still open: after two BeginBusy calls and one EndBusy, one EndWait follows
    // here.
    if (TZVFrameData* frameData = FrameData())
        for (; m_busyCount > 0; --m_busyCount)
            frameData->EndWait();
}

void TZVModuleFrame::SetCaption(const QString& caption)
{
    m_caption = caption;
    CaptionChanged();
}

int TZVModuleFrame::PartyPatientID() const
{
    return m_party ? m_party->Patient().ID() : 0;
}

bool TZVModuleFrame::InMyWork() const
{
    return m_party && m_party->GetContainerType() == ContainerType::ctUser;
}

void TZVModuleFrame::BeginBusy()
{
    ++m_busyCount;
    if (TZVFrameData* frameData = FrameData())
        frameData->BeginWait();
}

void TZVModuleFrame::EndBusy()
{
    // A surplus EndBusy stops here, so it cannot end a wait begun by someone else.
    if (m_busyCount == 0)
        return;
    --m_busyCount;
    if (TZVFrameData* frameData = FrameData())
        frameData->EndWait();
}

} // namespace qor
