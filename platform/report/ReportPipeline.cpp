/*
 * Maps the names a layout uses to data: a context finds a pipeline by name or user name, and the
 * pipeline turns an alias or field name into the data set's own field name. Name lookups ignore
 * case. Pipelines keep plain pointers to their data set and master, so both must outlive them.
 */
#include "ReportPipeline.h"

#include "DataSet.h"
#include "ReportError.h"

namespace qor {

Pipeline::Pipeline(QString name, QString userName, DataSet& data)
    : m_name(std::move(name)), m_userName(std::move(userName)), m_data(&data)
{
}

void Pipeline::AddFieldAlias(const QString& alias, const QString& fieldName)
{
    // The lower-case key makes aliases unique regardless of case; the first one added wins and
    // later duplicates are ignored.
    const QString key = alias.toLower();
    if (!m_aliases.contains(key))
        m_aliases.insert(key, {alias, fieldName});
}

// Reverse lookup; empty when the field has no alias. If several aliases name the field, the
// container's iteration order decides.
QString Pipeline::AliasOf(const QString& fieldName) const
{
    for (const Alias& alias : m_aliases) {
        if (alias.fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return alias.alias;
    }
    return QString();
}

QString Pipeline::ResolveField(const QString& aliasOrName) const
{
    const auto alias = m_aliases.constFind(aliasOrName.toLower());
    // An alias takes precedence over a field of the same name. If its target field doesn't exist,
    // the result is empty, with no second try by name.
    const QString fieldName = alias != m_aliases.cend() ? alias->fieldName : aliasOrName;
    const Field* field = m_data->FindField(fieldName);
    return field ? field->FieldName() : QString();
}

void Pipeline::LinkToMaster(const Pipeline& master, const QString& relationFields)
{
    m_master = &master;
    // Replaces any earlier link; "Id; Year" becomes "Id" and "Year".
    m_relationFields = relationFields.split(u';', Qt::SkipEmptyParts);
    for (QString& field : m_relationFields)
        field = field.trimmed();
    m_skipWhenEmpty = false;
}

Pipeline& DataContext::AddPipeline(const QString& name, const QString& userName, DataSet& data)
{
    // Each pipeline is allocated separately, so returned references stay valid as the list grows.
    m_pipelines.push_back(std::make_unique<Pipeline>(name, userName, data));
    return *m_pipelines.back();
}

const Pipeline& DataContext::Resolve(const QString& nameOrUserName) const
{
    for (const auto& pipeline : m_pipelines) {
        if (pipeline->Name().compare(nameOrUserName, Qt::CaseInsensitive) == 0)
            return *pipeline;
    }
    // User names count only when no name matched. This loop runs to the end to detect a second
    // match, while among equal names the first added wins silently.
    const Pipeline* found = nullptr;
    for (const auto& pipeline : m_pipelines) {
        if (pipeline->UserName().compare(nameOrUserName, Qt::CaseInsensitive) != 0)
            continue;
        if (found)
            throw ReportError(ReportFault::AmbiguousPipeline,
                              QStringLiteral("The pipeline name \"%1\" is ambiguous.").arg(nameOrUserName));
        found = pipeline.get();
    }
    if (!found)
        throw ReportError(ReportFault::UnknownPipeline, QStringLiteral("Unknown pipeline \"%1\".").arg(nameOrUserName));
    return *found;
}

} // namespace qor
