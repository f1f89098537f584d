#include "ZVReportLoader.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "PluginTempFiles.h"
#include "ReportPluginFacade.h"

#include <QFile>

namespace qor {

namespace {

bool WriteWhole(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

bool FetchPluginDll(const FacadeSession& session, const QString& id, TDllRunRec& record)
{
    namespace fields = ReportPluginFacade::Fields;
    if (id.isEmpty())
        return false;
    const FacadeDataSet library = FacadeProxy::Call(session, ReportPluginFacade::GetPluginLibrary, id);
    library->First();
    if (library->Eof())
        return false;
    const QByteArray bytes = library->FieldByName(fields::kDll).Value().toByteArray();
    if (bytes.isEmpty())
        return false;
    const QString fileName = NewPluginTempFile(QStringLiteral("so"));
    if (!WriteWhole(fileName, bytes) ||
        !WriteWhole(fileName + QStringLiteral(".sig"), library->FieldByName(fields::kSignature).Value().toByteArray())) {
        DeleteFetchedDll(fileName);
        return false;
    }
    record.FileName = fileName;
    record.RunParam = library->FieldByName(fields::kRunParam).Value().toInt();
    record.Name = library->FieldByName(fields::kName).Value().toString();
    return true;
}

void DeleteFetchedDll(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    QFile::remove(fileName);
    QFile::remove(fileName + QStringLiteral(".sig"));
}

} // namespace qor
