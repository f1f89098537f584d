/*
 * Rebuilds one economy application on the server from its "RegEcModule" element, always as new
 * rows. The application row is saved first, because the records below it carry its new key. Each
 * later step appends rows, posts them, sends them as a delta and, where other records refer to
 * them, notes which server key replaced which file key. References are translated through those
 * maps, so a kind of record has to be imported before the kinds that point to it. The functions at
 * the end connect this to the register import: a name test, a caption and the import itself.
 */
#include "EcModuleRegister.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcAdminFacade.h"
#include "EcAgreementFacade.h"
#include "EcCodeSystemFacade.h"
#include "EcFileExportFacade.h"
#include "EcProfileFacade.h"
#include "EcReportFacade.h"
#include "EcReportRemap.h"
#include "EconomyCoClasses.h"
#include "Error.h"
#include "ImportHelpers.h"
#include "PluginReportRegister.h"
#include "ReportDefRegister.h"
#include "TermImport.h"

#include <QHash>

namespace qor {

namespace {

namespace admin = EcAdminFacade;
namespace codes = EcCodeSystemFacade;
namespace agreements = EcAgreementFacade;
namespace profiles = EcProfileFacade;
namespace fileExports = EcFileExportFacade;

// Opens both the progress texts and the caption, so the two read alike.
const QString kLabel = QStringLiteral("Economy application:");
// Passed to the term importer with every code system term this import resolves.
constexpr int kEconomyCodeSystemUsage = 10;

// Takes plain literals so that calls stay short. The name is read as Latin-1, so field names given
// here must stay within that range.
Field& Column(DataSet& row, const char* field)
{
    return row.FieldByName(QLatin1String(field));
}

// The element's value of that name into the field of that name, when the element carries it.
template <class Element, class Value, class Write>
void WhenPresent(DataSet& row, Element& element, const char* field, Value (Element::*read)(), Write write)
{
    // One name serves as both child element and column, so a pair with differing names needs its
    // own code. When the child is absent the column is not touched and keeps what the new row came
    // with, rather than getting a zero or an empty text.
    if (element.HasChild(QLatin1String(field)))
        (Column(row, field).*write)((element.*read)());
}

// Keys of the file's rows to the keys the server gave the new rows. A strict map refuses a key
// the file did not carry; a lenient one answers -1.
class TEcIdMap {
public:
    // The text decides the kind of map: with a text an unknown key throws, without one it gives
    // -1. Strict maps therefore need a text that is not empty.
    explicit TEcIdMap(QString missingText = {}) : m_missingText(std::move(missingText)) {}

    // A file key added twice keeps the later server key, since the hash replaces the value.
    void Add(int fileId, int newId) { m_ids.insert(QString::number(fileId), newId); }

    // With file key 7 added as 112, Map(7) gives 112. If 8 was never added, Map(8) throws the text
    // followed by "8" in a strict map and gives -1 in a lenient one, so callers of a lenient map
    // must test for -1.
    int Map(int fileId) const
    {
        // Add and Map have to turn the number into text in the same way, or no lookup would match.
        const auto found = m_ids.constFind(QString::number(fileId));
        if (found != m_ids.constEnd())
            return *found;
        if (m_missingText.isEmpty())
            return -1;
        throw Exception(m_missingText + QLatin1Char(' ') + QString::number(fileId));
    }

private:
    QString m_missingText;
    QHash<QString, int> m_ids;
};

// Holds the state of a single import: the new module key and the key maps filled along the way.
// The maps start empty and are never cleared, so one object serves one element and one Run.
class TEcModuleImporter {
public:
    TEcModuleImporter(TFormRegImport& form, TXMLRegEcModule element)
        : m_form(form), m_element(element), m_remote(kEcAdminClass, form.Server())
    {
    }

