/*
 * An economy application is exported from a demo server and imported again, and the two copies are
 * compared as sorted lines of text. TModuleSnapshot makes that text through the server's facades,
 * replacing keys by names, because an import gives the rows new keys. The fixture first fills the
 * demo application with rows it lacks, including inactive ones that must stay behind. Further
 * tests cover records with an empty tag, a cancelled export, and an import stopped by an unknown
 * report item. The server sits in an optional so that a test can swap it for a fresh one while its
 * files remain.
 */
#include "AdminFacades.h"
#include "AdminReportFacade.h"
#include "AdminServerWorld.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcAgreementFacade.h"
#include "EcCodeSystemFacade.h"
#include "EcFileExportFacade.h"
#include "EcProfileFacade.h"
#include "EcReportFacade.h"
#include "EcReportRemap.h"
#include "ExchangeTest.h"
#include "EconomyCoClasses.h"
#include "FacadeErrors.h"
#include "RegExport.h"
#include "RegImport.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QFile>
#include <QLabel>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace qor {
namespace {

namespace admin = EcAdminFacade;
namespace codes = EcCodeSystemFacade;

// The SQL in CompleteDemoModule and the XML replacement in the last test spell this name out
// again; they must stay the same.
const QString kDemoModule = QStringLiteral("Ekonomi Norrby");

using TNames = QHash<int, QString>;

// The economy application of a server as text that names every row it refers to, so that two
// servers' copies compare equal whatever keys they gave the rows. Inactive article lists,
// reports, file exports, agreements, units and summation types are left out: they do not travel.
class TModuleSnapshot {
public:
    // Server name and ticket are copied, but the calls still need the server running: Lines() has
    // to be called before the world is reset. The name tables are filled here, ahead of Lines(),
    // which needs them complete to translate references in whichever order the rows come.
    TModuleSnapshot(TZVComputerItem& server, int ecModuleId)
        : m_server(server.GetServerName()), m_ticket(server.GetSessionTicket()), m_moduleId(ecModuleId)
    {
        m_itemTypes = Names(Call(admin::GetEcItemTypes, m_moduleId), "ecitemtypeid");
        m_items = Names(Call(admin::GetEcItems, m_moduleId), "EcItemID");
        m_articles = Names(Call(admin::GetEcArticles, m_moduleId), "EcArticleID");
        m_categories = Names(Call(admin::GetEcCategories, m_moduleId), "EcCategoryID");
        m_priceLevels = Names(Call(admin::GetEcPriceLevels, m_moduleId), "EcPriceLevelID");
        m_contracts = Names(Call(EcAgreementFacade::GetEcContracts, m_moduleId), "EcContractID");
        // Code systems are not asked for by application, and their key and name are terms, hence
        // the other field names.
        m_codeSystems = Names(Call(codes::GetCodeSystems), "TermID", "TermName");
        // A printout definition is known by its report item and its name together, so both go into
        // the text, joined by '/'.
        const FacadeDataSet definitions = CoAdminReport::CreateRemote(m_server).Call(m_ticket, AdminReportFacade::GetReportDefs);
        for (definitions->First(); !definitions->Eof(); definitions->Next())
            m_reportDefs.insert(definitions->FieldByName(QStringLiteral("ReportDefID")).AsInteger(),
                                definitions->FieldByName(QStringLiteral("ReportName")).AsString() + QLatin1Char('/') +
                                    definitions->FieldByName(QStringLiteral("Name")).AsString());
    }

