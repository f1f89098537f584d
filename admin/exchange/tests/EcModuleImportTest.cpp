/*
 * Runs register files holding one module through ImportRegisterFile on a test server and reads the
 * result back, mainly through facade calls and for the report by SQL. ModuleFile builds a file
 * whose rows point at each other by the exporting server's keys, and the tests look up the new
 * rows by name to check that those links now carry the new keys. Other tests cover a file with
 * nothing but a name, a key that cannot be resolved and a name the server already has. In each
 * test the file must be written before the import, and the module's id found by name before its
 * rows can be fetched.
 */
#include "AdminServerWorld.h"
#include "ComputerModule.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcAgreementFacade.h"
#include "EcCodeSystemFacade.h"
#include "EcModuleRegister.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "RegImport.h"
#include "RegXmlNode.h"
#include "SqlQuery.h"

#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {
namespace {

namespace admin = EcAdminFacade;

// A module whose rows refer to each other by the keys of the exporting server.
QByteArray ModuleFile(const QString& name, const QString& moduleItemType, const QString& unitCategory)
{
    // The arguments fill %1 name, %2 settings, %3 the module's own item type, %4 the unit's
    // category and %5 the report definition. They go in through one arg call, so a percent sign
    // inside one of them is not taken for a further placeholder. Each kind of row has its own
    // keys, such as 71 and 72 for item types, 501 and 502 for items and 901 for the article, so a
    // key looked up among rows of the wrong kind finds nothing instead of a wrong match.
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<QorData><Data><RegEcModule>
  <Name>%1</Name>
  <Settings>%2</Settings>
  <EcItemType><EcItemTypeID>71</EcItemTypeID><Name>Services</Name><Active>true</Active>
    <EcItemTypeCodeSys><Mandatory>true</Mandatory><Term><TermName>Tariff code</TermName></Term></EcItemTypeCodeSys>
  </EcItemType>
  <EcItemType><EcItemTypeID>72</EcItemTypeID><Name>Status</Name><Active>true</Active></EcItemType>
  <EcItemTypeID>%3</EcItemTypeID>
  <StatusEcItemTypeID>72</StatusEcItemTypeID>
  <EcItem><EcItemID>501</EcItemID><Name>Consultation</Name><Fee>250.5</Fee><ReplaceFee>false</ReplaceFee>
    <Compensation>100</Compensation><EcItemTypeID>71</EcItemTypeID><Active>true</Active>
    <EcItemCode><CodeValue>K1</CodeValue><Term><TermName>Tariff code</TermName></Term></EcItemCode>
  </EcItem>
  <EcItem><EcItemID>502</EcItemID><Name>Dressing</Name><Fee>12</Fee><ReplaceFee>false</ReplaceFee><Compensation>0</Compensation>
    <EcItemTypeID>71</EcItemTypeID><Active>true</Active></EcItem>
  <EcArticle><EcArticleID>901</EcArticleID><Name>Visit</Name><Active>true</Active><EcArtCode>V1</EcArtCode>
    <EcItemID>502</EcItemID><EcItemID>501</EcItemID></EcArticle>
  <EcStructureArticle><EcStructureArticleID>301</EcStructureArticleID><Name>Visit package</Name>
    <EcStructArtDef><PayingPart>1</PayingPart><EcArticleID>901</EcArticleID></EcStructArtDef></EcStructureArticle>
  <EcCategory><EcCategoryID>401</EcCategoryID><Name>Everyday</Name><EcArticleID>901</EcArticleID>
    <EcStructureArticleID>301</EcStructureArticleID></EcCategory>
  <EcReport><Name>Visits by item</Name><Type>1</Type><ReportDef>%5</ReportDef></EcReport>
  <EcContract><EcContractID>601</EcContractID><Name>Regional agreement</Name><ManualLevelShift>true</ManualLevelShift></EcContract>
  <EcPriceLevel><EcPriceLevelID>701</EcPriceLevelID><Name>Standard</Name><CompUnitPrice>3.25</CompUnitPrice><Active>true</Active></EcPriceLevel>
  <EcUnit><Name>Front desk</Name><EcContractID>601</EcContractID><EcCategoryID>%4</EcCategoryID>
    <EcPriceLevelID>799</EcPriceLevelID></EcUnit>
</RegEcModule></Data></QorData>)")
        .arg(name, BytesToRegisterText("<EcModuleCommonSettings/>"), moduleItemType, unitCategory,
             BytesToRegisterText("<EcReport><ColCond><EcArticleID>901</EcArticleID><EcItemCond1><IdList>501</IdList>"
                                 "<IdList>502</IdList></EcItemCond1></ColCond><OutputCell><ItemID>502</ItemID>"
                                 "</OutputCell></EcReport>"))
        .toUtf8();
}

