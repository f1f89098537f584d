/*
 * Drives the claim basis frame through its life: a new basis that collects claims up to a date,
 * the questions asked before it is stored, the diagnosis dialog, and a stored basis opened again.
 * Tests put claims and module settings into the database first and then open the frame by command.
 * Modal dialogs are answered by scripted replies or handlers, which must be in place before the
 * click that shows them. Results are read from the grid, the dialog texts, the recorded commands
 * and the tables.
 */
#include "ClaimBasisWorld.h"
#include "DateUtils.h"
#include "EcClaimFacade.h"
#include "EcClaimBasisPrintOut.h"
#include "EcClaimBasisView.h"
#include "EcSelectDiagnose.h"
#include "EconomySettings.h"
#include "ManualClock.h"
#include "ModalDialogs.h"
#include "OverviewRows.h"
#include "ScopedDefaultLocale.h"
#include "ScriptedDialogs.h"
#include "XmlDocument.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QCheckBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QDateEdit>
#include <QTextBrowser>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <stdexcept>

namespace qor {
namespace {

using View = TfrmEcClaimBasisView;

// Whether the frame's tool bar shows the button once the frame is shown and the bar laid out.
bool ShownOnToolBar(QWidget& frame, const char* name)
{
    auto* button = frame.findChild<QToolButton*>(QString::fromLatin1(name));
    auto* bar = button ? qobject_cast<QToolBar*>(button->parentWidget()) : nullptr;
    // A missing button throws instead of returning false, so a renamed button cannot pass for a
    // hidden one in a test that expects it hidden.
    if (!bar)
        throw std::runtime_error(std::string("no tool bar button ") + name);
    // A tool bar hides buttons that do not fit, so the window is made wide. The layout is then
    // forced and pending events handled, because isVisible is true only once the window is shown
    // and the bar has placed its buttons.
    frame.window()->resize(1200, 700);
    frame.window()->show();
    bar->layout()->invalidate();
    bar->layout()->activate();
    QCoreApplication::processEvents();
    return button->isVisible();
}

// Adds to the claim world the settings, confirmation and grid helpers these tests share, with the
// clock held on the 20th.
class EcClaimBasisViewTest : public test::ClaimBasisWorld {
protected:
    void SetUp() override
    {
        ClaimBasisWorld::SetUp();
        // After a skipped base SetUp there is no world to work on, so nothing is registered.
        if (IsSkipped())
            return;
        RegisterEcClaimBasisView();
    }
    void TearDown() override
    {
        ClaimBasisWorld::TearDown();
        // Both entries are emptied because the makers are static and would otherwise stay set for
        // later tests.
        TZVEconomyData::TFrameMakers::Set(TEconomyFrame::ClaimBasisView, {});
        TZVEconomyData::TFrameMakers::Set(TEconomyFrame::NewClaimBasis, {});
    }

    // Replaces the module's whole settings text, so elements from an earlier call are gone. The
    // elements go in as they are and must be well-formed XML; an empty text leaves a bare root
    // element. Tests call this before opening the frame that should see the settings.
    void SetClinicSettings(const QString& elements)
    {
        SqlQuery(Db(), QStringLiteral("UPDATE ec_modules SET settings = :settings WHERE ec_module_id = :module"))
            .Bind(QStringLiteral("settings"), QStringLiteral("<EcModuleCommonSettings>%1</EcModuleCommonSettings>").arg(elements))
            .Bind(QStringLiteral("module"), m_clinic)
            .Exec();
    }

    // Opens the frame with a contract and no basis id, as for a basis that is yet to be created.
    View* OpenNew()
    {
        return Open<View>(Command(TModuleCommand::mcNew, {{QStringLiteral("Name"), QStringLiteral("ClaimBasisView")},
                                                          {QStringLiteral("EcModuleID"), QString::number(m_clinic)},
                                                          {QStringLiteral("EcModuleName"), QStringLiteral("Clinic")},
                                                          {QStringLiteral("EcContractID"), QString::number(m_region)}}));
    }

    // The claim rows of the grid (footers left out), by their column.
    static QStringList ClaimColumn(const TZVTreeList& grid, int column)
    {
        QStringList texts;
        for (int row = 0; row < grid.GetRowCount(); ++row)
            if (!grid.GetRow(row)->GetIsGroup())
                texts << CellText(grid.GetRow(row), column);
        return texts;
    }

