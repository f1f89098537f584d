/*
 * Runs the Danish agreement and register nodes of the admin tree from menu command to database
 * row. A test registers the answer to the next modal dialog and queues the answers to message and
 * file boxes, then triggers the node's command, because the dialogs block until answered. Results
 * are checked twice, in the tree or its result rows and by SQL on the demo database. Operations
 * may rebuild parts of the tree, so nodes are often looked up again after a change instead of
 * being reused.
 */
#include "EconomyTreeFixture.h"
#include "EDkAgreementNodes.h"
#include "EDkCatalogueDialogs.h"
#include "EDkReferralNodes.h"
#include "EDkRegisterNodes.h"
#include "AdminViewLoader.h"
#include "ModalDialogs.h"
#include "RegImport.h"
#include "ShownFailures.h"
#include "ZVCheckComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace qor {
namespace {

// "Economy (DK)" > "Agreements" and "Registers" of the logged-in demo server.
class EDkCatalogueNodesTest : public EconomyTreeTest {
protected:
    TEDkRegisterRoot& Registers() { return DanishNode<TEDkRegisterRoot>(QStringLiteral("Registers")); }
    // Populates the child only when it is not yet expanded. A second call for the same node
    // therefore returns it with the rows it has, and a node that was rebuilt gets its rows loaded
    // here.
    template <typename Node>
    Node& Register(const QString& text)
    {
        Node& node = Child<Node>(Registers(), text);
        if (!node.Expanded()) {
            node.Populate();
            node.SetExpanded(true);
        }
        return node;
    }
    TEDkAgreementRoot& Agreements() { return DanishNode<TEDkAgreementRoot>(QStringLiteral("Agreements")); }

