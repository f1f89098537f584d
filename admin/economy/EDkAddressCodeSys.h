#pragma once

#include "CodeSys.h"
#include "FacadeOp.h"
#include "QorAdminUtils.h"

#include <QList>
#include <QString>
#include <memory>

namespace qor {

// What the "Code systems" node asks of the server.
class ICodeSysFacadeEDk {
public:
    virtual ~ICodeSysFacadeEDk() = default;

    virtual FacadeDataSet GetCodeSysValues() = 0;
    virtual void SaveCodeSysValues(DataSet& settings) = 0;
    virtual FacadeDataSet GetCodeSystems() = 0;
};

// The adapter on the Danish billing's administration of one server, with the session's ticket.
class TCodeSysFacadeEDk final : public ICodeSysFacadeEDk {
public:
    TCodeSysFacadeEDk(const QString& serverName, const QString& ticket);

    FacadeDataSet GetCodeSysValues() override;
    void SaveCodeSysValues(DataSet& settings) override;
    FacadeDataSet GetCodeSystems() override;

private:
    QString m_serverName;
    QString m_ticket;
};

// "Code systems" of "Economy (DK)": which address code system gives each setting kind.
class TAddressCodeSys : public TZVScopeItem {
public:
    TAddressCodeSys(TScopeItems& collection, std::shared_ptr<ICodeSysFacadeEDk> facade);

    void AddKind(const QString& caption, const QString& fieldName);
    void Populate() override;
    // The code system dialog on the row's kind; OK saves the choice and refreshes the node.
    // Failures are shown.
    void EditCodeSystem(TCodeSysItem& item);

private:
    void SaveChoice(const TListItem& kind, int termId);

    QList<TListItem> m_kinds;
    std::shared_ptr<ICodeSysFacadeEDk> m_facade;
};

} // namespace qor
