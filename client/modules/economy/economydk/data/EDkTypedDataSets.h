/*
 * Lays typed access over untyped recordsets: each column is a compile-time constant that carries
 * its name, codec and access, and TypedRows uses that constant to read or write the row the
 * DataSet currently stands on. TTypedADODataSet owns a recordset and adds key lookup and value
 * filters, while the patient view classes borrow a recordset that a list owns. No wrapper copies
 * row data, so moving the cursor through one of them changes what all others over the same DataSet
 * read. A class's field list is written once as a macro and expanded twice, into the constants and
 * into the table kOwnFields.
 */
#pragma once

#include "EDkFieldCodecs.h"
#include "EDkTexts.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace qor {
// Forward declarations are enough because this header uses these types through references,
// pointers and template arguments. Code that calls their members has to include their own headers.
class DataSet;
class Field;
class Record;
} // namespace qor

// The typed datasets of the Danish economy: one class per kind of facade answer. Each class
// declares its fields once (name, codec, access); callers read and write them with Get and Set,
// which refuse at compile time to read a write-only field or write a read-only one.
namespace qor::economydk {

// X(BillDate, Date, ReadWrite) becomes a constant BillDate of type TypedField<DateCodec,
// FieldAccess::ReadWrite> holding the text "BillDate". The identifier is therefore also the column
// name, and renaming a member changes the column that is looked up.
#define QOR_EDK_FIELD_MEMBER(Name, Kind, Access) static constexpr TypedField<Kind##Codec, FieldAccess::Access> Name{#Name};
// The trailing comma lets the list items follow each other without separators inside the braces of
// kOwnFields. Kind is pasted onto "Codec", so a new kind needs a codec class of that name with a
// kKind constant.
#define QOR_EDK_FIELD_INFO(Name, Kind, Access) FieldInfo{#Name, Kind##Codec::kKind, FieldAccess::Access},
// The class's own fields as members and as the table kOwnFields.
#define QOR_EDK_DECLARE_FIELDS(LIST) \
    LIST(QOR_EDK_FIELD_MEMBER) \
    static constexpr FieldInfo kOwnFields[] = {LIST(QOR_EDK_FIELD_INFO)};

// Typed reading and writing of the current row of a recordset.
class TypedRows {
public:
    virtual ~TypedRows() = default;

    // Const applies to the wrapper and not to the rows: even a const wrapper hands out a DataSet
    // that can be moved, filtered or edited. That is what lets a const list produce a view in
    // Patient().
    virtual DataSet& Rows() const = 0;

    // Codec and Access are deduced from the constant passed in, so Get(EDkBillID) needs no
    // template arguments and returns the value type of that field's codec. A write-only field such
    // as ClosedBy of a bill fails the constraint.
    template <typename Codec, FieldAccess Access>
    requires(Access != FieldAccess::Write) typename Codec::Value Get(TypedField<Codec, Access> field) const
    {
        return Codec::Read(FieldNamed(field.name));
    }
    // The value's type takes no part in the deduction, which rests on the field alone; an argument
    // of another type is converted to Codec::Value if an implicit conversion exists.
    template <typename Codec, FieldAccess Access>
    requires(Access != FieldAccess::Read) void Set(TypedField<Codec, Access> field, const typename Codec::Value& value)
    {
        Codec::Write(FieldNamed(field.name), value);
    }
    // Has no access constraint, so a write-only field can still be tested for null although Get
    // refuses it. The test is for null and not for zero or empty text: a field holding 0 counts as
    // present.
    template <typename Codec, FieldAccess Access>
    bool Has(TypedField<Codec, Access> field) const
    {
        return !IsNull(field.name);
    }

protected:
    Field& FieldNamed(const char* name) const;
    bool IsNull(const char* name) const;
    // Writing false stores null; writing true stores 0 in a null field and leaves a value alone.
    void SetHas(const char* name, bool has);
    // The speciality text of two text fields, and a speciality text split into them.
    QString SpecialityOf(const char* typeName, const char* nrName) const;
    void SetSpecialityOf(const char* typeName, const char* nrName, const QString& text);
    // Shows the rows that pass the test, filtering on.
    void FilterRows(std::function<bool(const Record&)> test);
    // One direction applies to all the names given; a mixed order cannot be expressed through this
    // method.
    void SortBy(const QStringList& fieldNames, bool ascending);
};

// The recordset of one facade answer, owned.
class TTypedADODataSet : public TypedRows {
public:
    // A null recordset gives an empty dataset without fields.
    explicit TTypedADODataSet(std::unique_ptr<DataSet> recordset);
    // Defined out of line because DataSet is incomplete here and the unique_ptr needs the full
    // type to delete it.
    ~TTypedADODataSet() override;
    // The recordset has one owner. Declaring these also suppresses the implicit moves, so datasets
    // travel as a unique_ptr to the wrapper or by reference.
    TTypedADODataSet(const TTypedADODataSet&) = delete;
    TTypedADODataSet& operator=(const TTypedADODataSet&) = delete;

