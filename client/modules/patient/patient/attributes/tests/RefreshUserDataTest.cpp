/*
 * Tests the dialog that sets a stored patient against an outside document and takes over the
 * chosen values. The fixture stores a patient with address, mother and insurance number. Show()
 * hands the dialog both sides, and Prepare() turns the patient into a document and the outside
 * values into tree rows. Update() then writes the checked rows into the stored document, which
 * most tests read back. The last two tests go through the patient card and check the database
 * instead. Rows exist after Prepare(), so the ids and documents must be set before it.
 */
#include "Attrib_Patient.h"
#include "DataSet.h"
#include "DataSetContent.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "PatTypes.h"
#include "PatientCardDialogsRegistration.h"
#include "PatientCardTestSupport.h"
#include "Patientattributes2_Data.h"
#include "RefreshUserData.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using PatientAttributes::TXMLCode;
using PatientAttributes::TXMLPatient;
using PatientAttributes::TXMLPatientAttributes;
using PatientAttributes::TXMLRelative;

QString Cell(const TZVTreeListRow& row, int column)
{
    return row.GetCell(column)->GetText();
}

// A stored patient with a domicile address, a mother and an insurance number, set against
// outside documents.
class RefreshUserDataTest : public PatientCardTest {
protected:
    void SetUp() override
    {
        PatientCardTest::SetUp();
        RegisterPatientAttributesModule();
        const QString ticket = m_frameData.Ticket();
        DataSet nationalities;
        CallInto(nationalities, {ServerName(), ticket}, EditPatientFacade::GetNationalities);
        // The record keeps the id of the term, while the stored document later shows its text.
        const int swedish = TermID(nationalities, QStringLiteral("Swedish"));
        // The tests rely on these values: title and sex match the outside patient, while name,
        // name mark, nationality and comment do not.
        patientId = StorePatient([&](DataSet& row) {
            row.FieldByName(QStringLiteral("CodeNumberType")).SetAsString(QStringLiteral("C"));
            row.FieldByName(QStringLiteral("CodeNumber")).SetAsString(NewCodeNumber(QDate(1960, 5, 6), false));
            // Family name, comma, given names. The dialog splits this into two rows that can be
            // taken separately.
            row.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Berg, Anna Lisa"));
            row.FieldByName(QStringLiteral("NMark")).SetAsString(QStringLiteral("21"));
            row.FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("Dr."));
            row.FieldByName(QStringLiteral("Sex")).SetAsString(QStringLiteral("F"));
            row.FieldByName(QStringLiteral("Comment")).SetAsString(QStringLiteral("Allergic to penicillin"));
            row.FieldByName(QStringLiteral("NationalityID")).SetAsInteger(swedish);
        });

        DataSet addresses;
        // Fetching for this patient also gives the data set its fields, so a row can be appended
        // and sent back. The relatives below are made the same way.
        CallInto(addresses, {ServerName(), ticket}, EditPatientFacade::GetAddresses, patientId);
        addresses.Append();
        addresses.FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
        addresses.FieldByName(QStringLiteral("AddressType")).SetAsInteger(0);
        addresses.FieldByName(QStringLiteral("Domiciled")).SetAsBoolean(true);
        addresses.FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
        // The outside document has no street, so this value must survive an update of the city.
        addresses.FieldByName(QStringLiteral("Address1")).SetAsString(QStringLiteral("Storgatan 1"));
        addresses.FieldByName(QStringLiteral("City")).SetAsString(QStringLiteral("Solna"));
        addresses.Post();
        FacadeProxy::Call({ServerName(), ticket}, EditPatientFacade::SaveAddresses, addresses);

