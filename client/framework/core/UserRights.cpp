/*
 * Answers whether a journal type may use a module and looks up values in the customer information
 * text. Permitted module ids are fetched from the server once per journal type and then kept for
 * the life of the object, so later changes on the server are not seen.
 */
#include "UserRights.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"

#include <QRegularExpression>

namespace qor {

namespace {

constexpr int kFirstUnrestrictedModule = 100;

} // namespace

TZVUserRights::TZVUserRights(FacadeSession session, QString customerInfo)
    : m_session(std::move(session)), m_customerInfo(std::move(customerInfo))
{
}

TZVUserRights::~TZVUserRights() = default;

bool TZVUserRights::IsModuleAllowed(int journalTypeId, TModuleID moduleId)
{
    const int id = ModuleIDToInt(moduleId);
    if (journalTypeId == 0 || id >= kFirstUnrestrictedModule)
        return true;
    return PermittedModules(journalTypeId).contains(id);
}

// An empty list is stored too and not fetched again; a call that throws stores nothing. Use the
// returned reference at once, since a later insertion may move the entries.
const QSet<int>& TZVUserRights::PermittedModules(int journalTypeId)
{
    if (const auto found = m_permitted.constFind(journalTypeId); found != m_permitted.constEnd())
        return *found;
    const std::unique_ptr<DataSet> rows = FacadeProxy::Call(m_session, FrameSetFacade::GetJournalTypeModules, journalTypeId);
    QSet<int> modules;
    for (rows->First(); !rows->Eof(); rows->Next())
        modules.insert(rows->FieldByName(QStringLiteral("ModuleID")).AsInteger());
    return *m_permitted.insert(journalTypeId, modules);
}

bool TZVUserRights::GetCustomerInfo(const QString& key, QString& value) const
{
    value.clear();
    if (key.isEmpty())
        return false;
    // The separator is one character that cannot continue the key.
    const QRegularExpression line(QStringLiteral("^%1[^\\w\\r\\n]([^\\r\\n]*)").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption);
    // The first matching line wins. For the key "Name", "Name=Foo" gives "Foo", while "Name2=Foo"
    // does not match.
    const QRegularExpressionMatch match = line.match(m_customerInfo);
    if (!match.hasMatch())
        return false;
    value = match.captured(1);
    return true;
}

} // namespace qor
