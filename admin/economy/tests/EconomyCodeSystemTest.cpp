/*
 * Tests how code systems are linked to an economy application and how objects such as cash
 * registers, units, payment items and items store their values in them. Each link carries one
 * letter per kind of object: M makes a value mandatory, O allows one, and N or an empty letter
 * hides the code system. Tests create terms directly in the database, link them through the remote
 * facade, then work through scope nodes and modal dialogs and check the stored rows. Handlers for
 * modal dialogs and answers to message boxes must be queued before the call that opens them. The
 * derived fixture first clears the demo's links, so those tests see just the links they make.
 */
#include "CodeSystemNodes.h"
#include "DataSetField.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcCodeSystemFacade.h"
#include "EcCodeValues.h"
#include "EconomyFunctions.h"
#include "EconomyTreeFixture.h"
#include "EditCodeSysStatus.h"
#include "EcUnitLinkNodes.h"
#include "EditCashRegister.h"
#include "EditEcUnit.h"
#include "EditEcArticle.h"
#include "EditEcItem.h"
#include "EditEcItemType.h"
#include "EditEcMemberCodes.h"
#include "EditEcPaymentType.h"
#include "FacadeErrors.h"
#include "ModalDialogs.h"
#include "ZVAddItems.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcCodeSystemFacade::Fields;
namespace codes = EcCodeSystemFacade;

// The usage_id that AddCodeSystem looks up in term_usage_lists. The server takes terms of this
// usage in AddEcModuleCodeSystem and refuses those of the patient usage with kNotACodeSystemCode.
constexpr int kEconomyCodeSystems = 10;
constexpr int kPatientCodeSystems = 6;

// The demo application "Ekonomi Norrby" with code systems of the test's.
class EconomyCodeSystemTest : public EconomyTreeTest {
protected:
    void SetUp() override
    {
        // Copied once per test, since nearly every facade call and edit function below takes the
        // ticket, the server name or the module id.
        m_ticket = Module().GetSessionTicket();
        m_server = Module().GetServerName();
        m_module = Module().EcModuleID();
        m_kassa = Id(QStringLiteral("SELECT ec_cash_reg_id FROM ec_cash_registers WHERE name = :name"), "Kassa 1");
        // Without the demo's code systems, each test links its own.
        SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM term_list_entries WHERE term_id IN (SELECT "
                                              "patient_code_sys_id FROM ec_module_pat_code_systems)"))
            .Exec();
        // Must run after the delete above, whose subquery reads ec_module_pat_code_systems. Were
        // that table emptied first, the subquery would match no term and the demo's patient code
        // system would stay in its list.
        for (const char* table : {"ec_cash_register_codes", "ec_module_code_systems", "ec_module_pat_code_systems"})
            SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))).Exec();
    }

    // The value is bound as :name, so the SQL given must use that placeholder. A result that holds
    // no number becomes 0, which is why the owner test asserts that its user id is above 0.
    int Id(const QString& sql, const QString& name) { return Stored(sql, name).toInt(); }
    // A term of the usage; its id.
    int AddCodeSystem(const QString& name, int usage = kEconomyCodeSystems, const QString& description = QString())
    {
        // RETURNING hands back the new key from the insert itself, so no second query by name is
        // needed.
        const int termId =
            SqlQuery(m_world.Db(),
                     QStringLiteral("INSERT INTO terms (term_name, description) VALUES (:name, :description) RETURNING term_id"))
                .Bind(QStringLiteral("name"), name)
                .Bind(QStringLiteral("description"), description)
                .ExecScalar()
                .toInt();
        // Makes the term a member of the lists that have the usage; without such an entry it would
        // be a bare term and not a code system. The term id doubles as sort order, so terms
        // created later in a test sort later in the list.
        SqlQuery(m_world.Db(),
                 QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) SELECT list_id, :term, "
                                ":term FROM term_usage_lists WHERE usage_id = :usage"))
            .Bind(QStringLiteral("term"), termId)
            .Bind(QStringLiteral("usage"), usage)
            .Exec();
        return termId;
    }
    TRemoteFacade Ec() const { return CoEcAdmin::CreateRemote(m_server); }
    // Links the code system with one letter for every kind but the one given.
    void Link(int termId, const QString& cashRegister, const QString& others = QStringLiteral("N"))
    {
        // The letters go in a fixed order: economy unit, owner, cash register, item, payment type,
        // Qor unit, article. Link(id, "M") therefore stores NNMNNNN. The direct calls of
        // AddEcModuleCodeSystem further down count positions the same way.
        Ec().Call(m_ticket, codes::AddEcModuleCodeSystem, m_module, termId, others, others, cashRegister, others, others, others,
                  others);
    }
    // Runs the call and turns a server refusal into its facade code, with 0 for success, so that
    // accepted and refused calls fit in one table of cases. Exceptions other than EOleException
    // pass through and fail the test.
    static int CodeOf(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const EOleException& error) {
            return FacadeErrorCode(error.ErrorCode());
        }
        return 0;
    }
    // Reads straight from the database, past the facade, and returns "name=value" texts sorted by
    // term name. Blanks in a value are kept: " 7 " under "A mandatory" comes out as "A mandatory=
    // 7 ".
    QStringList StoredValues(const QString& table, const QString& keyColumn, int id)
    {
        // Table and key column are spliced in because SQL placeholders can stand for values but
        // not for names; the id is bound.
        SqlQuery query(m_world.Db(), QStringLiteral("SELECT t.term_name, c.code_value FROM %1 c JOIN terms t ON t.term_id = "
                                                    "c.code_sys_id WHERE c.%2 = :id ORDER BY t.term_name")
                                         .arg(table, keyColumn));
        query.Bind(QStringLiteral("id"), id);
        query.Exec();
        QStringList values;
        while (query.Next())
            values.append(query.Value(0).toString() + QLatin1Char('=') + query.Value(1).toString());
        return values;
    }
    // Joins the seven letters in the same order as the facade's arguments, so position 3 is the
    // cash register and position 7 the article. With the link gone there is no row and the text is
    // empty, which the tests use to prove a removal.
    QString Letters(int termId)
    {
        // Stored binds its argument as text, so the term id is sent as a string and cast back to a
        // number for the comparison.
        return Stored(QStringLiteral("SELECT ec_unit_code || ec_owner_code || ec_cash_reg_code || ec_item_code || "
                                     "ec_payment_type_code || ec_qor_unit_code || ec_article_code FROM "
                                     "ec_module_code_systems WHERE term_id = CAST(:name AS INTEGER)"),
                      QString::number(termId))
            .toString();
    }
    // Lists the rows in the data set's own order as "name=value", with a star after the name of a
    // mandatory one: "HSA*=" is mandatory and still empty. It moves the cursor to the end, so a
    // caller that then reads a field must position the data set first.
    static QStringList ShownRows(DataSet& shown)
    {
        QStringList rows;
        for (shown.First(); !shown.Eof(); shown.Next())
            rows.append(shown.FieldByName(kTermName).AsString() + (shown.FieldByName(kMandatory).AsBoolean() ? "*" : "") +
                        QLatin1Char('=') + shown.FieldByName(kCodeValue).AsString());
        return rows;
    }
    // Leaves the cursor on the edited row. A failed ASSERT here returns from this helper but not
    // from the calling test, which goes on with the value unset.
    static void SetValue(DataSet& shown, const QString& name, const QString& value)
    {
        ASSERT_TRUE(shown.Locate(kTermName, name)) << name.toStdString();
        shown.Edit();
        shown.FieldByName(kCodeValue).SetAsString(value);
        shown.Post();
    }
    template <typename Node>
    Node& ModuleChild(const QString& caption)
    {
        return Child<Node>(Module(), caption);
    }

    // Session ticket that goes first in the facade calls and identifies the logged-in session to
    // the server.
    QString m_ticket;
    QString m_server;
    int m_module = 0;
    // Id of "Kassa 1", which has no stored code values when a test starts because SetUp emptied
    // ec_cash_register_codes.
    int m_kassa = 0;
};

