/*
 * Drives the aid and provision register nodes through their dialogs and checks the outcome in the
 * console tree and in what the facade reads back from the embedded server. A test walks from the
 * logged-in server down to a node, queues the answers for the coming dialogs, and only then fires
 * the command. That order matters, because the command does not return until its dialog is closed.
 * Each test gets a world of its own, so registers added or inactivated in one do not reach the
 * next.
 */
#include "AdminAidProvRegFacade.h"
#include "AdminFacades.h"
#include "AdminViewLoader.h"
#include "AdminServerWorld.h"
#include "AidProvNodes.h"
#include "CatalogueTestNodes.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditAidProv.h"
#include "ModalDialogs.h"
#include "QorData.h"
#include "ScriptedDialogs.h"
#include "SnapinConsole.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <optional>

namespace qor {
namespace {

namespace aidprov = AdminAidProvRegFacade;

using test::Child;
using test::ResultRowTexts;
using test::Row;
using test::Trigger;

// The console on the embedded demo server with its aid register "Hjälpmedel Norrby" and its
// provision register "Livsmedel Norrby".
class AidProvNodesTest : public ::testing::Test {
protected:
    // Walks the tree on each call, but Child populates a node only the first time. A change made
    // past the nodes therefore shows only after a Refresh.
    TZVAidProvRegRootItem& Root()
    {
        return Child<TZVAidProvRegRootItem>(Child<TZVScopeItem>(m_world->LoggedInServer(), "Registers"),
                                            "Aid/Provision registers");
    }
    TZVAidProvRegItem& Aids() { return Child<TZVAidProvRegItem>(Root(), QStringLiteral("Hjälpmedel Norrby")); }
    QString Ticket() { return m_world->LoggedInServer().GetSessionTicket(); }
    // A way to the same embedded server past the nodes, used to prepare records and to check what
    // was really stored.
    TRemoteFacade Remote() { return CoAdminAidProvReg::CreateRemote("embedded"); }

