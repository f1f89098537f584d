/*
 * Exercises the administration of the Danish billing catalogue end to end: code registers,
 * agreements, referral types and their lists, and the price list. A helper fetches a dataset
 * through a session, edits it locally and sends the changes back as a delta; the test then reads
 * the result through the facade again or straight from the tables by SQL. SetUp stores the unit,
 * user, speciality, invoice type and organization type that AddAgreement refers to, so it has to
 * run before that helper. Refusals are compared by their error code, and mostly followed by a look
 * at what is still stored.
 */
#include "AdminFacadeFixture.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EDkAdminFacade.h"
#include "EDkStore.h"
#include "FacadeError.h"
#include "PatientSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;
namespace facade = EDkAdminFacade;
namespace fields = EDkAdminFacade::Fields;

// The Danish billing catalogue as the console administers it: eva administers the system, dora
// a unit, anna nothing.
class EDkAdminCatalogueTest : public test::AdminFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + EDkMigrations();
    }
    // With only the admin facade registered, rows that this facade doesn't write, such as the
    // collective bill that blocks a removal further down, have to be put in by SQL.
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterEDkAdminFacade(dispatcher); }

    // Vest is a unit apart from Norrby, the one dora administers, so agreements made with m_unit
    // lie outside her reach until a test moves them.
    void SetUp() override
    {
        AdminFacadeTest::SetUp();
        // A skip raised in the base SetUp returns from that function only. Without this check the
        // inserts below would still run for a backend that was skipped.
        if (IsSkipped())
            return;
        m_unit = test::CoreRows(Db()).AddUnit(QStringLiteral("Vest"));
        m_user = test::CoreRows(Db()).AddUser({"bo", "pw"});
        // Speciality 80 is the one AddAgreement links by default, and its name is checked later as
        // the server's copy. Number 99 must stay out of this table, because the refusal tests use
        // it as a speciality that doesn't exist.
        Exec(QStringLiteral("INSERT INTO edk_specialities (specialitytype, specialitynr, name) VALUES ('SPC', '80', "
                            "'Almen'), ('SPC', '81', 'Anden')"));
        Exec(QStringLiteral("INSERT INTO edk_invoice_types (invoicetype, description) VALUES ('01', 'Privat')"));
        Exec(QStringLiteral("INSERT INTO edk_organization_types (organizationtype) VALUES ('SYGEHUS')"));
    }

    void Exec(const QString& sql) const { SqlQuery(Db(), sql).Exec(); }
    QVariant Scalar(const QString& sql) const { return SqlQuery(Db(), sql).ExecScalar(); }

    // A new row of the register with its code and description, saved.
    void AddCode(const facade::CodeRegisterOps& ops, const QString& codeField, const QString& code,
                 const QVariant& description = QStringLiteral("text")) const
    {
        // Nothing is stored until the delta is saved, so a refused code shows up as an error of
        // the last call and not of Append or Post.
        const FacadeDataSet rows = FacadeProxy::Call(Admin(), ops.create);
        rows->Append();
        rows->FieldByName(codeField).SetAsString(code);
        rows->FieldByName(fields::kDescription).SetValue(description);
        rows->Post();
        FacadeProxy::Call(Admin(), ops.save, FacadeDelta(*rows));
    }
    // Reads the stored row, deletes it in the local dataset and sends that deletion through the
    // same save operation that adds rows. A code still in use is therefore refused by the save,
    // which is what the invoice type test relies on.
    void RemoveCode(const facade::CodeRegisterOps& ops, const QString& code) const
    {
        const FacadeDataSet rows = FacadeProxy::Call(Admin(), ops.one, code);
        rows->First();
        rows->Delete();
        FacadeProxy::Call(Admin(), ops.save, FacadeDelta(*rows));
    }

    // A new agreement of the unit with the invoice and organization type, its users and speciality.
    int AddAgreement(const QList<int>& users, const QStringList& speciality = {"SPC", "80"}) const
    {
        // The agreement and both link sets go out in one call, so a link the server refuses takes
        // the new agreement down with it. Passing a speciality pair that isn't stored, or an
        // unknown user id, provokes exactly that. Returns the key the server gave the agreement.
        const FacadeDataSet agreement = FacadeProxy::Call(Admin(), facade::NewAgreement);
        agreement->Append();
        // The blanks around the name are deliberate test data: a later test expects them back
        // unchanged, so the name must not be trimmed on its way into the table.
        agreement->FieldByName(fields::kName).SetAsString(QStringLiteral(" Aftale "));
        agreement->FieldByName(fields::kUnitID).SetAsInteger(m_unit);
        agreement->FieldByName(fields::kInvoiceType).SetAsString(QStringLiteral("01"));
        agreement->FieldByName(fields::kOrganizationType).SetAsString(QStringLiteral("SYGEHUS"));
        agreement->FieldByName(QStringLiteral("Respite")).SetAsInteger(14);
        agreement->FieldByName(QStringLiteral("Vat")).SetAsBoolean(true);
        agreement->Post();
        const FacadeDataSet userRows = UserRows(users);
        const FacadeDataSet specialityRows = FacadeProxy::Call(Admin(), facade::NewAgreementSpeciality);
        specialityRows->Append();
        specialityRows->FieldByName(fields::kSpecialityType).SetAsString(speciality.at(0));
        specialityRows->FieldByName(fields::kSpecialityNr).SetAsString(speciality.at(1));
        specialityRows->Post();
        return FacadeProxy::Call(Admin(), facade::SaveAgreement, FacadeDelta(*agreement), FacadeDelta(*userRows),
                                 FacadeDelta(*specialityRows));
    }
    // Builds link rows that carry a user id and no agreement id. The same rows thus serve a new
    // agreement, which has no key yet, and a stored one, whose id the server knows from the
    // agreement's own delta.
    FacadeDataSet UserRows(const QList<int>& users) const
    {
        FacadeDataSet rows = FacadeProxy::Call(Admin(), facade::NewAgreementUsers);
        for (const int userId : users) {
            rows->Append();
            rows->FieldByName(fields::kUserID).SetAsInteger(userId);
            rows->Post();
        }
        return rows;
    }
    // Keeps the order in which the server lists the users; the edit test expects ascending user
    // ids.
    QList<int> AgreementUsers(int agreementId) const
    {
        const FacadeDataSet rows = FacadeProxy::Call(Admin(), facade::GetAgreementUsers, agreementId);
        QList<int> users;
        for (rows->First(); !rows->Eof(); rows->Next())
            users.append(rows->FieldByName(fields::kUserID).AsInteger());
        return users;
    }

    // The number is the referral type's own, while the value returned is the key of its row, which
    // list members refer to. The key is read back as the highest one stored, which holds as long
    // as keys ascend and no other row is added in between.
    int ReferralType(int number, const QString& description) const
    {
        const FacadeDataSet rows = FacadeProxy::Call(Admin(), facade::NewReferralType);
        rows->Append();
        rows->FieldByName(fields::kReferralType).SetAsInteger(number);
        rows->FieldByName(fields::kDescription).SetAsString(description);
        rows->Post();
        FacadeProxy::Call(Admin(), facade::SaveReferralTypes, FacadeDelta(*rows));
        return Scalar(QStringLiteral("SELECT MAX(referraltypeid) FROM edk_referral_types")).toInt();
    }
    // The list (new for 0) named name with those referral types and specialities (type, nr).
    int SaveList(int listId, const QString& name, const QList<int>& referralTypes, const QList<QStringList>& specialities) const
    {
        // A stored list is fetched and edited so that its delta carries the existing key; a new
        // one is appended to an empty set. Both ways return the list's key, so an edit must give
        // back the listId it was called with.
        const FacadeDataSet list = listId == 0 ? FacadeProxy::Call(Admin(), facade::NewList)
                                               : FacadeProxy::Call(Admin(), facade::GetList, listId);
        if (listId == 0)
            list->Append();
        else
            list->Edit();
        list->FieldByName(fields::kListName).SetAsString(name);
        list->Post();
        // The members start from an empty set for a stored list too. What is sent is the whole new
        // selection: a member left out is dropped, and an empty QList clears that kind of member
        // altogether.
        const FacadeDataSet types = FacadeProxy::Call(Admin(), facade::NewListReferralTypes);
        for (const int referralTypeId : referralTypes) {
            types->Append();
            types->FieldByName(fields::kReferralTypeID).SetAsInteger(referralTypeId);
            types->Post();
        }
        const FacadeDataSet specs = FacadeProxy::Call(Admin(), facade::NewListSpecialities);
        for (const QStringList& speciality : specialities) {
            specs->Append();
            specs->FieldByName(fields::kSpecialityType).SetAsString(speciality.at(0));
            specs->FieldByName(fields::kSpecialityNr).SetAsString(speciality.at(1));
            specs->Post();
        }
        return FacadeProxy::Call(Admin(), facade::SaveList, FacadeDelta(*list), FacadeDelta(*types), FacadeDelta(*specs));
    }

    // Both are set in SetUp: the unit that AddAgreement assigns, and an ordinary stored user who
    // can be linked to an agreement.
    int m_unit = 0;
    int m_user = 0;
};

