#include "PupilImportLauncher.h"

#include "AdminSchoolImportPluginFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "PartyServices.h"
#include "SignedProgramFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

namespace qor {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("PupilImportLauncher", text);
}

// The first program of that description: its bytes and signature; false when there is none.
bool FindProgram(DataSet& programs, const QString& format, QByteArray& program, QByteArray& signature)
{
    for (programs.First(); !programs.Eof(); programs.Next()) {
        if (programs.FieldByName(QStringLiteral("Description")).AsString() != format)
            continue;
        program = programs.FieldByName(QStringLiteral("EXE")).AsBytes();
        signature = programs.FieldByName(QStringLiteral("Signature")).AsBytes();
        return true;
    }
    return false;
}

} // namespace

TStartProgram DetachedProgramStarter()
{
    return [](const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        process.setProcessEnvironment(environment);
        return process.startDetached();
    };
}

TPupilImportLauncher::TPupilImportLauncher(const IFrameDataServices& session, QByteArray publicKey, TStartProgram start)
    : m_session(session), m_publicKey(std::move(publicKey)), m_start(std::move(start))
{
}

bool TPupilImportLauncher::Launch(const QString& format, std::unique_ptr<TSignedProgramFile>& heldFile)
{
    heldFile.reset();
    heldFile = std::make_unique<TSignedProgramFile>(QString());
    QByteArray program;
    QByteArray signature;
    {
        const FacadeDataSet programs = FacadeProxy::Call(m_session.Facade(), AdminSchoolImportPluginFacade::GetImportPrograms);
        if (!FindProgram(*programs, format, program, signature)) {
            ShowMessageDlg(Tr("Import file is not installed"), MsgDlgType::mtConfirmation, mbOK);
            return false;
        }
    }
    heldFile->Write(program, signature);
    if (!heldFile->Verifies(m_publicKey, PluginRole::ImportProgram)) {
        heldFile->Delete();
        ShowMessageDlg(Tr("The import program could not be started: its signature does not verify."), MsgDlgType::mtError, mbOK);
        return false;
    }
    QFile::setPermissions(heldFile->FileName(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kImportTicketVariable), m_session.Ticket());
    const QStringList arguments = {QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"), m_session.ServerName()};
    if (!m_start(heldFile->FileName(), arguments, environment)) {
        ShowMessageDlg(Tr("The import program could not be started."), MsgDlgType::mtError, mbOK);
        return false;
    }
    return true;
}

} // namespace qor
