/*
 * Checks the certificate module's overview panel, read-only view and settings page against
 * certificates saved through the facade. The fixture stores them as one user with rising sequence
 * numbers, and the tests compare what the frames show with rows read back through the same facade.
 * Printing is caught in m_printed, so the rows sent to a report can be checked. The settings test
 * works on the session's settings and needs no certificate.
 */
#include "BusMessages.h"
#include "ChildControls.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "SettingsPaths.h"
#include "SickLeaveLvCasebookTest.h"
#include "SickLeaveLvSettings.h"
#include "SickLeaveLvSettingsFrame.h"
#include "SickLeaveLv_Mini.h"
#include "SickLeaveLv_View.h"
#include "ZVMiniStringGrid.h"
#include "frmNotatInfo.h"

#include <QCheckBox>
#include <QMenu>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace SickLeaveLvFacade;
using namespace SickLeaveLvFacade::Fields;
using test::Control;

const QDate kMay4(2026, 5, 4);

class SickLeaveLvViewsTest : public test::SickLeaveLvCasebookTest {
protected:
    void SetUp() override
    {
        // A skip inside the base's SetUp only returns from that function, so the skipped state is
        // tested before going on.
        SickLeaveLvCasebookTest::SetUp();
        if (!IsSkipped())
            RecordReports();
    }

    // Saves a new certificate and returns the id that GetSickLeave and OpenFrame take. Numbers
    // start at 5 in every test, so the first certificate gets 5 and the fifth 9; origin names the
    // certificate it continues, 0 for none.
    int Store(const QDate& start, int origin = 0)
    {
        return FacadeProxy::Call(Anna(), SaveSickLeave, *Certificate(kPatient, start, origin), m_nextSequence++);
    }

    // A second version of the certificate, closed with the patient going to work.
    void Close(int dataRowId)
    {
        const FacadeDataSet row = FacadeProxy::Call(Anna(), GetSickLeave, dataRowId);
        row->Edit();
        row->FieldByName(kWorkStatus).SetAsInteger(1);
        row->Post();
        FacadeProxy::Call(Anna(), SaveSickLeave, *row, 0);
    }

    TRegItem& UserModuleItem() { return *ModuleSettingsFolder(*m_session.Settings(), TModuleID::miSickLeaveLv); }

    int m_nextSequence = 5;
};

TEST_P(SickLeaveLvViewsTest, TheMiniShowsTheNewestCertificatesAndOneRowMoreThanFits)
{
    TfrmSickLeaveLvMini mini;
    mini.BindToModule({.party = &m_party, .module = m_module.get()});
    // Room for exactly three rows, so a fourth row can only be the extra one.
    mini.Grid().resize(320, 3 * TZVCustomMiniColorGrid::kMiniRowHeight);
    mini.LoadData();
    EXPECT_EQ(mini.Grid().RowCount(), 0) << "no certificates";

    const int first = Store(kMay4);
    // Weeks 1 to 4 get the numbers 6 to 9. Numbers 6 and 7 continue the first certificate, 8 and 9
    // stand alone, so newest first the grid's rows 0, 1 and 2 hold 9, 8 and 7.
    for (int week = 1; week < 5; ++week)
        Store(kMay4.addDays(7 * week), week < 3 ? first : 0);
    // The panel has to reload by itself on this message; LoadData is not called again.
    mini.DoBusMessage(WM_DATAROW_ADDED, TModuleID::miSickLeaveLv, 0);

    ASSERT_EQ(mini.Grid().CalcVisibleRows(), 3);
    ASSERT_EQ(mini.Grid().RowCount(), 4);
    const FacadeDataSet newest = FacadeProxy::Call(Anna(), GetLatestSickLeaves, kPatient, m_primary, 1);
    EXPECT_EQ(mini.Grid().Cells(0, 0), CertificatePeriodText(*newest));
    EXPECT_EQ(mini.Grid().Cells(1, 0), "Lapa A, 9");
    EXPECT_EQ(mini.Grid().Cells(2, 0), "");
    EXPECT_EQ(mini.Grid().Cells(1, 2), "Lapa A, 7");
    EXPECT_EQ(mini.Grid().Cells(2, 2), " Continuation") << "an extension";
}

TEST_P(SickLeaveLvViewsTest, TheViewShowsTheVersionPickedAndPrintsIt)
{
    const int id = Store(kMay4);
    Close(id);
    auto view = OpenFrame<TfrmSickLeaveLvView>(TViewState::vsView, id);
    EXPECT_EQ(view->Caption(), "View SickLeave (LV)");
    EXPECT_TRUE(view->Preview()->RichView()->toPlainText().contains("Go to work"));
    EXPECT_EQ(view->VersionShown(), 2);

    QMenu* versions = Control<QToolButton>(*view->Strip(), "btnVersions")->menu();
    // The menu is never opened here, so the signal that precedes showing it is sent by hand before
    // its entries are counted.
    emit versions->aboutToShow();
    ASSERT_EQ(versions->actions().size(), 2);
    // The last entry is the oldest version, here the one from before Close.
    versions->actions().last()->trigger();
    EXPECT_EQ(view->VersionShown(), 1);
    EXPECT_TRUE(view->Preview()->RichView()->toPlainText().contains("Cannot decide"));
    view->Print();

    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kSickLeaveFormAReport);
    EXPECT_FALSE(m_printed[0].directPrint);
    EXPECT_EQ(m_printed[0].rows.value(0).value("WorkStatusText"), "Cannot decide") << "the version shown, not the newest";
}

