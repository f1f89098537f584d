/*
 * Builds an XML update document for an economy application by leading the user through a settings
 * page and a run of register pages, then saves it to a file. One exporter object serves one run,
 * starting from a new document or a loaded one, and the pages write into the same module element.
 * Writing a row also collects the keys of the records it refers to, and later pages mark those as
 * required. The page order therefore matters: categories and reports come before articles,
 * articles before items, items before item types, and code systems after the registers that use
 * them.
 */
#include "EcUpdateExport.h"

#include "AdminReportFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "EcAdminFacade.h"
#include "EcCodeSystemFacade.h"
#include "EcProfileFacade.h"
#include "EcReportFacade.h"
#include "EcUpdatePages.h"
#include "EcUpdateReportKeys.h"
#include "EconomyCoClasses.h"
#include "EconomyNodes.h"
#include "Error.h"
#include "MessageDialogs.h"
#include "RegExport.h"
#include "TermWriters.h"

#include <QCheckBox>
#include <algorithm>
#include <QCoreApplication>
#include <QFile>
#include <QSet>

namespace qor {

namespace admin = EcAdminFacade;
namespace codes = EcCodeSystemFacade;
namespace profiles = EcProfileFacade;
namespace reports = EcReportFacade;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("ExportEcUpdate", text);
}

const Field& Column(const DataSet& row, const char* field)
{
    return row.FieldByName(QLatin1String(field));
}

// A value the row holds: not null, and for text not empty.
bool IsSet(const DataSet& row, const char* field)
{
    // Looks the column up with FindField, so a column the row lacks counts as not set. A number 0
    // or a false boolean does count as set; only null and empty text do not.
    const Field* column = row.FindField(QLatin1String(field));
    if (!column || column->IsNull())
        return false;
    const FieldType type = column->DataType();
    return (type != FieldType::String && type != FieldType::Memo) || !column->AsString().isEmpty();
}

QString Text(const DataSet& row, const char* field)
{
    return Column(row, field).AsString();
}

int Integer(const DataSet& row, const char* field)
{
    return Column(row, field).AsInteger();
}

// The raw currency value counts ten-thousandths: 125000 becomes 12.5.
double Money(const DataSet& row, const char* field)
{
    return double(Column(row, field).AsCurrencyRaw()) / 10000.0;
}

// A key joins its set once; 0 never does.
void AddKey(QList<int>& keys, int key)
{
    if (key != 0 && !keys.contains(key))
        keys.append(key);
}

// The text of the element's descendant along the path of names; empty when one is missing.
QString PathText(XmlNode element, const QStringList& path)
{
    // The node is a copy that steps one level down for each name, so the caller's node stays where
    // it was. For Term, TermName it ends on the TermName inside the Term.
    for (const QString& name : path) {
        element = element.FirstChildElement(name);
        if (element.IsNull())
            return {};
    }
    return element.Text();
}

class TEcUpdateExport {
public:
    // The node is kept by reference and must outlive the exporter. The form is never shown here;
    // it carries the server name and ticket that the term writer needs.
    TEcUpdateExport(const TEcModuleItem& node, bool isNew)
        : m_node(node), m_isNew(isNew), m_admin(CoEcAdmin::CreateRemote(node.GetServerName())), m_ticket(node.GetSessionTicket())
    {
        m_termForm.SetServerName(node.GetServerName());
        m_termForm.SetSessionTicket(m_ticket);
    }

    // Each page returns the number of the page to show next. The loop ends when that number leaves
    // the range 1 to kEcUpdatePages; a negative one ends the run without saving, any other leads
    // to the save.
    void Run()
    {
        if (!StartDocument())
            return;
        // Read once before the first page, since WriteSettings takes its values from this row.
        m_moduleRow = Call(admin::GetEcModule, m_node.EcModuleID());
        m_moduleRow->First();
        // Only a new document gets its tag here; a loaded one keeps the tag it came with.
        if (m_isNew)
            m_module.SetTag(Text(*m_moduleRow, "Tag"));
        int page = 1;
        while (page >= 1 && page <= kEcUpdatePages)
            page = page == 1 ? SettingsPage() : RegisterPage(page);
        if (page >= 0)
            SaveEcUpdate(m_document);
    }

private:
    // The type_identity_t parameters take no part in deduction, so the operation alone fixes the
    // types and the values convert to them. The admin, profile and code system operations go
    // through here; the report operations use facades of their own.
    template <typename R, typename... A>
    R Call(const FacadeOp<R(A...)>& operation, const std::type_identity_t<A>&... values) const
    {
        return m_admin.Call(m_ticket, operation, values...);
    }

