/*
 * Writes one economy module and its parts into a single element of the exchange document.
 * TEcModuleExport::Write adds the element and runs a TEcModuleWriter on it; Run then calls one
 * method for each part. A list part reads its rows from the server, reports progress for each and
 * fills elements through plain setters, or through WhenSet and WhenText where a value may be
 * missing. Parts refer to each other by the ids written with them, as a unit does to its contract.
 * The module's row is kept in m_module for a later part, so WriteModule has to run first.
 */
#include "EcModuleExport.h"

#include "AdminFacades.h"
#include "AdminReportFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EcAdminFacade.h"
#include "EcAgreementFacade.h"
#include "EcCodeSystemFacade.h"
#include "EcFileExportFacade.h"
#include "EcProfileFacade.h"
#include "EcReportFacade.h"
#include "EconomyCoClasses.h"
#include "Error.h"
#include "ImportHelpers.h"
#include "PluginReportRegister.h"
#include "ReportDefRegister.h"
#include "TermWriters.h"

#include <QUuid>

#include <algorithm>
#include <type_traits>

namespace qor {

namespace {

namespace admin = EcAdminFacade;
namespace codes = EcCodeSystemFacade;

// The caption of every progress line of the export.
const QString kLabel = QStringLiteral("Economy application:");

bool Flag(const DataSet& row, const char* field)
{
    // Reads the field without asking whether it is set, as Integer and Money do too; WhenSet is
    // for values that should stay out of the file when missing.
    return row.FieldByName(QLatin1String(field)).AsBoolean();
}

int Integer(const DataSet& row, const char* field)
{
    return row.FieldByName(QLatin1String(field)).AsInteger();
}

double Money(const DataSet& row, const char* field)
{
    return row.FieldByName(QLatin1String(field)).AsCurrency();
}

// The value of the row's field through the setter, when the field has one.
template <class Element, class Value>
void WhenSet(Element& element, void (Element::*set)(Value), const DataSet& row, const char* field)
{
    // Without a value the setter is not called, so the element goes without the property instead
    // of receiving 0, false or an empty text.
    if (!HasValue(row, field))
        return;
    const Field& value = row.FieldByName(QLatin1String(field));
    using Plain = std::remove_cvref_t<Value>;
    // The setter's parameter type, stripped of const and reference, picks the getter: const
    // QString& becomes QString and reads AsString. Because of if constexpr only the chosen branch
    // is compiled for a setter; the others would not convert to its type.
    if constexpr (std::is_same_v<Plain, QString>)
        (element.*set)(value.AsString());
    else if constexpr (std::is_same_v<Plain, bool>)
        (element.*set)(value.AsBoolean());
    else if constexpr (std::is_same_v<Plain, double>)
        (element.*set)(value.DataType() == FieldType::Currency ? value.AsCurrency() : value.AsFloat());
    else
        (element.*set)(Plain(value.AsInteger()));
}

// A text the row holds and that is not empty.
template <class Element>
void WhenText(Element& element, void (Element::*set)(const QString&), const DataSet& row, const char* field)
{
    // WhenSet would hand on a text that is set but empty; here that counts as missing too, which
    // the contracts use for their agreement code and settings.
    if (HasValue(row, field) && !FieldText(row, field).isEmpty())
        (element.*set)(FieldText(row, field));
}

// A record's tag; a record without one is written with an empty Tag.
QString TagOf(const DataSet& row)
{
    return HasValue(row, "Tag") ? FieldText(row, "Tag") : QString();
}

// Holds the state of one module's export. It is made for a single Run: the parts add elements to
// lists, so a second Run would add them all again. The form is kept by reference and must outlive
// the writer.
class TEcModuleWriter {
public:
    // The element is taken by value but stands for a node of the document, so whatever is set on
    // the member reaches the file.
    TEcModuleWriter(TFormRegExport& form, int ecModuleId, TXMLRegEcModule element)
        : m_form(form), m_ecModuleId(ecModuleId), m_element(element), m_remote(kEcAdminClass, form.ServerName()), m_terms(form)
    {
    }

