/*
 * Runs the edit dialogs for cash registers, units, item types and economy applications against the
 * demo server's database. Where a dialog is to open, a test first hands OnNextModal a lambda that
 * will play the user, then calls the edit function, which shows the dialog and runs that lambda.
 * Afterwards the test reads the rows back with SQL, so it checks what was stored and not just what
 * the dialog showed. Message boxes work the same way: their answers are queued in the scripted
 * dialogs before the call, and the texts shown are compared after it. The fixture holds the ids,
 * the server name and the session ticket that the edit functions take.
 */
#include "AdminServerWorld.h"
#include "ComputerModule.h"
#include "EditCashRegister.h"
#include "EditEcModule.h"
#include "EditEcItemType.h"
#include "EditEcUnit.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "XmlDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The dialogs on the demo application "Ekonomi Norrby" (unit word "Mottagning") of the
// logged-in demo server.
class EconomyDialogsTest : public ::testing::Test {
protected:
    // The ids are looked up by name, so the tests do not depend on how the demo rows are numbered.
    // They do depend on these three names: renaming a row in the demo data leaves its id without a
    // match here.
    void SetUp() override
    {
        TZVComputerItem& server = m_world.LoggedInServer();
        m_server = server.GetServerName();
        m_ticket = server.GetSessionTicket();
        m_module = Scalar(QStringLiteral("SELECT ec_module_id FROM ec_modules WHERE name = 'Ekonomi Norrby'")).toInt();
        m_kassa = Scalar(QStringLiteral("SELECT ec_cash_reg_id FROM ec_cash_registers WHERE name = 'Kassa 1'")).toInt();
        m_unit = Scalar(QStringLiteral("SELECT ec_unit_id FROM ec_units WHERE name = 'Mottagning Norrby'")).toInt();
    }

    // The id is optional: a default QVariant is invalid and nothing is bound, which suits
    // statements without a placeholder. An id of 0 is a valid QVariant and is bound like any
    // other.
    QVariant Scalar(const QString& sql, const QVariant& id = {})
    {
        SqlQuery query(m_world.Db(), sql);
        if (id.isValid())
            query.Bind(QStringLiteral("id"), id);
        return query.ExecScalar();
    }
    // Unlike Scalar this binds the id every time, so the statement has to name :id.
    void Exec(const QString& sql, const QVariant& id) { SqlQuery(m_world.Db(), sql).Bind(QStringLiteral("id"), id).Exec(); }
    // The type is a QVariant and not an int so that a caller can pass {} for an item type without
    // one. The key of the new row comes back through RETURNING, which is why an insert is read
    // with ExecScalar.
    int AddItemType(const QString& name, const QVariant& type, bool active)
    {
        return SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO ec_item_types (ec_module_id, name, type, active) VALUES "
                                                     "(:module, :name, :type, :active) RETURNING ec_item_type_id"))
            .Bind(QStringLiteral("module"), m_module)
            .Bind(QStringLiteral("name"), name)
            .Bind(QStringLiteral("type"), type)
            .Bind(QStringLiteral("active"), active)
            .ExecScalar()
            .toInt();
    }
    // Reads the settings from the row on each call instead of keeping a copy, so a test that
    // rewrites ec_modules.settings first passes the changed ones on to the unit dialog.
    IXMLEcModuleCommonSettings DemoSettings()
    {
        return EcModuleSettingsOf(
            Scalar(QStringLiteral("SELECT settings FROM ec_modules WHERE ec_module_id = :id"), m_module).toString());
    }
    // The id goes in and out by reference: for a new unit the key of the saved row is found there
    // afterwards. Callers therefore pass a local copy of m_unit and keep the fixture's value as it
    // was.
    bool EditUnit(int& unitId, bool isNew) { return EditEcUnit(unitId, m_ticket, m_server, isNew, m_module, DemoSettings()); }
    bool EditModule(int& moduleId, bool isNew) { return EditEcModule(moduleId, m_ticket, m_server, isNew); }
    // Gives the same two words whether the driver hands over a bool or a number, so that joined
    // rows can be compared as text.
    static QString Flag(const QVariant& value) { return value.toBool() ? QStringLiteral("true") : QStringLiteral("false"); }
    static QStringList Texts(const QComboBox& choice)
    {
        QStringList texts;
        for (int i = 0; i < choice.count(); ++i)
            texts.append(choice.itemText(i));
        return texts;
    }

    // Declared before the scripted dialogs, so the world is built first and destroyed last.
    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
    QString m_server;
    QString m_ticket;
    int m_module = 0;
    int m_kassa = 0;
    int m_unit = 0;
};