    // Dereferences without a test, relying on the constructor to put an empty dataset in place of
    // a null recordset.
    DataSet& Rows() const override { return *m_rows; }
    // The recordset, for handing back to the facade.
    std::unique_ptr<DataSet> Release();

    // "Non_Existing_FieldName" here.
    virtual QString KeyFieldName() const;
    bool LocateByKey(int key);
    QString KeyList();
    // The field's text of every visible row, first to last, joined with ","; leaves the dataset
    // at its end.
    static QString ValueList(DataSet& rows, const QString& fieldName);
    // Shows the rows whose field text is one of the comma-separated values (without regard to case).
    void FilterByValueList(const QString& fieldName, const QString& commaList);
    void FilterByKeys(const QString& commaList);
    const QStringList& FilterValues() const { return m_filterValues; }
    const QString& FilterField() const { return m_filterField; }

private:
    // Views made by Patient() and PatientData() point into this object and must not be used after
    // the wrapper is gone.
    std::unique_ptr<DataSet> m_rows;
    // Belongs together with m_filterField: the values mean nothing without the field they apply
    // to, so code that changes one has to keep the other in step.
    QStringList m_filterValues;
    QString m_filterField;
};

// The patient columns of a list's rows, seen through the list.
class TPatientSet : public TypedRows {
public:
    // Keeps a bare pointer, so the list's recordset must outlive the view. The view has no
    // position of its own: when the list moves to its next row, the same view reads the next
    // patient.
    explicit TPatientSet(DataSet& rows) : m_rows(&rows) {}
    DataSet& Rows() const override { return *m_rows; }

// All of these are Read, so an attempt to change a patient column through a list does not compile.
#define QOR_EDK_PATIENT_FIELDS(X) \
    X(BirthDate, Date, Read) \
    X(CodeNumber, Text, Read) \
    X(CodeNumberType, Char, Read) \
    X(Name, Text, Read) \
    X(NMark, Text, Read) \
    X(Sex, Char, Read) \
    X(Title, Text, Read)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_PATIENT_FIELDS)

    // The display form of the identity number.
    QString DisplayCodeID() const;

private:
    DataSet* m_rows;
};

// The patient columns a list class carries along with its own.
template <typename Base>
class WithPatient : public Base {
public:
    using Base::Base;
    // Builds a new view per call, which is cheap since it holds one pointer. Rows() needs this->
    // because Base is a template parameter and its members are not looked up otherwise.
    TPatientSet Patient() const { return TPatientSet(this->Rows()); }
};

// A key field's name as the class's KeyFieldName.
template <typename Base, const char* Key>
class Keyed : public Base {
public:
    using Base::Base;
    // Key has to name a column of the class that derives from Keyed; the compiler does not check
    // the text against the field list.
    QString KeyFieldName() const override { return QString::fromLatin1(Key); }
};

// A string literal cannot be a template argument, so each key name is a named array. Being inline,
// it has one address in the whole program, which makes Keyed<Base, kBillKey> the same type in each
// source file. The columns named here are declared as Int in the classes keyed by them, matching
// the int that LocateByKey takes.
inline constexpr char kBillKey[] = "EDkBillID";
inline constexpr char kInvoiceKey[] = "EDkInvoiceID";
inline constexpr char kCollectiveBillKey[] = "EDkCollectiveBillID";
inline constexpr char kPatientArticleKey[] = "EDkPatientArticleID";
inline constexpr char kReferralTypeKey[] = "ReferralTypeID";
inline constexpr char kReferralKey[] = "ReferralID";

