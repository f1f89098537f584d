/*
 * Tests the international prescription facade from the client's side: saving, discontinuing and
 * changing the dose of prescriptions, rights between units, drug register searches, templates and
 * patient diagnoses. PrescIntWorld supplies the patients, the register and two users, Anna, who
 * may write, and Bo, whose unit may read but not write or sign these rows. Calls go through
 * FacadeProxy with datasets, and refusals are checked by their error code. Saving a row raises its
 * version, and operations on a stored row name the version they act on.
 */
#include "DiagnoseServer.h"
#include "PrescIntWorld.h"

#include "DataRowEngine.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetValue.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "PrescFacade.h"
#include "PrescTemplateStore.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace presc = PrescFacade;
using namespace PrescFacade::Fields;

class PrescIntFacadeTest : public test::PrescIntWorld {
protected:
    // Saves a fresh row as Anna and returns its data row id; the stored row then has version 1.
    int Save(const QString& name) { return FacadeProxy::Call(Anna(), presc::SavePrescription, *NewRow(name)); }

    FacadeDataSet Row(int dataRowId) { return FacadeProxy::Call(Anna(), presc::GetPrescription, dataRowId); }

    // Reads the row again on each call, so the version is the current one even after other saves.
    int VersionOf(int dataRowId) { return Row(dataRowId)->FieldByName(QStringLiteral("Version")).AsInteger(); }

    // Discontinues as Anna with a fixed date and reason that the tests compare with. Since the
    // version is read just before, a refusal is not caused by an outdated version.
    void Cancel(int dataRowId)
    {
        FacadeProxy::Call(Anna(), presc::CancelPrescription, dataRowId, VersionOf(dataRowId), m_annaUserId,
                          QDateTime(QDate(2026, 3, 1), QTime(9, 0)), QStringLiteral("Rash"));
    }
};

TEST_P(PrescIntFacadeTest, ANewRowKeepsNoMarksTheClientSentAndAChangedRowKeepsTheServers)
{
    FacadeDataSet row = NewRow(QStringLiteral("Paramol"));
    row->Edit();
    // The client marks a new row as discontinued on 1 February; the server must drop the mark, so
    // the stored date is null.
    row->FieldByName(kCanceledDate).SetAsDateTime(QDate(2026, 2, 1).startOfDay());
    row->Post();
    const int id = FacadeProxy::Call(Anna(), presc::SavePrescription, *row);
    EXPECT_TRUE(Row(id)->FieldByName(kCanceledDate).IsNull());

    // The row goes from version 1 to 2 here, and the copy read next carries version 2.
    Cancel(id);
    FacadeDataSet canceled = Row(id);
    EXPECT_EQ(canceled->FieldByName(kComment).AsString(), QStringLiteral("Rash"));
    // The call was given Anna's user id, but the mark holds her data id; the two are different
    // keys.
    EXPECT_EQ(canceled->FieldByName(kCanceledBy).AsInteger(), m_annaDataId);
    canceled->Edit();
    // The opposite attempt: the client clears a mark the server has set. The save is accepted as
    // version 3, yet the date of 1 March 09:00 stays.
    canceled->FieldByName(kCanceledDate).Clear();
    canceled->FieldByName(kComment).SetAsString(QStringLiteral("Typo fixed"));
    canceled->Post();
    FacadeProxy::Call(Anna(), presc::SavePrescription, *canceled);
    const FacadeDataSet saved = Row(id);
    EXPECT_EQ(saved->FieldByName(QStringLiteral("Version")).AsInteger(), 3);
    EXPECT_EQ(saved->FieldByName(kCanceledDate).AsDateTime(), QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
}

TEST_P(PrescIntFacadeTest, AnEndedRowIsNeitherCanceledNorDoseChangedAgain)
{
    const int id = Save(QStringLiteral("Amoxal"));
    // The new row is saved and the old one is named by id. The old row gets the date and the user
    // of the change, while the new row, whose id is returned, starts without marks.
    const int newId = FacadeProxy::Call(Anna(), presc::SaveDoseChange, *NewRow(QStringLiteral("Amoxal")), id);
    const FacadeDataSet old = Row(id);
    EXPECT_FALSE(old->FieldByName(kDoseChangedDate).IsNull());
    EXPECT_EQ(old->FieldByName(kDoseChangedBy).AsInteger(), m_annaDataId);
    EXPECT_TRUE(Row(newId)->FieldByName(kDoseChangedDate).IsNull());

    // The dose change ended the old row, so both ways of ending it a second time give the same
    // code.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Cancel(id); }), presc::kPrescriptionEndedCode);
    EXPECT_EQ(test::FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(Anna(), presc::SaveDoseChange, *NewRow(QStringLiteral("x")), id); }),
              presc::kPrescriptionEndedCode);
}