// Uses the base fixture on purpose: EconomyCodeSystemTest deletes the very links and values that
// are checked here.
TEST_F(EconomyTreeTest, TheDemoApplicationShowsItsCodeSystemAndReimbursementRegisters)
{
    // The node is filled and expanded before its result rows are read; the columns of a row are
    // joined with a bar, so "Blood group|Yes" is a name and its alert.
    const auto rows = [&](const QString& caption) {
        TZVScopeItem& node = Child(Module(), caption);
        node.Populate();
        node.SetExpanded(true);
        return test::ResultRowTexts(node, QStringLiteral("|"));
    };
    EXPECT_EQ(rows(QStringLiteral("Codesystem")), QStringList({"Kombika"}));
    EXPECT_EQ(rows(QStringLiteral("Patient code systems")), QStringList({"Blood group|Yes"}));
    EXPECT_EQ(rows(QStringLiteral("Reimbursement unit price")), QStringList({"Frikort", "Reducerad", "Standard", "Utomläns"}));
    EXPECT_EQ(rows(QStringLiteral("Fee calculation")), QStringList({"Avgiftstak", "Full avgift", "Halv avgift", "Rabatt"}));
    EXPECT_EQ(rows(QStringLiteral("Summation types")), QStringList({"Alla kassor", "Månadsavslut", "Per kassa"}));
    EXPECT_EQ(ChildTexts(Child(Module(), QStringLiteral("Application profiles"))),
              QStringList({"Barn och unga", "Pensionärer", "Standard"}));

    // The demo cash register carries its value in it.
    TEcCodeValueData data;
    // Looked up by hand, as m_kassa and Id belong to the derived fixture.
    const int kassa =
        Stored(QStringLiteral("SELECT ec_cash_reg_id FROM ec_cash_registers WHERE name = :name"), "Kassa 1").toInt();
    ASSERT_TRUE(LoadEcCodeValues(data, EcCodeObjectKind::eokCashRegister, Module().GetServerName(), Module().GetSessionTicket(),
                                 kassa, Module().EcModuleID()));
    data.shown.First();
    EXPECT_EQ(data.shown.FieldByName(kCodeValue).AsString(), "NORRBY01");
    EXPECT_FALSE(data.shown.FieldByName(kMandatory).AsBoolean());
}

TEST_F(EconomyCodeSystemTest, TheServerLinksEconomyCodeSystemsWithValidLettersOnly)
{
    const int ean = AddCodeSystem(QStringLiteral("EAN"));
    const int patientCodes = AddCodeSystem(QStringLiteral("Patient kind"), kPatientCodeSystems);
    // The cases run in order against the same link. The two accepted ones come first, so the link
    // already holds M when the refused calls are tried.
    struct Case {
        const char* what;
        int module;
        int term;
        QString letter;
        int code;
    } cases[] = {
        {"an empty letter", m_module, ean, QString(), 0},
        {"a mandatory link", m_module, ean, QStringLiteral("M"), 0},
        {"a letter of no kind", m_module, ean, QStringLiteral("X"), codes::kUsageLetterCode},
        {"two letters", m_module, ean, QStringLiteral("OM"), codes::kUsageLetterCode},
        {"a patient code system", m_module, patientCodes, QStringLiteral("O"), codes::kNotACodeSystemCode},
        {"no such module", 999999, ean, QStringLiteral("O"), EcAdminFacade::kEcRecordNotFoundCode},
    };
    // Six kinds get O and the tested letter goes in the cash register's place, so a refusal can
    // come from that letter, the term or the module alone.
    for (const Case& c : cases)
        EXPECT_EQ(CodeOf([&] {
                      const QString o = QStringLiteral("O");
                      Ec().Call(m_ticket, codes::AddEcModuleCodeSystem, c.module, c.term, o, o, c.letter, o, o, o, o);
                  }),
                  c.code)
            << c.what;
    // Also shows that the refused X and OM changed nothing, since they were sent after the M that
    // is still stored.
    EXPECT_EQ(Letters(ean), "OOMOOOO") << "linking again replaced the letters";
    const FacadeDataSet linked = Ec().Call(m_ticket, codes::GetEcModuleCodeSystems, m_module);
    // Two accepted calls for the same term give one record, so linking again updates the link and
    // does not add a second.
    ASSERT_EQ(linked->RecordCount(), 1);
    EXPECT_EQ(linked->FieldByName(kTermName).AsString(), "EAN");
    EXPECT_EQ(linked->FieldByName(kEcCashRegCode).AsString(), "M");

    // A value is only kept in an economy code system.
    const FacadeDataSet values = Ec().Call(m_ticket, codes::GetCashRegisterCodeValues, m_kassa);
    values->Append();
    values->FieldByName(QStringLiteral("EcCashRegID")).SetAsInteger(m_kassa);
    values->FieldByName(kCodeSysID).SetAsInteger(patientCodes);
    values->FieldByName(kCodeValue).SetAsString(QStringLiteral("1"));
    values->Post();
    EXPECT_EQ(CodeOf([&] { Ec().Call(m_ticket, codes::SaveCashRegisterCodeValues, FacadeDelta(*values)); }),
              codes::kNotACodeSystemCode);
    // The refusal must also leave nothing behind in the table, which the error code alone would
    // not show.
    EXPECT_TRUE(StoredValues(QStringLiteral("ec_cash_register_codes"), QStringLiteral("ec_cash_reg_id"), m_kassa).isEmpty());

    Ec().Call(m_ticket, codes::RemoveEcModuleCodeSystem, m_module, ean);
    EXPECT_TRUE(Ec().Call(m_ticket, codes::GetEcModuleCodeSystems, m_module)->IsEmpty());
}

