#pragma once

#include "FacadeSession.h"
#include "PrescWatchHandling.h"

#include <QList>
#include <QString>

#include <functional>

namespace qor {

enum class TWatchOrder { Pharmacy, Patient };

// A drug of a prescription or an article of an aid form.
struct TWatchLine {
    QString date;
    QString text;
    QString dosage;
};

// One waiting row: its heading text, the first line's owner initials and signing image (-1 for
// never signed), and its lines.
struct TWatchItem {
    QString text;
    TWatchEntry entry;
    int patientId = 0;
    int journalTypeId = 0;
    QString initials;
    int signImage = -1;
    QList<TWatchLine> lines;
};

// A pharmacy or a patient with its waiting rows.
struct TWatchGroup {
    QString text;
    QList<TWatchItem> items;
};

// The initials of the user of a user data id.
using UserInitials = std::function<QString(int userDataId)>;

// The waiting rows of the session's unit grouped by pharmacy (sorted by pharmacy, then patient)
// or by patient (by name, newest patient id first), each with its lines.
QList<TWatchGroup> LoadWatchGroups(const FacadeSession& session, TWatchOrder order, const UserInitials& initials);

} // namespace qor
