/*
 * Tests the view against a real facade and database, once for each backend. Certificates are saved
 * through the casebook fixture, opened by Open as a module command would do it, and then checked
 * through the browser text, the buttons, the recorded commands and the rows read back. Error
 * dialogs are answered by the fixture's scripted dialogs.
 */
#include "DataRowLinks.h"
#include "MacroCommand.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "SickListCasebookTest.h"
#include "SickListCertificate.h"
#include "SickListFrames.h"
#include "SickListSettings.h"
#include "SickListView.h"
#include "SqlQuery.h"
#include "frmNotatInfo.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

namespace sick = SickListFacade;
using namespace SickListFacade::Fields;

QString Certificate(const QString& diagnosis)
{
    SickListDocument::SickListCertificate certificate;
    certificate.diagnosisCode = "F43.2";
    certificate.diagnosisText = diagnosis;
    return SickListDocument::WriteSickListCertificate(certificate);
}

class SickListViewTest : public SickListCasebookTest {
protected:
    // The party, data module and parameters are set before InitializeFrame, because that call is
    // what loads and renders the certificate in the view state.
    std::unique_ptr<TfrmSickListView> Open(int dataRowId, TViewState viewState = TViewState::vsView)
    {
        auto view = std::make_unique<TfrmSickListView>();
        view->SetParty(&m_party);
        view->SetDataModule(m_module.get());
        view->SetModuleId(TModuleID::miSickList);
        TZVModuleParamCommand params;
        params.SetViewState(viewState);
        params.SetDataRowID(dataRowId);
        // The parameters travel as text, so their writing and parsing are exercised as well.
        view->SetParams(params.ToString());
        view->InitializeFrame();
        return view;
    }

    // A certificate with a second version whose diagnosis and comment changed.
    int TwoVersions()
    {
        // The first save makes version 1. Fetching the row, changing it and saving it again makes
        // version 2 under the same id.
        const int id = SaveCertificate(Certificate("Första"), {{kComment, QStringLiteral("Kommentar 1")}});
        auto row = FacadeProxy::Call(Anna(), sick::kDataRowOperations.GetDataRow, id);
        row->Edit();
        row->FieldByName(kXMLData).SetAsString(Certificate("Andra"));
        row->FieldByName(kComment).SetAsString(QStringLiteral("Kommentar 2"));
        row->Post();
        FacadeProxy::Call(Anna(), sick::kDataRowOperations.SaveRecordset, *row);
        return id;
    }

    std::unique_ptr<TZVMacroCommand> LastCommand() const
    {
        auto command = std::make_unique<TZVMacroCommand>();
        // Parses the text of the newest command the view issued. At least one must have been
        // issued, since last() may not be called on an empty list.
        command->Parse(m_executed.last());
        return command;
    }
};

TEST_P(SickListViewTest, ShowsTheNewestVersionAndAnOlderOneOnRequest)
{
    const int id = TwoVersions();
    auto view = Open(id);
    EXPECT_TRUE(view->Browser().toPlainText().contains("Andra"));
    EXPECT_TRUE(view->Browser().toPlainText().contains("Kommentar 2"));
    // Asking for the newest (-1) must leave the real version number in the view, not the -1.
    EXPECT_EQ(view->VersionShown(), 2);
    view->LoadCertificate(id, 1);
    EXPECT_TRUE(view->Browser().toPlainText().contains("Första"));
    EXPECT_TRUE(view->Browser().toPlainText().contains("Kommentar 1"));
    EXPECT_EQ(view->VersionShown(), 1);
    EXPECT_EQ(view->Caption(), "View Sickleave (SV)");
    TZVDataRowLinkList links;
    view->GetDataRowLinks(links, 0);
    // The view offers one link, to the record itself, even while an older version is shown.
    ASSERT_EQ(links.Count(), 1);
    EXPECT_EQ(links.GetLink(0).DataRowID, id);
    EXPECT_EQ(links.GetLink(0).JournalTypeID, m_primary);
}

TEST_P(SickListViewTest, OtherViewStatesLoadNothing)
{
    // The row exists and its id is passed, so only the view state can be the reason that nothing
    // is loaded and the version stays at -1.
    auto view = Open(TwoVersions(), TViewState::vsEdit);
    EXPECT_TRUE(view->Browser().toPlainText().isEmpty());
    EXPECT_EQ(view->VersionShown(), -1);
}

TEST_P(SickListViewTest, TogglingRendersTheSameVersionAgainWithoutTheServer)
{
    const int id = SaveCertificate(Certificate("Anpassningsstörning"));
    auto view = Open(id);
    ASSERT_TRUE(view->Browser().toPlainText().contains("3. Anamnes för aktuell sjukdom"));
    EXPECT_EQ(view->Button("btnToggleView").text(), "View compressed");
    // Breaks the stored text behind the view's back. If toggling fetched the certificate again,
    // the diagnosis would no longer appear; it does, because the view renders the text it kept.
    Exec(QStringLiteral("UPDATE sicklist_rows SET m_xmldata = '<broken' WHERE data_row_id = %1").arg(id));
    view->Button("btnToggleView").click();
    EXPECT_TRUE(view->IsCompressed());
    // The caption names what the next click will do, not the present state.
    EXPECT_EQ(view->Button("btnToggleView").text(), "View all");
    EXPECT_TRUE(view->Browser().toPlainText().contains("Anpassningsstörning"));
    EXPECT_FALSE(view->Browser().toPlainText().contains("3. Anamnes för aktuell sjukdom"));
}