TEST_F(EconomyCodeSystemTest, TheShownCodeSystemsFollowTheLettersAndTheSaveMergesThem)
{
    // The names are chosen so that alphabetical order differs from the expected one: "B voluntary"
    // has a stored value and must come before "A mandatory", which has none.
    const int mandatory = AddCodeSystem(QStringLiteral("A mandatory"), kEconomyCodeSystems, QStringLiteral("Must have"));
    const int voluntary = AddCodeSystem(QStringLiteral("B voluntary"));
    const int unlinked = AddCodeSystem(QStringLiteral("C unlinked"));
    const int blankLetter = AddCodeSystem(QStringLiteral("D blank letter"));
    Link(mandatory, QStringLiteral("M"));
    // The other kinds get a different letter than the cash register, here M against O and below O
    // against N. Reading the wrong kind's column would star B or make C appear.
    Link(voluntary, QStringLiteral("O"), QStringLiteral("M"));
    Link(unlinked, QStringLiteral("N"), QStringLiteral("O"));
    Link(blankLetter, QString());
    {
        // Values stored before in B and in C, which the cash register no longer uses.
        TEcCodeValueData data;
        // This first load is used for its objectValues, the rows stored for the register, and not
        // for the shown rows that the panel would edit.
        ASSERT_TRUE(LoadEcCodeValues(data, EcCodeObjectKind::eokCashRegister, m_server, m_ticket, m_kassa, m_module));
        // Appending to objectValues goes round the shown rows, which is the way to store a value
        // in C although its letter N keeps it out of view.
        for (const int term : {voluntary, unlinked}) {
            data.objectValues->Append();
            data.objectValues->FieldByName(QStringLiteral("EcCashRegID")).SetAsInteger(m_kassa);
            data.objectValues->FieldByName(kCodeSysID).SetAsInteger(term);
            data.objectValues->FieldByName(kCodeValue).SetAsString(QStringLiteral("old"));
            data.objectValues->Post();
        }
        Ec().Call(m_ticket, codes::SaveCashRegisterCodeValues, FacadeDelta(*data.objectValues));
    }
    // A fresh load, so that B and C now count as stored values and not as rows added in memory.
    TEcCodeValueData data;
    ASSERT_TRUE(LoadEcCodeValues(data, EcCodeObjectKind::eokCashRegister, m_server, m_ticket, m_kassa, m_module));
    EXPECT_EQ(ShownRows(data.shown), QStringList({"B voluntary=old", "A mandatory*="}))
        << "stored values first, then the other linked code systems; N and empty letters are not shown";
    // ShownRows left the cursor at the end, and "A mandatory" is the last row of the expected
    // order.
    data.shown.Last();
    EXPECT_EQ(data.shown.FieldByName(kDescription).AsString(), "Must have");

    struct Attempt {
        QString value;
        bool accepted;
    };
    // A value of blanks alone counts as missing, while " 7 " passes because something remains
    // besides the blanks.
    for (const Attempt& attempt :
         {Attempt{QString(), false}, Attempt{QStringLiteral("   "), false}, Attempt{QStringLiteral(" 7 "), true}}) {
        SetValue(data.shown, QStringLiteral("A mandatory"), attempt.value);
        // Queued before the check, which opens the message box itself; the accepted value gets no
        // answer since no message is expected.
        if (!attempt.accepted)
            m_dialogs.AnswerMessage(mrOk);
        EXPECT_EQ(CheckMandatoryEcCodes(data.shown), attempt.accepted) << attempt.value.toStdString();
        if (!attempt.accepted) {
            EXPECT_EQ(data.shown.FieldByName(kTermName).AsString(), "A mandatory") << "the refused row is current";
        }
    }
    // Two messages for three attempts: the accepted value raised none.
    EXPECT_EQ(m_dialogs.Texts(), QStringList({"Mandatory code not entered!", "Mandatory code not entered!"}));

    SetValue(data.shown, QStringLiteral("B voluntary"), QStringLiteral("  "));
    // The merge covers three cases at once. A had no stored row and gets " 7 " inserted, B had
    // "old" and is now blank so its row goes, and C was stored but is not among the shown rows so
    // its row goes too.
    SaveEcCodeValues(data, EcCodeObjectKind::eokCashRegister, m_server, m_ticket, m_kassa, QStringLiteral("EcCashRegID"));
    EXPECT_EQ(StoredValues(QStringLiteral("ec_cash_register_codes"), QStringLiteral("ec_cash_reg_id"), m_kassa),
              QStringList({"A mandatory= 7 "}))
        << "a blanked value and a value in a code system no longer shown are deleted; a value is kept as typed";
}

