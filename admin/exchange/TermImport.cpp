/*
 * Imports terms, and the registers built on them, such as keywords, code systems and status-check
 * templates. The dialog's one TTermImporter holds a cache of the server's terms, keyed by name and
 * usage, which decides whether a term is updated or added. LoadTermCache has to come before the
 * first ImportTerm. ImportKeyword builds on ImportTerm: it stores the keyword and its values as
 * terms, then links them by id. The register routines choose the usage ids and add their own step,
 * such as offering a keyword to a journal type or filling a template.
 */
#include "TermImport.h"

#include "AdminFacades.h"
#include "AdminJournalTypeKeywordFacade.h"
#include "AdminRoutines.h"
#include "AdminStatusCheckFacade.h"
#include "AdminTermFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImportHelpers.h"

namespace qor {

namespace term = AdminTermFacade;

namespace {

// Usage ids that tell apart terms of the same name. They are used in pairs, keyword and value: 4
// with 5 and 27 with 28; 26 is for the term of the status-check template itself.
constexpr int kKeywordUsage = 4;
constexpr int kKeywordValueUsage = 5;
constexpr int kStatusSectionUsage = 26;
constexpr int kStatusItemUsage = 27;
constexpr int kStatusValueUsage = 28;

// Skips a column that the row set does not have, so ImportTerm can offer TermUsageID and TermType
// to the results of both NewTerm and GetTerm.
void SetIfField(DataSet& rows, const char* field, const std::function<void(Field&)>& set)
{
    if (Field* column = rows.FindField(QLatin1String(field)))
        set(*column);
}

// How a keyword register shows its progress: its label alone, or with the keyword's index and the
// number of keywords.
struct TKeywordProgress {
    QString label;
    bool counted = false;
};

// Each keyword of the register in file order, after its progress text when the register shows one.
void ImportKeywords(TFormRegImport& form, TXMLRegKeywordType keywords, int keywordUsageId, int valueUsageId,
                    const TKeywordProgress& progress, const std::function<void(int termId)>& afterEach = {})
{
    TTermImporter& terms = form.TermImporter();
    // Must run before the first ImportTerm. With an empty cache, terms already on the server would
    // be taken for new ones.
    terms.LoadTermCache();
    for (int i = 0; i < keywords.Count(); ++i) {
        if (progress.counted)
            form.ShowProgress(progress.label + QStringLiteral(" %1 (%2)").arg(i).arg(keywords.Count()));
        else if (!progress.label.isEmpty())
            form.ShowProgress(progress.label);
        const int termId = terms.ImportKeyword(keywords.Items(i), keywordUsageId, valueUsageId);
        // The keyword is already stored when this runs, so the callback can use its id in further
        // server calls. An exception ends the loop and leaves earlier keywords imported.
        if (afterEach)
            afterEach(termId);
    }
}

} // namespace

void TTermImporter::LoadTermCache()
{
    // Any entry counts as loaded, so later registers of the same file skip the reading. ImportTerm
    // adds entries too, which is why loading after it would do nothing.
    if (!m_terms.isEmpty())
        return;
    const TRemoteFacade remote = CoAdminTerm::CreateRemote(m_form.Server());
    const FacadeDataSet usages = remote.Call(m_form.Session(), term::GetTermUsages);
    for (usages->First(); !usages->Eof(); usages->Next()) {
        const int usageId = usages->FieldByName(QStringLiteral("TermUsageID")).AsInteger();
        // Inactive terms are cached as well, so that an import revives them instead of adding a
        // second term of the same name. Active ones are read first, and since Cached takes the
        // first match, they win over an inactive namesake.
        for (const auto* read : {&term::GetTerms, &term::GetInactiveTerms}) {
            const FacadeDataSet rows = remote.Call(m_form.Session(), *read, usageId);
            for (rows->First(); !rows->Eof(); rows->Next())
                m_terms.append({rows->FieldByName(QStringLiteral("TermID")).AsInteger(),
                                rows->FieldByName(QStringLiteral("TermName")).AsString(), usageId});
        }
    }
}

int TTermImporter::Cached(const QString& name, int termUsageId) const
{
    // Name and usage must both match, the name exactly: "Yes" under usage 5 is not found when
    // asked for under usage 28, and the result is -1.
    for (const TCachedTerm& cached : m_terms)
        if (cached.termUsageId == termUsageId && cached.termName == name)
            return cached.termId;
    return -1;
}

int TTermImporter::ImportTerm(TXMLTerm element, int termUsageId)
{
    const TRemoteFacade remote = CoAdminTerm::CreateRemote(m_form.Server());
    const int cachedId = Cached(element.TermName(), termUsageId);
    FacadeDataSet row = cachedId == -1 ? remote.Call(m_form.Session(), term::NewTerm)
                                       : remote.Call(m_form.Session(), term::GetTerm, cachedId);
    // A cached id for which the server returns no row is handled like a new term.
    const bool isNew = cachedId == -1 || row->IsEmpty();
    if (isNew) {
        row->Append();
    } else {
        row->First();
        row->Edit();
    }
    SetIfField(*row, "TermUsageID", [&](Field& field) { field.SetAsInteger(termUsageId); });
    row->FieldByName(QStringLiteral("TermName")).SetAsString(element.TermName());
    const QString description = NormalizeText(element.Description());
    // A description missing from the file leaves the stored one alone; the same goes for TermType
    // below.
    if (!description.isEmpty())
        row->FieldByName(QStringLiteral("Description")).SetAsString(description);
    if (element.HasChild(QStringLiteral("TermType")))
        SetIfField(*row, "TermType", [&](Field& field) { field.SetAsInteger(element.TermType()); });
    // Brings an inactive term back into use, which is the counterpart of caching inactive terms.
    row->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
    row->Post();
    const int savedId = remote.Call(m_form.Session(), term::UpdateTerms, FacadeDelta(*row));
    if (isNew) {
        // Makes the new term known to the rest of the import: if two keywords of a file share the
        // value "Yes", the first adds it and the second finds it here.
        m_terms.append({savedId, element.TermName(), termUsageId});
        return savedId;
    }
    // A stored term that the file leaves as it was is sent as no change and gives no id.
    return cachedId;
}

int TTermImporter::ImportKeyword(TXMLKeyword keyword, int keywordUsageId, int valueUsageId)
{
    // The keyword and its values are stored as terms first, because the definition and value rows
    // below refer to them by id.
    const int termId = ImportTerm(keyword.Term(), keywordUsageId);
    QList<int> valueIds;
    TXMLKeywordValue values = keyword.KeywordValue();
    for (int i = 0; i < values.Count(); ++i)
        valueIds << ImportTerm(values.Items(i), valueUsageId);
    const TRemoteFacade remote = CoAdminTerm::CreateRemote(m_form.Server());
    const FacadeDataSet row = remote.Call(m_form.Session(), term::GetTerm, termId);
    FacadeDataSet definition = remote.Call(m_form.Session(), term::GetTermKeyValid, termId);
    FacadeDataSet valueRows = remote.Call(m_form.Session(), term::GetTermKeyValues, termId);
    // The old definition and value links are dropped and rebuilt from the file, not merged. A
    // value that the file no longer names loses its link to this keyword, but its term is not
    // deleted here.
    DeleteAllRows(*definition);
    DeleteAllRows(*valueRows);
    // Without an input type the keyword ends up with no definition row, and a RegExp or Unit in
    // the file is then ignored.
    if (!keyword.InputType().isEmpty()) {
        definition->Append();
        definition->FieldByName(QStringLiteral("InputType")).SetAsString(keyword.InputType());
        if (!keyword.RegExp().isEmpty())
            definition->FieldByName(QStringLiteral("RegExp")).SetAsString(keyword.RegExp());
        if (!keyword.Unit().isEmpty())
            definition->FieldByName(QStringLiteral("Unit")).SetAsString(keyword.Unit());
        definition->Post();
    }
    // SortOrder follows the file: three values get 0, 1 and 2.
    for (int position = 0; position < valueIds.size(); ++position) {
        valueRows->Append();
        valueRows->FieldByName(QStringLiteral("ValueID")).SetAsInteger(valueIds[position]);
        valueRows->FieldByName(QStringLiteral("SortOrder")).SetAsInteger(position);
        valueRows->Post();
    }
    row->First();
    // The term's row carries no pending change, as ImportTerm has already saved it, so it goes
    // along as rows while the other two go as deltas. One call sends both the deletions and the
    // new rows.
    remote.Call(m_form.Session(), term::UpdateTermWithValues, FacadeRows(*row), FacadeDelta(*definition),
                FacadeDelta(*valueRows));
    return termId;
}

void ImportRegTerm(TFormRegImport& form, const TRegisterItem& item)
{
    TXMLRegTerm element = item.As<TXMLRegTerm>();
    TTermImporter& terms = form.TermImporter();
    terms.LoadTermCache();
    // The usage comes from the file and applies to the whole list, unlike the keyword registers,
    // whose usages are fixed in code.
    const int usageId = element.TermUsage().Id();
    TXMLTermList list = element.Term();
    for (int i = 0; i < list.Count(); ++i)
        terms.ImportTerm(list.Items(i), usageId);
}

QString TermRegisterCaption(TFormRegImport&, const TRegisterItem& item)
{
    return QStringLiteral("Term: ") + TermUsageName(item.As<TXMLRegTerm>().TermUsage().Id());
}

void ImportRegKeyword(TFormRegImport& form, const TRegisterItem& item)
{
    const TRemoteFacade offers = CoAdminJournalTypeKeyword::CreateRemote(form.Server());
    QList<int> offered;
    // Collects the keywords the journal type already offers, so that they are not added again.
    // With journal type 0 the keywords are imported but offered nowhere.
    if (form.JournalTypeID() != 0) {
        const FacadeDataSet rows = offers.Call(form.Session(), AdminJournalTypeKeywordFacade::GetJournalTypeKeywords,
                                               form.JournalTypeID());
        for (rows->First(); !rows->Eof(); rows->Next())
            offered << rows->FieldByName(QStringLiteral("TermID")).AsInteger();
    }
    ImportKeywords(form, item.As<TXMLRegKeywordType>(), kKeywordUsage, kKeywordValueUsage, {QStringLiteral("Keyword:"), true},
                   [&](int termId) {
                       if (form.JournalTypeID() == 0 || offered.contains(termId))
                           return;
                       offers.Call(form.Session(), AdminJournalTypeKeywordFacade::AddJournalTypeKeyword, form.JournalTypeID(),
                                   termId);
                       // Remembered so that a keyword occurring twice in the file, which yields
                       // the same id both times, is added once.
                       offered << termId;
                   });
}

void ImportRegMeasurement(TFormRegImport& form, const TRegisterItem& item)
{
    // The two numbers are the usages for the keywords and for their values. With counted left
    // false, the same label is shown before each keyword.
    ImportKeywords(form, item.As<TXMLRegKeywordType>(), 15, 16, {QStringLiteral("Measurement:")});
}

void ImportRegUserCodeSys(TFormRegImport& form, const TRegisterItem& item)
{
    ImportKeywords(form, item.As<TXMLRegKeywordType>(), 11, 42, {QStringLiteral("User code system")});
}

void ImportRegUnitCodeSys(TFormRegImport& form, const TRegisterItem& item)
{
    ImportKeywords(form, item.As<TXMLRegKeywordType>(), 39, 43, {QStringLiteral("Unit code system")});
}

void ImportRegAddressCodeSys(TFormRegImport& form, const TRegisterItem& item)
{
    ImportKeywords(form, item.As<TXMLRegKeywordType>(), 23, 44, {QStringLiteral("Address code system")});
}

void ImportRegPatientCodeSys(TFormRegImport& form, const TRegisterItem& item)
{
    ImportKeywords(form, item.As<TXMLRegKeywordType>(), 6, 45, {QStringLiteral("Patient code system")});
}

QString StatusCheckTemplateCaption(TFormRegImport& form, const TRegisterItem& item)
{
    const QString name = item.As<TXMLRegStatusCheckTemplate>().StatusSection().Term().TermName();
    const FacadeDataSet templates =
        CoAdminStatusCheck::CreateRemote(form.Server()).Call(form.Session(), AdminStatusCheckFacade::GetStatusCheckTemplates);
    // FindIdByKey gives -1 when no stored template has this name; the last argument is therefore
    // true when the import would change an existing template.
    return OverwriteCaption(QStringLiteral("Status-check Template:"), name,
                            FindIdByKey(*templates, QStringLiteral("TermName"), name, QStringLiteral("TermID")) != -1);
}

// The server keeps a template's items through AddTemplateItem and their values as settings rows.
void ImportRegStatusCheckTemplate(TFormRegImport& form, const TRegisterItem& item)
{
    namespace status = AdminStatusCheckFacade;
    const QString caption = QStringLiteral("Status-check Template:");
    TTermImporter& terms = form.TermImporter();
    terms.LoadTermCache();
    form.ShowProgress(caption);
    TXMLStatusSection section = item.As<TXMLRegStatusCheckTemplate>().StatusSection();
    const int templateId = terms.ImportTerm(section.Term(), kStatusSectionUsage);
    const TRemoteFacade remote = CoAdminStatusCheck::CreateRemote(form.Server());
    const FacadeDataSet stored = remote.Call(form.Session(), status::GetTemplateItems, templateId);
    // The template's old items are removed first, so that afterwards it holds what the file lists
    // and nothing left over. Their terms are not deleted by this.
    for (stored->First(); !stored->Eof(); stored->Next())
        remote.Call(form.Session(), status::RemoveTemplateItem, templateId,
                    stored->FieldByName(QStringLiteral("TermID")).AsInteger());
    TXMLStatusItemList items = section.StatusItem();
    for (int i = 0; i < items.Count(); ++i) {
        // The number in brackets is the last index, not the count: three items show 0 (2), 1 (2)
        // and 2 (2).
        form.ShowProgress(caption + QStringLiteral(" %1 (%2)").arg(i).arg(items.Count() - 1));
        TXMLStatusItem element = items.Items(i);
        const int itemId = terms.ImportKeyword(element.Keyword(), kStatusItemUsage, kStatusValueUsage);
        remote.Call(form.Session(), status::AddTemplateItem, templateId, itemId);
        // Has to follow AddTemplateItem: the setting of this template and item is edited, not
        // appended, so it must already exist.
        FacadeDataSet setting = remote.Call(form.Session(), status::GetTemplateItemSetting, templateId, itemId);
        setting->First();
        setting->Edit();
        // Imported under the same usage as the item's own values, which ImportKeyword has just
        // stored. A default named like one of them is found in the cache and gets the same id.
        // Without the element the setting keeps what the server returned, as with RemarkValue
        // below.
        if (element.HasChild(QStringLiteral("DefaultValue")))
            setting->FieldByName(QStringLiteral("DefaultValue"))
                .SetAsInteger(terms.ImportTerm(element.DefaultValue().Term(), kStatusValueUsage));
        if (element.HasChild(QStringLiteral("RemarkValue")))
            setting->FieldByName(QStringLiteral("RemarkValue"))
                .SetAsInteger(terms.ImportTerm(element.RemarkValue().Term(), kStatusValueUsage));
        setting->Post();
        remote.Call(form.Session(), status::UpdateTemplateItemSettings, FacadeDelta(*setting));
    }
}

} // namespace qor