TEST_F(EconomyDialogsTest, TheSeriesOfACashRegisterShareTheirRunningNumbers)
{
    // Invoices and invoice bases both use series 2, and the three counters differ, so a field that
    // shows the wrong series is noticed by its number.
    Exec(QStringLiteral("UPDATE ec_cash_registers SET receipt_serie = 0, invoice_serie = 2, invoice_basis_serie = 2, "
                        "last_number1 = 11, last_number2 = 22, last_number3 = 33 WHERE ec_cash_reg_id = :id"),
         m_kassa);
    // The lambda has to be in place before EditCashRegister is called, since that call comes back
    // only when the dialog has been closed.
    test::OnNextModal<TFormEditCashReg>([](TFormEditCashReg& dialog) {
        // A stored series 0 opens as the first.
        EXPECT_EQ(dialog.ComboBoxCash->currentData().toInt(), 1);
        EXPECT_EQ(dialog.cxDBMaskEditSerie1->text(), "11");
        EXPECT_EQ(dialog.cxDBMaskEditSerie2->text(), "22");
        // The third field follows the series chosen for its kind, not its own position: series 2
        // gives 22, and the 33 of series 3 is not shown yet.
        EXPECT_EQ(dialog.cxDBMaskEditSerie3->text(), "22");
        dialog.cxDBMaskEditSerie3->setText(QStringLiteral("25"));
        // In Qt, setText emits textChanged but not textEdited, which is reserved for typing. The
        // signal is emitted by hand so that the dialog treats the 25 as typed and carries it to
        // the other field.
        emit dialog.cxDBMaskEditSerie3->textEdited(QStringLiteral("25"));
        EXPECT_EQ(dialog.cxDBMaskEditSerie2->text(), "25") << "both kinds show series 2";
        // Index 2 is series 3 and index 1 is series 2. Going there and back shows that the typed
        // 25 belongs to the series: the invoice field reads 25, then 33, then 25 again.
        dialog.ComboBoxInvoice->setCurrentIndex(2);
        EXPECT_EQ(dialog.cxDBMaskEditSerie2->text(), "33");
        dialog.ComboBoxInvoice->setCurrentIndex(1);
        EXPECT_EQ(dialog.cxDBMaskEditSerie2->text(), "25");
        EXPECT_EQ(dialog.ComboBoxprofile->currentIndex(), 0) << "no profile: the empty entry";
        dialog.accept();
    });
    EXPECT_TRUE(EditCashRegister(m_kassa, m_ticket, m_server, false, m_module));
    // The first series, shown in place of the stored 0, is also what OK writes, so the 0 is gone
    // from the row.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT receipt_serie FROM ec_cash_registers WHERE ec_cash_reg_id = :id"), m_kassa).toInt(),
              1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT last_number2 FROM ec_cash_registers WHERE ec_cash_reg_id = :id"), m_kassa).toInt(),
              25);
    // Series 3 was looked at on the way but not edited, so its counter must come out unchanged.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT last_number3 FROM ec_cash_registers WHERE ec_cash_reg_id = :id"), m_kassa).toInt(),
              33);
}

TEST_F(EconomyDialogsTest, TheNumberEditsTakeDigitsOnlyAndCancelSavesNothing)
{
    test::OnNextModal<TFormEditCashReg>([](TFormEditCashReg& dialog) {
        // The first entry names the pair type and the bare braces after it take the same one. The
        // refused texts cover a letter, a sign and an empty field, so a blank number does not pass
        // either.
        for (const auto& [text, accepted] : {std::pair{"123", true}, {"12a", false}, {"-4", false}, {"", false}}) {
            // Qt lets setText put in text that a validator would stop while typing. The field then
            // holds the text, and hasAcceptableInput tells whether it would do.
            dialog.cxDBMaskEditSerie1->setText(QString::fromLatin1(text));
            EXPECT_EQ(dialog.cxDBMaskEditSerie1->hasAcceptableInput(), accepted) << text;
        }
        // The name is changed before the cancel so that a save would show; with an untouched
        // dialog the check below would hold either way.
        dialog.EditName->setText(QStringLiteral("Renamed"));
        dialog.reject();
    });
    EXPECT_FALSE(EditCashRegister(m_kassa, m_ticket, m_server, false, m_module));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT name FROM ec_cash_registers WHERE ec_cash_reg_id = :id"), m_kassa).toString(),
              "Kassa 1");
}

