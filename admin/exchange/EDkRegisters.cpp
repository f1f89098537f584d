/*
 * Carries the Danish billing registers between a server and an exchange file. An export wraps a
 * function in TEDkExport; ExportRows then reads one list and hands each row to a writer, which
 * ExportCodes supplies for registers made of text fields alone. An import fills recordsets
 * obtained from the server and sends their deltas back: articles and article codes gather their
 * new rows for one final save, while code registers, referral types and lists are saved item by
 * item. Lists look their members up among the stored referral types and specialities, so both have
 * to be on the server before lists are imported.
 */
#include "AdminFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EDkAdminFacade.h"
#include "EDkRegisters.h"
#include "RegExport.h"

#include <functional>

namespace qor {

namespace facade = EDkAdminFacade;
namespace fields = EDkAdminFacade::Fields;

namespace {

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

// One register element of a read list's rows, each an item written by its writer; the row that
// was being written when "Cancel" was pressed is finished.
template <typename RegisterList, typename Write>
void ExportRows(TFormRegExport& form, const char* caption, RegisterList registers, const FacadeOp<FacadeDataSet()>& read,
                Write write)
{
    form.ShowProgress(QString::fromLatin1(caption));
    const TRemoteFacade remote = CoEDkAdmin::CreateRemote(form.ServerName());
    // Added before the rows are read, so a register without rows still gives an element, with zero
    // items.
    auto element = registers.Add();
    const FacadeDataSet rows = remote.Call(form.SessionTicket(), read);
    for (rows->First(); !rows->Eof();) {
        // The writer receives the facade as well, because a referral type list needs further calls
        // for its members; the other writers ignore it.
        write(remote, element.Add(), *rows);
        rows->Next();
        // The element keeps what was written so far: "Cancel" during row 3 of 10 leaves three
        // items in it.
        if (form.Cancelled())
            break;
    }
}

// An export that runs a function of the form and the document.
class TEDkExport : public TRegisterExport {
public:
    // Takes any callable of this signature, so each export can pass a lambda instead of declaring
    // a class. An empty function would throw std::bad_function_call as soon as Write runs.
    explicit TEDkExport(std::function<void(TFormRegExport&, TXMLData)> write) : m_write(std::move(write)) {}
    void Write(TFormRegExport& form, TXMLData data) const override { m_write(form, data); }

private:
    std::function<void(TFormRegExport&, TXMLData)> m_write;
};

// An item's text elements, each from the field of its name.
template <typename Item>
using TextSetters = QList<std::pair<void (Item::*)(const QString&), QString>>;

template <typename Item>
void WriteTexts(Item& item, const DataSet& row, const TextSetters<Item>& setters)
{
    // Runs through the setters in list order. A null field is not singled out: its setter is
    // called too, with whatever AsString gives for it.
    for (const auto& [set, field] : setters)
        (item.*set)(Text(row, field));
}

// A code register's items of text elements.
template <typename RegisterList, typename Item>
void ExportCodes(TFormRegExport& form, const char* caption, RegisterList registers, const FacadeOp<FacadeDataSet()>& read,
                 const TextSetters<Item>& setters)
{
    // Callers have to name Item themselves, because a braced list of setters offers nothing to
    // deduce it from. Capturing the setters by reference is enough, as ExportRows has finished
    // with the writer when it returns.
    ExportRows(form, caption, registers, read,
               [&setters](const TRemoteFacade&, Item item, const DataSet& row) { WriteTexts(item, row, setters); });
}

} // namespace

void EditOrAppend(DataSet& rows)
{
    // Only the first row is edited, however many the recordset holds. The row is left open: the
    // caller sets its fields and posts it.
    rows.First();
    if (rows.Eof())
        rows.Append();
    else
        rows.Edit();
}

namespace {

bool IsLocalArticle(int articleNr)
{
    // Both bounds belong to the range: with 4000 to 4999, articles 4000 and 4999 are local while
    // 3999 and 5000 are not.
    return articleNr >= facade::kFirstLocalArticleNr && articleNr <= facade::kLastLocalArticleNr;
}

// A text field takes the text; an empty one clears it.
void SetOrClear(DataSet& rows, const QString& field, const QString& text)
{
    if (text.isEmpty())
        rows.FieldByName(field).Clear();
    else
        rows.FieldByName(field).SetAsString(text);
}

void SetTexts(DataSet& rows, const QList<std::pair<QString, QString>>& values)
{
    // Unlike SetOrClear, this passes an empty text on as it is. The row must already be in insert
    // or edit state.
    for (const auto& [field, text] : values)
        rows.FieldByName(field).SetAsString(text);
}

// The last stored row of a key removed at once, when there is one.
template <typename Save>
void RemoveStoredLast(const TRemoteFacade& remote, const QString& ticket, FacadeDataSet stored, const Save& save)
{
    // Without a stored row there is nothing to replace, and no save is made.
    if (stored->RecordCount() == 0)
        return;
    // With three rows under the key the third goes and two stay. The removal is saved right here,
    // ahead of the caller's final save that brings the file's row.
    stored->Last();
    stored->Delete();
    remote.Call(ticket, save, FacadeDelta(*stored));
}

// How a code register's item is read and whether a stored code takes the file's description.
template <typename Item>
struct CodeImport {
    // Held by reference, so the operations must outlive the import; the callers here pass the ones
    // defined in the facade's namespace.
    const facade::CodeRegisterOps& ops;
    QString codeField;
    // Pointers to the item's getters let one loop in ImportCodes serve registers whose items are
    // of different types.
    QString (Item::*code)();
    QString (Item::*description)();
    // Null for a register without a sort order; that field is then left alone.
    QString (Item::*sortOrder)() = nullptr;
    // False keeps a stored row untouched; only the article groups ask for it.
    bool updatesStored = true;
};

template <typename Register, typename Item>
void ImportCodes(TFormRegImport& form, const TRegisterItem& item, const CodeImport<Item>& kind)
{
    // Each code is looked up by a call of its own and saved before the next one is read. A code
    // that occurs twice in the file is therefore found stored the second time: its later
    // description wins, or the first one where updatesStored is false. When a save fails, the
    // codes before it have already been sent.
    const TRemoteFacade remote = CoEDkAdmin::CreateRemote(form.Server());
    Register element = item.As<Register>();
    for (int i = 0; i < element.Count(); ++i) {
        Item entry = element.Items(i);
        const FacadeDataSet rows = remote.Call(form.Session(), kind.ops.one, (entry.*kind.code)());
        rows->First();
        const bool stored = !rows->Eof();
        if (stored && !kind.updatesStored)
            continue;
        if (stored) {
            rows->Edit();
        } else {
            rows->Append();
            // Set on a new row only: a stored row was found by this code and already carries it.
            rows->FieldByName(kind.codeField).SetAsString((entry.*kind.code)());
        }
        // Written as it stands, so an empty description in the file replaces a stored one.
        rows->FieldByName(fields::kDescription).SetAsString((entry.*kind.description)());
        if (kind.sortOrder)
            rows->FieldByName(fields::kSortOrder).SetAsString((entry.*kind.sortOrder)());
        rows->Post();
        remote.Call(form.Session(), kind.ops.save, FacadeDelta(*rows));
    }
}

// The row of the rows whose fields hold the values; false when none does.
bool Locate(DataSet& rows, const QList<std::pair<QString, QString>>& values)
{
    // A hit leaves the recordset on the matching row, and the list import reads that row's id from
    // it; after a miss the recordset stands at its end. Values are compared as exact text, so a
    // number has to be passed in its decimal form, 7 as "7". When several rows match, the first is
    // taken.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        bool equal = true;
        for (const auto& [field, text] : values)
            equal = equal && rows.FieldByName(field).AsString() == text;
        if (equal)
            return true;
    }
    return false;
}

// Every stored list removed, one at a time with its members.
void RemoveAllLists(const TRemoteFacade& remote, const QString& ticket)
{
    // Reads the lists afresh on every pass and deletes the first one. Three stored lists make
    // three saves and a fourth read that finds none. The loop has no other way to end, so it
    // depends on each save really removing its list or throwing.
    for (;;) {
        const FacadeDataSet lists = remote.Call(ticket, facade::GetLists);
        lists->First();
        if (lists->Eof())
            return;
        const int listId = lists->FieldByName(fields::kListID).AsInteger();
        // Both member sets are read because SaveList takes three deltas together; nothing in them
        // is edited here, only the list's own row is deleted.
        const FacadeDataSet specialities = remote.Call(ticket, facade::GetListSpecialities, listId);
        const FacadeDataSet referralTypes = remote.Call(ticket, facade::GetListReferralTypes, listId);
        lists->Delete();
        // The argument order is list, referral types, specialities, which is not the order in
        // which the members were read above.
        remote.Call(ticket, facade::SaveList, FacadeDelta(*lists), FacadeDelta(*referralTypes), FacadeDelta(*specialities));
    }
}

} // namespace

