/*
 * Exercises the payment type form: which lines and totals it shows, who pays, which buttons are
 * offered and what result and action each way out gives. The fixture builds a session, settings,
 * payment types and three article lines, and Prepare hands them all to the form. State that
 * Prepare reads, such as a preset company, InvoiceOnly or a setting, is put in place before that
 * call, while later changes go through the form's radio buttons and grid. Tests that run several
 * cases build a new form for each, and those that need a running dialog drive it through a
 * callback registered before exec.
 */
#include "EcPaymentType.h"

#include "ArticleArray.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "FakeFrameDataServices.h"
#include "ModalDialogs.h"
#include "QtPrinters.h"
#include "ThisEcSession.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Amounts are whole numbers of ten-thousandths: 100 * kUnit is 1000000 and shows as £100.00, and a
// typed 12.5 reads as 125000.
constexpr qint64 kUnit = 10000;

// The id and the type differ on purpose in the default rows: "Card" has id 2 but type 3, so mixing
// up the two would show. An articleId of 0 means that the payment type adds no article.
struct PaymentTypeRow {
    int id;
    const char* name;
    int type;
    int articleId;
};

// The cash register's payment types: cash, card, invoice with an invoice fee article (77) and
// invoice basis.
std::unique_ptr<DataSet> PaymentTypes(std::initializer_list<PaymentTypeRow> rows = {{1, "Cash", 1, 0},
                                                                                    {2, "Card", 3, 0},
                                                                                    {3, "Invoice", 2, 77},
                                                                                    {4, "Invoice basis", 4, 0}})
{
    auto data = std::make_unique<DataSet>();
    // The fields have to be defined before the first Append, as the rows are filled by field name.
    for (const char* field : {"EcPaymentTypeID", "Type", "ReportDefID", "EcArticleID"})
        data->AddFieldDef({QString::fromLatin1(field), FieldType::Integer});
    data->AddFieldDef({QStringLiteral("Name"), FieldType::String, 50});
    for (const PaymentTypeRow& row : rows) {
        data->Append();
        data->FieldByName(QStringLiteral("EcPaymentTypeID")).SetAsInteger(row.id);
        data->FieldByName(QStringLiteral("Name")).SetAsString(QString::fromUtf8(row.name));
        data->FieldByName(QStringLiteral("Type")).SetAsInteger(row.type);
        // Derived from the id so that a test can tell which row was chosen: "Invoice", with id 3,
        // gives 103.
        data->FieldByName(QStringLiteral("ReportDefID")).SetAsInteger(100 + row.id);
        data->FieldByName(QStringLiteral("EcArticleID")).SetAsInteger(row.articleId);
        data->Post();
    }
    return data;
}

class PaymentTypeTest : public ::testing::Test {
protected:
    // The first two lines have paying part 0 and the third has 1. The patient's sums are therefore
    // 150 in fees, 300 in compensation and 10 in tax, and the other payer's fee is 900.
    PaymentTypeTest()
    {
        AddLine(QStringLiteral("V1"), QStringLiteral("Visit"), 100 * kUnit, 300 * kUnit, 0, 0);
        AddLine(QString(), QStringLiteral("X-ray"), 50 * kUnit, 0, 10 * kUnit, 0);
        AddLine(QStringLiteral("C9"), QStringLiteral("Company check-up"), 900 * kUnit, 0, 0, 1);
        // The expected texts contain a pound sign and a decimal point, so the locale is fixed here
        // and not taken from the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        m_session.Patient.PatientID = 12;
        m_session.Patient.Name = QStringLiteral("Öberg, Märta");
        // Stands in for the host's price lookup. It gives the same fee of 25 and tax of 5 for
        // whatever article is asked, and records the ids so that a test can check which lookups
        // were made.
        m_form.OnGetArticleTotals = [this](int articleId) {
            m_totalsAsked.push_back(articleId);
            return TArticleTotals{25 * kUnit, 0, 5 * kUnit, QStringLiteral("Invoice fee"), QStringLiteral("F1")};
        };
    }
    // The default locale belongs to the whole process and would otherwise carry over into later
    // tests.
    ~PaymentTypeTest() override { QLocale::setDefault(QLocale::c()); }

    // The defaults are the plain case: the patient pays, company invoicing is enabled and
    // registering with a printout is the default.
    void Prepare(int payingKind = 0, bool companyInvoiceEnabled = true, bool noPrintDefault = false,
                 const QString& editableFeeCaption = {})
    {
        m_form.Prepare(m_lines, payingKind, m_session, *m_types, *m_settings, editableFeeCaption, companyInvoiceEnabled,
                       noPrintDefault);
    }