TEST_P(PrescIntFacadeTest, ADoseChangeStaysInItsCasebookAndIsOneNewRow)
{
    const int id = Save(QStringLiteral("Glucomet"));
    // The new row is written for Karl while the old one belongs to another patient, and a dose
    // change may not cross casebooks.
    EXPECT_EQ(test::FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(Anna(), presc::SaveDoseChange, *NewRow(QStringLiteral("Glucomet"), m_karl), id); }),
              presc::kOtherCasebookCode);
    // Edit and Post without a change send the stored row back as an existing row, which is refused
    // because a dose change has to be a new one.
    FacadeDataSet stored = Row(id);
    stored->Edit();
    stored->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), presc::SaveDoseChange, *stored, id); }),
              presc::kPrescriptionRowsCode);
    // Cancel reads the version before it discontinues, so this unknown id passes through
    // GetPrescription first.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Cancel(id + 1000); }), kDataRowNotFoundCode);
}

TEST_P(PrescIntFacadeTest, TheCancellerIsTheSessionsUserNotTheUserTheClientNames)
{
    const int id = Save(QStringLiteral("Enapril"));
    // The Cancel helper is not used because it names Anna; here her session sends Bo's user id.
    // Version 1 is right for a row saved once.
    FacadeProxy::Call(Anna(), presc::CancelPrescription, id, 1, m_boUserId, QDateTime(QDate(2026, 3, 1), QTime(9, 0)),
                      QStringLiteral("Rash"));
    // The mark follows the session, so a client cannot discontinue in another user's name.
    EXPECT_EQ(Row(id)->FieldByName(kCanceledBy).AsInteger(), m_annaDataId);
}

TEST_P(PrescIntFacadeTest, RightsOfTheUnitHold)
{
    const int id = Save(QStringLiteral("Enapril"));
    // Reading has to work first: it shows that the refusals below concern writing and signing and
    // not a row Bo cannot see.
    EXPECT_EQ(FacadeProxy::Call(Bo(), presc::GetPrescription, id)->RecordCount(), 1) << "Söderby reads";
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), presc::SavePrescription, *NewRow(QStringLiteral("x"))); }),
              kNoWriteAccessCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                  FacadeProxy::Call(Bo(), presc::CancelPrescription, id, 1, m_boUserId, QDateTime::currentDateTime(), QString());
              }),
              kNoWriteAccessCode);
    // Signing is refused with its own code, separate from the one for write access.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), presc::SignPrescription, id, 1); }), kNoSignAccessCode);
}

TEST_P(PrescIntFacadeTest, LatestPrescriptionsAreTheNewestAndNeverANegativeCount)
{
    for (const char* name : {"first", "second", "third"}) {
        FacadeDataSet row = NewRow(QString::fromLatin1(name));
        row->Edit();
        // The day comes from the first letter: 'f' is 102 and 102 % 7 is 4, giving 5 January; 's'
        // is 115 and gives 4 January; 't' is 116 and gives 5 January again. Two rows thus share
        // the newest date.
        row->FieldByName(kDataDate).SetAsDateTime(QDate(2026, 1, 1 + int(name[0] % 7)).startOfDay());
        row->Post();
        FacadeProxy::Call(Anna(), presc::SavePrescription, *row);
    }
    // With room for two, "second" falls away as the oldest. The other two have the same date, and
    // the one saved later comes first.
    FacadeDataSet latest = FacadeProxy::Call(Anna(), presc::GetLatestPrescriptions, m_marta, m_primary, 2);
    EXPECT_EQ(Column(*latest, kName), (QStringList{"third", "first"}));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), presc::GetLatestPrescriptions, m_marta, m_primary, -1); }),
              presc::kNegativeRowCountCode);
}

