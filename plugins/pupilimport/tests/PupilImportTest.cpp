#include "PupilImport.h"

#include "ClassAdminFacade.h"
#include "ClassAdminServer.h"
#include "DataSetField.h"
#include "EditPatientFacadeOperations.h"
#include "FacadeProxy.h"
#include "GetPatientFacadeOperations.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace classes = ClassAdminFacade;

// The class administration world with the patient facades the import program calls.
class PupilImportTest : public test::ClassAdminWorld {
protected:
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        ClassAdminWorld::RegisterFacades(dispatcher);
        RegisterGetPatientFacade(dispatcher);
        RegisterEditPatientFacade(dispatcher);
    }

    QStringList PupilsOf(int classId)
    {
        const FacadeDataSet pupils =
            FacadeProxy::Call(Anna(), classes::GetClassPupils, classId, kYearStart.addDays(30).startOfDay(), false);
        QStringList names;
        for (pupils->First(); !pupils->Eof(); pupils->Next())
            names << pupils->FieldByName(classes::Fields::kPatientName).AsString();
        names.sort();
        return names;
    }
};

TEST_P(PupilImportTest, NewPupilsAreRegisteredAndAddedToTheClassOnceForItsSchoolYear)
{
    const QList<TImportedPupil> pupils = {
        {QStringLiteral("201509014419"), QStringLiteral("Lindqvist, Björn"), QStringLiteral("M"), QDate(2015, 9, 1),
         QStringLiteral("3")},
        {QStringLiteral("201602294421"), QStringLiteral("Berg, Alva"), QStringLiteral("F"), QDate(2016, 2, 29), QString()},
    };
    const TPupilImportResult first = ImportPupils(Anna(), m_class3B, pupils);
    EXPECT_EQ(first.PatientsAdded, 2);
    EXPECT_EQ(first.PupilsAdded, 2);
    EXPECT_EQ(PupilsOf(m_class3B),
              (QStringList{QStringLiteral("Berg, Alva"), QStringLiteral("Bo"), QStringLiteral("Lindqvist, Björn")}));

    const TPupilImportResult again = ImportPupils(Anna(), m_class3B, pupils);
    EXPECT_EQ(again.PatientsAdded, 0);
    EXPECT_EQ(again.PupilsAdded, 0);
    EXPECT_EQ(again.AlreadyInClass, 2);
    EXPECT_EQ(PupilsOf(m_class3B).size(), 3);
}

TEST_P(PupilImportTest, AClassThatDoesNotExistImportsNothing)
{
    const QList<TImportedPupil> pupils = {{QStringLiteral("201509014419"), QStringLiteral("Lindqvist, Björn"),
                                           QStringLiteral("M"), QDate(2015, 9, 1), QString()}};
    EXPECT_THROW(ImportPupils(Anna(), 999999, pupils), Exception);
    EXPECT_TRUE(SqlQuery(Db(), QStringLiteral("SELECT patient_id FROM patients WHERE code_number = '201509014419'"))
                    .ExecScalar()
                    .isNull());
}

INSTANTIATE_TEST_SUITE_P(Backends, PupilImportTest, ::testing::Values(test::TestBackend::SQLite), test::BackendParamName);

} // namespace
} // namespace qor