    // Returns false only when the user picks no file, and Run then ends with nothing saved. The
    // document is assigned before the module, because the module element belongs to it.
    bool StartDocument()
    {
        if (m_isNew) {
            m_document = NewQorData();
            m_module = m_document.Data().RegEcModule().Add();
            m_hadSettings = true;
            return true;
        }
        const QStringList chosen = Dialogs().ChooseFiles(FileRequest{FileRequest::Kind::Open});
        if (chosen.isEmpty())
            return false;
        m_document = LoadQorData(chosen.first());
        TXMLRegEcModuleList modules = m_document.Data().RegEcModule();
        // Checked before the first element is taken. Of several applications in one file, only the
        // first is updated.
        if (modules.Count() == 0)
            throw Exception(Translated("The file holds no economy application."));
        m_module = modules.Items(0);
        m_hadSettings = m_module.HasChild(QStringLiteral("Settings"));
        return true;
    }

    int SettingsPage()
    {
        TFormExportEcModuleSettings form;
        // A new document starts ticked and can be unticked. A loaded one that has settings is
        // ticked and locked; one without starts unticked and can be ticked.
        form.CheckBoxExportSettings->setChecked(m_hadSettings);
        form.CheckBoxExportSettings->setEnabled(m_isNew || !m_hadSettings);
        m_lastPage = 1;
        const int result = form.ShowPage();
        // The settings are written only when the user goes forward or finishes; the other results
        // leave the module element alone.
        if ((result == prNext || result == prFinish) && form.CheckBoxExportSettings->isChecked())
            WriteSettings();
        return EcUpdatePageAfter(1, result);
    }

    void WriteSettings()
    {
        const DataSet& row = *m_moduleRow;
        m_module.SetName(Text(row, "Name"));
        if (IsSet(row, "Settings"))
            m_module.SetSettings(Text(row, "Settings").toUtf8());
        // Both item types named by the settings also join the required item types, so page 8 marks
        // them. If the settings are not written, they are not collected here.
        for (const char* field : {"EcItemTypeID", "StatusEcItemTypeID"}) {
            if (!IsSet(row, field))
                continue;
            // Wrapped so that the characters are compared; comparing the bare pointers would test
            // addresses.
            if (QLatin1String(field) == QLatin1String("EcItemTypeID"))
                m_module.SetEcItemTypeID(Integer(row, field));
            else
                m_module.SetStatusEcItemTypeID(Integer(row, field));
            AddKey(m_itemTypes, Integer(row, field));
        }
    }

    // What a register page needs to know. The path finds a row's key inside an element of the file
    // and keyField finds the same key in the listed row, so the two must name the same value. The
    // set, if there is one, is filled by earlier pages.
    struct TPage {
        const char* element;
        QStringList preCheckPath;
        const char* keyField;
        bool integerKey;
        bool activeOnly;
        QList<int>* required;
        FacadeDataSet (TEcUpdateExport::*list)();
        void (TEcUpdateExport::*write)(const DataSet& row);
    };

