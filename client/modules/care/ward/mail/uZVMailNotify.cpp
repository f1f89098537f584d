/*
 * Passes news of mail on to its subscribers and works out from a batch of messages whether, and at
 * which level, it is announced; the shared notifier is a plain pointer that this code neither
 * creates nor frees.
 */
#include "uZVMailNotify.h"

namespace qor {

namespace {

TZVMailNotify* g_sharedNotify = nullptr;

} // namespace

void TZVMailNotify::Notify(int patientId) const
{
    // The copy keeps the loop valid if a callback changes m_actions.
    const QList<TZVMailNotifyAction*> actions = m_actions;
    for (TZVMailNotifyAction* action : actions)
        if ((action->PatientID == patientId || action->PatientID == -1) && action->OnNotify)
            action->OnNotify();
}

QString TZVMailNotify::GetLevels() const
{
    QString levels;
    if (NotifyHigh)
        levels += u'H';
    if (NotifyNormal)
        levels += u'N';
    if (NotifyLow)
        levels += u'L';
    return levels;
}

TMailAnnouncement AnnouncementOf(const QStringList& importances, const QString& levels)
{
    TMailAnnouncement announcement;
    for (const QString& importance : importances) {
        // contains() finds an empty string in any text, so an empty importance has to be ruled out
        // first.
        if (!importance.isEmpty() && levels.contains(importance))
            announcement.announced = true;
        // The level only rises: N after H leaves it at 2.
        if (importance == u"H")
            announcement.level = 2;
        else if (importance == u"N" && announcement.level == 0)
            announcement.level = 1;
    }
    return announcement;
}

TZVMailNotify* SharedMailNotify()
{
    return g_sharedNotify;
}

void SetSharedMailNotify(TZVMailNotify* notify)
{
    g_sharedNotify = notify;
}

} // namespace qor