    QVariant Scalar(const QString& sql) { return SqlQuery(m_world.Db(), sql).ExecScalar(); }
    // The table name is joined into the statement, since SQL parameters can stand for values but
    // not for names.
    int Count(const QString& table) { return Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }
    // The node needs a context menu; the pointer is used without a test.
    QStringList MenuTexts(const TScopeItem& node)
    {
        QStringList texts;
        for (const QAction* action : node.ContextMenu->actions())
            texts.append(action->text());
        return texts;
    }
    // Ticks all entries that start with the prefix and leaves the others as they are. No match is
    // not reported, unlike in Choose.
    static void Check(TZVCheckComboBox& list, const QString& prefix)
    {
        for (int i = 0; i < list.count(); ++i)
            if (list.Description(i).startsWith(prefix))
                list.SetChecked(i, true);
    }
    // Takes the first match and returns at once, so the failure below is reached only when no
    // entry starts with the prefix; the selection is then unchanged.
    static void Choose(QComboBox& list, const QString& prefix)
    {
        for (int i = 0; i < list.count(); ++i)
            if (list.itemText(i).startsWith(prefix))
                return list.setCurrentIndex(i);
        ADD_FAILURE() << "no entry " << prefix.toStdString();
    }
    // The fields the checks ask for, filled.
    static void FillRequired(TfrmAgreement& dialog)
    {
        // The spaces around the name are intended: a later check expects them in the tree, which
        // shows that the name is stored as typed.
        dialog.txtName->setText(QStringLiteral(" Sygesikring Syd "));
        dialog.txtOrganizationNumber->setText(QStringLiteral("12345678"));
        dialog.txtAgreementNr->setText(QStringLiteral("112233"));
        dialog.txtAccountNr->setText(QStringLiteral("9876"));
        dialog.txtPaymentNr->setText(QStringLiteral("5555"));
        dialog.txtCreditorNr->setText(QStringLiteral("1234"));
        Choose(*dialog.cboInvoiceType, QStringLiteral("01="));
        Choose(*dialog.cboOrganizationType, QStringLiteral("SYGEHUS"));
        // The two spaces mark the end of the number. A plain "80" would also match a longer number
        // such as 8001.
        Choose(*dialog.cboSpec, QStringLiteral("80  "));
        Choose(*dialog.cboSenderUnit, QStringLiteral("Vårdcentralen Norrby"));
    }
};

// Compares the fixed parts of the tree with the demo data. Most registers go through one table of
// expected menus, columns and rows; the article codes are looked at separately.
TEST_F(EDkCatalogueNodesTest, TheCatalogueTreeHasItsNodesColumnsAndMenus)
{
    EXPECT_EQ(test::ChildTexts(*Registers().Parent()),
              (QStringList{"Code systems", "Agreements", "Registers", "Validation DLL"}));
    EXPECT_EQ(test::ChildTexts(Registers()),
              (QStringList{"Article group", "Patient group", "Health insurance group", "Invoice type", "Organization type",
                           "Referral type", "Referral type lists", "Articles", "Article codes"}));
    EXPECT_EQ(MenuTexts(Registers()), QStringList{"Import"});
    EXPECT_EQ(MenuTexts(Agreements()), QStringList{"Add agreement"});
    const struct {
        const char* node;
        QStringList menu;
        QStringList columns;
        QStringList rows;
    } nodes[] = {
        {"Article group", {"Add article group", "Export", "Import"}, {"Article group", "Description"}, {"1", "P"}},
        {"Patient group", {"Add patient group", "Export", "Import"}, {"Patient group", "Description"}, {"1", "2", "3"}},
        {"Invoice type", {"Add invoice type", "Export", "Import"}, {"Invoice type", "Description"}, {"01", "02"}},
        {"Organization type", {"Add organization type", "Export", "Import"}, {"Organization type"}, {"PRAKSIS", "SYGEHUS"}},
        {"Referral type", {"Add referral type", "Export", "Import"}, {"Referral type", "Description"}, {"1", "2", "9"}},
        {"Articles",
         {"Export articles", "Import articles"},
         {"Article Nr", "Inconvenience code", "Speciality nr", "Speciality type"},
         {"101", "201", "2101", "8001"}},
    };
    for (const auto& expected : nodes) {
        // Asking for the base type lets nodes of different classes share this loop; only members
        // of the base are needed.
        TZVScopeItem& node = Register<TZVScopeItem>(QString::fromLatin1(expected.node));
        EXPECT_EQ(MenuTexts(node), expected.menu) << expected.node;
        EXPECT_EQ(ColumnCaptions(node), expected.columns) << expected.node;
        EXPECT_EQ(test::RowCaptions(node), expected.rows) << expected.node;
    }
    auto& articleCodes = Register<TEDkArticleCodeRoot>(QStringLiteral("Article codes"));
    EXPECT_EQ(articleCodes.Columns.last().Width, 400);
    EXPECT_EQ(articleCodes.ResultItems().At(0).SubItems().last(), "Consultation");
    // Both handlers are tested as booleans, so the check holds only when neither is set.
    EXPECT_FALSE(articleCodes.OnResultDelete || articleCodes.OnResultProperties) << "read only";
    EXPECT_EQ(Register<TZVScopeItem>(QStringLiteral("Invoice type")).ResultItems().At(0).SubItems(),
              QStringList{"Private patient"});
}

// Takes each register through the same cycle: add a code, refuse its removal, then confirm it. The
// row count goes from before to before + 1, stays there after No, and returns to before after Yes,
// so the registers end as they began.
TEST_F(EDkCatalogueNodesTest, ACodeIsAddedInTheRegistersDialogAndRemovedAfterTheQuestion)
{
    // The last column tells whether the shared dialog shows its description box; organization
    // types have a code only.
    const struct {
        const char* node;
        const char* table;
        int codeLength;
        const char* code;
        bool description;
    } registers[] = {
        {"Article group", "edk_article_groups", 1, "Q", true},
        {"Health insurance group", "edk_health_insurance_groups", 1, "7", true},
        {"Invoice type", "edk_invoice_types", 2, "07", true},
        {"Organization type", "edk_organization_types", 8, "KLINIK", false},
    };
    for (const auto& codes : registers) {
        auto& node = Register<TEDkCodeRegisterRoot>(QString::fromLatin1(codes.node));
        const int before = Count(QLatin1String(codes.table));
        test::OnNextModal<TfrmArticleGroup>([&](TfrmArticleGroup& dialog) {
            // One dialog class serves all four registers, so its code length and visible fields
            // have to follow the register that opened it.
            EXPECT_EQ(dialog.txtCode->maxLength(), codes.codeLength) << codes.node;
            // isVisibleTo asks whether the box would be visible once the dialog is, so the answer
            // does not depend on the dialog being on screen.
            EXPECT_EQ(dialog.txtDescription->isVisibleTo(&dialog), codes.description) << codes.node;
            EXPECT_EQ(dialog.txtDescription->maxLength(), 100);
            dialog.txtCode->setText(QString::fromLatin1(codes.code));
            dialog.txtDescription->setText(QStringLiteral("New one"));
            dialog.accept();
        });
        // The add command is the first menu entry, and its text differs from register to register,
        // so it is read from the menu.
        Trigger(node, node.ContextMenu->actions().at(0)->text());
        EXPECT_EQ(Count(QLatin1String(codes.table)), before + 1) << codes.node;
        EXPECT_TRUE(test::RowCaptions(node).contains(QLatin1String(codes.code))) << codes.node << ": refreshed";

        // Searched by text because the place of the new row depends on the register. The search
        // comes after the add has refreshed the rows, and the pointer is not used again after the
        // confirmed removal.
        TResultItem* added = nullptr;
        for (int i = 0; i < node.ResultItems().Count(); ++i)
            if (node.ResultItems().At(i).Text() == QLatin1String(codes.code))
                added = &node.ResultItems().At(i);
        ASSERT_NE(added, nullptr);
        m_dialogs.AnswerMessage(mrNo);
        node.OnResultDelete(*added);
        EXPECT_EQ(Count(QLatin1String(codes.table)), before + 1) << codes.node << ": No keeps it";
        m_dialogs.AnswerMessage(mrYes);
        node.OnResultDelete(*added);
        EXPECT_EQ(Count(QLatin1String(codes.table)), before) << codes.node;
        EXPECT_FALSE(test::RowCaptions(node).contains(QLatin1String(codes.code))) << codes.node;
        // The question has to end with the code itself, for example " Q?" for the article group.
        EXPECT_TRUE(m_dialogs.Texts().last().endsWith(QStringLiteral(" %1?").arg(QLatin1String(codes.code))))
            << m_dialogs.Texts().last().toStdString();
    }
    auto& organizationTypes = Register<TEDkCodeRegisterRoot>(QStringLiteral("Organization type"));
    test::OnNextModal<TfrmArticleGroup>([](TfrmArticleGroup& dialog) { dialog.reject(); });
    Trigger(organizationTypes, QStringLiteral("Add organization type"));
    // The two calls come from the loop above, one for adding KLINIK and one for removing it; a
    // call sent after Cancel would make it three.
    EXPECT_EQ(m_world.Calls().filter(QStringLiteral("SaveOrganizationTypes")).size(), 2) << "Cancel sends nothing";
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
}

TEST_F(EDkCatalogueNodesTest, ACodeInUseStaysWithTheServersMessage)
{
    auto& invoiceTypes = Register<TEDkCodeRegisterRoot>(QStringLiteral("Invoice type"));
    // Answers are used in the order queued: Yes to the removal question, then Ok to the box that
    // shows the refusal.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    // The refusal, raised by the verb, is shown as the console shows it.
    RunShowingFailure([&] { invoiceTypes.OnResultDelete(invoiceTypes.ResultItems().At(1)); });
    EXPECT_EQ(test::RowCaptions(invoiceTypes), (QStringList{"01", "02"})) << "the demo agreement uses 02";
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
}

// Follows one agreement through its life: refused while incomplete, stored, edited, saved with
// only its users changed, and removed. The number 112233 stays the same throughout and serves as
// the key in the SQL checks, while the name changes.
TEST_F(EDkCatalogueNodesTest, TheAgreementDialogChecksInOrderAndStoresAnAgreementWithItsLinks)
{
    const int before = Count(QStringLiteral("edk_agreements"));
    test::OnNextModal<TfrmAgreement>([this](TfrmAgreement& dialog) {
        EXPECT_EQ(dialog.cboInvoiceType->currentIndex(), -1);
        EXPECT_EQ(dialog.cxCheckCareliable->DisplayText(), "[None]");
        // setText is not held back by a validator, so the forbidden value does get into the field
        // and hasAcceptableInput has to report it.
        dialog.txtCreditorNr->setText(QStringLiteral("1203"));
        EXPECT_FALSE(dialog.txtCreditorNr->hasAcceptableInput()) << "no 0 in a creditor number";
        // The order is that of the dialog's checks, and each message belongs to the mend at the
        // same index below. Adding or moving a check means changing both lists.
        const QStringList messages{"Name: Must be set to a valid value",
                                   "Organization number: Must be set to a valid value",
                                   "Agreement nr: Must be set to a valid value",
                                   "Account nr: Must be set to a valid value",
                                   "Payment nr: Must be set to a valid value",
                                   "Creditor nr: Must be set to a valid value",
                                   "Invoice type: Must set invoice type",
                                   "Organization type: Must set organization type",
                                   "Speciality: Must set speciality",
                                   "Sender unit: Must set sender unit"};
        // Each step mends the failure just shown.
        const std::function<void()> mends[] = {
            [&] { dialog.txtName->setText(QStringLiteral("x")); },
            [&] { dialog.txtOrganizationNumber->setText(QStringLiteral("x")); },
            [&] { dialog.txtAgreementNr->setText(QStringLiteral("x")); },
            [&] { dialog.txtAccountNr->setText(QStringLiteral("x")); },
            [&] { dialog.txtPaymentNr->setText(QStringLiteral("x")); },
            [&] { dialog.txtCreditorNr->setText(QStringLiteral("1")); },
            [&] { Choose(*dialog.cboInvoiceType, QStringLiteral("01=")); },
            [&] { Choose(*dialog.cboOrganizationType, QStringLiteral("SYGEHUS")); },
            [&] { Choose(*dialog.cboSpec, QStringLiteral("80  ")); },
            [&] { Choose(*dialog.cboSenderUnit, QStringLiteral("Vårdcentralen Norrby")); },
        };
        // Starts the checks from an incomplete dialog: the creditor number tried above is removed,
        // and a name of three spaces shows that blanks count as missing.
        dialog.txtCreditorNr->clear();
        dialog.txtName->setText(QStringLiteral("   "));
        // In step 0 the blank name is reported and then set to "x", so step 1 gets past the name
        // and reports the organization number. A check out of order would show another message
        // than the one expected.
        for (int step = 0; step < messages.size(); ++step) {
            // Queued before the click, because the message box opens inside it.
            m_dialogs.AnswerMessage(mrOk);
            dialog.btnOkClick();
            EXPECT_EQ(m_dialogs.Texts().last(), messages.at(step));
            EXPECT_TRUE(dialog.isVisible()) << "stays open";
            mends[step]();
        }
        // Replaces the "x" values, which were only good enough to pass the checks, with those the
        // SQL below looks for.
        FillRequired(dialog);
        Check(*dialog.cxCheckCareliable, QStringLiteral("Anna"));
        dialog.chkStat->setChecked(true);
        dialog.btnOkClick();
    });
    Trigger(Agreements(), QStringLiteral("Add agreement"));
    ASSERT_EQ(Count(QStringLiteral("edk_agreements")), before + 1);
    EXPECT_TRUE(test::ChildTexts(Agreements()).contains(QStringLiteral(" Sygesikring Syd "))) << "stored untrimmed";
    // A subselect in parentheses, so it can be appended wherever an agreement id is expected. It
    // goes by number because the name is changed further down.
    const QString added = QStringLiteral("(SELECT agreementid FROM edk_agreements WHERE agreementnr = '112233')");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT respite FROM edk_agreements WHERE agreementnr = '112233'")).toInt(), 0)
        << "an empty respite is 0";
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT showbillstatistics FROM edk_agreements WHERE agreementnr = '112233'")).toBool());
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT addressid FROM edk_agreements WHERE agreementnr = '112233'")).isNull());
    // One user is linked, since one entry of the list starts with "Anna".
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM edk_agreement_users WHERE agreementid = ") + added).toInt(), 1);
    // The combo box entry has the key SPC-80, but only the part after the dash is stored as the
    // number.
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT specialitynr FROM edk_agreement_specialities WHERE agreementid = ") + added).toString(),
        "80");