// GoogleTest builds a new fixture for each test, so each one starts with its own server world and
// folder. Two tests import a module named "Imported clinic" and rely on this: left over from the
// other test, the name would already exist.
class EcModuleImportTest : public ::testing::Test {
protected:
    TZVComputerItem& Server() { return m_world.LoggedInServer(); }

    // type_identity_t keeps the values out of template deduction, so R and A come from the
    // operation alone and the values convert to its parameter types. Without it, a value of a
    // slightly different type would make the deduction conflict and the call would not compile.
    template <typename R, typename... A>
    R Call(const FacadeOp<R(A...)>& operation, const std::type_identity_t<A>&... values)
    {
        return CoEcAdmin::CreateRemote(Server().GetServerName()).Call(Server().GetSessionTicket(), operation, values...);
    }

    // The file name is fixed, so a second call in the same test replaces the first file. The QFile
    // closes when the function returns, which puts the content on disk before an import opens it.
    // The open is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    QString WriteFile(const QByteArray& content)
    {
        const QString fileName = m_folder.filePath(QStringLiteral("module.xml"));
        QFile file(fileName);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return fileName;
    }

    // Exceptions from the import pass through to the test, which is how the test with item type 79
    // gets at the error message.
    bool Import(const QString& fileName)
    {
        return ImportRegisterFile(Server().GetSessionTicket(), Server().GetServerName(), 0, imHidden, fileName);
    }

    // The id of the module of that name; -1 when the server has none.
    int ModuleId(const QString& name)
    {
        const FacadeDataSet modules = Call(admin::GetEcModules);
        // The loop runs to the end instead of stopping at the first match, so that a second module
        // of the same name fails the test.
        int id = -1;
        for (modules->First(); !modules->Eof(); modules->Next())
            if (modules->FieldByName(QStringLiteral("Name")).AsString() == name) {
                EXPECT_EQ(id, -1) << "one module of the name";
                id = modules->FieldByName(QStringLiteral("EcModuleID")).AsInteger();
            }
        return id;
    }

    // The row's id of the given name in a list of the module.
    static int IdOf(const FacadeDataSet& rows, const char* idField, const QString& name)
    {
        // On a match the data set stays on the found row, and callers use this to read more fields
        // of that row straight after the call. A later IdOf or Column on the same data set moves
        // it away.
        for (rows->First(); !rows->Eof(); rows->Next())
            if (rows->FieldByName(QStringLiteral("Name")).AsString() == name)
                return rows->FieldByName(QLatin1String(idField)).AsInteger();
        return -1;
    }

    static QStringList Column(const FacadeDataSet& rows, const char* field)
    {
        QStringList values;
        for (rows->First(); !rows->Eof(); rows->Next())
            values << rows->FieldByName(QLatin1String(field)).AsString();
        return values;
    }

    test::TAdminServerWorld m_world;
    QTemporaryDir m_folder;
};