    void Run()
    {
        // Loads the module's row and throws for an unknown id before any list is read.
        WriteModule();
        WriteEcItemTypes();
        // Reads the row that WriteModule loaded, so it cannot move ahead of that call.
        WriteModuleItemTypes();
        WriteEcItems();
        WriteEcArticles();
        WriteEcStructureArticles();
        WriteEcCategories();
        WriteEcModuleCodeSys();
        WriteEcPaymentTypes();
        WriteEcReports();
        WriteEcFileExports();
        WriteEcContracts();
        WriteEcUnits();
        WriteEcFeeCalculates();
        WriteEcPriceLevels();
        WriteEcSummationTypes();
    }

private:
    template <typename R, typename... A>
    R Call(const FacadeOp<R(A...)>& operation, const std::type_identity_t<A>&... values) const
    {
        // The parameter types come from the operation alone: type_identity_t keeps the arguments
        // out of deduction, so they are converted to what the operation expects instead of
        // clashing with it. Operations of the admin, code system, file export, agreement and
        // profile facades all pass through here on the same remote.
        return m_remote.Call(m_form.SessionTicket(), operation, values...);
    }

    // "Economy application:", the part's caption and the row's number of the list's count.
    void ShowRow(const char* caption, const FacadeDataSet& rows) const
    {
        // The third of twelve items shows as "Economy application: EcItem 3 (12)". The count is
        // that of the list as read. Parts that skip inactive rows call this before the check, so
        // twelve rows with two inactive ones count up to 12 while ten elements are written.
        m_form.ShowProgress(kLabel + QLatin1Char(' ') + QLatin1String(caption) +
                            QStringLiteral(" %1 (%2)").arg(rows->RecNo()).arg(rows->RecordCount()));
    }

    // One code element per code value of a record, each with its code system.
    void WriteCodes(TXMLList<TXMLEcCode> codeList, const FacadeDataSet& values) const
    {
        // Shared by items, articles, payment types and units, which differ only in the call that
        // supplies the values. The code system's term is found through CodeSysID here, whereas the
        // code systems of item types and of the module use TermID.
        for (values->First(); !values->Eof(); values->Next()) {
            TXMLEcCode code = codeList.Add();
            code.SetCodeValue(FieldText(*values, "CodeValue"));
            m_terms.WriteTerm(code.Term(), Integer(*values, "CodeSysID"));
        }
    }

    void WriteModule()
    {
        m_form.ShowProgress(kLabel);
        // Kept in a member because WriteModuleItemTypes takes two more values from this row later.
        m_module = Call(admin::GetEcModule, m_ecModuleId);
        // Without the row there is no name to write and no module for the parts to belong to, so
        // the export stops with the id in the message.
        if (m_module->IsEmpty())
            throw Exception(QStringLiteral("EcModuleID not found %1").arg(m_ecModuleId));
        m_module->First();
        m_element.SetTag(TagOf(*m_module));
        m_element.SetName(FieldText(*m_module, "Name"));
        // The settings are copied as bytes without any text conversion, and an empty block is left
        // out.
        if (const QByteArray settings = FieldBytes(*m_module, "Settings"); !settings.isEmpty())
            m_element.SetSettings(settings);
    }

    void WriteModuleItemTypes()
    {
        // No further call is needed, as both ids come from the module's row; each is written only
        // when it is set.
        WhenSet(m_element, &TXMLRegEcModule::SetEcItemTypeID, *m_module, "EcItemTypeID");
        WhenSet(m_element, &TXMLRegEcModule::SetStatusEcItemTypeID, *m_module, "StatusEcItemTypeID");
    }