// An object id of 0 stands for one not stored yet. Its values can be loaded and edited before an
// id exists, and the real id is handed over at the save.
TEST_F(EconomyCodeSystemTest, ANewObjectShowsEveryLinkedCodeSystemAndStoresBlanksUnderItsModule)
{
    TEcCodeValueData none;
    // With no linked code system the load returns false, the panel's memo is disabled and the
    // mandatory check passes, so an application without code systems does not block its dialogs.
    EXPECT_FALSE(LoadEcCodeValues(none, EcCodeObjectKind::eokOwner, m_server, m_ticket, 0, m_module));
    TEcCodeValuePanel emptyPanel(none.shown, QStringLiteral("Code/Contents:"), nullptr);
    EXPECT_FALSE(emptyPanel.DBMemoCode->isEnabled());
    EXPECT_TRUE(CheckMandatoryEcCodes(none.shown));

    const int hsa = AddCodeSystem(QStringLiteral("HSA"));
    const int other = AddCodeSystem(QStringLiteral("Other"));
    // The second letter is the owner's: HSA is mandatory for care providers, and the next call
    // makes Other voluntary for them. All other kinds get N.
    Ec().Call(m_ticket, codes::AddEcModuleCodeSystem, m_module, hsa, QStringLiteral("N"), QStringLiteral("M"),
              QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"));
    Ec().Call(m_ticket, codes::AddEcModuleCodeSystem, m_module, other, QStringLiteral("N"), QStringLiteral("O"),
              QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"));
    TEcCodeValueData data;
    ASSERT_TRUE(LoadEcCodeValues(data, EcCodeObjectKind::eokOwner, m_server, m_ticket, 0, m_module));
    EXPECT_EQ(ShownRows(data.shown), QStringList({"HSA*=", "Other="}));

    // The panel edits the current row's value and shows its description.
    TEcCodeValuePanel panel(data.shown, QStringLiteral("Code/Contents:"), nullptr);
    EXPECT_TRUE(panel.DBMemoCode->isEnabled());
    ASSERT_EQ(panel.GridCodeSys->rowCount(), 2);
    // Column 1 holds the mandatory mark as a check box, column 0 the name.
    EXPECT_EQ(panel.GridCodeSys->item(0, 1)->checkState(), Qt::Checked);
    // Moving the current cell switches the row that the memo edits. "SE123" has to stay with row 0
    // when row 1 becomes current, and the memo has to show row 1's own empty value.
    panel.GridCodeSys->setCurrentCell(0, 0);
    panel.DBMemoCode->setPlainText(QStringLiteral("SE123"));
    panel.GridCodeSys->setCurrentCell(1, 0);
    EXPECT_TRUE(panel.DBMemoCode->toPlainText().isEmpty());
    // No row change follows this text, so the save below also shows that the last typed value
    // reaches the data set without one.
    panel.DBMemoCode->setPlainText(QStringLiteral(" "));

    const int userId = Id(QStringLiteral("SELECT user_id FROM users WHERE login_name = :name"), "anna");
    ASSERT_GT(userId, 0);
    // The load used id 0, so the new rows get their owner here, through the id and the name of the
    // key field.
    SaveEcCodeValues(data, EcCodeObjectKind::eokOwner, m_server, m_ticket, userId, QStringLiteral("UserID"));
    EXPECT_EQ(StoredValues(QStringLiteral("ec_owner_codes"), QStringLiteral("user_id"), userId),
              QStringList({"HSA=SE123", "Other= "}))
        << "a value of blanks for a code system without one is stored";
    // Both rows must carry the module, because owner values are kept per user and module. The id
    // again travels as text in :name.
    EXPECT_EQ(Stored(QStringLiteral("SELECT COUNT(*) FROM ec_owner_codes WHERE ec_module_id = CAST(:name AS INTEGER)"),
                     QString::number(m_module))
                  .toInt(),
              2);
    TEcCodeValueData otherModule;
    // The return value is of no interest, since that module has no links made here; what counts is
    // that anna's two stored values are not found under another module.
    LoadEcCodeValues(otherModule, EcCodeObjectKind::eokOwner, m_server, m_ticket, userId, m_module + 1000);
    EXPECT_TRUE(otherModule.objectValues->IsEmpty()) << "a care provider's values are per module";
}

// Letters that match no choice in a combo box must survive a round trip through the dialog, so
// opening and saving it does not rewrite data that it cannot show.
TEST_F(EconomyCodeSystemTest, TheConnectionDialogKeepsALetterItDoesNotKnow)
{
    TZVEditCodeSysStatus dialog;
    // The order of this struct is not that of the facade call: the Qor unit's letter, here "?", is
    // fifth and not sixth.
    TEcCodeSysLetters letters{QString(),           QStringLiteral("N"), QStringLiteral("O"), QStringLiteral("M"),
                              QStringLiteral("?"), QStringLiteral("O"), QStringLiteral("N")};
    dialog.LoadLetters(letters);
    // An empty letter matches no choice, so nothing is selected. StoreLetters leaves the letter of
    // such a box as it was.
    EXPECT_EQ(dialog.ComboBoxEcUnit->currentIndex(), -1);
    EXPECT_EQ(dialog.ComboBoxCashReg->currentText(), "Voluntary connection");
    EXPECT_EQ(dialog.ComboBoxEcItem->currentText(), "Mandatory connection");
    // Index 2 is the mandatory choice, stored as M; the picker test below uses index 1 for the
    // voluntary choice, stored as O.
    dialog.ComboBoxEcPaymentType->setCurrentIndex(2);
    dialog.StoreLetters(letters);
    EXPECT_EQ(letters.ecUnit, "");
    EXPECT_EQ(letters.qorUnit, "?");
    EXPECT_EQ(letters.paymentType, "M");
    EXPECT_EQ(letters.cashRegister, "O");
}

TEST_F(EconomyCodeSystemTest, CodeSystemsAreLinkedFromThePickerAndTheirLettersEdited)
{
    EXPECT_EQ(ChildTexts(Module()).mid(0, 5),
              QStringList({kUnitCaption, "Cashregister", "Codesystem", "Patient code systems", "Itemtypes and items"}));
    const int ean = AddCodeSystem(QStringLiteral("EAN"));
    const int hsa = AddCodeSystem(QStringLiteral("HSA"));
    // HSA starts as NNMNNNN, which the edit further down changes in its last letter.
    Link(hsa, QStringLiteral("M"));
    auto& node = ModuleChild<TEcCodeSysRootItem>(QStringLiteral("Codesystem"));
    node.Populate();
    node.SetExpanded(true);

    // HSA is not offered again; cancelling the usage dialog of EAN still links it with N for every
    // kind.
    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& picker) {
        EXPECT_EQ(picker.windowTitle(), "Add codesystem");
        EXPECT_TRUE(picker.SrcList().findItems(QStringLiteral("HSA"), Qt::MatchExactly).isEmpty());
        const QList<QListWidgetItem*> ean = picker.SrcList().findItems(QStringLiteral("EAN"), Qt::MatchExactly);
        // Rejecting closes the picker, so the modal call can return after the failure has been
        // recorded.
        if (ean.size() != 1) {
            ADD_FAILURE() << "EAN is not offered once";
            return picker.reject();
        }
        ean.front()->setSelected(true);
        picker.accept();
        // The usage dialog opens after the picker has closed, so its handler is registered here,
        // while the picker's is still running.
        test::OnNextModal<TZVEditCodeSysStatus>([](TZVEditCodeSysStatus& status) {
            EXPECT_EQ(status.windowTitle(), "Codesystem - EAN");
            // A choice is made and then cancelled: the link must show N for the cash register and
            // not the M picked here.
            status.ComboBoxCashReg->setCurrentIndex(2);
            status.reject();
        });
    });
    TriggerNew(node);
    EXPECT_EQ(Letters(ean), "NNNNNNN");
    EXPECT_EQ(test::ResultRowTexts(node, QStringLiteral("|")), QStringList({"EAN", "HSA"}));

    // Cancel leaves the letters; OK stores the changed ones.
    for (const bool ok : {false, true}) {
        test::OnNextModal<TZVEditCodeSysStatus>([ok](TZVEditCodeSysStatus& status) {
            EXPECT_EQ(status.ComboBoxCashReg->currentText(), "Mandatory connection");
            // Index 1 on the article is the voluntary choice and changes the seventh letter:
            // NNMNNNN becomes NNMNNNO after OK.
            status.ComboBoxEcArticle->setCurrentIndex(1);
            ok ? status.accept() : status.reject();
        });
        // Row 1 is HSA, as the rows are sorted by name after EAN.
        node.OnResultProperties(node.ResultItems().At(1));
        EXPECT_EQ(Letters(hsa), ok ? "NNMNNNO" : "NNMNNNN") << ok;
    }

    // A link removed meanwhile is reported; a delete asks nothing.
    Ec().Call(m_ticket, codes::RemoveEcModuleCodeSystem, m_module, ean);
    m_dialogs.AnswerMessage(mrOk);
    node.OnResultProperties(node.ResultItems().At(0));
    EXPECT_EQ(m_dialogs.Texts(), QStringList({"Error! Codesys not found."}));
    node.Refresh();
    EXPECT_EQ(test::ResultRowTexts(node, QStringLiteral("|")), QStringList({"HSA"}));
    node.OnResultDelete(node.ResultItems().At(0));
    EXPECT_EQ(node.ResultItems().Count(), 0);
    EXPECT_TRUE(Letters(hsa).isEmpty());
    // The one message is the report of the missing link; a question from the delete would have
    // made it two.
    EXPECT_EQ(m_dialogs.Calls().size(), 1u);
}