    // The entry points at the exporter's own key sets rather than copying them, so a page sees the
    // keys collected up to the moment it is built.
    TPage PageOf(int page)
    {
        switch (page) {
        case 2:
            return {"EcCategory",
                    {QStringLiteral("EcCategoryID")},
                    "EcCategoryID",
                    true,
                    true,
                    nullptr,
                    &TEcUpdateExport::Categories,
                    &TEcUpdateExport::WriteCategory};
        // Reports are matched by their tag as text, not by a number, so upper and lower case and
        // spaces count in the comparison.
        case 3:
            return {"EcReport",
                    {QStringLiteral("Tag")},
                    "Tag",
                    false,
                    true,
                    nullptr,
                    &TEcUpdateExport::Reports,
                    &TEcUpdateExport::WriteReport};
        case 4:
            return {"EcPaymentType",
                    {QStringLiteral("Tag")},
                    "Tag",
                    false,
                    true,
                    nullptr,
                    &TEcUpdateExport::PaymentTypes,
                    &TEcUpdateExport::WritePaymentType};
        // The first page with required rows; its keys come from the categories written on page 2.
        // Inactive rows are listed too.
        case 5:
            return {"EcStructureArticle",
                    {QStringLiteral("EcStructureArticleID")},
                    "EcStructureArticleID",
                    true,
                    false,
                    &m_structureArticles,
                    &TEcUpdateExport::StructureArticles,
                    &TEcUpdateExport::WriteStructureArticle};
        // The required keys come from categories, reports and combined articles, that is from
        // pages 2, 3 and 5.
        case 6:
            return {"EcArticle",
                    {QStringLiteral("EcArticleID")},
                    "EcArticleID",
                    true,
                    true,
                    &m_articles,
                    &TEcUpdateExport::Articles,
                    &TEcUpdateExport::WriteArticle};
        // The required keys come from report definitions and from the articles written on page 6.
        case 7:
            return {"EcItem",
                    {QStringLiteral("EcItemID")},
                    "EcItemID",
                    true,
                    false,
                    &m_items,
                    &TEcUpdateExport::Items,
                    &TEcUpdateExport::WriteItem};
        // The required keys come from the settings and from the items written on page 7, including
        // their sub item types.
        case 8:
            return {"EcItemType",
                    {QStringLiteral("EcItemTypeID")},
                    "EcItemTypeID",
                    true,
                    false,
                    &m_itemTypes,
                    &TEcUpdateExport::ItemTypes,
                    &TEcUpdateExport::WriteItemType};
        case 9:
            return {"EcFeeCalculate",
                    {QStringLiteral("EcFeeCalculateID")},
                    "EcFeeCalculateID",
                    true,
                    true,
                    nullptr,
                    &TEcUpdateExport::FeeCalculates,
                    &TEcUpdateExport::WriteFeeCalculate};
        case 10:
            return {"EcPriceLevel",
                    {QStringLiteral("EcPriceLevelID")},
                    "EcPriceLevelID",
                    true,
                    true,
                    nullptr,
                    &TEcUpdateExport::PriceLevels,
                    &TEcUpdateExport::WritePriceLevel};
        // The file's key lies two levels down, in the name of the term. The required keys come
        // from payment types, articles, items and item types, which is why this page follows them
        // all.
        case 11:
            return {"EcModuleCodeSys",
                    {QStringLiteral("Term"), QStringLiteral("TermName")},
                    "TermName",
                    false,
                    false,
                    &m_codeSystems,
                    &TEcUpdateExport::CodeSystems,
                    &TEcUpdateExport::WriteCodeSystem};
        // Also takes any number not listed above, so a new page needs its own case before this
        // one.
        default:
            return {"EcSummationType",
                    {QStringLiteral("EcSummationTypeID")},
                    "EcSummationTypeID",
                    true,
                    true,
                    nullptr,
                    &TEcUpdateExport::SummationTypes,
                    &TEcUpdateExport::WriteSummationType};
        }
    }

    // Brings number keys to one spelling so that the file and the list can be compared as text: "
    // 012 " becomes "12". Text that is no number becomes "0"; text keys pass unchanged.
    static QString KeyText(const QString& text, bool integerKey)
    {
        return integerKey ? QString::number(text.trimmed().toInt()) : text;
    }

    // The keys of the register's elements the module element holds, then those elements gone.
    QSet<QString> TakeElements(const TPage& page)
    {
        QSet<QString> keys;
        for (const XmlNode& child : m_module.Node().ChildElements(QLatin1String(page.element))) {
            // An element without a key still leaves one in the set: "0" on a page with number
            // keys, the empty text on the others.
            keys.insert(KeyText(PathText(child, page.preCheckPath), page.integerKey));
            m_module.Node().RemoveChild(child);
        }
        return keys;
    }

    // The row's key in the page's referenced-key set (the code systems' by their TermID).
    bool IsRequired(const TPage& page, const DataSet& row) const
    {
        if (!page.required)
            return false;
        // Code systems are shown and matched by name but referred to by TermID, so the page's own
        // keyField cannot be used against this set.
        const char* field = page.required == &m_codeSystems ? "TermID" : page.keyField;
        return page.required->contains(Integer(row, field));
    }

