/*
 * Reads an update file, finds in it the application whose Tag equals that of the node's
 * application, shows the contents page by page and then writes them to the server. The review
 * pages only display: saving goes back to the file's elements, so nothing in a grid reaches the
 * server. Registers are saved in a fixed order, because file keys mean nothing on the server. As
 * rows are saved, key maps collect file key and server key, and later registers translate their
 * references through them. Stored rows are recognised by Tag, and the remaining rows are added.
 */
#include "EcUpdateImport.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "EcAdminFacade.h"
#include "EcCodeSystemFacade.h"
#include "EcProfileFacade.h"
#include "EcReportFacade.h"
#include "EcReportRemap.h"
#include "EcUpdatePages.h"
#include "EcUpdateReportKeys.h"
#include "EconomyCoClasses.h"
#include "EconomyNodes.h"
#include "Error.h"
#include "MessageDialogs.h"
#include "QorData.h"
#include "RegImport.h"
#include "ReportDefRegister.h"
#include "TermImport.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMap>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <utility>

namespace qor {

namespace admin = EcAdminFacade;
namespace codes = EcCodeSystemFacade;
namespace profiles = EcProfileFacade;
namespace reports = EcReportFacade;

namespace {

// The English text is the lookup key within the context "ImportEcUpdate". The step and page tables
// hold untranslated text that passes through here when shown, so rewording an entry there also
// changes the key its translation is found by.
QString Translated(const char* text)
{
    return QCoreApplication::translate("ImportEcUpdate", text);
}

constexpr int kEconomyCodeSystemUsage = 10;

Field& Column(DataSet& row, const char* field)
{
    return row.FieldByName(QLatin1String(field));
}

// The element's text as the field's kind; text that is not a value of the kind throws XmlError.
void SetFieldText(Field& field, const QString& element, const QString& text)
{
    // The server's column decides the conversion, not the file. The same element text is therefore
    // read as a number or kept as text depending on the data set it is written to.
    switch (field.DataType()) {
    case FieldType::Integer:
        field.SetAsInteger(ModuleXmlToInt(element, text));
        break;
    case FieldType::Boolean:
        field.SetAsBoolean(ModuleXmlToBool(element, text));
        break;
    case FieldType::Currency:
        // The raw currency value counts ten-thousandths: 12.5 becomes 125000. Rounding instead of
        // truncating keeps a product that lands just below a whole number from losing one unit.
        field.SetAsCurrencyRaw(std::llround(RegisterTextToDecimal(element, text) * 10000.0));
        break;
    case FieldType::Float:
        field.SetAsFloat(RegisterTextToDecimal(element, text));
        break;
    default:
        field.SetAsString(text);
    }
}

// A missing element and an empty one both give an empty string. Callers that must tell them apart
// ask HasChildElement first.
QString ChildText(const XmlNode& element, const char* child)
{
    const XmlNode found = element.FirstChildElement(QLatin1String(child));
    return found.IsNull() ? QString() : found.Text();
}

bool HasChildElement(const XmlNode& element, const char* child)
{
    return !element.FirstChildElement(QLatin1String(child)).IsNull();
}

// A field written from its element whether the element is there or not.
void Always(DataSet& row, const XmlNode& element, const char* child, const char* field = nullptr)
{
    // For a missing element the empty text goes through the same conversion as any other text, so
    // what happens then depends on the column's kind.
    SetFieldText(Column(row, field ? field : child), QLatin1String(child), ChildText(element, child));
}

// A field written from its element when there is one, else set to null.
void WhenPresent(DataSet& row, const XmlNode& element, const char* child, const char* field = nullptr)
{
    // Clearing matters for rows that are being edited: without it a value stored earlier would
    // survive although the file has none.
    Field& column = Column(row, field ? field : child);
    if (HasChildElement(element, child))
        SetFieldText(column, QLatin1String(child), ChildText(element, child));
    else
        column.Clear();
}

// The file's keys of one register to the keys the server gave its saved rows; a key saved twice
// keeps its first server key. A key the map lacks throws "<phrase> <key>".
class TEcKeyMap {
public:
    // The phrase becomes the start of the exception text, for example "EcItemID not found 7" for
    // file key 7.
    explicit TEcKeyMap(const char* phrase) : m_phrase(QLatin1String(phrase)) {}