// Base for rows whose speciality is stored in two text columns but handled by callers as one text.
// Derived classes inherit both the columns and the joined form.
class TDataSetWithSpeciality : public TTypedADODataSet {
public:
    using TTypedADODataSet::TTypedADODataSet;
#define QOR_EDK_SPECIALITY_FIELDS(X) X(SpecialityNr, Text, ReadWrite) X(SpecialityType, Text, ReadWrite)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_SPECIALITY_FIELDS)

    QString SpecialityText() const;
    void SetSpecialityText(const QString& text);
};

class TSpecialities : public TDataSetWithSpeciality {
public:
    using TDataSetWithSpeciality::TDataSetWithSpeciality;
#define QOR_EDK_SPECIALITIES_FIELDS(X) X(Name, Text, Read)
    // This kOwnFields hides the inherited one and lists Name alone. Code that needs the whole
    // column set must also take TDataSetWithSpeciality::kOwnFields; the same holds for each
    // derived class that declares fields.
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_SPECIALITIES_FIELDS)
};

class TInconvenienceCodes : public TTypedADODataSet {
public:
    using TTypedADODataSet::TTypedADODataSet;
// Read-only lookup list. The code is text, as it is in the article, bill and patient article
// classes, so a code from those can be passed to LocateCode as it stands.
#define QOR_EDK_INCONVENIENCE_FIELDS(X) X(InconvenienceCode, Text, Read) X(InconvenienceText, Text, Read)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_INCONVENIENCE_FIELDS)

    bool LocateCode(const QString& code);
};

class TArticleSet : public TDataSetWithSpeciality {
public:
    using TDataSetWithSpeciality::TDataSetWithSpeciality;
// The categories and the collective-bill speciality are read-only, while the article's own
// speciality, inherited from the base, can be written. MainArticle uses the YesNo codec here but
// Bool in TPatientArticleSet, so copy it with Get and Set, which apply each side's codec, and not
// as raw field text.
#define QOR_EDK_ARTICLE_FIELDS(X) \
    X(ArticleNr, Int, ReadWrite) \
    X(ArticleCategory, BlankChar, Read) \
    X(ArticleGroup, Char, ReadWrite) \
    X(InconvenienceCode, Text, ReadWrite) \
    X(Local, YesNo, ReadWrite) \
    X(MainArticle, YesNo, ReadWrite) \
    X(PatientCardCategory, BlankChar, Read) \
    X(PatientFee, Money, ReadWrite) \
    X(ReimbursementBase, Money, ReadWrite) \
    X(ReimbursementFactor, Real, ReadWrite) \
    X(TaxPercentage, Real, ReadWrite) \
    X(SpecialityNrCollectiveBill, Text, Read) \
    X(SpecialityTypeCollectiveBill, Text, Read)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_ARTICLE_FIELDS)

    QString PatientFeeText() const;
    void SetPatientFeeText(const QString& text);
    QString ReimbursementBaseText() const;
    void SetReimbursementBaseText(const QString& text);
    // Empty while ReimbursementBase is null.
    QString ReimbursementFactorText() const;
    // Empty while PatientFee is null.
    QString TaxPercentageText() const;
    // A base of 0 still counts as a reimbursement; a null base does not. As an example of the
    // amount, a ReimbursementBase of 10000 with a ReimbursementFactor of 25 gives a Reimbursement
    // of 12500, in the units of the base.
    bool HasReimbursement() const
    {
        return Has(ReimbursementBase);
    }
    QString SpecialityCollectiveBill() const;
    // ReimbursementBase x (1 + ReimbursementFactor / 100).
    qint64 Reimbursement() const;
    // Without regard to case, on the article's four key texts.
    bool LocateArticle(const QString& articleNr, const QString& inconvenienceCode, const QString& specialityNr,
                       const QString& specialityType);
};

