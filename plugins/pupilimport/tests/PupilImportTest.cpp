/*
 * Runs the pupil import against a test server, first through ImportPupils directly and then
 * through the dialog with real files and scripted message answers. The results are checked by
 * asking the server for the class's pupils, or the database for the patient, and not only by the
 * returned counts. The fixture adds the patient card's facade to the class administration world,
 * because an import registers patients as well as adding them to a class.
 */
#include "PupilImport.h"
#include "PupilImportDialog.h"

#include "ClassAdminFacade.h"
#include "ClassAdminServer.h"
#include "DataSetField.h"
#include "EditPatientFacadeOperations.h"
#include "FacadeProxy.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace classes = ClassAdminFacade;

// The class administration world with the patient card's facade, which the import program calls.
class PupilImportTest : public test::ClassAdminWorld {
protected:
    // The base class's facades must stay registered, as PupilsOf and the import call them too.
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        ClassAdminWorld::RegisterFacades(dispatcher);
        RegisterEditPatientFacade(dispatcher);
    }

    // Asks for the class as it stands 30 days into the school year, so pupils whose membership
    // covers that day are seen. The names are sorted, so that the comparisons do not depend on the
    // server's order.
    QStringList PupilsOf(int classId)
    {
        const FacadeDataSet pupils = FacadeProxy::Call(Anna(), classes::GetClassPupils, classId,
                                                       kYearStart.addDays(30).startOfDay(), false);
        QStringList names;
        for (pupils->First(); !pupils->Eof(); pupils->Next())
            names << pupils->FieldByName(classes::Fields::kName).AsString();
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
    // Bo belongs to the class from the start, so two imported pupils make three names.
    EXPECT_EQ(PupilsOf(m_class3B),
              (QStringList{QStringLiteral("Berg, Alva"), QStringLiteral("Bo"), QStringLiteral("Lindqvist, Björn")}));

    // The same list a second time must change nothing: both pupils are counted as already in the
    // class, no second patient is made, and the class stays at three.
    const TPupilImportResult again = ImportPupils(Anna(), m_class3B, pupils);
    EXPECT_EQ(again.PatientsAdded, 0);
    EXPECT_EQ(again.PupilsAdded, 0);
    EXPECT_EQ(again.AlreadyInClass, 2);
    EXPECT_EQ(PupilsOf(m_class3B).size(), 3);
}

TEST_P(PupilImportTest, AClassThatDoesNotExistImportsNothing)
{
    const QList<TImportedPupil> pupils = {
        {QStringLiteral("201509014419"), QStringLiteral("Lindqvist, Björn"), QStringLiteral("M"), QDate(2015, 9, 1), QString()}};
    EXPECT_THROW(ImportPupils(Anna(), 999999, pupils), Exception);
    // The exception alone is not enough. The patient must not be left registered without a class,
    // so the code number is looked up in the table itself.
    EXPECT_TRUE(SqlQuery(Db(), QStringLiteral("SELECT patient_id FROM patients WHERE code_number = '201509014419'"))
                    .ExecScalar()
                    .isNull());
}

TEST_P(PupilImportTest, TheProgramsWindowImportsAFileIntoTheChosenClassAndRefusesAFaultyOneWhole)
{
    QTemporaryDir folder;
    // The file is closed, and its content written out, when the lambda returns and destroys the
    // QFile; only then does the dialog read it by its path.
    const auto write = [&folder](const char* name, const QByteArray& content) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    };
    const QByteArray header = QByteArray(kPupilCsvHeader) + "\n";
    const QString good = write("good.csv", header + "201509014419;Lindqvist, Björn;M;2015-09-01;3\n");
    const QString faulty = write("faulty.csv",
                                 header + "201602294421;Berg, Alva;F;2016-02-29;\n201509014419;Lindqvist;X;2015-09-01;3\n");

    test::ScriptedDialogs dialogs;
    TPupilImportDialog dialog(Anna());
    auto& classes = *dialog.findChild<QComboBox*>(QStringLiteral("cboClass"));
    auto& years = *dialog.findChild<QComboBox*>(QStringLiteral("cboSchoolYear"));
    // The year is chosen before the class, because the classes on offer are those of the chosen
    // school year and school.
    years.setCurrentIndex(years.findText(QStringLiteral("2025/26")));
    classes.setCurrentIndex(classes.findText(QStringLiteral("3A")));
    // findText gives -1 for a missing class, which would leave nothing chosen and make the later
    // checks meaningless.
    ASSERT_GE(classes.currentIndex(), 0);
    auto& file = *dialog.findChild<QLineEdit*>(QStringLiteral("edtFile"));

    file.setText(faulty);
    // The answer is queued before Import, which shows its message and waits for a reply within the
    // call.
    dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(dialog.Import());
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_TRUE(dialogs.Calls()[0].text.contains(QStringLiteral("Line 3:"))) << dialogs.Calls()[0].text.toStdString();
    EXPECT_EQ(PupilsOf(m_class3A), QStringList{QStringLiteral("Alva")});

    file.setText(good);
    // With a class chosen and a file named, the button must be enabled; Import is still called
    // directly, to get its result.
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("btnImport"))->isEnabled());
    dialogs.AnswerMessage(mrOk);
    EXPECT_TRUE(dialog.Import());
    EXPECT_EQ(PupilsOf(m_class3A), (QStringList{QStringLiteral("Alva"), QStringLiteral("Lindqvist, Björn")}));
}

INSTANTIATE_TEST_SUITE_P(Backends, PupilImportTest, ::testing::Values(test::TestBackend::SQLite), test::BackendParamName);

} // namespace
} // namespace qor
