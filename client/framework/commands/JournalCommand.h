#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace qor {

// The work-for part of a journal part: "WorkFor:" user id ":" date ":" ("Show" | "Silent") "#".
// The date is written in the locale's short date form; ISO dates are read too.
class TZVWorkForCommand {
public:
    bool Assigned() const { return m_assigned; }
    int UserID() const { return m_userID; }
    // The date 0 (1899-12-30) until set.
    QDate Date() const { return m_date; }
    bool Show() const { return m_show; }

    // Marks the part assigned; -1 is accepted.
    void SetUserID(int userID);
    void SetDate(const QDate& date) { m_date = date; }
    void SetShow(bool show) { m_show = show; }

    // Whether field (one "#" field, without the separator) is a work-for field.
    static bool IsWorkForField(const QString& field);
    // Reads a work-for field and marks the part assigned; throws ECommandError when it does not read.
    void Parse(const QString& field);
    // Empty while not assigned.
    QString ToString() const;
    void Clear();

private:
    bool m_assigned = false;
    int m_userID = -1;
    QDate m_date = QDate(1899, 12, 30);
    bool m_show = false;
};

// The journal part that opens a casebook: "Journal:" journal type ":" (patient id | "CoNr" code
// number) "#", then "NoPopUp#" while pop-ups are off, "NoMacro#" while the default macro is off
// (as after creation), then the work-for part when assigned.
class TZVOpenJournalCommand {
public:
    bool Assigned() const { return m_assigned; }
    int JournalTypeID() const { return m_journalTypeID; }
    int PatientID() const { return m_patientID; }
    QString CodeNumber() const { return m_codeNumber; }
    bool ShowPopUps() const { return m_showPopUps; }
    bool RunDefaultMacro() const { return m_runDefaultMacro; }
    TZVWorkForCommand& WorkFor() { return m_workFor; }
    const TZVWorkForCommand& WorkFor() const { return m_workFor; }

    // Each marks the part assigned; -1 is accepted.
    void SetJournalTypeID(int journalTypeID);
    // Clears the code number.
    void SetPatientID(int patientID);
    // A code number is written in place of the patient id.
    void SetCodeNumber(const QString& codeNumber);
    void SetShowPopUps(bool show) { m_showPopUps = show; }
    void SetRunDefaultMacro(bool run) { m_runDefaultMacro = run; }

    // When fields[index] is a journal field: reads it and the "NoPopUp", "NoMacro" and work-for
    // fields after it and returns the index of the first field not read. Otherwise clears the part
    // and returns index. Throws ECommandError for a journal or work-for field that does not read.
    qsizetype ParseFields(const QStringList& fields, qsizetype index);
    // Empty while not assigned.
    QString ToString() const;
    void Clear();

private:
    void ParseJournalField(const QString& field);
    bool ParseFlagField(const QString& field);

    bool m_assigned = false;
    int m_journalTypeID = -1;
    int m_patientID = -1;
    QString m_codeNumber;
    bool m_showPopUps = true;
    bool m_runDefaultMacro = false;
    TZVWorkForCommand m_workFor;
};

} // namespace qor