    // Each part lists its own rows and then the rows that hang on them, with the parent's name in
    // the line in place of its key. A row's own keys are put on the skip list, since they differ
    // between servers; references to other rows stay in and are translated by Add.
    QStringList Lines()
    {
        QStringList lines;
        Add(lines, "module", Call(admin::GetEcModule, m_moduleId), {"EcModuleID"});
        const FacadeDataSet itemTypes = Call(admin::GetEcItemTypes, m_moduleId);
        Add(lines, "itemtype", itemTypes, {"ecitemtypeid", "EcModuleID"});
        for (itemTypes->First(); !itemTypes->Eof(); itemTypes->Next())
            Add(lines, "itemtype code system", Call(codes::GetEcItemTypeCodeSystems, Id(itemTypes, "ecitemtypeid")), {"TermID"},
                Name(itemTypes));
        const FacadeDataSet items = Call(admin::GetEcItems, m_moduleId);
        // SortOrder is skipped for items, and likewise for payment items and units, so those
        // numbers are not compared.
        Add(lines, "item", items, {"EcItemID", "EcModuleID", "SortOrder"});
        for (items->First(); !items->Eof(); items->Next())
            Add(lines, "item code", Call(codes::GetEcItemCodeValues, Id(items, "EcItemID")), kCodeKeys, Name(items));
        const FacadeDataSet articles = Call(admin::GetEcArticles, m_moduleId);
        Add(lines, "article", articles, {"EcArticleID", "EcModuleID"});
        for (articles->First(); !articles->Eof(); articles->Next()) {
            const int id = Id(articles, "EcArticleID");
            Add(lines, "article code", Call(codes::GetEcArticleCodeValues, id), kCodeKeys, Name(articles));
            // The items are joined in the order the server returns them. Sorting the lines at the
            // end does not touch the order within a line, so a changed order of items would show.
            lines << "article items " + Name(articles) + ": " + Column(Call(admin::GetEcArticleItems, id), "Name");
        }
        const FacadeDataSet structures = Call(admin::GetEcStructureArticles, m_moduleId);
        Add(lines, "combined article", structures, {"EcStructureArticleID", "EcModuleID"});
        // Nothing is skipped for these parts. A key among their fields compares equal only if
        // ReferenceNames can turn it into a name.
        for (structures->First(); !structures->Eof(); structures->Next())
            Add(lines, "combined part", Call(admin::GetStructureArticleArticles, Id(structures, "EcStructureArticleID")), {},
                Name(structures));
        // The filtered rows also drive the loop below, so the members of an inactive list are left
        // out along with it.
        const FacadeDataSet categories = Active(Call(admin::GetEcCategories, m_moduleId));
        Add(lines, "article list", categories, {"EcCategoryID", "EcModuleID"});
        for (categories->First(); !categories->Eof(); categories->Next()) {
            const int id = Id(categories, "EcCategoryID");
            // Articles stand before the " / " and combined articles after it, so one cannot pass
            // for the other.
            lines << "article list members " + Name(categories) + ": " + Column(Call(admin::GetEcCategoryArticles, id), "Name") +
                         " / " + Column(Call(admin::GetEcCategoryStructureArticles, id), "Name");
        }
        Add(lines, "code system", Call(codes::GetEcModuleCodeSystems, m_moduleId), {"TermID"});
        const FacadeDataSet payments = Call(admin::GetPaymentTypes, m_moduleId, 0);
        Add(lines, "payment item", payments, {"EcPaymentTypeID", "EcModuleID", "SortOrder", "EcArticleID"});
        for (payments->First(); !payments->Eof(); payments->Next())
            Add(lines, "payment code", Call(codes::GetPaymentTypeCodeValues, Id(payments, "EcPaymentTypeID")), kCodeKeys,
                Name(payments));
        AddReports(lines);
        // The list serves for the ids and the Active flag; the fields compared are read one export
        // at a time.
        const FacadeDataSet fileExports = Active(Call(EcFileExportFacade::GetEcFileExports, m_moduleId));
        for (fileExports->First(); !fileExports->Eof(); fileExports->Next())
            Add(lines, "file export", Call(EcFileExportFacade::GetEcFileExport, Id(fileExports, "EcFileExportID")),
                {"EcFileExportID", "EcModuleID"});
        Add(lines, "agreement", Active(Call(EcAgreementFacade::GetEcContracts, m_moduleId)),
            {"EcContractID", "EcModuleID", "CurrentReimbLevel", "AckReimbursement", "AddressID"});
        const FacadeDataSet units = Active(Call(admin::GetEcUnits, m_moduleId));
        Add(lines, "unit", units, {"EcUnitID", "EcModuleID", "SortOrder"});
        for (units->First(); !units->Eof(); units->Next()) {
            const int id = Id(units, "EcUnitID");
            // The agreement's key becomes its name. A key that is not in the table, as for a unit
            // without an agreement, gives empty text.
            lines << "unit agreement " + Name(units) + ": " + m_contracts.value(Call(EcAgreementFacade::GetEcUnitContract, id));
            Add(lines, "unit code", Call(codes::GetEcUnitCodeValues, id, m_moduleId), kCodeKeys, Name(units));
        }
        Add(lines, "fee calculation", Active(Call(EcProfileFacade::GetEcFeeCalculates, m_moduleId)),
            {"EcFeeCalculateID", "EcModuleID"});
        // A QHash returns its keys in no fixed order, which does no harm because the lines are
        // sorted at the end.
        for (int priceLevel : m_priceLevels.keys())
            Add(lines, "unit price", Call(EcProfileFacade::GetEcPriceLevel, priceLevel), {"EcPriceLevelID", "EcModuleID"});
        Add(lines, "summation type", Active(Call(EcProfileFacade::GetEcSummationTypes, m_moduleId)),
            {"EcSummationTypeID", "EcModuleID"});
        // Servers list rows by their own keys or order. Sorting the finished lines makes two equal
        // applications give equal lists.
        lines.sort();
        return lines;
    }

private:
    // The key of a code value and those of the rows it may belong to. One list serves items,
    // articles, payment items and units, as the owner's name already stands at the head of the
    // line.
    inline static const QStringList kCodeKeys = {"CodeValueID",     "EcItemID", "EcArticleID",
                                                 "EcPaymentTypeID", "EcUnitID", "EcModuleID"};