    int RegisterPage(int number)
    {
        TEcWaitCursor wait;
        // The page shown before is kept before it is overwritten, because a page with no rows
        // passes both numbers on to choose where to go. Coming from 4 to an empty page 5 passes 5
        // and 4; coming back from 6 passes 5 and 6.
        const int previous = m_lastPage;
        m_lastPage = number;
        const TPage page = PageOf(number);
        const FacadeDataSet list = (this->*page.list)();
        std::unique_ptr<TFormEcUpdateGridPage> form = NewEcUpdatePage(number);
        DataSet& grid = form->ADODataSet1();
        CopyDataSetStructure(*list, grid);
        // The two flags exist only in the grid. The copy loop below runs over the list's own
        // fields and so does not touch them.
        grid.AddFieldDef({kEcUpdateChecked, FieldType::Boolean});
        grid.AddFieldDef({kEcUpdateRequired, FieldType::Boolean});
        // Taking the elements out first keeps them from appearing twice when the ticked rows are
        // written. It also serves a second visit in the same run: what the first visit wrote comes
        // out again and its keys tick the rows.
        const QSet<QString> loaded = TakeElements(page);
        for (list->First(); !list->Eof(); list->Next()) {
            // A row left out here can be neither ticked nor written, even if the loaded file held
            // it.
            if (page.activeOnly && !Column(*list, "Active").AsBoolean())
                continue;
            grid.Append();
            for (const FieldDef& def : list->FieldDefs())
                grid.FieldByName(def.name).SetValue(list->FieldByName(def.name).Value());
            const bool required = IsRequired(page, *list);
            grid.FieldByName(kEcUpdateRequired).SetAsBoolean(required);
            // A row starts ticked when something already written refers to it or when the loaded
            // document held it; other rows start unticked.
            grid.FieldByName(kEcUpdateChecked)
                .SetAsBoolean(required || loaded.contains(KeyText(Text(*list, page.keyField), page.integerKey)));
            grid.Post();
        }
        // A page without rows is not shown at all.
        if (grid.IsEmpty())
            return EcUpdatePagePassed(number, previous);
        form->BindGrid();
        // The heading of this column is not fixed: it comes from the settings of the application.
        if (number == 7)
            form->SetColumnCaption(QStringLiteral("ExtFilterValue"), m_node.Settings()->ExtFilterCaption());
        // Ended by hand before the page opens; left to its scope, it would last until the user had
        // closed the page.
        wait.End();
        const int result = form->ShowPage();
        if (result == prNext || result == prFinish)
            WriteRows(number, page, grid);
        return EcUpdatePageAfter(number, result);
    }

    // Hands the grid itself to the writer, standing on the row to write. The grid holds every
    // column of the list, which lets some writers work from it without reading the record again.
    void WriteRows(int number, const TPage& page, DataSet& grid)
    {
        TEcWaitCursor wait;
        // A required row of pages 5 to 8 is written unchecked too; a code system only while checked.
        const bool requiredWrites = number >= 5 && number <= 8;
        for (grid.First(); !grid.Eof(); grid.Next()) {
            const bool checked = grid.FieldByName(kEcUpdateChecked).AsBoolean();
            const bool required = grid.FieldByName(kEcUpdateRequired).AsBoolean();
            if (checked || (requiredWrites && required))
                (this->*page.write)(grid);
        }
    }

    // The lists of the pages.
    FacadeDataSet Categories() { return Call(admin::GetEcCategories, m_node.EcModuleID()); }
    FacadeDataSet Reports()
    {
        return CoEcReport::CreateRemote(m_node.GetServerName()).Call(m_ticket, reports::GetEcReportList, m_node.EcModuleID());
    }
    // Every payment item of the application (the server's kind 0).
    FacadeDataSet PaymentTypes() { return Call(admin::GetPaymentTypes, m_node.EcModuleID(), 0); }
    FacadeDataSet StructureArticles() { return Call(admin::GetEcStructureArticles, m_node.EcModuleID()); }
    FacadeDataSet Articles() { return Call(admin::GetEcArticles, m_node.EcModuleID()); }
    FacadeDataSet ItemTypes() { return Call(admin::GetEcItemTypes, m_node.EcModuleID()); }
    FacadeDataSet FeeCalculates() { return Call(profiles::GetEcFeeCalculates, m_node.EcModuleID()); }
    FacadeDataSet PriceLevels() { return Call(admin::GetEcPriceLevels, m_node.EcModuleID()); }
    FacadeDataSet CodeSystems() { return Call(codes::GetEcModuleCodeSystems, m_node.EcModuleID()); }
    FacadeDataSet SummationTypes() { return Call(profiles::GetEcSummationTypes, m_node.EcModuleID()); }

    // The items of every item type, in the item types' order, each with its type's name.
    FacadeDataSet Items()
    {
        // The answer for type 0 serves as the container: it brings the columns of an item, and the
        // rows of each real type are appended to it.
        FacadeDataSet items = Call(admin::GetEcItemsOfType, 0);
        items->AddFieldDef(TextField50(QStringLiteral("EcItemTypeName")));
        const FacadeDataSet types = ItemTypes();
        for (types->First(); !types->Eof(); types->Next()) {
            const FacadeDataSet ofType = Call(admin::GetEcItemsOfType, Integer(*types, "EcItemTypeID"));
            for (ofType->First(); !ofType->Eof(); ofType->Next()) {
                items->Append();
                for (const FieldDef& def : ofType->FieldDefs())
                    items->FieldByName(def.name).SetValue(ofType->FieldByName(def.name).Value());
                // Cut to the 50 characters the added field is declared with.
                items->FieldByName(QStringLiteral("EcItemTypeName")).SetAsString(Text(*types, "Name").left(50));
                items->Post();
            }
        }
        return items;
    }