// Codes belong to an article through ArticleNr, InconvenienceCode and the two inherited speciality
// columns together, not through ArticleNr alone. Several codes may match one article, and each
// match then becomes a line of its own in ArticlesToPatientArticles.
class TArticleCodeSet : public TDataSetWithSpeciality {
public:
    using TDataSetWithSpeciality::TDataSetWithSpeciality;
#define QOR_EDK_ARTICLE_CODE_FIELDS(X) \
    X(ArticleCode, Text, ReadWrite) \
    X(ArticleText, Text, ReadWrite) X(ArticleNr, Int, ReadWrite) X(InconvenienceCode, Text, ReadWrite)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_ARTICLE_CODE_FIELDS)
};

// Patient card status 0 to 7 as a bill stores it: null for 0, else the status minus 1.
class TBillSet : public Keyed<TDataSetWithSpeciality, kBillKey> {
public:
    using Keyed::Keyed;
// ClosedBy and CreatedBy can be set but not read back through Get, while EDkBillID and Printed can
// be read but not set. The patient card status is left out of the list on purpose of access: it
// has to go through its own methods, which apply the shift between status and stored value.
#define QOR_EDK_BILL_FIELDS(X) \
    X(EDkBillID, Int, Read) \
    X(AgreementID, Int, ReadWrite) \
    X(BillDate, Date, ReadWrite) \
    X(Closed, Date, ReadWrite) \
    X(ClosedBy, IntZeroNull, Write) \
    X(Created, Date, ReadWrite) \
    X(CreatedBy, Int, Write) \
    X(InconvenienceCode, Text, ReadWrite) \
    X(PatientID, Int, ReadWrite) \
    X(Printed, Date, Read) \
    X(ReferralAgreementNr, Text, ReadWrite) \
    X(ReferralDate, Date, ReadWrite) \
    X(ReferralID, Int, ReadWrite) \
    X(ReferralType, Char, ReadWrite) \
    X(StatisticValue, Text, ReadWrite) \
    X(Responsible, Int, ReadWrite)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_BILL_FIELDS)

    int BillID() const
    {
        return Get(EDkBillID);
    }
    int PatientCardStatus() const;
    // Status 1 is stored as 0 and status 7 as 6, while status 0 is stored as null. A stored 0 and
    // a null therefore mean different things, and raw column values must not be compared with the
    // status.
    void SetPatientCardStatus(int status);
    QString PatientCardStatusText() const;
    bool HasReferral() const
    {
        // ReferralDate alone decides. A bill with a ReferralID but a null ReferralDate counts as
        // having no referral, so code that attaches or removes a referral has to treat the date as
        // the mark.
        return Has(ReferralDate);
    }
    void ClearReferral();
    void FilterByAgreement(int agreementId);
    void SortByBillDate(bool ascending);
};

class TBillList : public WithPatient<TBillSet> {
public:
    using WithPatient::WithPatient;
// Four of the five states that MakeBillStatusFlags can ask for come as Bool columns. The fifth,
// invoiced, has no flag here and is derived from InvoiceID by Invoiced().
#define QOR_EDK_BILL_LIST_FIELDS(X) \
    X(CollectivelyBilled, Bool, Read) \
    X(ToBeCollectivelyBilled, Bool, Read) X(ToBeCompleted, Bool, Read) X(ToBeInvoiced, Bool, Read) X(InvoiceID, Int, Read)
    // The table made here holds the list's five extra columns; those of the bill stay in
    // TBillSet::kOwnFields. The member constants do not hide each other, so Get(BillDate) works on
    // a list row as well.
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_BILL_LIST_FIELDS)

    // InvoiceID not null and above 0.
    bool Invoiced() const;
};

// A borrowed view like TPatientSet, with the same lifetime rule: it follows the cursor of the
// recordset it was given and must not outlive it.
class TCollectiveBillPatientData : public TypedRows {
public:
    explicit TCollectiveBillPatientData(DataSet& rows) : m_rows(&rows) {}
    DataSet& Rows() const override { return *m_rows; }
#define QOR_EDK_COLLECTIVE_PATIENT_FIELDS(X) X(HealthInsuranceGroup, Char, Read) X(PatientGroup, Char, Read)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_COLLECTIVE_PATIENT_FIELDS)

private:
    DataSet* m_rows;
};

class TCollectiveBillDataBills : public WithPatient<TBillSet> {
public:
    using WithPatient::WithPatient;
    // Reads from the same row as Patient() and the bill fields, so one move of the cursor advances
    // the bill, its patient and the group data together.
    TCollectiveBillPatientData PatientData() const { return TCollectiveBillPatientData(Rows()); }
};

