/*
 * Drives the talon module through its actions, menus and row or settings notifications, and judges
 * it by what it leaves behind. Commands the module sends are collected as text in m_executed and
 * parsed back with TZVOpenModuleCommand, while m_dialogs supplies queued answers to message boxes
 * and records their texts. Talons are written straight to the test database, so a test has to
 * notify or refresh the module before its cached count follows. Handlers and answers for modal
 * dialogs are set up before the call that opens them, because that call does not return until the
 * dialog is closed.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "ModalDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "ParamList.h"
#include "PanelHead.h"
#include "PreviewRecording.h"
#include "QtPrinters.h"
#include "RegItem.h"
#include "SqlQuery.h"
#include "TalonCasebookTest.h"
#include "TalonPopupForm.h"
#include "TalonSettings.h"
#include "ZVApplicationEvents.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The vaccination module's end of the bus.
class VaccinationPoster final : public TZVBusClient {
public:
    // The events object is bound to this client and enabled on construction, so a test can post as
    // soon as the poster exists.
    explicit VaccinationPoster(TZVBusDispatcher& bus) : events(*this, bus) { events.SetEnabled(true); }

    // A sender whose rows bring up the dialog, unlike miTalon and miContact, whose rows the sender
    // test expects to be ignored.
    TModuleID BusModuleID() const override { return TModuleID::miVaccination; }
    bool QueryPartyActive() const override { return true; }
    bool QueryCanFocus() const override { return true; }

    TZVApplicationEvents events;
};

// Adds to the casebook fixture the helpers for reading sent commands, saving settings and adding
// rows. Each test runs with its own fixture, so settings and talons do not carry over between
// tests.
class TalonModuleTest : public test::TalonCasebookTest {
protected:
    // The command's parameter of that name.
    static QString Param(const QString& commandText, const QString& name)
    {
        // Parameters come back as text, so callers compare numbers and flags as strings: contact
        // type 2 is "2" and a set emergency flag is "-1".
        TZVOpenModuleCommand command;
        command.Parse(commandText);
        return command.ParamCommand().ParamList().GetParam(name);
    }

    // Writes the talon settings of the session and tells the module they were saved.
    void SaveSettings(bool autoPopup, int contactType = 0)
    {
        // Only needed for the call to FindOrAdd and not read afterwards. Tests save more than
        // once, so the item may already be there.
        bool created = true;
        TZVTalonSettings settings(m_casebook.session.Settings()->FindOrAdd(TalonSettingsPath(), created));
        settings.SetAutoPopup(autoPopup);
        settings.SetContactType(contactType);
        // Sent after both values are written, so that the module acts on the new ones. It also
        // makes the module ready to offer the dialog again, even when the saved values are
        // unchanged.
        m_module->DoModuleNotify(TZVTalonData::kSettingsSavedNotify);
    }

    // Calls the module's handler directly, without the bus, and returns whether a modal dialog
    // came up during the call.
    bool RowAddedShowsTheDialog(TModuleID sender)
    {
        return test::ShowsModal([&] { m_module->DoDataRowAdded(sender, 1); });
    }
};

TEST_P(TalonModuleTest, NewTalonOpensTheEditorAtOnceUnlessThePatientHasSeveralOpenTalons)
{
    // openTalons is the total the patient has in that case, not the number to add. The question is
    // expected from more than one open talon, and only then does the answer decide whether the
    // editor opens.
    const struct {
        int openTalons;
        std::optional<ModalResult> answer; // nullopt: no question
        bool opened;
    } cases[] = {{0, std::nullopt, true}, {1, std::nullopt, true}, {3, mrNo, false}, {3, mrYes, true}};
    int added = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.openTalons);
        // Talons of earlier cases stay in the database, so only the difference is added: 0, 1, 2
        // and 0 for the totals 0, 1, 3 and 3.
        AddOpenTalons(c.openTalons - added);
        added = c.openTalons;
        // The module keeps its own count, which does not follow rows written directly to the
        // database.
        m_module->RefreshOpenTalonCount();
        m_executed.clear();
        // Queued before the trigger, since the question is both asked and answered inside it.
        if (c.answer)
            m_dialogs.AnswerMessage(*c.answer);
        // The recorder keeps the calls of earlier cases, so the questions of this case are counted
        // as a difference.
        const size_t asked = m_dialogs.Calls().size();

        m_module->NewAction()->trigger();

        // An ASSERT, because the text check below reads the last call and needs one to exist.
        ASSERT_EQ(m_dialogs.Calls().size() - asked, c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(m_dialogs.Calls().back().text,
                      QStringLiteral("Patient already has 3 open talons. Do you want to continue?"));
        }
        ASSERT_EQ(m_executed.size(), c.opened ? 1 : 0);
        if (c.opened) {
            TZVOpenModuleCommand command;
            command.Parse(m_executed.first());
            EXPECT_EQ(command.GetModuleID(), 130);
            EXPECT_EQ(command.GetCommand(), TModuleCommand::mcNew);
            EXPECT_EQ(Param(m_executed.first(), QStringLiteral("ContactType")), QStringLiteral("0"));
            EXPECT_EQ(Param(m_executed.first(), QStringLiteral("Emergency")), QStringLiteral("0"));
        }
    }
}

// The main window merges the module's menu into its "New" and "Overviews" menus.
TEST_P(TalonModuleTest, TheCasebooksMenuOffersANewTalonThatOpensTheEditor)
{
    QMenu* menu = m_module->GetMainMenu();
    ASSERT_EQ(menu, &m_module->MainMenu());
    // Looked up by object name, which finds a child of the menu whether or not the menu shows it;
    // the check on actions() below covers the showing.
    auto* newTalon = m_module->MenuCreate().findChild<QAction*>(QStringLiteral("muNewTalon"));
    ASSERT_NE(newTalon, nullptr);
    EXPECT_TRUE(m_module->MenuCreate().actions().contains(newTalon));
    EXPECT_NE(m_module->MenuVisa().findChild<QAction*>(QStringLiteral("muViewTalon")), nullptr);

    // The patient has no open talons here, so the command goes out without a question.
    newTalon->trigger();
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand command;
    command.Parse(m_executed.first());
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcNew);
}

TEST_P(TalonModuleTest, ContinuingATalonCarriesItsIdStartDateContactTypeAndEmergency)
{
    // The arguments after the kind are contact type, start date, talon ID and emergency flag.
    m_module->OpenTalonEditor(TZVTalonData::kContinueTalonKind, 2, QStringLiteral("2026-03-01"), QStringLiteral("{A1}"), true);
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand command;
    command.Parse(m_executed.first());
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcEdit);
    EXPECT_EQ(Param(m_executed.first(), QStringLiteral("TALONGUID")), QStringLiteral("{A1}"));
    EXPECT_EQ(Param(m_executed.first(), QStringLiteral("Continue")), QStringLiteral("Continue"));
    EXPECT_EQ(Param(m_executed.first(), QStringLiteral("StartDate")), QStringLiteral("2026-03-01"));
    EXPECT_EQ(Param(m_executed.first(), QStringLiteral("ContactType")), QStringLiteral("2"));
    // A set flag travels as "-1"; the test for new talons shows that an unset one travels as "0".
    EXPECT_EQ(Param(m_executed.first(), QStringLiteral("Emergency")), QStringLiteral("-1"));
}

TEST_P(TalonModuleTest, ASavedTalonNotificationRefetchesTheOpenTalonCount)
{
    EXPECT_FALSE(m_module->RefreshOpenTalonCount());
    AddOpenTalons(2);
    // The two talons are in the database, but the module has not been told, so the old count
    // stands.
    EXPECT_EQ(m_module->OpenTalonCount(), 0);
    // Settings and talons have separate notifications. This one must leave the count at 0, which
    // shows that the later change to 2 comes from the talon notification alone.
    m_module->DoModuleNotify(TZVTalonData::kSettingsSavedNotify);
    EXPECT_EQ(m_module->OpenTalonCount(), 0);
    m_module->DoModuleNotify(TZVTalonData::kTalonSavedNotify);
    EXPECT_EQ(m_module->OpenTalonCount(), 2);
}

TEST_P(TalonModuleTest, TheModuleDeclaresItsIdContextsAndActions)
{
    // Compared with plain numbers, so that a changed constant fails here instead of changing both
    // sides of the check.
    EXPECT_EQ(ModuleIDToInt(TZVTalonData::kModuleID), 130);
    EXPECT_EQ(TZVTalonData::kModuleContexts, 310u);
    EXPECT_EQ(m_module->NewAction()->objectName(), QStringLiteral("act07NewTalon"));
    EXPECT_EQ(m_module->NewAction()->toolTip(), QStringLiteral("New talon"));
    EXPECT_EQ(m_module->ViewAction()->toolTip(), QStringLiteral("Talon overview"));
    m_module->ViewAction()->trigger();
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand command;
    command.Parse(m_executed.first());
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcOverView);
}

TEST_P(TalonModuleTest, NewTalonIsOfferedInACasebookOnlyAndTheOverviewInMyWorkToo)
{
    // An empty list stands for a null action manager, not for a manager without actions.
    const struct {
        ContainerType kind;
        QStringList actions; // empty: no action list
    } cases[] = {
        {ContainerType::ctCasebook, {QStringLiteral("act07NewTalon"), QStringLiteral("act0FViewTalon")}},
        {ContainerType::ctUser, {QStringLiteral("act0FViewTalon")}},
        {ContainerType::ctPatientAdm, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        const TZVActionManager* list = m_module->GetActionManager(c.kind);
        // Leaves the pass early, since there is no manager whose actions could be read.
        if (c.actions.isEmpty()) {
            EXPECT_EQ(list, nullptr);
            continue;
        }
        ASSERT_NE(list, nullptr);
        // The lists are compared with their order, so the new action has to come before the
        // overview.
        QStringList names;
        for (const QAction* action : list->ActionsWithLinked())
            names << action->objectName();
        EXPECT_EQ(names, c.actions);
    }
}

TEST_P(TalonModuleTest, TheFirstAddedRowOffersTheDialogOnceAndContinuesTheChosenOpenTalon)
{
    // The first talon starts on 2026-03-01 and the second on 2026-03-02. The update closes talons
    // that start after midnight of 1 March; the comparison is strict, so the first stays open and
    // only the second gets an end date.
    AddOpenTalons(1);
    AddMartaTalon(QDate(2026, 3, 2));
    SqlQuery(Db(), QStringLiteral("UPDATE talons SET end_date = start_date WHERE start_date > :day"))
        .Bind(QStringLiteral("day"), QDate(2026, 3, 1).startOfDay())
        .Exec();
    m_module->StartMessages();
    EXPECT_FALSE(m_module->ShowTalonDialog()) << "\"AutoPopup\" is off by default";
    EXPECT_FALSE(RowAddedShowsTheDialog(TModuleID::miVaccination));
    // Contact type 2 differs from the default 0, so finding it in the dialog and in the command
    // shows that the setting was carried through.
    SaveSettings(true, 2);
    ASSERT_TRUE(m_module->ShowTalonDialog());

    // Set before the row is added, because DoDataRowAdded stays inside the dialog until the
    // handler closes it with the Continue button.
    test::OnNextModal<TFormTalonPopup>([](TFormTalonPopup& popup) {
        EXPECT_EQ(popup.windowTitle(), QStringLiteral("Talon"));
        EXPECT_EQ(popup.TreeList().GetRowCount(), 1) << "only the open talon is listed";
        // The EXPECT above does not stop the handler, so this keeps it from reading row 0 of an
        // empty list.
        if (popup.TreeList().GetRowCount() > 0) {
            EXPECT_EQ(popup.TreeList().GetRow(0)->GetCell(TFormTalonPopup::colStartDate)->GetText(),
                      QStringLiteral("2026-03-01"));
        }
        EXPECT_EQ(popup.ContactType(), 2) << "the user's contact type is preset";
        EXPECT_TRUE(popup.ButtonContinue().isEnabled());
        popup.findChild<QCheckBox*>(QStringLiteral("CheckEmergenzy"))->setChecked(true);
        popup.ButtonContinue().click();
    });
    m_module->DoDataRowAdded(TModuleID::miVaccination, 1);

    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand command;
    command.Parse(m_executed.first());
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcEdit);
    // The test does not keep the ID of the talon it added, so it only checks that one was sent.
    EXPECT_FALSE(Param(m_executed.first(), QStringLiteral("TALONGUID")).isEmpty());
    EXPECT_EQ(Param(m_executed.first(), QStringLiteral("Continue")), QStringLiteral("Continue"));
    EXPECT_EQ(Param(m_executed.first(), QStringLiteral("StartDate")), QStringLiteral("2026-03-01"));
    EXPECT_EQ(Param(m_executed.first(), QStringLiteral("ContactType")), QStringLiteral("2"));
    EXPECT_EQ(Param(m_executed.first(), QStringLiteral("Emergency")), QStringLiteral("-1"));

    EXPECT_FALSE(RowAddedShowsTheDialog(TModuleID::miVaccination)) << "offered once";
    // Makes the offer available again and puts the contact type back to its default 0.
    SaveSettings(true);
    VaccinationPoster vaccination(m_bus);
    bool shown = false;
    test::OnNextModal<TFormTalonPopup>([&shown](TFormTalonPopup& popup) {
        shown = true;
        popup.reject();
    });
    // This time the row goes over the bus instead of straight to the handler, so the module's
    // connection to it is covered as well.
    vaccination.events.PostDataRowAdded(7);
    // Delivery needs the event loop. The loop ends as soon as the handler has set shown, and after
    // 50 passes at the latest, so a row that does not arrive fails the test instead of hanging it.
    for (int pass = 0; pass < 50 && !shown; ++pass)
        QCoreApplication::processEvents();
    EXPECT_TRUE(shown) << "offered again, for a row the bus brings, after the settings are saved";
}

TEST_P(TalonModuleTest, RowsOfTheTalonContactAndDiagnosisModulesWhileAnEditorIsOpenNeverOfferTheDialog)
{
    // miDiagnose appears twice because its rows are held back only while an editor is open; for
    // miTalon and miContact no open editor is needed.
    const struct {
        TModuleID sender;
        bool editorOpen;
        bool shown;
    } cases[] = {{TModuleID::miTalon, false, false},
                 {TModuleID::miContact, false, false},
                 {TModuleID::miDiagnose, true, false},
                 {TModuleID::miDiagnose, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(ModuleIDToStr(c.sender).toStdString());
        SaveSettings(true);
        // Set in every pass, since the value from the pass before would otherwise remain.
        m_module->SetEditorOpen(c.editorOpen);
        EXPECT_EQ(RowAddedShowsTheDialog(c.sender), c.shown);
        // A row that is held back does not use up the offer. Only showing the dialog does, so the
        // flag is the opposite of c.shown.
        EXPECT_EQ(m_module->ShowTalonDialog(), !c.shown);
    }
}

TEST_P(TalonModuleTest, NewInTheDialogAsksFirstWhenThePatientHasSeveralOpenTalons)
{
    for (const int openTalons : {0, 1, 2}) {
        SCOPED_TRACE(openTalons);
        // Each pass adds at most one talon to those already there: none, then one from 1 March,
        // then one from 2 March, for totals of 0, 1 and 2.
        if (openTalons > 0)
            AddMartaTalon(QDate(2026, 3, openTalons));
        SaveSettings(true);
        m_executed.clear();
        const size_t asked = m_dialogs.Calls().size();
        // One answer for each click on New: No for the first, Yes for the second.
        if (openTalons > 1)
            m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
        test::OnNextModal<TFormTalonPopup>([openTalons](TFormTalonPopup& popup) {
            // With no open talon there is nothing to continue, so Continue and the list are
            // disabled and New becomes the default button.
            EXPECT_EQ(popup.ButtonContinue().isEnabled(), openTalons > 0);
            EXPECT_EQ(popup.ButtonNew().isDefault(), openTalons == 0);
            EXPECT_EQ(popup.TreeList().isEnabled(), openTalons > 0);
            popup.ButtonNew().click();
            if (openTalons > 1) {
                EXPECT_TRUE(popup.isVisible()) << "No keeps the dialog open";
                popup.ButtonNew().click();
            }
            // Closes a dialog that is still open after the last click, since the modal call would
            // otherwise not return.
            if (popup.isVisible())
                popup.reject();
        });
        // No RefreshOpenTalonCount comes before this, so the way through the dialog has to find
        // the current number of talons itself.
        m_module->DoDataRowAdded(TModuleID::miVaccination, 1);

        ASSERT_EQ(m_dialogs.Calls().size() - asked, openTalons > 1 ? 2u : 0u);
        if (openTalons > 1) {
            EXPECT_EQ(m_dialogs.Calls().back().text,
                      QStringLiteral("Patient already has 2 open talons. Do you want to continue?"));
        }
        // One command even in the pass with two clicks: the click answered with No must not send
        // one.
        ASSERT_EQ(m_executed.size(), 1);
        TZVOpenModuleCommand command;
        command.Parse(m_executed.first());
        EXPECT_EQ(command.GetCommand(), TModuleCommand::mcNew);
    }
}

TEST_P(TalonModuleTest, ThePreviewShowsDatesDiagnosesCountedManipulationsAndPatientGroups)
{
    using namespace TalonLvFacade::Fields;
    EnsureTalonManipulations();
    // Entries have the form name=code. The preview looks the saved codes up here, so 01016 is
    // shown as Apskate and group 02 as Children.
    TalonManipulations->AssignFrom({QStringLiteral("Apskate=01016"), QStringLiteral("Vizite=03070")});
    TalonPatientGroups->AssignFrom({QStringLiteral("Children=02")});
    TalonLvFacade::Talon talon = NewMartaTalon(QDate(2026, 3, 1));
    // Bound by reference, so the rows appended below belong to the talon that Save stores.
    auto& [row, manipulations, groups, diagnoses] = talon;
    // Append starts a new row, the values go in by field name, and Post completes the row.
    const auto append = [](DataSet& rows, const QList<std::pair<QString, QVariant>>& values) {
        rows.Append();
        for (const auto& [field, value] : values)
            rows.FieldByName(field).SetValue(value);
        rows.Post();
    };
    // A count of 3 is shown as "Manipulation: (3)"; the count of 1 in the next row leaves the
    // label without a number.
    append(*manipulations, {{kCode, QStringLiteral("01016")}, {kCount, 3}});
    append(*manipulations, {{kCode, QStringLiteral("03070")}, {kCount, 1}});
    append(*groups, {{kCode, QStringLiteral("02")}});
    // The code is stored with a trailing space, and the preview is expected to drop it: "R05,
    // Cough". The main diagnosis J06.9 is not added here but comes with NewMartaTalon.
    append(*diagnoses, {{kCode, QStringLiteral("R05 ")}, {kName, QStringLiteral("Cough")}, {kComplication, false}});
    // The preview is rendered from the ID alone, so the talon has to be saved first.
    const QString talonId = Save(talon, 1);

    TfrmPreViewRich preview;
    m_module->RenderTalonPreview(preview, talonId);

    const QLocale locale;
    // The order counts, and the open talon keeps its "End date:" row with an empty value.
    const QList<QPair<QString, QString>> expected{
        {"Start date:", DateToShortStr(QDate(2026, 3, 1))},
        {"End date:", QString()},
        {"Main diagnose:", "J06.9, Acute upper respiratory infection"},
        {"Diagnose:", "R05, Cough"},
        {"Manipulation: (3)", "01016, Apskate"},
        {"Manipulation:", "03070, Vizite"},
        {"PatientGroup:", "Children"},
    };
    EXPECT_EQ(test::PreviewTableRows(preview), expected);
    ASSERT_EQ(preview.Head()->ColCount(), 2);
    EXPECT_EQ(preview.Head()->GetColumn(0)->Text(), QStringLiteral("Talon"));
}

// Runs each test above once per backend, with the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, TalonModuleTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