    // The order of the steps is part of the logic. Moving a step ahead of one that fills a map it
    // reads makes strict lookups throw and lenient ones silently drop the reference.
    void Run()
    {
        m_form.ShowProgress(kLabel);
        // Comes before the steps that resolve code system terms through the same term importer.
        m_form.TermImporter().LoadTermCache();
        SaveModule();
        ImportItemTypes();
        // The module and its item types refer to each other: item types need the module's key, and
        // the module names two of the item types. The module is therefore saved once without them
        // and updated here.
        SetModuleItemTypes();
        ImportItems();
        ImportArticles();
        ImportStructureArticles();
        // Needs both articles and structure articles, as a category can list either.
        ImportCategories();
        ImportModuleCodeSystems();
        ImportPaymentTypes();
        // Report definitions mention articles and items, so both maps must be complete by now.
        ImportReports();
        ImportFileExports();
        ImportContracts();
        ImportPriceLevels();
        ImportFeeCalculates();
        // Comes after contracts, price levels and categories. Those maps are lenient, so units
        // imported earlier would lose their links without any error.
        ImportUnits();
        ImportSummationTypes();
    }

private:
    // The identity wrapper keeps the value arguments out of template deduction, so the parameter
    // types come from the operation alone and the values convert to them as in an ordinary call.
    template <typename R, typename... A>
    R Call(const FacadeOp<R(A...)>& operation, const std::type_identity_t<A>&... values) const
    {
        return m_remote.Call(m_form.Session(), operation, values...);
    }

    // Both numbers count from zero: three items show as "EcItem 0 (2)", "EcItem 1 (2)" and "EcItem
    // 2 (2)".
    void ShowStep(const char* step, int index, int count) const
    {
        m_form.ShowProgress(kLabel + QLatin1Char(' ') + QLatin1String(step) +
                            QStringLiteral(" %1 (%2)").arg(index).arg(count - 1));
    }

    // The server's id for a code system comes from its term, not from a key map, so code systems
    // need no import step of their own before they are used.
    int CodeSystem(TXMLTerm term) const { return m_form.TermImporter().ImportTerm(term, kEconomyCodeSystemUsage); }

    // A new row of the record kind, with the module's id.
    FacadeDataSet NewRow(const FacadeOp<FacadeDataSet()>& operation) const
    {
        // The row is returned still open for editing. The caller fills in the rest, posts it and
        // saves it. SaveModule must have run, or the row would carry the module id -1.
        FacadeDataSet row = Call(operation);
        row->Append();
        Column(*row, "EcModuleID").SetAsInteger(m_moduleId);
        return row;
    }

    // Does not use NewRow, which would write a module id that does not exist yet. The item type
    // references wait for SetModuleItemTypes.
    void SaveModule()
    {
        FacadeDataSet row = Call(admin::GetNewEcModule);
        row->Append();
        SetTextIfNotEmpty(*row, "Tag", m_element.Tag());
        Column(*row, "Name").SetAsString(m_element.Name());
        // Empty settings leave the column unset instead of storing an empty byte array.
        const QByteArray settings = m_element.Settings();
        if (!settings.isEmpty())
            Column(*row, "Settings").SetAsBytes(settings);
        row->Post();
        // The key returned here goes into the rows of all later steps.
        m_moduleId = Call(admin::SaveEcModule, FacadeDelta(*row));
    }

    // Fetches the saved row again by its key and edits it, so that the save updates the
    // application and does not add a second one. An item type key missing from the file throws
    // before anything is sent. If the element names neither type, the row is still posted and
    // saved.
    void SetModuleItemTypes()
    {
        FacadeDataSet row = Call(admin::GetEcModule, m_moduleId);
        row->First();
        row->Edit();
        if (m_element.HasChild(QStringLiteral("EcItemTypeID")))
            Column(*row, "EcItemTypeID").SetAsInteger(m_itemTypes.Map(m_element.EcItemTypeID()));
        if (m_element.HasChild(QStringLiteral("StatusEcItemTypeID")))
            Column(*row, "StatusEcItemTypeID").SetAsInteger(m_itemTypes.Map(m_element.StatusEcItemTypeID()));
        row->Post();
        Call(admin::SaveEcModule, FacadeDelta(*row));
    }

    // The code values of one record: one row per code, in the record's code system.
    void SaveCodes(TXMLList<TXMLEcCode> list, const FacadeDataSet& rows, const char* keyField, int key, bool perModule,
                   const FacadeOp<void(FacadeDelta)>& save) const
    {
        // The caller fetches the data set for the record the codes belong to and picks the
        // matching save operation, so this loop serves items, articles, payment types and units
        // alike.
        for (int i = 0; i < list.Count(); ++i) {
            TXMLEcCode code = list.Items(i);
            // Resolved before the row is appended, so a term that fails to import leaves no
            // half-filled row behind.
            const int codeSystem = CodeSystem(code.Term());
            rows->Append();
            Column(*rows, keyField).SetAsInteger(key);
            // Set for unit codes alone, which are also fetched by unit and module together. The
            // other three kinds are identified by their record's key.
            if (perModule)
                Column(*rows, "EcModuleID").SetAsInteger(m_moduleId);
            Column(*rows, "CodeSysID").SetAsInteger(codeSystem);
            Column(*rows, "CodeValue").SetAsString(code.CodeValue());
            rows->Post();
        }
        // One call saves all codes of the record. Callers skip this method when the list is empty,
        // which spares both the fetch and the save.
        Call(save, FacadeDelta(*rows));
    }