    void AddLine(const QString& code, const QString& name, qint64 fee, qint64 compensation, qint64 tax, int payingPart)
    {
        TTrArticle& line = m_lines.AddLine();
        line.EcArticleCode = code;
        line.ArticleName = name;
        line.Fee = fee;
        line.Compensation = compensation;
        line.Tax = tax;
        line.PayingPart = payingPart;
    }

    // The name has to be the object name of an existing button, as the result is dereferenced at
    // once.
    QPushButton& Button(const char* name) { return *m_form.findChild<QPushButton*>(QString::fromLatin1(name)); }
    QString Summary(int row, int column) const
    {
        const QTableWidgetItem* item = m_form.Summary().item(row, column);
        return item ? item->text() : QString();
    }
    // Gives the first button marked as default, or null when there is none, so a comparison with
    // the expected button fails cleanly in both cases.
    QPushButton* DefaultButton()
    {
        for (QPushButton* button : m_form.findChildren<QPushButton*>())
            if (button->isDefault())
                return button;
        return nullptr;
    }
    // Called before Prepare it makes a preset company. Called inside OnSelectCompany it plays a
    // host that records the user's choice in the session.
    void SetCompany(const char* name)
    {
        m_session.Company.AddressID = 8;
        m_session.Company.Name = QString::fromUtf8(name);
    }

    // The order of these members matters: m_session is built from m_frameData, and m_form comes
    // last so that it is destroyed before the session, settings, types and lines it was prepared
    // with.
    test::FakeFrameDataServices m_frameData;
    TThisEcSession m_session{m_frameData};
    IXMLEcModuleCommonSettings m_settings = CreateEcModuleSettingsDoc();
    std::unique_ptr<DataSet> m_types = PaymentTypes();
    TArticleArray m_lines;
    std::vector<int> m_totalsAsked;
    TFormPaymentType m_form;
};

TEST_F(PaymentTypeTest, ThePatientsLinesAreSummedAndListed)
{
    Prepare();
    EXPECT_EQ(m_form.windowTitle(), QStringLiteral("Payment type - Patient"));
    // The company check-up has paying part 1 and is left out, which leaves 100 + 50 = 150 in fees.
    EXPECT_EQ(m_form.LineCount, 2);
    EXPECT_EQ(m_form.FeeSum, 150 * kUnit);
    EXPECT_EQ(m_form.CompensationSum, 300 * kUnit);
    EXPECT_EQ(m_form.TaxSum, 10 * kUnit);
    EXPECT_EQ(m_form.PayerCaption, QStringLiteral("Patient"));
    EXPECT_EQ(m_form.PayerImage(), 1);
    // Only "Invoice" has an article, so one lookup is made, for 77, and none for the types with
    // article 0.
    EXPECT_EQ(m_totalsAsked, std::vector<int>{77});
    // Two article lines, a ruled row, then the three totals: six rows as long as the selected
    // payment type adds no article.
    const char* const rows[][2] = {{"V1 Visit", "£100.00"}, {"X-ray", "£50.00"}, {"", "_____________"},
                                   {"Total:", "£150.00"},   {"VAT:", "£10.00"},  {"Reimbursement:", "£300.00"}};
    ASSERT_EQ(m_form.Summary().rowCount(), 6);
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(Summary(row, 0), QString::fromUtf8(rows[row][0])) << row;
        EXPECT_EQ(Summary(row, 1), QString::fromUtf8(rows[row][1])) << row;
    }
    ASSERT_EQ(m_form.Grid().topLevelItemCount(), 4);
    // The grid shows the article's fee without a currency sign, unlike the summary.
    EXPECT_EQ(m_form.Grid().topLevelItem(2)->text(1), QStringLiteral("25.00"));
}

