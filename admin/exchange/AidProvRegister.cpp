/*
 * Carries one aid or provision register between the server and the exchange XML, in both
 * directions. The export reads the register row, then its article rows, and writes them as one
 * element with child items. The import looks the register up by name and type, makes it when the
 * lookup gives -1, and then brings the stored articles into line with the file: matched ones are
 * edited, new ones appended, the rest deleted. The article changes gather in one data set and
 * leave as a single delta at the end, whereas a new register is sent earlier, because the article
 * rows need its id.
 */
#include "AdminAidProvRegFacade.h"
#include "AdminFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "CatalogueImports.h"
#include "ImportHelpers.h"
#include "RegExport.h"

#include <QSet>

namespace qor {

namespace {

namespace facade = AdminAidProvRegFacade;

// One aid or provision register with every article, as "RegAidProv".
class TAidProvRegExport : public TRegisterExport {
public:
    explicit TAidProvRegExport(int aidProvRegId) : m_aidProvRegId(aidProvRegId) {}

    void Write(TFormRegExport& form, TXMLData data) const override
    {
        form.ShowProgress(QStringLiteral("Aid / Provision register:"));
        const TRemoteFacade remote = CoAdminAidProvReg::CreateRemote(form.ServerName());
        const FacadeDataSet reg = remote.Call(form.SessionTicket(), facade::GetAidProvReg, m_aidProvRegId);
        reg->First();
        TXMLRegAidProv element = data.RegAidProv().Add();
        element.SetName(reg->FieldByName(QStringLiteral("Name")).AsString());
        element.SetActive(reg->FieldByName(QStringLiteral("Active")).AsBoolean());
        element.SetRegType(reg->FieldByName(QStringLiteral("RegType")).AsString());
        if (HasValue(*reg, "Description"))
            element.SetDescription(reg->FieldByName(QStringLiteral("Description")).AsString());
        const FacadeDataSet articles = remote.Call(form.SessionTicket(), facade::GetAidProvRegItems, m_aidProvRegId);
        for (articles->First(); !articles->Eof(); articles->Next()) {
            TXMLAidProvItem item = element.AidProvItem().Add();
            item.SetName(articles->FieldByName(QStringLiteral("Name")).AsString());
            // Takes the field name and the matching setter as a member pointer; the setter runs
            // only when HasValue accepts the field in the row the loop stands on.
            const auto writeText = [&](const char* name, void (TXMLAidProvItem::*set)(const QString&)) {
                if (HasValue(*articles, name))
                    (item.*set)(articles->FieldByName(QLatin1String(name)).AsString());
            };
            writeText("ArticleNo", &TXMLAidProvItem::SetArticleNo);
            writeText("Size", &TXMLAidProvItem::SetSize);
            writeText("GroupCode", &TXMLAidProvItem::SetGroupCode);
            writeText("Description", &TXMLAidProvItem::SetDescription);
            // The raw currency value counts ten-thousandths, so 125000 is written as 12.5. The
            // cast comes before the division, since an integer division would drop the decimals.
            if (HasValue(*articles, "Price"))
                item.SetPrice(double(articles->FieldByName(QStringLiteral("Price")).AsCurrencyRaw()) / 10000);
            writeText("Manufacturer", &TXMLAidProvItem::SetManufacturer);
            writeText("Characteristic", &TXMLAidProvItem::SetCharacteristic);
        }
    }

private:
    int m_aidProvRegId;
};

const QString kLabel = QStringLiteral("Aid / Provision register:");

// The last register of that name and type in the server's order (the newest of equal names); -1
// when there is none.
int FindAidProvReg(TFormRegImport& form, const QString& name, const QString& regType)
{
    const FacadeDataSet registers = CoAdminAidProvReg::CreateRemote(form.Server()).Call(form.Session(), facade::GetAidProvRegs);
    int found = -1;
    for (registers->First(); !registers->Eof(); registers->Next()) {
        // Both comparisons are exact, case included, unlike the article match of the import.
        if (FieldText(*registers, "Name") == name && FieldText(*registers, "RegType") == regType)
            found = registers->FieldByName(QStringLiteral("AidProvRegID")).AsInteger();
    }
    return found;
}

// Makes the register from the file's head data and returns the result of the update call, which
// the import then uses as the register's id.
int NewAidProvReg(TFormRegImport& form, const TRemoteFacade& remote, TXMLRegAidProv element)
{
    const FacadeDataSet reg = remote.Call(form.Session(), facade::NewAidProvReg);
    reg->Append();
    reg->FieldByName(QStringLiteral("Name")).SetAsString(element.Name());
    reg->FieldByName(QStringLiteral("Active")).SetAsBoolean(ChildBooleanOrFalse(element, QStringLiteral("Active")));
    reg->FieldByName(QStringLiteral("RegType")).SetAsString(element.RegType());
    SetTextIfNotEmpty(*reg, "Description", NormalizeText(element.Description()));
    reg->Post();
    return remote.Call(form.Session(), facade::UpdateAidProvRegs, FacadeDelta(*reg));
}

// The file's article onto the current row: texts the file leaves empty and a price of 0 or none
// are cleared.
void CopyAidProvItem(DataSet& row, TXMLAidProvItem article, int aidProvRegId)
{
    row.FieldByName(QStringLiteral("AidProvRegID")).SetAsInteger(aidProvRegId);
    row.FieldByName(QStringLiteral("Name")).SetAsString(article.Name());
    row.FieldByName(QStringLiteral("ArticleNo")).SetAsString(article.ArticleNo());
    SetTextOrClear(row.FieldByName(QStringLiteral("Size")), article.Size());
    SetTextOrClear(row.FieldByName(QStringLiteral("GroupCode")), article.GroupCode());
    SetTextOrClear(row.FieldByName(QStringLiteral("Description")), NormalizeText(article.Description()));
    SetTextOrClear(row.FieldByName(QStringLiteral("Manufacturer")), article.Manufacturer());
    SetTextOrClear(row.FieldByName(QStringLiteral("Characteristic")), article.Characteristic());
    Field& price = row.FieldByName(QStringLiteral("Price"));
    // A missing price, 0 and a negative amount all end in Clear, so an edited row does not keep
    // its former price.
    if (const std::optional<qint64> amount = ChildMoney(article, QStringLiteral("Price")); amount && *amount > 0)
        price.SetAsCurrencyRaw(*amount);
    else
        price.Clear();
}

} // namespace

void TFormRegExport::ExportAidProvReg(int aidProvRegId)
{
    Export(TAidProvRegExport(aidProvRegId));
}

QString AidProvCaption(TFormRegImport& form, const TRegisterItem& item)
{
    TXMLRegAidProv element = item.As<TXMLRegAidProv>();
    // Searches by the same name and type as ImportRegAidProv, so the mark stands for the case
    // where the import fills a stored register.
    return OverwriteCaption(kLabel, element.Name(), FindAidProvReg(form, element.Name(), element.RegType()) != -1);
}

void ImportRegAidProv(TFormRegImport& form, const TRegisterItem& item)
{
    TXMLRegAidProv element = item.As<TXMLRegAidProv>();
    const TRemoteFacade remote = CoAdminAidProvReg::CreateRemote(form.Server());
    // A register that is found keeps its stored Active flag and description; only a new one takes
    // them from the file.
    int regId = FindAidProvReg(form, element.Name(), element.RegType());
    if (regId == -1)
        regId = NewAidProvReg(form, remote, element);
    const FacadeDataSet stored = remote.Call(form.Session(), facade::GetAidProvRegItems, regId);
    TXMLAidProvItemList articles = element.AidProvItem();
    QSet<QString> imported;
    for (int i = 0; i < articles.Count(); ++i) {
        // With 250 articles this reports at 0, 100 and 200.
        if (i % 100 == 0)
            form.ShowProgress(kLabel + QStringLiteral(" %1 (%2)").arg(i).arg(articles.Count()));
        TXMLAidProvItem article = articles.Items(i);
        // Rows appended earlier in this loop are searched too, so an article number that comes
        // twice in the file edits the row it made the first time, and the later values stand.
        if (stored->Locate(QStringLiteral("ArticleNo"), article.ArticleNo(), LocateOption::CaseInsensitive))
            stored->Edit();
        else
            stored->Append();
        CopyAidProvItem(*stored, article, regId);
        stored->Post();
        // Kept in lower case to agree with the match above: "Ab1" in the file and "AB1" in the
        // store must count as one article in the deletion pass too.
        imported.insert(article.ArticleNo().toLower());
    }
    // The loop header has no step, because after Delete the cursor already stands on the following
    // row and a Next would skip it. A file without articles deletes every stored one.
    for (stored->First(); !stored->Eof();) {
        if (imported.contains(FieldText(*stored, "ArticleNo").toLower()))
            stored->Next();
        else
            stored->Delete();
    }
    remote.Call(form.Session(), facade::UpdateAidProvRegItems, FacadeDelta(*stored));
}

} // namespace qor