    // Fills the map that the module row and the items read. The code systems of a type are
    // attached by separate calls, which need the key its save returned.
    void ImportItemTypes()
    {
        TXMLEcItemTypeList list = m_element.EcItemType();
        for (int i = 0; i < list.Count(); ++i) {
            ShowStep("EcItemType", i, list.Count());
            TXMLEcItemType itemType = list.Items(i);
            FacadeDataSet row = NewRow(admin::GetNewEcItemType);
            SetTextIfNotEmpty(*row, "Tag", itemType.Tag());
            Column(*row, "Name").SetAsString(itemType.Name());
            // The order comes from the position in the file: the first type gets 0, the next 1.
            Column(*row, "SortOrder").SetAsInteger(i);
            if (itemType.HasChild(QStringLiteral("Type")))
                Column(*row, "type").SetAsInteger(itemType.Type());
            Column(*row, "Active").SetAsBoolean(itemType.Active());
            row->Post();
            const int itemTypeId = Call(admin::SaveEcItemType, FacadeDelta(*row));
            m_itemTypes.Add(itemType.EcItemTypeID(), itemTypeId);
            TXMLEcItemTypeCodeSysList codeSystems = itemType.EcItemTypeCodeSys();
            for (int j = 0; j < codeSystems.Count(); ++j) {
                TXMLEcItemTypeCodeSys codeSystem = codeSystems.Items(j);
                Call(codes::AddEcItemTypeCodeSystem, itemTypeId, CodeSystem(codeSystem.Term()), codeSystem.Mandatory());
            }
        }
    }

    // Item types must be in their map already, because an item can name a type and a sub type and
    // an unknown one throws. The item is saved before its codes, as the code rows carry its new
    // key.
    void ImportItems()
    {
        TXMLEcItemList list = m_element.EcItem();
        for (int i = 0; i < list.Count(); ++i) {
            ShowStep("EcItem", i, list.Count());
            TXMLEcItem item = list.Items(i);
            FacadeDataSet row = NewRow(admin::GetNewEcItem);
            SetTextIfNotEmpty(*row, "Tag", item.Tag());
            Column(*row, "Name").SetAsString(item.Name());
            Column(*row, "Fee").SetAsCurrency(item.Fee());
            Column(*row, "ReplaceFee").SetAsBoolean(item.ReplaceFee());
            Column(*row, "Compensation").SetAsCurrency(item.Compensation());
            WhenPresent(*row, item, "TaxPercentage", &TXMLEcItem::TaxPercentage, &Field::SetAsFloat);
            if (item.HasChild(QStringLiteral("EcItemTypeID")))
                Column(*row, "EcItemTypeID").SetAsInteger(m_itemTypes.Map(item.EcItemTypeID()));
            WhenPresent(*row, item, "PrimaryFunction", &TXMLEcItem::PrimaryFunction, &Field::SetAsInteger);
            WhenPresent(*row, item, "PrimFuncPara", &TXMLEcItem::PrimFuncPara, &Field::SetAsString);
            WhenPresent(*row, item, "SecondaryFunction", &TXMLEcItem::SecondaryFunction, &Field::SetAsInteger);
            WhenPresent(*row, item, "SecFuncPara", &TXMLEcItem::SecFuncPara, &Field::SetAsString);
            Column(*row, "SortOrder").SetAsInteger(i);
            if (item.HasChild(QStringLiteral("SubEcItemTypeID")))
                Column(*row, "SubEcItemTypeID").SetAsInteger(m_itemTypes.Map(item.SubEcItemTypeID()));
            Column(*row, "Active").SetAsBoolean(item.Active());
            WhenPresent(*row, item, "Units", &TXMLEcItem::Units, &Field::SetAsInteger);
            if (item.HasChild(QStringLiteral("EcItemExtend")))
                SetItemExtend(*row, item.EcItemExtend());
            row->Post();
            const int itemId = Call(admin::SaveEcItem, FacadeDelta(*row));
            m_items.Add(item.EcItemID(), itemId);
            if (item.EcItemCode().Count() > 0)
                SaveCodes(item.EcItemCode(), Call(codes::GetEcItemCodeValues, itemId), "EcItemID", itemId, false,
                          codes::SaveEcItemCodeValues);
        }
    }

