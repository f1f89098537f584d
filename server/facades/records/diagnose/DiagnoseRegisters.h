#pragma once

#include "DataSet.h"
#include "Migrations.h"

#include <QList>
#include <QString>
#include <memory>

namespace qor {

class Database;

// The diagnosis registers: per journal type, registers of folders (nested) holding items, and
// the complementary items and folders linked to an item. Read only through the facade; written
// by demo data and administration.
namespace DiagnoseRegisters {

// The tables, in area "diagnose_registers".
QList<Migration> Migrations();

std::unique_ptr<DataSet> List(Database& database, int diaListId);
std::unique_ptr<DataSet> Lists(Database& database, int journalTypeId);
std::unique_ptr<DataSet> ListFolders(Database& database, int diaListId);
std::unique_ptr<DataSet> SubFolders(Database& database, int diaFolderId);
std::unique_ptr<DataSet> FolderItems(Database& database, int diaFolderId);
std::unique_ptr<DataSet> Item(Database& database, int diaItemId);
// Items of the register whose code begins with code (when code is not empty), else whose name
// begins with name, or contains it with fullText; case ignored, "%", "_" and "\" match themselves.
std::unique_ptr<DataSet> Search(Database& database, int diaListId, const QString& code, const QString& name, bool fullText);
std::unique_ptr<DataSet> LinkFolders(Database& database, int diaItemId);
std::unique_ptr<DataSet> LinkItems(Database& database, int diaItemId);

// The LIKE pattern of a literal text: wildcards and the escape character "\" escaped, then
// prefix and suffix as given.
QString LiteralLikePattern(const QString& text, const QString& prefix, const QString& suffix);

} // namespace DiagnoseRegisters

} // namespace qor