    // File keys are kept as trimmed text while lookups build theirs with QString::number, so " 12
    // " is found as 12, but a key written "012" is not.
    void Add(const QString& fileKey, int serverKey) { m_keys.insert(fileKey.trimmed(), serverKey); }
    bool Contains(int fileKey) const { return m_keys.contains(QString::number(fileKey)); }
    int Map(int fileKey) const
    {
        // Only keys imported from this file are known here. A reference to a row that exists on
        // the server but is not in the file ends in the exception.
        const auto found = m_keys.constFind(QString::number(fileKey));
        if (found == m_keys.constEnd())
            throw Exception(m_phrase + QLatin1Char(' ') + QString::number(fileKey));
        return *found;
    }

private:
    QString m_phrase;
    QMap<QString, int> m_keys;
};

// The server key of each Tag of a register's rows, the first row of a Tag winning. A list
// without tags has its rows read one by one.
class TTagIndex {
public:
    TTagIndex(const DataSet& list, const char* keyField, const std::function<FacadeDataSet(int)>& readOne)
    {
        // Walking the rows moves the data set's cursor, and Column needs a non-const row, hence
        // the cast. The caller's list is left standing at its end.
        auto& rows = const_cast<DataSet&>(list);
        // Some lists may come without a Tag column. In that case every row costs one extra server
        // call to learn its tag.
        const bool listed = rows.FindField(QStringLiteral("Tag")) != nullptr;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const int key = Column(rows, keyField).AsInteger();
            QString tag;
            if (listed) {
                tag = Column(rows, "Tag").AsString();
            } else {
                const FacadeDataSet row = readOne(key);
                row->First();
                tag = Column(*row, "Tag").AsString();
            }
            // Keeps the first row of a tag: with rows 4 and 9 both tagged "A", KeyOf("A") gives 4.
            if (!m_keys.contains(tag))
                m_keys.insert(tag, key);
        }
    }
    // The key of the row of the tag; 0 for none.
    int KeyOf(const QString& tag) const { return m_keys.value(tag, 0); }

private:
    QMap<QString, int> m_keys;
};

// One grid cell of a review page: the column to fill and the element names that lead down from the
// register's element to the text.
struct TReviewValue {
    const char* field;
    // The last name is also the element name handed to the conversion, whereas the column name may
    // differ, as with EcArticleCode, which is read from EcArtCode.
    QStringList path;
};

// What a review page shows of one register: the element to collect from the file, the untranslated
// text used for both title and label, and the cells of a row.
struct TReviewPage {
    const char* element;
    const char* text;
    QList<TReviewValue> values;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid while the page is open. Each column named here must exist in the list that ColumnsOf
// returns for the same page.
const TReviewPage& ReviewPageOf(int page)
{
    static const QMap<int, TReviewPage> pages = {
        {2,
         {"EcCategory",
          "New or modified article lists",
          {{"EcCategoryID", {QStringLiteral("EcCategoryID")}}, {"Name", {QStringLiteral("Name")}}}}},
        {3, {"EcReport", "New or modified reports", {{"Name", {QStringLiteral("Name")}}}}},
        {4, {"EcPaymentType", "New or modified payment types", {{"Name", {QStringLiteral("Name")}}}}},
        {5,
         {"EcStructureArticle",
          "New or modified combined articles",
          {{"EcStructureArticleID", {QStringLiteral("EcStructureArticleID")}}, {"Name", {QStringLiteral("Name")}}}}},
        {6,
         {"EcArticle",
          "New or modified articles",
          {{"EcArticleID", {QStringLiteral("EcArticleID")}},
           {"Name", {QStringLiteral("Name")}},
           {"EcArticleCode", {QStringLiteral("EcArtCode")}},
           {"ShortName", {QStringLiteral("ShortName")}}}}},
        {7,
         {"EcItem",
          "New or modified items",
          {{"EcItemID", {QStringLiteral("EcItemID")}},
           {"Name", {QStringLiteral("Name")}},
           {"Fee", {QStringLiteral("Fee")}},
           {"Compensation", {QStringLiteral("Compensation")}},
           {"Active", {QStringLiteral("Active")}},
           {"CompLevel", {QStringLiteral("EcItemExtend"), QStringLiteral("CompLevel")}},
           {"ExternalCode", {QStringLiteral("EcItemExtend"), QStringLiteral("ExternalCode")}}}}},
        {8,
         {"EcItemType",
          "New or modified item types",
          {{"EcItemTypeID", {QStringLiteral("EcItemTypeID")}},
           {"Name", {QStringLiteral("Name")}},
           {"Active", {QStringLiteral("Active")}}}}},
        {9,
         {"EcFeeCalculate",
          "New or modified fee calculations",
          {{"EcFeeCalculateID", {QStringLiteral("EcFeeCalculateID")}}, {"Name", {QStringLiteral("Name")}}}}},
        {10,
         {"EcPriceLevel",
          "New or modified reimbursement unit prices",
          {{"EcPriceLevelID", {QStringLiteral("EcPriceLevelID")}}, {"Name", {QStringLiteral("Name")}}}}},
        {11,
         {"EcModuleCodeSys",
          "New or modified code systems",
          {{"TermName", {QStringLiteral("Term"), QStringLiteral("TermName")}}}}},
        {12,
         {"EcSummationType",
          "New or modified summation types",
          {{"EcSummationTypeID", {QStringLiteral("EcSummationTypeID")}},
           {"Name", {QStringLiteral("Name")}},
           {"Description", {QStringLiteral("Description")}}}}},
    };
    // The lookup has no fallback: page must be 2 to 12. Page 1 is the settings page and has no
    // entry, and a page added to the wizard needs one here and a case in ColumnsOf.
    return pages.find(page).value();
}

// The descendant along the path of names; a null node when one is missing.
XmlNode Descendant(XmlNode element, const QStringList& path)
{
    // For the path EcItemExtend, CompLevel the loop steps to the first EcItemExtend and then to
    // its CompLevel. It stops at the first missing name, so an item without EcItemExtend gives a
    // null node.
    for (const QString& name : path) {
        element = element.FirstChildElement(name);
        if (element.IsNull())
            break;
    }
    return element;
}

// One run of the import. The document, the chosen application element and the key maps are shared
// by all steps, so an object serves a single call of Run.
class TEcUpdateImport {
public:
    // The ticket is passed with each facade call and is also given to the term form, which this
    // class uses only for its term importer and does not show.
    explicit TEcUpdateImport(const TEcModuleItem& node)
        : m_node(node), m_moduleId(node.EcModuleID()), m_ticket(node.GetSessionTicket()),
          m_admin(CoEcAdmin::CreateRemote(node.GetServerName())), m_reports(CoEcReport::CreateRemote(node.GetServerName()))
    {
        m_termForm.SetServer(node.GetServerName());
        m_termForm.SetSession(m_ticket);
    }