        DataSet relativeTypes;
        CallInto(relativeTypes, {ServerName(), ticket}, EditPatientFacade::GetRelativeTypes);
        // Kept in a member because a test gives the same number to an outside relative to have it
        // matched with the mother.
        motherCodeNumber = NewCodeNumber(QDate(1935, 2, 3), false);
        DataSet relatives;
        CallInto(relatives, {ServerName(), ticket}, EditPatientFacade::GetRelatives, patientId);
        relatives.Append();
        relatives.FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
        relatives.FieldByName(QStringLiteral("RelativeTypeID")).SetAsInteger(TermID(relativeTypes, QStringLiteral("Mother")));
        relatives.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Berg, Eva"));
        relatives.FieldByName(QStringLiteral("CodeNumber")).SetAsString(motherCodeNumber);
        relatives.FieldByName(QStringLiteral("PhoneNumber")).SetAsString(QStringLiteral("070-111"));
        relatives.Post();
        FacadeProxy::Call({ServerName(), ticket}, EditPatientFacade::SaveRelatives, relatives);
        // Read again after saving to learn the id given to the relative. The patient has one
        // relative, so the current row is the mother.
        CallInto(relatives, {ServerName(), ticket}, EditPatientFacade::GetRelatives, patientId);
        motherId = relatives.FieldByName(QStringLiteral("RelativeID")).AsInteger();

        const std::unique_ptr<DataSet> codeTypes = FacadeProxy::Call({ServerName(), ticket}, EditPatientFacade::GetCodeTerms);
        const std::unique_ptr<DataSet> codes = FacadeProxy::Call({ServerName(), ticket}, EditPatientFacade::GetPatientCodes,
                                                                 patientId);
        codes->Append();
        codes->FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
        // The code is stored under the id of its term, found by name in the list of code types.
        codes->FieldByName(QStringLiteral("TermID")).SetAsInteger(TermID(*codeTypes, QStringLiteral("Insurance number")));
        codes->FieldByName(QStringLiteral("Code")).SetAsString(QStringLiteral("INS-1"));
        codes->Post();
        FacadeProxy::Call({ServerName(), ticket}, EditPatientFacade::SavePatientCodes, *codes, patientId);
    }

    // An outside patient who differs from the stored one in the given name, the city, the
    // comment and the deceased mark, with a nationality and a code type nobody knows.
    static TXMLPatientAttributes Outside()
    {
        // A name mark, a street, relatives and codes are left out on purpose. Tests that need
        // relatives or codes add them to the returned document.
        TXMLPatientAttributes document = PatientAttributes::NewPatientAttributes();
        TXMLPatient patient = document.Patient();
        patient.SetTitle(QStringLiteral("Dr."));
        // Differs from the stored name on both sides of the comma, so it gives two differing rows.
        patient.SetName(QStringLiteral("Lind, Anna"));
        patient.SetSex(QStringLiteral("F"));
        patient.Address().SetCity(QStringLiteral("Sundbyberg"));
        patient.SetNationality(QStringLiteral("Martian"));
        patient.SetComment(QStringLiteral("Diabetic"));
        patient.SetDeceased(true);
        return document;
    }

    // The patient is passed by value, yet the code ends up in the caller's document, because the
    // object is a handle to its part of the document.
    static void AddCode(TXMLPatient patient, const QString& name, const QString& value)
    {
        TXMLCode code = patient.Code().Add();
        code.SetName(name);
        code.SetValue(value);
    }

    // Replaces an earlier dialog, so references to its rows or menu items are invalid after this
    // call. Without an outside document the dialog has nothing to compare and shows no rows.
    TRefreshUserData& Show(std::optional<TXMLPatientAttributes> outside)
    {
        dialog = std::make_unique<TRefreshUserData>();
        dialog->SetPatientID(patientId);
        dialog->SetRegisterDocument(std::move(outside));
        dialog->Prepare();
        return *dialog;
    }

    // The row of that caption below the group row of that caption.
    TZVTreeListRow& Row(const QString& group, const QString& caption) const
    {
        // Captions such as "Name:" occur under the patient and under relatives, so the group is
        // needed to tell them apart. The group is compared by its beginning because a relative's
        // caption goes on with the match, as in "Father - No match". The first fitting row is
        // returned.
        TZVTreeList& tree = dialog->TreeList();
        for (int index = 0; index < tree.GetRowCount(); ++index) {
            TZVTreeListRow& row = *tree.GetRow(index);
            if (row.GetParent() && Cell(*row.GetParent(), TRefreshUserData::colType).startsWith(group) &&
                Cell(row, TRefreshUserData::colType) == caption)
                return row;
        }
        // The result is a reference, so a missing row cannot be returned as null; the message
        // names what was looked for.
        throw Exception(QStringLiteral("No row %1 in %2").arg(caption, group));
    }

    bool OkEnabled() const { return dialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->isEnabled(); }

    // Searches the dialog's stored document and not the database. Ids can be negative there: a
    // relative added by an update is found under -2.
    TXMLRelative StoredRelative(int relativeId) const
    {
        const auto relatives = dialog->StoredDocument().Patient().Relative();
        for (int index = 0; index < relatives.Count(); ++index)
            if (relatives.Items(index).ChildText(QStringLiteral("InternalRelativeID")).toInt() == relativeId)
                return relatives.Items(index);
        throw Exception(QStringLiteral("No stored relative %1").arg(relativeId));
    }

    int patientId = 0;
    int motherId = 0;
    QString motherCodeNumber;
    // Null until Show() or the test itself creates it; the helpers above use it unchecked.
    std::unique_ptr<TRefreshUserData> dialog;
};