// Adds no members, but keeps the bills of invoices a separate type from those of collective bills,
// so that PatientData() cannot be called where it is not declared.
class TInvoiceDataBills : public WithPatient<TBillSet> {
public:
    using WithPatient::WithPatient;
};

class TInvoiceBills : public TTypedADODataSet {
public:
    using TTypedADODataSet::TTypedADODataSet;
// Each row ties a bill to an invoice. EDkBillID is writable here, unlike in TBillSet, because it
// is the reference being made and not the row's own key. EDkInvoiceID can be set but not read back
// through Get.
#define QOR_EDK_INVOICE_BILLS_FIELDS(X) X(EDkBillID, Int, ReadWrite) X(EDkInvoiceID, Int, Write)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_INVOICE_BILLS_FIELDS)

    bool LocateByBillId(int billId);
};

class TPatientArticleSet : public Keyed<TTypedADODataSet, kPatientArticleKey> {
public:
    using Keyed::Keyed;
// AlternativeFee takes precedence over PatientFee when it is not 0: with a PatientFee of 2000, an
// AlternativeFee of 1500 gives a ChargedFee of 1500, and one of 0 gives 2000. A charge of nothing
// thus needs both fees at 0. SortOrder is write-only, so rows are found by it through
// LocateBySortOrder and not by comparing Get results.
#define QOR_EDK_PATIENT_ARTICLE_FIELDS(X) \
    X(EDkPatientArticleID, Int, Read) \
    X(EDkBillID, Int, Read) \
    X(AlternativeFee, Money, ReadWrite) \
    X(ArticleCode, Text, ReadWrite) \
    X(ArticleText, Text, ReadWrite) \
    X(ArticleGroup, Char, ReadWrite) \
    X(ArticleNr, Int, ReadWrite) \
    X(ArticleCategory, BlankCharNull, ReadWrite) \
    X(BenefitValue, Money, ReadWrite) \
    X(Created, Date, ReadWrite) \
    X(CreatedBy, Int, ReadWrite) \
    X(DataDate, Date, ReadWrite) \
    X(InconvenienceCode, Text, ReadWrite) \
    X(MainArticle, Bool, ReadWrite) \
    X(PatientCardCategory, BlankCharNull, ReadWrite) \
    X(PatientFee, Money, ReadWrite) \
    X(Quantity, Real, ReadWrite) \
    X(Reimbursement, Money, ReadWrite) \
    X(TaxPercentage, Real, ReadWrite) \
    X(Responsible, Int, ReadWrite) \
    X(SortOrder, Int, Write) \
    X(SpecialityTypeCollectiveBill, Text, ReadWrite) \
    X(SpecialityNrCollectiveBill, Text, ReadWrite)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_PATIENT_ARTICLE_FIELDS)

    int PatientArticleID() const
    {
        return Get(EDkPatientArticleID);
    }
    int BillID() const
    {
        return Get(EDkBillID);
    }
    // Null and 0 are distinct for the amounts. Passing true turns a null fee into 0 but leaves
    // 1500 as 1500; passing false discards the amount, and a later true brings back 0 and not the
    // old value.
    void SetHasBenefitValue(bool has)
    {
        SetHas(BenefitValue.name, has);
    }
    void SetHasPatientFee(bool has)
    {
        SetHas(PatientFee.name, has);
    }
    void SetHasReimbursement(bool has)
    {
        SetHas(Reimbursement.name, has);
    }
    QString SpecialityCollectiveBill() const;
    void SetSpecialityCollectiveBill(const QString& text);
    bool LocateBySortOrder(int sortOrder);

    // AlternativeFee when it is not 0, else PatientFee.
    qint64 ChargedFee() const;
    qint64 TaxAmount() const;
    qint64 ChargedFeeIncludingTax() const;

    void FilterReimbursedOfBill(int billId);
    // Rows with a PatientFee or AlternativeFee other than 0.
    void FilterPatientPaid();
    void SortByDataDate();
    void SortBySortOrder();
};