    void Run()
    {
        // Choosing no file ends the import before anything is read from the server.
        const QStringList chosen = Dialogs().ChooseFiles(FileRequest{FileRequest::Kind::Open});
        if (chosen.isEmpty())
            return;
        m_document = LoadQorData(chosen.first());
        FacadeDataSet module = Call(admin::GetEcModule, m_moduleId);
        module->First();
        // The Tag ties the file to the application, since the keys in the file belong to another
        // numbering. Without a match the user is told and nothing is written.
        if (!ChooseModuleElement(Column(*module, "Tag").AsString())) {
            ShowMessageDlg(Translated("Application ID do not match"), MsgDlgType::mtError, mbOK);
            return;
        }
        // Remembered once, because it drives both the disabled check box on the settings page and
        // whether name and settings are written later.
        m_hasSettings = HasChildElement(m_element, "Settings");
        int page = 1;
        // Each page returns the number of the page to go to. The loop ends when that number leaves
        // the range 1 to kEcUpdatePages.
        while (page >= 1 && page <= kEcUpdatePages)
            page = page == 1 ? SettingsPage() : ReviewPage(page);
        // A negative number ends the run without writing. Up to this point the server has only
        // been read.
        if (page >= 0)
            Apply();
    }

private:
    // type_identity_t keeps the values out of template deduction, so the operation alone fixes the
    // parameter types and the arguments convert to them. Otherwise an argument of a merely
    // convertible type would not compile.
    template <typename R, typename... A>
    R Call(const FacadeOp<R(A...)>& operation, const std::type_identity_t<A>&... values) const
    {
        return m_admin.Call(m_ticket, operation, values...);
    }

    // The last application element of the tag.
    bool ChooseModuleElement(const QString& tag)
    {
        bool found = false;
        // The loop goes on after a match, so a later application element with the same tag
        // replaces an earlier one. Tags are compared exactly, without trimming.
        for (const XmlNode& module : m_document.Data().Node().ChildElements(QStringLiteral("RegEcModule"))) {
            if (ChildText(module, "Tag") == tag) {
                m_element = module;
                found = true;
            }
        }
        return found;
    }

    // Gives the register's elements in file order, and an empty list when the file lacks the
    // register, which turns the matching import step into a loop over nothing.
    QList<XmlNode> Elements(const char* name) const { return m_element.ChildElements(QLatin1String(name)); }

    // Tells the user whether the file carries settings. The check box is disabled because it
    // reports the file's content and offers no choice.
    int SettingsPage()
    {
        TFormExportEcModuleSettings form;
        form.setWindowTitle(Translated("New or modified economy application settings"));
        form.CheckBoxExportSettings->setChecked(m_hasSettings);
        form.CheckBoxExportSettings->setEnabled(false);
        m_lastPage = 1;
        return EcUpdatePageAfter(1, form.ShowPage());
    }

    // The server's list whose columns the page's grid takes; none of its rows is shown.
    FacadeDataSet ColumnsOf(int page)
    {
        // The cases must agree with ReviewPageOf, because its values are written to the columns
        // returned here. Only the structure is copied, so most calls pass 0 instead of the
        // application's key.
        switch (page) {
        case 2:
            return Call(admin::GetEcCategories, 0);
        case 3:
            return m_reports.Call(m_ticket, reports::GetEcReportList, 0);
        case 4:
            return Call(admin::GetPaymentTypes, 0, 0);
        case 5:
            return Call(admin::GetEcStructureArticles, 0);
        case 6:
            return Call(admin::GetEcArticles, 0);
        case 7:
            return Call(admin::GetEcItemsOfType, 0);
        case 8:
            return Call(admin::GetEcItemTypes, 0);
        case 9:
            return Call(profiles::GetEcFeeCalculates, 0);
        case 10:
            return Call(admin::GetEcPriceLevels, 0);
        case 11:
            return Call(codes::GetEcModuleCodeSystems, 0);
        default:
            return Call(profiles::GetEcSummationTypes, m_moduleId);
        }
    }

    // The name of the file's item type of the key; empty when the file has none.
    QString FileItemTypeName(const QString& key) const
    {
        // The name is taken from the file and not from the server, since the item type may be new
        // and not saved yet while the pages are shown. Both keys are trimmed before comparing.
        for (const XmlNode& itemType : Elements("EcItemType")) {
            if (ChildText(itemType, "EcItemTypeID").trimmed() == key.trimmed())
                return ChildText(itemType, "Name");
        }
        return {};
    }

    // Builds a grid from the server's columns and the file's rows and returns the number of the
    // next page. A register without elements is passed over without creating a form.
    int ReviewPage(int page)
    {
        const TReviewPage& review = ReviewPageOf(page);
        const QList<XmlNode> elements = Elements(review.element);
        // m_lastPage is left unchanged when a page is passed over. Together the two numbers show
        // the direction: last shown 4 and passed 5 means forward, last shown 6 and passed 5 means
        // back, and this holds across several empty pages in a row.
        if (elements.isEmpty())
            return EcUpdatePagePassed(page, m_lastPage);
        TEcWaitCursor wait;
        m_lastPage = page;
        std::unique_ptr<TFormEcUpdateGridPage> form = NewEcUpdatePage(page);
        DataSet& grid = form->ADODataSet1();
        CopyDataSetStructure(*ColumnsOf(page), grid);
        // The two marker columns are added only where the server's list lacks them, so a list that
        // already has one does not get it twice.
        for (const QString& extra : {kEcUpdateChecked, kEcUpdateRequired}) {
            if (!grid.FindField(extra))
                grid.AddFieldDef({extra, FieldType::Boolean});
        }
        // The server's list gives only the type's key, which for a file row is a file key and
        // tells the user little, so page 7 gets a column for the name.
        if (page == 7)
            grid.AddFieldDef({QStringLiteral("EcItemTypeName"), FieldType::String, 50});
        for (const XmlNode& element : elements) {
            grid.Append();
            for (const TReviewValue& value : review.values) {
                const XmlNode source = Descendant(element, value.path);
                // Missing or empty text leaves the cell unset. Sending empty text through the
                // conversion could fail for number columns, and a review should not stop because
                // of an optional value.
                if (!source.IsNull() && !source.Text().isEmpty())
                    SetFieldText(Column(grid, value.field), value.path.last(), source.Text());
            }
            // Cut to 50 characters, the size the column was declared with above.
            if (page == 7)
                Column(grid, "EcItemTypeName").SetAsString(FileItemTypeName(ChildText(element, "EcItemTypeID")).left(50));
            grid.Post();
        }
        // The check column is hidden because the import takes whole registers from the file and
        // does not read a selection.
        form->HideColumn(kEcUpdateChecked);
        if (page == 7 || page == 8)
            form->HideColumn(kEcUpdateRequired);
        form->setWindowTitle(Translated(review.text));
        form->LabelMarkToInclude->setText(Translated(review.text));
        form->BindGrid();
        // Ends the wait cursor before the page is shown, since ShowPage waits for the user and the
        // cursor would otherwise stay busy.
        wait.End();
        return EcUpdatePageAfter(page, form->ShowPage());
    }