    // std::type_identity_t keeps the values out of template deduction: R and A follow from the
    // operation alone, and the arguments are converted to the types it declares. Without it an
    // argument of a slightly different type would make the deduction fail.
    template <typename R, typename... A>
    R Call(const FacadeOp<R(A...)>& operation, const std::type_identity_t<A>&... values) const
    {
        return CoEcAdmin::CreateRemote(m_server).Call(m_ticket, operation, values...);
    }

    static int Id(const FacadeDataSet& rows, const char* field) { return rows->FieldByName(QLatin1String(field)).AsInteger(); }
    static QString Name(const FacadeDataSet& rows) { return rows->FieldByName(QStringLiteral("Name")).AsString(); }

    // Runs the cursor from the first row to the end, so a caller that goes on using the same rows
    // has to call First() again. If an id came twice, the later name would stand.
    static TNames Names(const FacadeDataSet& rows, const char* idField, const char* nameField = "Name")
    {
        TNames names;
        for (rows->First(); !rows->Eof(); rows->Next())
            names.insert(Id(rows, idField), rows->FieldByName(QLatin1String(nameField)).AsString());
        return names;
    }

    static QString Column(const FacadeDataSet& rows, const char* field)
    {
        QStringList values;
        for (rows->First(); !rows->Eof(); rows->Next())
            values << rows->FieldByName(QLatin1String(field)).AsString();
        return values.join(QLatin1Char(','));
    }

    // The rows whose Active is true.
    static FacadeDataSet Active(FacadeDataSet rows)
    {
        // Delete puts the cursor on the row that follows, so Next is called just for rows that are
        // kept; calling it after a Delete as well would skip a row unchecked. The cursor ends
        // behind the last row, and the callers start over with First().
        for (rows->First(); !rows->Eof();) {
            if (rows->FieldByName(QStringLiteral("Active")).AsBoolean())
                rows->Next();
            else
                rows->Delete();
        }
        return rows;
    }

    // The name a reference field's key stands for; nullptr for a field that is no reference.
    const TNames* ReferenceNames(const QString& field) const
    {
        // Field names come in differing case from the server, so they are compared in lower case.
        // A key field missing from this function is written as its bare number, which differs
        // between servers; a new reference has to be added here or to a skip list.
        const QString name = field.toLower();
        // Three fields point to item types and share one table of names.
        if (name == "ecitemtypeid" || name == "statusecitemtypeid" || name == "subecitemtypeid")
            return &m_itemTypes;
        if (name == "ecarticleid")
            return &m_articles;
        if (name == "eccategoryid")
            return &m_categories;
        if (name == "ecpricelevelid")
            return &m_priceLevels;
        if (name == "reportdefid")
            return &m_reportDefs;
        if (name == "codesysid")
            return &m_codeSystems;
        return nullptr;
    }

