/*
 * Drives the cash register view in claim edit mode, from the command built for a stored claim to
 * the new claim version saved through it. The fixture stores a session, a receipt line and a claim
 * on that line, in that order, as each row refers to the one before. EditCommand turns the claim
 * into command text, Open builds a view from that text, and the tests then pick articles in its
 * grid and read the result back from the view, the claim facade or the tables. Messages are
 * answered by scripted dialogs, which must be in place before the step that shows them. Two plain
 * tests check the refusal rules and the reading of the command's parameters without a database.
 */
#include "CashRegisterModuleHost.h"
#include "CashRegisterWorld.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "EcCashRegisterView.h"
#include "EcClaimEdit.h"
#include "EcClaimFacade.h"
#include "EcClaimRows.h"
#include "EconomyFunctions.h"
#include "EcPatientPanel.h"
#include "EcVisitDateStrip.h"
#include "FacadeProxy.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "ModalDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "ParamList.h"
#include "RegItem.h"
#include "ScreenshotInk.h"
#include "ScopedDefaultLocale.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "ZVFrameData.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Anna's payment at Desk 1 of "Doctor adult" (fee 300, compensation 50) for Märta at the unit
// "Lab" is claimed from the region, preliminary; the claim list's "Edit" opens the cash register
// view on it.
class EcClaimEditModeTest : public test::CashRegisterWorld, protected test::CashRegisterModuleHost {
protected:
    // The client's session reads user names through the frame set facade.
    QList<Migration> Migrations() const override { return CashRegisterWorld::Migrations(); }
    // The world's facades are registered first and the frame set facade is added to them, so both
    // the claim calls and the user names go through the same dispatcher.
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        CashRegisterWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
    }
    void SetUp() override
    {
        CashRegisterWorld::SetUp();
        // A base set-up that skips returns here normally, so without this check the statements
        // below would run without the world they build on.
        if (IsSkipped())
            return;
        // The client's session, whose user names the view shows.
        m_sessionData.StartSession(kEmbeddedServerName, AnnasLogin());
        m_sessionData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
        // The module starts after the user session has its login and settings, and before the rows
        // below are written. EditCommand and LastVersion later make their calls through the facade
        // of m_frameData.
        StartModule(m_frameData);
        // The module's item type is set to the visit type because articles get their reimbursement
        // level through it. The last case of the check test sets the column back to NULL to
        // provoke the refusal about an undecided level.
        Exec(QStringLiteral("UPDATE ec_modules SET settings = '<EcModuleCommonSettings><ShowItemList>1</ShowItemList>"
                            "<ApplicationType>SWEPRIVATE</ApplicationType></EcModuleCommonSettings>', name = 'Clinic', "
                            "ec_item_type_id = %1 WHERE ec_module_id = %2")
                 .arg(m_visitType)
                 .arg(m_clinic));
        Exec(QStringLiteral("UPDATE ec_items SET comp_level = 1"));
        // Owning the unit is what lets the view pick Anna as care provider together with "Lab";
        // the first test expects her user id from GetLiableUserID.
        Exec(QStringLiteral("INSERT INTO ec_unit_owners (ec_unit_id, user_id) VALUES (%1, %2)").arg(m_lab).arg(m_annaUserId));
        m_region = Id(QStringLiteral("SELECT ec_contract_id FROM ec_contracts WHERE name = 'Region'"));
        const int session = AddCashSession(m_desk1, QDateTime(QDate(2026, 11, 2), QTime(8, 0)));
        // Amounts are whole numbers with four decimals, so 300'0000 is 300.00 and 50'0000 is
        // 50.00. The receipt has a single line, and the id of that line is what the claim is later
        // attached to.
        m_line = AddStoredReceipt({session,
                                   m_desk1,
                                   m_clinic,
                                   m_norrby,
                                   QDateTime(QDate(2026, 11, 2), QTime(9, 0)),
                                   m_annaDataId,
                                   1,
                                   {{m_doctorAdult, 0, 300'0000, 50'0000}}})
                     .first();
        // The stored line gets the unit, owner, patient and article texts that the claim is shown
        // with. The expected "Article no: 101", "Article: Doctor adult" and "Specialty: Lab" in
        // the tests come from these columns.
        Exec(QStringLiteral("UPDATE tr_articles SET ec_unit_id = %1, ec_unit_name = 'Lab', owned_by = %2, patient_id = %3, "
                            "ec_article_code = '101', article_name = 'Doctor adult', ec_module_id = %4 WHERE "
                            "tr_article_id = %5")
                 .arg(m_lab)
                 .arg(m_annaDataId)
                 .arg(m_marta)
                 .arg(m_clinic)
                 .arg(m_line));
        // The date is bound as a value, so no date literal has to suit each database backend. It
        // is the visit day at midnight, and the view is expected to take 2 November 2026 as its
        // work date from the claim.
        SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET article_date = :date WHERE tr_article_id = :line"))
            .Bind(QStringLiteral("date"), QDateTime(QDate(2026, 11, 2), QTime(0, 0)))
            .Bind(QStringLiteral("line"), m_line)
            .Exec();
        m_claim = AddClaim(m_line, m_region);
    }

    // This also runs when set-up was skipped. The module stops while the world it uses is still
    // there, and the user session, which was started before the module, ends last.
    void TearDown() override
    {
        StopModule();
        CashRegisterWorld::TearDown();
        m_sessionData.EndSession();
    }

    // Writes the claim row directly and returns its new id. A claim made this way counts as
    // version 1. As net_compensation is FALSE, its amount is the compensation less the fee, here
    // 50 - 300 = -250.
    int AddClaim(int trArticleId, int ecContractId)
    {
        return Id(QStringLiteral("INSERT INTO tr_article_claims (tr_article_id, ec_contract_id, reimbursement_level, "
                                 "preliminary, ackumulate, net_compensation) VALUES (%1, %2, 1, TRUE, TRUE, FALSE) "
                                 "RETURNING tr_article_claim_id")
                      .arg(trArticleId)
                      .arg(ecContractId));
    }

    // The claim list's edit command of the agreement's claim.
    QString EditCommand(int trArticleClaimId, int ecContractId)
    {
        // The end date lies after both visit days used in these tests, 2 and 3 November 2026, so
        // either claim is found in the agreement's list.
        const FacadeDataSet claims = FacadeProxy::Call(m_frameData.Facade(), EcClaimFacade::GetNewClaims, ecContractId,
                                                       QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
        // The data set is placed on the claim's row before it is passed on to build the command.
        // The check is an EXPECT because an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(claims->Locate(QStringLiteral("TrArticleClaimID"), trArticleClaimId));
        return BuildClaimEditCommand(trArticleClaimId, *claims, {m_clinic, QString(), ecContractId, nullptr});
    }

    // The view opened for the command as the container opens it; none when it closed.
    TfrmeconomyOverView* Open(const QString& commandText)
    {
        TZVOpenModuleCommand command;
        command.Parse(commandText);
        // The view gets m_owner as its parent, while m_frame keeps track of it so that a test can
        // delete it earlier, before opening another.
        auto* view = new TfrmeconomyOverView(m_frameData, command, &m_owner);
        m_frame = view;
        // The close handler has to be set before InitializeFrame, since the view may close itself
        // during that call. The count is not reset here: once a view has closed in a test, later
        // calls of Open in that test return null too.
        view->SetOnClose([this](TZVFrame&) { ++m_closed; });
        view->SetParty(&m_party);
        view->InitializeFrame();
        return m_closed == 0 ? view : nullptr;
    }

    static void SelectArticle(QTreeWidget& grid, const QString& name)
    {
        // Column 2 of the grid holds the article name. The match is exact, so "Doctor" does not
        // also find "Doctor adult". A failed ASSERT leaves this helper but not the calling test,
        // which then goes on with the former selection.
        const QList<QTreeWidgetItem*> found = grid.findItems(name, Qt::MatchExactly, 2);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        grid.setCurrentItem(found.first());
    }

    int LastVersion()
    {
        // The number is read from storage through the facade and not from the view, so it shows
        // whether a version was really saved. It is tied to the claim from set-up, not to
        // whichever claim the view has open.
        const FacadeDataSet head = FacadeProxy::Call(m_frameData.Facade(), EcClaimFacade::GetClaim, m_claim);
        head->First();
        return head->FieldByName(QStringLiteral("LastVersion")).AsInteger();
    }

    TZVFrameData m_sessionData;
    // The ids stay 0 until set-up has created or found their rows: the agreement "Region", the
    // receipt line and the claim on that line.
    int m_region = 0;
    int m_line = 0;
    int m_claim = 0;
};