    // The server keeps an item's extension in the item's own row.
    static void SetItemExtend(DataSet& row, TXMLEcItemExtend extend)
    {
        // The fields go into the row that ImportItems is still editing, so this has to run before
        // that row is posted.
        WhenPresent(row, extend, "CompLevel", &TXMLEcItemExtend::CompLevel, &Field::SetAsInteger);
        WhenPresent(row, extend, "Ackumulate", &TXMLEcItemExtend::Ackumulate, &Field::SetAsBoolean);
        WhenPresent(row, extend, "ExternalCode", &TXMLEcItemExtend::ExternalCode, &Field::SetAsString);
        WhenPresent(row, extend, "DefaultAccount", &TXMLEcItemExtend::DefaultAccount, &Field::SetAsString);
        WhenPresent(row, extend, "ExtFilterValue", &TXMLEcItemExtend::ExtFilterValue, &Field::SetAsString);
    }

    // Saves the article first, then its codes, then its links to items, since both of the latter
    // need the article's new key.
    void ImportArticles()
    {
        TXMLEcArticleList list = m_element.EcArticle();
        for (int i = 0; i < list.Count(); ++i) {
            ShowStep("EcArticle", i, list.Count());
            TXMLEcArticle article = list.Items(i);
            FacadeDataSet row = NewRow(admin::GetNewEcArticle);
            SetTextIfNotEmpty(*row, "Tag", article.Tag());
            Column(*row, "Name").SetAsString(article.Name());
            WhenPresent(*row, article, "Account", &TXMLEcArticle::Account, &Field::SetAsString);
            WhenPresent(*row, article, "TaxPercentage", &TXMLEcArticle::TaxPercentage, &Field::SetAsFloat);
            Column(*row, "Active").SetAsBoolean(article.Active());
            WhenPresent(*row, article, "ShortName", &TXMLEcArticle::ShortName, &Field::SetAsString);
            WhenPresent(*row, article, "PayingPart", &TXMLEcArticle::PayingPart, &Field::SetAsInteger);
            // The names differ here, so WhenPresent does not fit: the column EcArticleCode takes
            // the text of the child EcArtCode, while the child EcArticleCode is the list of code
            // values saved further down.
            if (article.HasChild(QStringLiteral("EcArtCode")))
                Column(*row, "EcArticleCode").SetAsString(article.EcArtCode());
            row->Post();
            const int articleId = Call(admin::SaveEcArticle, FacadeDelta(*row));
            m_articles.Add(article.EcArticleID(), articleId);
            if (article.EcArticleCode().Count() > 0)
                SaveCodes(article.EcArticleCode(), Call(codes::GetEcArticleCodeValues, articleId), "EcArticleID", articleId,
                          false, codes::SaveEcArticleCodeValues);
            TXMLIntList items = article.EcItemID();
            QList<int> itemIds;
            for (int j = 0; j < items.Count(); ++j)
                itemIds << m_items.Map(items.Items(j));
            // An article without items makes no call.
            if (!itemIds.isEmpty())
                Call(admin::SaveEcArticleItems, articleId, itemIds);
        }
    }

    // A combined article is saved as a row of its own, and then its member articles are sent as
    // lists of server keys.
    void ImportStructureArticles()
    {
        TXMLEcStructureArticleList list = m_element.EcStructureArticle();
        for (int i = 0; i < list.Count(); ++i) {
            ShowStep("EcStructureArticle", i, list.Count());
            TXMLEcStructureArticle structure = list.Items(i);
            FacadeDataSet row = NewRow(admin::GetNewEcStructureArticle);
            SetTextIfNotEmpty(*row, "Tag", structure.Tag());
            Column(*row, "Name").SetAsString(structure.Name());
            row->Post();
            const int structureId = Call(admin::SaveEcStructureArticle, FacadeDelta(*row));
            m_structureArticles.Add(structure.EcStructureArticleID(), structureId);
            TXMLEcStructArtDefList parts = structure.EcStructArtDef();
            QList<int> articleIds;
            QList<int> otherPayerIds;
            for (int j = 0; j < parts.Count(); ++j) {
                TXMLEcStructArtDef part = parts.Items(j);
                const int articleId = m_articles.Map(part.EcArticleID());
                articleIds << articleId;
                // A part with a non-zero PayingPart goes into both lists, so the second is a
                // subset of the first. If parts with PayingPart 0 and 1 map to 40 and 50, the call
                // gets 40, 50 and then 50.
                if (part.PayingPart() != 0)
                    otherPayerIds << articleId;
            }
            if (!articleIds.isEmpty())
                Call(admin::SaveStructureArticleArticles, structureId, articleIds, otherPayerIds);
        }
    }