TEST_F(PaymentTypeTest, APaymentTypeWithAnArticleAddsItsRowAndTotals)
{
    Prepare();
    // Selecting "Invoice" puts its article in row 2, after the two lines, and moves the ruled row
    // and totals down by one. The total becomes 150 + 25 = 175 and the VAT 10 + 5 = 15, while the
    // reimbursement stays at 300 because the article has none.
    m_form.Grid().setCurrentItem(m_form.Grid().topLevelItem(2));
    EXPECT_EQ(m_form.Payment().FieldByName(QStringLiteral("EcPaymentTypeID")).AsInteger(), 3);
    EXPECT_EQ(m_form.Payment().FieldByName(QStringLiteral("ReportDefID")).AsInteger(), 103);
    ASSERT_EQ(m_form.Summary().rowCount(), 7);
    EXPECT_EQ(Summary(2, 0), QStringLiteral("F1 Invoice fee"));
    EXPECT_EQ(Summary(2, 1), QStringLiteral("£25.00"));
    EXPECT_EQ(Summary(4, 1), QStringLiteral("£175.00"));
    EXPECT_EQ(Summary(5, 1), QStringLiteral("£15.00"));
    EXPECT_EQ(Summary(6, 1), QStringLiteral("£300.00"));
    // "Invoice basis" has no article, so the extra row goes away and the total is back in row 3
    // with 150.
    m_form.Grid().setCurrentItem(m_form.Grid().topLevelItem(3));
    EXPECT_EQ(m_form.Summary().rowCount(), 6);
    EXPECT_EQ(Summary(3, 1), QStringLiteral("£150.00"));
}

TEST_F(PaymentTypeTest, APresetCompanyIsThePayerOnlyForTheOtherPayingPart)
{
    SetCompany("Acme AB");
    Prepare(1);
    EXPECT_TRUE(m_form.CompanyButton().isChecked());
    EXPECT_EQ(m_form.windowTitle(), QStringLiteral("Payment type - Other"));
    EXPECT_EQ(m_form.SaveOnlyButton().text(), QStringLiteral("&Save for company invoice"));
    EXPECT_EQ(m_form.PayerCaption, QStringLiteral("Acme AB"));
    EXPECT_EQ(m_form.PayerImage(), 0);
    // Paying kind 1 picks the lines whose paying part is 1, here just the check-up of 900.
    EXPECT_EQ(m_form.LineCount, 1);
    EXPECT_EQ(m_form.FeeSum, 900 * kUnit);

    // The same session prepared for paying kind 0: the company's name still fills its label, but
    // the patient is the payer.
    TFormPaymentType patientsForm;
    patientsForm.Prepare(m_lines, 0, m_session, *m_types, *m_settings, {}, true, false);
    EXPECT_TRUE(patientsForm.PatientButton().isChecked());
    EXPECT_EQ(patientsForm.windowTitle(), QStringLiteral("Payment type - Patient"));
    EXPECT_EQ(patientsForm.findChild<QLabel*>(QStringLiteral("LabelPayingParty"))->text(), QStringLiteral("Acme AB"));
    EXPECT_EQ(patientsForm.PayerCaption, QStringLiteral("Patient"));
}

TEST_F(PaymentTypeTest, WithoutAPresetCompanyTheHostIsAskedBeforeTheDialogShows)
{
    int asked = 0;
    // An empty name means that no company was chosen, so Prepare falls back to the patient.
    m_form.OnSelectCompany = [&] {
        ++asked;
        return QString();
    };
    Prepare(1);
    // The count is read straight after Prepare, with no exec or show in between, which proves when
    // the question is asked.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(m_form.PatientButton().isChecked());
    EXPECT_EQ(m_form.windowTitle(), QStringLiteral("Payment type - Patient"));

    TFormPaymentType chosen;
    // Here the host both stores the company in the session and returns its name, and the company
    // stays the payer.
    chosen.OnSelectCompany = [this] {
        SetCompany("Acme AB");
        return m_session.Company.Name;
    };
    chosen.Prepare(m_lines, 1, m_session, *m_types, *m_settings, {}, true, false);
    EXPECT_TRUE(chosen.CompanyButton().isChecked());
    EXPECT_EQ(chosen.PayerCaption, QStringLiteral("Acme AB"));
    EXPECT_EQ(chosen.windowTitle(), QStringLiteral("Payment type - Other"));
}