    // Edited: the dialog shows the stored agreement; unchecking the users leaves it without users.
    auto* node = dynamic_cast<TEDkAgreementItem*>(Agreements().FindChild(QStringLiteral(" Sygesikring Syd ")));
    // The pointer is null both when no child has this text and when the child is of another class;
    // stopping here avoids using it.
    ASSERT_NE(node, nullptr);
    test::OnNextModal<TfrmAgreement>([](TfrmAgreement& dialog) {
        EXPECT_EQ(dialog.txtAgreementNr->text(), "112233");
        EXPECT_EQ(dialog.cboInvoiceType->currentData().toString(), "01");
        EXPECT_EQ(dialog.cboSpec->currentData().toString(), "SPC-80");
        EXPECT_TRUE(dialog.chkStat->isChecked());
        EXPECT_EQ(dialog.cxCheckCareliable->Text(), "Anna Lindqvist");
        // Leaves no user ticked, so saving has to delete the stored link and not merely add new
        // ones.
        for (int i = 0; i < dialog.cxCheckCareliable->count(); ++i)
            dialog.cxCheckCareliable->SetChecked(i, false);
        dialog.txtName->setText(QStringLiteral("Sygesikring Nord"));
        dialog.txtRespite->setText(QStringLiteral("14"));
        dialog.btnOkClick();
    });
    node->OnScopeProperties();
    EXPECT_TRUE(test::ChildTexts(Agreements()).contains(QStringLiteral("Sygesikring Nord")));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT respite FROM edk_agreements WHERE agreementnr = '112233'")).toInt(), 14);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM edk_agreement_users WHERE agreementid = ") + added).toInt(), 0);

    // Looked up under the new name, and once more after the next edit, so that no pointer has to
    // survive a refresh of the agreements.
    auto* renamed = dynamic_cast<TEDkAgreementItem*>(Agreements().FindChild(QStringLiteral("Sygesikring Nord")));
    ASSERT_NE(renamed, nullptr);
    // A change of the users alone is stored as well.
    test::OnNextModal<TfrmAgreement>([](TfrmAgreement& dialog) {
        Check(*dialog.cxCheckCareliable, QStringLiteral("Anna"));
        dialog.btnOkClick();
    });
    renamed->OnScopeProperties();
    // No field of the agreement itself was changed, so the count rises from 0 to 1 only if the
    // user list is compared as well.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM edk_agreement_users WHERE agreementid = ") + added).toInt(), 1);
    renamed = dynamic_cast<TEDkAgreementItem*>(Agreements().FindChild(QStringLiteral("Sygesikring Nord")));
    ASSERT_NE(renamed, nullptr);
    m_dialogs.AnswerMessage(mrYes);
    EXPECT_TRUE(renamed->OnScopeDelete());
    EXPECT_EQ(m_dialogs.Texts().last(), "Remove agreement Sygesikring Nord?");
    // Back to the count taken at the start: the edits changed the one agreement and added no
    // other.
    EXPECT_EQ(Count(QStringLiteral("edk_agreements")), before);
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
}