void ImportRegEDkArticles(TFormRegImport& form, const TRegisterItem& item)
{
    // Resets the price list first, then collects the file's articles in one new recordset that is
    // saved at the end. The reset and the removals of stored local articles are separate calls
    // made ahead of that save, and no step here undoes them if it fails.
    const TRemoteFacade remote = CoEDkAdmin::CreateRemote(form.Server());
    const QString& ticket = form.Session();
    remote.Call(ticket, facade::ResetArticles);
    const FacadeDataSet rows = remote.Call(ticket, facade::NewArticles);
    TXMLRegEDkArticles element = item.As<TXMLRegEDkArticles>();
    for (int i = 0; i < element.Count(); ++i) {
        TXMLEDkArticle article = element.Items(i);
        rows->Append();
        // Article 4100 is looked up by its number, inconvenience code and speciality, and a stored
        // row of that key is removed; article 2101 would be appended without a lookup. The removal
        // works on a recordset of its own and leaves the row just appended alone. An article taken
        // earlier from the same file is not stored yet, so it is not found here.
        if (IsLocalArticle(article.ArticleNr()))
            RemoveStoredLast(remote, ticket,
                             remote.Call(ticket, facade::GetArticle, article.ArticleNr(), article.InconvenienceCode(),
                                         article.SpecialityNr(), article.SpecialityType()),
                             facade::SaveArticles);
        rows->FieldByName(fields::kArticleNr).SetAsInteger(article.ArticleNr());
        SetTexts(*rows, {{fields::kInconvenienceCode, article.InconvenienceCode()},
                         {fields::kSpecialityType, article.SpecialityType()},
                         {fields::kSpecialityNr, article.SpecialityNr()},
                         {QStringLiteral("MainArticle"), article.MainArticle()},
                         {fields::kArticleGroup, article.ArticleGroup()}});
        // The fee, the base and the two categories further down may be empty in the file; the
        // field is then cleared instead of holding an empty text.
        SetOrClear(*rows, QStringLiteral("PatientFee"), article.PatientFee());
        SetOrClear(*rows, QStringLiteral("ReimbursementBase"), article.ReimbursementBase());
        rows->FieldByName(QStringLiteral("TaxPercentage")).SetAsInteger(article.TaxPercentage());
        SetTexts(*rows, {{QStringLiteral("ReimbursementFactor"), article.ReimbursementFactor()},
                         {QStringLiteral("Local"), article.Local()}});
        SetOrClear(*rows, QStringLiteral("ArticleCategory"), article.ArticleCategory());
        SetOrClear(*rows, QStringLiteral("PatientCardCategory"), article.PatientCardCategory());
        rows->Post();
    }
    remote.Call(ticket, facade::SaveArticles, FacadeDelta(*rows));
}