    // The file's active state is not consulted: each imported category is set active. Its key is
    // kept for the units.
    void ImportCategories()
    {
        TXMLEcCategoryList list = m_element.EcCategory();
        for (int i = 0; i < list.Count(); ++i) {
            ShowStep("EcCategory", i, list.Count());
            TXMLEcCategory category = list.Items(i);
            FacadeDataSet row = NewRow(admin::GetNewEcCategory);
            SetTextIfNotEmpty(*row, "Tag", category.Tag());
            Column(*row, "Name").SetAsString(category.Name());
            Column(*row, "Active").SetAsBoolean(true);
            row->Post();
            const int categoryId = Call(admin::SaveEcCategory, FacadeDelta(*row));
            m_categories.Add(category.EcCategoryID(), categoryId);
            const QList<int> articleIds = Mapped(category.EcArticleID(), m_articles);
            const QList<int> structureIds = Mapped(category.EcStructureArticleID(), m_structureArticles);
            // Articles and structure articles go in one call, so one non-empty list is enough to
            // make it and the other may be empty.
            if (!articleIds.isEmpty() || !structureIds.isEmpty())
                Call(admin::SaveEcCategoryMembers, categoryId, articleIds, structureIds);
        }
    }

    // Keeps the file's order and any repeats. With the strict maps passed here, the first unknown
    // key throws and no list is returned.
    static QList<int> Mapped(TXMLIntList fileIds, const TEcIdMap& map)
    {
        QList<int> ids;
        for (int i = 0; i < fileIds.Count(); ++i)
            ids << map.Map(fileIds.Items(i));
        return ids;
    }

    void ImportModuleCodeSystems()
    {
        TXMLEcModuleCodeSysList list = m_element.EcModuleCodeSys();
        for (int i = 0; i < list.Count(); ++i) {
            ShowStep("EcModuleCodeSys", i, list.Count());
            TXMLEcModuleCodeSys codeSystem = list.Items(i);
            // The values after the term are passed by position, so their order must match the
            // operation's parameters. No key is kept, as no later step refers to these rows.
            Call(codes::AddEcModuleCodeSystem, m_moduleId, CodeSystem(codeSystem.Term()), codeSystem.EcUnitCode(),
                 codeSystem.EcOwnerCode(), codeSystem.EcCashRegCode(), codeSystem.EcItemCode(), codeSystem.EcPaymentTypeCode(),
                 codeSystem.EcQorUnitCode(), codeSystem.EcArticleCode());
        }
    }

    // No key map is filled, because no later step refers to a payment type. Its new key is needed
    // only for its own codes.
    void ImportPaymentTypes()
    {
        TXMLEcPaymentTypeList list = m_element.EcPaymentType();
        for (int i = 0; i < list.Count(); ++i) {
            ShowStep("EcPaymentType", i, list.Count());
            TXMLEcPaymentType paymentType = list.Items(i);
            FacadeDataSet row = NewRow(admin::GetNewPaymentType);
            SetTextIfNotEmpty(*row, "Tag", paymentType.Tag());
            Column(*row, "Name").SetAsString(paymentType.Name());
            Column(*row, "Type").SetAsInteger(paymentType.Type());
            Column(*row, "Active").SetAsBoolean(true);
            Column(*row, "SortOrder").SetAsInteger(i);
            // Has to come before the post, because importing the printout definition yields the id
            // that this row stores.
            SetReportDef(*row, paymentType);
            row->Post();
            const int paymentTypeId = Call(admin::SavePaymentType, FacadeDelta(*row));
            if (paymentType.EcPaymentTypeCode().Count() > 0)
                SaveCodes(paymentType.EcPaymentTypeCode(), Call(codes::GetPaymentTypeCodeValues, paymentTypeId),
                          "EcPaymentTypeID", paymentTypeId, false, codes::SavePaymentTypeCodeValues);
        }
    }

