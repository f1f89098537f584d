/*
 * Sets up the server that the examination tests call and makes the examinations they save.
 * NewExamination fills a record set without saving it, so that a test can still change it or send
 * it in another session; AddExamination sends it as Anna.
 */
#include "ChildDevelopServer.h"

#include "ChildDevelopmentFacade.h"
#include "ChildDevelopmentXSD.h"
#include "ChildDevelopments.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "FacadeProxy.h"

namespace qor::test {

using namespace ChildDevelopmentFacade;

QList<Migration> ChildDevelopServer::Migrations() const
{
    return CoreMigrations() + DataRowHeadMigrations() + ChildDevelopmentMigrations();
}

void ChildDevelopServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterChildDevelopmentFacade(dispatcher);
}

std::unique_ptr<DataSet> ChildDevelopWorld::NewExamination(const Examination& examination) const
{
    // The full name is needed because this method hides the facade operation of the same name.
    std::unique_ptr<DataSet> rs = FacadeProxy::Call(Anna(), ChildDevelopmentFacade::NewExamination);
    rs->Append();
    rs->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
    rs->FieldByName(QStringLiteral("JournalTypeID"))
        .SetAsInteger(examination.journalTypeId ? examination.journalTypeId : m_primary);
    rs->FieldByName(QStringLiteral("UnitID")).SetAsInteger(m_norrby);
    // Without a date of its own the row keeps what Append gave it.
    if (examination.dataDate.isValid())
        rs->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(examination.dataDate);
    rs->FieldByName(Fields::kExamType).SetAsInteger(examination.examType);
    // An empty document is replaced by one made for the type, so a test that wants a bad document
    // has to pass some text.
    const QByteArray development = examination.development.isEmpty() ? NewExaminationDocument(examination.examType).ToBytes()
                                                                     : examination.development;
    rs->FieldByName(Fields::kDevelopment).SetAsString(QString::fromUtf8(development));
    rs->FieldByName(Fields::kComment).SetAsString(examination.comment);
    rs->Post();
    return rs;
}

int ChildDevelopWorld::AddExamination(const Examination& examination) const
{
    // The id is read from the returned set, as the row that was sent had none yet.
    const std::unique_ptr<DataSet> saved = FacadeProxy::Call(Anna(), SaveExamination, *NewExamination(examination));
    saved->First();
    return saved->FieldByName(QStringLiteral("DataRowID")).AsInteger();
}

} // namespace qor::test