    // Sets only confirmed_by and leaves the claim preliminary, which gives the state "preliminary
    // but confirmed" that the Prel column has to tell apart.
    void Confirm(int claim)
    {
        SqlQuery(Db(), QStringLiteral("UPDATE tr_article_claims SET confirmed_by = :by WHERE tr_article_claim_id = :claim"))
            .Bind(QStringLiteral("by"), m_annaDataId)
            .Bind(QStringLiteral("claim"), claim)
            .Exec();
    }

    // Lists the ids of claims without a confirming user, across the whole table. An empty list
    // means that none is left to confirm.
    QStringList Unconfirmed()
    {
        return Rows(QStringLiteral("SELECT tr_article_claim_id FROM tr_article_claims WHERE confirmed_by IS NULL "
                                   "ORDER BY tr_article_claim_id"));
    }

    // Today is the 20th, which is the date a new basis proposes: the question in the refusal test
    // names it, and a claim of the 22nd is left out at first.
    test::ManualClock m_clock{At(20, 14)};
};

TEST_P(EcClaimBasisViewTest, ANewBasisShowsTheClaimsUpToTheDateAndFollowsIt)
{
    // The amounts below are compared as text, so the locale is fixed to get the decimal comma and
    // "kr".
    const test::ScopedDefaultLocale swedish("sv_SE");
    const int open = AddClaim(At(3), 500'0000, 100'0000);
    const int confirmed = AddClaim(At(4), 300'0000, 0);
    Confirm(confirmed);
    // Two days past the proposed date, so it must stay out until the date is moved.
    const int later = AddClaim(At(22), 200'0000, 0);

    View* view = OpenNew();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(m_closed, 0);
    EXPECT_EQ(view->Caption(), QStringLiteral("Claim basis - New"));
    EXPECT_EQ(ClaimColumn(view->Grid(), View::colClaimID), QStringList({QString::number(open), QString::number(confirmed)}));
    // Both are preliminary; the confirmed one is not shown so.
    EXPECT_EQ(ClaimColumn(view->Grid(), View::colPrel), QStringList({QStringLiteral("X"), QString()}));
    EXPECT_FALSE(view->Grid().GetColumn(View::colNet)->GetVisible());
    EXPECT_EQ(view->Basis().Summary().Count, 2);
    EXPECT_TRUE(view->Header().toPlainText().contains(QStringLiteral("New claim basis")));
    // Both listed claims accumulate: 500 + 300 gives 800,00 kr. The total is that sum less the fee
    // of 100 on the first claim, 700,00 kr.
    for (const char* amount :
         {"Ack reimbursement: 0,00 kr", "Reimb (Ackumulate): 800,00 kr", "Reimb (No ack): 0,00 kr", "Claim total: 700,00 kr"})
        EXPECT_TRUE(view->Header().toPlainText().contains(QString::fromUtf8(amount)))
            << amount << "\n"
            << view->Header().toPlainText().toStdString();

    // The chosen day itself counts, since the claim paid on the 22nd appears when the date is set
    // to the 22nd.
    view->IncludeUpTo().setDate(At(22).date());
    EXPECT_EQ(ClaimColumn(view->Grid(), View::colClaimID),
              QStringList({QString::number(open), QString::number(confirmed), QString::number(later)}));
}

// Sets a font three times as large on the open grid and then makes the frame load its claims
// again, so the widths have to follow the font in use and not one measured when the grid was
// built.
TEST_P(EcClaimBasisViewTest, TheDateColumnsWidenSoADayIsNeverCut)
{
    const int claim = AddClaim(At(3), 500'0000, 0);
    // Gives the article a known creation day, so the Created column has a date to measure.
    SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET created = :at WHERE tr_article_id = (SELECT tr_article_id "
                                  "FROM tr_article_claims WHERE tr_article_claim_id = :claim)"))
        .Bind(QStringLiteral("at"), At(3))
        .Bind(QStringLiteral("claim"), claim)
        .Exec();
    View* view = OpenNew();
    ASSERT_NE(view, nullptr);
    TZVTreeList& grid = view->Grid();
    QFont large = grid.GetGrid().font();
    large.setPointSize(3 * large.pointSize());
    grid.GetGrid().setFont(large);
    // Moving the date by one day brings in no further claim; it is there to trigger the reload.
    // Posted events are then delivered, so that work put off by the grid is done before the widths
    // are read.
    view->IncludeUpTo().setDate(At(21).date());
    QCoreApplication::sendPostedEvents();

    const QFontMetrics metrics(large);
    for (const int column : {int(View::colPaymDate), int(View::colCreated)}) {
        // The width is checked against the text really shown, and the assertion before it makes
        // sure that an empty cell does not pass.
        const QString day = ClaimColumn(grid, column).value(0);
        ASSERT_FALSE(day.isEmpty()) << grid.GetColumn(column)->GetCaption().toStdString();
        EXPECT_GE(grid.GetGrid().header()->sectionSize(column), metrics.horizontalAdvance(day))
            << grid.GetColumn(column)->GetCaption().toStdString();
    }
    EXPECT_EQ(grid.GetGrid().header()->sectionSize(View::colPayment), grid.GetColumn(View::colPayment)->GetWidth())
        << "a column of numbers keeps its width";
}

// No claim is added. The answer is scripted before opening because the message appears while the
// frame is still being opened, and the frame must then close once.
TEST_P(EcClaimBasisViewTest, WithoutNewClaimsTheFrameClosesWithItsMessage)
{
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    OpenNew();
    EXPECT_EQ(dialogs.Texts(), QStringList{QStringLiteral("No new claims found.")});
    EXPECT_EQ(m_closed, 1);
}

// Goes through four ways to stop a creation. Each case lists the answers to give and the questions
// expected for them, in order, and the last answer is the one that ends the attempt. None may
// leave a trace in the database.
TEST_P(EcClaimBasisViewTest, DeclinedOrRefusedSteps_CreateNoBasis)
{
    const struct Case {
        const char* what;
        const char* settings;
        QList<ModalResult> answers;
        QStringList questions;
    } cases[] = {
        {"the question to proceed",
         "",
         {mrNo},
         {QStringLiteral("Creating claim basis including claims up to %1. Do you want to proceed?")}},
        {"a missing diagnosis at level 2",
         "<AddDiagnosisToArticle>1</AddDiagnosisToArticle><DiagnosisRequiredLevel>2</DiagnosisRequiredLevel>",
         {mrYes, mrOk},
         {QStringLiteral("Creating claim basis including claims up to %1. Do you want to proceed?"),
          QStringLiteral("There are 1 claims without diagnoses. You have to add diagnoses to \r\nthese claims before you "
                         "can create this claim basis")}},
        {"a missing diagnosis at level 1",
         "<AddDiagnosisToArticle>1</AddDiagnosisToArticle><DiagnosisRequiredLevel>1</DiagnosisRequiredLevel>",
         {mrYes, mrNo},
         {QStringLiteral("Creating claim basis including claims up to %1. Do you want to proceed?"),
          QStringLiteral("There are 1 claims without diagnoses. Do you want to continue anyway?")}},
        {"the confirmation of preliminary claims",
         "",
         {mrYes, mrNo},
         {QStringLiteral("Creating claim basis including claims up to %1. Do you want to proceed?"),
          QStringLiteral("1 claims has not been confirmed. Do you want to confirm them all and continue?")}},
    };
    // Preliminary, unconfirmed and without a diagnosis, so this one claim can set off every
    // question in the table. Which ones come up depends on the settings of the case.
    const int claim = AddClaim(At(3), 500'0000, 100'0000);
    // Paid after the date: it does not count as lacking a diagnosis.
    AddClaim(At(25), 100'0000, 0, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings are written before the frame is opened. With empty settings no diagnosis is
        // asked for, so the last case goes from the first question straight to the confirmation.
        SetClinicSettings(QString::fromLatin1(c.settings));
        View* view = OpenNew();
        ASSERT_NE(view, nullptr);
        test::ScriptedDialogs dialogs;
        for (const ModalResult answer : c.answers)
            dialogs.AnswerMessage(answer);
        view->findChild<QToolButton*>(QStringLiteral("btnCreateClaimBasis"))->click();
        QStringList expected = c.questions;
        // The date is known only at run time, and the first question is the one with a placeholder
        // for it.
        expected[0] = expected[0].arg(DateToShortStr(false, At(20)));
        EXPECT_EQ(dialogs.Texts(), expected);
        EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM tr_claim_bases")), QStringList{QStringLiteral("0")});
        // The claim of the 25th was stored as confirmed and so does not show up here; the other
        // must still be unconfirmed even where the first question was answered with yes.
        EXPECT_EQ(Unconfirmed(), QStringList{QString::number(claim)});
        EXPECT_EQ(view->Caption(), QStringLiteral("Claim basis - New"));
        // Ends this case's frame, so the next one opens its own under its own settings.
        delete view;
    }
}

// Follows one creation to its end. The two yes answers are for the question to proceed and for
// confirming the preliminary claim. Storing, exporting and the print choice then all happen within
// the one click.
TEST_P(EcClaimBasisViewTest, ACreatedBasisConfirmsItsClaimsAndIsShownExportedAndOfferedForPrinting)
{
    QTemporaryDir folder;
    const QString exportPath = folder.filePath(QStringLiteral("basis.xml"));
    // The path is escaped because it becomes the text of an XML element; a folder name with an
    // ampersand would otherwise break the settings.
    SetClinicSettings(QStringLiteral("<ExportEcClaimBasisToDefaultXML>true</ExportEcClaimBasisToDefaultXML>"
                                     "<EcClaimBasisDefaultXMLPath>%1</EcClaimBasisDefaultXMLPath>")
                          .arg(exportPath.toHtmlEscaped()));
    const int claim = AddClaim(At(3), 250'5000, 100'0000);
    View* view = OpenNew();
    ASSERT_NE(view, nullptr);
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes).AnswerMessage(mrYes);
    bool printChoiceShown = false;
    // The handler has to be in place before the click, as the modal dialog holds up the click
    // until it is closed. It notes that the summary is ticked beforehand and then rejects, so
    // nothing is printed while the basis stays stored.
    test::OnNextModal<TFormSelectClaimBasisPrintOut>([&printChoiceShown](TFormSelectClaimBasisPrintOut& choice) {
        printChoiceShown = choice.CheckBoxSummary->isChecked();
        choice.reject();
    });
    // The frame's tab follows the caption it shows.
    QStringList shownCaptions;
    view->SetOnStateChange([&shownCaptions](TZVFrame& frame, TFrameStates state, bool) {
        if (state == kFrameCaption)
            shownCaptions << frame.Caption();
    });
    view->findChild<QToolButton*>(QStringLiteral("btnCreateClaimBasis"))->click();
    EXPECT_TRUE(printChoiceShown);
    EXPECT_TRUE(dialogs.AllAnswersUsed());
    EXPECT_TRUE(Unconfirmed().isEmpty());

    // The id turns positive once the basis is stored, and the caption changes from "New" to that
    // id.
    const int basis = view->Basis().TrClaimBasisID;
    ASSERT_GT(basis, 0);
    EXPECT_EQ(view->Caption(), QStringLiteral("Claim basis (%1)").arg(basis));
    ASSERT_FALSE(shownCaptions.isEmpty());
    EXPECT_EQ(shownCaptions.last(), view->Caption());
    // A basis can be created once, so the button must be gone from the bar afterwards.
    EXPECT_FALSE(ShownOnToolBar(*view, "btnCreateClaimBasis"));
    EXPECT_EQ(ClaimColumn(view->Grid(), View::colClaimID), QStringList{QString::number(claim)});
    // The claim is still listed but no longer marked, because the creation confirmed it.
    EXPECT_EQ(ClaimColumn(view->Grid(), View::colPrel), QStringList{QString()});

    // The file is read back from the path in the settings: it carries the new id, the code of the
    // agreement and one Claims element for the one claim.
    const XmlDocument exported = XmlDocument::ParseFile(exportPath);
    EXPECT_EQ(exported.Root().FirstChildElement(QStringLiteral("EcClaimBasisID")).Text(), QString::number(basis));
    EXPECT_EQ(exported.Root().FirstChildElement(QStringLiteral("AgreementCode")).Text(), QStringLiteral("RN1"));
    EXPECT_EQ(exported.Root().ChildElements(QStringLiteral("Claims")).size(), 1);
}

// Three claims cover the three cases: one without a diagnosis, one with a diagnosis whose care
// provider is the user, and one whose diagnosis belongs to another provider.
TEST_P(EcClaimBasisViewTest, AnyoneGivesAClaimItsDiagnosisButOnlyItsCareProviderSeesOneGiven)
{
    SetClinicSettings(QStringLiteral("<AddDiagnosisToArticle>1</AddDiagnosisToArticle>"));
    const int open = AddClaim(At(3), 500'0000, 100'0000);
    const int bos = AddClaim(At(4), 300'0000, 0);
    const int annas = AddClaim(At(5), 200'0000, 0);
    // Writes the owner and the diagnosis straight to the article line behind the claim, since that
    // is where both are stored.
    const auto diagnose = [this](int claim, const QVariant& owner) {
        SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET owned_by = :owner, diagnose_code = 'J06', diagnose_name = "
                                      "'Cold' WHERE tr_article_id = (SELECT tr_article_id FROM tr_article_claims WHERE "
                                      "tr_article_claim_id = :claim)"))
            .Bind(QStringLiteral("owner"), owner)
            .Bind(QStringLiteral("claim"), claim)
            .Exec();
    };
    diagnose(bos, m_boDataId);
    diagnose(annas, m_annaDataId);
    // The list holds one diagnosis to a line, with the code and the name separated by a dot.
    TZVEconomySettings(*SessionFrameData().Settings(), m_clinic).SetDiagnoseList(QStringLiteral("J06.Cold\r\n"));
    View* view = OpenNew();
    ASSERT_NE(view, nullptr);
    auto* button = view->findChild<QToolButton*>(QStringLiteral("btnDiagnosis"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isHidden()) << "the module adds diagnoses to articles";
    // Finds the row by claim id, because row numbers may change when the claims are loaded again.
    // UpdateButtons is called explicitly so that the button's state belongs to the row just
    // selected.
    const auto focus = [view](int claim) {
        view->Grid().SetSelectedIndex(view->Grid().FindRow(View::colClaimID, QString::number(claim)));
        view->UpdateButtons();
    };
    const auto diagnosisOf = [this](int claim) {
        return Rows(QStringLiteral("SELECT a.diagnose_code FROM tr_articles a JOIN tr_article_claims c ON c.tr_article_id "
                                   "= a.tr_article_id WHERE c.tr_article_claim_id = %1")
                        .arg(claim));
    };

    focus(open);
    ASSERT_TRUE(button->isEnabled());
    // Starts with a text the dialog would not show, so an empty value afterwards proves that the
    // handler ran and found the code field empty.
    QString shownCode = QStringLiteral("unset");
    test::OnNextModal<TFormEcSelectDiagnose>([&shownCode](TFormEcSelectDiagnose& dialog) {
        shownCode = dialog.CodeEdit().text();
        dialog.CodeEdit().setText(QStringLiteral("R51"));
        dialog.TextEdit().setText(QStringLiteral("Headache"));
        // Ticking the short list makes the new code a setting of the module too, which the last
        // check of this step reads back.
        dialog.SaveToShortListCheck().setChecked(true);
        dialog.OkButton().click();
    });
    button->click();
    EXPECT_TRUE(shownCode.isEmpty()) << "no diagnosis yet";
    EXPECT_EQ(diagnosisOf(open), QStringList{QStringLiteral("R51")});
    EXPECT_EQ(ClaimColumn(view->Grid(), View::colDia).first(), QStringLiteral("X")) << "the claims are loaded again";
    EXPECT_TRUE(TZVEconomySettings(*SessionFrameData().Settings(), m_clinic).DiagnoseList().contains(QStringLiteral("R51")));

    // An existing diagnosis is filled in for its own care provider. Rejecting the dialog must
    // leave the stored code as it was.
    focus(annas);
    test::OnNextModal<TFormEcSelectDiagnose>([&shownCode](TFormEcSelectDiagnose& dialog) {
        shownCode = dialog.CodeEdit().text() + u'|' + dialog.TextEdit().text();
        dialog.reject();
    });
    button->click();
    EXPECT_EQ(shownCode, QStringLiteral("J06|Cold")) << "her own claim's diagnosis";
    EXPECT_EQ(diagnosisOf(annas), QStringList{QStringLiteral("J06")}) << "cancelled: kept";

    focus(bos);
    // No handler is set for the diagnosis dialog here, since another provider's diagnosis is to be
    // answered with a message instead.
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    button->click();
    EXPECT_EQ(dialogs.Texts(), QStringList{QStringLiteral("Only the responsible care provider can view the claim diagnosis.")});
    EXPECT_EQ(diagnosisOf(bos), QStringList{QStringLiteral("J06")});
}

// Separates the two reasons for hiding the button: first a new basis without the setting, then a
// stored basis with it.
TEST_P(EcClaimBasisViewTest, TheDiagnosisButtonIsOnlyForModulesThatAddDiagnosesAndNewBases)
{
    const int claim = AddClaim(At(3), 500'0000, 100'0000, false);
    View* view = OpenNew();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->findChild<QToolButton*>(QStringLiteral("btnDiagnosis"))->isHidden()) << "setting 0";
    delete m_frame.data();

    // The setting is now on, so if the button is still hidden for the next frame, that is because
    // its basis is stored.
    SetClinicSettings(QStringLiteral("<AddDiagnosisToArticle>1</AddDiagnosisToArticle>"));
    // The claim was added as confirmed and is paid on the 3rd, before the limit of the 10th, so
    // the basis takes it in without any dialog.
    const int basis = FacadeProxy::Call(Anna(), EcClaimFacade::CreateClaimBasis, m_region, At(10), 0);
    ASSERT_GT(basis, 0);
    View* stored = Open<View>(Command(TModuleCommand::mcOverView, {{QStringLiteral("Name"), QStringLiteral("ClaimBasisView")},
                                                                   {QStringLiteral("EcModuleID"), QString::number(m_clinic)},
                                                                   {QStringLiteral("EcModuleName"), QStringLiteral("Clinic")},
                                                                   {QStringLiteral("TrClaimBasisID"), QString::number(basis)}}));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(ClaimColumn(stored->Grid(), View::colClaimID), QStringList{QString::number(claim)});
    EXPECT_TRUE(stored->findChild<QToolButton*>(QStringLiteral("btnDiagnosis"))->isHidden()) << "a stored basis";
}

// Opens a basis stored through the facade and tries to edit its claim twice, before and after the
// claim gets a newer version in the database.
TEST_P(EcClaimBasisViewTest, AStoredBasisOpensReadOnlyAndEditsOnlyItsNewestVersion)
{
    const int claim = AddClaim(At(3), 500'0000, 100'0000, false);
    const int basis = FacadeProxy::Call(Anna(), EcClaimFacade::CreateClaimBasis, m_region, At(20), 0);
    View* view = Open<View>(Command(TModuleCommand::mcOverView, {{QStringLiteral("Name"), QStringLiteral("ClaimBasisView")},
                                                                 {QStringLiteral("EcModuleID"), QString::number(m_clinic)},
                                                                 {QStringLiteral("TrClaimBasisID"), QString::number(basis)}}));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Caption(), QStringLiteral("Claim basis (%1)").arg(basis));
    EXPECT_EQ(view->Header().height(), 236);
    view->Grid().SetSelectedIndex(0);
    view->UpdateButtons();
    // A row is selected, so the button is disabled for the state of the claim or basis and not for
    // want of a selection.
    EXPECT_FALSE(view->findChild<QToolButton*>(QStringLiteral("btnConfirmClaim"))->isEnabled());

    view->EditFocusedClaim();
    ASSERT_EQ(m_executed.size(), 1);
    const auto edit = Parsed(m_executed.takeFirst());
    EXPECT_EQ(ParamOf(*edit, "Name"), QStringLiteral("CashRegister"));
    EXPECT_EQ(ParamOf(*edit, "TrArticleClaimID"), QString::number(claim));
    // The visit date is sent as a day number counted from 30 December 1899: 46329 is 3 November
    // 2026, the day the claim was paid.
    EXPECT_EQ(ParamOf(*edit, "VisitDate"), QStringLiteral("46329"));
    EXPECT_EQ(ParamOf(*edit, "EcPatientID"), QString::number(m_marta));

    // Raises the version behind the frame's back. The grid still holds the former one, so the edit
    // has to compare with the database, show the message and send no command.
    SqlQuery(Db(), QStringLiteral("UPDATE tr_article_claims SET version = 2")).Exec();
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    view->EditFocusedClaim();
    EXPECT_EQ(dialogs.Texts(), QStringList{QStringLiteral("Current claim has a later version. Can not edit old version.")});
    EXPECT_TRUE(m_executed.isEmpty());
}

// Runs the tests once for each database backend, with the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, EcClaimBasisViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
