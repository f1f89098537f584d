#pragma once

#include "ZVPerson.h"

namespace qor {

// A patient. Name holds the surname, a comma and the given names; it is split into LastName and
// FirstName, and the given names are cut to the call name that NMark marks.
class TZVPatient : public TZVPerson {
public:
    // Copies every person field and, from a patient, every patient field too.
    void Assign(const TZVPerson& other) override;

    void SetName(const QString& name) override;
    // Two digits: the number (from 1) of the first given name of the call name, then how many
    // given names it has (0 and 1 both give one). "" or a start of 0 marks nothing.
    void SetNMark(const QString& nmark);
    const QString& NMark() const { return m_nmark; }

    // The text before the first comma of Name, trimmed; all of Name without a comma.
    const QString& LastName() const { return m_lastName; }
    // The given names after the first comma, trimmed and cut to the call name.
    const QString& FirstName() const { return m_firstName; }
    // LastName + ", " + FirstName; LastName alone without given names.
    QString GetSortName() const;

    QString address1;
    QString address2;
    QString zipCode;
    QString city;
    QString country;
    QString homePhone;
    QString mobilePhone;
    int fdUserId = 0;
    int fdUnitId = 0;
    int fdStatus = 0;
    bool interpreterNeeded = false;
    // Patient-private entries exist.
    bool isPrivate = false;
    bool doubleRegistered = false;
    // Unit-private entries exist.
    bool unitPrivate = false;

private:
    void SplitName();

    QString m_nmark;
    QString m_lastName;
    QString m_firstName;
};

} // namespace qor