// One row of the register table below. The ops are held by reference, so they must outlive the
// case, as the facade's constants do; name only labels a failed check.
struct RegisterCase {
    const char* name;
    const facade::CodeRegisterOps& ops;
    QString codeField;
    QString code;
};

TEST_P(EDkAdminCatalogueTest, EveryCodeRegisterAddsListsRefusesATakenCodeAndRemoves)
{
    // The codes are ones SetUp doesn't store: invoice type 01 and SYGEHUS exist already, hence 02
    // and KLINIK here. With a taken code the first AddCode would be refused.
    const RegisterCase registers[] = {
        {"article groups", facade::kArticleGroupOps, fields::kArticleGroup, "A"},
        {"patient groups", facade::kPatientGroupOps, fields::kPatientGroup, "3"},
        {"health insurance groups", facade::kHealthInsuranceGroupOps, fields::kHealthInsuranceGroup, "H"},
        {"invoice types", facade::kInvoiceTypeOps, fields::kInvoiceType, "02"},
        {"organization types", facade::kOrganizationTypeOps, fields::kOrganizationType, "KLINIK"},
    };
    for (const RegisterCase& codes : registers) {
        // Some registers already hold a row from SetUp, so the counts are compared with this
        // starting value and not with zero.
        const int before = FacadeProxy::Call(Admin(), codes.ops.list)->RecordCount();
        // The invalid QVariant sends a null description, which must come back as an empty text.
        AddCode(codes.ops, codes.codeField, codes.code, QVariant());
        const FacadeDataSet one = FacadeProxy::Call(Admin(), codes.ops.one, codes.code);
        ASSERT_EQ(one->RecordCount(), 1) << codes.name;
        EXPECT_EQ(one->FieldByName(fields::kDescription).AsString(), "") << codes.name << ": a null description is empty";
        EXPECT_EQ(FacadeProxy::Call(Admin(), codes.ops.list)->RecordCount(), before + 1) << codes.name;
        EXPECT_EQ(FacadeErrorCodeOf([&] { AddCode(codes.ops, codes.codeField, codes.code); }), facade::kCodeTakenCode)
            << codes.name;
        // Eight more characters make nine of A and fourteen of KLINIK, too long for each of the
        // registers. Any exception will do here, as no particular error code is promised for it.
        EXPECT_ANY_THROW(AddCode(codes.ops, codes.codeField, codes.code + "XXXXXXXX"))
            << codes.name << ": longer than the register's code";
        // Still one more than before: neither the repeated code nor the overlong one left a row
        // behind.
        EXPECT_EQ(FacadeProxy::Call(Admin(), codes.ops.list)->RecordCount(), before + 1) << codes.name;
        RemoveCode(codes.ops, codes.code);
        EXPECT_EQ(FacadeProxy::Call(Admin(), codes.ops.one, codes.code)->RecordCount(), 0) << codes.name;
    }
    // AddCode fills in the code and the description only, so the sort order checked next must come
    // from the server.
    AddCode(facade::kPatientGroupOps, fields::kPatientGroup, QStringLiteral("7"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT sortorder FROM edk_patient_groups WHERE patientgroup = '7'")).toInt(), 0)
        << "a patient group sent without a sort order gets 0";
}

TEST_P(EDkAdminCatalogueTest, UnitAdministratorsReadTheCatalogueOnlySystemAdministratorsChangeIt)
{
    const QList<test::AdminFacadeTest::FacadeCall> reads{
        [](const FacadeSession& session) { FacadeProxy::Call(session, facade::GetInvoiceTypes); },
        [](const FacadeSession& session) { FacadeProxy::Call(session, facade::GetAgreements); },
        [](const FacadeSession& session) { FacadeProxy::Call(session, facade::GetLists); },
        [](const FacadeSession& session) { FacadeProxy::Call(session, facade::GetArticles); },
    };
    // Each read has to succeed for the unit administrator and fail for the plain user with the
    // rights error, which separates a missing right from a read that is broken for everybody.
    for (const auto& read : reads) {
        EXPECT_NO_THROW(read(UnitAdmin()));
        EXPECT_EQ(FacadeErrorCodeOf([&] { read(PlainUser()); }), kAdminRightsRequiredCode);
    }
    // The delta of invoice types is empty, so the refusal can't stem from its content; even a save
    // that would change nothing needs the right.
    ExpectRefusedToAllButSystemAdmins({
        [](const FacadeSession& session) {
            const FacadeDataSet rows = FacadeProxy::Call(session, facade::NewInvoiceType);
            FacadeProxy::Call(session, facade::SaveInvoiceTypes, FacadeDelta(*rows));
        },
        [](const FacadeSession& session) { FacadeProxy::Call(session, facade::ResetArticles); },
    });
    // The unit administrator may fetch the empty agreement set but not save it. The row has no
    // name, unit or codes, and still the rights error is expected, so the right must be checked
    // before the content.
    const FacadeDataSet empty = FacadeProxy::Call(UnitAdmin(), facade::NewAgreement);
    empty->Append();
    empty->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] {
                  FacadeProxy::Call(UnitAdmin(), facade::SaveAgreement, FacadeDelta(*empty), std::nullopt, std::nullopt);
              }),
              kAdminRightsRequiredCode);
}