    // The registers in their order, each step after the progress shows its text.
    void Apply()
    {
        using TStep = void (TEcUpdateImport::*)();
        // The order follows the references: items need the item type map, articles the item map,
        // combined articles the article map, article lists both article maps, and reports the
        // article and item maps. With articles ahead of items, an article that names item 7 would
        // throw "EcItemID not found 7".
        static constexpr std::pair<const char*, TStep> kSteps[] = {
            {"Itemtypes and items", &TEcUpdateImport::ImportItemTypesAndItems},
            {"Articles", &TEcUpdateImport::ImportArticles},
            {"Combined articles", &TEcUpdateImport::ImportStructureArticles},
            {"Article lists", &TEcUpdateImport::ImportCategories},
            {"Codesystem", &TEcUpdateImport::ImportModuleCodeSystems},
            {"Payment items", &TEcUpdateImport::ImportPaymentTypes},
            {"Reports", &TEcUpdateImport::ImportReports},
            {"Reimbursement unit price", &TEcUpdateImport::ImportPriceLevels},
            {"Fee calculation", &TEcUpdateImport::ImportFeeCalculates},
            {"Summation types", &TEcUpdateImport::ImportSummationTypes},
        };
        // Lives on the stack, so the window also disappears when a step throws. Calls already made
        // are not undone here: rows saved before the failure remain the server's business.
        TFormImportStatus status;
        status.show();
        TEcWaitCursor wait;
        for (const auto& [text, step] : kSteps) {
            // The text must be shown before the step starts, because the step then occupies the
            // thread until its server calls are done.
            status.ShowStep(Translated(text));
            (this->*step)();
        }
    }

    void ImportItemTypesAndItems()
    {
        // Loaded once, ahead of the first CodeSystem call. Later steps use the same importer and
        // rely on this one having run.
        m_termForm.TermImporter().LoadTermCache();
        ImportModuleAndItemTypes();
        ImportItems();
    }

    // Imports the Term under the owner and returns the key ImportTerm gives for it. That key
    // serves as TermID in links and as CodeSysID in code values.
    int CodeSystem(const XmlNode& owner)
    {
        const XmlNode term = owner.FirstChildElement(QStringLiteral("Term"));
        // A code value or link cannot be stored without knowing its code system, so a missing Term
        // ends the import with an exception.
        if (term.IsNull())
            throw Exception(Translated("A code value without its code system"));
        return m_termForm.TermImporter().ImportTerm(TXMLTerm(m_document.SharedDocument(), term), kEconomyCodeSystemUsage);
    }

    // The row of the element's tag, read to be edited, or a new row of the application; the
    // stored row's key, 0 for a new one.
    int MatchRow(FacadeDataSet& row, const TTagIndex& index, const XmlNode& element,
                 const std::function<FacadeDataSet(int)>& readOne, const std::function<FacadeDataSet()>& readNew)
    {
        // Key 0 stands for "no stored row", which matches the 0 that KeyOf gives for an unknown
        // tag.
        const int key = index.KeyOf(ChildText(element, "Tag"));
        if (key != 0) {
            row = readOne(key);
            row->First();
            row->Edit();
        } else {
            row = readNew();
            row->Append();
            // Set only for a new row; a stored row came from the application's own list.
            Column(*row, "EcModuleID").SetAsInteger(m_moduleId);
        }
        // An empty tag is not written, so it cannot wipe out a stored one.
        const QString tag = ChildText(element, "Tag");
        if (!tag.isEmpty())
            Column(*row, "Tag").SetAsString(tag);
        return key;
    }

    // The key of the saved row: the stored row's, or the one the server gave a new row.
    static int SavedKey(int stored, int saved) { return stored != 0 ? stored : saved; }

    // The operation is captured by reference, so it must outlive the returned function. The facade
    // operations passed in this code do.
    std::function<FacadeDataSet(int)> Reader(const FacadeOp<FacadeDataSet(int)>& operation) const
    {
        return [this, &operation](int key) { return Call(operation, key); };
    }

    // How one register's rows are read, made and saved.
    struct TRegister {
        // Name of the register's elements in the file.
        const char* element;
        // Key column of the server's list, from which the tag index is built.
        const char* keyField;
        const FacadeOp<FacadeDataSet(int)>& one;
        // Supplies the columns for a new row; MatchRow appends the row itself.
        const FacadeOp<FacadeDataSet()>& empty;
        // Its result is used only for a new row. If the stored key is 45 the row's key stays 45
        // whatever is returned; for a new row a result of 112 is the key.
        const FacadeOp<int(FacadeDelta)>& save;
    };
    using TFieldWriter = std::function<void(DataSet& row, const XmlNode& element, int position)>;
    using TAfterSave = std::function<void(const XmlNode& element, int key, bool stored)>;