TEST_F(EconomyCodeSystemTest, PatientCodeSystemsAreAddedWithoutAlertAndTheirAlertEdited)
{
    AddCodeSystem(QStringLiteral("Personnummer"), kPatientCodeSystems);
    AddCodeSystem(QStringLiteral("Reservnummer"), kPatientCodeSystems);
    // Gets the default economy usage and must therefore not be among the offers counted below.
    AddCodeSystem(QStringLiteral("Not for patients"));
    auto& node = ModuleChild<TEcPatCodeSysRootItem>(QStringLiteral("Patient code systems"));
    node.Populate();
    node.SetExpanded(true);
    // Picks the first code system offered. The count drops from 2 to 1 between the calls because
    // one already linked is not offered again.
    const auto add = [&](int expectedOffers) {
        test::OnNextModal<TZVAddItemList>([expectedOffers](TZVAddItemList& picker) {
            ASSERT_EQ(picker.SrcList().count(), expectedOffers);
            picker.SrcList().item(0)->setSelected(true);
            picker.accept();
        });
        TriggerNew(node);
    };
    add(2);
    add(1);
    EXPECT_EQ(test::ResultRowTexts(node, QStringLiteral("|")), QStringList({"Personnummer|No", "Reservnummer|No"}));

    test::OnNextModal<TFormEditEcPatCodeSys>([](TFormEditEcPatCodeSys& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Reservnummer");
        EXPECT_FALSE(dialog.CheckBoxAlert->isChecked());
        dialog.CheckBoxAlert->setChecked(true);
        dialog.accept();
    });
    // Row 1 is Reservnummer, so the alert of Personnummer has to stay at No.
    node.OnResultProperties(node.ResultItems().At(1));
    EXPECT_EQ(test::ResultRowTexts(node, QStringLiteral("|")), QStringList({"Personnummer|No", "Reservnummer|Yes"}));

    node.OnResultDelete(node.ResultItems().At(0));
    EXPECT_EQ(test::ResultRowTexts(node, QStringLiteral("|")), QStringList({"Reservnummer|Yes"}));
    // Neither the adding, the edit nor the delete may have opened a message box.
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(EconomyCodeSystemTest, MainItemsFollowTheUnitsFilterValueAndGetTheirOneItemArticle)
{
    TZVScopeItem& unit = Child(Units(), QStringLiteral("Mottagning Norrby"));
    auto& mainItems = Child<TEcItemByEcUnitFilterRootItem>(unit, QStringLiteral("Main items"));
    mainItems.Populate();
    EXPECT_EQ(mainItems.ScopeItems().Count(), 0) << "a unit without filter value lists nothing";
    EXPECT_EQ(mainItems.ResultItems().Count(), 0);
    EXPECT_EQ(RightAlignedCaptions(mainItems), QStringList({"Reimbursement", "Units"}));

    // The filter value as stored, blanks and all, selects the items.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE ec_units SET ext_filter_value = ' F1' WHERE name = 'Mottagning Norrby'"))
        .Exec();
    const int typeId = AddItemType(QStringLiteral("Main visits"), QVariant(), true);
    // " F1" equals the unit's value, "F1" lacks its leading blank, and the third matches but is
    // inactive. So Matching is listed, Trimmed is left out and Old goes under "Inactive items".
    for (const auto& [name, filter, active] :
         {std::tuple{"Matching", " F1", true}, {"Trimmed", "F1", true}, {"Old", " F1", false}}) {
        // The external code is stored with blanks around it and must appear as X1 in the list,
        // although the filter value is compared with its blank.
        SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO ec_items (ec_module_id, ec_item_type_id, name, ext_filter_value, "
                                              "external_code, active) VALUES (:module, :type, :name, :filter, ' X1 ', :active)"))
            .Bind(QStringLiteral("module"), m_module)
            .Bind(QStringLiteral("type"), typeId)
            .Bind(QStringLiteral("name"), QString::fromLatin1(name))
            .Bind(QStringLiteral("filter"), QString::fromLatin1(filter))
            .Bind(QStringLiteral("active"), active)
            .Exec();
    }
    MakeSwePrivateWithMainType(typeId);
    // The nodes are looked up again after the refresh of the root; the references taken before it
    // are not used any more, as the refresh may replace the nodes.
    Root().Refresh();
    TZVScopeItem& unitAgain = Child(Units(), QStringLiteral("Mottagning Norrby"));
    auto& listed = Child<TEcItemByEcUnitFilterRootItem>(unitAgain, QStringLiteral("Main items"));
    EXPECT_EQ(ChildTexts(listed), QStringList({"Inactive items"}));
    EXPECT_EQ(test::ResultRowTexts(listed, QStringLiteral("|")), QStringList({"X1|Matching|" + EcCurrencyText(0) + "|1|Yes|0"}));
    auto& inactive = Child<TInactiveEcItemByEcUnitFilterRootItem>(listed, QStringLiteral("Inactive items"));
    inactive.Populate();
    ASSERT_EQ(inactive.ResultItems().Count(), 1);
    // The row's own text is its first column, the external code, so sub item 0 is the name.
    EXPECT_EQ(inactive.ResultItems().At(0).SubItems().value(0), "Old");

    // A new main item gets the unit's filter value and its one-item article.
    test::OnNextModal<TZVEditEcItem>([](TZVEditEcItem& dialog) {
        EXPECT_EQ(dialog.ComboBoxItemType->currentText(), "Main visits");
        // The dialog shows the unit's " F1" without its blank.
        EXPECT_EQ(dialog.MaskEditExtFilterValue->text(), "F1");
        dialog.DBEditItem->setText(QStringLiteral("New main"));
        dialog.MaskEditExtCode->setText(QStringLiteral("M77"));
        dialog.accept();
    });
    TriggerNew(listed);
    // Gives the code and the active flag of the article that contains the item, so "M77/1" is an
    // active article with the item's external code.
    const QString articleOf = QStringLiteral(
        "SELECT a.code || '/' || CAST(a.active AS INTEGER) FROM ec_articles a JOIN ec_article_items l ON "
        "l.ec_article_id = a.ec_article_id JOIN ec_items i ON i.ec_item_id = l.ec_item_id WHERE i.name = :name");
    EXPECT_EQ(Stored(articleOf, "New main").toString(), "M77/1");

    // Editing an item into inactive inactivates its articles.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE ec_items SET ext_filter_value = ' F1' WHERE name = 'New main'")).Exec();
    listed.Refresh();
    ASSERT_EQ(listed.ResultItems().Count(), 2);
    test::OnNextModal<TZVEditEcItem>([](TZVEditEcItem& dialog) {
        dialog.DBCheckBoxActive->setChecked(false);
        dialog.accept();
    });
    // Row 1 is New main, after Matching. The article keeps its code and just its flag changes,
    // from M77/1 to M77/0.
    listed.OnResultProperties(listed.ResultItems().At(1));
    EXPECT_EQ(Stored(articleOf, "New main").toString(), "M77/0");
}