// dora administers Norrby: the agreement of Vest is none of hers, the one moved to Norrby is.
TEST_P(EDkAdminCatalogueTest, AUnitAdministratorReadsTheAgreementsOfHisUnitOnly)
{
    const int vest = AddAgreement({m_user});
    const int norrby = AddAgreement({m_user});
    // Both agreements were created in Vest. Moving the second one by SQL gives dora exactly one of
    // her own, without involving the save that is tested elsewhere.
    Exec(QStringLiteral("UPDATE edk_agreements SET unitid = (SELECT unit_id FROM units WHERE name = 'Norrby') "
                        "WHERE agreementid = %1")
             .arg(norrby));
    const auto listed = [](const FacadeSession& session) {
        const FacadeDataSet rows = FacadeProxy::Call(session, facade::GetAgreements);
        QList<int> ids;
        for (rows->First(); !rows->Eof(); rows->Next())
            ids << rows->FieldByName(fields::kAgreementID).AsInteger();
        return ids;
    };
    EXPECT_EQ(listed(UnitAdmin()), QList<int>{norrby});
    EXPECT_EQ(listed(Admin()).size(), 2) << "a system administrator's are every unit's";

    // The three reads go by agreement id, so each must check the unit itself; the filter on the
    // list of agreements doesn't protect them.
    const QList<std::function<FacadeDataSet(int)>> reads{
        [&](int id) { return FacadeProxy::Call(UnitAdmin(), facade::GetAgreement, id); },
        [&](int id) { return FacadeProxy::Call(UnitAdmin(), facade::GetAgreementUsers, id); },
        [&](int id) { return FacadeProxy::Call(UnitAdmin(), facade::GetAgreementSpeciality, id); },
    };
    for (const auto& read : reads) {
        // One agreement, one linked user and one speciality: AddAgreement was called with a single
        // user, so the same count fits all three reads.
        EXPECT_EQ(read(norrby)->RecordCount(), 1);
        EXPECT_EQ(FacadeErrorCodeOf([&] { read(vest); }), kOutsideAdminUnitsCode);
        // An unknown id gets the same error as an agreement of another unit, so the answer doesn't
        // tell a unit administrator whether the agreement exists.
        EXPECT_EQ(FacadeErrorCodeOf([&] { read(987654); }), kOutsideAdminUnitsCode) << "no such agreement";
    }
}