TEST_F(EconomyDialogsTest, TheUnitDialogUsesTheApplicationsWordsAndStoresTheFilterTrimmed)
{
    test::OnNextModal<TZVEditEcUnit>([](TZVEditEcUnit& dialog) {
        // The title joins the application's own unit word with the standard term in brackets.
        EXPECT_EQ(dialog.windowTitle(), "Mottagning (Cash register unit)");
        EXPECT_EQ(dialog.LabelExtFilterValue->text(), "Filter code:");
        EXPECT_EQ(dialog.ComboBoxCategory->currentText(), "Besök");
        // The two choices show a missing value differently: the price level has no current entry
        // at all, index -1, while the category has an empty entry at index 0, which is picked
        // below. Both end up as NULL in the row.
        EXPECT_EQ(dialog.ComboBoxEcPriceLevel->currentIndex(), -1) << "no price: no entry";
        EXPECT_EQ(dialog.MaskEditExtFilterValue->maxLength(), 10);
        // Six characters with the blanks, well within the limit of ten, so the four that are
        // stored result from trimming and not from cutting.
        dialog.MaskEditExtFilterValue->setText(QStringLiteral(" AB12 "));
        dialog.ComboBoxCategory->setCurrentIndex(0);
        dialog.accept();
    });
    int unitId = m_unit;
    EXPECT_TRUE(EditUnit(unitId, false));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ext_filter_value FROM ec_units WHERE ec_unit_id = :id"), m_unit).toString(), "AB12");
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT ec_category_id FROM ec_units WHERE ec_unit_id = :id"), m_unit).isNull())
        << "the empty entry stores none";
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT ec_price_level_id FROM ec_units WHERE ec_unit_id = :id"), m_unit).isNull());
}

TEST_F(EconomyDialogsTest, ANewUnitIsSavedActiveInTheApplication)
{
    test::OnNextModal<TZVEditEcUnit>([](TZVEditEcUnit& dialog) {
        // The box is ticked before the test touches anything, so the stored active flag checked
        // below comes from the dialog's starting state.
        EXPECT_TRUE(dialog.CheckBoxActive->isChecked());
        dialog.EditName->setText(QStringLiteral("Lab"));
        dialog.accept();
    });
    int unitId = 0;
    EXPECT_TRUE(EditUnit(unitId, true));
    // The key must have been written back, and be higher than the demo unit's, before the rows
    // below can be read by it. An ASSERT stops the test here instead of letting three more checks
    // fail for the same reason.
    ASSERT_GT(unitId, m_unit);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ec_module_id FROM ec_units WHERE ec_unit_id = :id"), unitId).toInt(), m_module);
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT active FROM ec_units WHERE ec_unit_id = :id"), unitId).toBool());
    // The filter field was left alone. QVariant turns a NULL into an empty text, so this holds for
    // both NULL and an empty string.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ext_filter_value FROM ec_units WHERE ec_unit_id = :id"), unitId).toString(), "");
}

TEST_F(EconomyDialogsTest, AUnitTheServerNoLongerHasOpensNoDialog)
{
    // No lambda is queued here, as no dialog is expected; the one thing to answer is the message.
    m_dialogs.AnswerMessage(mrOk);
    int unitId = 9999;
    EXPECT_FALSE(EditUnit(unitId, false));
    // The count is asserted first because the next line reads the first entry of the list.
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().at(0).text, "Cash register unit not found!");
}