void ImportRegEDkArticleCodes(TFormRegImport& form, const TRegisterItem& item)
{
    const TRemoteFacade remote = CoEDkAdmin::CreateRemote(form.Server());
    const QString& ticket = form.Session();
    // Holds the stored codes that this import replaces. They are deleted from the recordset, the
    // file's codes are appended, and the one save at the end sends both changes. Before that save,
    // only the removals of local codes reach the server.
    const FacadeDataSet rows = remote.Call(ticket, facade::NewArticleCodes);
    while (rows->RecordCount() > 0) {
        rows->Last();
        rows->Delete();
    }
    TXMLRegEDkArticleCodes element = item.As<TXMLRegEDkArticleCodes>();
    for (int i = 0; i < element.Count(); ++i) {
        TXMLEDkArticleCodeItem code = element.Items(i);
        rows->Append();
        // The lookup includes the article code beside the article's key, so replacing one code of
        // article 4100 does not touch its other codes.
        if (IsLocalArticle(code.ArticleNr()))
            RemoveStoredLast(remote, ticket,
                             remote.Call(ticket, facade::GetArticleCode, code.ArticleCode(), code.ArticleNr(),
                                         code.InconvenienceCode(), code.SpecialityNr(), code.SpecialityType()),
                             facade::SaveArticleCodes);
        rows->FieldByName(fields::kArticleNr).SetAsInteger(code.ArticleNr());
        SetTexts(*rows, {{fields::kArticleCode, code.ArticleCode()},
                         {fields::kInconvenienceCode, code.InconvenienceCode()},
                         {fields::kSpecialityType, code.SpecialityType()},
                         {fields::kSpecialityNr, code.SpecialityNr()},
                         {fields::kArticleText, code.ArticleText()}});
        rows->Post();
    }
    remote.Call(ticket, facade::SaveArticleCodes, FacadeDelta(*rows));
}