TEST_F(EcModuleImportTest, TheRowsOfTheFileReferToTheNewRowsOfTheModule)
{
    const QString name = QStringLiteral("Imported clinic");
    ASSERT_TRUE(Import(WriteFile(ModuleFile(name, QStringLiteral("71"), QStringLiteral("401")))));
    const int moduleId = ModuleId(name);
    ASSERT_NE(moduleId, -1);

    // The module row and its item types refer to each other: the types belong to the module, while
    // the module names 71 and 72 as its own types. Both fields must therefore hold the ids the two
    // types received on this server.
    const FacadeDataSet module = Call(admin::GetEcModule, moduleId);
    const FacadeDataSet itemTypes = Call(admin::GetEcItemTypes, moduleId);
    const int services = IdOf(itemTypes, "ecitemtypeid", QStringLiteral("Services"));
    EXPECT_EQ(module->FieldByName(QStringLiteral("EcItemTypeID")).AsInteger(), services);
    EXPECT_EQ(module->FieldByName(QStringLiteral("StatusEcItemTypeID")).AsInteger(),
              IdOf(itemTypes, "ecitemtypeid", QStringLiteral("Status")));
    EXPECT_EQ(module->FieldByName(QStringLiteral("Settings")).AsBytes(), QByteArray("<EcModuleCommonSettings/>"));
    // The file gives the term by its name and without a key, so the link is checked by name too.
    EXPECT_EQ(Column(Call(EcCodeSystemFacade::GetEcItemTypeCodeSystems, services), "TermName"),
              QStringList{QStringLiteral("Tariff code")});

    const FacadeDataSet items = Call(admin::GetEcItems, moduleId);
    const int consultation = IdOf(items, "EcItemID", QStringLiteral("Consultation"));
    // Reads the Consultation row, where the IdOf call above left the data set.
    EXPECT_EQ(items->FieldByName(QStringLiteral("EcItemTypeID")).AsInteger(), services);
    // The raw currency value counts ten-thousandths: 250.5 * 10000 = 2505000.
    EXPECT_EQ(items->FieldByName(QStringLiteral("Fee")).AsCurrencyRaw(), 2505000);
    EXPECT_EQ(Column(Call(EcCodeSystemFacade::GetEcItemCodeValues, consultation), "CodeValue"), QStringList{"K1"});

    const FacadeDataSet articles = Call(admin::GetEcArticles, moduleId);
    const int visit = IdOf(articles, "EcArticleID", QStringLiteral("Visit"));
    // The article lists 502 before 501, so Dressing comes first. Sorting by name, or by the order
    // of the items in the file, would put Consultation first.
    EXPECT_EQ(Column(Call(admin::GetEcArticleItems, visit), "Name"), (QStringList{"Dressing", "Consultation"}));
    const int package = IdOf(Call(admin::GetEcStructureArticles, moduleId), "EcStructureArticleID",
                             QStringLiteral("Visit package"));
    const FacadeDataSet parts = Call(admin::GetStructureArticleArticles, package);
    // The part named article 901 in the file and must now name the id that Visit received.
    EXPECT_EQ(Column(parts, "EcArticleID"), QStringList{QString::number(visit)});
    EXPECT_EQ(Column(parts, "PayingPart"), QStringList{"1"});
    const int everyday = IdOf(Call(admin::GetEcCategories, moduleId), "EcCategoryID", QStringLiteral("Everyday"));
    EXPECT_EQ(Column(Call(admin::GetEcCategoryArticles, everyday), "Name"), QStringList{"Visit"});
    EXPECT_EQ(Column(Call(admin::GetEcCategoryStructureArticles, everyday), "Name"), QStringList{"Visit package"});

    // The report's conditions and cells name the new article and items.
    const int dressing = IdOf(items, "EcItemID", QStringLiteral("Dressing"));
    SqlQuery report(m_world.Db(), QStringLiteral("SELECT name, report_def FROM ec_reports WHERE ec_module_id = :module"));
    report.Bind(QStringLiteral("module"), moduleId).Exec();
    ASSERT_TRUE(report.Next());
    EXPECT_EQ(report.Value(0).toString(), "Visits by item");
    const QString definition = report.Value(1).toString();
    EXPECT_TRUE(definition.contains(QStringLiteral("<EcArticleID>%1</EcArticleID>").arg(visit))) << definition.toStdString();
    // The condition listed 501 and then 502, so the new ids must follow in the same order,
    // Consultation before Dressing.
    EXPECT_TRUE(definition.contains(QStringLiteral("<IdList>%1</IdList><IdList>%2</IdList>").arg(consultation).arg(dressing)))
        << definition.toStdString();
    EXPECT_TRUE(definition.contains(QStringLiteral("<ItemID>%1</ItemID>").arg(dressing))) << definition.toStdString();

    // The unit's price level is not in the file: the unit gets none, and no error.
    const FacadeDataSet units = Call(admin::GetEcUnits, moduleId);
    // This also places the data set on the Front desk row, which the category and price level
    // checks below read.
    const int frontDesk = IdOf(units, "EcUnitID", QStringLiteral("Front desk"));
    ASSERT_NE(frontDesk, -1);
    EXPECT_EQ(units->FieldByName(QStringLiteral("EcCategoryID")).AsInteger(), everyday);
    EXPECT_TRUE(units->FieldByName(QStringLiteral("EcPriceLevelID")).IsNull());
    // The contract is reached through the unit, so this checks that the unit's key 601 was turned
    // into the new contract's id as well as the contract's own fields.
    const int contract = Call(EcAgreementFacade::GetEcUnitContract, frontDesk);
    const FacadeDataSet agreement = Call(EcAgreementFacade::GetEcContract, contract);
    EXPECT_EQ(agreement->FieldByName(QStringLiteral("Name")).AsString(), "Regional agreement");
    EXPECT_TRUE(agreement->FieldByName(QStringLiteral("ManualLevelShift")).AsBoolean());
}