// A plain TEST on a bare grid, as neither a database nor a session is involved in the column
// widths.
TEST(EconomyCodeSystemGridTest, TheMandatoryColumnStaysInViewOfANarrowGrid)
{
    QTableWidget grid(1, 2);
    grid.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Mand.")});
    grid.setItem(0, 0, new QTableWidgetItem(QStringLiteral("Kombika")));
    // Called before the grid gets its size, so the columns must follow a later resize and not be
    // computed once.
    FitCodeSystemColumns(grid);
    grid.resize(255, 150);
    grid.show();
    // The layout and the scroll bar's range are settled by events that follow the show; without
    // handling them the widths could be read too early.
    QCoreApplication::processEvents();
    // A maximum of 0 means that there is nothing to scroll to.
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0) << "both columns in view without scrolling";
    EXPECT_GE(grid.columnWidth(1), grid.horizontalHeader()->sectionSizeHint(1)) << "the caption is whole";
    EXPECT_GT(grid.columnWidth(0), grid.columnWidth(1)) << "the name takes the rest";
}

TEST_F(EconomyCodeSystemTest, ThePaymentItemAndItemDialogsRefuseAMissingMandatoryCode)
{
    const int giro = AddCodeSystem(QStringLiteral("Giro"), kEconomyCodeSystems, QStringLiteral("Account number"));
    // The fourth letter makes Giro voluntary for items and the fifth makes it mandatory for
    // payment types.
    Ec().Call(m_ticket, codes::AddEcModuleCodeSystem, m_module, giro, QStringLiteral("N"), QStringLiteral("N"),
              QStringLiteral("N"), QStringLiteral("O"), QStringLiteral("M"), QStringLiteral("N"), QStringLiteral("N"));
    const int paymentId = Id(QStringLiteral("SELECT ec_payment_type_id FROM ec_payment_types WHERE name = :name"), "Kort");
    m_dialogs.AnswerMessage(mrOk);
    test::OnNextModal<TZVEditPaymenyType>([](TZVEditPaymenyType& dialog) {
        ASSERT_NE(dialog.CodeValues, nullptr);
        EXPECT_TRUE(dialog.CodeValues->DBMemoCode->isEnabled());
        EXPECT_EQ(dialog.CodeValues->LabelDescription->text(), "Account number");
        // The first accept is tried with the value empty. It uses up the queued answer and must
        // leave the dialog open, so the second accept, with a value, can close it.
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible()) << "refused while Giro is empty";
        dialog.CodeValues->DBMemoCode->setPlainText(QStringLiteral("123-4567"));
        dialog.accept();
    });
    // The edit function takes the id by reference, so it gets a copy and paymentId stays available
    // for the checks.
    int id = paymentId;
    ASSERT_TRUE(EditEcPaymentType(id, m_ticket, m_server, false, m_module));
    EXPECT_EQ(m_dialogs.Texts(), QStringList({"Mandatory code not entered!"}));
    EXPECT_EQ(StoredValues(QStringLiteral("ec_payment_type_codes"), QStringLiteral("ec_payment_type_id"), paymentId),
              QStringList({"Giro=123-4567"}));

    // An item shows its type's code systems that the application links to items.
    const int typeId = Id(QStringLiteral("SELECT ec_item_type_id FROM ec_item_types WHERE name = :name"), "Besök");
    const int unlinked = AddCodeSystem(QStringLiteral("Unlinked"));
    // The last argument marks the code as mandatory for the item type. The application's letter
    // for items is just O, so the refusal in the item dialog comes from this mark.
    Ec().Call(m_ticket, codes::AddEcItemTypeCodeSystem, typeId, giro, true);
    // Linked to the type but not to the application, so the item dialog must show one row and not
    // two.
    Ec().Call(m_ticket, codes::AddEcItemTypeCodeSystem, typeId, unlinked, true);
    m_dialogs.AnswerMessage(mrOk);
    test::OnNextModal<TZVEditEcItem>([](TZVEditEcItem& dialog) {
        ASSERT_EQ(dialog.CodeValues->GridCodeSys->rowCount(), 1);
        EXPECT_EQ(dialog.CodeValues->GridCodeSys->item(0, 0)->text(), "Giro");
        dialog.DBEditItem->setText(QStringLiteral("Coded visit"));
        dialog.accept();
        dialog.CodeValues->DBMemoCode->setPlainText(QStringLiteral("G1"));
        dialog.accept();
    });
    // Starts at 0 for a new item and receives the new id, under which the stored code is then
    // looked up.
    int itemId = 0;
    int activeChange = 0;
    ASSERT_TRUE(EditEcItem(itemId, m_ticket, m_server, true, m_module, activeChange, Module().Settings(), typeId, QString()));
    EXPECT_EQ(StoredValues(QStringLiteral("ec_item_codes"), QStringLiteral("ec_item_id"), itemId), QStringList({"Giro=G1"}));
    // The texts add up over the whole test: one refusal in the payment dialog and one in the item
    // dialog.
    EXPECT_EQ(m_dialogs.Texts().size(), 2);
}