    // The one row of the record of the key.
    FacadeDataSet Record(const FacadeOp<FacadeDataSet(int)>& operation, int key) const
    {
        FacadeDataSet row = Call(operation, key);
        row->First();
        return row;
    }

    static FieldDef TextField50(const QString& name) { return {name, FieldType::String, 50}; }

    // The code system's term, empty for one that is gone or inactive.
    void WriteTerm(TXMLTerm term, int termId) { TTermWriter(m_termForm).WriteTerm(term, termId); }

    // Writes one element per code value, with the value and the term of its code system. Each code
    // system also joins the required ones, so page 11 marks it.
    void WriteCodes(TXMLList<TXMLEcCode> list, const FacadeDataSet& values)
    {
        for (values->First(); !values->Eof(); values->Next()) {
            TXMLEcCode code = list.Add();
            code.SetCodeValue(Text(*values, "CodeValue"));
            WriteTerm(code.Term(), Integer(*values, "CodeSysID"));
            AddKey(m_codeSystems, Integer(*values, "CodeSysID"));
        }
    }

    void WriteReportDef(TXMLRegReportDef element, int reportDefId)
    {
        // Report definitions belong to a facade of their own, so this cannot go through Call.
        const FacadeDataSet row =
            CoAdminReport::CreateRemote(m_node.GetServerName()).Call(m_ticket, AdminReportFacade::GetReportDef, reportDefId);
        row->First();
        element.SetReportName(Text(*row, "ReportName"));
        element.SetName(Text(*row, "Name"));
        // Passed on as bytes, with no conversion to text on the way.
        element.SetTemplate(Column(*row, "Template").AsBytes());
    }

    // Stricter than IsSet alone: an id of 0 is set but stands for no report definition, and
    // neither does a negative one.
    static bool HasReportDef(const DataSet& row) { return IsSet(row, "ReportDefID") && Integer(row, "ReportDefID") > 0; }

    // The listed row supplies only the id; the values come from the full record. The linked
    // articles and combined articles are written as ids only, so their keys are collected to mark
    // the full records on pages 6 and 5.
    void WriteCategory(const DataSet& listed)
    {
        const int id = Integer(listed, "EcCategoryID");
        const FacadeDataSet row = Record(admin::GetEcCategory, id);
        TXMLEcCategory element = m_module.EcCategory().Add();
        element.SetTag(Text(*row, "Tag"));
        element.SetEcCategoryID(id);
        element.SetName(Text(*row, "Name"));
        const FacadeDataSet articles = Call(admin::GetEcCategoryArticles, id);
        for (articles->First(); !articles->Eof(); articles->Next()) {
            element.EcArticleID().Add(Integer(*articles, "EcArticleID"));
            AddKey(m_articles, Integer(*articles, "EcArticleID"));
        }
        // Each linked combined article once.
        const FacadeDataSet structures = Call(admin::GetEcCategoryStructureArticles, id);
        for (structures->First(); !structures->Eof(); structures->Next()) {
            element.EcStructureArticleID().Add(Integer(*structures, "EcStructureArticleID"));
            AddKey(m_structureArticles, Integer(*structures, "EcStructureArticleID"));
        }
    }

    // A report names its articles and items only inside its definition, so they are taken from
    // there. The articles are marked on page 6 and the items on page 7.
    void AddReportKeys(const QByteArray& definition)
    {
        const TEcReportKeys keys = EcReportKeys(definition);
        for (const int article : keys.articles)
            AddKey(m_articles, article);
        for (const int item : keys.items)
            AddKey(m_items, item);
    }

    // The page matches reports by tag, but the record is fetched by EcReportID, which the listed
    // row must therefore hold.
    void WriteReport(const DataSet& listed)
    {
        const FacadeDataSet row = CoEcReport::CreateRemote(m_node.GetServerName())
                                      .Call(m_ticket, reports::GetEcReportRecord, Integer(listed, "EcReportID"));
        row->First();
        regexchange::TXMLEcReport element = m_module.EcReport().Add();
        element.SetTag(Text(*row, "Tag"));
        element.SetName(Text(*row, "Name"));
        if (IsSet(*row, "Type"))
            element.SetType(Integer(*row, "Type"));
        // The same bytes are stored and searched for keys, so the collected keys match the
        // definition that is written.
        const QByteArray definition = Text(*row, "ReportDef").toUtf8();
        element.SetReportDef(definition);
        AddReportKeys(definition);
        if (HasReportDef(*row))
            WriteReportDef(element.RegReportDef(), Integer(*row, "ReportDefID"));
    }

