#pragma once

#include "CasebookPartySession.h"
#include "ScriptedDialogs.h"

namespace qor::test {

// The client side of a module test: a user's casebook session, the module on its party, the
// commands the module ran and scripted dialogs.
template <typename Module>
class ClientCasebookOf : public CasebookPartySession {
public:
    void Start(const Login& login)
    {
        CasebookPartySession::Start(login);
        module.SetParty(&party);
        module.SetOnExecuteCommand([this](QObject*, const QString& text) { executed << text; });
    }

    Module module{nullptr};
    QStringList executed;
    ScriptedDialogs dialogs;
};

} // namespace qor::test