    void WriteEcItemTypes()
    {
        const FacadeDataSet rows = Call(admin::GetEcItemTypes, m_ecModuleId);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            ShowRow("EcItemType", rows);
            TXMLEcItemType itemType = m_element.EcItemType().Add();
            // The server's own id goes into the file, because items name their type by it.
            const int itemTypeId = Integer(*rows, "ecitemtypeid");
            itemType.SetTag(TagOf(*rows));
            itemType.SetEcItemTypeID(itemTypeId);
            itemType.SetName(FieldText(*rows, "Name"));
            WhenSet(itemType, &TXMLEcItemType::SetType, *rows, "type");
            // Inactive item types are written along with their flag, unlike categories or units,
            // where an inactive row is skipped.
            itemType.SetActive(Flag(*rows, "Active"));
            // A further call for each item type; a type without code systems simply gets no such
            // elements.
            const FacadeDataSet codeSystems = Call(codes::GetEcItemTypeCodeSystems, itemTypeId);
            for (codeSystems->First(); !codeSystems->Eof(); codeSystems->Next()) {
                TXMLEcItemTypeCodeSys codeSystem = itemType.EcItemTypeCodeSys().Add();
                codeSystem.SetMandatory(Flag(*codeSystems, "Mandatory"));
                m_terms.WriteTerm(codeSystem.Term(), Integer(*codeSystems, "TermID"));
            }
        }
    }

    // Grouped by item type, in the order of the item types.
    void WriteEcItems()
    {
        // The types are read again, and each one costs a call for its items. Progress starts over
        // with every type: after five items of one type, "EcItem 5 (5)", a type of eight begins
        // with "EcItem 1 (8)".
        const FacadeDataSet itemTypes = Call(admin::GetEcItemTypes, m_ecModuleId);
        for (itemTypes->First(); !itemTypes->Eof(); itemTypes->Next()) {
            const FacadeDataSet rows = Call(admin::GetEcItemsOfType, Integer(*itemTypes, "ecitemtypeid"));
            for (rows->First(); !rows->Eof(); rows->Next()) {
                ShowRow("EcItem", rows);
                WriteEcItem(*rows);
            }
        }
    }

    void WriteEcItem(const DataSet& row)
    {
        TXMLEcItem item = m_element.EcItem().Add();
        const int itemId = Integer(row, "EcItemID");
        item.SetTag(TagOf(row));
        // Articles list their items by this id, so it has to be the same one that WriteEcArticles
        // reads.
        item.SetEcItemID(itemId);
        item.SetName(FieldText(row, "Name"));
        // Fee and compensation are always written; a tax percentage appears only when the row has
        // one.
        item.SetFee(Money(row, "Fee"));
        item.SetReplaceFee(Flag(row, "ReplaceFee"));
        item.SetCompensation(Money(row, "Compensation"));
        WhenSet(item, &TXMLEcItem::SetTaxPercentage, row, "TaxPercentage");
        WhenSet(item, &TXMLEcItem::SetEcItemTypeID, row, "EcItemTypeID");
        WhenSet(item, &TXMLEcItem::SetPrimaryFunction, row, "PrimaryFunction");
        WhenSet(item, &TXMLEcItem::SetPrimFuncPara, row, "PrimFuncPara");
        WhenSet(item, &TXMLEcItem::SetSecondaryFunction, row, "SecondaryFunction");
        WhenSet(item, &TXMLEcItem::SetSecFuncPara, row, "SecFuncPara");
        WhenSet(item, &TXMLEcItem::SetSubEcItemTypeID, row, "SubEcItemTypeID");
        // An inactive item stays in the file with its flag, so an article that lists it still
        // finds it there.
        item.SetActive(Flag(row, "Active"));
        WhenSet(item, &TXMLEcItem::SetUnits, row, "Units");
        WriteItemExtend(item, row);
        WriteCodes(item.EcItemCode(), Call(codes::GetEcItemCodeValues, itemId));
    }

    // The server keeps an item's extension in the item's row: written when it holds any of it.
    static void WriteItemExtend(TXMLEcItem& item, const DataSet& row)
    {
        // This list decides whether an extension is written at all, so it has to name every field
        // set below. A field added only to the setters would be lost for an item in which it is
        // the only one filled.
        static const char* const kExtendFields[] = {"CompLevel", "Ackumulate", "ExternalCode", "DefaultAccount",
                                                    "ExtFilterValue"};
        if (std::none_of(std::begin(kExtendFields), std::end(kExtendFields),
                         [&row](const char* field) { return HasValue(row, field); }))
            return;
        // Asked for only after the check, so an item without any of these values returns before
        // the extension is touched.
        TXMLEcItemExtend extend = item.EcItemExtend();
        WhenSet(extend, &TXMLEcItemExtend::SetCompLevel, row, "CompLevel");
        WhenSet(extend, &TXMLEcItemExtend::SetAckumulate, row, "Ackumulate");
        WhenSet(extend, &TXMLEcItemExtend::SetExternalCode, row, "ExternalCode");
        WhenSet(extend, &TXMLEcItemExtend::SetDefaultAccount, row, "DefaultAccount");
        WhenSet(extend, &TXMLEcItemExtend::SetExtFilterValue, row, "ExtFilterValue");
    }