    // Works from the grid row alone. Only the code values and a report definition, if there is
    // one, are fetched from the server.
    void WritePaymentType(const DataSet& row)
    {
        TXMLEcPaymentType element = m_module.EcPaymentType().Add();
        element.SetTag(Text(row, "Tag"));
        element.SetName(Text(row, "Name"));
        element.SetType(Integer(row, "Type"));
        if (HasReportDef(row))
            WriteReportDef(element.RegReportDef(), Integer(row, "ReportDefID"));
        WriteCodes(element.EcPaymentTypeCode(), Call(codes::GetPaymentTypeCodeValues, Integer(row, "EcPaymentTypeID")));
    }

    // Each member is written with its paying part and article id. The article key is collected for
    // page 6, which comes next.
    void WriteStructureArticle(const DataSet& listed)
    {
        const int id = Integer(listed, "EcStructureArticleID");
        const FacadeDataSet row = Record(admin::GetEcStructureArticle, id);
        TXMLEcStructureArticle element = m_module.EcStructureArticle().Add();
        element.SetTag(Text(*row, "Tag"));
        element.SetEcStructureArticleID(id);
        element.SetName(Text(*row, "Name"));
        const FacadeDataSet members = Call(admin::GetStructureArticleArticles, id);
        for (members->First(); !members->Eof(); members->Next()) {
            AddKey(m_articles, Integer(*members, "EcArticleID"));
            TXMLEcStructArtDef member = element.EcStructArtDef().Add();
            member.SetPayingPart(Integer(*members, "PayingPart"));
            member.SetEcArticleID(Integer(*members, "EcArticleID"));
        }
    }

    // Optional values are written only when the record holds them, so an empty account leaves no
    // element, while a tax percentage of 0 is written.
    void WriteArticle(const DataSet& listed)
    {
        const int id = Integer(listed, "EcArticleID");
        const FacadeDataSet row = Record(admin::GetEcArticle, id);
        TXMLEcArticle element = m_module.EcArticle().Add();
        element.SetTag(Text(*row, "Tag"));
        element.SetEcArticleID(id);
        element.SetName(Text(*row, "Name"));
        if (IsSet(*row, "Account"))
            element.SetAccount(Text(*row, "Account"));
        if (IsSet(*row, "TaxPercentage"))
            element.SetTaxPercentage(Column(*row, "TaxPercentage").AsFloat());
        element.SetActive(Column(*row, "Active").AsBoolean());
        if (IsSet(*row, "ShortName"))
            element.SetShortName(Text(*row, "ShortName"));
        if (IsSet(*row, "PayingPart"))
            element.SetPayingPart(Integer(*row, "PayingPart"));
        // Two different things share a name here: this column is the article's own code and goes
        // to EcArtCode, while the EcArticleCode elements below hold its values in the code
        // systems.
        if (IsSet(*row, "EcArticleCode"))
            element.SetEcArtCode(Text(*row, "EcArticleCode"));
        WriteCodes(element.EcArticleCode(), Call(codes::GetEcArticleCodeValues, id));
        // The items are written as ids only; collecting their keys marks the full records on page
        // 7.
        const FacadeDataSet items = Call(admin::GetEcArticleItems, id);
        for (items->First(); !items->Eof(); items->Next()) {
            element.EcItemID().Add(Integer(*items, "EcItemID"));
            AddKey(m_items, Integer(*items, "EcItemID"));
        }
    }