    // The printout definition the record carries, imported, as the record's.
    template <class Element>
    void SetReportDef(DataSet& row, Element& element) const
    {
        if (element.HasChild(QStringLiteral("RegReportDef")))
            Column(row, "ReportDefID").SetAsInteger(ImportReportDef(m_form, element.RegReportDef()));
    }

    // The definitions' article and item keys are the file's; all are saved in one call.
    void ImportReports()
    {
        TXMLEcReportList list = m_element.EcReport();
        // With no reports, neither the second facade nor an empty save is needed.
        if (list.Count() == 0)
            return;
        // Reports belong to another server class than the rest, so their calls go through this
        // facade and not through Call.
        const TRemoteFacade reports(kEcReportClass, m_form.Server());
        FacadeDataSet rows = reports.Call(m_form.Session(), EcReportFacade::NewEcReportRecord);
        // Both lookups use strict maps, so a definition naming an article or item that the file
        // did not carry stops the import.
        const auto mapArticle = [this](int fileId) { return m_articles.Map(fileId); };
        const auto mapItem = [this](int fileId) { return m_items.Map(fileId); };
        for (int i = 0; i < list.Count(); ++i) {
            ShowStep("EcReport", i, list.Count());
            regexchange::TXMLEcReport report = list.Items(i);
            rows->Append();
            Column(*rows, "EcModuleID").SetAsInteger(m_moduleId);
            SetTextIfNotEmpty(*rows, "Tag", report.Tag());
            Column(*rows, "Name").SetAsString(report.Name());
            WhenPresent(*rows, report, "Type", &regexchange::TXMLEcReport::Type, &Field::SetAsInteger);
            Column(*rows, "Active").SetAsBoolean(true);
            // The definition is stored as text with its keys already translated. The remapping
            // returns UTF-8 bytes, hence the decoding.
            Column(*rows, "ReportDef")
                .SetAsString(QString::fromUtf8(RemapEcReportDefinition(report.ReportDef(), mapArticle, mapItem)));
            SetReportDef(*rows, report);
            rows->Post();
        }
        // Comes after the loop, so an exception in any one report means that none of the report
        // rows is sent.
        reports.Call(m_form.Session(), EcReportFacade::SaveEcReports, FacadeDelta(*rows));
    }

    // Each with its plug-in report, imported first; all are saved in one call.
    void ImportFileExports()
    {
        TXMLEcFileExportList list = m_element.EcFileExport();
        if (list.Count() == 0)
            return;
        FacadeDataSet rows = Call(fileExports::GetEcFileExport, 0);
        for (int i = 0; i < list.Count(); ++i) {
            ShowStep("EcFileExport", i, list.Count());
            TXMLEcFileExport fileExport = list.Items(i);
            TXMLRegPluginReport pluginReport = fileExport.RegPluginReport();
            // The plug-in report is imported before the row that names it. Its id is a text taken
            // from the file unchanged, so no key map is involved.
            ImportPluginReport(m_form, pluginReport);
            rows->Append();
            Column(*rows, "EcModuleID").SetAsInteger(m_moduleId);
            Column(*rows, "PluginReportID").SetAsString(pluginReport.PluginReportID());
            Column(*rows, "Description").SetAsString(NormalizeText(fileExport.Description()));
            if (fileExport.HasChild(QStringLiteral("Settings")))
                Column(*rows, "Settings").SetAsString(QString::fromUtf8(fileExport.Settings()));
            Column(*rows, "Active").SetAsBoolean(true);
            rows->Post();
        }
        Call(fileExports::SaveEcFileExport, FacadeDelta(*rows));
    }

