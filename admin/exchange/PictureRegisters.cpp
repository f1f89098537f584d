#include "AdminDrawFacade.h"
#include "AdminFacades.h"
#include "AdminSymbolListFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "RegExport.h"

namespace qor {

namespace {

const TAdminCoClass kSymbols{"CoAdminSymbolList", AdminSymbolListFacade::kClassId, AdminSymbolListFacade::kCoClass};
const TAdminCoClass kDrawing{"CoAdminDraw", AdminDrawFacade::kClassId, AdminDrawFacade::kCoClass};

QString Text(const DataSet& rows, const char* name)
{
    return rows.FieldByName(QLatin1String(name)).AsString();
}

QByteArray Bytes(const DataSet& rows, const char* name)
{
    return rows.FieldByName(QLatin1String(name)).AsBytes();
}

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
        const FacadeDataSet rows = TRemoteFacade(kSymbols, form.ServerName())
                                       .Call(form.SessionTicket(), AdminSymbolListFacade::ReadSymbols);
        TXMLRegSymbol element = data.RegSymbol().Add();
        for (rows->First(); !rows->Eof(); rows->Next()) {
            if (!Present(*rows, "Image"))
                continue;
            TXMLSymbol symbol = element.Add();
            symbol.SetName(Text(*rows, "Name"));
            if (Present(*rows, "Description"))
                symbol.SetDescription(Text(*rows, "Description"));
            symbol.SetImage(Bytes(*rows, "Image"));
        }
    }
};

// The active drawing backgrounds, each read whole, as "RegDrawImage".
class TDrawImageExport : public TRegisterExport {
public:
    void Write(TFormRegExport& form, TXMLData data) const override
    {
        form.ShowProgress(QStringLiteral("Draw background:"));
        const TRemoteFacade remote(kDrawing, form.ServerName());
        const FacadeDataSet list = remote.Call(form.SessionTicket(), AdminDrawFacade::GetDrawImages);
        TXMLRegDrawImage element = data.RegDrawImage().Add();
        for (list->First(); !list->Eof(); list->Next()) {
            if (!list->FieldByName(QStringLiteral("Active")).AsBoolean())
                continue;
            const FacadeDataSet row = remote.Call(form.SessionTicket(), AdminDrawFacade::GetDrawImage,
                                                  list->FieldByName(QStringLiteral("ImageID")).AsInteger());
            if (row->RecordCount() != 1)
                continue;
            row->First();
            TXMLDrawImage image = element.Add();
            image.SetName(Text(*row, "Name"));
            image.SetImage(Bytes(*row, "Image"));
            image.SetImageType(row->FieldByName(QStringLiteral("ImageType")).AsInteger());
            if (Present(*row, "ImageData"))
                image.SetImageData(Bytes(*row, "ImageData"));
            if (Present(*row, "Description"))
                image.SetDescription(Text(*row, "Description"));
        }
    }
};

// The active drawing symbols, each read whole, as "RegDrawSymbol".
class TDrawSymbolExport : public TRegisterExport {
public:
    void Write(TFormRegExport& form, TXMLData data) const override
    {
        form.ShowProgress(QStringLiteral("Draw symbol:"));
        const TRemoteFacade remote(kDrawing, form.ServerName());
        const FacadeDataSet list = remote.Call(form.SessionTicket(), AdminDrawFacade::GetDrawSymbols);
        TXMLRegDrawSymbol element = data.RegDrawSymbol().Add();
        for (list->First(); !list->Eof(); list->Next()) {
            if (!list->FieldByName(QStringLiteral("Active")).AsBoolean())
                continue;
            const FacadeDataSet row = remote.Call(form.SessionTicket(), AdminDrawFacade::GetDrawSymbol,
                                                  list->FieldByName(QStringLiteral("SymbolID")).AsInteger());
            if (row->RecordCount() != 1)
                continue;
            row->First();
            TXMLDrawSymbol symbol = element.Add();
            symbol.SetName(Text(*row, "Name"));
            symbol.SetSymbol(Bytes(*row, "Symbol"));
            symbol.SetSymbolType(row->FieldByName(QStringLiteral("SymbolType")).AsInteger());
            if (Present(*row, "Description"))
                symbol.SetDescription(Text(*row, "Description"));
        }
    }
};

} // namespace

void TFormRegExport::ExportSymbols()
{
    Export(TSymbolExport());
}

void TFormRegExport::ExportDrawImages()
{
    Export(TDrawImageExport());
}

void TFormRegExport::ExportDrawSymbols()
{
    Export(TDrawSymbolExport());
}

} // namespace qor