    void WriteItem(const DataSet& listed)
    {
        const int id = Integer(listed, "EcItemID");
        const FacadeDataSet row = Record(admin::GetEcItem, id);
        const DataSet& item = *row;
        // Both the type and the sub type are collected, so that page 8 marks the item types this
        // item refers to.
        AddKey(m_itemTypes, Integer(item, "EcItemTypeID"));
        if (IsSet(item, "SubEcItemTypeID"))
            AddKey(m_itemTypes, Integer(item, "SubEcItemTypeID"));
        TXMLEcItem element = m_module.EcItem().Add();
        element.SetTag(Text(item, "Tag"));
        element.SetEcItemID(id);
        element.SetName(Text(item, "Name"));
        element.SetFee(Money(item, "Fee"));
        element.SetReplaceFee(Column(item, "ReplaceFee").AsBoolean());
        element.SetCompensation(Money(item, "Compensation"));
        element.SetActive(Column(item, "Active").AsBoolean());
        if (IsSet(item, "TaxPercentage"))
            element.SetTaxPercentage(Column(item, "TaxPercentage").AsFloat());
        if (IsSet(item, "EcItemTypeID"))
            element.SetEcItemTypeID(Integer(item, "EcItemTypeID"));
        if (IsSet(item, "PrimaryFunction"))
            element.SetPrimaryFunction(Integer(item, "PrimaryFunction"));
        if (IsSet(item, "PrimFuncPara"))
            element.SetPrimFuncPara(Text(item, "PrimFuncPara"));
        if (IsSet(item, "SecondaryFunction"))
            element.SetSecondaryFunction(Integer(item, "SecondaryFunction"));
        if (IsSet(item, "SecFuncPara"))
            element.SetSecFuncPara(Text(item, "SecFuncPara"));
        if (IsSet(item, "SubEcItemTypeID"))
            element.SetSubEcItemTypeID(Integer(item, "SubEcItemTypeID"));
        // The element takes a 16-bit number, so the units must lie between -32768 and 32767.
        if (IsSet(item, "Units"))
            element.SetUnits(qint16(Integer(item, "Units")));
        // The reimbursement details are written only for an application with a main item type.
        if (m_node.MainEcItemTypeID() > 0)
            WriteItemExtend(element, item);
        WriteCodes(element.EcItemCode(), Call(codes::GetEcItemCodeValues, id));
    }

    // The server keeps an item's reimbursement details in the item's row.
    static void WriteItemExtend(TXMLEcItem& element, const DataSet& item)
    {
        const char* fields[] = {"CompLevel", "Ackumulate", "ExternalCode", "DefaultAccount", "ExtFilterValue"};
        // Leaves before the extension element is asked for, so an item with none of the five
        // values gets none. One value is enough to go on: Ackumulate counts even when false, as
        // long as it is not null.
        if (std::none_of(std::begin(fields), std::end(fields), [&item](const char* field) { return IsSet(item, field); }))
            return;
        TXMLEcItemExtend extend = element.EcItemExtend();
        if (IsSet(item, "CompLevel"))
            extend.SetCompLevel(Integer(item, "CompLevel"));
        if (IsSet(item, "Ackumulate"))
            extend.SetAckumulate(Column(item, "Ackumulate").AsBoolean());
        if (IsSet(item, "ExternalCode"))
            extend.SetExternalCode(Text(item, "ExternalCode"));
        if (IsSet(item, "DefaultAccount"))
            extend.SetDefaultAccount(Text(item, "DefaultAccount"));
        if (IsSet(item, "ExtFilterValue"))
            extend.SetExtFilterValue(Text(item, "ExtFilterValue"));
    }

    // Besides the type itself, writes the code systems it uses and whether each is mandatory.
    // Their keys are collected for page 11.
    void WriteItemType(const DataSet& listed)
    {
        const int id = Integer(listed, "EcItemTypeID");
        const FacadeDataSet row = Record(admin::GetEcItemType, id);
        TXMLEcItemType element = m_module.EcItemType().Add();
        element.SetEcItemTypeID(id);
        element.SetTag(Text(*row, "Tag"));
        element.SetName(Text(*row, "Name"));
        if (IsSet(*row, "Type"))
            element.SetType(Integer(*row, "Type"));
        element.SetActive(Column(*row, "Active").AsBoolean());
        const FacadeDataSet codeSystems = Call(codes::GetEcItemTypeCodeSystems, id);
        for (codeSystems->First(); !codeSystems->Eof(); codeSystems->Next()) {
            TXMLEcItemTypeCodeSys codeSystem = element.EcItemTypeCodeSys().Add();
            codeSystem.SetMandatory(Column(*codeSystems, "Mandatory").AsBoolean());
            WriteTerm(codeSystem.Term(), Integer(*codeSystems, "TermID"));
            AddKey(m_codeSystems, Integer(*codeSystems, "TermID"));
        }
    }

    // Refers to no other register, so no keys are collected. The expression and the VAT flag are
    // always written; the variable, the VAT rate and the indicator only when set.
    void WriteFeeCalculate(const DataSet& listed)
    {
        const int id = Integer(listed, "EcFeeCalculateID");
        const FacadeDataSet row = Record(profiles::GetEcFeeCalculate, id);
        TXMLEcFeeCalculate element = m_module.EcFeeCalculate().Add();
        element.SetTag(Text(*row, "Tag"));
        element.SetEcFeeCalculateID(id);
        element.SetName(Text(*row, "Name"));
        element.SetExpr(Text(*row, "Expr"));
        element.SetFeeIncludesVat(Column(*row, "FeeIncludesVat").AsBoolean());
        if (IsSet(*row, "ExprVar"))
            element.SetExprVar(Text(*row, "ExprVar"));
        if (IsSet(*row, "VAT"))
            element.SetVAT(Column(*row, "VAT").AsFloat());
        if (IsSet(*row, "Indicator"))
            element.SetIndicator(Integer(*row, "Indicator"));
        element.SetActive(Column(*row, "Active").AsBoolean());
        element.SetSortOrder(Integer(*row, "SortOrder"));
    }