// GoogleTest applies an instantiation to the whole suite, so the PrescIntFacadeTest cases further
// down run on these backends too.
INSTANTIATE_TEST_SUITE_P(Backends, PrescIntFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// Derives from the facade fixture for its sessions and the test register; the tests written for
// the base suite are not repeated under this name.
class DrugRegisterTest : public PrescIntFacadeTest {
protected:
    // Joins name and strength, because several items share a name and differ in strength, such as
    // "Paramol 1 g" and "Paramol 500 mg".
    QStringList Found(const FacadeDataSet& rows)
    {
        QStringList found;
        for (rows->First(); !rows->Eof(); rows->Next())
            found << rows->FieldByName(kName).AsString() + QLatin1Char(' ') + rows->FieldByName(kStrength).AsString();
        return found;
    }
};

TEST_P(DrugRegisterTest, ItemsAreFoundByNameAtcOrExactly)
{
    // The cases fix four rules. Equality ignores case but takes the whole name, so "paramol"
    // leaves out "PARAMOL forte" and "Ibu" finds nothing. The beginning of a name also matches
    // without regard to case. A "%" is an ordinary character and not a wildcard, or it would match
    // the whole register.
    const struct {
        const char* text;
        int match;
        QStringList found;
    } cases[] = {
        {"paramol", presc::kNameEquals, {"Paramol 1 g", "Paramol 500 mg"}},
        {"PARA", presc::kNameBeginsWith, {"PARAMOL forte 1 g", "Paramol 1 g", "Paramol 500 mg"}},
        {"%", presc::kNameBeginsWith, {}},
        {"Ibu", presc::kNameEquals, {}},
    };
    for (const auto& test : cases) {
        QStringList found = Found(
            FacadeProxy::Call(Anna(), presc::FindRegisterItems, QString::fromLatin1(test.text), m_register, test.match));
        // Both lists are sorted alike, so this loop checks which items are found and not their
        // order.
        found.sort(Qt::CaseInsensitive);
        QStringList expected = test.found;
        expected.sort(Qt::CaseInsensitive);
        EXPECT_EQ(found, expected) << test.text;
    }
    // "N02BE0" is one character short of a full ATC code, so the search goes by the beginning of
    // the code. Here the order counts as well.
    EXPECT_EQ(Found(FacadeProxy::Call(Anna(), presc::FindRegisterItemsByAtc, QStringLiteral("N02BE0"), m_register)),
              (QStringList{"Paramol 1 g", "Paramol 500 mg"}));
    // Name, strength and form must all agree. The same drug asked for as CAP gives an empty
    // dataset below and not an error.
    EXPECT_EQ(Found(FacadeProxy::Call(Anna(), presc::FindTemplateRegisterItem, QStringLiteral("Paramol"), QStringLiteral("1 g"),
                                      QStringLiteral("TAB"), m_register)),
              QStringList{"Paramol 1 g"});
    EXPECT_TRUE(FacadeProxy::Call(Anna(), presc::FindTemplateRegisterItem, QStringLiteral("Paramol"), QStringLiteral("1 g"),
                                  QStringLiteral("CAP"), m_register)
                    ->IsEmpty());
}

TEST_P(DrugRegisterTest, AnItemCarriesItsFormsAndAnUnknownRegisterIsRefused)
{
    FacadeDataSet found = FacadeProxy::Call(Anna(), presc::FindRegisterItems, QStringLiteral("Ibufen"), m_register,
                                            presc::kNameEquals);
    // The search supplies the id, and the item read by it brings the form's code together with its
    // singular and plural names.
    FacadeDataSet item = FacadeProxy::Call(Anna(), presc::GetRegisterItem, found->FieldByName(kPrescItemID).AsInteger());
    ASSERT_EQ(item->RecordCount(), 1);
    EXPECT_EQ(item->FieldByName(kForm).AsString(), QStringLiteral("TAB"));
    EXPECT_EQ(item->FieldByName(kFormSingular).AsString(), QStringLiteral("Tablet"));
    EXPECT_EQ(item->FieldByName(kFormPlural).AsString(), QStringLiteral("Tablets"));
    EXPECT_EQ(item->FieldByName(kPrescRegID).AsInteger(), m_register);
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), presc::GetRegisters), kRegisterName), QStringList{"Test register"});
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), presc::GetForms), kFormSingular), (QStringList{"Capsule", "Tablet"}));

    // The test register is the only one, so the next id belongs to none and the call is refused
    // with a code of the facade.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                  FacadeProxy::Call(Anna(), presc::FindRegisterItems, QStringLiteral("x"), m_register + 1, presc::kNameEquals);
              }),
              presc::kUnknownRegisterCode);
    // A match kind outside the defined ones is a breach of the protocol, which is a different
    // error from an unknown register.
    EXPECT_EQ(test::CallError([&] {
                  FacadeProxy::Call(Anna(), presc::FindRegisterItems, QStringLiteral("x"), m_register, 7);
              }).ErrorCode(),
              kFacadeProtocolViolation);
}

