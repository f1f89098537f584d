#pragma once

#include "FacadeSession.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>

namespace qor {

class DataSet;

// The records a casebook export ends, each read and saved through its own facade, and what they
// held before, so that an export that does not go gives them back. Facade errors pass out.
class TCasebookExportChanges {
public:
    TCasebookExportChanges(FacadeSession session, const QDate& today);
    TCasebookExportChanges(const TCasebookExportChanges&) = delete;
    TCasebookExportChanges& operator=(const TCasebookExportChanges&) = delete;

    // Ends the school attendance today unless it has ended already (an end date not after today);
    // true when it was ended now.
    bool EndSchoolAttendance(int said);
    // Ends the child care centre registration today when it has no end date; true when it was
    // ended now.
    bool EndCentreRegistration(const QUuid& itemId);
    // Ends the patient's open admission to child health care today; a school address above 0 is
    // stored as the school the child went to.
    void EndChildHealthCare(int patientId, int schoolAddressId);

    // Runs act; when it fails (false or an exception, which passes on) every record ended here is
    // given back what it held, the latest first. A record whose end is no longer today was
    // changed since and is left as it is.
    bool RunOrGiveBack(const std::function<bool()>& act);
    // How many records were ended here and not given back.
    qsizetype EndedCount() const { return m_ended.size(); }

private:
    using Values = QList<std::pair<QString, QVariant>>;
    // A record ended here: how to read and save it again and what its changed fields held.
    struct Ended {
        std::function<std::unique_ptr<DataSet>()> read;
        std::function<void(DataSet&)> save;
        Values before;
    };

    // Writes values (the end field first) into row, saves it and remembers what they were.
    void Change(DataSet& row, const Values& values, std::function<std::unique_ptr<DataSet>()> read,
                std::function<void(DataSet&)> save);
    void GiveBack();

    FacadeSession m_session;
    QDate m_today;
    QList<Ended> m_ended;
};

} // namespace qor
