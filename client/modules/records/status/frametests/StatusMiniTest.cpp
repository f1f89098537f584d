/*
 * Tests the small panel that shows a patient's newest check of one template, and the dialog that
 * chooses casebook and template for it, once for each backend. OpenMini binds a panel to the
 * fixture's party and module, sizes it and loads it; GridTexts turns its grid into strings to
 * compare. A check has to be stored before OpenMini to be in the first load, and one added later
 * needs a data row message to show.
 */
#include "DateUtils.h"
#include "StatusFramesFixture.h"

#include "ModalDialogs.h"
#include "StatusFrames.h"
#include "StatusMiniFrames.h"
#include "StatusMiniParams.h"
#include "Status_DynamicMini.h"
#include "Status_MiniDiaFrm.h"
#include "ZVColorGrid.h"

#include <QComboBox>
#include <QLocale>
#include <QPushButton>

namespace qor {
namespace {

// The grid's rows, the cells of a row joined by "|".
QStringList GridTexts(TZVMiniColorGrid& grid)
{
    QStringList rows;
    for (int row = 0; row < grid.RowCount(); ++row) {
        QStringList cells;
        // Empty cells are kept, so "|Respiratory rate|12" is a row without a date: the date stands
        // only in the first row of a check.
        for (int col = 0; col < grid.ColCount(); ++col)
            cells << grid.GetCell(col, row).Text();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

class StatusMiniTest : public test::StatusFramesTest {
protected:
    std::unique_ptr<TfrmStatusMini1> OpenMini(const QString& params, int height = 200)
    {
        auto mini = std::make_unique<TfrmStatusMini1>();
        mini->BindToModule({.party = &m_party, .params = params, .module = m_module.get()});
        // Sized before LoadData, because the height decides how many rows are filled.
        mini->resize(300, height);
        mini->Grid().resize(300, height);
        mini->LoadData();
        return mini;
    }
    QString LungParams(const char* variant) const
    {
        return TStatusMiniParams{m_lung, QString::fromLatin1(variant), QStringLiteral("Lung status"), m_primary}.ToString();
    }
    int AddRemarkedLung(const QDate& day)
    {
        // The fourth value of an item marks it as remarked; here that is Breath sounds and not
        // Respiratory rate.
        return AddCheck(m_lung, QStringLiteral("Lung status"), day.startOfDay(),
                        {{QStringLiteral("Breath sounds"), QStringLiteral("Absent"), {}, true},
                         {QStringLiteral("Respiratory rate"), QStringLiteral("12")}});
    }

    // March lies before May, so a test can store them in the opposite order and tell the creation
    // order from the date order.
    const QDate m_march{2026, 3, 2};
    const QDate m_may{2026, 5, 4};
};

TEST_P(StatusMiniTest, TheCheckCreatedLastShowsWithAllItemsOrTheRemarkedOnly)
{
    // May is stored first and March last, so a panel going by date would show Normal and 16
    // instead of Absent and 12.
    AddLung(m_may, QStringLiteral("Normal"), QStringLiteral("16"));
    AddRemarkedLung(m_march);
    const QString march = DateToShortStr(m_march);
    struct Case {
        const char* variant;
        QString caption;
        QStringList rows;
    };
    // Variant 1 shows both items and variant 2 just the remarked one, whose name gets an asterisk.
    const Case cases[] = {
        {"1", QStringLiteral("Lung status"), {march + "|*Breath sounds|Absent", "|Respiratory rate|12"}},
        {"2", QStringLiteral("Lung status Remarks only"), {march + "|*Breath sounds|Absent"}},
    };
    for (const Case& c : cases) {
        auto mini = OpenMini(LungParams(c.variant));
        EXPECT_EQ(mini->Caption(), c.caption) << c.variant;
        EXPECT_EQ(GridTexts(mini->Grid()), c.rows) << c.variant << ": created last, though dated earlier";
        // A QColor is invalid until one is set, so a valid one means that the cell has a colour of
        // its own.
        EXPECT_TRUE(mini->Grid().GetCell(TfrmStatusMini1::colValue, 0).FontColor().isValid()) << "a remark is marked";
    }
}

TEST_P(StatusMiniTest, WithoutRemarksOrChecksThePanelStaysEmpty)
{
    // The check exists but has no remarked item: variant 2 then has no rows, while the caption
    // still comes from the parameters.
    AddLung(m_may, QStringLiteral("Normal"), QStringLiteral("16"));
    auto remarks = OpenMini(LungParams("2"));
    EXPECT_EQ(remarks->Caption(), QStringLiteral("Lung status Remarks only"));
    EXPECT_EQ(remarks->Grid().RowCount(), 0);
    auto heart = OpenMini(TStatusMiniParams{m_heart, QStringLiteral("1"), QStringLiteral("Heart status"), m_primary}.ToString());
    EXPECT_EQ(heart->Caption(), QStringLiteral("Heart status"));
    EXPECT_EQ(heart->Grid().RowCount(), 0);
}

TEST_P(StatusMiniTest, AParameterTextThatIsNoneLeavesCaptionAndPanelEmpty)
{
    AddLung(m_may, QStringLiteral("Normal"), QStringLiteral("16"));
    const QString lung = LungParams("1");
    // Each text lacks one of the separators of ToString, and the last is empty. The copies matter,
    // as QString::remove changes the string it is called on.
    for (const QString& params : {QString(lung).remove(QChar(0x00A4)), QString(lung).remove(QLatin1Char('+')),
                                  QString(lung).remove(QLatin1Char(':')), QString()}) {
        auto mini = OpenMini(params);
        EXPECT_TRUE(mini->Caption().isEmpty()) << params.toStdString();
        EXPECT_EQ(mini->Grid().RowCount(), 0) << params.toStdString();
    }
}

TEST_P(StatusMiniTest, OneRowMoreThanFitsIsFilledAndTheDataRowMessagesRefill)
{
    AddRemarkedLung(m_march);
    auto mini = OpenMini(LungParams("1"), TZVCustomMiniColorGrid::kMiniRowHeight);
    // The check has two items and one row fits, so 1 + 1 = 2 rows are expected below; with more
    // room that count would prove nothing.
    ASSERT_EQ(mini->Grid().CalcVisibleRows(), 1);
    EXPECT_EQ(mini->Grid().RowCount(), 2) << "the second row shows \"more...\"";

    const int newer = AddLung(m_may, QStringLiteral("Normal"), QStringLiteral("16"));
    // Handed straight to the panel, so no event loop has to run. The first value then changes from
    // Absent to Normal, that of the check just added.
    mini->DoBusMessage(WM_DATAROW_ADDED, TModuleID::miStatus, newer);
    EXPECT_EQ(mini->Grid().GetCell(TfrmStatusMini1::colValue, 0).Text(), QStringLiteral("Normal"));
}

TEST_P(StatusMiniTest, TheDialogOffersTheUsersCasebooksAndEnablesOkOnceBothAreChosen)
{
    RegisterStatusMiniFrames();
    TfrmStatusCheck_MiniDia dialog(m_party);
    auto* casebooks = Find<QComboBox>(dialog, "cmbCaseBook");
    auto* templates = Find<QComboBox>(dialog, "cmbTemplate");
    auto* ok = Find<QPushButton>(dialog, "btnOk");
    // Stops the test here if a casebook is absent, as indexes 0 and 1 are both chosen below.
    ASSERT_EQ(casebooks->count(), 2);
    EXPECT_EQ(casebooks->itemText(0), QStringLiteral("Primary care"));
    EXPECT_FALSE(ok->isEnabled());

    casebooks->setCurrentIndex(0);
    EXPECT_EQ(templates->count(), 2);
    EXPECT_FALSE(ok->isEnabled()) << "no template chosen yet";
    templates->setCurrentIndex(templates->findText(QStringLiteral("Lung status")));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialog.TemplateID(), m_lung);

    // Another casebook has other templates, so the earlier choice must not survive; OK stays
    // disabled until one is chosen again.
    casebooks->setCurrentIndex(1);
    EXPECT_FALSE(ok->isEnabled()) << "the template of the other casebook type is dropped";
    templates->setCurrentIndex(0);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialog.JournalTypeID(), m_school);
    EXPECT_EQ(dialog.TemplateName(), QStringLiteral("Heart status"));
}

TEST_P(StatusMiniTest, PlacingAPanelTakesTheDialogsChoiceIntoItsParameters)
{
    RegisterStatusMiniFrames();
    // Set up before the dialog is opened, because that call returns only once the modal dialog has
    // closed.
    test::OnNextModal<TfrmStatusCheck_MiniDia>([](TfrmStatusCheck_MiniDia& dialog) {
        dialog.findChild<QComboBox*>(QStringLiteral("cmbCaseBook"))->setCurrentIndex(0);
        auto* templates = dialog.findChild<QComboBox*>(QStringLiteral("cmbTemplate"));
        templates->setCurrentIndex(templates->findText(QStringLiteral("Lung status")));
        dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    const std::optional<TStatusMiniChoice> choice = StatusMiniDialog()(*m_module, nullptr);
    // Ends the test when there is no choice, since the lines below dereference the optional.
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->templateID, m_lung);
    EXPECT_EQ(choice->templateName, QStringLiteral("Lung status"));
    EXPECT_EQ(choice->journalTypeID, m_primary);
}

// Supplies the parameters of the TEST_P cases above, which run once for each backend.
INSTANTIATE_TEST_SUITE_P(Backends, StatusMiniTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