// The unit dialog of the demo unit, saved as economy-unit-dialog.png.
TEST_F(EconomyDialogsTest, TheUnitDialogShowsItsFields)
{
    test::OnNextModal<TZVEditEcUnit>([](TZVEditEcUnit& dialog) {
        // grab() renders the widget into a pixmap. The picture goes to the current directory for a
        // person to look at; the test checks that it was saved, not what it shows.
        const QImage picture = dialog.grab().toImage();
        EXPECT_TRUE(picture.save(QDir::current().filePath("economy-unit-dialog.png"), "PNG"));
        EXPECT_EQ(dialog.EditName->text(), "Mottagning Norrby");
        dialog.reject();
    });
    int unitId = m_unit;
    EXPECT_FALSE(EditUnit(unitId, false));
}

TEST_F(EconomyDialogsTest, AnItemTypeStoredAsNormalHasNoTypeAndCancelKeepsIt)
{
    // Type 2 is the one the dialog shows as "Submenu multi select".
    const int extras = AddItemType(QStringLiteral("Extras"), 2, true);
    const QString typeOf = QStringLiteral("SELECT type FROM ec_item_types WHERE ec_item_type_id = :id");
    test::OnNextModal<TZVEditItemType>([](TZVEditItemType& dialog) {
        EXPECT_EQ(dialog.ComboBoxType->count(), 3);
        EXPECT_EQ(dialog.ComboBoxType->currentText(), "Submenu multi select");
        // Moves to another entry before the cancel, so that the stored 2 checked afterwards proves
        // that nothing was written.
        dialog.ComboBoxType->setCurrentIndex(1);
        dialog.reject();
    });
    int typeId = extras;
    EXPECT_FALSE(EditEcItemType(typeId, m_ticket, m_server, false, m_module, false));
    EXPECT_EQ(Scalar(typeOf, extras).toInt(), 2);

    // A second lambda for the second opening: one queued lambda serves one dialog.
    test::OnNextModal<TZVEditItemType>([](TZVEditItemType& dialog) {
        // The first entry is "Normal", and it is stored as NULL, not as 0, as the check after OK
        // shows.
        dialog.ComboBoxType->setCurrentIndex(0);
        EXPECT_EQ(dialog.ComboBoxType->currentText(), "Normal");
        dialog.DBEditItemType->clear();
        dialog.cxDBSpinEditOrder->setValue(7);
        dialog.accept();
    });
    EXPECT_TRUE(EditEcItemType(typeId, m_ticket, m_server, false, m_module, false));
    EXPECT_TRUE(Scalar(typeOf, extras).isNull());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT name FROM ec_item_types WHERE ec_item_type_id = :id"), extras).toString(), "")
        << "an empty name is accepted";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT sort_order FROM ec_item_types WHERE ec_item_type_id = :id"), extras).toInt(), 7);
}

TEST_F(EconomyDialogsTest, ANewItemTypeIsSavedActiveInTheApplication)
{
    test::OnNextModal<TZVEditItemType>([](TZVEditItemType& dialog) {
        // A new item type starts on "Normal" without being told to, and so its type column is NULL
        // at the end of the test.
        EXPECT_EQ(dialog.ComboBoxType->currentText(), "Normal");
        dialog.DBEditItemType->setText(QStringLiteral("Material"));
        dialog.accept();
    });
    int typeId = 0;
    // The id is written back into typeId, and the three checks below need it; hence the ASSERT.
    ASSERT_TRUE(EditEcItemType(typeId, m_ticket, m_server, true, m_module, false));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ec_module_id FROM ec_item_types WHERE ec_item_type_id = :id"), typeId).toInt(),
              m_module);
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT active FROM ec_item_types WHERE ec_item_type_id = :id"), typeId).toBool());
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT type FROM ec_item_types WHERE ec_item_type_id = :id"), typeId).isNull());
}

TEST_F(EconomyDialogsTest, AnItemTypeTheServerNoLongerHasOpensNoDialog)
{
    m_dialogs.AnswerMessage(mrOk);
    // An id that no row is expected to have, passed with isNew false so that the function has to
    // look it up.
    int typeId = 9999;
    EXPECT_FALSE(EditEcItemType(typeId, m_ticket, m_server, false, m_module, false));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().at(0).text, "Item type not found!");
}

