/*
 * Serves each user's own web links, the external modules offered at a unit and the list of
 * programs that may be started. Links are read and saved for the session's user, and a save passes
 * the ownership and content checks before anything is written. Modules come from a join of
 * ext_modules with the offers at the unit. The program list is kept as text in a server setting
 * and is checked and put in order when it is stored, not when it is read.
 */
#include "WebLinks.h"

#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "ServerSettings.h"
#include "Session.h"
#include "SqlQuery.h"
#include "WebBrowserFacade.h"

#include <algorithm>

namespace qor {

namespace {

using namespace WebBrowserFacade;
using namespace WebBrowserFacade::Fields;

// One description serves the CREATE TABLE statement, the select list and the saving of edits, so a
// change to a column reaches all three.
const EditableTable& WebLinksTable()
{
    using namespace FieldDefBuilders;
    static const EditableTable table = {
        QStringLiteral("web_links"),
        {
            {QStringLiteral("web_address_id"), Integer(kWebAddressID)},
            {QStringLiteral("user_id"), Integer(kUserID), {}, true, QStringLiteral("users (user_id)")},
            {QStringLiteral("name"), Text(kName, kNameSize), {}, true},
            {QStringLiteral("url"), Text(kURL, kUrlSize), {}, true},
            {QStringLiteral("description"), Memo(kDescription), QString()},
        }};
    return table;
}

FacadeDataSet Links(CallContext& context)
{
    // The user comes from the session and not from a parameter, so a caller cannot ask for another
    // user's links. The id settles the order of links with the same name.
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM web_links WHERE user_id = :user ORDER BY name, web_address_id")
                                     .arg(WebLinksTable().SelectList()));
    query.Bind(QStringLiteral("user"), context.CurrentSession().userId);
    return ExecToDataSet(query, LinkFields());
}

// Every user the delta's rows name, and every stored link it changes or deletes, is the caller.
void RequireOwnLinks(CallContext& context, const DataSet& delta)
{
    const qint64 user = context.CurrentSession().userId;
    for (const qint64 owner : DeltaValuesOf(delta, kUserID))
        if (owner != user)
            throw FacadeError(kLinkOfAnotherUserCode);
    // The user id in the delta is only what the client sent, so the stored owner is checked as
    // well. If user 5 sends link 12 with user id 5 while link 12 is stored for user 7, the first
    // loop lets it pass and this one refuses it.
    for (const qint64 id : DeltaValuesOf(delta, kWebAddressID)) {
        const QVariant owner = SqlQuery(context.Db(), QStringLiteral("SELECT user_id FROM web_links WHERE web_address_id = :id"))
                                   .Bind(QStringLiteral("id"), id)
                                   .ExecScalar();
        // A null owner means that no such link is stored, as for a new row, and is not refused
        // here.
        if (!owner.isNull() && owner.toLongLong() != user)
            throw FacadeError(kLinkOfAnotherUserCode);
    }
}

void RequireNamesAndUrls(const DataSet& delta)
{
    const int name = delta.FieldByName(kName).Index();
    const int url = delta.FieldByName(kURL).Index();
    // Deleted rows are exempt, since their contents no longer matter. A name of blanks counts as
    // empty, but trimming is only for the test and leaves the delta as it was sent.
    for (const DeltaRow& row : delta.DeltaRows())
        if (row.status != RowStatus::Deleted &&
            (row.values.value(name).toString().trimmed().isEmpty() || row.values.value(url).toString().trimmed().isEmpty()))
            throw FacadeError(kLinkNameOrUrlEmptyCode);
}

void SaveLinks(CallContext& context, const FacadeDataSet& delta)
{
    // Both checks look at the whole delta before the first write, so one bad row refuses the save
    // with the table unchanged.
    RequireOwnLinks(context, *delta);
    RequireNamesAndUrls(*delta);
    ApplyEditedRows(context.Db(), WebLinksTable(), *delta);
}

FacadeDataSet UnitExtModules(CallContext& context, int unitId)
{
    // The unit id comes from the caller, so membership is checked before anything is read for it.
    RequireUnitMember(context, unitId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT m.ext_module_id AS ExtModuleID, m.name AS Name, m.class_id AS ClassID, "
                                                "u.casebook AS Casebook, u.mywork AS Mywork, u.send_to AS SendTo, "
                                                "u.minimodule AS Minimodule FROM ext_modules m "
                                                "JOIN ext_module_units u ON u.ext_module_id = m.ext_module_id "
                                                "WHERE u.unit_id = :unit AND m.active = TRUE ORDER BY m.name, m.ext_module_id"));
    query.Bind(QStringLiteral("unit"), unitId);
    return ExecToDataSet(query, ExtModuleFields());
}

} // namespace