void ImportRegEDkArticleGroups(TFormRegImport& form, const TRegisterItem& item)
{
    // The nullptr stands for the missing sort order and has to be written out to reach
    // updatesStored behind it. With false there, a group the server already has is skipped even
    // when the file's description differs, and only a missing group is inserted.
    ImportCodes<TXMLRegEDkArticleGroup, TXMLEDkArticleGroupItem>(form, item,
                                                                 {facade::kArticleGroupOps, fields::kArticleGroup,
                                                                  &TXMLEDkArticleGroupItem::ArticleGroup,
                                                                  &TXMLEDkArticleGroupItem::Description, nullptr, false});
}

void ImportRegEDkPatientGroups(TFormRegImport& form, const TRegisterItem& item)
{
    // The one code register here with a sort order: for a stored group both the description and
    // the sort order are overwritten from the file.
    ImportCodes<TXMLRegEDkPatientGroup, TXMLEDkPatientGroupItem>(
        form, item,
        {facade::kPatientGroupOps, fields::kPatientGroup, &TXMLEDkPatientGroupItem::PatientGroup,
         &TXMLEDkPatientGroupItem::Description, &TXMLEDkPatientGroupItem::SortOrder});
}

void ImportRegEDkHealthInsuranceGroups(TFormRegImport& form, const TRegisterItem& item)
{
    // The last two members of CodeImport keep their defaults: no sort order is written, and a
    // stored group takes the file's description.
    ImportCodes<TXMLRegEDkHealthInsuranceGroup, TXMLEDkHealthInsuranceGroupItem>(
        form, item,
        {facade::kHealthInsuranceGroupOps, fields::kHealthInsuranceGroup, &TXMLEDkHealthInsuranceGroupItem::HealthInsuranceGroup,
         &TXMLEDkHealthInsuranceGroupItem::Description});
}