    // A line is kind, owner and fields, for example "item code Visit: A=1|B=null" for an owner
    // named Visit. Without an owner the blank stays, as in "module : Name=Ekonomi Norrby".
    void Add(QStringList& lines, const QString& kind, const FacadeDataSet& rows, const QStringList& skip,
             const QString& owner = {}) const
    {
        for (rows->First(); !rows->Eof(); rows->Next()) {
            QStringList values;
            for (int i = 0; i < rows->FieldCount(); ++i) {
                const Field& field = rows->FieldByIndex(i);
                const QString fieldName = field.FieldName();
                // The skip lists may spell a field in another case than the server does.
                if (skip.contains(fieldName, Qt::CaseInsensitive))
                    continue;
                const TNames* names = ReferenceNames(fieldName);
                // Null is tested first, so a missing reference reads "null" and stays distinct
                // from 0, from empty text and from "?", which marks a key without a known name.
                const QString value = field.IsNull() ? QStringLiteral("null")
                                      : names        ? names->value(field.AsInteger(), QStringLiteral("?"))
                                                     : field.AsString();
                values << fieldName + QLatin1Char('=') + value;
            }
            lines << kind + QLatin1Char(' ') + owner + QStringLiteral(": ") + values.join(QLatin1Char('|'));
        }
    }

    // The definitions with their article and item keys replaced by the rows' names' places in the
    // sorted name lists.
    void AddReports(QStringList& lines) const
    {
        // ReportDef is skipped in the plain listing because article and item keys are buried in
        // its text. It is compared below, after the keys have been replaced.
        const FacadeDataSet reports = Active(
            TRemoteFacade(kEcReportClass, m_server).Call(m_ticket, EcReportFacade::GetEcReportList, m_moduleId));
        Add(lines, "report", reports, {"EcReportID", "EcModuleID", "ReportDef"});
        // The hash gives its names in no fixed order, so they are sorted before a place in the
        // list can mean the same on two servers. With 12 = "B" and 40 = "A" the places are 1 and
        // 0; a server with 3 = "B" and 9 = "A" arrives at the same.
        QStringList articleNames = m_articles.values();
        QStringList itemNames = m_items.values();
        articleNames.sort();
        itemNames.sort();
        // Makes the function that maps a key to its place. It holds references to both lists,
        // which live longer than the loop that uses it. A key without a name gives -1 as long as
        // no row has an empty name, and rows with the same name share the first place.
        const auto place = [](const TNames& names, const QStringList& sorted) {
            return [&names, &sorted](int id) { return int(sorted.indexOf(names.value(id))); };
        };
        for (reports->First(); !reports->Eof(); reports->Next()) {
            const QByteArray definition = reports->FieldByName(QStringLiteral("ReportDef")).AsString().toUtf8();
            lines << "report definition " + Name(reports) + ": " +
                         QString::fromUtf8(
                             RemapEcReportDefinition(definition, place(m_articles, articleNames), place(m_items, itemNames)));
        }
    }

    QString m_server;
    QString m_ticket;
    int m_moduleId;
    TNames m_itemTypes, m_items, m_articles, m_categories, m_priceLevels, m_contracts, m_codeSystems, m_reportDefs;
};

// Server() and Db() return references into the present world. After m_world is reset and filled
// again they have to be called anew, as the tests do; a reference kept from before would dangle.
class EcModuleExchangeTest : public ::testing::Test {
protected:
    TZVComputerItem& Server() { return m_world->LoggedInServer(); }
    Database& Db() { return m_world->Db(); }

    void Exec(const QString& statement) { SqlQuery(Db(), statement).Exec(); }

    // Without such an application the query has no value and the result is 0, which the tests use
    // to tell that nothing was stored.
    int ModuleId(const QString& name)
    {
        return SqlQuery(Db(), QStringLiteral("SELECT ec_module_id FROM ec_modules WHERE name = :name"))
            .Bind(QStringLiteral("name"), name)
            .ExecScalar()
            .toInt();
    }