// Covers adding, editing and removing a referral type, and the case where its id is not a number:
// the dialog then closes as if cancelled and no row is added.
TEST_F(EDkCatalogueNodesTest, AReferralTypeOpensWithZeroAndLettersCancelTheDialog)
{
    auto& node = Register<TEDkReferralRoot>(QStringLiteral("Referral type"));
    const int before = Count(QStringLiteral("edk_referral_types"));
    test::OnNextModal<TfrmReferralType>([](TfrmReferralType& dialog) {
        EXPECT_EQ(dialog.txtReferralID->text(), "0");
        EXPECT_EQ(dialog.txtReferralID->maxLength(), 2);
        dialog.txtReferralID->setText(QStringLiteral("ab"));
        dialog.btnOkClick();
    });
    Trigger(node, QStringLiteral("Add referral type"));
    EXPECT_EQ(Count(QStringLiteral("edk_referral_types")), before) << "cancelled silently";
    test::OnNextModal<TfrmReferralType>([](TfrmReferralType& dialog) {
        dialog.txtReferralID->setText(QStringLiteral("42"));
        dialog.txtDescription->setText(QStringLiteral("Emergency"));
        dialog.btnOkClick();
    });
    Trigger(node, QStringLiteral("Add referral type"));
    // The new type comes after the demo's 1, 2 and 9, so the code below reaches it as the last
    // row.
    EXPECT_EQ(test::RowCaptions(node).last(), "42");
    EXPECT_EQ(node.ResultItems().At(node.ResultItems().Count() - 1).SubItems(), QStringList{"Emergency"});

    test::OnNextModal<TfrmReferralType>([](TfrmReferralType& dialog) {
        EXPECT_EQ(dialog.txtReferralID->text(), "42");
        dialog.txtReferralID->setText(QStringLiteral("43"));
        dialog.btnOkClick();
    });
    node.OnResultProperties(node.ResultItems().At(node.ResultItems().Count() - 1));
    // Editing rebuilds the children of Registers, so node is not used from here on; Register finds
    // the new child and loads its rows.
    auto& rebuilt = Register<TEDkReferralRoot>(QStringLiteral("Referral type"));
    EXPECT_EQ(test::RowCaptions(rebuilt).last(), "43") << "Registers rebuilt";

    m_dialogs.AnswerMessage(mrYes);
    rebuilt.OnResultDelete(rebuilt.ResultItems().At(rebuilt.ResultItems().Count() - 1));
    EXPECT_EQ(m_dialogs.Texts().last(), "Remove Referral type");
    // The count matches the start because 42 was renamed to 43 and not stored beside it, and that
    // single row is now gone.
    EXPECT_EQ(Count(QStringLiteral("edk_referral_types")), before);
}