TEST_P(EDkAdminCatalogueTest, AnAgreementIsStoredWithItsUsersAndSpecialityAndTheLinksAreReplacedOnEdit)
{
    const int agreementId = AddAgreement({m_user});
    const FacadeDataSet stored = FacadeProxy::Call(Admin(), facade::GetAgreement, agreementId);
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(stored->FieldByName(fields::kName).AsString(), " Aftale ");
    EXPECT_EQ(stored->FieldByName(QStringLiteral("Respite")).AsInteger(), 14);
    EXPECT_TRUE(stored->FieldByName(QStringLiteral("Vat")).AsBoolean());
    EXPECT_EQ(AgreementUsers(agreementId), QList<int>{m_user});
    const FacadeDataSet speciality = FacadeProxy::Call(Admin(), facade::GetAgreementSpeciality, agreementId);
    ASSERT_EQ(speciality->RecordCount(), 1);
    EXPECT_EQ(speciality->FieldByName(fields::kSpecialityNr).AsString(), "80");
    // The client sent only the type and number of the speciality. The name in the link row was
    // filled in by the server from edk_specialities.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT name FROM edk_agreement_specialities")).toString(), "Almen");

    // The user who stays keeps his options; the selection sent is the whole new one.
    Exec(QStringLiteral("UPDATE edk_agreement_users SET autocomplete = TRUE"));
    // eva comes with the fixture and isn't linked yet, so saving her together with m_user mixes
    // one added link with one that stays.
    const int eva = Scalar(QStringLiteral("SELECT user_id FROM users WHERE login_name = 'eva'")).toInt();
    stored->Edit();
    stored->FieldByName(fields::kName).SetAsString(QStringLiteral("Ny"));
    stored->Post();
    const FacadeDataSet users = UserRows({eva, m_user});
    // An empty set is not the same as none: this one says that the agreement has no speciality any
    // more, whereas std::nullopt, used further down, leaves the stored links alone.
    const FacadeDataSet none = FacadeProxy::Call(Admin(), facade::NewAgreementSpeciality);
    EXPECT_EQ(FacadeProxy::Call(Admin(), facade::SaveAgreement, FacadeDelta(*stored), FacadeDelta(*users), FacadeDelta(*none)),
              agreementId);
    // The users were sent with eva first, but are listed by ascending id. Which of the two ids is
    // lower isn't fixed here, hence min and max.
    EXPECT_EQ(AgreementUsers(agreementId), (QList<int>{std::min(eva, m_user), std::max(eva, m_user)}));
    // The option was set by SQL before the save. It survives only if the link of a user who stays
    // is kept, and would be lost if all links were deleted and inserted anew.
    EXPECT_TRUE(SqlQuery(Db(), QStringLiteral("SELECT autocomplete FROM edk_agreement_users WHERE userid = :user"))
                    .Bind(QStringLiteral("user"), m_user)
                    .ExecScalar()
                    .toBool());
    EXPECT_EQ(FacadeProxy::Call(Admin(), facade::GetAgreementSpeciality, agreementId)->RecordCount(), 0);

    // Without the link sets only the agreement changes.
    const FacadeDataSet again = FacadeProxy::Call(Admin(), facade::GetAgreement, agreementId);
    again->Edit();
    again->FieldByName(QStringLiteral("Respite")).SetAsInteger(0);
    again->Post();
    FacadeProxy::Call(Admin(), facade::SaveAgreement, FacadeDelta(*again), std::nullopt, std::nullopt);
    // Two users are still linked, since std::nullopt was sent for them; an empty delta would have
    // removed both.
    EXPECT_EQ(AgreementUsers(agreementId).size(), 2);
}