    // The unit price goes through Money, so a raw 125000 is written as 12.5. No keys are
    // collected.
    void WritePriceLevel(const DataSet& listed)
    {
        const int id = Integer(listed, "EcPriceLevelID");
        const FacadeDataSet row = Record(profiles::GetEcPriceLevel, id);
        TXMLEcPriceLevel element = m_module.EcPriceLevel().Add();
        element.SetTag(Text(*row, "Tag"));
        element.SetEcPriceLevelID(id);
        element.SetName(Text(*row, "Name"));
        element.SetCompUnitPrice(Money(*row, "CompUnitPrice"));
        element.SetActive(Column(*row, "Active").AsBoolean());
    }

    // Takes the seven code texts straight from the grid row. They are written even when empty,
    // unlike the optional values of other registers.
    void WriteCodeSystem(const DataSet& row)
    {
        TXMLEcModuleCodeSys element = m_module.EcModuleCodeSys().Add();
        WriteTerm(element.Term(), Integer(row, "TermID"));
        element.SetEcUnitCode(Text(row, "EcUnitCode"));
        element.SetEcOwnerCode(Text(row, "EcOwnerCode"));
        element.SetEcCashRegCode(Text(row, "EcCashRegCode"));
        element.SetEcItemCode(Text(row, "EcItemCode"));
        element.SetEcPaymentTypeCode(Text(row, "EcPaymentTypeCode"));
        element.SetEcQorUnitCode(Text(row, "EcQorUnitCode"));
        element.SetEcArticleCode(Text(row, "EcArticleCode"));
    }

    // Works from the grid row without reading the record again; description and mode are left out
    // when not set.
    void WriteSummationType(const DataSet& row)
    {
        TXMLEcSummationType element = m_module.EcSummationType().Add();
        element.SetTag(Text(row, "Tag"));
        element.SetEcSummationTypeID(Integer(row, "EcSummationTypeID"));
        element.SetName(Text(row, "Name"));
        if (IsSet(row, "Description"))
            element.SetDescription(Text(row, "Description"));
        element.SetActive(Column(row, "Active").AsBoolean());
        if (IsSet(row, "Mode"))
            element.SetMode(Integer(row, "Mode"));
    }

    const TEcModuleItem& m_node;
    bool m_isNew;
    TRemoteFacade m_admin;
    QString m_ticket;
    TFormRegExport m_termForm;
    // Must stay declared before m_module, whose initializer calls into this document; members are
    // built in the order of their declaration. StartDocument replaces both values.
    TXMLQorData m_document{NewQorData()};
    TXMLRegEcModule m_module{m_document.Data().RegEcModule().Add()};
    bool m_hadSettings = true;
    FacadeDataSet m_moduleRow;
    int m_lastPage = 0;
    // These lists connect the pages: writers add keys through AddKey and later pages read them
    // through PageOf. Keys are only added during a run, never taken out.
    QList<int> m_items;
    QList<int> m_itemTypes;
    QList<int> m_articles;
    QList<int> m_structureArticles;
    QList<int> m_codeSystems;
};

} // namespace

void ExportEcUpdate(const TEcModuleItem& node, bool isNew)
{
    // The temporary exporter lives until Run returns, so its form, document and key lists last for
    // the whole run.
    TEcUpdateExport(node, isNew).Run();
}

void SaveEcUpdate(TXMLQorData document)
{
    // The question below is the one the user meets on an existing file; the picker asks none.
    const QStringList chosen = Dialogs().ChooseFiles(
        FileRequest{FileRequest::Kind::Save, {}, {}, QStringLiteral("Xml files (*.xml)"), QStringLiteral("xml"), false});
    // A cancelled picker ends the export without writing anything.
    if (chosen.isEmpty())
        return;
    // The question is asked only if the file is there. Any answer but yes leaves the existing file
    // as it is, and the document is not written elsewhere.
    if (QFile::exists(chosen.first()) &&
        ShowMessageDlg(Translated("File already exists. Overwrite?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    WriteQorDataToFile(document, chosen.first());
}

} // namespace qor