TEST_F(EconomyCodeSystemTest, ATiedCareUnitIsLinkedOnlyAfterItsMandatoryCodeIsEntered)
{
    const int kombika = AddCodeSystem(QStringLiteral("Kombika"));
    // The sixth letter, for Qor units, is the mandatory one.
    Ec().Call(m_ticket, codes::AddEcModuleCodeSystem, m_module, kombika, QStringLiteral("N"), QStringLiteral("N"),
              QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("M"), QStringLiteral("N"));
    TZVScopeItem& unit = Child(Units(), QStringLiteral("Mottagning Norrby"));
    auto& tied = Child<TEcUnitLinkRootItem>(unit, QStringLiteral("Tied Qor units"));
    tied.Populate();
    tied.SetExpanded(true);
    const int before = tied.ResultItems().Count();
    QString added;
    // Picks the first unit offered, notes its name and hands the code dialog that follows to the
    // given handler. That handler is registered while the picker's is running, since the code
    // dialog opens after the picker closes.
    const auto addFirstOffered = [&](const std::function<void(TZVEditEcMemberCode&)>& codes) {
        test::OnNextModal<TZVAddItems>([&added, codes](TZVAddItems& picker) {
            ASSERT_GT(picker.SrcList().count(), 0);
            picker.SrcList().item(0)->setSelected(true);
            added = picker.SrcList().item(0)->text();
            picker.accept();
            test::OnNextModal<TZVEditEcMemberCode>(codes);
        });
        TriggerNew(tied);
    };
    // Cancelling leaves the unit untied, so the second call can add one with a count that still
    // starts from before.
    addFirstOffered([](TZVEditEcMemberCode& dialog) { dialog.reject(); });
    EXPECT_EQ(tied.ResultItems().Count(), before) << "a cancelled code dialog skips the unit";

    m_dialogs.AnswerMessage(mrOk);
    // The name is captured by reference because it is filled in when the picker runs, after this
    // lambda has been created.
    addFirstOffered([&added](TZVEditEcMemberCode& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Qor Unit - code system");
        EXPECT_EQ(dialog.LabelMemberName->text(), added);
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        dialog.CodeValues->DBMemoCode->setPlainText(QStringLiteral("K-17"));
        dialog.accept();
    });
    ASSERT_EQ(tied.ResultItems().Count(), before + 1);
    EXPECT_EQ(m_dialogs.Texts(), QStringList({"Mandatory code not entered!"}));
    const int unitId = Id(QStringLiteral("SELECT unit_id FROM units WHERE name = :name"), added);
    EXPECT_EQ(StoredValues(QStringLiteral("ec_qor_unit_codes"), QStringLiteral("unit_id"), unitId),
              QStringList({"Kombika=K-17"}));

    // The row's properties show the stored value.
    TResultItem* row = nullptr;
    // The row is searched by its text, so the test does not depend on where the new unit is sorted
    // in.
    for (int i = 0; i < tied.ResultItems().Count(); ++i) {
        if (tied.ResultItems().At(i).Text() == added)
            row = &tied.ResultItems().At(i);
    }
    ASSERT_NE(row, nullptr);
    test::OnNextModal<TZVEditEcMemberCode>([](TZVEditEcMemberCode& dialog) {
        EXPECT_EQ(dialog.CodeValues->DBMemoCode->toPlainText(), "K-17");
        dialog.reject();
    });
    tied.OnResultProperties(*row);
}

TEST_F(EconomyCodeSystemTest, ANewCashRegisterAndUnitStoreTheirCodesUnderTheirNewIds)
{
    const int org = AddCodeSystem(QStringLiteral("Org no"));
    // One code system is mandatory for both economy units, the first letter, and cash registers,
    // the third.
    Ec().Call(m_ticket, codes::AddEcModuleCodeSystem, m_module, org, QStringLiteral("M"), QStringLiteral("N"),
              QStringLiteral("M"), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"));
    // Two answers, one for the refused accept in each of the two dialogs.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    test::OnNextModal<TFormEditCashReg>([](TFormEditCashReg& dialog) {
        dialog.EditName->setText(QStringLiteral("Kassa 2"));
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        dialog.CodeValues->DBMemoCode->setPlainText(QStringLiteral("556677"));
        dialog.accept();
    });
    ASSERT_TRUE(EditCashRegister(0, m_ticket, m_server, true, m_module));
    // EditCashRegister is given a literal 0 and hands back no id, so the new register is found by
    // its name; EditEcUnit below returns its id through unitId.
    const int kassa2 = Id(QStringLiteral("SELECT ec_cash_reg_id FROM ec_cash_registers WHERE name = :name"), "Kassa 2");
    EXPECT_EQ(StoredValues(QStringLiteral("ec_cash_register_codes"), QStringLiteral("ec_cash_reg_id"), kassa2),
              QStringList({"Org no=556677"}));

    test::OnNextModal<TZVEditEcUnit>([](TZVEditEcUnit& dialog) {
        dialog.EditName->setText(QStringLiteral("Mottagning Söder"));
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        dialog.CodeValues->DBMemoCode->setPlainText(QStringLiteral("112233"));
        dialog.accept();
    });
    const IXMLEcModuleCommonSettings& settings = Module().Settings();
    int unitId = 0;
    ASSERT_TRUE(EditEcUnit(unitId, m_ticket, m_server, true, m_module, settings));
    EXPECT_EQ(StoredValues(QStringLiteral("ec_unit_codes"), QStringLiteral("ec_unit_id"), unitId),
              QStringList({"Org no=112233"}));
    EXPECT_EQ(m_dialogs.Texts(), QStringList({"Mandatory code not entered!", "Mandatory code not entered!"}));
}