    // Declared before m_dialogs, so it is built first and destroyed last.
    std::optional<test::TAdminServerWorld> m_world{std::in_place};
    test::ScriptedDialogs m_dialogs;
};

TEST_F(AidProvNodesTest, ANewRegisterStartsAsAnInactiveAidRegisterAndIsListedByName)
{
    TZVAidProvRegRootItem& root = Root();
    ASSERT_EQ(root.ScopeItems().Count(), 2);
    EXPECT_EQ(root.ScopeItems().At(0).SubItems().value(0), "Aid");
    EXPECT_EQ(root.ScopeItems().At(1).SubItems().value(0), "Provision");
    // The lambda runs inside Trigger, once the command has opened the dialog.
    test::OnNextModal<TZVEditAidProvRegName>([](TZVEditAidProvRegName& dialog) {
        EXPECT_TRUE(dialog.RadioAid->isChecked());
        EXPECT_FALSE(dialog.CheckActive->isChecked());
        dialog.findChild<QPushButton*>("btnOK")->click();
        // The first OK must leave the dialog open; the second, with a name, closes it and lets
        // Trigger return.
        EXPECT_TRUE(dialog.isVisible()) << "no name, no close";
        dialog.EditName->setText("Aids Söderby");
        dialog.findChild<QPushButton*>("btnOK")->click();
    });
    Trigger(root, root.ActionNewRegister());
    ASSERT_EQ(root.ScopeItems().Count(), 3);
    // "Aids Söderby" sorts before "Hjälpmedel Norrby" and "Livsmedel Norrby", hence index 0.
    TScopeItem& added = root.ScopeItems().At(0);
    EXPECT_EQ(added.Text(), QStringLiteral("Aids Söderby"));
    EXPECT_EQ(added.SubItems().value(0), "Aid");
    // The Active box was left unchecked; a register that has been inactivated shows the same image
    // 14.
    EXPECT_EQ(added.ImageIndex(), 14);

    // A register without articles is deleted.
    m_dialogs.AnswerMessage(mrYes);
    EXPECT_TRUE(dynamic_cast<TZVAidProvRegItem&>(added).OnScopeDelete());
    // Read from the server: three registers less the deleted one.
    EXPECT_EQ(Remote().Call(Ticket(), aidprov::GetAidProvRegs)->RecordCount(), 2);
}

TEST_F(AidProvNodesTest, RegistersAndArticlesAreListedByNameWhateverTheirCase)
{
    FacadeDataSet reg = Remote().Call(Ticket(), aidprov::NewAidProvReg);
    reg->Append();
    // The lower-case initial is the point: by character code "a" (97) would come after "H" (72)
    // and "L" (76), and the register would be listed last instead of first.
    reg->FieldByName("Name").SetAsString("aids Söderby");
    reg->FieldByName("RegType").SetAsString("A");
    reg->FieldByName("Active").SetAsBoolean(true);
    reg->Post();
    // Post only completes the row in the local dataset; sending its delta is what stores it.
    Remote().Call(Ticket(), aidprov::UpdateAidProvRegs, FacadeDelta(*reg));
    FacadeDataSet article = Remote().Call(Ticket(), aidprov::NewAidProvRegItem);
    article->Append();
    article->FieldByName("AidProvRegID").SetAsInteger(Aids().AidProvRegID());
    article->FieldByName("Name").SetAsString("bandage");
    article->FieldByName("ArticleNo").SetAsString("770001");
    article->Post();
    Remote().Call(Ticket(), aidprov::UpdateAidProvRegItems, FacadeDelta(*article));

    // Aids() was expanded for its id before the article was stored, so its rows are out of date
    // until this refresh.
    Root().Refresh();
    ASSERT_EQ(Root().ScopeItems().Count(), 3);
    EXPECT_EQ(Root().ScopeItems().At(0).Text(), QStringLiteral("aids Söderby"));
    const QStringList articles = test::RowCaptions(Aids());
    EXPECT_TRUE(articles.contains("bandage"));
    // Comparing the captions with their own sorted copy checks the order without naming the demo's
    // articles.
    EXPECT_EQ(articles, test::ByNameCaseAside(articles));
}

TEST_F(AidProvNodesTest, ApplyAddsTheArticleSelectedAndEmptiesTheDialogAndATakenArticleNumberIsRefused)
{
    TZVAidProvRegItem& aids = Aids();
    const int before = aids.ResultItems().Count();
    TAdminViewLoader views{QStringLiteral("/nonexistent/libqoradminx.so")};
    TSnapinConsole console(m_world->Snapin(), views);
    // The applied article is to be selected in the console's result list, so the node must be the
    // one shown there.
    console.SelectScopeItem(aids);
    // Closes the message about the taken number, which appears while the dialog is still open.
    m_dialogs.AnswerMessage(mrOk);
    test::OnNextModal<TZVEditAidProvRegItem>([](TZVEditAidProvRegItem& dialog) {
        EXPECT_FALSE(dialog.btnOK->isEnabled());
        EXPECT_TRUE(dialog.btnApply->isVisible());
        dialog.EditName->setText("Glucose meter");
        EXPECT_FALSE(dialog.btnApply->isEnabled()) << "no article number yet";
        dialog.EditArticleNo->setText("771234");
        dialog.btnApply->click();
        EXPECT_EQ(dialog.EditName->text(), "Glucose meter") << "a taken number keeps the values";
        dialog.EditArticleNo->setText("779999");
        dialog.EditPrice->setValue(450.25);
        dialog.btnApply->click();
        // A successful Apply empties the fields for the next article, and without a name OK is
        // disabled again.
        EXPECT_TRUE(dialog.EditName->text().isEmpty());
        EXPECT_FALSE(dialog.btnOK->isEnabled());
        dialog.reject();
    });
    Trigger(aids, aids.ActionNewItem());
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"An article with article number 771234 allready exists."});
    // Exactly one more row: the refused attempt added none, and Cancel did not undo the applied
    // one.
    EXPECT_EQ(aids.ResultItems().Count(), before + 1) << "the applied article stays after Cancel";
    EXPECT_EQ(Row(aids, "Glucose meter").SubItems().value(0), "779999");
    EXPECT_EQ(Row(aids, "Glucose meter").ImageIndex(), 38);
    ASSERT_NE(console.ResultList()->currentItem(), nullptr);
    EXPECT_EQ(console.ResultList()->currentItem()->text(0), "Glucose meter") << "the applied article is selected";
    const FacadeDataSet stored = Remote().Call(Ticket(), aidprov::FindAidProvRegItems, aids.AidProvRegID(),
                                               QStringLiteral("779999"));
    ASSERT_EQ(stored->RecordCount(), 1);
    // The raw currency value has four implied decimals: 450.25 * 10000 = 4502500.
    EXPECT_EQ(stored->FieldByName("Price").AsCurrencyRaw(), 4502500);
}