// Checks the state of the view straight after opening: the claim's date, patient, unit and care
// provider are taken over, and the pages, buttons and panels of ordinary registration are gone.
TEST_P(EcClaimEditModeTest, TheClaimListsCommandOpensTheViewOnTheClaimWithOnlyWhatServesIt)
{
    // The expected texts use Swedish number formatting, with a decimal comma and "kr". The locale
    // is set before the view is opened, because the claim's text is written while it opens.
    const test::ScopedDefaultLocale swedish("sv_SE");
    TfrmeconomyOverView* view = Open(EditCommand(m_claim, m_region));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Session().ClaimMode);
    EXPECT_EQ(view->Caption(), QStringLiteral("Cash register - Clinic - Edit of claim"));
    EXPECT_EQ(view->Session().GetWorkDate(), QDate(2026, 11, 2)) << "the claim's visit date";
    EXPECT_EQ(view->VisitDateStrip().Label().text(), DateToShortStr(QDate(2026, 11, 2)));
    EXPECT_EQ(view->Session().Patient.PatientID, m_marta);

    // Only the units of the claim's agreement, the claim's chosen with its care provider.
    ASSERT_EQ(view->EcUnitCombo().count(), 1);
    EXPECT_EQ(view->GetEcUnitID(), m_lab);
    EXPECT_EQ(view->GetLiableUserID(), m_annaUserId);

    const QTabWidget& pages = view->Pages();
    EXPECT_EQ(pages.tabText(TfrmeconomyOverView::pgNewPayment), QStringLiteral("Change claim"));
    for (const int page : {TfrmeconomyOverView::pgAccounting, TfrmeconomyOverView::pgReports, TfrmeconomyOverView::pgPaymentList})
        EXPECT_FALSE(pages.isTabVisible(page)) << page;
    const TEcPatientPanel& patient = view->PatientPanel();
    EXPECT_TRUE(patient.isTabVisible(0));
    // The loop starts at 1, as page 0 is the one patient page that stays; further pages must be
    // hidden however many there are.
    for (int page = 1; page < patient.count(); ++page)
        EXPECT_FALSE(patient.isTabVisible(page)) << patient.tabText(page).toStdString();
    // The view has not been shown, so isVisible would be false for all its widgets. isHidden is
    // true just for a widget that was itself hidden, which is what has to be proved here.
    for (const char* hidden : {"ButtonOpenPatient", "ButtonClosePatient", "ButtonGroupRegistration"})
        EXPECT_TRUE(view->findChild<QWidget*>(QString::fromLatin1(hidden))->isHidden()) << hidden;
    QStringList toolButtons;
    // An action counts when it is visible itself and has a widget in the bar. Comparing the whole
    // list of names, and not looking for single ones, makes the test fail if another tool button
    // stays visible.
    for (QAction* entry : view->ToolBar()->actions())
        if (entry->isVisible() && view->ToolBar()->widgetForAction(entry))
            toolButtons << view->ToolBar()->widgetForAction(entry)->objectName();
    EXPECT_EQ(toolButtons, QStringList{QStringLiteral("btnAvbryt")});
    EXPECT_FALSE(view->ConfigureMode());

    // The whole text is compared, so a missing, added or moved line fails the test. The amount is
    // 50 - 300 = -250, written with the minus sign U+2212 that the Swedish locale uses instead of
    // a hyphen.
    EXPECT_EQ(view->OriginalClaimView().toPlainText(),
              QStringList({QStringLiteral("Original claim"), QString(), QStringLiteral("Article no: 101"),
                           QStringLiteral("Article: Doctor adult"),
                           // The compensation less the fee: the claim is not net.
                           QStringLiteral("Claimed amount: \u2212"
                                          "250,00 kr"),
                           QStringLiteral("Fee: 300,00 kr"),
                           QStringLiteral("Resp. care provider: ") + m_sessionData.GetUserByDataID(m_annaDataId).Name(),
                           QStringLiteral("Specialty: Lab")})
                  .join(QChar::ParagraphSeparator)
                  .replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
}