class TArticleGroups : public TTypedADODataSet {
public:
    using TTypedADODataSet::TTypedADODataSet;
// ArticleGroup is Text here but Char in TArticleSet and TPatientArticleSet, so looking up a
// description for an article's group needs a conversion between the two.
#define QOR_EDK_ARTICLE_GROUP_FIELDS(X) X(ArticleGroup, Text, Read) X(Description, Text, Read)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_ARTICLE_GROUP_FIELDS)
};

class TArticleCategoryCount : public TTypedADODataSet {
public:
    using TTypedADODataSet::TTypedADODataSet;
#define QOR_EDK_CATEGORY_COUNT_FIELDS(X) X(ArticleCategory, BlankChar, Read) X(ArticleCount, Int, Read)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_CATEGORY_COUNT_FIELDS)
};

class TArticleCategoryCountBills : public TArticleCategoryCount {
public:
    using TArticleCategoryCount::TArticleCategoryCount;
// The bill column lets the counts of several bills share one recordset. Reading the counts of a
// single bill therefore requires narrowing the rows first.
#define QOR_EDK_CATEGORY_COUNT_BILL_FIELDS(X) X(EDkBillID, Int, Read)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_CATEGORY_COUNT_BILL_FIELDS)

    int BillID() const
    {
        return Get(EDkBillID);
    }
    void FilterByBillIdAndNotEmpty(int billId);
};

// Agreements (billing contracts with a payer).
class TAgreements : public TTypedADODataSet {
public:
    using TTypedADODataSet::TTypedADODataSet;
// All columns are Read: this class is for choosing and showing agreements, not for changing them.
#define QOR_EDK_AGREEMENT_FIELDS(X) \
    X(AgreementID, Int, Read) \
    X(AgreementNr, Text, Read) \
    X(AccountNr, Text, Read) \
    X(PaymentNr, Text, Read) \
    X(Name, Text, Read) \
    X(ShortName, Text, Read) \
    X(AddressID, Int, Read) \
    X(UnitID, Int, Read) \
    X(CollectiveBillMonthly, Bool, Read) \
    X(CreditorNumber, Int, Read) \
    X(InvoiceType, Text, Read) \
    X(OrganizationNumber, Text, Read) \
    X(OrganizationType, Text, Read) \
    X(ShowBenefit, Bool, Read) \
    X(ShowDate, Bool, Read) \
    X(ShowReferral, Bool, Read)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_AGREEMENT_FIELDS)

    QString DisplayName() const;
    // This class does not derive from Keyed, so KeyFieldName keeps the base answer and a search by
    // AgreementID goes through this method. The result has to be checked by callers that cannot be
    // sure the agreement is in the set.
    bool LocateAgreement(int agreementId);
    void SortByShortName();
};

class TUserAgreements : public TAgreements {
public:
    using TAgreements::TAgreements;
// The spelling of DefaultInconvienienceCode is also the column name that is looked up, so it
// cannot be altered here alone.
#define QOR_EDK_USER_AGREEMENT_FIELDS(X) X(AutoComplete, Bool, Read) X(DefaultInconvienienceCode, Text, Read)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_USER_AGREEMENT_FIELDS)
};

class TUserData : public TTypedADODataSet {
public:
    using TTypedADODataSet::TTypedADODataSet;
// UserDataID and UserID are separate columns and both Int, so the compiler cannot tell them apart.
// LocateUserData expects the first.
#define QOR_EDK_USER_DATA_FIELDS(X) X(Name, Text, Read) X(Initial, Text, Read) X(UserDataID, Int, Read) X(UserID, Int, Read)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_USER_DATA_FIELDS)

    bool LocateUserData(int userDataId);
    void SortByInitial();
};

class TAgreementUsers : public TUserData {
public:
    using TUserData::TUserData;
};

class TReferralTypes : public Keyed<TTypedADODataSet, kReferralTypeKey> {
public:
    using Keyed::Keyed;
// ReferralType is Text here, Char on a bill and Int in TReferrals. ReferralTypeID is Int both here
// and in TReferrals, which makes it the column to join the two by.
#define QOR_EDK_REFERRAL_TYPE_FIELDS(X) X(Description, Text, Read) X(ReferralType, Text, Read) X(ReferralTypeID, Int, Read)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_REFERRAL_TYPE_FIELDS)

    void SortByReferralType();
};

