#pragma once

#include "DataSet.h"
#include "FacadeProxy.h"
#include "FacadeSession.h"
#include "ReportFacade.h"

#include <QByteArray>
#include <QString>

namespace qor::test {

// Stores an active document form through the report facade (a new one for id 0, else the form
// of that id changes) and returns its id; the session needs the administrator's rights.
inline int StoreDocForm(const FacadeSession& session, const QString& name, const QByteArray& layout, int docFormId = 0)
{
    auto forms = docFormId ? FacadeProxy::Call(session, ReportFacade::GetDocForm, docFormId)
                           : FacadeProxy::Call(session, ReportFacade::NewDocForm);
    docFormId ? forms->Edit() : forms->Append();
    forms->FieldByName(QStringLiteral("FormName")).SetAsString(name);
    forms->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
    forms->FieldByName(QStringLiteral("Form")).SetAsBytes(layout);
    forms->Post();
    FacadeProxy::Call(session, ReportFacade::SaveDocForms, *forms);
    if (docFormId)
        return docFormId;
    auto all = FacadeProxy::Call(session, ReportFacade::GetDocForms);
    all->Last();
    return all->FieldByName(QStringLiteral("DocFormId")).AsInteger();
}

} // namespace qor::test
