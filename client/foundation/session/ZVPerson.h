#pragma once

#include <QDateTime>
#include <QString>

namespace qor {

// A person: a user or a patient. A new person is cleared: ID -1, no birth or death date.
class TZVPerson {
public:
    TZVPerson();
    virtual ~TZVPerson() = default;
    TZVPerson(const TZVPerson&) = default;
    TZVPerson& operator=(const TZVPerson&) = default;

    // Copies every person field of other.
    virtual void Assign(const TZVPerson& other);

    int DataID() const { return m_dataId; }
    int ID() const { return m_id; }
    const QString& Name() const { return m_name; }
    const QString& Title() const { return m_title; }
    const QString& Initial() const { return m_initial; }
    const QString& CodeNumber() const { return m_codeNumber; }
    const QString& CodeNumberType() const { return m_codeNumberType; }
    // The empty date when unknown.
    const QDateTime& BirthDate() const { return m_birthDate; }
    // "M", "F" or another text.
    const QString& Sex() const { return m_sex; }
    bool Deceased() const { return m_deceased; }
    const QDateTime& DeceasedDate() const { return m_deceasedDate; }

    void SetDataID(int dataId) { m_dataId = dataId; }
    void SetID(int id) { m_id = id; }
    // Trailing blanks are cut off.
    virtual void SetName(const QString& name);
    void SetTitle(const QString& title);
    void SetInitial(const QString& initial) { m_initial = initial; }
    void SetCodeNumber(const QString& codeNumber) { m_codeNumber = codeNumber; }
    void SetCodeNumberType(const QString& type) { m_codeNumberType = type; }
    // An invalid date is stored as the empty date.
    void SetBirthDate(const QDateTime& birthDate);
    void SetSex(const QString& sex) { m_sex = sex; }
    void SetDeceased(bool deceased) { m_deceased = deceased; }
    void SetDeceasedDate(const QDateTime& deceasedDate);

    // The short date of the birth date; "" unless it is after the empty date.
    QString BirthDateText() const;
    // The code number as displayed for its type (the birth date where no code number applies).
    QString GetDisplayCodeNumber() const;
    // The age today, e.g. " 42 years and 1 month"; "" without a birth date or before it.
    QString GetAgeText() const;

private:
    bool HasBirthDate() const;

    int m_dataId = 0;
    int m_id = -1;
    QString m_name;
    QString m_title;
    QString m_initial;
    QString m_codeNumber;
    QString m_codeNumberType;
    QDateTime m_birthDate;
    QString m_sex;
    bool m_deceased = false;
    QDateTime m_deceasedDate;
};

} // namespace qor