INSTANTIATE_TEST_SUITE_P(Backends, DrugRegisterTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

TEST_P(PrescIntFacadeTest, TemplatesTravelInTheirLayoutAndAnItemIsDeletedWithWhatLiesBelow)
{
    const int listId = SaveAnnasTemplateList(QStringLiteral("Mine"));
    // Saves one item in Anna's list and returns its id. A parent of 0 leaves the field null, which
    // puts the item at the top level.
    const auto saveItem = [&](const QString& name, bool folder, int parent) {
        FacadeDataSet item = FacadeProxy::Call(Anna(), presc::GetNewTemplateItem);
        item->Append();
        item->FieldByName(kListID).SetAsInteger(listId);
        item->FieldByName(kName).SetAsString(name);
        item->FieldByName(kFolder).SetAsBoolean(folder);
        if (parent)
            item->FieldByName(kParentItemID).SetAsInteger(parent);
        item->FieldByName(kTreatmentPeriod).SetAsInteger(14);
        item->Post();
        return FacadeProxy::Call(Anna(), presc::SaveTemplateItem, *item);
    };
    // The group is saved first because Paramol needs its id as parent; Ibufen lies outside the
    // group.
    const int group = saveItem(QStringLiteral("Pain"), true, 0);
    saveItem(QStringLiteral("Paramol"), false, group);
    const int single = saveItem(QStringLiteral("Ibufen"), false, 0);

    FacadeDataSet items = FacadeProxy::Call(Anna(), presc::GetTemplateItems, QStringLiteral(",%1,").arg(listId));
    // Checks the field types the client receives against the declared layout, so a column whose
    // type differs from its field is caught on each backend.
    for (const FieldDef& field : presc::TemplateItemFields())
        EXPECT_EQ(items->FieldByName(field.name).DataType(), field.type) << field.name.toStdString();
    // The folder was saved with a treatment period like the two drugs, hence three values.
    EXPECT_EQ(Column(*items, kTreatmentPeriod), (QStringList{"14", "14", "14"}));

    // The list is Anna's own, so Bo may not delete from it, and the item is still there for her to
    // delete next.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), presc::DeleteTemplateItem, single); }),
              kTemplateListReadOnlyCode);
    FacadeProxy::Call(Anna(), presc::DeleteTemplateItem, single);
    // Paramol is never deleted by itself: the empty list afterwards shows that it went with its
    // group.
    FacadeProxy::Call(Anna(), presc::DeleteTemplateItem, group);
    EXPECT_TRUE(FacadeProxy::Call(Anna(), presc::GetTemplateItems, QStringLiteral(",%1,").arg(listId))->IsEmpty());
}

TEST_P(PrescIntFacadeTest, DiagnosesComeByKindWithTheirCodes)
{
    // Saves a diagnosis dated in January 2026; one with complement names also gets the complement
    // code Z79, one without gets none.
    const auto add = [&](bool chronic, int day, const char* code, QStringList complements = {}) {
        return test::SaveNewDiagnose(Anna(), {.patientId = m_marta,
                                              .journalTypeId = m_primary,
                                              .code = QString::fromLatin1(code),
                                              .name = QStringLiteral("n"),
                                              .chronic = chronic,
                                              .complements = complements,
                                              .dataDate = QDate(2026, 1, day).startOfDay(),
                                              .complementCodes = complements.isEmpty() ? QStringList() : QStringList{"Z79"}});
    };
    // Two chronic and two contact diagnoses are laid out on different days. E11 and I48 both carry
    // Z79, and I48 is then discontinued at version 1, the version of a row saved once.
    add(true, 1, "E11", {QStringLiteral("n")});
    add(false, 2, "J02");
    add(false, 3, "J03");
    const int ended = add(true, 4, "I48", {QStringLiteral("n")});
    FacadeProxy::Call(Anna(), DiagnoseFacade::CancelDiagnose, ended, 1, m_annaUserId, QDate(2026, 1, 5).startOfDay(), QString());

    // A limit of 1 keeps the newer of the two contact diagnoses, J03 of 3 January. It has no
    // complement, so the second dataset is empty.
    auto [contact, contactCodes] = FacadeProxy::Call(Anna(), presc::GetPatientDiagnoses, m_marta, m_primary,
                                                     presc::kContactDiagnoses, 1);
    EXPECT_EQ(Column(*contact, kCode), QStringList{"J03"});
    EXPECT_TRUE(contactCodes->IsEmpty());
    // The limit of 100 leaves room for both chronic rows, so I48 is missing because it ended. Z79
    // appears once, which shows that the codes cover the returned diagnoses and not the ended one.
    auto [chronicRows, codes] = FacadeProxy::Call(Anna(), presc::GetPatientDiagnoses, m_marta, m_primary,
                                                  presc::kChronicDiagnoses, 100);
    EXPECT_EQ(Column(*chronicRows, kCode), QStringList{"E11"}) << "a discontinued diagnosis is not current";
    EXPECT_EQ(Column(*codes, kCode), QStringList{"Z79"});
    // Kind 5 is not a defined kind of diagnosis and is refused as a breach of the protocol instead
    // of giving an empty answer.
    EXPECT_EQ(test::CallError([&] {
                  FacadeProxy::Call(Anna(), presc::GetPatientDiagnoses, m_marta, m_primary, 5, 1);
              }).ErrorCode(),
              kFacadeProtocolViolation);
}

} // namespace
} // namespace qor