TEST_F(PaymentTypeTest, ACompanyWithoutCompanyInvoicingCanOnlyBeSavedForTheInvoice)
{
    Prepare(0, false);
    // Paying kind 0 starts with the patient, so the callback can be set after Prepare; it is
    // needed only when the company button is checked.
    m_form.OnSelectCompany = [] { return QStringLiteral("Acme AB"); };
    m_form.CompanyButton().setChecked(true);
    // With company invoicing disabled a company can't be registered, so both register buttons and
    // the grid go and the default moves to the button that only saves.
    EXPECT_FALSE(Button("btnRegister").isEnabled());
    EXPECT_FALSE(Button("btnRegisterWithoutPrinting").isEnabled());
    EXPECT_TRUE(m_form.Grid().isHidden());
    EXPECT_EQ(DefaultButton(), &m_form.SaveOnlyButton());
    EXPECT_TRUE(m_form.SaveOnlyButton().isEnabled());
    EXPECT_EQ(m_form.PayerCaption, QStringLiteral("Acme AB"));
    EXPECT_EQ(m_form.PayerImage(), 0);

    // Going back to the patient has to undo all of this, including the default button and the
    // caption of the save button.
    m_form.PatientButton().setChecked(true);
    EXPECT_TRUE(Button("btnRegister").isEnabled());
    EXPECT_FALSE(m_form.Grid().isHidden());
    EXPECT_EQ(DefaultButton(), &Button("btnRegister"));
    EXPECT_EQ(m_form.SaveOnlyButton().text(), QStringLiteral("&Save only"));
}

TEST_F(PaymentTypeTest, APresetCompanyWithoutCompanyInvoicingOpensWithSavingForTheInvoiceAsTheDefault)
{
    SetCompany("Acme AB");
    // This flag otherwise decides which register button Enter uses. Both are disabled here, so the
    // outcome must be the same for either value.
    for (const bool noPrintDefault : {false, true}) {
        SCOPED_TRACE(noPrintDefault);
        TFormPaymentType form;
        form.Prepare(m_lines, 1, m_session, *m_types, *m_settings, {}, false, noPrintDefault);
        EXPECT_TRUE(form.CompanyButton().isChecked());
        EXPECT_FALSE(form.findChild<QPushButton*>(QStringLiteral("btnRegister"))->isEnabled());
        EXPECT_FALSE(form.findChild<QPushButton*>(QStringLiteral("btnRegisterWithoutPrinting"))->isEnabled());
        EXPECT_TRUE(form.Grid().isHidden());
        EXPECT_TRUE(form.SaveOnlyButton().isEnabled());
        test::OnNextModal<TFormPaymentType>([](TFormPaymentType& shown) {
            // Enter goes to the form itself, as the grid that otherwise has the focus is hidden.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(&shown, &enter);
            // If Enter did not close the dialog, this ends it with mrCancel, so the test fails on
            // the result and does not hang in exec.
            if (shown.isVisible())
                shown.done(mrCancel);
        });
        EXPECT_EQ(form.exec(), mrOk) << "Enter saves for the company's invoice";
        EXPECT_EQ(form.Action, TFormPaymentType::actSaveOnly);
    }
}

TEST_F(PaymentTypeTest, ABlankCompanyChoiceGoesBackToThePatient)
{
    Prepare(0, false);
    // A name of nothing but spaces counts as no choice, just like an empty one.
    m_form.OnSelectCompany = [] { return QStringLiteral("  "); };
    m_form.CompanyButton().setChecked(true);
    EXPECT_TRUE(m_form.PatientButton().isChecked());
    EXPECT_EQ(m_form.windowTitle(), QStringLiteral("Payment type - Patient"));
    EXPECT_TRUE(Button("btnRegister").isEnabled());
    EXPECT_EQ(m_form.PayerImage(), 1);
}

TEST_F(PaymentTypeTest, TheRelativeIsChosenLikeTheCompany)
{
    int asked = 0;
    m_form.OnSelectRelative = [&] {
        ++asked;
        return QStringLiteral("Öberg, Sven");
    };
    Prepare();
    EXPECT_TRUE(m_form.RelativeButton().isEnabled());
    m_form.RelativeButton().setChecked(true);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(m_form.windowTitle(), QStringLiteral("Payment type - Relative"));
    EXPECT_EQ(m_form.PayerCaption, QStringLiteral("Öberg, Sven"));
    EXPECT_EQ(m_form.PayerImage(), 2);
    // The patient is set and saving only is not disabled in the settings, so it is the relative as
    // payer that turns the button off.
    EXPECT_FALSE(m_form.SaveOnlyButton().isEnabled());
    m_form.PatientButton().setChecked(true);
    m_form.RelativeButton().setChecked(true);
    EXPECT_EQ(asked, 1); // the name shown is taken again
}