void ImportRegEDkInvoiceTypes(TFormRegImport& form, const TRegisterItem& item)
{
    // Uses the same defaults as the health insurance groups, so a known type is updated and an
    // unknown one inserted.
    ImportCodes<TXMLRegEDkInvoiceType, TXMLEDkInvoiceTypeItem>(form, item,
                                                               {facade::kInvoiceTypeOps, fields::kInvoiceType,
                                                                &TXMLEDkInvoiceTypeItem::InvoiceType,
                                                                &TXMLEDkInvoiceTypeItem::Description});
}

void ImportRegEDkOrganizationTypes(TFormRegImport& form, const TRegisterItem& item)
{
    // ImportCodes reads and saves only inside its loop, so an element without items changes
    // nothing on the server; stored types that the file does not name stay as well.
    ImportCodes<TXMLRegEDkOrganizationType, TXMLEDkOrganizationTypeItem>(form, item,
                                                                         {facade::kOrganizationTypeOps, fields::kOrganizationType,
                                                                          &TXMLEDkOrganizationTypeItem::OrganizationType,
                                                                          &TXMLEDkOrganizationTypeItem::Description});
}

// Items added in this run are not among the stored ones read first: equal items of one file
// are all inserted.
void ImportRegEDkReferralTypes(TFormRegImport& form, const TRegisterItem& item)
{
    const TRemoteFacade remote = CoEDkAdmin::CreateRemote(form.Server());
    // Read once for the whole file; each lookup walks this copy instead of asking the server
    // again.
    const FacadeDataSet stored = remote.Call(form.Session(), facade::GetReferralTypes);
    TXMLRegEDkReferralType element = item.As<TXMLRegEDkReferralType>();
    for (int i = 0; i < element.Count(); ++i) {
        TXMLEDkReferralTypeItem type = element.Items(i);
        // Both values must agree. If type 3 is stored as "Hospital" and the file has type 3 as
        // "Clinic", a further row is inserted and the stored one keeps its text.
        if (Locate(*stored,
                   {{fields::kReferralType, QString::number(type.ReferralType())}, {fields::kDescription, type.Description()}}))
            continue;
        // Each new type gets its own recordset and its own save, so the types ahead of a failing
        // one have already been sent.
        const FacadeDataSet rows = remote.Call(form.Session(), facade::NewReferralType);
        EditOrAppend(*rows);
        rows->FieldByName(fields::kReferralType).SetAsInteger(type.ReferralType());
        rows->FieldByName(fields::kDescription).SetAsString(type.Description());
        rows->Post();
        remote.Call(form.Session(), facade::SaveReferralTypes, FacadeDelta(*rows));
    }
}