TEST_P(SickLeaveLvViewsTest, TheViewShowsTheChildTheForwardingAndTheEarlierPeriods)
{
    const int first = Store(kMay4);
    const int second = Store(kMay4.addDays(7), first);
    const FacadeDataSet row = FacadeProxy::Call(Anna(), GetSickLeave, second);
    row->Edit();
    // The blanks around the number are deliberate: the preview is expected to drop them.
    row->FieldByName(kChildCodeNumber).SetAsString(" 120320-12345 ");
    row->FieldByName(kChildName).SetAsString("Jānis Bērziņš");
    row->FieldByName(kForwardTo).SetAsString("Neirologs");
    row->FieldByName(kForwardDate).SetAsDateTime(QDate(2026, 5, 15).startOfDay());
    row->Post();
    FacadeProxy::Call(Anna(), SaveSickLeave, *row, 0);
    const FacadeDataSet firstRow = FacadeProxy::Call(Anna(), GetSickLeave, first);

    // The text is a copy, so it can be examined after this statement, which does not keep the
    // frame.
    const QString extended = OpenFrame<TfrmSickLeaveLvView>(TViewState::vsView, second)->Preview()->RichView()->toPlainText();
    EXPECT_TRUE(extended.contains("Child:")) << extended.toStdString();
    EXPECT_TRUE(extended.contains("120320-12345 Jānis Bērziņš")) << "trimmed";
    EXPECT_TRUE(extended.contains("Forward:"));
    EXPECT_TRUE(extended.contains(DateToShortStr(false, QDate(2026, 5, 15).startOfDay()) + " Neirologs"));
    EXPECT_TRUE(extended.contains("Previous"));
    EXPECT_TRUE(extended.contains(CertificatePeriodText(*firstRow)));
    EXPECT_LT(extended.indexOf("Forward:"), extended.indexOf("Previous"));

    // The first certificate has a later one but no earlier one, and neither child nor forwarding,
    // so none of the three labels may appear.
    const QString original = OpenFrame<TfrmSickLeaveLvView>(TViewState::vsView, first)->Preview()->RichView()->toPlainText();
    EXPECT_FALSE(original.contains("Previous")) << "no earlier period";
    EXPECT_FALSE(original.contains("Child:"));
    EXPECT_FALSE(original.contains("Forward:"));
}

TEST_P(SickLeaveLvViewsTest, TheViewShowsNothingOutsideViewState)
{
    const int id = Store(kMay4);
    // Same certificate, but opened for editing: the preview must stay blank.
    auto view = OpenFrame<TfrmSickLeaveLvView>(TViewState::vsEdit, id);
    EXPECT_TRUE(view->Preview()->RichView()->toPlainText().trimmed().isEmpty());
}

TEST_P(SickLeaveLvViewsTest, TheSettingsPageReadsDefaultsAndWritesOnlyWhatChanged)
{
    TZVSickLeaveLvSettingsFrame page;
    page.ActivatePage();
    for (const char* box : {"chkSaveOnPrint", "chkWarnNoDiagnosis", "chkWarnNoEmployer"})
        EXPECT_TRUE(Control<QCheckBox>(page, box)->isChecked()) << box << " defaults to checked";
    EXPECT_FALSE(page.IsModified());
    page.SavePage();
    EXPECT_EQ(UserModuleItem().Count(), 0) << "an unchanged page writes nothing";

    Control<QCheckBox>(page, "chkWarnNoEmployer")->setChecked(false);
    EXPECT_TRUE(page.IsModified());
    page.SavePage();

    // Read through a new settings object, so the values come from the store and not from the page.
    // Only the cleared box was written, hence the count of 1; the other two are still defaults.
    const TZVSickLeaveLvSettings stored(m_session.Settings());
    EXPECT_TRUE(stored.GetSavePrint());
    EXPECT_TRUE(stored.GetWarnNoDiagnosis());
    EXPECT_FALSE(stored.GetWarnNoEmployer());
    EXPECT_EQ(UserModuleItem().Count(), 1);
    TZVSickLeaveLvSettingsFrame again;
    again.ActivatePage();
    EXPECT_FALSE(Control<QCheckBox>(again, "chkWarnNoEmployer")->isChecked()) << "read back";
    EXPECT_TRUE(Control<QCheckBox>(again, "chkSaveOnPrint")->isChecked());
}

// Runs every test above once for each backend.
INSTANTIATE_TEST_SUITE_P(Backends, SickLeaveLvViewsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