TEST_F(AidProvNodesTest, ResavingAnArticleKeepsItsNumberAndAnEmptiedSizeKeepsTheStoredOne)
{
    TZVAidProvRegItem& aids = Aids();
    test::OnNextModal<TZVEditAidProvRegItem>([](TZVEditAidProvRegItem& dialog) {
        EXPECT_FALSE(dialog.btnApply->isVisible());
        // The number stays as it is, so this save also shows that an article's own number does not
        // count as taken.
        EXPECT_EQ(dialog.EditArticleNo->text(), "771301");
        dialog.EditSize->clear();
        dialog.EditName->setText("Lansetter, tunna");
        dialog.btnOK->click();
    });
    aids.OnResultProperties(Row(aids, "Lansetter"));
    // The row is found under its new name, while the size cleared in the dialog is still the
    // stored "100 st".
    EXPECT_EQ(Row(aids, "Lansetter, tunna").SubItems().value(1), "100 st");
}

TEST_F(AidProvNodesTest, ARegisterInUseIsOfferedForInactivationAndAnInactiveOneIsRefused)
{
    TZVAidProvRegItem& aids = Aids();
    // The first Yes confirms the delete, the second accepts the offer to inactivate instead.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrYes);
    // True although the register stays: here it means that the inactivation was carried out.
    EXPECT_TRUE(aids.OnScopeDelete());
    EXPECT_EQ(m_dialogs.Texts().back(),
              QStringLiteral("Register Hjälpmedel Norrby is in use. Do you want to inactivate the register ?"));
    Root().Refresh();
    // Fetched anew, since the refresh reads the registers again.
    TZVAidProvRegItem& inactive = Aids();
    EXPECT_EQ(inactive.ImageIndex(), 14);

    // Now there is no offer: Yes confirms the delete and Ok closes the refusal.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    EXPECT_FALSE(inactive.OnScopeDelete());
    EXPECT_EQ(m_dialogs.Texts().back(), QStringLiteral("Register Hjälpmedel Norrby  is in use and can not be deleted."));
}

TEST_F(AidProvNodesTest, ARegisterIsExportedWithItsArticles)
{
    TZVAidProvRegItem& aids = Aids();
    QTemporaryDir folder;
    const QString file = folder.filePath("aids.xml");
    m_dialogs.AnswerFiles({file});
    Trigger(aids, aids.ActionExport());
    // The file is parsed back, so the checks concern its content and not its layout.
    TXMLQorData document = LoadQorData(file);
    ASSERT_EQ(document.Data().RegAidProv().Count(), 1);
    TXMLRegAidProv exported = document.Data().RegAidProv().Items(0);
    EXPECT_EQ(exported.Name(), QStringLiteral("Hjälpmedel Norrby"));
    EXPECT_EQ(exported.RegType(), "A");
    EXPECT_TRUE(exported.Active());
    ASSERT_EQ(exported.AidProvItem().Count(), aids.ResultItems().Count());
    bool found = false;
    for (int i = 0; i < exported.AidProvItem().Count(); ++i) {
        TXMLAidProvItem item = exported.AidProvItem().Items(i);
        // The article is found by its number, so the order of the export does not matter.
        if (item.ArticleNo() != QLatin1String("771301"))
            continue;
        found = true;
        EXPECT_EQ(item.Name(), "Lansetter");
        EXPECT_DOUBLE_EQ(item.Price(), 95.0);
        EXPECT_EQ(item.GroupCode(), "0906");
    }
    // Without this flag an export lacking the article would pass, as the checks in the loop would
    // never run.
    EXPECT_TRUE(found);
}

} // namespace
} // namespace qor