TEST_P(EDkAdminCatalogueTest, AnAgreementNamesStoredCodesAndIsRemovedWithItsLinksUnlessBillsUseIt)
{
    // Each call has a single wrong reference: first a speciality that isn't stored, then a user
    // that isn't, both reported with the same code.
    EXPECT_EQ(FacadeErrorCodeOf([&] { AddAgreement({}, {"SPC", "99"}); }), facade::kAgreementReferenceCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { AddAgreement({987654}); }), facade::kAgreementReferenceCode);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM edk_agreements")).toInt(), 0) << "refused whole";
    const int agreementId = AddAgreement({m_user});
    // The agreement just added uses invoice type 01, which makes the register refuse to let the
    // code go.
    EXPECT_EQ(FacadeErrorCodeOf([&] { RemoveCode(facade::kInvoiceTypeOps, QStringLiteral("01")); }), facade::kInUseCode);

    // Sends no link sets, so the users and the speciality can disappear only if the server removes
    // them along with the agreement. The row is fetched anew at each call, because remove runs
    // twice: refused at first, then carried out.
    const auto remove = [&] {
        const FacadeDataSet agreement = FacadeProxy::Call(Admin(), facade::GetAgreement, agreementId);
        agreement->First();
        agreement->Delete();
        FacadeProxy::Call(Admin(), facade::SaveAgreement, FacadeDelta(*agreement), std::nullopt, std::nullopt);
    };
    // A collective bill alone is enough to hold the agreement; no ordinary bill is stored here.
    SqlQuery(Db(), QStringLiteral("INSERT INTO edk_collective_bills (agreementid, createdby) VALUES (:id, 1)"))
        .Bind(QStringLiteral("id"), agreementId)
        .Exec();
    EXPECT_EQ(FacadeErrorCodeOf(remove), facade::kInUseCode);
    Exec(QStringLiteral("DELETE FROM edk_collective_bills"));
    remove();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM edk_agreements")).toInt(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM edk_agreement_users")).toInt(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM edk_agreement_specialities")).toInt(), 0);
}

