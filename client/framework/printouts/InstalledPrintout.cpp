#include "InstalledPrintout.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "ExternalPrintoutFacade.h"
#include "FacadeProxy.h"
#include "SignedProgramFile.h"

namespace qor {

namespace {

namespace fields = ExternalPrintoutFacade::Fields;

// The installed printout of the type; nullopt unless exactly one is installed.
struct TInstalledPrintout {
    QByteArray Library;
    QByteArray Signature;
};
std::optional<TInstalledPrintout> InstalledPrintout(DataSet& printouts, int typeOfPrintout)
{
    printouts.SetFilter(
        [typeOfPrintout](const Record& row) { return row[fields::kTypeOfPrintout].Value().toInt() == typeOfPrintout; });
    printouts.SetFiltered(true);
    if (printouts.RecordCount() != 1)
        return std::nullopt;
    printouts.First();
    return TInstalledPrintout{printouts.FieldByName(fields::kExe).AsBytes(), printouts.FieldByName(fields::kSignature).AsBytes()};
}

} // namespace

std::optional<SignedLibrary> LoadInstalledPrintout(const FacadeSession& session, int typeOfPrintout, const QByteArray& publicKey,
                                                   TSignedProgramFile& file)
{
    std::optional<TInstalledPrintout> printout;
    {
        const FacadeDataSet printouts = FacadeProxy::Call(session, ExternalPrintoutFacade::GetPrintouts);
        printout = InstalledPrintout(*printouts, typeOfPrintout);
    }
    if (!printout)
        return std::nullopt;
    file.Write(printout->Library, printout->Signature);
    try {
        return SignedLibrary::Load(file.FileName(), publicKey, PluginRole::Printout);
    } catch (const PluginError&) {
        file.Delete();
        throw;
    }
}

TExternalPrintoutRun PrintoutRun(const SignedLibrary& library)
{
    return reinterpret_cast<TExternalPrintoutRun>(library.Symbol(kExternalPrintoutRunExport));
}

std::int32_t CallPrintoutRun(TExternalPrintoutRun run, const std::array<QString, 8>& texts)
{
    const auto text = [&texts](int index) { return reinterpret_cast<const char16_t*>(texts[index].utf16()); };
    return run(text(0), text(1), text(2), text(3), text(4), text(5), text(6), text(7));
}

} // namespace qor