    // What the demo application lacks to show every part of its export: a printout definition
    // on a payment item and on a report, a file export, an agreement of a unit, one with the
    // agreement id 0 beside one without id, and inactive rows.
    void CompleteDemoModule()
    {
        // Both are put into the statements as subqueries. The first finds its row by name, so this
        // has to run while exactly one application is called 'Ekonomi Norrby'.
        const QString module = QStringLiteral("(SELECT ec_module_id FROM ec_modules WHERE name = 'Ekonomi Norrby')");
        // The payment item and the report share this definition. The last test looks up the same
        // MIN to know which ReportName to change in the file.
        const QString definition = QStringLiteral("(SELECT MIN(ReportDefId) FROM report_definitions)");
        Exec(QStringLiteral("UPDATE ec_payment_types SET report_def_id = %1 WHERE ec_payment_type_id = (SELECT "
                            "MIN(ec_payment_type_id) FROM ec_payment_types WHERE ec_module_id = %2)")
                 .arg(definition, module));
        Exec(QStringLiteral("UPDATE ec_reports SET report_def_id = %1 WHERE ec_report_id = (SELECT MIN(ec_report_id) "
                            "FROM ec_reports WHERE ec_module_id = %2)")
                 .arg(definition, module));
        // The inactive rows made here have names of their own, which the first test searches for
        // in the exported XML.
        Exec(QStringLiteral("INSERT INTO ec_reports (ec_module_id, name, type, report_def, active) VALUES (%1, "
                            "'Retired report', 1, '<EcReport/>', FALSE)")
                 .arg(module));
        // The settings contain CR LF. An XML parser reads an unescaped CR LF as a single LF, so
        // the line break keeps its form only if export and import see to it.
        Exec(QStringLiteral("INSERT INTO ec_file_exports (ec_module_id, plugin_report_id, description, settings, active) "
                            "SELECT %1, MIN(plugin_report_id), 'Monthly export', 'Folder=/srv/out\r\nFormat=csv', TRUE "
                            "FROM report_plugins")
                 .arg(module));
        Exec(QStringLiteral("INSERT INTO ec_file_exports (ec_module_id, plugin_report_id, description, active) SELECT "
                            "%1, MIN(plugin_report_id), 'Retired export', FALSE FROM report_plugins")
                 .arg(module));
        Exec(QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name, agreement_code, reimbursement_limit1, "
                            "initial_reimbursement, start_month, reset_year, manual_level_shift, settings) VALUES (%1, "
                            "'Regional agreement', 'RA-7', 12500000, 3000000, 7, 2026, TRUE, 'Zone=north\r\nLevel=2')")
                 .arg(module));
        Exec(QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name, active) VALUES (%1, 'Old agreement', FALSE)")
                 .arg(module));
        // An agreement id of 0 differs from none. The snapshot writes the first as "0" and the
        // second, as for 'Regional agreement', as "null", so mixing them up on the way would show.
        Exec(QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name, agreement_id) VALUES (%1, 'Agreement zero', 0)")
                 .arg(module));
        // This needs the agreement inserted above; before that the subquery would be null and the
        // units would stay without one. All units of the application get the same agreement.
        Exec(QStringLiteral("UPDATE ec_units SET ec_contract_id = (SELECT ec_contract_id FROM ec_contracts WHERE name = "
                            "'Regional agreement') WHERE ec_module_id = %1")
                 .arg(module));
        Exec(QStringLiteral("INSERT INTO ec_categories (ec_module_id, name, active) VALUES (%1, 'Retired list', FALSE)")
                 .arg(module));
        Exec(QStringLiteral("INSERT INTO ec_summation_types (ec_module_id, name, mode, active) VALUES (%1, 'Retired "
                            "summation', 1, FALSE)")
                 .arg(module));
        Exec(QStringLiteral("INSERT INTO ec_fee_calculates (ec_module_id, name, expr, active) VALUES (%1, 'Retired "
                            "formula', 'A*2', FALSE)")
                 .arg(module));
    }

    void ExportDemoModule(const QString& fileName)
    {
        // The file name is queued before the export, which asks for it in a dialog that nobody
        // answers by hand here.
        m_dialogs.AnswerFiles({fileName});
        TFormRegExport form;
        form.SetServerName(Server().GetServerName());
        form.SetSessionTicket(Server().GetSessionTicket());
        form.ExportEcModule(ModuleId(kDemoModule));
    }

    QByteArray Read(const QString& fileName)
    {
        QFile file(fileName);
        // A failed open is reported and the function goes on to return empty bytes. The ASSERT
        // macros cannot be used here, as they return without a value.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
        return file.readAll();
    }

    // The folder is a member apart from the world, so a file exported from one server can be read
    // by the next. std::in_place builds the first world with the fixture.
    QTemporaryDir m_folder;
    test::ScriptedDialogs m_dialogs;
    std::optional<test::TAdminServerWorld> m_world{std::in_place};
};