// Caption of the group that holds the patient's own values.
const QString kPatientData = QStringLiteral("Patient data");

TEST_F(RefreshUserDataTest, TheStoredPatientBecomesADocumentAndNothingIsComparedWithoutAnOutsideOne)
{
    dialog = std::make_unique<TRefreshUserData>();
    dialog->SetPatientID(patientId);
    // A code number is set but no outside document, so the stored side is built alone.
    dialog->SetRegisterCodeNumber(QStringLiteral("194404046783"));
    dialog->Prepare();

    const TXMLPatient stored = dialog->StoredDocument().Patient();
    EXPECT_EQ(stored.ChildText(QStringLiteral("Name")), QStringLiteral("Berg, Anna Lisa"));
    EXPECT_EQ(stored.ChildText(QStringLiteral("NameMark")), QStringLiteral("21"));
    EXPECT_EQ(stored.ChildText(QStringLiteral("Nationality")), QStringLiteral("Swedish"));
    // Truth values are kept in the document as the texts "true" and "false".
    EXPECT_EQ(stored.ChildText(QStringLiteral("Deceased")), QStringLiteral("false"));
    EXPECT_EQ(stored.Address().ChildText(QStringLiteral("City")), QStringLiteral("Solna"));
    const auto relatives = stored.Relative();
    // The document starts its relatives with an entry of id -100, so the stored mother is the
    // second.
    ASSERT_EQ(relatives.Count(), 2);
    EXPECT_EQ(relatives.Items(0).ChildText(QStringLiteral("InternalRelativeID")), QStringLiteral("-100"));
    EXPECT_EQ(relatives.Items(1).ChildText(QStringLiteral("RelativeType")), QStringLiteral("Mother"));
    EXPECT_EQ(relatives.Items(1).ChildText(QStringLiteral("CodeNumber")), motherCodeNumber);
    const auto codes = stored.Code();
    ASSERT_EQ(codes.Count(), 2);
    EXPECT_EQ(codes.Items(0).ChildText(QStringLiteral("Name")), QStringLiteral("Blood group"));
    // Blood group is listed though the patient has no such code. It has no Value element at all,
    // which is different from an empty one.
    EXPECT_FALSE(codes.Items(0).Has(QStringLiteral("Value")));
    EXPECT_EQ(codes.Items(1).ChildText(QStringLiteral("Value")), QStringLiteral("INS-1"));

    const auto& items = dialog->RelativeMenuItems();
    // One entry for no match and one for the mother; the relative with id -100 gets no entry.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("[none]"));
    EXPECT_EQ(items[0]->RelativeID(), -1);
    EXPECT_EQ(items[1]->text(), QStringLiteral("Mother:Berg, Eva"));
    EXPECT_EQ(items[1]->RelativeID(), motherId);

    // With no rows there is nothing to decide, so OK is available without an update.
    EXPECT_EQ(dialog->TreeList().GetRowCount(), 0);
    EXPECT_TRUE(OkEnabled());
}

