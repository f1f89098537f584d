#pragma once

#include "JournalCommand.h"

#include <QString>
#include <QStringList>

namespace qor {

// A macro: "MkMacro#" or a journal part, then the step commands joined by "#". Halting between
// steps puts "#Halt#" after every step but the last and "#" after the last.
class TZVMacroListCommand {
public:
    TZVOpenJournalCommand& Journal() { return m_journal; }
    const TZVOpenJournalCommand& Journal() const { return m_journal; }
    void SetPatientID(int patientID) { m_journal.SetPatientID(patientID); }
    void SetJournalTypeID(int journalTypeID) { m_journal.SetJournalTypeID(journalTypeID); }

    bool HaltBetweenSteps() const { return m_halt; }
    void SetHaltBetweenSteps(bool halt) { m_halt = halt; }

    // Returns the step's index.
    int AddStep(const QString& step);
    int StepCount() const { return int(m_steps.size()); }
    // An index out of range throws ECommandError.
    QString GetStep(int index) const;
    void DeleteStep(int index);

    // Empty fields are no steps; a "Halt" field, or a "#" after the last step, means halting.
    // Throws ECommandError for a journal part that does not read.
    void Parse(const QString& text);
    QString ToString() const;

private:
    void CheckIndex(int index) const;

    TZVOpenJournalCommand m_journal;
    QStringList m_steps;
    bool m_halt = false;
};

} // namespace qor
