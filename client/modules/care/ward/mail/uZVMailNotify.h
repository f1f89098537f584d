#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace qor {

// One mail data module's subscription to new-mail notification: the patient of its container
// (-1 in "My work", which hears every message) and its handler.
struct TZVMailNotifyAction {
    int PatientID = -1;
    std::function<void()> OnNotify;
};

// The new-mail notifier of the client, shared by the mail data modules of every container and
// owned by the one of "My work": the subscriptions (not owned) and the notification settings.
class TZVMailNotify {
public:
    void Add(TZVMailNotifyAction* action) { m_actions.append(action); }
    // Removes the first entry that is the action; nothing when absent.
    void Remove(TZVMailNotifyAction* action) { m_actions.removeOne(action); }
    int Count() const { return int(m_actions.size()); }
    // Calls every subscription for the patient or for every patient (-1), in list order.
    void Notify(int patientId) const;
    // "H", "N" and "L" for the levels announced, in this order.
    QString GetLevels() const;

    bool NotifyHigh = true;
    bool NotifyNormal = false;
    bool NotifyLow = false;
    int Interval = 7;
    bool SoundOn = false;
    QString SoundAlias;

private:
    QList<TZVMailNotifyAction*> m_actions;
};

// What one poll's new messages ask for: whether any is of an announced level, and the level of
// the pop-up over all of them (2 when one is "H", else 1 when one is "N", else 0).
struct TMailAnnouncement {
    bool announced = false;
    int level = 0;
};
TMailAnnouncement AnnouncementOf(const QStringList& importances, const QString& levels);

// The shared notifier; nullptr while "My work" has not built it.
TZVMailNotify* SharedMailNotify();
void SetSharedMailNotify(TZVMailNotify* notify);

} // namespace qor
