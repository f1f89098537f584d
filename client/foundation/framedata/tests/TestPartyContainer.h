#pragma once

#include "PartyServices.h"

#include <QList>

namespace qor::test {

// A container of one kind holding the modules a test puts in; it confirms every working date.
class TestPartyContainer final : public IPartyContainer {
public:
    explicit TestPartyContainer(ContainerType containerKind) : kind(containerKind) {}
    ContainerType Kind() const override { return kind; }
    QList<TZVdaModule*> Modules() const override { return modules; }
    bool ConfirmWorkingDate(TZVParty&) override { return true; }

    ContainerType kind;
    QList<TZVdaModule*> modules;
};

} // namespace qor::test