// A list names its referral types by number and description and its specialities by their
// key; a member the server does not have is left out.
void ImportRegEDkListReferralTypes(TFormRegImport& form, const TRegisterItem& item)
{
    const TRemoteFacade remote = CoEDkAdmin::CreateRemote(form.Server());
    const QString& ticket = form.Session();
    // Comes before the file's lists are saved, or it would remove those too. A file whose element
    // holds no list leaves the server with none.
    RemoveAllLists(remote, ticket);
    // Both sets are read once and searched again for every member of every list; Locate starts
    // from the first row each time, so its earlier position does not matter.
    const FacadeDataSet referralTypes = remote.Call(ticket, facade::GetReferralTypes);
    const FacadeDataSet specialities = remote.Call(ticket, facade::GetSpecialities, 0);
    TXMLRegEDkListReferralType element = item.As<TXMLRegEDkListReferralType>();
    for (int i = 0; i < element.Count(); ++i) {
        TXMLEDkListReferralType entry = element.Items(i);
        // Each list gets three fresh recordsets: its own row, its referral type links and its
        // speciality links. No list id is set on the links here; they belong to the list by being
        // sent in the same SaveList call.
        const FacadeDataSet list = remote.Call(ticket, facade::NewList);
        const FacadeDataSet typeLinks = remote.Call(ticket, facade::NewListReferralTypes);
        const FacadeDataSet specialityLinks = remote.Call(ticket, facade::NewListSpecialities);
        EditOrAppend(*list);
        list->FieldByName(fields::kListName).SetAsString(entry.ListName());
        list->Post();
        TXMLEDkListReferralTypeItemList types = entry.EDkListReferralTypeItem();
        for (int t = 0; t < types.Count(); ++t) {
            TXMLEDkListReferralTypeItem type = types.Items(t);
            // The file carries no referral type id, so the number and description have to lead to
            // it. A match leaves referralTypes on the row whose id is read for the link below.
            if (!Locate(*referralTypes, {{fields::kReferralType, QString::number(type.ReferralType())},
                                         {fields::kDescription, type.Description()}}))
                continue;
            typeLinks->Append();
            typeLinks->FieldByName(fields::kReferralTypeID)
                .SetAsInteger(referralTypes->FieldByName(fields::kReferralTypeID).AsInteger());
            typeLinks->Post();
        }
        TXMLEDkSpecialityItemList members = entry.EDkSpecialityItem();
        for (int s = 0; s < members.Count(); ++s) {
            TXMLEDkSpecialityItem speciality = members.Items(s);
            // Serves as an existence check only: the link is filled from the file's own key, which
            // equals the stored one.
            if (!Locate(*specialities, {{fields::kSpecialityNr, speciality.SpecialityNr()},
                                        {fields::kSpecialityType, speciality.SpecialityType()}}))
                continue;
            specialityLinks->Append();
            SetTexts(*specialityLinks, {{fields::kSpecialityNr, speciality.SpecialityNr()},
                                        {fields::kSpecialityType, speciality.SpecialityType()}});
            specialityLinks->Post();
        }
        // Sent even when no member was found; the list is then stored with its name and no links.
        remote.Call(ticket, facade::SaveList, FacadeDelta(*list), FacadeDelta(*typeLinks), FacadeDelta(*specialityLinks));
    }
}

void TFormRegExport::ExportEDkArticles()
{
    Export(TEDkExport([](TFormRegExport& form, TXMLData data) {
        ExportRows(form, "Articles", data.RegEDkArticles(), facade::GetArticles,
                   [](const TRemoteFacade&, TXMLEDkArticle item, const DataSet& row) {
                       // The item arrives by value, yet it stands for an element of the document,
                       // so what is set on it here ends up in the file.
                       item.SetArticleNr(row.FieldByName(fields::kArticleNr).AsInteger());
                       WriteTexts<TXMLEDkArticle>(item, row,
                                                  {{&TXMLEDkArticle::SetInconvenienceCode, fields::kInconvenienceCode},
                                                   {&TXMLEDkArticle::SetSpecialityType, fields::kSpecialityType},
                                                   {&TXMLEDkArticle::SetSpecialityNr, fields::kSpecialityNr},
                                                   {&TXMLEDkArticle::SetMainArticle, QStringLiteral("MainArticle")},
                                                   {&TXMLEDkArticle::SetArticleGroup, fields::kArticleGroup},
                                                   {&TXMLEDkArticle::SetPatientFee, QStringLiteral("PatientFee")},
                                                   {&TXMLEDkArticle::SetReimbursementBase, QStringLiteral("ReimbursementBase")},
                                                   {&TXMLEDkArticle::SetLocal, QStringLiteral("Local")},
                                                   {&TXMLEDkArticle::SetReimbursementFactor,
                                                    QStringLiteral("ReimbursementFactor")}});
                       const Field& tax = row.FieldByName(QStringLiteral("TaxPercentage"));
                       // The file takes a whole percentage: 12.5 is written as 13, and a null
                       // becomes 0.
                       item.SetTaxPercentage(tax.IsNull() ? 0 : qRound(tax.AsFloat()));
                       // An empty category is written too; the import turns it back into a cleared
                       // field.
                       item.SetArticleCategory(Text(row, QStringLiteral("ArticleCategory")));
                       item.SetPatientCardCategory(Text(row, QStringLiteral("PatientCardCategory")));
                   });
    }));
}