    // Each element of the register, in file order, updates the application's row of its tag or
    // is added: fields writes the row, then afterSave gets the saved row's key.
    void ImportRows(const TRegister& kind, const DataSet& list, const TFieldWriter& fields, const TAfterSave& afterSave = {})
    {
        // Built once, before the loop, and not extended by it. Two elements with the same tag that
        // is new to the server are therefore both added.
        const TTagIndex index(list, kind.keyField, Reader(kind.one));
        const QList<XmlNode> elements = Elements(kind.element);
        for (int i = 0; i < elements.size(); ++i) {
            // A fresh data set for each element, so each save carries the change of one row and a
            // failure concerns that row alone.
            FacadeDataSet row;
            // The lambda and the readers are used only during this call, so holding references to
            // kind is fine here.
            const int stored = MatchRow(row, index, elements[i], Reader(kind.one), [this, &kind] { return Call(kind.empty); });
            fields(*row, elements[i], i);
            // The row is posted before the delta is taken, so that the delta includes the values
            // just written.
            row->Post();
            const int key = SavedKey(stored, Call(kind.save, FacadeDelta(*row)));
            // Runs after the save because maps, links and code values need the server's key, which
            // a new row gets only then.
            if (afterSave)
                afterSave(elements[i], key, stored != 0);
        }
    }

    // Writes the application's own row around the import of its item types, because the row refers
    // to item types that may only come into being here.
    void ImportModuleAndItemTypes()
    {
        FacadeDataSet module = Call(admin::GetEcModule, m_moduleId);
        module->First();
        module->Edit();
        const QString tag = ChildText(m_element, "Tag");
        if (!tag.isEmpty())
            Column(*module, "Tag").SetAsString(tag);
        // Name and settings travel together: a file without a Settings element changes neither.
        if (m_hasSettings) {
            Column(*module, "Name").SetAsString(ChildText(m_element, "Name"));
            const QString settings = ChildText(m_element, "Settings");
            // An empty Settings element leaves the stored settings in place. Otherwise the text is
            // decoded to bytes and read as UTF-8.
            if (!settings.isEmpty())
                Column(*module, "Settings").SetAsString(QString::fromUtf8(RegisterTextToBytes(settings)));
        }
        // Must come before the two keys below are mapped, since it fills m_itemTypes. If it
        // throws, the application's row has not been saved yet.
        ImportItemTypes();
        // Without the element the stored reference is kept, unlike WhenPresentMapped, which sets
        // the column to null.
        if (HasChildElement(m_element, "EcItemTypeID"))
            Column(*module, "EcItemTypeID")
                .SetAsInteger(
                    m_itemTypes.Map(ModuleXmlToInt(QStringLiteral("EcItemTypeID"), ChildText(m_element, "EcItemTypeID"))));
        if (HasChildElement(m_element, "StatusEcItemTypeID"))
            Column(*module, "StatusEcItemTypeID")
                .SetAsInteger(m_itemTypes.Map(
                    ModuleXmlToInt(QStringLiteral("StatusEcItemTypeID"), ChildText(m_element, "StatusEcItemTypeID"))));
        module->Post();
        Call(admin::SaveEcModule, FacadeDelta(*module));
    }

    // Saves the item types, replaces their links to code systems and fills the map that the
    // application's row and the items depend on.
    void ImportItemTypes()
    {
        ImportRows(
            {"EcItemType", "EcItemTypeID", admin::GetEcItemType, admin::GetNewEcItemType, admin::SaveEcItemType},
            *Call(admin::GetEcItemTypes, m_moduleId),
            [](DataSet& row, const XmlNode& element, int position) {
                Always(row, element, "Name");
                // The place in the file, counted from 0, becomes the sort order, so the file's
                // order is taken over.
                Column(row, "SortOrder").SetAsInteger(position);
                WhenPresent(row, element, "Type");
                Always(row, element, "Active");
            },
            [this](const XmlNode& element, int key, bool stored) {
                m_itemTypes.Add(ChildText(element, "EcItemTypeID"), key);
                // The links of an existing type are removed first, so the file's set replaces
                // them. A type without code systems in the file ends up with none.
                if (stored) {
                    const FacadeDataSet linked = Call(codes::GetEcItemTypeCodeSystems, key);
                    for (linked->First(); !linked->Eof(); linked->Next())
                        Call(codes::RemoveEcItemTypeCodeSystem, key, Column(*linked, "TermID").AsInteger());
                }
                for (const XmlNode& codeSystem : element.ChildElements(QStringLiteral("EcItemTypeCodeSys")))
                    Call(codes::AddEcItemTypeCodeSystem, key, CodeSystem(codeSystem),
                         ModuleXmlToBool(QStringLiteral("Mandatory"), ChildText(codeSystem, "Mandatory")));
            });
    }

    // A key of another register through its map, or null without the element.
    static void WhenPresentMapped(DataSet& row, const XmlNode& element, const char* child, const TEcKeyMap& map)
    {
        // The number in the element is a file key and must be translated; written as it stands it
        // would point to an unrelated row. A key that the map lacks throws.
        if (HasChildElement(element, child))
            Column(row, child).SetAsInteger(map.Map(ModuleXmlToInt(QLatin1String(child), ChildText(element, child))));
        else
            Column(row, child).Clear();
    }

    // The code values of the elements replace the values of their code systems; the others stay.
    void SaveCodeValues(const QList<XmlNode>& elements, FacadeDataSet values, const char* ownerField, int owner,
                        const FacadeOp<void(FacadeDelta)>& save)
    {
        // Returns before saving, so a row without code values in the file keeps what the server
        // has.
        if (elements.isEmpty())
            return;
        for (const XmlNode& element : elements) {
            const int codeSystem = CodeSystem(element);
            // Rows posted earlier in this loop are found as well. Two elements for the same code
            // system therefore result in one row holding the later value.
            if (values->Locate(QStringLiteral("CodeSysID"), codeSystem)) {
                values->Edit();
            } else {
                values->Append();
                Column(*values, ownerField).SetAsInteger(owner);
                Column(*values, "CodeSysID").SetAsInteger(codeSystem);
            }
            Column(*values, "CodeValue").SetAsString(ChildText(element, "CodeValue"));
            values->Post();
        }
        // One call saves all edited and added values together, after the last element has been
        // read.
        Call(save, FacadeDelta(*values));
    }