// The item type dialog of a sub item type, saved as economy-item-type-dialog.png.
TEST_F(EconomyDialogsTest, TheItemTypeDialogShowsItsFields)
{
    int typeId = AddItemType(QStringLiteral("Extras"), 1, true);
    test::OnNextModal<TZVEditItemType>([](TZVEditItemType& dialog) {
        const QImage picture = dialog.grab().toImage();
        EXPECT_TRUE(picture.save(QDir::current().filePath("economy-item-type-dialog.png"), "PNG"));
        EXPECT_EQ(dialog.DBEditItemType->text(), "Extras");
        dialog.reject();
    });
    // The last argument is true for a sub item type; the other item type tests pass false.
    EXPECT_FALSE(EditEcItemType(typeId, m_ticket, m_server, false, m_module, true));
}

TEST_F(EconomyDialogsTest, ANewApplicationStoresEverySettingWithItsDefault)
{
    test::OnNextModal<TZVEditEcModule>([](TZVEditEcModule& dialog) {
        // The agreement tab stays hidden for a STANDARD application; the SWEPRIVATE one in the
        // next test shows it. Visibility is asked by index, so the page is looked up first.
        EXPECT_FALSE(dialog.PageControl->isTabVisible(dialog.PageControl->indexOf(dialog.TabAgreement)));
        EXPECT_EQ(dialog.ComboBoxAppType->currentText(), "STANDARD");
        // Both controls depend on other settings and start disabled in a new application.
        EXPECT_FALSE(dialog.CheckBoxQorUnitMandatory->isEnabled());
        EXPECT_FALSE(dialog.ComboBoxDiagnosisRequired->isEnabled());
        dialog.EditName->setText(QStringLiteral("Tandvård"));
        dialog.accept();
    });
    int moduleId = 0;
    ASSERT_TRUE(EditModule(moduleId, true));
    ASSERT_GT(moduleId, m_module);
    const QString stored =
        Scalar(QStringLiteral("SELECT settings FROM ec_modules WHERE ec_module_id = :id"), moduleId).toString();
    const XmlDocument document = XmlDocument::ParseText(stored);
    // One element per setting, defaults included, although the test filled in just the name. A
    // setting added to or taken from the stored set changes this number.
    EXPECT_EQ(document.Root().ChildElements().size(), 46);
    // Reads the same text through the settings interface, to check the values and not just the
    // number of elements.
    const IXMLEcModuleCommonSettings settings = EcModuleSettingsOf(stored);
    EXPECT_EQ(settings->EcUnitCaption(), "Cash register unit");
    EXPECT_TRUE(settings->ShowFeeInArticleList());
    EXPECT_EQ(settings->AppSubSystem(), "NoSubSystem");
}