void TFormRegExport::ExportEDkArticleCodes()
{
    Export(TEDkExport([](TFormRegExport& form, TXMLData data) {
        ExportRows(form, "Article codes", data.RegEDkArticleCodes(), facade::GetArticleCodes,
                   [](const TRemoteFacade&, TXMLEDkArticleCodeItem item, const DataSet& row) {
                       item.SetArticleCode(Text(row, fields::kArticleCode));
                       // Set by hand because this setter takes an integer, while a TextSetters
                       // list holds only setters that take a string.
                       item.SetArticleNr(row.FieldByName(fields::kArticleNr).AsInteger());
                       WriteTexts<TXMLEDkArticleCodeItem>(item, row,
                                                          {{&TXMLEDkArticleCodeItem::SetInconvenienceCode,
                                                            fields::kInconvenienceCode},
                                                           {&TXMLEDkArticleCodeItem::SetSpecialityType, fields::kSpecialityType},
                                                           {&TXMLEDkArticleCodeItem::SetSpecialityNr, fields::kSpecialityNr},
                                                           {&TXMLEDkArticleCodeItem::SetArticleText, fields::kArticleText}});
                   });
    }));
}

void TFormRegExport::ExportEDkArticleGroups()
{
    Export(TEDkExport([](TFormRegExport& form, TXMLData data) {
        // The group code is what the import searches by; a group that is already stored does not
        // take the description written here.
        ExportCodes<TXMLRegEDkArticleGroupList, TXMLEDkArticleGroupItem>(
            form, "Article groups", data.RegEDkArticleGroup(), facade::GetArticleGroups,
            {{&TXMLEDkArticleGroupItem::SetArticleGroup, fields::kArticleGroup},
             {&TXMLEDkArticleGroupItem::SetDescription, fields::kDescription}});
    }));
}

void TFormRegExport::ExportEDkPatientGroups()
{
    Export(TEDkExport([](TFormRegExport& form, TXMLData data) {
        // The sort order travels as text in both directions, so no number format is applied to it
        // on the way.
        ExportCodes<TXMLRegEDkPatientGroupList, TXMLEDkPatientGroupItem>(
            form, "Patient groups", data.RegEDkPatientGroup(), facade::GetPatientGroups,
            {{&TXMLEDkPatientGroupItem::SetPatientGroup, fields::kPatientGroup},
             {&TXMLEDkPatientGroupItem::SetDescription, fields::kDescription},
             {&TXMLEDkPatientGroupItem::SetSortOrder, fields::kSortOrder}});
    }));
}

void TFormRegExport::ExportEDkHealthInsuranceGroups()
{
    Export(TEDkExport([](TFormRegExport& form, TXMLData data) {
        // These are the two fields the import reads back, the code to find the row and the
        // description to store in it.
        ExportCodes<TXMLRegEDkHealthInsuranceGroupList, TXMLEDkHealthInsuranceGroupItem>(
            form, "Health insurance groups", data.RegEDkHealthInsuranceGroup(), facade::GetHealthInsuranceGroups,
            {{&TXMLEDkHealthInsuranceGroupItem::SetHealthInsuranceGroup, fields::kHealthInsuranceGroup},
             {&TXMLEDkHealthInsuranceGroupItem::SetDescription, fields::kDescription}});
    }));
}