    // Saves the items with their code values and records their keys for the articles and the
    // reports. It needs the item type map to be complete.
    void ImportItems()
    {
        ImportRows(
            {"EcItem", "EcItemID", admin::GetEcItem, admin::GetNewEcItem, admin::SaveEcItem},
            *Call(admin::GetEcItems, m_moduleId),
            [this](DataSet& row, const XmlNode& element, int position) {
                for (const char* field : {"Name", "Fee", "ReplaceFee", "Compensation"})
                    Always(row, element, field);
                WhenPresent(row, element, "TaxPercentage");
                WhenPresentMapped(row, element, "EcItemTypeID", m_itemTypes);
                for (const char* field : {"PrimaryFunction", "PrimFuncPara", "SecondaryFunction", "SecFuncPara"})
                    WhenPresent(row, element, field);
                Column(row, "SortOrder").SetAsInteger(position);
                WhenPresentMapped(row, element, "SubEcItemTypeID", m_itemTypes);
                Always(row, element, "Active");
                WhenPresent(row, element, "Units");
                const XmlNode extend = element.FirstChildElement(QStringLiteral("EcItemExtend"));
                // Without EcItemExtend, or with an empty one, a stored item keeps its
                // reimbursement details. With content, the nullable details that are missing from
                // it are cleared.
                if (!extend.IsNull() && !extend.ChildElements().isEmpty()) {
                    // The server keeps the reimbursement details in the item's row.
                    WhenPresent(row, extend, "CompLevel");
                    Always(row, extend, "Ackumulate");
                    for (const char* field : {"ExternalCode", "DefaultAccount", "ExtFilterValue"})
                        WhenPresent(row, extend, field);
                }
            },
            [this](const XmlNode& element, int key, bool) {
                // Recorded before the code values are saved; articles and reports look up this key
                // later.
                m_items.Add(ChildText(element, "EcItemID"), key);
                SaveCodeValues(element.ChildElements(QStringLiteral("EcItemCode")), Call(codes::GetEcItemCodeValues, key),
                               "EcItemID", key, codes::SaveEcItemCodeValues);
            });
    }

    // Translates a list of references and keeps file order and repeated entries. The first key
    // that is missing from the map throws, so no partial list is returned.
    QList<int> MappedKeys(const XmlNode& element, const char* child, const TEcKeyMap& map) const
    {
        QList<int> keys;
        for (const XmlNode& entry : element.ChildElements(QLatin1String(child)))
            keys.append(map.Map(ModuleXmlToInt(QLatin1String(child), entry.Text())));
        return keys;
    }

    // Saves the articles and their code values, and gives new articles their items. The article
    // map filled here serves combined articles, article lists and reports.
    void ImportArticles()
    {
        ImportRows(
            {"EcArticle", "EcArticleID", admin::GetEcArticle, admin::GetNewEcArticle, admin::SaveEcArticle},
            *Call(admin::GetEcArticles, m_moduleId),
            [](DataSet& row, const XmlNode& element, int) {
                Always(row, element, "Name");
                WhenPresent(row, element, "Account");
                WhenPresent(row, element, "TaxPercentage");
                Always(row, element, "Active");
                WhenPresent(row, element, "ShortName");
                WhenPresent(row, element, "PayingPart");
                // The file's names differ here: EcArtCode holds the article's own code, while the
                // EcArticleCode elements carry the code values saved below.
                WhenPresent(row, element, "EcArtCode", "EcArticleCode");
            },
            [this](const XmlNode& element, int key, bool stored) {
                m_articles.Add(ChildText(element, "EcArticleID"), key);
                SaveCodeValues(element.ChildElements(QStringLiteral("EcArticleCode")), Call(codes::GetEcArticleCodeValues, key),
                               "EcArticleID", key, codes::SaveEcArticleCodeValues);
                // The items of an existing article stay as they are.
                const QList<int> items = MappedKeys(element, "EcItemID", m_items);
                // The keys were translated before this test, so an unknown item also stops the
                // import for an existing article whose items are not written.
                if (!stored && !items.isEmpty())
                    Call(admin::SaveEcArticleItems, key, items);
            });
    }

    // Saves the combined articles and then their members, which are articles from this same file.
    // The map filled here is used by the article lists.
    void ImportStructureArticles()
    {
        ImportRows(
            {"EcStructureArticle", "EcStructureArticleID", admin::GetEcStructureArticle, admin::GetNewEcStructureArticle,
             admin::SaveEcStructureArticle},
            *Call(admin::GetEcStructureArticles, m_moduleId),
            [](DataSet& row, const XmlNode& element, int) { Always(row, element, "Name"); },
            [this](const XmlNode& element, int key, bool) {
                m_structureArticles.Add(ChildText(element, "EcStructureArticleID"), key);
                SaveMembers(element, key);
            });
    }

    // The file's members replace those of the combined article; without any it keeps its own.
    void SaveMembers(const XmlNode& element, int key)
    {
        const QList<XmlNode> members = element.ChildElements(QStringLiteral("EcStructArtDef"));
        if (members.isEmpty())
            return;
        // The second list is a subset of the first. If members 3 and 5 map to 103 and 105 and only
        // 5 has a PayingPart other than 0, the lists are 103, 105 and 105.
        QList<int> articles;
        QList<int> otherPayers;
        for (const XmlNode& member : members) {
            const int article = m_articles.Map(ModuleXmlToInt(QStringLiteral("EcArticleID"), ChildText(member, "EcArticleID")));
            articles.append(article);
            if (ModuleXmlToInt(QStringLiteral("PayingPart"), ChildText(member, "PayingPart")) != 0)
                otherPayers.append(article);
        }
        Call(admin::SaveStructureArticleArticles, key, articles, otherPayers);
    }

