#include "CodeNumberTypeSource.h"

#include "DataSet.h"
#include "GetPatientFacadeProxy.h"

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

TGetPatientCodeNumberTypeSource::TGetPatientCodeNumberTypeSource(std::unique_ptr<IGetPatient> facade, QString ticket)
    : m_facade(std::move(facade)), m_ticket(std::move(ticket))
{
}

TGetPatientCodeNumberTypeSource::~TGetPatientCodeNumberTypeSource() = default;

QList<TCodeNumberTypeRow> TGetPatientCodeNumberTypeSource::LoadCodeNumberTypes()
{
    const std::unique_ptr<DataSet> types = m_facade->GetCodeNumberTypes(m_ticket);
    return CodeNumberTypeRowsOf(*types);
}

std::unique_ptr<ICodeNumberTypeSource> CodeNumberTypesOfServer(const QString& serverName, const QString& ticket)
{
    return std::make_unique<TGetPatientCodeNumberTypeSource>(CoGetPatient::CreateRemote(serverName), ticket);
}

} // namespace qor