// Shows that a list is saved with exactly the members ticked in the dialog, including none at all,
// and which node is refreshed after an add.
TEST_F(EDkCatalogueNodesTest, AListTakesTheCheckedMembersAndEditingSendsTheWholeSelection)
{
    auto& root = Register<TEDkListRoot>(QStringLiteral("Referral type lists"));
    EXPECT_EQ(test::ChildTexts(root), QStringList{"General practice"});
    auto& demo = Child<TEDkListItem>(root, QStringLiteral("General practice"));
    // Register loads the rows of a node directly below Registers; a list lies one level deeper and
    // has to be populated here.
    demo.Populate();
    EXPECT_EQ(test::RowCaptions(demo), (QStringList{"1", "2"}));

    // "Add list" on a list node refreshes that node, not the root.
    test::OnNextModal<TfrmList>([this](TfrmList& dialog) {
        EXPECT_EQ(dialog.txtName->text(), "");
        // The entry at index 0 is SPC-80; the edit further down relies on that when it unticks by
        // index.
        EXPECT_EQ(dialog.cxCheckSpecialities->Description(0), "SPC-80  General practice");
        Check(*dialog.cxCheckReferralType, QStringLiteral("9=Other"));
        Check(*dialog.cxCheckSpecialities, QStringLiteral("SPC-80"));
        dialog.txtName->setText(QStringLiteral("Others"));
        dialog.accept();
    });
    Trigger(demo, QStringLiteral("Add list"));
    // The new list is already stored but not yet shown, because the command ran on the list node;
    // the root shows it after its own Refresh.
    EXPECT_EQ(test::ChildTexts(root), QStringList{"General practice"});
    root.Refresh();
    EXPECT_EQ(test::ChildTexts(root), (QStringList{"General practice", "Others"}));
    // Taken after the refresh of the root, so that it refers to a child that is now in the tree.
    auto& others = Child<TEDkListItem>(root, QStringLiteral("Others"));
    others.Populate();
    EXPECT_EQ(test::RowCaptions(others), QStringList{"9"});

    test::OnNextModal<TfrmList>([](TfrmList& dialog) {
        EXPECT_EQ(dialog.txtName->text(), "Others");
        EXPECT_EQ(dialog.CheckedSpecialities(), QStringList{"SPC-80"});
        EXPECT_EQ(dialog.CheckedReferralTypes().size(), 1);
        // With both selections emptied, the stored links have to disappear. Sending only additions
        // would leave type 9 and SPC-80 in place.
        for (int i = 0; i < dialog.cxCheckReferralType->count(); ++i)
            dialog.cxCheckReferralType->SetChecked(i, false);
        dialog.cxCheckSpecialities->SetChecked(0, false);
        dialog.accept();
    });
    others.OnScopeProperties();
    // The name can serve as the key because the edit above left it alone.
    const QString othersId = QStringLiteral("(SELECT listid FROM edk_referral_type_lists WHERE listname = 'Others')");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM edk_list_referral_types WHERE listid = ") + othersId).toInt(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM edk_list_specialities WHERE listid = ") + othersId).toInt(), 0);

    // Fetched again after the edit instead of going on with the earlier reference.
    auto& again = Child<TEDkListItem>(root, QStringLiteral("Others"));
    m_dialogs.AnswerMessage(mrYes);
    EXPECT_TRUE(again.OnScopeDelete());
    EXPECT_EQ(m_dialogs.Texts().last(), "Remove referral list");
    // The remaining list is the demo's "General practice".
    EXPECT_EQ(Count(QStringLiteral("edk_referral_type_lists")), 1);
}