    void ImportCategories()
    {
        ImportRows(
            {"EcCategory", "EcCategoryID", admin::GetEcCategory, admin::GetNewEcCategory, admin::SaveEcCategory},
            *Call(admin::GetEcCategories, m_moduleId),
            [](DataSet& row, const XmlNode& element, int) {
                Always(row, element, "Name");
                // Not read from the file: an imported article list becomes active even if the
                // stored one was not.
                Column(row, "Active").SetAsBoolean(true);
            },
            [this](const XmlNode& element, int key, bool) {
                // Both lists are sent even when they are empty, whereas SaveMembers skips the call
                // for a combined article without members.
                Call(admin::SaveEcCategoryMembers, key, MappedKeys(element, "EcArticleID", m_articles),
                     MappedKeys(element, "EcStructureArticleID", m_structureArticles));
            });
    }

    void ImportModuleCodeSystems()
    {
        // Read once and used to see which code systems are already linked. Links to code systems
        // that the file does not name are left alone.
        const FacadeDataSet linked = Call(codes::GetEcModuleCodeSystems, m_moduleId);
        for (const XmlNode& element : Elements("EcModuleCodeSys")) {
            const int termId = CodeSystem(element);
            // An existing link is removed and then added again with the file's codes, so that old
            // codes do not remain beside the new ones.
            if (linked->Locate(QStringLiteral("TermID"), termId))
                Call(codes::RemoveEcModuleCodeSystem, m_moduleId, termId);
            Call(codes::AddEcModuleCodeSystem, m_moduleId, termId, ChildText(element, "EcUnitCode"),
                 ChildText(element, "EcOwnerCode"), ChildText(element, "EcCashRegCode"), ChildText(element, "EcItemCode"),
                 ChildText(element, "EcPaymentTypeCode"), ChildText(element, "EcQorUnitCode"),
                 ChildText(element, "EcArticleCode"));
        }
    }

    // The element's print template, updated in place or added on the server; null without it.
    void SetReportDef(DataSet& row, const XmlNode& element)
    {
        // Without a template the column is cleared, so an existing row loses its reference to one.
        const XmlNode definition = element.FirstChildElement(QStringLiteral("RegReportDef"));
        Field& field = Column(row, "ReportDefID");
        if (definition.IsNull()) {
            field.Clear();
            return;
        }
        // The template is stored at once, before the row that refers to it, because the row needs
        // its key.
        field.SetAsInteger(ImportReportDef(m_node.GetServerName(), m_ticket,
                                           {ChildText(definition, "ReportName"), ChildText(definition, "Name"),
                                            RegisterTextToBytes(ChildText(definition, "Template"))}));
    }

    // Works like the other registers but also brings the print template along, while the fields
    // are being written and thus before the row is saved.
    void ImportPaymentTypes()
    {
        ImportRows(
            {"EcPaymentType", "EcPaymentTypeID", admin::GetPaymentType, admin::GetNewPaymentType, admin::SavePaymentType},
            *Call(admin::GetPaymentTypes, m_moduleId, 0),
            [this](DataSet& row, const XmlNode& element, int position) {
                Always(row, element, "Name");
                Always(row, element, "Type");
                Column(row, "Active").SetAsBoolean(true);
                Column(row, "SortOrder").SetAsInteger(position);
                SetReportDef(row, element);
            },
            [this](const XmlNode& element, int key, bool stored) {
                // Unlike items and articles, an existing payment type loses all its code values
                // first, so the file's set replaces them completely. They are read again
                // afterwards, so SaveCodeValues starts from the emptied list.
                if (stored)
                    DeleteCodeValues(key);
                SaveCodeValues(element.ChildElements(QStringLiteral("EcPaymentTypeCode")),
                               Call(codes::GetPaymentTypeCodeValues, key), "EcPaymentTypeID", key,
                               codes::SavePaymentTypeCodeValues);
            });
    }

    void DeleteCodeValues(int ecPaymentTypeId)
    {
        const FacadeDataSet values = Call(codes::GetPaymentTypeCodeValues, ecPaymentTypeId);
        // Takes the first row again after each deletion until none is left, so it does not depend
        // on where the cursor stands after Delete.
        while (values->RecordCount() > 0) {
            values->First();
            values->Delete();
        }
        // The deletions reach the server only with this call; until then they exist just in the
        // local data set.
        Call(codes::SavePaymentTypeCodeValues, FacadeDelta(*values));
    }

    // Has its own loop instead of ImportRows because its operations go through the report facade
    // and a report may be skipped.
    void ImportReports()
    {
        const FacadeDataSet list = m_reports.Call(m_ticket, reports::GetEcReportList, m_moduleId);
        const auto readOne = [this](int key) { return m_reports.Call(m_ticket, reports::GetEcReportRecord, key); };
        const TTagIndex index(*list, "EcReportID", readOne);
        for (const XmlNode& element : Elements("EcReport")) {
            const QByteArray stored = RegisterTextToBytes(ChildText(element, "ReportDef"));
            // Asks with Contains, which does not throw, so all articles and items can be checked
            // before anything of this report is written. An empty result means that nothing is
            // missing.
            const QString missing = EcReportMissingKeys(
                stored, [this](int article) { return m_articles.Contains(article); },
                [this](int item) { return m_items.Contains(item); });
            if (!missing.isEmpty()) {
                ShowMessageDlg(Translated("Report %1 can not imported.").arg(ChildText(element, "Name").trimmed()) + missing,
                               MsgDlgType::mtError, mbOK);
                // Only this report is left out. Its print template is not stored either, since
                // SetReportDef comes later, and the import goes on with the next report.
                continue;
            }
            FacadeDataSet row;
            MatchRow(row, index, element, readOne, [this] { return m_reports.Call(m_ticket, reports::NewEcReportRecord); });
            Always(*row, element, "Name");
            WhenPresent(*row, element, "Type");
            Column(*row, "Active").SetAsBoolean(true);
            // The definition holds file keys of articles and items, so they are replaced by server
            // keys before it is stored. The check above consulted the same maps.
            Column(*row, "ReportDef")
                .SetAsString(QString::fromUtf8(RemapEcReportDefinition(
                    stored, [this](int article) { return m_articles.Map(article); },
                    [this](int item) { return m_items.Map(item); })));
            SetReportDef(*row, element);
            row->Post();
            // The returned value is not needed, as no later step refers to reports.
            m_reports.Call(m_ticket, reports::SaveEcReports, FacadeDelta(*row));
        }
    }