    // Each contract is saved by its own call, because the units later need its new key.
    void ImportContracts()
    {
        TXMLEcContractList list = m_element.EcContract();
        for (int i = 0; i < list.Count(); ++i) {
            ShowStep("EcContract", i, list.Count());
            TXMLEcContract contract = list.Items(i);
            // NewRow accepts only operations without arguments, and this one takes a key. The
            // module id is therefore set by hand below.
            FacadeDataSet row = Call(agreements::GetEcContract, 0);
            row->Append();
            Column(*row, "EcModuleID").SetAsInteger(m_moduleId);
            Column(*row, "Name").SetAsString(contract.Name());
            WhenPresent(*row, contract, "AgreementID", &TXMLEcContract::AgreementID, &Field::SetAsInteger);
            WhenPresent(*row, contract, "AgreementCode", &TXMLEcContract::AgreementCode, &Field::SetAsString);
            WhenPresent(*row, contract, "ReimbursementLimit1", &TXMLEcContract::ReimbursementLimit1, &Field::SetAsCurrency);
            WhenPresent(*row, contract, "ReimbursementLimit2", &TXMLEcContract::ReimbursementLimit2, &Field::SetAsCurrency);
            WhenPresent(*row, contract, "InitialReimbursement", &TXMLEcContract::InitialReimbursement, &Field::SetAsCurrency);
            if (contract.HasChild(QStringLiteral("Settings")))
                Column(*row, "Settings").SetAsString(NormalizeText(contract.Settings()));
            WhenPresent(*row, contract, "StartMonth", &TXMLEcContract::StartMonth, &Field::SetAsInteger);
            Column(*row, "ManualLevelShift").SetAsBoolean(contract.ManualLevelShift());
            WhenPresent(*row, contract, "ResetYear", &TXMLEcContract::ResetYear, &Field::SetAsInteger);
            row->Post();
            m_contracts.Add(contract.EcContractID(), Call(agreements::SaveEcContract, FacadeDelta(*row)));
        }
    }

    // Must run before the units, which look up their price level by the file's key.
    void ImportPriceLevels()
    {
        TXMLEcPriceLevelList list = m_element.EcPriceLevel();
        for (int i = 0; i < list.Count(); ++i) {
            ShowStep("EcPriceLevel", i, list.Count());
            TXMLEcPriceLevel priceLevel = list.Items(i);
            FacadeDataSet row = NewRow(profiles::GetNewEcPriceLevel);
            SetTextIfNotEmpty(*row, "Tag", priceLevel.Tag());
            Column(*row, "Name").SetAsString(priceLevel.Name());
            Column(*row, "CompUnitPrice").SetAsCurrency(priceLevel.CompUnitPrice());
            Column(*row, "Active").SetAsBoolean(priceLevel.Active());
            row->Post();
            m_priceLevels.Add(priceLevel.EcPriceLevelID(), Call(profiles::SaveEcPriceLevel, FacadeDelta(*row)));
        }
    }

    void ImportFeeCalculates()
    {
        TXMLEcFeeCalculateList list = m_element.EcFeeCalculate();
        for (int i = 0; i < list.Count(); ++i) {
            ShowStep("EcFeeCalculate", i, list.Count());
            TXMLEcFeeCalculate fee = list.Items(i);
            FacadeDataSet row = NewRow(profiles::GetNewEcFeeCalculate);
            SetTextIfNotEmpty(*row, "Tag", fee.Tag());
            Column(*row, "Name").SetAsString(fee.Name());
            Column(*row, "Expr").SetAsString(fee.Expr());
            WhenPresent(*row, fee, "ExprVar", &TXMLEcFeeCalculate::ExprVar, &Field::SetAsString);
            WhenPresent(*row, fee, "VAT", &TXMLEcFeeCalculate::VAT, &Field::SetAsFloat);
            Column(*row, "FeeIncludesVat").SetAsBoolean(fee.FeeIncludesVat());
            // Taken from the file, unlike items, item types, payment types and units, which are
            // numbered by their position.
            Column(*row, "SortOrder").SetAsInteger(fee.SortOrder());
            WhenPresent(*row, fee, "Indicator", &TXMLEcFeeCalculate::Indicator, &Field::SetAsInteger);
            Column(*row, "Active").SetAsBoolean(fee.Active());
            row->Post();
            Call(profiles::SaveEcFeeCalculate, FacadeDelta(*row));
        }
    }

    // The unit's price level and category are columns of its row, but its contract is linked by a
    // separate call that needs the saved unit's key.
    void ImportUnits()
    {
        TXMLEcUnitList list = m_element.EcUnit();
        for (int i = 0; i < list.Count(); ++i) {
            ShowStep("EcUnit", i, list.Count());
            TXMLEcUnit unit = list.Items(i);
            FacadeDataSet row = NewRow(admin::GetNewEcUnit);
            Column(*row, "Name").SetAsString(unit.Name());
            Column(*row, "SortOrder").SetAsInteger(i);
            SetMapped(*row, unit, "EcPriceLevelID", &TXMLEcUnit::EcPriceLevelID, m_priceLevels);
            SetMapped(*row, unit, "EcCategoryID", &TXMLEcUnit::EcCategoryID, m_categories);
            WhenPresent(*row, unit, "ExtFilterValue", &TXMLEcUnit::ExtFilterValue, &Field::SetAsString);
            row->Post();
            const int unitId = Call(admin::SaveEcUnit, FacadeDelta(*row));
            if (unit.HasChild(QStringLiteral("EcContractID"))) {
                // A contract key that the file did not carry gives -1, and the unit is kept
                // without a contract.
                if (const int contractId = m_contracts.Map(unit.EcContractID()); contractId != -1)
                    Call(agreements::SetEcUnitContract, unitId, contractId);
            }
            // Unit codes are held per module, so both the fetch and the rows take the module id.
            if (unit.EcUnitCode().Count() > 0)
                SaveCodes(unit.EcUnitCode(), Call(codes::GetEcUnitCodeValues, unitId, m_moduleId), "EcUnitID", unitId, true,
                          codes::SaveEcUnitCodeValues);
        }
    }