class TAddressSet : public TTypedADODataSet {
public:
    using TTypedADODataSet::TTypedADODataSet;
#define QOR_EDK_ADDRESS_FIELDS(X) X(AddressID, Int, Read) X(Name, Text, Read) X(EID, Text, Read)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_ADDRESS_FIELDS)
};

class TAddressPersons : public TTypedADODataSet {
public:
    using TTypedADODataSet::TTypedADODataSet;
#define QOR_EDK_ADDRESS_PERSON_FIELDS(X) X(Name, Text, Read) X(Active, Bool, Read) X(PersonID, Int, Read)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_ADDRESS_PERSON_FIELDS)

    void FilterActive(bool active);
};

class TPatientGroups : public TTypedADODataSet {
public:
    using TTypedADODataSet::TTypedADODataSet;
// PatientGroup uses the same Char codec as in TPatientData, so a patient's group can be compared
// with these rows directly.
#define QOR_EDK_PATIENT_GROUP_FIELDS(X) X(Description, Text, Read) X(PatientGroup, Char, Read)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_PATIENT_GROUP_FIELDS)

    void SortBySortOrder();
};

class THealthInsuranceGroups : public TTypedADODataSet {
public:
    using TTypedADODataSet::TTypedADODataSet;
#define QOR_EDK_INSURANCE_GROUP_FIELDS(X) X(Description, Text, Read) X(HealthInsuranceGroup, Char, Read)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_INSURANCE_GROUP_FIELDS)
};

// A patient's economy data.
class TPatientData : public TTypedADODataSet {
public:
    using TTypedADODataSet::TTypedADODataSet;
// Set writes the one column it is given. After a new HealthInsuranceGroup or PatientGroup is set,
// the matching description column is not updated by that call, and being read-only it cannot be
// set either. AgreementID uses a different codec from the plain Int of the other classes, so keep
// the kind when copying this list.
#define QOR_EDK_PATIENT_DATA_FIELDS(X) \
    X(AgreementID, IntZeroNull, ReadWrite) \
    X(ShortName, Text, Read) \
    X(Name, Text, Read) \
    X(BillStatisticValue, Text, ReadWrite) \
    X(HealthInsuranceGroup, Char, ReadWrite) \
    X(HealthInsuranceGroupDescription, Text, Read) \
    X(PatientGroup, Char, ReadWrite) \
    X(PatientGroupDescription, Text, Read) \
    X(PatientID, Int, Write)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_PATIENT_DATA_FIELDS)

    QString AgreementDisplayName() const;
};

class TCollectiveBillSet : public Keyed<TTypedADODataSet, kCollectiveBillKey> {
public:
    using Keyed::Keyed;
// Read-only throughout: a collective bill is made by a facade call and is not edited through its
// row.
#define QOR_EDK_COLLECTIVE_BILL_FIELDS(X) \
    X(EDkCollectiveBillID, Int, Read) \
    X(AgreementID, Int, Read) \
    X(FromDate, Date, Read) X(ToDate, Date, Read) X(Created, Date, Read) X(CreatedBy, Int, Read)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_COLLECTIVE_BILL_FIELDS)

    int CollectiveBillID() const
    {
        return Get(EDkCollectiveBillID);
    }
    void SortByPeriod(bool ascending);
};

class TInvoiceSet : public Keyed<TTypedADODataSet, kInvoiceKey> {
public:
    using Keyed::Keyed;
// EDkInvoiceID is the key and InvoiceNr a separate number; both are Int and read-only. Methods
// that take an invoice id do not accept the number in its place.
#define QOR_EDK_INVOICE_FIELDS(X) \
    X(EDkInvoiceID, Int, Read) \
    X(AgreementID, Int, ReadWrite) \
    X(AddressID, Int, ReadWrite) \
    X(PatientID, Int, ReadWrite) \
    X(Created, Date, Read) \
    X(CreatedBy, Int, Read) \
    X(InvoiceDate, Date, ReadWrite) \
    X(InvoiceNr, Int, Read) \
    X(Respite, Int, Read) \
    X(Responsible, Int, ReadWrite) \
    X(PrintDate, Date, ReadWrite) \
    X(SentDate, Date, ReadWrite)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_INVOICE_FIELDS)

    int InvoiceID() const
    {
        return Get(EDkInvoiceID);
    }
    bool IsPrinted() const
    {
        // The date doubles as the flag: setting PrintDate marks the invoice as printed, and there
        // is no second column to keep in step. IsSent works the same way on SentDate.
        return Has(PrintDate);
    }
    bool IsSent() const
    {
        return Has(SentDate);
    }
    void SortByInvoiceDate(bool ascending);
};