TEST_F(EcModuleImportTest, AModuleOfANameAloneIsMadeWithoutSettingsAndRows)
{
    ASSERT_TRUE(Import(WriteFile("<QorData><Data><RegEcModule><Name>Bare</Name></RegEcModule></Data></QorData>")));
    const int moduleId = ModuleId(QStringLiteral("Bare"));
    ASSERT_NE(moduleId, -1);
    const FacadeDataSet module = Call(admin::GetEcModule, moduleId);
    EXPECT_TRUE(module->FieldByName(QStringLiteral("Settings")).AsBytes().isEmpty());
    EXPECT_TRUE(module->FieldByName(QStringLiteral("EcItemTypeID")).IsNull());
    EXPECT_EQ(Call(admin::GetEcItemTypes, moduleId)->RecordCount(), 0);
}

TEST_F(EcModuleImportTest, AModuleItemTypeTheFileDoesNotCarryStopsTheImportAfterTheItemTypes)
{
    const QString name = QStringLiteral("Broken clinic");
    // The file's item types are 71 and 72, so 79 has no new id to be replaced with.
    const QString file = WriteFile(ModuleFile(name, QStringLiteral("79"), QStringLiteral("401")));
    try {
        Import(file);
        FAIL() << "the import ran to its end";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "EcItemTypeID not found 79");
    }
    const int moduleId = ModuleId(name);
    ASSERT_NE(moduleId, -1) << "the module stays, partly imported";
    // Both item types are stored before the module's own type is looked up, and the items come
    // after it. The error therefore leaves two types and no items, and what was written before it
    // is not rolled back.
    EXPECT_EQ(Call(admin::GetEcItemTypes, moduleId)->RecordCount(), 2);
    EXPECT_EQ(Call(admin::GetEcItems, moduleId)->RecordCount(), 0);
}

TEST_F(EcModuleImportTest, AModuleWhoseNameExistsIsListedUncheckedAndDisabledAndNothingIsWritten)
{
    const QString name = QStringLiteral("Imported clinic");
    // The file's one category is 401, so the unit's 498 matches nothing; the import must still
    // return true.
    const QString file = WriteFile(ModuleFile(name, QStringLiteral("71"), QStringLiteral("498")));
    ASSERT_TRUE(Import(file));
    const int moduleId = ModuleId(name);

    // The form is driven step by step here so that its list can be examined between loading and
    // importing. Mode, session and server are set first, because the state of the line depends on
    // the modules that server already has.
    TFormRegImport form;
    form.SetImportMode(imHidden);
    form.SetSession(Server().GetSessionTicket());
    form.SetServer(Server().GetServerName());
    form.LoadFile(file);
    form.ListRegisters();
    const QListWidgetItem* line = form.findChild<QListWidget*>(QStringLiteral("lbRegister"))->item(0);
    EXPECT_EQ(line->text(), "Economy application: Imported clinic");
    EXPECT_EQ(line->checkState(), Qt::Unchecked);
    EXPECT_FALSE(line->flags() & Qt::ItemIsEnabled);
    form.ButtonImportClick();
    // An unchanged id shows that no second module was made, and the count of two that no items
    // were added to the first; a repeated import into it would give four.
    EXPECT_EQ(ModuleId(name), moduleId);
    EXPECT_EQ(Call(admin::GetEcItems, moduleId)->RecordCount(), 2);
}

} // namespace
} // namespace qor