    void WriteEcArticles()
    {
        const FacadeDataSet rows = Call(admin::GetEcArticles, m_ecModuleId);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            ShowRow("EcArticle", rows);
            TXMLEcArticle article = m_element.EcArticle().Add();
            const int articleId = Integer(*rows, "EcArticleID");
            article.SetTag(TagOf(*rows));
            // Categories and structure articles point to articles by this id.
            article.SetEcArticleID(articleId);
            article.SetName(FieldText(*rows, "Name"));
            WhenSet(article, &TXMLEcArticle::SetAccount, *rows, "Account");
            WhenSet(article, &TXMLEcArticle::SetTaxPercentage, *rows, "TaxPercentage");
            article.SetActive(Flag(*rows, "Active"));
            WhenSet(article, &TXMLEcArticle::SetShortName, *rows, "ShortName");
            WhenSet(article, &TXMLEcArticle::SetPayingPart, *rows, "PayingPart");
            // Two different things with similar names: this is the single code in the article's
            // own row, while EcArticleCode() on the next line is the list of code values with
            // their code systems.
            WhenSet(article, &TXMLEcArticle::SetEcArtCode, *rows, "EcArticleCode");
            WriteCodes(article.EcArticleCode(), Call(codes::GetEcArticleCodeValues, articleId));
            const FacadeDataSet items = Call(admin::GetEcArticleItems, articleId);
            // Items are given by id alone, since WriteEcItems has written them in full; an article
            // of three items gets three ids.
            for (items->First(); !items->Eof(); items->Next())
                article.EcItemID().Add(Integer(*items, "EcItemID"));
        }
    }

