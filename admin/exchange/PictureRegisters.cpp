/*
 * Pictures are exchanged here for three registers: journal symbols through one facade, drawing
 * backgrounds and drawing symbols through another. The two drawing registers share one export and
 * one import template; a constant table per register supplies the facade operations, field names
 * and accessors that differ, and overloads cover the image data that only backgrounds have.
 * Journal symbols are appended and saved together in one call, whereas drawing entries are matched
 * by name and saved one by one.
 */
#include "PictureRegisters.h"

#include "AdminDrawFacade.h"
#include "AdminFacades.h"
#include "AdminSymbolListFacade.h"
#include "CatalogueImports.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EDkRegisters.h"
#include "Error.h"
#include "ImportHelpers.h"
#include "RegExport.h"

#include <QStringDecoder>

namespace qor {

namespace {

const TAdminCoClass kSymbols{"CoAdminSymbolList", AdminSymbolListFacade::kClassId, AdminSymbolListFacade::kCoClass};
const TAdminCoClass kDrawing{"CoAdminDraw", AdminDrawFacade::kClassId, AdminDrawFacade::kCoClass};

// A column that the row set lacks counts as absent, just like a null value; FindField returns a
// null pointer for it, which has to be tested before IsNull.
bool Present(const DataSet& rows, const char* name)
{
    const Field* field = rows.FindField(QLatin1String(name));
    return field && !field->IsNull();
}

// The journal symbols that have a picture, as "RegSymbol".
class TSymbolExport : public TRegisterExport {
public:
    void Write(TFormRegExport& form, TXMLData data) const override
    {
        form.ShowProgress(QStringLiteral("Symbol:"));
        const FacadeDataSet rows =
            TRemoteFacade(kSymbols, form.ServerName()).Call(form.SessionTicket(), AdminSymbolListFacade::ReadSymbols);
        // The register element is added before the loop, so the file has it even when no symbol
        // has a picture.
        TXMLRegSymbol element = data.RegSymbol().Add();
        for (rows->First(); !rows->Eof(); rows->Next()) {
            // The check stands before the element is added, so a symbol without a picture leaves
            // no empty entry behind.
            if (!Present(*rows, "Image"))
                continue;
            TXMLSymbol symbol = element.Add();
            symbol.SetName(FieldText(*rows, "Name"));
            if (Present(*rows, "Description"))
                symbol.SetDescription(FieldText(*rows, "Description"));
            symbol.SetImage(FieldBytes(*rows, "Image"));
        }
    }
};

// A background's image data travels as the bytes of its document's UTF-8 text; symbols have none.
void WriteImageData(TXMLDrawImage& image, const DataSet& row)
{
    // Empty text writes no element. ReadImageData then gets no bytes on import and leaves the
    // target's data alone.
    const QString text = FieldText(row, "ImageData");
    if (!text.isEmpty())
        image.SetImageData(text.toUtf8());
}
// The overload is chosen by the item's type at compile time, so the shared export can make the
// same call for symbols, whose type needs no image data accessor.
void WriteImageData(TXMLDrawSymbol&, const DataSet&) {}

// Data that is not UTF-8 text stops the import rather than be stored garbled; none leaves the
// stored data as it is.
void ReadImageData(TXMLDrawImage& image, DataSet& row)
{
    const QByteArray bytes = image.ImageData();
    if (bytes.isEmpty())
        return;
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The type must be QString, not auto: the decoder's call returns a proxy that decodes only
    // when converted, and hasError below would otherwise be asked before any byte was read.
    const QString text = decoder(bytes);
    // The exception comes before the row is posted, so this entry is not saved. Entries handled
    // earlier in the same import have been saved by then and stay.
    if (decoder.hasError())
        throw Exception(QStringLiteral("ImageData of %1: no UTF-8 text").arg(image.Name()));
    row.FieldByName(QStringLiteral("ImageData")).SetAsString(text);
}
// As in the export, symbols take this empty overload, and their rows are left without any access
// to an ImageData field.
void ReadImageData(TXMLDrawSymbol&, DataSet&) {}

// A register of drawing pictures: its list, entry, new-entry reads and its save, and where an
// entry's fields go and come from.
template <typename Register, typename Item>
struct TDrawRegister {
    const char* label;
    // list fetches the register, read one entry by id, and fresh the row set for an entry that is
    // not there yet; save takes the changes of either of the latter two.
    FacadeOp<FacadeDataSet()> list;
    FacadeOp<FacadeDataSet(int id)> read;
    FacadeOp<FacadeDataSet()> fresh;
    FacadeOp<int(FacadeDelta rows)> save;
    const char* idField;
    const char* pictureField;
    const char* typeField;
    // Member pointers let the shared code reach accessors whose names differ between the
    // registers, such as Image and Symbol. Their signatures must match these types exactly.
    TXMLList<Register> (TXMLData::*registers)() const;
    // The two setters serve the export, the two getters below the import.
    void (Item::*setPicture)(const QByteArray&);
    void (Item::*setType)(int);
    QByteArray (Item::*picture)();
    int (Item::*type)();
};

// The register's active entries, each read whole; an entry that is not one row is left out.
template <typename Register, typename Item>
class TDrawRegisterExport : public TRegisterExport {
public:
    explicit TDrawRegisterExport(const TDrawRegister<Register, Item>& kind) : m_kind(kind) {}