TEST_F(PaymentTypeTest, TheRelativeNeedsAPatient)
{
    // The relative is fully given, so the missing patient id is the one thing that can disable the
    // button. The name is still shown.
    m_session.Patient.PatientID = 0;
    m_session.Relative.RelativeID = 5;
    m_session.Relative.Name = QStringLiteral("Öberg, Sven");
    Prepare();
    EXPECT_FALSE(m_form.RelativeButton().isEnabled());
    EXPECT_EQ(m_form.findChild<QLabel*>(QStringLiteral("LabelRelative"))->text(), QStringLiteral("Öberg, Sven"));
}

TEST_F(PaymentTypeTest, SavingOnlyFollowsThePayer)
{
    // Each row after the first changes one condition, which shows that any one of them is enough
    // to turn saving only off.
    const struct Case {
        const char* what;
        int patientId;
        bool disableSaveOnly;
        bool invoiceOnly;
        bool enabled;
    } cases[] = {
        {"a patient", 12, false, false, true},
        {"no patient", 0, false, false, false},
        {"saving only disabled", 12, true, false, false},
        {"invoices only", 12, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The session and settings are shared by the cases, so both values are set each time to
        // keep one case from affecting the next.
        m_session.Patient.PatientID = c.patientId;
        m_settings->SetDisableSaveOnlyArticle(c.disableSaveOnly);
        TFormPaymentType form;
        // Has to be set before Prepare, which builds the state checked below.
        form.InvoiceOnly = c.invoiceOnly;
        form.Prepare(m_lines, 0, m_session, *m_types, *m_settings, {}, true, false);
        EXPECT_EQ(form.SaveOnlyButton().isEnabled(), c.enabled);
    }
}

TEST_F(PaymentTypeTest, InvoicesOnlyListsTheInvoiceKindsUntilAnotherPayerIsChosen)
{
    m_form.InvoiceOnly = true;
    m_form.CompanyButton().setChecked(true);
    SetCompany("Acme AB");
    Prepare(1);
    // Types 2 and 4 are kept, which are "Invoice" and "Invoice basis"; cash (1) and card (3) are
    // left out.
    ASSERT_EQ(m_form.Grid().topLevelItemCount(), 2);
    EXPECT_EQ(m_form.Grid().topLevelItem(0)->text(0), QStringLiteral("Invoice"));
    EXPECT_EQ(m_form.Grid().topLevelItem(1)->text(0), QStringLiteral("Invoice basis"));
    EXPECT_TRUE(Button("btnRegister").isEnabled());
    EXPECT_FALSE(m_form.SaveOnlyButton().isEnabled());
    // The full list of four comes back although InvoiceOnly is still set.
    m_form.PatientButton().setChecked(true);
    EXPECT_EQ(m_form.Grid().topLevelItemCount(), 4);
}

TEST_F(PaymentTypeTest, WithoutPaymentTypesOnlySavingAndCancellingRemain)
{
    // Replaces the default rows with an empty set before Prepare takes it.
    m_types = PaymentTypes({});
    Prepare();
    EXPECT_TRUE(m_form.NoPaymentTypes);
    EXPECT_FALSE(Button("btnRegister").isEnabled());
    EXPECT_FALSE(Button("btnRegisterWithoutPrinting").isEnabled());
    EXPECT_TRUE(m_form.Grid().isHidden());
    // With nothing to register, Enter must not save by accident: Cancel becomes the default even
    // though saving only is still enabled.
    EXPECT_EQ(DefaultButton(), &Button("btnCancel"));
    EXPECT_TRUE(m_form.SaveOnlyButton().isEnabled());
    EXPECT_EQ(m_form.Summary().rowCount(), 6);
}

TEST_F(PaymentTypeTest, TheAdjustedFeeIsShownOnlyWithItsSettingAndCaption)
{
    // The setting and a caption are both needed; each of the last two rows lacks one of them and
    // hides the field together with its label.
    const struct Case {
        bool setting;
        const char* caption;
        bool shown;
    } cases[] = {{true, "Visit fee", true}, {true, "", false}, {false, "Visit fee", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        m_settings->SetEnableEditableFee(c.setting);
        TFormPaymentType form;
        form.Prepare(m_lines, 0, m_session, *m_types, *m_settings, QString::fromUtf8(c.caption), true, false);
        EXPECT_EQ(!form.findChild<QWidget*>(QStringLiteral("cxCurrencyEditEditableFee"))->isHidden(), c.shown);
        EXPECT_EQ(!form.findChild<QLabel*>(QStringLiteral("LabelEditableFee"))->isHidden(), c.shown);
    }
}

TEST_F(PaymentTypeTest, TheAdjustedFeeTakesOnlyWhatIsReadExactly)
{
    m_settings->SetEnableEditableFee(true);
    // The text shown and the fee always agree. A fifth decimal is refused, so 1.23456 stays at
    // 1.2345 and gives 12345, the finest step the unit can hold. Letters are dropped, so 7a.x05
    // becomes 7.05 and gives 70500. A lone minus sign may stand while typing but counts as 0, as
    // does an empty field.
    const struct Case {
        const char* typed;
        const char* shown;
        qint64 fee;
    } cases[] = {
        {"12.5", "12.5", 125000},
        {"1.23456", "1.2345", 12345},
        {"-3", "-3", -30000},
        {"7a.x05", "7.05", 70500},
        {"-", "-", 0},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TFormPaymentType form;
        form.Prepare(m_lines, 0, m_session, *m_types, *m_settings, QStringLiteral("Visit fee"), true, false);
        auto* edit = form.findChild<QLineEdit*>(QStringLiteral("cxCurrencyEditEditableFee"));
        ASSERT_NE(edit, nullptr);
        // The keys are sent one at a time so that the field judges each as it would real typing,
        // and a refused key leaves what was typed before it.
        for (const QChar key : QString::fromLatin1(c.typed)) {
            QKeyEvent press(QEvent::KeyPress, key.toUpper().unicode(), Qt::NoModifier, QString(key));
            QApplication::sendEvent(edit, &press);
        }
        EXPECT_EQ(edit->text(), QLatin1StringView(c.shown));
        EXPECT_EQ(form.EditableFee(), c.fee);
    }
}

TEST_F(PaymentTypeTest, EachWayOutGivesItsResultAndAction)
{
    // The action is 1 for registering, 2 for saving only, 3 for registering without printing and 0
    // when the dialog is left without doing any of them. Enter and a double click follow
    // noPrintDefault: they give 3 when it is set, and Enter gives 1 when it is not.
    const struct Case {
        const char* button;
        bool noPrintDefault;
        int result;
        int action;
    } cases[] = {
        {"btnRegister", false, mrOk, 1},
        {"btnSaveOnly", false, mrOk, 2},
        {"btnRegisterWithoutPrinting", false, mrOk, 3},
        {"btnCancel", false, mrCancel, 0},
        {"btnCancelAndReset", false, mrAbort, 0},
        {"enter", true, mrOk, 3},
        {"enter", false, mrOk, 1},
        {"double click", true, mrOk, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TFormPaymentType form;
        form.Prepare(m_lines, 0, m_session, *m_types, *m_settings, {}, true, c.noPrintDefault);
        // Held as a std::string so that the comparisons in the callback compare text and not
        // pointers.
        const std::string button = c.button;
        test::OnNextModal<TFormPaymentType>([button](TFormPaymentType& shown) {
            // The grid has the focus when the dialog opens, so the Enter key below is sent to the
            // grid.
            EXPECT_EQ(shown.focusWidget(), &shown.Grid());
            if (button == "enter") {
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(&shown.Grid(), &enter);
            } else if (button == "double click") {
                emit shown.Grid().itemDoubleClicked(shown.Grid().topLevelItem(0), 0);
            } else {
                shown.findChild<QPushButton*>(QString::fromStdString(button))->click();
            }
        });
        EXPECT_EQ(form.exec(), c.result);
        EXPECT_EQ(form.Action, c.action);
    }
}

TEST_F(PaymentTypeTest, Screenshot)
{
    SetCompany("Acme AB");
    m_settings->SetEnableEditableFee(true);
    Prepare(0, true, false, QStringLiteral("Visit fee"));
    // Selects "Invoice" so that the picture also contains the row and totals of the fee article.
    m_form.Grid().setCurrentItem(m_form.Grid().topLevelItem(2));
    m_form.show();
    const QImage image = m_form.grab().toImage();
    // The picture is written only when the environment variable gives a path; the check below runs
    // either way.
    if (const QByteArray path = qgetenv("QOR_PAYMENT_SCREENSHOT"); !path.isEmpty())
        image.save(QString::fromLocal8Bit(path));
    const QRect summary = m_form.Summary().geometry();
    // Counts the pixels darker than grey level 100 inside the summary's rectangle. An empty table
    // would have few of them, so more than 200 shows that the text was really painted.
    int ink = 0;
    for (int y = summary.top(); y <= summary.bottom(); ++y)
        for (int x = summary.left(); x <= summary.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(ink, 200) << "the summary paints its rows";
    m_form.hide();
}

} // namespace
} // namespace qor