// Shows a register in the console window, then opens the demo agreement and saves it unchanged, to
// prove that a plain OK loses nothing stored.
TEST_F(EDkCatalogueNodesTest, TheConsoleShowsARegistersRowsAndTheAgreementDialogItsFields)
{
    auto& invoiceTypes = Register<TEDkCodeRegisterRoot>(QStringLiteral("Invoice type"));
    // The path names no existing library, so the rows have to appear in the console's own result
    // list.
    TAdminViewLoader views{QStringLiteral("/nonexistent/libqoradminx.so")};
    // The console works on the fixture's own snap-in, which is why a node found through the
    // fixture can be selected in it.
    TSnapinConsole console(m_world.Snapin(), views);
    console.resize(900, 520);
    console.show();
    console.ScopeTree()->expandAll();
    console.SelectScopeItem(invoiceTypes);
    const QTreeWidget& rows = *console.ResultList();
    ASSERT_EQ(rows.topLevelItemCount(), 2);
    EXPECT_EQ(rows.headerItem()->text(1), "Description");
    EXPECT_EQ(rows.topLevelItem(1)->text(0) + QLatin1Char('=') + rows.topLevelItem(1)->text(1), "02=Public health insurance");
    // The picture goes to the working directory; the check is that it could be written, not what
    // it shows.
    EXPECT_TRUE(console.grab().save(QStringLiteral("edk-invoice-types.png")));

    test::OnNextModal<TfrmAgreement>([](TfrmAgreement& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Agreement");
        EXPECT_EQ(dialog.txtName->text(), "Region Hovedstaden");
        EXPECT_EQ(dialog.cboInvoiceType->currentText(), "02=Public health insurance");
        EXPECT_EQ(dialog.cboOrganizationType->currentText(), "PRAKSIS");
        EXPECT_EQ(dialog.cboInsuranceCompany->currentText(), "Region Hovedstaden, Regnskab")
            << "the demo's insurer takes collective bills";
        // RH-1084 has 7 characters. A QLineEdit limited to 6 would cut it to RH-108 on setText,
        // and OK would then store the shortened number.
        EXPECT_EQ(dialog.txtAgreementNr->text(), "RH-1084") << "a stored number longer than 6 is not cut";
        EXPECT_TRUE(dialog.grab().save(QStringLiteral("edk-agreement.png")));
        dialog.btnOkClick();
    });
    Child<TEDkAgreementItem>(Agreements(), QStringLiteral("Region Hovedstaden")).OnScopeProperties();
    // Finding the full number again after OK shows that it went through the dialog whole.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM edk_agreements WHERE agreementnr = 'RH-1084'")).toInt(), 1);
    // The user's options are kept in the link row and not shown in the user list. If saving wrote
    // the link anew with default values, this row would no longer match.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM edk_agreement_users u JOIN edk_agreements a ON "
                                    "a.agreementid = u.agreementid WHERE a.agreementnr = 'RH-1084' AND "
                                    "u.autocomplete = FALSE AND u.defaultinconvieniencecode = 'A'"))
                  .toInt(),
              1)
        << "anna keeps her options";
}