    // A reference the file carries and the map knows; any other is left out.
    static void SetMapped(DataSet& row, TXMLEcUnit& unit, const char* field, int (TXMLEcUnit::*read)(), const TEcIdMap& map)
    {
        if (!unit.HasChild(QLatin1String(field)))
            return;
        // Relies on a lenient map. A strict one would throw here instead of letting the unit
        // through without the reference.
        if (const int id = map.Map((unit.*read)()); id != -1)
            Column(row, field).SetAsInteger(id);
    }

    void ImportSummationTypes()
    {
        TXMLEcSummationTypeList list = m_element.EcSummationType();
        if (list.Count() == 0)
            return;
        // The new rows are appended to the data set fetched for this module and saved together
        // after the loop.
        FacadeDataSet rows = Call(profiles::GetEcSummationTypes, m_moduleId);
        for (int i = 0; i < list.Count(); ++i) {
            ShowStep("Summation types", i, list.Count());
            TXMLEcSummationType summation = list.Items(i);
            rows->Append();
            Column(*rows, "EcModuleID").SetAsInteger(m_moduleId);
            SetTextIfNotEmpty(*rows, "Tag", summation.Tag());
            Column(*rows, "Name").SetAsString(summation.Name());
            WhenPresent(*rows, summation, "Description", &TXMLEcSummationType::Description, &Field::SetAsString);
            Column(*rows, "Active").SetAsBoolean(summation.Active());
            WhenPresent(*rows, summation, "Mode", &TXMLEcSummationType::Mode, &Field::SetAsInteger);
            rows->Post();
        }
        Call(profiles::SaveEcSummationTypes, FacadeDelta(*rows));
    }

    // Held by reference, so the form must outlive the importer. It supplies the session, the term
    // importer and the progress display.
    TFormRegImport& m_form;
    TXMLRegEcModule m_element;
    TRemoteFacade m_remote;
    // Stays -1 until SaveModule has stored the server's key.
    int m_moduleId = -1;
    // This map and the next three are strict: a reference to a record missing from the file stops
    // the import with the text and the key, such as "EcItemTypeID not found 8".
    TEcIdMap m_itemTypes{QStringLiteral("EcItemTypeID not found")};
    TEcIdMap m_items{QStringLiteral("EcItemID not found")};
    TEcIdMap m_articles{QStringLiteral("EcArticleID not found")};
    TEcIdMap m_structureArticles{QStringLiteral("EcStructureArticleID not found")};
    // This map and the two below have no text and so are lenient. Only units read them, and a unit
    // is still imported when such a reference cannot be resolved.
    TEcIdMap m_contracts;
    TEcIdMap m_priceLevels;
    TEcIdMap m_categories;
};

} // namespace

// Compares by name, since the keys in a file mean nothing on this server. FindIdByKey gives -1
// when no application has the name.
bool EcModuleExists(TFormRegImport& form, const QString& name)
{
    const FacadeDataSet modules = TRemoteFacade(kEcAdminClass, form.Server()).Call(form.Session(), admin::GetEcModules);
    return FindIdByKey(*modules, QStringLiteral("Name"), name, QStringLiteral("EcModuleID")) != -1;
}

// Built from the element's name alone, so the form is not used and no server call is made here.
QString EcModuleCaption(TFormRegImport&, const TRegisterItem& item)
{
    return OverwriteCaption(kLabel, item.As<TXMLRegEcModule>().Name(), false);
}

// Does not look for an application of the same name: each call adds a new one. A fresh importer
// per call keeps the keys of one element from leaking into the next.
void ImportRegEcModule(TFormRegImport& form, const TRegisterItem& item)
{
    TEcModuleImporter(form, item.As<TXMLRegEcModule>()).Run();
}

} // namespace qor