TEST_F(RefreshUserDataTest, TheModulesServiceComparesThePatientWithTheRegisterAndAnswersOnlyOnOk)
{
    const auto answerInDialog = [](bool confirm) {
        // The handler runs later, when the dialog opens, so confirm is captured by value; the
        // outer call has returned by then.
        OnNextModal<TRefreshUserData>([confirm](TRefreshUserData& update) {
            const char* button = confirm ? "btnOK" : "btnCancel";
            QTest::mouseClick(update.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
        });
    };
    TRefreshUserDataDialog service;

    // Registered before the service is called, because that call does not return until the dialog
    // has been closed.
    answerInDialog(true);
    const auto stored = service.TakeOverRegisterValues(patientId, QStringLiteral("194404046783"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->Patient().ChildText(QStringLiteral("Name")), QStringLiteral("Berg, Anna Lisa"));
    answerInDialog(false);
    // Cancel is told apart from OK by the empty optional, not by an empty document.
    EXPECT_FALSE(service.TakeOverRegisterValues(patientId, QStringLiteral("194404046783")).has_value());
}

TEST_F(RefreshUserDataTest, EachOutsideValueIsARowAgainstTheStoredValue)
{
    TXMLPatientAttributes outside = Outside();
    // A known code type for which the patient has no value, followed by a type that is not in the
    // list. The first can be taken and the second cannot.
    AddCode(outside.Patient(), QStringLiteral("Blood group"), QStringLiteral("A RhD+"));
    AddCode(outside.Patient(), QStringLiteral("Shoe size"), QStringLiteral("38"));
    Show(outside);

    // checked means that an update would take the outside value; notTaken means that the row
    // carries the image for a value that cannot be taken.
    struct Expected {
        QString group;
        QString caption;
        QString stored;
        QString outside;
        bool checked;
        bool notTaken;
    };
    // Equal values give an unchecked row, differing ones a checked row, and unknown terms an
    // unchecked row with the image. The name mark is checked although the outside value is empty,
    // so taking it would clear the 21. The caption "Title: " ends in a space and has to match
    // exactly.
    const Expected rows[] = {
        {kPatientData, QStringLiteral("Title: "), QStringLiteral("Dr."), QStringLiteral("Dr."), false, false},
        {kPatientData, QStringLiteral("Name:"), QStringLiteral("Anna Lisa"), QStringLiteral("Anna"), true, false},
        {kPatientData, QStringLiteral("Name mark:"), QStringLiteral("21"), QString(), true, false},
        {kPatientData, QStringLiteral("Family name:"), QStringLiteral("Berg"), QStringLiteral("Lind"), true, false},
        {kPatientData, QStringLiteral("Gender:"), QStringLiteral("Female"), QStringLiteral("Female"), false, false},
        {kPatientData, QStringLiteral("City:"), QStringLiteral("Solna"), QStringLiteral("Sundbyberg"), true, false},
        {kPatientData, QStringLiteral("Deceased"), QStringLiteral("No"), QStringLiteral("Yes"), true, false},
        {kPatientData, QStringLiteral("Nationality:"), QStringLiteral("Swedish"), QStringLiteral("Martian"), false, true},
        {kPatientData, QStringLiteral("Comment:"), QStringLiteral("Allergic to penicillin"), QStringLiteral("Diabetic"), true,
         false},
        {QStringLiteral("Patient codes:"), QStringLiteral("Blood group"), QString(), QStringLiteral("A RhD+"), true, false},
        {QStringLiteral("Patient codes:"), QStringLiteral("Shoe size"), QString(), QStringLiteral("38"), false, true},
    };
    for (const Expected& expected : rows) {
        // Adds the caption to a failure message, as the checks below are the same for each row.
        SCOPED_TRACE(expected.caption.toStdString());
        const TZVTreeListRow& row = Row(expected.group, expected.caption);
        EXPECT_EQ(Cell(row, TRefreshUserData::colPatientValue), expected.stored);
        EXPECT_EQ(Cell(row, TRefreshUserData::colRegisterValue), expected.outside);
        EXPECT_EQ(row.GetChecked(), expected.checked);
        EXPECT_EQ(row.GetCell(TRefreshUserData::colImage)->GetImageIndex() == TRefreshUserData::kNotTakenImage,
                  expected.notTaken);
    }
    // The path follows the document, so the city lies below the address. It says where an update
    // writes the value.
    EXPECT_EQ(TRefreshUserData::RowPath(Row(kPatientData, QStringLiteral("City:"))), QStringLiteral("Patient/Address/City/"));
    // Codes repeat in the document, so the path picks one by its name in brackets.
    EXPECT_EQ(Cell(Row(QStringLiteral("Patient codes:"), QStringLiteral("Blood group")), TRefreshUserData::colXMLID),
              QStringLiteral("Patient/Code[Name=Blood group]/Value/"));
    // The row shows Yes or No, while this column holds the raw value of the outside side.
    EXPECT_EQ(Cell(Row(kPatientData, QStringLiteral("Deceased")), TRefreshUserData::colRealValueBefReg), QStringLiteral("True"));
    EXPECT_EQ(Row(kPatientData, QStringLiteral("City:")).GetFontColor(),
              m_frameData.FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor());
    // Differences are open and no update has been made, so the dialog cannot be confirmed yet.
    EXPECT_FALSE(OkEnabled());

    EXPECT_EQ(dialog->ImageHint(Row(kPatientData, QStringLiteral("Nationality:")).GetAbsoluteIndex()),
              QStringLiteral("The term \"Martian\" does not exist. Add it to Qoradmin."));
    EXPECT_EQ(dialog->ImageHint(Row(QStringLiteral("Patient codes:"), QStringLiteral("Shoe size")).GetAbsoluteIndex()),
              QStringLiteral("The codesystem \"Shoe size\" des not exist. Add it to Qoradmin."));
    // A row that can be taken has no image and therefore no hint.
    EXPECT_EQ(dialog->ImageHint(Row(kPatientData, QStringLiteral("City:")).GetAbsoluteIndex()), QString());
}

TEST_F(RefreshUserDataTest, CheckAllNeverChecksAValueThatCannotBeTaken)
{
    Show(Outside());
    dialog->findChild<QPushButton*>(QStringLiteral("btnUncheckAll"))->click();
    // Starting from nothing checked makes sure that the checks seen later come from the button.
    EXPECT_EQ(dialog->TreeList().GetCheckedCount(), 0);

    dialog->findChild<QPushButton*>(QStringLiteral("btnCheckAll"))->click();
    TZVTreeList& tree = dialog->TreeList();
    for (int index = 0; index < tree.GetRowCount(); ++index) {
        const TZVTreeListRow& row = *tree.GetRow(index);
        SCOPED_TRACE(Cell(row, TRefreshUserData::colType).toStdString());
        // A row can be taken if it is no group and has no image; an image index below 0 means
        // none.
        const bool takeable = !row.GetIsGroup() && row.GetCell(TRefreshUserData::colImage)->GetImageIndex() < 0;
        EXPECT_EQ(row.GetChecked(), takeable);
    }
    dialog->Update();
    // The unknown nationality must not reach the document even after everything was checked and
    // updated.
    EXPECT_EQ(dialog->StoredDocument().Patient().ChildText(QStringLiteral("Nationality")), QStringLiteral("Swedish"));
}

TEST_F(RefreshUserDataTest, UpdateTakesTheCheckedOutsideValues)
{
    Show(Outside());
    // Unchecks the given name but leaves the family name checked, so the update has to join the
    // new family name with the stored given names in one Name element.
    Row(kPatientData, QStringLiteral("Name:")).SetChecked(false);
    Row(kPatientData, QStringLiteral("Name mark:")).SetChecked(false);
    dialog->findChild<QPushButton*>(QStringLiteral("btnUpdate"))->click();

    const TXMLPatient stored = dialog->StoredDocument().Patient();
    EXPECT_EQ(stored.ChildText(QStringLiteral("Name")), QStringLiteral("Lind, Anna Lisa"));
    // The outside document has no name mark. Because the row was unchecked, the stored 21 is kept.
    EXPECT_EQ(stored.ChildText(QStringLiteral("NameMark")), QStringLiteral("21"));
    EXPECT_EQ(stored.Address().ChildText(QStringLiteral("City")), QStringLiteral("Sundbyberg"));
    EXPECT_EQ(stored.Address().ChildText(QStringLiteral("Address1")), QStringLiteral("Storgatan 1"));
    EXPECT_EQ(stored.ChildText(QStringLiteral("Deceased")), QStringLiteral("true"));
    EXPECT_EQ(stored.ChildText(QStringLiteral("Nationality")), QStringLiteral("Swedish"));
    EXPECT_TRUE(dialog->Updated());
    EXPECT_TRUE(OkEnabled());
    // After the update the row shows the taken value on the stored side and is no longer checked.
    EXPECT_FALSE(Row(kPatientData, QStringLiteral("City:")).GetChecked());
    EXPECT_EQ(Cell(Row(kPatientData, QStringLiteral("City:")), TRefreshUserData::colPatientValue), QStringLiteral("Sundbyberg"));
}

TEST_F(RefreshUserDataTest, TheOutsideCommentIsAppendedOnce)
{
    Show(Outside());
    dialog->Update();
    // A comment is added after the stored text with a space between and does not replace it. The
    // second call must find it already taken, or the word would appear twice at the end.
    dialog->Update();
    EXPECT_EQ(dialog->StoredDocument().Patient().ChildText(QStringLiteral("Comment")),
              QStringLiteral("Allergic to penicillin Diabetic"));
}

TEST_F(RefreshUserDataTest, TheSameValuesLeaveEveryRowUncheckedUntilUpdate)
{
    // The first dialog serves to build the stored document, which then comes back as the outside
    // one.
    Show(std::nullopt);
    // Going through the XML text makes a separate document that outlives the first dialog, which
    // the next Show() destroys.
    const TXMLPatientAttributes same = PatientAttributes::LoadPatientAttributes(dialog->StoredDocument().Xml());
    Show(same);
    // Makes sure that rows were compared, as an empty tree would pass the next check too.
    EXPECT_GT(dialog->TreeList().GetRowCount(), 10);
    EXPECT_EQ(dialog->TreeList().GetCheckedCount(), 0);
    // Even without a difference the dialog asks for an update before it can be confirmed.
    EXPECT_FALSE(OkEnabled());
    dialog->Update();
    EXPECT_TRUE(OkEnabled());
}

TEST_F(RefreshUserDataTest, ADocumentWithoutRelativesAndCodesShowsOnlyThePatientGroup)
{
    Show(Outside());
    TZVTreeList& tree = dialog->TreeList();
    QStringList groups;
    for (int index = 0; index < tree.GetRowCount(); ++index)
        if (!tree.GetRow(index)->GetParent())
            groups.append(Cell(*tree.GetRow(index), TRefreshUserData::colType));
    // The groups follow the outside document: the stored mother and insurance number alone bring
    // up no group.
    EXPECT_EQ(groups, QStringList{kPatientData});
}

TEST_F(RefreshUserDataTest, AnOutsideRelativeWithAStoredCodeNumberUpdatesThatRelativeWithRawValues)
{
    TXMLPatientAttributes outside = Outside();
    TXMLRelative mother = outside.Patient().Relative().Add();
    mother.SetRelativeType(QStringLiteral("Mother"));
    mother.SetName(QStringLiteral("Berg, Eva"));
    // The equal code number is what matches this relative with the stored mother without help from
    // the user.
    mother.SetCodeNumber(motherCodeNumber);
    mother.SetPhoneNumber(QStringLiteral("070-222"));
    mother.SetBirthDate(QStringLiteral("1935-02-03"));
    mother.SetDeceased(true);
    mother.SetDeceasedDate(QStringLiteral("2020-05-01"));
    Show(outside);

    const TZVTreeListRow& phone = Row(QStringLiteral("Mother - "), QStringLiteral("Phone number:"));
    EXPECT_EQ(Cell(*phone.GetParent(), TRefreshUserData::colType), QStringLiteral("Mother - Match with: Berg, Eva"));
    EXPECT_EQ(Cell(phone, TRefreshUserData::colPatientValue), QStringLiteral("070-111"));
    // The path names the stored relative by id, so the update changes that entry.
    EXPECT_EQ(Cell(phone, TRefreshUserData::colXMLID),
              QStringLiteral("Patient/Relative[InternalRelativeID=%1]/PhoneNumber/").arg(motherId));
    EXPECT_TRUE(phone.GetChecked());
    // A stored relative that is already matched cannot be chosen for a second outside relative.
    EXPECT_FALSE(dialog->RelativeMenuItems()[1]->isEnabled());
    EXPECT_EQ(Cell(Row(QStringLiteral("Mother - "), QStringLiteral("Deceased")), TRefreshUserData::colRegisterValue),
              QStringLiteral("Yes"));

    dialog->Update();
    const TXMLRelative stored = StoredRelative(motherId);
    EXPECT_EQ(stored.ChildText(QStringLiteral("PhoneNumber")), QStringLiteral("070-222"));
    // The row shows Yes, but the document gets the raw text; the dates likewise keep their
    // year-month-day form.
    EXPECT_EQ(stored.ChildText(QStringLiteral("Deceased")), QStringLiteral("true"));
    EXPECT_EQ(stored.ChildText(QStringLiteral("DeceasedDate")), QStringLiteral("2020-05-01"));
    EXPECT_EQ(stored.ChildText(QStringLiteral("BirthDate")), QStringLiteral("1935-02-03"));
    // The matched relative was updated in place: there are still the entry with id -100 and the
    // mother.
    EXPECT_EQ(dialog->StoredDocument().Patient().Relative().Count(), 2);
}

TEST_F(RefreshUserDataTest, ARelativeMatchedByHandOrWithNoneIsStoredAccordingly)
{
    TXMLPatientAttributes outside = Outside();
    // Has no code number, so nothing links him to a stored relative and the user must decide.
    TXMLRelative father = outside.Patient().Relative().Add();
    father.SetRelativeType(QStringLiteral("Father"));
    father.SetName(QStringLiteral("Berg, Olof"));
    father.SetPhoneNumber(QStringLiteral("070-333"));
    Show(outside);

    TZVTreeListRow& name = Row(QStringLiteral("Father - "), QStringLiteral("Name:"));
    TZVTreeListRow& group = *name.GetParent();
    EXPECT_EQ(Cell(group, TRefreshUserData::colType), QStringLiteral("Father - No match"));
    // An unmatched relative stands under a negative id, here -1, which no stored relative has.
    EXPECT_EQ(Cell(name, TRefreshUserData::colXMLID), QStringLiteral("Patient/Relative[InternalRelativeID=-1]/Name/"));

    const auto& items = dialog->RelativeMenuItems();
    // The menu acts on the group of the selected row, so the selection has to come before the
    // trigger.
    dialog->TreeList().SetSelectedIndex(name.GetAbsoluteIndex());
    items[1]->trigger();
    EXPECT_EQ(Cell(group, TRefreshUserData::colType), QStringLiteral("Father - Match with: Berg, Eva"));
    EXPECT_EQ(Cell(name, TRefreshUserData::colPatientValue), QStringLiteral("Berg, Eva"));
    // Choosing a match fills the stored side of the other rows in the group as well, not just the
    // selected one.
    EXPECT_EQ(Cell(Row(QStringLiteral("Father - "), QStringLiteral("Phone number:")), TRefreshUserData::colPatientValue),
              QStringLiteral("070-111"));
    EXPECT_FALSE(items[1]->isEnabled());

    // Undoes the match: the stored values vanish from the rows and the mother can be chosen again.
    items[0]->trigger();
    EXPECT_EQ(Cell(group, TRefreshUserData::colType), QStringLiteral("Father - No match"));
    EXPECT_EQ(Cell(name, TRefreshUserData::colPatientValue), QString());
    EXPECT_TRUE(items[1]->isEnabled());
    // The relative gets a new id, -2, and does not go back to -1.
    EXPECT_EQ(Cell(name, TRefreshUserData::colXMLID), QStringLiteral("Patient/Relative[InternalRelativeID=-2]/Name/"));

    dialog->Update();
    const TXMLRelative added = StoredRelative(-2);
    EXPECT_EQ(added.ChildText(QStringLiteral("Name")), QStringLiteral("Berg, Olof"));
    EXPECT_EQ(added.ChildText(QStringLiteral("PhoneNumber")), QStringLiteral("070-333"));
    // The brief match has left no trace in the mother's entry.
    EXPECT_EQ(StoredRelative(motherId).ChildText(QStringLiteral("Name")), QStringLiteral("Berg, Eva"));

    // After the update the relative is part of the stored document, so choosing a match no longer
    // changes the group.
    items[1]->trigger();
    EXPECT_EQ(Cell(group, TRefreshUserData::colType), QStringLiteral("Father - No match"));
}

TEST_F(RefreshUserDataTest, TheFamilyDoctorNamedByCodeIsOffered)
{
    TXMLPatientAttributes outside = Outside();
    // The doctor is given by a code system and a code, not by name. The dialog looks up the user
    // and shows the name found.
    outside.Patient().SetFamilyDoctorCodeSystem(QStringLiteral("Provider number"));
    outside.Patient().SetFamilyDoctorCode(QStringLiteral("SE-4711-01-17"));
    Show(outside);

    const TZVTreeListRow& doctor = Row(kPatientData, QStringLiteral("Family doctor:"));
    EXPECT_EQ(Cell(doctor, TRefreshUserData::colPatientValue), QString());
    EXPECT_EQ(Cell(doctor, TRefreshUserData::colRegisterValue), QStringLiteral("Anna Lindqvist"));
    EXPECT_TRUE(doctor.GetChecked());
    dialog->Update();
    // The document stores the id of the user found, here the user logged in for the test, and not
    // the name or the code.
    EXPECT_EQ(dialog->StoredDocument().Patient().ChildText(QStringLiteral("InternalFDUserID")),
              QString::number(m_frameData.LoginUser().ID()));
}

TEST_F(RefreshUserDataTest, UpdatingThroughThePatientCardStoresTheTakenValues)
{
    TContainerPatientCardDialogs cardDialogs;
    OnNextModal<TRefreshUserData>([](TRefreshUserData& update) {
        // Comes before the click on OK below, since that button is disabled while differences are
        // open.
        update.Update();
        // Confirming the comparison opens the card's edit window next, so its handler has to be
        // registered before OK is clicked.
        OnNextModal<TfrmPatSetContainer_EditModal>([](TfrmPatSetContainer_EditModal& editor) {
            QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        update.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    // Returns the id of the patient once both windows have been confirmed.
    EXPECT_EQ(cardDialogs.UpdatePatient(Outside(), patientId), patientId);

    DataSet addresses;
    // Read back through the facade to see what was stored and not what a window still holds.
    CallInto(addresses, m_frameData.Facade(), EditPatientFacade::GetAddresses, patientId);
    ASSERT_TRUE(addresses.Locate(QStringLiteral("AddressType"), 0));
    EXPECT_EQ(addresses.FieldByName(QStringLiteral("City")).AsString(), QStringLiteral("Sundbyberg"));
    const auto row = StoredPatient(patientId);
    // Both name rows were left checked here, so the outside name replaces the stored one entirely,
    // second given name included.
    EXPECT_EQ(row->FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Lind, Anna"));
    EXPECT_EQ(row->FieldByName(QStringLiteral("Comment")).AsString(), QStringLiteral("Allergic to penicillin Diabetic"));
}

TEST_F(RefreshUserDataTest, CancellingTheUpdateLeavesThePatientAlone)
{
    TContainerPatientCardDialogs cardDialogs;
    // No handler is set for the edit window, as cancelling here must end the call before that
    // window opens.
    OnNextModal<TRefreshUserData>(
        [](TRefreshUserData& update) { update.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click(); });
    EXPECT_EQ(cardDialogs.UpdatePatient(Outside(), patientId), std::nullopt);
    EXPECT_EQ(StoredPatient(patientId)->FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Berg, Anna Lisa"));
}

} // namespace
} // namespace qor::test
