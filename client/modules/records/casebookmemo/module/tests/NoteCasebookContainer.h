#pragma once

#include "PartyServices.h"

#include <QList>

#include <functional>

namespace qor::test {

// A casebook container of the tests' party holding the modules given.
class NoteCasebook final : public IPartyContainer {
public:
    ContainerType Kind() const override { return ContainerType::ctCasebook; }
    QList<TZVdaModule*> Modules() const override { return modules; }
    bool ConfirmWorkingDate(TZVParty& party) override
    {
        if (confirmsWorkingDate && onConfirm)
            onConfirm(party);
        return confirmsWorkingDate;
    }

    QList<TZVdaModule*> modules;
    bool confirmsWorkingDate = true;
    // What the user changes in the party while confirming.
    std::function<void(TZVParty&)> onConfirm;
};

} // namespace qor::test