    void ImportPriceLevels()
    {
        // The list comes from one facade and the single rows from another; both use the column
        // EcPriceLevelID as key.
        ImportRows({"EcPriceLevel", "EcPriceLevelID", profiles::GetEcPriceLevel, profiles::GetNewEcPriceLevel,
                    profiles::SaveEcPriceLevel},
                   *Call(admin::GetEcPriceLevels, m_moduleId), [](DataSet& row, const XmlNode& element, int) {
                       // All three are written without regard to presence, so a missing element
                       // does not keep the stored value.
                       for (const char* field : {"Name", "CompUnitPrice", "Active"})
                           Always(row, element, field);
                   });
    }

    void ImportFeeCalculates()
    {
        ImportRows({"EcFeeCalculate", "EcFeeCalculateID", profiles::GetEcFeeCalculate, profiles::GetNewEcFeeCalculate,
                    profiles::SaveEcFeeCalculate},
                   *Call(profiles::GetEcFeeCalculates, m_moduleId), [](DataSet& row, const XmlNode& element, int) {
                       for (const char* field : {"Name", "Expr"})
                           Always(row, element, field);
                       WhenPresent(row, element, "ExprVar");
                       WhenPresent(row, element, "VAT");
                       Always(row, element, "FeeIncludesVat");
                       WhenPresent(row, element, "Indicator");
                       // The sort order is taken from the file here, unlike item types, items and
                       // payment types, which use the element's position.
                       for (const char* field : {"Active", "SortOrder"})
                           Always(row, element, field);
                   });
    }

    // Edits all summation types in one data set and saves them with a single call, so no row is
    // sent before the last element has been read.
    void ImportSummationTypes()
    {
        const QList<XmlNode> elements = Elements("EcSummationType");
        if (elements.isEmpty())
            return;
        const FacadeDataSet rows = Call(profiles::GetEcSummationTypes, m_moduleId);
        for (const XmlNode& element : elements) {
            const QString tag = ChildText(element, "Tag");
            // Searches the live data set, so a row appended earlier in this loop is found too. A
            // second element with the same new tag edits that row, where ImportRows would add
            // another.
            if (rows->Locate(QStringLiteral("Tag"), tag)) {
                rows->Edit();
            } else {
                rows->Append();
                Column(*rows, "EcModuleID").SetAsInteger(m_moduleId);
            }
            if (!tag.isEmpty())
                Column(*rows, "Tag").SetAsString(tag);
            Always(*rows, element, "Name");
            // A missing description leaves the stored one as it is, unlike WhenPresent, which
            // would clear it.
            if (HasChildElement(element, "Description"))
                Always(*rows, element, "Description");
            Always(*rows, element, "Active");
            // A missing Mode is written as 0, also over a stored value.
            Column(*rows, "Mode")
                .SetAsInteger(
                    HasChildElement(element, "Mode") ? ModuleXmlToInt(QStringLiteral("Mode"), ChildText(element, "Mode")) : 0);
            rows->Post();
        }
        Call(profiles::SaveEcSummationTypes, FacadeDelta(*rows));
    }

    // Held by reference, so the node must outlive the import; ImportEcUpdate uses the object
    // within one statement.
    const TEcModuleItem& m_node;
    int m_moduleId;
    QString m_ticket;
    TRemoteFacade m_admin;
    // Reports are served by a remote class of their own, with the same ticket as the rest.
    TRemoteFacade m_reports;
    TFormRegImport m_termForm;
    // Starts as a new document and is replaced once the user has chosen a file.
    TXMLQorData m_document{NewQorData()};
    // The application element chosen from m_document. Run sets it before the pages and import
    // steps that read from it.
    XmlNode m_element;
    bool m_hasSettings = false;
    // The last page actually shown, not the last one visited; pages without elements do not change
    // it.
    int m_lastPage = 0;
    // This map and the three after it are filled while their registers are saved, so each is
    // complete only when its step has ended.
    TEcKeyMap m_itemTypes{"EcItemTypeID not found"};
    TEcKeyMap m_items{"EcItemID not found"};
    TEcKeyMap m_articles{"EcArticleID not found"};
    TEcKeyMap m_structureArticles{"EcStructureArticleID not found"};
};

} // namespace

// The label and the layout have the form as parent and are deleted with it.
TFormImportStatus::TFormImportStatus(QWidget* parent) : TZVFixCaptionForm(parent), Label1(new QLabel(this))
{
    setWindowTitle(Translated("Importing modifications"));
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    resize(400, 80);
}

void TFormImportStatus::ShowStep(const QString& step)
{
    Label1->setText(Translated("Updating %1").arg(step));
    // Repaints at once and then lets pending events run, because the import that follows does not
    // return to the event loop and the text would not appear in time.
    Label1->repaint();
    QApplication::processEvents();
}

void ImportEcUpdate(const TEcModuleItem& node)
{
    // The object lives for this statement only. Nothing is caught here, so exceptions from
    // loading, mapping or saving reach the caller.
    TEcUpdateImport(node).Run();
}

} // namespace qor