TEST_F(EconomyDialogsTest, TheItemTypeChoicesAndTheDependentSettingsOfAnApplication)
{
    // An inactive type, without a type value. The choices below show it in brackets as "[Old]".
    const int old = AddItemType(QStringLiteral("Old"), {}, false);
    AddItemType(QStringLiteral("Submenu"), 2, true);
    // Just three settings are stored. The others are absent from the text, and the dialog has to
    // open all the same.
    Exec(QStringLiteral("UPDATE ec_modules SET settings = '<EcModuleCommonSettings><ApplicationType>SWEPRIVATE"
                        "</ApplicationType><ShowQorUnit>true</ShowQorUnit><QorUnitIsMandatory>true</QorUnitIsMandatory>"
                        "</EcModuleCommonSettings>' WHERE ec_module_id = :id"),
         m_module);
    test::OnNextModal<TZVEditEcModule>([old](TZVEditEcModule& dialog) {
        // The type "Submenu", stored with type 2, is missing from the main choice but offered as
        // the status type. The first entry is the empty one in both.
        EXPECT_EQ(Texts(*dialog.ComboBoxMainItemType), QStringList({"", "Besök", "[Old]"}));
        EXPECT_EQ(Texts(*dialog.ComboBoxStatusItemType), QStringList({"", "Besök", "[Old]", "Submenu"}));
        EXPECT_TRUE(dialog.PageControl->isTabVisible(dialog.PageControl->indexOf(dialog.TabAgreement)));
        EXPECT_EQ(dialog.CheckBoxGroupClaimBasis->text(), "Group claim basis print out by cash register unit");
        EXPECT_TRUE(dialog.CheckBoxQorUnitMandatory->isEnabled());
        dialog.CheckBoxShowQorUnit->setChecked(false);
        // Clearing the first box disables the second but leaves its tick in place. The stored text
        // at the end must show the same pair: ShowQorUnit false, QorUnitIsMandatory true.
        EXPECT_FALSE(dialog.CheckBoxQorUnitMandatory->isEnabled());
        EXPECT_TRUE(dialog.CheckBoxQorUnitMandatory->isChecked());
        // The entry is found by its id, kept as the item's data, because its text is "[Old]" and
        // not the stored name.
        dialog.ComboBoxMainItemType->setCurrentIndex(dialog.ComboBoxMainItemType->findData(old));
        dialog.accept();
    });
    int moduleId = m_module;
    ASSERT_TRUE(EditModule(moduleId, false));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ec_item_type_id FROM ec_modules WHERE ec_module_id = :id"), m_module).toInt(), old);
    // The status choice was left on its empty entry, which is stored as NULL.
    EXPECT_TRUE(
        Scalar(QStringLiteral("SELECT status_ec_item_type_id FROM ec_modules WHERE ec_module_id = :id"), m_module).isNull());
    const XmlDocument document = XmlDocument::ParseText(
        Scalar(QStringLiteral("SELECT settings FROM ec_modules WHERE ec_module_id = :id"), m_module).toString());
    const XmlNode settings = document.Root();
    EXPECT_EQ(settings.FirstChildElement(QStringLiteral("ShowQorUnit")).Text(), "false");
    EXPECT_EQ(settings.FirstChildElement(QStringLiteral("QorUnitIsMandatory")).Text(), "true")
        << "a disabled setting keeps its value";
}

TEST_F(EconomyDialogsTest, AnItemTypeOfAnotherApplicationIsRefusedAndShown)
{
    // The second application and its item type are written straight to the database; the dialog
    // under test belongs to the demo application.
    const int foreign = SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO ec_modules (name) VALUES ('Other') RETURNING "
                                                              "ec_module_id"))
                            .ExecScalar()
                            .toInt();
    const int foreignType = SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO ec_item_types (ec_module_id, name) VALUES "
                                                                  "(:id, 'Foreign') RETURNING ec_item_type_id"))
                                .Bind(QStringLiteral("id"), foreign)
                                .ExecScalar()
                                .toInt();
    test::OnNextModal<TZVEditEcModule>([foreignType](TZVEditEcModule& dialog) {
        // An entry with the foreign type's id is added by hand, which makes the save carry an id
        // of another application.
        dialog.ComboBoxMainItemType->addItem(QStringLiteral("Foreign"), foreignType);
        dialog.ComboBoxMainItemType->setCurrentIndex(dialog.ComboBoxMainItemType->count() - 1);
        dialog.accept();
    });
    m_dialogs.AnswerMessage(mrOk);
    int moduleId = m_module;
    // OK was pressed, yet the result is false: the save was refused, and the main type is still
    // NULL at the end.
    EXPECT_FALSE(EditModule(moduleId, false));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().at(0).text, "The record belongs to another economy application");
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT ec_item_type_id FROM ec_modules WHERE ec_module_id = :id"), m_module).isNull());
}

