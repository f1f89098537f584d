#include "FacadeTestData.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace qor::test {

namespace {

void AppendPatient(DataSet& patients, int id, const QString& name, const QDateTime& born)
{
    patients.Append();
    patients.FieldByName("ID").SetAsInteger(id);
    patients.FieldByName("Name").SetAsString(name);
    if (born.isValid())
        patients.FieldByName("Born").SetAsDateTime(born);
    patients.Post();
}

} // namespace

std::unique_ptr<DataSet> MakePatients()
{
    auto patients = std::make_unique<DataSet>();
    patients->AddFieldDef({"ID", FieldType::Integer, 0, true});
    patients->AddFieldDef({"Name", FieldType::String, 30});
    patients->AddFieldDef({"Born", FieldType::DateTime});
    AppendPatient(*patients, 1, "Åse Øvrebø", QDateTime(QDate(1961, 3, 4), QTime(8, 15, 30, 250)));
    AppendPatient(*patients, 2, "Bo", {});
    AppendPatient(*patients, 3, "Cleo", QDateTime(QDate(2001, 12, 31), QTime(23, 59, 59, 999)));
    patients->AcceptChanges();
    patients->First();
    return patients;
}

std::unique_ptr<DataSet> MakeEditedPatients()
{
    auto patients = MakePatients();
    patients->Locate("ID", 2);
    patients->Edit();
    patients->FieldByName("Name").SetAsString("Bodil");
    patients->Post();
    patients->Locate("ID", 3);
    patients->Delete();
    AppendPatient(*patients, 4, "Dag", QDateTime(QDate(1999, 1, 1), QTime(0, 0)));
    return patients;
}

QString PatientName(DataSet& patients, int id)
{
    return patients.Locate("ID", id) ? patients.FieldByName("Name").AsString() : QStringLiteral("<missing>");
}

QCborValue NestedArrays(int levels)
{
    QCborValue value(0);
    for (int i = 0; i < levels; ++i)
        value = QCborArray{value};
    return value;
}

} // namespace qor::test