    void WriteEcStructureArticles()
    {
        const FacadeDataSet rows = Call(admin::GetEcStructureArticles, m_ecModuleId);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            ShowRow("EcStructureArticle", rows);
            TXMLEcStructureArticle structure = m_element.EcStructureArticle().Add();
            const int structureId = Integer(*rows, "EcStructureArticleID");
            structure.SetTag(TagOf(*rows));
            structure.SetEcStructureArticleID(structureId);
            structure.SetName(FieldText(*rows, "Name"));
            const FacadeDataSet parts = Call(admin::GetStructureArticleArticles, structureId);
            for (parts->First(); !parts->Eof(); parts->Next()) {
                // A part is a paying part and the id of an article; the article itself is found
                // among the EcArticle elements.
                TXMLEcStructArtDef part = structure.EcStructArtDef().Add();
                part.SetPayingPart(Integer(*parts, "PayingPart"));
                part.SetEcArticleID(Integer(*parts, "EcArticleID"));
            }
        }
    }

    void WriteEcCategories()
    {
        const FacadeDataSet rows = Call(admin::GetEcCategories, m_ecModuleId);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            ShowRow("EcCategory", rows);
            // Only active categories are written, so the element carries no flag for it.
            if (!Flag(*rows, "Active"))
                continue;
            TXMLEcCategory category = m_element.EcCategory().Add();
            const int categoryId = Integer(*rows, "EcCategoryID");
            category.SetTag(TagOf(*rows));
            category.SetEcCategoryID(categoryId);
            category.SetName(FieldText(*rows, "Name"));
            // Plain articles and structure articles go into two separate id lists, each filled by
            // a call of its own. A category without either is still written, with its name and
            // tag.
            const FacadeDataSet articles = Call(admin::GetEcCategoryArticles, categoryId);
            for (articles->First(); !articles->Eof(); articles->Next())
                category.EcArticleID().Add(Integer(*articles, "EcArticleID"));
            const FacadeDataSet structures = Call(admin::GetEcCategoryStructureArticles, categoryId);
            for (structures->First(); !structures->Eof(); structures->Next())
                category.EcStructureArticleID().Add(Integer(*structures, "EcStructureArticleID"));
        }
    }

    void WriteEcModuleCodeSys()
    {
        const FacadeDataSet rows = Call(codes::GetEcModuleCodeSystems, m_ecModuleId);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            ShowRow("EcModuleCodeSys", rows);
            TXMLEcModuleCodeSys codeSystem = m_element.EcModuleCodeSys().Add();
            m_terms.WriteTerm(codeSystem.Term(), Integer(*rows, "TermID"));
            // The codes are set as they are, empty ones included, so each code system element
            // carries the whole set.
            codeSystem.SetEcUnitCode(FieldText(*rows, "EcUnitCode"));
            codeSystem.SetEcOwnerCode(FieldText(*rows, "EcOwnerCode"));
            codeSystem.SetEcCashRegCode(FieldText(*rows, "EcCashRegCode"));
            codeSystem.SetEcItemCode(FieldText(*rows, "EcItemCode"));
            codeSystem.SetEcPaymentTypeCode(FieldText(*rows, "EcPaymentTypeCode"));
            codeSystem.SetEcQorUnitCode(FieldText(*rows, "EcQorUnitCode"));
            codeSystem.SetEcArticleCode(FieldText(*rows, "EcArticleCode"));
        }
    }

    // The printout definition a row names, when it names one.
    void WriteLinkedReportDef(TXMLRegReportDef element, const DataSet& row) const
    {
        // Printout definitions belong to another facade, so a remote of its own is opened for each
        // one. The caller must make sure that ReportDefID is set, because it is read here without
        // a check. The definition itself goes into the file and its id is not passed on by this
        // method.
        const FacadeDataSet definition = CoAdminReport::CreateRemote(m_form.ServerName())
                                             .Call(m_form.SessionTicket(), AdminReportFacade::GetReportDef,
                                                   Integer(row, "ReportDefID"));
        definition->First();
        WriteReportDef(element, *definition);
    }

    void WriteEcPaymentTypes()
    {
        const FacadeDataSet rows = Call(admin::GetPaymentTypes, m_ecModuleId, 0);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            ShowRow("EcPaymentType", rows);
            TXMLEcPaymentType paymentType = m_element.EcPaymentType().Add();
            paymentType.SetTag(TagOf(*rows));
            paymentType.SetName(FieldText(*rows, "Name"));
            paymentType.SetType(Integer(*rows, "Type"));
            // Checked here because WriteLinkedReportDef expects a row that names a definition;
            // other payment types go without one.
            if (HasValue(*rows, "ReportDefID"))
                WriteLinkedReportDef(paymentType.RegReportDef(), *rows);
            // The payment type's own id serves only to fetch its codes and is not written to the
            // element.
            WriteCodes(paymentType.EcPaymentTypeCode(), Call(codes::GetPaymentTypeCodeValues, Integer(*rows, "EcPaymentTypeID")));
        }
    }

    void WriteEcReports()
    {
        // The report list comes from the report facade and therefore does not go through Call,
        // whose remote belongs to the economy admin class.
        const FacadeDataSet rows = TRemoteFacade(kEcReportClass, m_form.ServerName())
                                       .Call(m_form.SessionTicket(), EcReportFacade::GetEcReportList, m_ecModuleId);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            ShowRow("EcReport", rows);
            if (!Flag(*rows, "Active"))
                continue;
            regexchange::TXMLEcReport report = m_element.EcReport().Add();
            report.SetTag(TagOf(*rows));
            report.SetName(FieldText(*rows, "Name"));
            WhenSet(report, &regexchange::TXMLEcReport::SetType, *rows, "Type");
            // The row's definition text becomes UTF-8 bytes. It is separate from the printout
            // definition below, which is added only when the row names one by ReportDefID.
            report.SetReportDef(FieldText(*rows, "ReportDef").toUtf8());
            if (HasValue(*rows, "ReportDefID"))
                WriteLinkedReportDef(report.RegReportDef(), *rows);
        }
    }

    void WriteEcFileExports()
    {
        const FacadeDataSet rows = Call(EcFileExportFacade::GetEcFileExports, m_ecModuleId);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            ShowRow("EcFileExport", rows);
            if (!Flag(*rows, "Active"))
                continue;
            // The list serves to find the active exports; the values written come from the single
            // record read here.
            const FacadeDataSet fileExport = Call(EcFileExportFacade::GetEcFileExport, Integer(*rows, "EcFileExportID"));
            fileExport->First();
            const QString pluginReportId = FieldText(*fileExport, "PluginReportID");
            // QUuid::fromString gives the null id for text it cannot read, "abc" for example, and
            // also for an id of zeros, so both throw. The check stands before Add, so no element
            // without its plugin report is begun.
            if (QUuid::fromString(pluginReportId).isNull())
                throw Exception(QStringLiteral("'%1' is not a valid GUID").arg(pluginReportId));
            TXMLEcFileExport element = m_element.EcFileExport().Add();
            // The plugin report is written inside the file export's element, so the two travel
            // together.
            WritePluginReport(m_form, element.RegPluginReport(), pluginReportId);
            element.SetDescription(FieldText(*fileExport, "Description"));
            // These settings are text on the server and become UTF-8 bytes, while the module's own
            // settings are bytes from the start.
            if (const QString settings = FieldText(*fileExport, "Settings"); !settings.isEmpty())
                element.SetSettings(settings.toUtf8());
        }
    }

    void WriteEcContracts()
    {
        const FacadeDataSet rows = Call(EcAgreementFacade::GetEcContracts, m_ecModuleId);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            ShowRow("EcContract", rows);
            if (!Flag(*rows, "Active"))
                continue;
            TXMLEcContract contract = m_element.EcContract().Add();
            // Contracts are written without a tag; units refer to them by this id.
            contract.SetEcContractID(Integer(*rows, "EcContractID"));
            contract.SetName(FieldText(*rows, "Name"));
            WhenSet(contract, &TXMLEcContract::SetAgreementID, *rows, "AgreementID");
            WhenText(contract, &TXMLEcContract::SetAgreementCode, *rows, "AgreementCode");
            WhenSet(contract, &TXMLEcContract::SetReimbursementLimit1, *rows, "ReimbursementLimit1");
            WhenSet(contract, &TXMLEcContract::SetReimbursementLimit2, *rows, "ReimbursementLimit2");
            WhenText(contract, &TXMLEcContract::SetSettings, *rows, "Settings");
            WhenSet(contract, &TXMLEcContract::SetStartMonth, *rows, "StartMonth");
            WhenSet(contract, &TXMLEcContract::SetInitialReimbursement, *rows, "InitialReimbursement");
            contract.SetManualLevelShift(Flag(*rows, "ManualLevelShift"));
            WhenSet(contract, &TXMLEcContract::SetResetYear, *rows, "ResetYear");
        }
    }

    void WriteEcUnits()
    {
        const FacadeDataSet rows = Call(admin::GetEcUnits, m_ecModuleId);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            ShowRow("EcUnit", rows);
            if (!Flag(*rows, "Active"))
                continue;
            TXMLEcUnit unit = m_element.EcUnit().Add();
            const int unitId = Integer(*rows, "EcUnitID");
            unit.SetEcUnitID(unitId);
            unit.SetName(FieldText(*rows, "Name"));
            // A unit's contract is not read from its row but asked for in a call for each active
            // unit. An answer of 0 is taken as no contract and leaves the id out.
            if (const int contractId = Call(EcAgreementFacade::GetEcUnitContract, unitId); contractId != 0)
                unit.SetEcContractID(contractId);
            // Category, filter value and price level are optional; a unit without them is written
            // with the remaining values.
            WhenSet(unit, &TXMLEcUnit::SetEcCategoryID, *rows, "EcCategoryID");
            WhenSet(unit, &TXMLEcUnit::SetExtFilterValue, *rows, "ExtFilterValue");
            WhenSet(unit, &TXMLEcUnit::SetEcPriceLevelID, *rows, "EcPriceLevelID");
            // The codes are asked for by unit and module together, unlike those of items and
            // articles, which need only their own id.
            WriteCodes(unit.EcUnitCode(), Call(codes::GetEcUnitCodeValues, unitId, m_ecModuleId));
        }
    }

    void WriteEcFeeCalculates()
    {
        const FacadeDataSet rows = Call(EcProfileFacade::GetEcFeeCalculates, m_ecModuleId);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            ShowRow("EcFeeCalculate", rows);
            if (!Flag(*rows, "Active"))
                continue;
            TXMLEcFeeCalculate fee = m_element.EcFeeCalculate().Add();
            fee.SetTag(TagOf(*rows));
            fee.SetEcFeeCalculateID(Integer(*rows, "EcFeeCalculateID"));
            fee.SetName(FieldText(*rows, "Name"));
            // The expression is always written, even when empty, while its variable and the VAT
            // appear only when they are set.
            fee.SetExpr(FieldText(*rows, "Expr"));
            WhenSet(fee, &TXMLEcFeeCalculate::SetExprVar, *rows, "ExprVar");
            WhenSet(fee, &TXMLEcFeeCalculate::SetVAT, *rows, "VAT");
            fee.SetFeeIncludesVat(Flag(*rows, "FeeIncludesVat"));
            WhenSet(fee, &TXMLEcFeeCalculate::SetIndicator, *rows, "Indicator");
            // True for every row that gets this far, since inactive ones were skipped above.
            fee.SetActive(Flag(*rows, "Active"));
            fee.SetSortOrder(Integer(*rows, "SortOrder"));
        }
    }

    void WriteEcPriceLevels()
    {
        const FacadeDataSet rows = Call(admin::GetEcPriceLevels, m_ecModuleId);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            ShowRow("EcPriceLevel", rows);
            // The list supplies only the id, and the full record is read for each level. Nothing
            // is skipped here: an inactive price level is written with its flag, so a unit that
            // names it still finds it in the file.
            const FacadeDataSet priceLevel = Call(EcProfileFacade::GetEcPriceLevel, Integer(*rows, "EcPriceLevelID"));
            priceLevel->First();
            TXMLEcPriceLevel element = m_element.EcPriceLevel().Add();
            element.SetTag(TagOf(*priceLevel));
            element.SetEcPriceLevelID(Integer(*priceLevel, "EcPriceLevelID"));
            element.SetName(FieldText(*priceLevel, "Name"));
            element.SetCompUnitPrice(Money(*priceLevel, "CompUnitPrice"));
            element.SetActive(Flag(*priceLevel, "Active"));
        }
    }

    void WriteEcSummationTypes()
    {
        const FacadeDataSet rows = Call(EcProfileFacade::GetEcSummationTypes, m_ecModuleId);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            ShowRow("Summation types", rows);
            if (!Flag(*rows, "Active"))
                continue;
            TXMLEcSummationType summation = m_element.EcSummationType().Add();
            summation.SetTag(TagOf(*rows));
            summation.SetEcSummationTypeID(Integer(*rows, "EcSummationTypeID"));
            summation.SetName(FieldText(*rows, "Name"));
            WhenSet(summation, &TXMLEcSummationType::SetDescription, *rows, "Description");
            // A constant is enough here, as only active rows pass the check above.
            summation.SetActive(true);
            WhenSet(summation, &TXMLEcSummationType::SetMode, *rows, "Mode");
        }
    }

    TFormRegExport& m_form;
    int m_ecModuleId;
    TXMLRegEcModule m_element;
    // Bound to the economy admin class on the form's server for the writer's whole life; report
    // data is read through other remotes.
    TRemoteFacade m_remote;
    // One term writer serves all the parts that write code systems.
    TTermWriter m_terms;
    // Filled by WriteModule and read once more by WriteModuleItemTypes; it holds no module row
    // before that.
    FacadeDataSet m_module;
};

} // namespace

void TEcModuleExport::Write(TFormRegExport& form, TXMLData data) const
{
    // The writer is a temporary that lives for this one statement, which matches its single Run.
    TEcModuleWriter(form, m_ecModuleId, data.RegEcModule().Add()).Run();
}

void TFormRegExport::ExportEcModule(int ecModuleId)
{
    Export(TEcModuleExport(ecModuleId));
}

} // namespace qor