// The new agreement "County" has no unit connected to it. The view then has nothing to offer in
// its unit box, so it tells the user and closes during InitializeFrame, and Open returns null.
TEST_P(EcClaimEditModeTest, AClaimWhoseAgreementHasNoUnitClosesTheViewWithItsMessage)
{
    const int county = Id(QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name) VALUES (%1, 'County') RETURNING "
                                         "ec_contract_id")
                              .arg(m_clinic));
    // The claim is moved to the new agreement in storage first, since EditCommand looks it up in
    // that agreement's list and would not find it there otherwise.
    Exec(QStringLiteral("UPDATE tr_article_claims SET ec_contract_id = %1").arg(county));
    test::ScriptedDialogs dialogs;
    // The message appears inside Open, so its answer must be queued before the view is created.
    dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(Open(EditCommand(m_claim, county)), nullptr);
    EXPECT_EQ(m_closed, 1);
    // The count is an ASSERT because the lines below read the first call, which does not exist in
    // an empty list.
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().front().caption, QStringLiteral("Edit of claim"));
    EXPECT_EQ(dialogs.Calls().front().text, QStringLiteral("There are no active specialties connected to current agreement"));
}

// Runs the same choice twice on one view: first answered with Cancel, then with OK. The second run
// also shows that a cancelled attempt does not count as the one change a view allows.
TEST_P(EcClaimEditModeTest, TheSameArticleAtTheSameFeeIsSavedAsTheClaimsNewVersionAfterTheUsersOk)
{
    const test::ScopedDefaultLocale swedish("sv_SE");
    TfrmeconomyOverView* view = Open(EditCommand(m_claim, m_region));
    ASSERT_NE(view, nullptr);
    {
        // Cancel keeps the claim as it is and discards the line.
        test::ScriptedDialogs dialogs;
        // The inner block ends the first script before the second one is installed, so the two
        // sets of answers and recorded calls do not mix.
        dialogs.AnswerMessage(mrCancel);
        SelectArticle(view->ArticleGrid(), QStringLiteral("Doctor adult"));
        view->AddCurrentArticle(false);
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls().front().caption, QStringLiteral("Save new version of claim"));
        EXPECT_EQ(dialogs.Calls().front().text, QStringLiteral("Do you want to save new version of current claim?"));
        EXPECT_EQ(LastVersion(), 1);
        // No receipt may be left in the view after Cancel, or the discarded line would turn up in
        // a later payment.
        EXPECT_EQ(view->NewReceipt(), nullptr);
        EXPECT_FALSE(view->EditedClaim().Saved);
    }
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    SelectArticle(view->ArticleGrid(), QStringLiteral("Doctor adult"));
    view->AddCurrentArticle(false);
    EXPECT_TRUE(dialogs.AllAnswersUsed());
    EXPECT_EQ(LastVersion(), 2);
    // Version 2 is read back by its number. It must point to the original receipt line and carry
    // the fee and unit of the chosen article, here 300.00 and "Lab".
    const FacadeDataSet version = FacadeProxy::Call(m_frameData.Facade(), EcClaimFacade::GetClaimVersion, m_claim, 2);
    version->First();
    EXPECT_EQ(version->FieldByName(QStringLiteral("OriginalTrArticleID")).AsInteger(), m_line);
    EXPECT_EQ(version->FieldByName(QStringLiteral("SubFee")).AsCurrencyRaw(), 300'0000);
    EXPECT_EQ(version->FieldByName(QStringLiteral("EcUnitID")).AsInteger(), m_lab);
    // The version is stored as an article line of its own with no tr_main_id, so it belongs to no
    // receipt. Exactly one such line may exist, marked as an edited claim and carrying the
    // patient; the expected row reads "1|" followed by Märta's id.
    EXPECT_EQ(Rows(QStringLiteral("SELECT CASE WHEN edited_article_claim THEN 1 ELSE 0 END, patient_id FROM tr_articles "
                                  "WHERE tr_main_id IS NULL")),
              QStringList{QStringLiteral("1|%1").arg(m_marta)});
    EXPECT_TRUE(view->EditedClaim().Saved);
    // After saving, the view no longer holds the claim's id, while Saved stays true. That flag is
    // what makes the next attempt in this view end in a refusal.
    EXPECT_EQ(view->EditedClaim().TrArticleClaimID, 0);
    // The heading changes from "Original claim" to "New version saved", and the details below it
    // are those of the new version.
    EXPECT_TRUE(view->OriginalClaimView().toPlainText().startsWith(QStringLiteral("New version saved\n\nArticle no: 101")));
    EXPECT_TRUE(view->OriginalClaimView().toPlainText().contains(QStringLiteral("\nFee: 300,00 kr\n")))
        << view->OriginalClaimView().toPlainText().toStdString();
    EXPECT_TRUE(view->OriginalClaimView().toPlainText().contains(QStringLiteral("Specialty: Lab")));
}