// Exports a register to a file, deletes one of its rows behind the node's back and imports the
// file, so the import has something to restore.
TEST_F(EDkCatalogueNodesTest, ARegistersExportAndImportRunFromItsMenuAndTheImportRefreshesTheNode)
{
    // The folder and the exported file are removed when the test ends.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("invoice-types.xml"));
    auto& node = Register<TEDkCodeRegisterRoot>(QStringLiteral("Invoice type"));
    // Queued as the answer to the file box that the export opens.
    m_dialogs.AnswerFiles({file});
    Trigger(node, QStringLiteral("Export"));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray xml = written.readAll();
    EXPECT_TRUE(xml.contains("<RegEDkInvoiceType>")) << xml.left(400).toStdString();
    EXPECT_TRUE(xml.contains("Public health insurance"));

    // Row 01 is chosen because the demo agreement uses 02, which therefore cannot be removed in
    // the same way.
    SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM edk_invoice_types WHERE invoicetype = '01'")).Exec();
    // The import needs two answers, the file to read and then Ok for the closing message.
    m_dialogs.AnswerFiles({file}).AnswerMessage(mrOk);
    test::OnNextModal<TFormRegImport>([](TFormRegImport& dialog) { dialog.ButtonImportClick(); });
    Trigger(node, QStringLiteral("Import"));
    EXPECT_EQ(m_dialogs.Texts().last(), "Import finished");
    // Looked up again, so the check holds for the node that is in the tree after the import.
    auto& refreshed = Register<TEDkCodeRegisterRoot>(QStringLiteral("Invoice type"));
    EXPECT_EQ(test::RowCaptions(refreshed), (QStringList{"01", "02"}));
}

// The key is split at the first dash and the rest is cut to four characters: "123456" becomes
// "1234". In "SPC-8-1" the second dash belongs to the number, and "8-1" is short enough to stay
// whole.
TEST_F(EDkCatalogueNodesTest, ASpecialityNumberIsCutToFourCharactersAfterTheDash)
{
    EXPECT_EQ(SpecialityOfKey(QStringLiteral("SPC-123456")), (std::pair<QString, QString>{"SPC", "1234"}));
    EXPECT_EQ(SpecialityOfKey(QStringLiteral("SPC-8-1")), (std::pair<QString, QString>{"SPC", "8-1"}));
}

} // namespace
} // namespace qor