TEST_P(EDkAdminCatalogueTest, AListTakesTheMembersSentAndTakesThemAlongWhenRemoved)
{
    const int first = ReferralType(1, QStringLiteral("Henvist"));
    const int second = ReferralType(2, QStringLiteral("Akut"));
    // The first type is sent twice on purpose: three rows go out and two links are expected.
    const int listId = SaveList(0, QStringLiteral("Almen"), {first, second, first}, {{"SPC", "80"}});
    const FacadeDataSet members = FacadeProxy::Call(Admin(), facade::GetListReferralTypes, listId);
    ASSERT_EQ(members->RecordCount(), 2) << "a member sent twice is linked once";
    // Akut would come before Henvist if the members were listed by description, so the first row
    // also shows that they are not.
    EXPECT_EQ(members->FieldByName(fields::kDescription).AsString(), "Henvist");
    EXPECT_EQ(FacadeProxy::Call(Admin(), facade::GetListSpecialities, listId)->RecordCount(), 1);

    // Renames the list, drops the first type and clears the specialities in a single save, while
    // the key stays the same.
    EXPECT_EQ(SaveList(listId, QStringLiteral("Almen 2"), {second}, {}), listId);
    EXPECT_EQ(FacadeProxy::Call(Admin(), facade::GetListReferralTypes, listId)->RecordCount(), 1);
    EXPECT_EQ(FacadeProxy::Call(Admin(), facade::GetListSpecialities, listId)->RecordCount(), 0);
    // Only two referral types exist, so a key 100 above the second is surely unknown. The next
    // call does the same with a speciality that isn't stored.
    EXPECT_EQ(FacadeErrorCodeOf([&] { SaveList(listId, QStringLiteral("x"), {second + 100}, {}); }), facade::kListMemberCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { SaveList(listId, QStringLiteral("x"), {}, {{"SPC", "99"}}); }), facade::kListMemberCode);

    // A referral type of a list stays.
    const FacadeDataSet used = FacadeProxy::Call(Admin(), facade::GetReferralType, second);
    // The second type is still a member of the list here, as the two refused saves changed
    // nothing. If the list were removed first, this deletion would have no reason to fail.
    used->First();
    used->Delete();
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), facade::SaveReferralTypes, FacadeDelta(*used)); }),
              facade::kInUseCode);

    const FacadeDataSet list = FacadeProxy::Call(Admin(), facade::GetList, listId);
    list->First();
    list->Delete();
    // The member sets are sent as they were read, without a change of their own. Only the list is
    // marked deleted, and its links have to go with it.
    const FacadeDataSet types = FacadeProxy::Call(Admin(), facade::GetListReferralTypes, listId);
    const FacadeDataSet specs = FacadeProxy::Call(Admin(), facade::GetListSpecialities, listId);
    FacadeProxy::Call(Admin(), facade::SaveList, FacadeDelta(*list), FacadeDelta(*types), FacadeDelta(*specs));
    EXPECT_EQ(FacadeProxy::Call(Admin(), facade::GetLists)->RecordCount(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM edk_list_referral_types")).toInt(), 0);
}

TEST_P(EDkAdminCatalogueTest, TheResetKeepsOnlyLocalArticlesAndTheImportReplacesOnlyTheOtherCodes)
{
    // The numbers sit on both sides of the limits: 4000 and 4999 are the outermost local articles,
    // 3999 and 5000 their nearest neighbours outside.
    for (const int nr : {3999, 4000, 4999, 5000})
        SqlQuery(Db(), QStringLiteral("INSERT INTO edk_articles (articlenr, inconveniencecode, specialitytype, "
                                      "specialitynr) VALUES (:nr, 'A', 'SPC', '80')"))
            .Bind(QStringLiteral("nr"), nr)
            .Exec();
    for (const int nr : {3999, 4000})
        SqlQuery(Db(), QStringLiteral("INSERT INTO edk_article_codes (articlenr, articlecode, inconveniencecode, "
                                      "specialitytype, specialitynr) VALUES (:nr, 'K', 'A', 'SPC', '80')"))
            .Bind(QStringLiteral("nr"), nr)
            .Exec();
    FacadeProxy::Call(Admin(), facade::ResetArticles);
    const FacadeDataSet kept = FacadeProxy::Call(Admin(), facade::GetArticles);
    QList<int> numbers;
    for (kept->First(); !kept->Eof(); kept->Next())
        numbers.append(kept->FieldByName(fields::kArticleNr).AsInteger());
    EXPECT_EQ(numbers, (QList<int>{4000, 4999}));
    // Unlike the other New operations used here, this one returns stored rows: the codes outside
    // the local range, which an import replaces. The code of 3999 is still there although the
    // reset removed its article, and that of 4000 is left out.
    const FacadeDataSet codes = FacadeProxy::Call(Admin(), facade::NewArticleCodes);
    ASSERT_EQ(codes->RecordCount(), 1);
    EXPECT_EQ(codes->FieldByName(fields::kArticleNr).AsInteger(), 3999);
    // The key is given as article number, inconvenience code, speciality number and then type, the
    // reverse of the type and number pairs in the helpers above. Swapping the last two would
    // simply find no row.
    EXPECT_EQ(FacadeProxy::Call(Admin(), facade::GetArticle, 4000, QStringLiteral("A"), QStringLiteral("80"),
                                QStringLiteral("SPC"))
                  ->RecordCount(),
              1);
    // The local code was missing from the set above but is still stored, so an import working on
    // that set can't touch it.
    EXPECT_EQ(FacadeProxy::Call(Admin(), facade::GetArticleCode, QStringLiteral("K"), 4000, QStringLiteral("A"),
                                QStringLiteral("80"), QStringLiteral("SPC"))
                  ->RecordCount(),
              1);
    // The inconvenience code is part of the key: article 4000 exists with A only, and asking for B
    // gives an empty set, not an error.
    EXPECT_EQ(FacadeProxy::Call(Admin(), facade::GetArticle, 4000, QStringLiteral("B"), QStringLiteral("80"),
                                QStringLiteral("SPC"))
                  ->RecordCount(),
              0);
}

// Runs every test above once per backend, with the backend's name in the name of the test.
INSTANTIATE_TEST_SUITE_P(Backends, EDkAdminCatalogueTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
