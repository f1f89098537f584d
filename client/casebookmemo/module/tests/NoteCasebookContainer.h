#pragma once

#include "PartyServices.h"

#include <QList>

namespace qor::test {

// A casebook container of the tests' party holding the modules given.
class NoteCasebook final : public IPartyContainer {
public:
    ContainerType Kind() const override { return ContainerType::ctCasebook; }
    QList<TZVdaModule*> Modules() const override { return modules; }
    bool ConfirmWorkingDate(TZVParty&) override { return confirmsWorkingDate; }

    QList<TZVdaModule*> modules;
    bool confirmsWorkingDate = true;
};

} // namespace qor::test