void TFormRegExport::ExportEDkInvoiceTypes()
{
    Export(TEDkExport([](TFormRegExport& form, TXMLData data) {
        ExportCodes<TXMLRegEDkInvoiceTypeList, TXMLEDkInvoiceTypeItem>(
            form, "Invoice types", data.RegEDkInvoiceType(), facade::GetInvoiceTypes,
            {{&TXMLEDkInvoiceTypeItem::SetInvoiceType, fields::kInvoiceType},
             {&TXMLEDkInvoiceTypeItem::SetDescription, fields::kDescription}});
    }));
}

void TFormRegExport::ExportEDkOrganizationTypes()
{
    Export(TEDkExport([](TFormRegExport& form, TXMLData data) {
        // The setters here and the getters given to ImportCodes have to stay in step: a field
        // added on one side only would not make the round trip.
        ExportCodes<TXMLRegEDkOrganizationTypeList, TXMLEDkOrganizationTypeItem>(
            form, "Organization types", data.RegEDkOrganizationType(), facade::GetOrganizationTypes,
            {{&TXMLEDkOrganizationTypeItem::SetOrganizationType, fields::kOrganizationType},
             {&TXMLEDkOrganizationTypeItem::SetDescription, fields::kDescription}});
    }));
}

void TFormRegExport::ExportEDkReferralTypes()
{
    Export(TEDkExport([](TFormRegExport& form, TXMLData data) {
        ExportRows(form, "Referral types", data.RegEDkReferralType(), facade::GetReferralTypes,
                   [](const TRemoteFacade&, TXMLEDkReferralTypeItem item, const DataSet& row) {
                       // Number and description together are how an import recognises a stored
                       // type, so both are written, while the type's id is not.
                       item.SetReferralType(row.FieldByName(fields::kReferralType).AsInteger());
                       item.SetDescription(Text(row, fields::kDescription));
                   });
    }));
}

// Each list with copies of its referral types (number and description) and its specialities.
void TFormRegExport::ExportEDkReferralTypeLists()
{
    Export(TEDkExport([](TFormRegExport& form, TXMLData data) {
        // Kept in a local variable because the row writer captures it by reference; it lives until
        // ExportRows has returned.
        const QString ticket = form.SessionTicket();
        ExportRows(form, "Referral type lists", data.RegEDkListReferralType(), facade::GetLists,
                   [&ticket](const TRemoteFacade& remote, TXMLEDkListReferralType item, const DataSet& row) {
                       const int listId = row.FieldByName(fields::kListID).AsInteger();
                       item.SetListName(Text(row, fields::kListName));
                       // Every link costs a call of its own: a list with four referral types takes
                       // six calls, one for the links, four for the types and one for the
                       // specialities.
                       const FacadeDataSet links = remote.Call(ticket, facade::GetListReferralTypes, listId);
                       for (links->First(); !links->Eof(); links->Next()) {
                           const FacadeDataSet type = remote.Call(ticket, facade::GetReferralType,
                                                                  links->FieldByName(fields::kReferralTypeID).AsInteger());
                           // A link for which no type is returned adds nothing to the list.
                           for (type->First(); !type->Eof(); type->Next()) {
                               // The copy holds number and description instead of the id, since
                               // those are what the import searches by on the receiving server.
                               TXMLEDkListReferralTypeItem copy = item.EDkListReferralTypeItem().Add();
                               copy.SetReferralType(type->FieldByName(fields::kReferralType).AsInteger());
                               copy.SetDescription(Text(*type, fields::kDescription));
                           }
                       }
                       const FacadeDataSet specialities = remote.Call(ticket, facade::GetListSpecialities, listId);
                       for (specialities->First(); !specialities->Eof(); specialities->Next()) {
                           TXMLEDkSpecialityItem speciality = item.EDkSpecialityItem().Add();
                           // Number and type form the speciality's key, which is all the import
                           // needs to check it and link it.
                           speciality.SetSpecialityNr(Text(*specialities, fields::kSpecialityNr));
                           speciality.SetSpecialityType(Text(*specialities, fields::kSpecialityType));
                       }
                   });
    }));
}

} // namespace qor
