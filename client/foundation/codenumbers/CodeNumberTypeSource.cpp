#include "CodeNumberTypeSource.h"

#include "DataSet.h"
#include "GetPatientFacade.h"

namespace qor {

QList<TCodeNumberTypeRow> CodeNumberTypeRowsOf(DataSet& types)
{
    const Field& name = types.FieldByName(QStringLiteral("Name"));
    const Field& searchOnly = types.FieldByName(QStringLiteral("SearchOnly"));
    const Field& definition = types.FieldByName(QStringLiteral("Definition"));
    QList<TCodeNumberTypeRow> rows;
    for (types.First(); !types.Eof(); types.Next())
        rows.append({name.AsString(), !searchOnly.IsNull() && searchOnly.AsBoolean(), definition.AsString()});
    return rows;
}

TGetPatientCodeNumberTypeSource::TGetPatientCodeNumberTypeSource(FacadeSession session) : m_session(std::move(session)) {}

QList<TCodeNumberTypeRow> TGetPatientCodeNumberTypeSource::LoadCodeNumberTypes()
{
    const std::unique_ptr<DataSet> types = FacadeProxy::Call(m_session, GetPatientFacade::GetCodeNumberTypes);
    return CodeNumberTypeRowsOf(*types);
}

std::unique_ptr<ICodeNumberTypeSource> CodeNumberTypesOfServer(const QString& serverName, const QString& ticket)
{
    return std::make_unique<TGetPatientCodeNumberTypeSource>(FacadeSession{serverName, ticket});
}

} // namespace qor