TEST_P(EcClaimEditModeTest, EnterOnAnArticleAsksForTheClaimsNewVersionAndOpensNoPayment)
{
    TfrmeconomyOverView* view = Open(EditCommand(m_claim, m_region));
    ASSERT_NE(view, nullptr);
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrCancel);
    SelectArticle(view->ArticleGrid(), QStringLiteral("Doctor adult"));
    // sendEvent delivers the key at once, so whatever Enter opens has happened when the lambda
    // returns. The empty string means that no modal window came up; the question itself is caught
    // by the scripted dialogs and checked separately below.
    EXPECT_EQ(test::ModalShownBy([view] {
                  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                  QCoreApplication::sendEvent(&view->ArticleGrid(), &enter);
              }),
              QString());
    EXPECT_EQ(dialogs.Texts(), QStringList{QStringLiteral("Do you want to save new version of current claim?")});
    EXPECT_EQ(view->NewReceipt(), nullptr);
}

// Each case opens a view of its own and expects AddCurrentArticle to return -1, with the given
// messages and nothing stored. The database is shared by the cases and not reset between them, so
// their order matters.
TEST_P(EcClaimEditModeTest, EachClaimCheckRefusesTheArticleWithItsMessage)
{
    const QString once = QStringLiteral("You can only make one claim modification at the time");
    const struct Case {
        const char* name;
        QStringList changes;
        bool saveFirst; // a new version is saved first
        const char* article;
        QStringList messages;
    } cases[] = {
        {"another fee",
         {},
         false,
         "Nurse child",
         {QStringLiteral("Patient fee can not bee changed within a claim. Cancel the related payment if you want to "
                         "change the fee.")}},
        {"a second change", {}, true, "Doctor adult", {once}},
        // Without the module's own item type the articles have no level, which the agreement at
        // level 0 offers; last, as the module stays so.
        {"no reimbursement level",
         {QStringLiteral("UPDATE ec_contracts SET current_reimb_level = 0"),
          QStringLiteral("UPDATE ec_modules SET ec_item_type_id = NULL")},
         false,
         "Doctor adult",
         {QStringLiteral("Selected articles reimbursement level has not been decided!")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The changes are made before the view opens, so that it loads the module and agreement as
        // the case wants them.
        for (const QString& change : c.changes)
            Exec(change);
        TfrmeconomyOverView* view = Open(EditCommand(m_claim, m_region));
        ASSERT_NE(view, nullptr);
        // This save must succeed, shown by the result 1, so that the attempt below is the second
        // in the same view. The limit applies to the open view and not to the claim: the next case
        // works on a claim that already has two versions and is not refused for that.
        if (c.saveFirst) {
            test::ScriptedDialogs save;
            save.AnswerMessage(mrOk);
            SelectArticle(view->ArticleGrid(), QStringLiteral("Doctor adult"));
            ASSERT_EQ(view->AddCurrentArticle(false), 1);
        }
        // The version is read after the optional save, so the comparison below covers the refused
        // attempt alone. It is 1 in the first case and 2 in the other two, as the second case
        // leaves its version stored.
        const int version = LastVersion();
        test::ScriptedDialogs dialogs;
        for (qsizetype i = 0; i < c.messages.size(); ++i)
            dialogs.AnswerMessage(mrOk);
        SelectArticle(view->ArticleGrid(), QString::fromLatin1(c.article));
        EXPECT_EQ(view->AddCurrentArticle(false), -1);
        QStringList captions;
        for (const test::DialogCall& call : dialogs.Calls())
            captions << call.caption;
        EXPECT_EQ(dialogs.Texts(), c.messages);
        // Builds a list with the same caption once per message, so both the number of messages and
        // their captions are checked.
        EXPECT_EQ(captions, QStringList(c.messages.size(), QStringLiteral("Edit of claim")));
        EXPECT_EQ(view->NewReceipt(), nullptr);
        EXPECT_EQ(LastVersion(), version) << "nothing stored";
        // The view is deleted before the next case, so that no two views are open on the claim and
        // the next one starts with an unsaved state.
        delete m_frame.data();
    }
}

// Calls the two rule functions directly with a claim under agreement 7 and a fee of 300.00. It
// covers each condition alone and then all three together.
TEST(ClaimEditChecks, EachRefusalIsToldForItsCondition)
{
    TEditedClaim claim;
    claim.EcContractID = 7;
    claim.Fee = 300'0000;
    const QString once = QStringLiteral("You can only make one claim modification at the time");
    const QString level = QStringLiteral("Selected articles reimbursement level has not been decided!");
    const QString agreement = QStringLiteral("You can not alter agreement between versions");
    // The last case fails all three conditions and fixes the order of the messages: the repeated
    // change, the level, then the agreement. A unit without an agreement, given as 0, is refused
    // like one with another agreement, as neither equals 7.
    const struct Case {
        bool saved;
        bool levelKnown;
        int unitContract;
        QStringList refusals;
    } cases[] = {
        {false, true, 7, {}},          {true, true, 7, {once}},       {false, false, 7, {level}},
        {false, true, 8, {agreement}}, {false, true, 0, {agreement}}, {true, false, 0, {once, level, agreement}},
    };
    for (const Case& c : cases) {
        claim.Saved = c.saved;
        EXPECT_EQ(ClaimEditRefusals(claim, c.levelKnown, c.unitContract), c.refusals)
            << c.saved << c.levelKnown << c.unitContract;
    }
    EXPECT_TRUE(ClaimFeeRefusal(claim, 300'0000).isEmpty());
    // A difference of the smallest unit, 0.0001, is enough for a refusal, so the fees are compared
    // exactly and without rounding.
    EXPECT_TRUE(ClaimFeeRefusal(claim, 299'9999).startsWith(QStringLiteral("Patient fee can not bee changed")));
}

// Parameters arrive as texts and must be converted field by field. The values 4 to 8 all differ,
// so two ids that were swapped while reading would be noticed.
TEST(ClaimEditChecks, TheClaimIsReadFromTheEditCommandsTexts)
{
    TZVModuleParamCommand command;
    for (const auto& [name, value] : QList<std::pair<QString, QString>>{{"Name", "CashRegister"},
                                                                        {"EcModuleID", "3"},
                                                                        {"EcUnitID", "4"},
                                                                        {"EcContractID", "5"},
                                                                        {"TrArticleClaimID", "6"},
                                                                        {"OwnedByID", "7"},
                                                                        {"EcArticleID", "8"},
                                                                        {"EcArticleName", "Visit"},
                                                                        {"EcArticleCode", "101"},
                                                                        {"VisitDate", "46328"},
                                                                        {"Fee", "300"},
                                                                        {"ClaimedComp", "12.5"}})
        command.ParamList().AddParam(name, value);
    const TEditedClaim claim = ReadEditedClaim(command.ParamList());
    EXPECT_EQ(claim.EcUnitID, 4);
    EXPECT_EQ(claim.EcContractID, 5);
    EXPECT_EQ(claim.TrArticleClaimID, 6);
    EXPECT_EQ(claim.OwnedByID, 7);
    EXPECT_EQ(claim.EcArticleID, 8);
    EXPECT_EQ(claim.EcArticleName, QStringLiteral("Visit"));
    EXPECT_EQ(claim.EcArticleCode, QStringLiteral("101"));
    // The date is sent as a day number counted from 30 December 1899, and 46328 days after that is
    // 2 November 2026.
    EXPECT_EQ(claim.VisitDate, QDate(2026, 11, 2));
    EXPECT_EQ(claim.Fee, 300'0000);
    // The text "12.5" has a decimal point and becomes 12'5000, the amount with four decimals; in
    // the same way "300" becomes 300'0000.
    EXPECT_EQ(claim.ClaimedComp, 12'5000);
    EXPECT_FALSE(claim.Saved);
    TZVModuleParamCommand empty;
    empty.ParamList().AddParam(QStringLiteral("Name"), QStringLiteral("CashRegister"));
    // A fee that is not a number reads as 0, as does a missing id, and a missing date gives an
    // invalid QDate. Reading such a command raises no error.
    empty.ParamList().AddParam(QStringLiteral("Fee"), QStringLiteral("x"));
    const TEditedClaim none = ReadEditedClaim(empty.ParamList());
    EXPECT_FALSE(none.VisitDate.isValid());
    EXPECT_EQ(none.Fee, 0);
    EXPECT_EQ(none.TrArticleClaimID, 0);
}

// An open view can take over a further claim of its module. A command for ordinary registration is
// turned down even with the same module id.
TEST_P(EcClaimEditModeTest, ASecondClaimOfTheModuleIsServedByTheOpenViewAndARegistrationIsNot)
{
    TfrmeconomyOverView* view = Open(EditCommand(m_claim, m_region));
    ASSERT_NE(view, nullptr);
    // The new line is put in the cash session with the highest id, the one made in set-up. Its fee
    // is 200.00 and it has no compensation, so it can be told from the first claim.
    const int other = AddStoredReceipt({Id(QStringLiteral("SELECT MAX(tr_session_id) FROM ec_cash_sessions")),
                                        m_desk1,
                                        m_clinic,
                                        m_norrby,
                                        QDateTime(QDate(2026, 11, 3), QTime(9, 0)),
                                        m_annaDataId,
                                        1,
                                        {{m_doctor, 0, 200'0000}}})
                          .first();
    Exec(QStringLiteral("UPDATE tr_articles SET ec_unit_id = %1, ec_article_code = '201', article_name = 'Doctor' WHERE "
                        "tr_article_id = %2")
             .arg(m_lab)
             .arg(other));
    const int second = AddClaim(other, m_region);
    TZVOpenModuleCommand command;
    command.Parse(EditCommand(second, m_region));
    // The call does more than compare: when it accepts the command, it also loads that command's
    // claim. That is why the id, fee and text checked below belong to the second claim.
    EXPECT_TRUE(view->IsSameCommand(command.ParamCommand().ToString()));
    EXPECT_EQ(view->EditedClaim().TrArticleClaimID, second);
    EXPECT_EQ(view->EditedClaim().Fee, 200'0000);
    EXPECT_TRUE(view->OriginalClaimView().toPlainText().contains(QStringLiteral("Article: Doctor\n")));

    // This command has the view's module id but names no claim, which makes it a registration.
    TZVModuleParamCommand registration;
    registration.ParamList().AddParam(QStringLiteral("Name"), QStringLiteral("CashRegister"));
    registration.ParamList().AddParam(QStringLiteral("EcModuleID"), QString::number(m_clinic));
    registration.ParamList().AddParam(QStringLiteral("EcCashRegID"), QString::number(m_desk1));
    EXPECT_FALSE(view->IsSameCommand(registration.ToString()));
}

TEST_P(EcClaimEditModeTest, Screenshot)
{
    TfrmeconomyOverView* view = Open(EditCommand(m_claim, m_region));
    ASSERT_NE(view, nullptr);
    view->resize(1000, 620);
    view->show();
    const QImage image = view->grab().toImage();
    // The picture is saved just when the environment variable names a path; the check below runs
    // either way.
    if (const QByteArray path = qgetenv("QOR_CLAIMEDIT_SCREENSHOT"); !path.isEmpty())
        image.save(QString::fromLocal8Bit(path));
    const QWidget& original = view->OriginalClaimView();
    // The text view's position is converted to the coordinates of the whole view, as the picture
    // was taken of the latter. The area is then cut to the picture's bounds before its pixels are
    // counted.
    const QRect area(original.mapTo(view, QPoint(0, 0)), original.size());
    EXPECT_GT(test::InkPixels(image, area.intersected(image.rect()), view->palette().color(QPalette::Base)), 100);
}

// Runs the fixture's tests once for each database backend. The two ClaimEditChecks tests are plain
// ones and are not repeated.
INSTANTIATE_TEST_SUITE_P(Backends, EcClaimEditModeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
