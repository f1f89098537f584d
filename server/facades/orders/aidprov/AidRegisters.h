#pragma once

#include "AidProvFacade.h"

namespace qor {

class CallContext;
class Database;

// The server's article registers of aids and provisions and their articles.
namespace AidRegisters {

// Every register, by name (RegisterFields).
FacadeDataSet Registers(CallContext& context);
// Whether the register exists and is of that kind ("A" or "P").
bool IsRegisterOf(Database& database, int aidProvRegId, const QString& regType);

// The register's articles whose name, article number or group code matches the pattern (SQL
// LIKE, "%" any text, case-insensitive), by name (RegisterArticleFields); none for an unknown
// register.
enum class SearchField { Name, ArticleNo, GroupCode };
FacadeDataSet Search(CallContext& context, SearchField field, int aidProvRegId, const QString& pattern);

// Adds a register with its articles (RegisterArticleFields values); answers its id.
int AddRegister(Database& database, const QString& name, const QString& regType, bool active,
                const QList<QList<QVariant>>& articles);

} // namespace AidRegisters

} // namespace qor