TEST_F(EcModuleExchangeTest, AnExportedApplicationIsMadeAgainOnAFreshServerWithEveryReferenceKept)
{
    const QString file = m_folder.filePath(QStringLiteral("application.xml"));
    CompleteDemoModule();
    // Kept as plain text, since the server it describes is gone by the time the copy is compared.
    const QStringList exported = TModuleSnapshot(Server(), ModuleId(kDemoModule)).Lines();
    ExportDemoModule(file);
    const QByteArray xml = Read(file);
    // The whole file is searched, so an inactive row may not appear under another record either.
    for (const char* retired :
         {"Retired report", "Retired export", "Old agreement", "Retired list", "Retired summation", "Retired formula"})
        EXPECT_FALSE(xml.contains(retired)) << retired;
    EXPECT_TRUE(xml.contains("<RegReportDef>")) << "the payment item's and the report's printout definition";
    EXPECT_TRUE(xml.contains("<RegPluginReport>")) << "the file export's plug-in report";

    // The rows added by CompleteDemoModule go with the old server. Whatever of them the new one
    // shows later came through the file.
    m_world.reset();
    m_world.emplace();
    // The demo application of the new server would have the same name. Renamed, it leaves ModuleId
    // to find the imported one and stays as a second application for comparison.
    Exec(QStringLiteral("UPDATE ec_modules SET name = 'Ekonomi Norrby (kept)' WHERE name = 'Ekonomi Norrby'"));
    // Counted on the new server before the import, for the check that no definition is added.
    const int definitions = SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM report_definitions")).ExecScalar().toInt();
    ASSERT_TRUE(ImportRegisterFile(Server().GetSessionTicket(), Server().GetServerName(), 0, imHidden, file));

    const int imported = ModuleId(kDemoModule);
    ASSERT_NE(imported, 0);
    EXPECT_NE(imported, ModuleId(QStringLiteral("Ekonomi Norrby (kept)")));
    const QStringList arrived = TModuleSnapshot(Server(), imported).Lines();
    // Joined into one string with line breaks, the lists give a line-by-line difference when they
    // disagree, which is easier to read than two long lists.
    EXPECT_EQ(arrived.join(QLatin1Char('\n')).toStdString(), exported.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM report_definitions")).ExecScalar().toInt(), definitions)
        << "the printout definition of the same report item and name is updated in place";
}

TEST_F(EcModuleExchangeTest, ARecordWithoutATagIsWrittenWithAnEmptyTag)
{
    CompleteDemoModule();
    // Rows in all eleven tables lose their tag, those of the complete demo application among them,
    // so that the kinds of record checked below are written with nothing in it.
    for (const char* table : {"ec_modules", "ec_item_types", "ec_items", "ec_articles", "ec_structure_articles", "ec_categories",
                              "ec_payment_types", "ec_reports", "ec_fee_calculates", "ec_price_levels", "ec_summation_types"})
        Exec(QStringLiteral("UPDATE %1 SET tag = ''").arg(QLatin1String(table)));
    const QString file = m_folder.filePath(QStringLiteral("untagged.xml"));
    ExportDemoModule(file);

    TXMLRegEcModuleList modules = LoadQorData(file).Data().RegEcModule();
    ASSERT_EQ(modules.Count(), 1);
    // The raw node is examined because it can tell a Tag that is absent from one that is there and
    // empty.
    const XmlNode module = modules.Items(0).Node();
    EXPECT_TRUE(module.FirstChildElement(QStringLiteral("Tag")).IsElement()) << "the module's own";
    for (const char* kind : {"EcItemType", "EcItem", "EcArticle", "EcStructureArticle", "EcCategory", "EcPaymentType", "EcReport",
                             "EcFeeCalculate", "EcPriceLevel", "EcSummationType"}) {
        const QList<XmlNode> records = module.ChildElements(QLatin1String(kind));
        // Without this a kind that was not exported at all would pass, as the loop below would
        // have no record to look at.
        EXPECT_FALSE(records.isEmpty()) << kind;
        for (const XmlNode& record : records) {
            const XmlNode tag = record.FirstChildElement(QStringLiteral("Tag"));
            EXPECT_TRUE(tag.IsElement()) << kind;
            EXPECT_EQ(tag.Text(), QString()) << kind;
        }
    }
}

TEST_F(EcModuleExchangeTest, CancelLetsTheExportRunToItsEndAndAsksForNoFile)
{
    // CompleteDemoModule is not called in this test, so there is no added inactive type, and the
    // exported number can be compared with the plain count.
    const int summations = SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM ec_summation_types WHERE ec_module_id = "
                                                         ":module"))
                               .Bind(QStringLiteral("module"), ModuleId(kDemoModule))
                               .ExecScalar()
                               .toInt();
    // Summation types are the part looked at after the cancel; with none stored the later
    // comparison would prove nothing.
    ASSERT_GT(summations, 0);
    TFormRegExport form;
    // Cancel is already pending when the export begins. It does not cut the export short but
    // leaves its mark: the document is complete, Cancelled() is true and no file is asked for.
    test::ShowWithCancelPending(form, Server());
    form.ExportEcModule(ModuleId(kDemoModule));

    EXPECT_TRUE(form.Cancelled());
    ASSERT_EQ(form.Document().Data().RegEcModule().Count(), 1);
    EXPECT_EQ(form.Document().Data().RegEcModule().Items(0).EcSummationType().Count(), summations)
        << "the last part ran after the cancel";
    // Both places in the text take the same number, since progress ends at the total: 3 types give
    // "Summation types 3 (3)".
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("LabelProgress"))->text(),
              QStringLiteral("Economy application: Summation types %1 (%1)").arg(summations));
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "no save dialog after Cancel";
}