// The application's fee options: both fee articles, made once, the calculated one of the main type.
TEST_F(EconomyDialogsTest, TheFeeOptionsGiveTheApplicationItsInactiveFeeArticlesOnce)
{
    const int visit = Scalar(QStringLiteral("SELECT ec_item_type_id FROM ec_item_types WHERE ec_module_id = :id AND "
                                            "name = 'Besök'"),
                             m_module)
                          .toInt();
    // Stored with type 0, where "Normal" from the dialog gives NULL. It can still be picked as the
    // main type, as the last part of the test shows.
    const int extra = AddItemType(QStringLiteral("Extra"), 0, true);
    // This queues the user's part and opens nothing, so an EditModule call has to follow. The main
    // type is captured by value because the inner lambda runs after pressOk has returned.
    const auto pressOk = [](int mainType) {
        test::OnNextModal<TZVEditEcModule>([mainType](TZVEditEcModule& dialog) {
            dialog.findChild<QCheckBox*>(QStringLiteral("CheckBoxFeeCalculate"))->setChecked(true);
            dialog.findChild<QCheckBox*>(QStringLiteral("CheckBoxEditableFee"))->setChecked(true);
            dialog.ComboBoxMainItemType->setCurrentIndex(dialog.ComboBoxMainItemType->findData(mainType));
            dialog.accept();
        });
    };
    // Gives one text per item of the function: item name, item type, item active, article name,
    // article active. 101 finds the item "Calculated fee" and 102 "Adjusted fee". The left joins
    // keep an item without an article in the result, so a missing article shows up as an empty
    // name.
    const auto feeItems = [this](int function) {
        SqlQuery query(m_world.Db(), QStringLiteral("SELECT i.name, i.ec_item_type_id, i.active, e.name, e.active FROM "
                                                    "ec_items i LEFT JOIN ec_article_items l ON l.ec_item_id = "
                                                    "i.ec_item_id LEFT JOIN ec_articles e ON e.ec_article_id = "
                                                    "l.ec_article_id WHERE i.ec_module_id = :module AND "
                                                    "i.primary_function = :function"));
        query.Bind(QStringLiteral("module"), m_module).Bind(QStringLiteral("function"), function).Exec();
        QStringList rows;
        while (query.Next())
            rows.append(QStringList{query.Value(0).toString(), query.Value(1).toString(), Flag(query.Value(2)),
                                    query.Value(3).toString(), Flag(query.Value(4))}
                            .join(u'|'));
        return rows;
    };
    const QString visitId = QString::number(visit);
    // The same answers are given twice. The first OK makes the articles, the second finds them
    // there, and the list must hold one row both times.
    for (int opening = 0; opening < 2; ++opening) {
        pressOk(visit);
        int moduleId = m_module;
        ASSERT_TRUE(EditModule(moduleId, false));
        EXPECT_EQ(feeItems(101), QStringList{"Calculated fee|" + visitId + "|false|Calculated fee|false"}) << opening;
        EXPECT_EQ(feeItems(102).size(), 1) << opening;
    }
    // The item type of the adjusted fee stands in the middle of the row and is left open here; the
    // texts before and after it are checked.
    EXPECT_TRUE(feeItems(102).at(0).startsWith("Adjusted fee|")) << feeItems(102).at(0).toStdString();
    EXPECT_TRUE(feeItems(102).at(0).endsWith("|false|Adjusted fee|false")) << feeItems(102).at(0).toStdString();
    // Another main type takes the existing calculated fee item along.
    pressOk(extra);
    int moduleId = m_module;
    ASSERT_TRUE(EditModule(moduleId, false));
    // Still a single row, now with the other type's id: the existing item was moved and no second
    // one was made.
    EXPECT_EQ(feeItems(101), QStringList{"Calculated fee|" + QString::number(extra) + "|false|Calculated fee|false"});
    // All three saves must have gone through without a message.
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(EconomyDialogsTest, TheFeeOptionsOfAnApplicationWithoutItemTypesSaySoAndMakeNothing)
{
    test::OnNextModal<TZVEditEcModule>([](TZVEditEcModule& dialog) {
        dialog.EditName->setText(QStringLiteral("Fotvård"));
        dialog.findChild<QCheckBox*>(QStringLiteral("CheckBoxFeeCalculate"))->setChecked(true);
        dialog.findChild<QCheckBox*>(QStringLiteral("CheckBoxEditableFee"))->setChecked(true);
        dialog.accept();
    });
    // One answer for each ticked option, as both report the missing item types on their own.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    int moduleId = 0;
    // The application itself is saved and gets its id; what is left out are the fee items and
    // articles, counted as 0 below.
    ASSERT_TRUE(EditModule(moduleId, true));
    ASSERT_GT(moduleId, m_module);
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls().at(0).text, "No item types found. The \"Calculate fee\"-option requires at least one.");
    EXPECT_EQ(m_dialogs.Calls().at(1).text, "No item types found. The \"Editable fee\"-option requires at least one.");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM ec_items WHERE ec_module_id = :id"), moduleId).toInt(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM ec_articles WHERE ec_module_id = :id"), moduleId).toInt(), 0);
}

} // namespace
} // namespace qor