class TInvoiceList : public WithPatient<TInvoiceSet> {
public:
    using WithPatient::WithPatient;
};

class TReferrals : public Keyed<TDataSetWithSpeciality, kReferralKey> {
public:
    using Keyed::Keyed;
// Of the four type columns, ReferralTypeID and ReferralTypeText can be written, while ReferralType
// and ReferralTypeDescription are read-only. Setting ReferralTypeID does not by itself change the
// other three through this class.
#define QOR_EDK_REFERRAL_FIELDS(X) \
    X(ReferralID, Int, Read) \
    X(AgreementID, Int, ReadWrite) \
    X(AgreementNr, Text, ReadWrite) \
    X(Careliable, Text, ReadWrite) \
    X(Created, Date, ReadWrite) \
    X(CreatedBy, Int, ReadWrite) \
    X(PatientID, Int, ReadWrite) \
    X(Received, Date, ReadWrite) \
    X(ReferralDate, Date, ReadWrite) \
    X(ReferralType, Int, Read) \
    X(ReferralTypeDescription, Text, Read) \
    X(ReferralTypeID, Int, ReadWrite) \
    X(ReferralTypeText, Text, ReadWrite) \
    X(Summary, Text, ReadWrite) \
    X(ReferralBillCount, Int, Read)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_REFERRAL_FIELDS)
};

class TReferralList : public WithPatient<TReferrals> {
public:
    using WithPatient::WithPatient;
};

class TPayment : public TTypedADODataSet {
public:
    using TTypedADODataSet::TTypedADODataSet;
// These constants are spelled EDkBillId and EDkInvoiceId, unlike EDkBillID and EDkInvoiceID in the
// bill and invoice classes. Use the spelling of the class at hand, as the text is also the column
// name.
#define QOR_EDK_PAYMENT_FIELDS(X) \
    X(AgreementID, Int, ReadWrite) \
    X(Amount, Money, ReadWrite) \
    X(EDkBillId, Int, ReadWrite) \
    X(Created, Date, Read) \
    X(CreatedBy, Int, Read) \
    X(EDkInvoiceId, Int, ReadWrite) \
    X(PaymentDate, Date, ReadWrite) \
    X(PaymentID, Int, ReadWrite) \
    X(PaymentTypeID, Int, ReadWrite)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_PAYMENT_FIELDS)
};

class TPaymentList : public WithPatient<TPayment> {
public:
    using WithPatient::WithPatient;
#define QOR_EDK_PAYMENT_LIST_FIELDS(X) X(PaymentTypeDescription, Text, ReadWrite)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_PAYMENT_LIST_FIELDS)
};

// Appends to the lines one posted row per article and code of it (same number, inconvenience
// code and speciality): the article's number, group, code, reimbursement, main mark, patient
// fee, tax, categories and collective-bill speciality with the code's code and text. An article
// without a code gives no row.
void ArticlesToPatientArticles(TArticleSet& articles, TArticleCodeSet& codes, TPatientArticleSet& lines);

// Five flags 1 or 0, in this order.
QList<int> MakeBillStatusFlags(bool toBeCompleted, bool toBeInvoiced, bool toBeCollectivelyBilled, bool invoiced,
                               bool collectivelyBilled);
// Three flags 1 or 0, in this order.
QList<int> MakeInvoiceStatusFlags(bool toBeHandled, bool printed, bool sent);
// "H" 7 (home visit), "T" 6 (telephone), else 0.
int CardStatusOfVisitCode(QChar code);
// "Unknown" for 0 and for a status outside 0 to 7.
QString PatientCardStatusText(int status);
// ShortName, or Name when ShortName is empty; over 10 characters: the first 8 and "...".
QString AgreementDisplayName(const QString& shortName, const QString& name);

} // namespace qor::economydk