TEST_F(EcModuleExchangeTest, APrintoutDefinitionOfAnUnknownReportItemIsRefusedAndStopsTheImport)
{
    const QString file = m_folder.filePath(QStringLiteral("application.xml"));
    CompleteDemoModule();
    ExportDemoModule(file);
    QByteArray xml = Read(file);
    // The definition with the lowest id is the one CompleteDemoModule attached, so its report name
    // is sure to stand in the file.
    const QByteArray reportName = SqlQuery(Db(), QStringLiteral("SELECT ReportName FROM report_definitions WHERE "
                                                                "ReportDefId = (SELECT MIN(ReportDefId) FROM "
                                                                "report_definitions)"))
                                      .ExecScalar()
                                      .toString()
                                      .toUtf8();
    // One changed name makes the report item unknown to the server, which should then refuse the
    // definition.
    xml.replace("<ReportName>" + reportName + "</ReportName>", "<ReportName>NoSuchItem</ReportName>");
    // This import goes to the same server, where the demo application still exists. The second
    // name makes it a new application that can be told apart afterwards.
    xml.replace("<Name>Ekonomi Norrby</Name>", "<Name>Ekonomi Norrby 2</Name>");
    QFile changed(file);
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly | QIODevice::Truncate));
    changed.write(xml);
    // Closing writes the buffered text to disk before the import opens the file.
    changed.close();

    try {
        ImportRegisterFile(Server().GetSessionTicket(), Server().GetServerName(), 0, imHidden, file);
        // Reaching this line means that no error was raised. An exception of another type passes
        // the catch and is reported by GoogleTest as a failure.
        FAIL() << "the import ran to its end";
    } catch (const EOleException& error) {
        // The facade's own code arrives added to a common base, so the sum is compared and not the
        // bare code.
        EXPECT_EQ(error.ErrorCode(), kFacadeErrorBase + AdminReportFacade::kUnknownReportItemCode);
    }
    // A query without a row gives an invalid QVariant, so a false isValid() means that nothing was
    // stored under the name.
    EXPECT_FALSE(SqlQuery(Db(), QStringLiteral("SELECT 1 FROM report_definitions WHERE ReportName = 'NoSuchItem'"))
                     .ExecScalar()
                     .isValid());
    const int partial = ModuleId(QStringLiteral("Ekonomi Norrby 2"));
    // The import is not undone as a whole when it fails. What was stored up to that point stays,
    // and a caller has to expect an incomplete application after an error.
    ASSERT_NE(partial, 0) << "the application stays with the rows stored before the payment items";
    // The refused definition belongs to a payment item, and the import stops there: the
    // application has no payment item at all.
    EXPECT_FALSE(SqlQuery(Db(), QStringLiteral("SELECT 1 FROM ec_payment_types WHERE ec_module_id = :module"))
                     .Bind(QStringLiteral("module"), partial)
                     .ExecScalar()
                     .isValid());
}

} // namespace
} // namespace qor