TEST_P(SickListViewTest, TheCompressedSettingDecidesHowTheViewStarts)
{
    TRegItem user(QStringLiteral("miSickList"));
    TZVSickListSettings(&user).SetCompressedView(true);
    TfrmSickListView view;
    // No certificate is loaded here, so the setting has to take effect on the flag and the caption
    // alone.
    view.LoadUserSettings(user);
    EXPECT_TRUE(view.IsCompressed());
    EXPECT_EQ(view.Button("btnToggleView").text(), "View all");
}

TEST_P(SickListViewTest, ACertificateThatDoesNotParseIsReported)
{
    const int id = SaveCertificate(QStringLiteral("<sicklist_2007><diagnos>"));
    // The answer is queued first because the dialog comes up inside Open, during InitializeFrame.
    m_dialogs.AnswerMessage(ModalResult::mrOk);
    auto view = Open(id);
    // Exactly one error dialog is expected, and Open must return normally: the parse error may not
    // escape from InitializeFrame.
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtError);
}

TEST_P(SickListViewTest, SignsTheVersionShownAndOpensTheEditorToEditOrExtend)
{
    const int id = TwoVersions();
    auto view = Open(id);
    view->SignCertificate();
    // The row is fetched anew, so the signature is seen as stored on the server and not as held by
    // the view.
    auto row = FacadeProxy::Call(Anna(), sick::kDataRowOperations.GetDataRow, id);
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);

    view->Button("btnEdit").click();
    auto edit = LastCommand();
    // Both commands close this view as well as opening the editor.
    EXPECT_TRUE(edit->Close());
    EXPECT_EQ(edit->Module().GetCommand(), TModuleCommand::mcEdit);
    EXPECT_EQ(edit->Module().ParamCommand().ViewState(), TViewState::vsEdit);
    EXPECT_EQ(edit->Module().ParamCommand().DataRowID(), id);

    view->Button("btnExtend").click();
    auto extend = LastCommand();
    EXPECT_TRUE(extend->Close());
    // Extending makes a new certificate, hence mcNew and vsNew, yet the id is still that of the
    // old one. The extend parameter is what tells this apart from an ordinary new certificate.
    EXPECT_EQ(extend->Module().GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(extend->Module().ParamCommand().ViewState(), TViewState::vsNew);
    EXPECT_EQ(extend->Module().ParamCommand().DataRowID(), id);
    EXPECT_EQ(extend->Module().ParamCommand().GetParamsText().trimmed(), QString(kExtendParameter));
}

TEST_P(SickListViewTest, PrintingLeavesThePageAsItWas)
{
    auto view = Open(SaveCertificate(Certificate("Anpassningsstörning")));
    // Taken before printing, to show afterwards that the printed header and layout went to a
    // separate document.
    const QString before = view->Browser().toHtml();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("certificate.pdf");
    {
        // The inner block destroys the writer, which completes the file before its size is read.
        QPdfWriter pdf(file);
        view->PrintTo(pdf);
    }
    EXPECT_GT(QFileInfo(file).size(), 0);
    EXPECT_EQ(view->Browser().toHtml(), before);
}

// The printout identifies the patient as the certificate's reader needs: by personal id and name,
// the birth date only for a patient without one.
TEST_P(SickListViewTest, ThePrintoutNamesThePatientByPersonalIdAndName)
{
    auto view = Open(SaveCertificate(Certificate("Anpassningsstörning")));
    // A reference into the party the view was given: the changes made after Open must show up in
    // PrintedHtml, which therefore has to read the patient at the time of the call.
    TZVPatient& patient = m_party.Patient();
    patient.SetName(QString::fromUtf8("Öberg, Märta Åsa"));
    patient.SetCodeNumber(QStringLiteral("194803122383"));
    const QString withId = QTextDocumentFragment::fromHtml(view->PrintedHtml()).toPlainText();
    EXPECT_TRUE(withId.contains(patient.GetDisplayCodeNumber() + u' ' + patient.Name())) << qPrintable(withId);

    // With no personal id, the birth date takes its place in front of the name.
    patient.SetCodeNumber(QString());
    patient.SetBirthDate(QDateTime(QDate(1948, 3, 12), QTime()));
    const QString withoutId = QTextDocumentFragment::fromHtml(view->PrintedHtml()).toPlainText();
    EXPECT_TRUE(withoutId.contains(patient.BirthDateText() + u' ' + patient.Name())) << qPrintable(withoutId);
}

INSTANTIATE_TEST_SUITE_P(Backends, SickListViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