QList<Migration> WebBrowserMigrations()
{
    // The tables refer to users, ext_modules and units, so the migrations that create those have
    // to run earlier. The primary key allows one offer per module and unit.
    return {{QString(kWebBrowserSchemaArea),
             1,
             QStringLiteral("web links, external modules at the units"),
             {WebLinksTable().CreateTableStatement(), QStringLiteral("CREATE INDEX web_links_by_user ON web_links (user_id)"),
              QStringLiteral("CREATE TABLE ext_module_units (ext_module_id INTEGER NOT NULL REFERENCES ext_modules "
                             "(ext_module_id), unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                             "casebook BOOLEAN NOT NULL DEFAULT FALSE, mywork BOOLEAN NOT NULL DEFAULT FALSE, "
                             "send_to BOOLEAN NOT NULL DEFAULT FALSE, minimodule BOOLEAN NOT NULL DEFAULT FALSE, "
                             "PRIMARY KEY (ext_module_id, unit_id))")},
             {}}};
}

// Turns text with one path to a line into a sorted list without duplicates. The lines
// "/usr/bin/b", a blank one, "/usr/bin/a" and "/usr/bin/a" again give "/usr/bin/a" and
// "/usr/bin/b". A single bad line throws and so refuses the whole text.
QStringList ParsedPrograms(const QString& lines)
{
    QStringList programs;
    for (const QString& line : lines.split(u'\n', Qt::SkipEmptyParts)) {
        const QString program = line.trimmed();
        if (program.isEmpty())
            continue;
        // Trimming has already removed a carriage return at the end of the line, so this finds
        // control characters inside the path, such as a tab.
        const bool control = std::any_of(program.begin(), program.end(),
                                         [](QChar c) { return c.category() == QChar::Other_Control; });
        // A path has to start at the root and may not step upwards: "/usr/../bin/x" and
        // "/usr/bin/.." are refused, while "/usr/bin/a..b" passes because its dots do not form a
        // whole path step.
        if (!program.startsWith(u'/') || control || program.contains(QStringLiteral("/../")) ||
            program.endsWith(QStringLiteral("/..")))
            throw FacadeError(kProgramNotAbsoluteCode);
        programs << program;
    }
    programs.sort();
    programs.removeDuplicates();
    return programs;
}

QString AllowedPrograms(CallContext& context)
{
    return ServerSetting(context.Db(), QString(kAllowedProgramsSetting));
}

void StoreAllowedPrograms(CallContext& context, const QString& lines)
{
    // Parsing throws before the setting is written, so a refused text leaves the old list in
    // place. Text without any path stores an empty string, which AddWebBrowserDemoData takes as no
    // list.
    SetServerSetting(context.Db(), QString(kAllowedProgramsSetting), ParsedPrograms(lines).join(u'\n'));
}

void RegisterWebBrowserFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(GetWebLinks, FacadeCaller::AnyUser, Links);
    dispatcher.Register(SaveWebLinks, FacadeCaller::AnyUser, SaveLinks);
    dispatcher.Register(GetUnitExtModules, FacadeCaller::UnitData, UnitExtModules);
    dispatcher.Register(GetAllowedPrograms, FacadeCaller::AnyUser, AllowedPrograms);
    dispatcher.Register(SaveAllowedPrograms, FacadeCaller::SystemAdministrator, StoreAllowedPrograms);
}

} // namespace qor
