/*
 * Answers a party's questions about login, server and unit straight from public fields, so a test
 * may change a field at any time and the next call returns the new value.
 */
#pragma once

#include "PartyServices.h"

#include <QMap>

namespace qor::test {

// The session a party sees, with the values a test sets.
class FakeFrameDataServices final : public IFrameDataServices {
public:
    TZVPerson LoginUser() const override { return user; }
    QString ServerName() const override { return serverName; }
    QString Ticket() const override { return ticket; }
    int UnitID() const override { return unitId; }
    QString UnitName() override { return unitName; }
    // A type with no entry yields an empty name, because QMap::value falls back to a default
    // QString.
    QString GetCaseBookName(int journalTypeId) override { return caseBookNames.value(journalTypeId); }

    TZVPerson user;
    QString serverName;
    QString ticket;
    int unitId = 0;
    QString unitName;
    QMap<int, QString> caseBookNames;
};

} // namespace qor::test
