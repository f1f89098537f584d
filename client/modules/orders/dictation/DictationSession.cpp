/*
 * Reads the user, the unit and the stored server name out of the frame data.
 * CurrentDictationSession keeps no reference: each of its calls wraps the SessionFrameData of that
 * moment in a temporary FrameDataDictationSession, so a new login shows at the next call.
 */
#include "DictationSession.h"

#include "ZVFrameData.h"

namespace qor {

QString FrameDataDictationSession::UserName() const
{
    return m_frameData.LoginUser().Name();
}

QString FrameDataDictationSession::UnitName() const
{
    return m_frameData.UnitName();
}

QString FrameDataDictationSession::StoredServerName() const
{
    const TRegItem* settings = m_frameData.Settings();
    const TRegItem* item = settings ? settings->Find(QString::fromLatin1(kDictationServerNameSetting)) : nullptr;
    return item ? item->GetValueText() : QString();
}

QString CurrentDictationSession::UserName() const
{
    return FrameDataDictationSession(SessionFrameData()).UserName();
}

QString CurrentDictationSession::UnitName() const
{
    return FrameDataDictationSession(SessionFrameData()).UnitName();
}

QString CurrentDictationSession::StoredServerName() const
{
    return FrameDataDictationSession(SessionFrameData()).StoredServerName();
}

} // namespace qor