    // The list is used only for the id and the active flag; the picture and the texts come from a
    // separate read. Ten active entries therefore cost eleven calls.
    void Write(TFormRegExport& form, TXMLData data) const override
    {
        form.ShowProgress(QLatin1String(m_kind.label));
        const TRemoteFacade remote(kDrawing, form.ServerName());
        const FacadeDataSet list = remote.Call(form.SessionTicket(), m_kind.list);
        Register element = (data.*m_kind.registers)().Add();
        for (list->First(); !list->Eof(); list->Next()) {
            if (!list->FieldByName(QStringLiteral("Active")).AsBoolean())
                continue;
            const FacadeDataSet row = remote.Call(form.SessionTicket(), m_kind.read,
                                                  list->FieldByName(QLatin1String(m_kind.idField)).AsInteger());
            // An entry removed after the list was fetched could come back without a row. The
            // element is added only after this check, so the file gets no nameless entry.
            if (row->RecordCount() != 1)
                continue;
            row->First();
            Item item = element.Add();
            item.SetName(FieldText(*row, "Name"));
            (item.*m_kind.setPicture)(FieldBytes(*row, m_kind.pictureField));
            (item.*m_kind.setType)(row->FieldByName(QLatin1String(m_kind.typeField)).AsInteger());
            WriteImageData(item, *row);
            if (Present(*row, "Description"))
                item.SetDescription(FieldText(*row, "Description"));
        }
    }

private:
    // Only a reference is kept, so the table must outlive the export. The constants below do, as
    // they exist for the whole run; a temporary table would not.
    const TDrawRegister<Register, Item>& m_kind;
};

// The values follow the field order of TDrawRegister. Neighbours such as the three field names
// have the same type, so a swapped pair would compile and go unnoticed until run time.
const TDrawRegister<TXMLRegDrawImage, TXMLDrawImage> kDrawImages{"Draw background:",
                                                                 AdminDrawFacade::GetDrawImages,
                                                                 AdminDrawFacade::GetDrawImage,
                                                                 AdminDrawFacade::GetNewImage,
                                                                 AdminDrawFacade::SaveImage,
                                                                 "ImageID",
                                                                 "Image",
                                                                 "ImageType",
                                                                 &TXMLData::RegDrawImage,
                                                                 &TXMLDrawImage::SetImage,
                                                                 &TXMLDrawImage::SetImageType,
                                                                 &TXMLDrawImage::Image,
                                                                 &TXMLDrawImage::ImageType};
const TDrawRegister<TXMLRegDrawSymbol, TXMLDrawSymbol> kDrawSymbols{"Draw symbol:",
                                                                    AdminDrawFacade::GetDrawSymbols,
                                                                    AdminDrawFacade::GetDrawSymbol,
                                                                    AdminDrawFacade::GetNewSymbol,
                                                                    AdminDrawFacade::SaveSymbol,
                                                                    "SymbolID",
                                                                    "Symbol",
                                                                    "SymbolType",
                                                                    &TXMLData::RegDrawSymbol,
                                                                    &TXMLDrawSymbol::SetSymbol,
                                                                    &TXMLDrawSymbol::SetSymbolType,
                                                                    &TXMLDrawSymbol::Symbol,
                                                                    &TXMLDrawSymbol::SymbolType};

// Each entry of the file matched by name against the register as it stood before the import,
// updated in place or added, made active; one save per entry.
template <typename Register, typename Item>
void ImportDrawRegister(TFormRegImport& form, const TRegisterItem& item, const TDrawRegister<Register, Item>& kind)
{
    Register element = item.As<Register>();
    const TRemoteFacade remote(kDrawing, form.Server());
    // The list is fetched once, before anything is saved, so an entry added in one round is not
    // found by the rounds after it.
    const FacadeDataSet stored = remote.Call(form.Session(), kind.list);
    const int count = element.Count();
    for (int i = 0; i < count; ++i) {
        // Numbering starts at 0 and the bracket holds the last index: three entries show as "0
        // (2)", "1 (2)" and "2 (2)".
        form.ShowProgress(QStringLiteral("%1 %2 (%3)").arg(QLatin1String(kind.label)).arg(i).arg(count - 1));
        Item entry = element.Items(i);
        const QString name = entry.Name();
        const int id = FindIdByKey(*stored, QStringLiteral("Name"), name, QLatin1String(kind.idField));
        // An id of -1 means that the name is new. Either way the result is a row set that the same
        // assignments below can fill.
        const FacadeDataSet row = id == -1 ? remote.Call(form.Session(), kind.fresh) : remote.Call(form.Session(), kind.read, id);
        EditOrAppend(*row);
        row->FieldByName(QStringLiteral("Name")).SetAsString(name);
        row->FieldByName(QLatin1String(kind.pictureField)).SetAsBytes((entry.*kind.picture)());
        // The file holds no active flag, as the export leaves inactive entries out. An inactive
        // entry of the same name on the target server is thereby switched on again.
        row->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
        row->FieldByName(QLatin1String(kind.typeField)).SetAsInteger((entry.*kind.type)());
        ReadImageData(entry, *row);
        SetTextIfNotEmpty(*row, "Description", NormalizeText(entry.Description()));
        row->Post();
        // Each entry is saved before the next is looked at, so a failure later in the file does
        // not undo the entries before it.
        remote.Call(form.Session(), kind.save, FacadeDelta(*row));
    }
}

} // namespace

void TFormRegExport::ExportSymbols()
{
    Export(TSymbolExport());
}

void ImportRegSymbol(TFormRegImport& form, const TRegisterItem& item)
{
    namespace facade = AdminSymbolListFacade;
    const TRemoteFacade remote(kSymbols, form.Server());
    // The rows fetched here are not searched; they provide the row set to which the file's symbols
    // are appended.
    const FacadeDataSet symbols = remote.Call(form.Session(), facade::GetSymbols);
    TXMLRegSymbol element = item.As<TXMLRegSymbol>();
    for (int i = 0; i < element.Count(); ++i) {
        TXMLSymbol symbol = element.Items(i);
        symbols->Append();
        symbols->FieldByName(QStringLiteral("Name")).SetAsString(symbol.Name());
        SetTextIfNotEmpty(*symbols, "Description", NormalizeText(symbol.Description()));
        symbols->FieldByName(QStringLiteral("Image")).SetAsBytes(symbol.Image());
        symbols->Post();
    }
    // The loop changes only local rows, and this one call sends the changes of all symbols. If
    // reading the file fails halfway, nothing has been stored.
    remote.Call(form.Session(), facade::UpdateSymbols, FacadeDelta(*symbols));
}

void TFormRegExport::ExportDrawImages()
{
    // The template arguments are deduced from the table's type, so the choice of table alone
    // decides which register is exported.
    Export(TDrawRegisterExport(kDrawImages));
}

void TFormRegExport::ExportDrawSymbols()
{
    Export(TDrawRegisterExport(kDrawSymbols));
}

void ImportRegDrawImage(TFormRegImport& form, const TRegisterItem& item)
{
    // The table passed must fit the item: the shared import reads the item as the register type
    // named in the table's template arguments.
    ImportDrawRegister(form, item, kDrawImages);
}

void ImportRegDrawSymbol(TFormRegImport& form, const TRegisterItem& item)
{
    ImportDrawRegister(form, item, kDrawSymbols);
}

} // namespace qor