TEST_F(EconomyCodeSystemTest, AnItemTypeTakesTheCodeSystemsLinkedToItemsWithTheirMandatoryMark)
{
    // One code system for each letter of the item kind, the other six being N: Must is mandatory,
    // May voluntary, Never hidden.
    for (const auto& [name, itemLetter] : {std::pair{"Must", "M"}, {"May", "O"}, {"Never", "N"}}) {
        const QString n = QStringLiteral("N");
        Ec().Call(m_ticket, codes::AddEcModuleCodeSystem, m_module, AddCodeSystem(QString::fromLatin1(name)), n, n, n,
                  QString::fromLatin1(itemLetter), n, n, n);
    }
    const int typeId = Id(QStringLiteral("SELECT ec_item_type_id FROM ec_item_types WHERE name = :name"), "Besök");
    // Reads the links back through the facade, with a star for a mandatory one.
    const auto links = [&] {
        QStringList texts;
        const FacadeDataSet rows = Ec().Call(m_ticket, codes::GetEcItemTypeCodeSystems, typeId);
        for (rows->First(); !rows->Eof(); rows->Next())
            texts.append(rows->FieldByName(kTermName).AsString() + (rows->FieldByName(kMandatory).AsBoolean() ? "*" : ""));
        return texts;
    };
    // The result of the edit is not checked here because this helper also serves the cancelled
    // pass; the callers look at the stored links instead.
    const auto edit = [&](const std::function<void(TZVEditItemType&)>& act) {
        test::OnNextModal<TZVEditItemType>(act);
        int id = typeId;
        EditEcItemType(id, m_ticket, m_server, false, m_module, false);
    };
    edit([](TZVEditItemType& dialog) {
        // Registered inside the item type dialog's handler, just before AddCodeSystems opens the
        // picker.
        test::OnNextModal<TZVAddItemList>([](TZVAddItemList& picker) {
            QStringList offered;
            for (int i = 0; i < picker.SrcList().count(); ++i) {
                offered.append(picker.SrcList().item(i)->text());
                picker.SrcList().item(i)->setSelected(true);
            }
            EXPECT_EQ(offered, QStringList({"May", "Must"})) << "N is not offered";
            picker.accept();
        });
        dialog.AddCodeSystems();
        dialog.accept();
    });
    // The mark is taken over from the application's letter: M gives Must a star and O leaves May
    // without one.
    EXPECT_EQ(links(), QStringList({"May", "Must*"}));

    // Cancel keeps the links; a removed one goes with OK.
    for (const bool ok : {false, true}) {
        edit([ok](TZVEditItemType& dialog) {
            if (dialog.GridCodeSys->rowCount() != 2) {
                ADD_FAILURE() << "the stored code systems are not shown";
                return dialog.reject();
            }
            // Row 0 is May by name order, so Must is the one that remains.
            dialog.GridCodeSys->setCurrentCell(0, 0);
            dialog.DeleteCodeSystem();
            ok ? dialog.accept() : dialog.reject();
        });
        EXPECT_EQ(links(), ok ? QStringList({"Must*"}) : QStringList({"May", "Must*"})) << ok;
    }
}

// A stored item type, payment item or article saves what hangs on it first and its own row last:
// when the server refuses a link, the row keeps what it had.
TEST_F(EconomyCodeSystemTest, AStoredRecordWhoseLinksAreRefusedKeepsItsRow)
{
    const QString n = QStringLiteral("N");
    const QString optional = QStringLiteral("O");
    // Giro is voluntary for items and payment types, so no mandatory check can stop a save before
    // it reaches the server.
    Ec().Call(m_ticket, codes::AddEcModuleCodeSystem, m_module, AddCodeSystem(QStringLiteral("Giro")), n, n, n, optional,
              optional, n, n);
    // Makes the database refuse inserts into one table, runs the edit, which must return false,
    // and removes the trigger. The trigger has the same name each time, so it has to be dropped
    // before the next call creates it again.
    const auto refusedInserts = [&](const char* table, const std::function<bool()>& edit) {
        SqlQuery(m_world.Db(), QStringLiteral("CREATE TRIGGER refuse_links BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, "
                                              "'refused'); END")
                                   .arg(QLatin1String(table)))
            .Exec();
        // Answers the message about the failed save, without which the edit could not return.
        m_dialogs.AnswerMessage(mrOk);
        EXPECT_FALSE(edit()) << table;
        SqlQuery(m_world.Db(), QStringLiteral("DROP TRIGGER refuse_links")).Exec();
    };
    const QString typeName = QStringLiteral("SELECT name FROM ec_item_types WHERE ec_item_type_id = CAST(:name AS INTEGER)");
    const int typeId = Id(QStringLiteral("SELECT ec_item_type_id FROM ec_item_types WHERE name = :name"), "Besök");
    refusedInserts("ec_item_type_code_systems", [&] {
        test::OnNextModal<TZVEditItemType>([](TZVEditItemType& dialog) {
            // The rename is what would show in the row if the type were saved before its links.
            dialog.DBEditItemType->setText(QStringLiteral("Besök, renamed"));
            test::OnNextModal<TZVAddItemList>([](TZVAddItemList& picker) {
                picker.SrcList().item(0)->setSelected(true);
                picker.accept();
            });
            dialog.AddCodeSystems();
            dialog.accept();
        });
        int id = typeId;
        return EditEcItemType(id, m_ticket, m_server, false, m_module, false);
    });
    EXPECT_EQ(Stored(typeName, QString::number(typeId)).toString(), "Besök");

    const QString feeArticleOf = QStringLiteral("SELECT ec_article_id FROM ec_payment_types WHERE name = :name");
    // Kept as a QVariant so that the comparison afterwards also works if the payment type has no
    // fee article.
    const QVariant feeArticle = Stored(feeArticleOf, "Kort");
    refusedInserts("ec_payment_type_codes", [&] {
        test::OnNextModal<TZVEditPaymenyType>([](TZVEditPaymenyType& dialog) {
            // Changes a column of the payment type's own row, while the code value goes to the
            // table that refuses inserts.
            dialog.ComboBoxEcArticle->setCurrentIndex(dialog.ComboBoxEcArticle->findText(QStringLiteral("Intyg")));
            dialog.CodeValues->DBMemoCode->setPlainText(QStringLiteral("123-4567"));
            dialog.accept();
        });
        int id = Id(QStringLiteral("SELECT ec_payment_type_id FROM ec_payment_types WHERE name = :name"), "Kort");
        return EditEcPaymentType(id, m_ticket, m_server, false, m_module);
    });
    EXPECT_EQ(Stored(feeArticleOf, "Kort"), feeArticle);

    const int articleId = Id(QStringLiteral("SELECT ec_article_id FROM ec_articles WHERE name = :name"), "Intyg");
    const int otherVisit = Id(QStringLiteral("SELECT MAX(ec_item_id) FROM ec_items WHERE ec_item_type_id = CAST(:name AS "
                                             "INTEGER) AND name <> 'Läkarbesök'"),
                              QString::number(typeId));
    refusedInserts("ec_article_items", [&] {
        test::OnNextModal<TZVEditArticle>([otherVisit](TZVEditArticle& dialog) {
            dialog.DBEditEcArticleName->setText(QStringLiteral("Intyg, renamed"));
            // The item must really be added, as it is the new row in ec_article_items that makes
            // the trigger fire.
            EXPECT_TRUE(dialog.AddItem(otherVisit));
            dialog.accept();
        });
        int id = articleId;
        return EditEcArticle(id, m_ticket, m_server, false, m_module, {});
    });
    EXPECT_EQ(Stored(QStringLiteral("SELECT name FROM ec_articles WHERE ec_article_id = CAST(:name AS INTEGER)"),
                     QString::number(articleId))
                  .toString(),
              "Intyg");
    // One message for each of the three refused saves; the texts are printed when the count
    // differs.
    EXPECT_EQ(m_dialogs.Texts().size(), 3) << m_dialogs.Texts().join(QLatin1Char('|')).toStdString();
}

} // namespace
} // namespace qor
