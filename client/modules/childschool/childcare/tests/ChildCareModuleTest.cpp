/*
 * Checks what the child-care module offers around its editors: the actions and popup, the commands
 * and frames for each kind of container, previews, printed lists and cards, the two minis and the
 * version view. Rows are stored through the facade by the fixture's helpers, which hand back the
 * key that later commands and previews need. Results are read from recordings the base fixture
 * keeps, such as executed commands and print jobs, or from the cells of a grid. The container kind
 * is shared state: tests change it before asking the module for something that depends on it.
 */
#include "ChildCareAdmit_Mini.h"
#include "ChildCareCasebookTest.h"
#include "DateUtils.h"
#include "ChildCare_MiniChildCareCenter.h"
#include "ChildCare_OverView.h"
#include "ChildCare_Views.h"
#include "ModuleCommandList.h"
#include "PreViewRich.h"
#include "PreviewRecording.h"
#include "ZVMiniStringGrid.h"
#include "frmVersionInfo.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ChildCareFacade::Fields;
using Rows = QList<QPair<QString, QString>>;

class ChildCareModuleTest : public test::ChildCareCasebookTest {
protected:
    // Stores an admission of the casebook's child and returns its key. The optional fill runs
    // between Append and Post, so it can set or overwrite columns of the row being added; without
    // it the facts keep the values the new row came with.
    QString AddAdmission(const QDate& start, const std::function<void(DataSet&)>& fill = {})
    {
        FacadeDataSet row = FacadeProxy::Call(Anna(), ChildCareFacade::NewAdmission);
        row->Append();
        row->FieldByName(kPatientID).SetAsInteger(m_childPatient);
        row->FieldByName(kStartDate).SetAsDateTime(start.startOfDay());
        if (fill)
            fill(*row);
        row->Post();
        FacadeProxy::Call(Anna(), ChildCareFacade::SaveAdmission, *row);
        // The key is looked up afterwards by start date, so each admission a test adds needs a
        // start date of its own.
        return NewestKey(*Admissions(), kCCAdmittedID, start);
    }

    // Unlike AddAdmission it calls fill without a check, so a callable is required: an empty
    // std::function would throw.
    QString AddCare(const QDate& start, const std::function<void(DataSet&)>& fill)
    {
        FacadeDataSet row = FacadeProxy::Call(Anna(), ChildCareFacade::NewCare);
        row->Append();
        row->FieldByName(kPatientID).SetAsInteger(m_childPatient);
        row->FieldByName(kStartDate).SetAsDateTime(start.startOfDay());
        fill(*row);
        row->Post();
        FacadeProxy::Call(Anna(), ChildCareFacade::SaveCare, *row);
        return NewestKey(*Cares(), kCCChildCareID, start);
    }

    // Walks the rows in the order they were delivered and keeps overwriting the key, so the last
    // row with that start date wins, whatever its age. With rows starting 2021-05-01 and
    // 2022-05-01, asking for the second date gives the second row's key. No match gives an empty
    // string.
    static QString NewestKey(DataSet& rows, const QString& keyField, const QDate& start)
    {
        QString key;
        for (rows.First(); !rows.Eof(); rows.Next())
            if (rows.FieldByName(kStartDate).AsDateTime().date() == start)
                key = rows.FieldByName(keyField).AsString();
        return key;
    }

    // Renders into a temporary preview and returns its table as pairs of label and text, so a test
    // can compare whole previews, including which rows are absent. Slide mode is the default; the
    // registration test asks for view mode.
    Rows Rendered(TChildCareKind kind, const QString& item,
                  TZVChildCareData::TPreviewMode mode = TZVChildCareData::TPreviewMode::pmSlide)
    {
        TfrmPreViewRich preview;
        m_module->RenderPreview(kind, preview, item, mode);
        return test::PreviewTableRows(preview);
    }

    static QString Day(const QDate& date) { return DateToShortStr(false, date.startOfDay()); }

    // The mini of the casebook's child, filled at that size.
    template <typename Mini>
    void Fill(Mini& mini, const QSize& size)
    {
        // Party, data module and size are all in place before LoadData, because the number of rows
        // filled depends on the height.
        mini.SetParty(&m_party);
        mini.SetDataModule(m_module.get());
        mini.resize(size);
        mini.LoadData();
    }
};

TEST_P(ChildCareModuleTest, RegistrationToChildHealthCareOpensTheOnlyAdmissionElseANewOne)
{
    // The three triggers meet zero, one and two admissions. Only with exactly one is there a clear
    // row to open, so the middle command carries its key and the others ask for a new admission.
    m_module->NewChildHealthCareAction()->trigger();
    const QString first = AddAdmission(QDate(2021, 5, 1));
    m_module->NewChildHealthCareAction()->trigger();
    AddAdmission(QDate(2022, 5, 1));
    m_module->NewChildHealthCareAction()->trigger();
    EXPECT_EQ(m_executed, (QStringList{
                              ModuleCommandText(TModuleID::miChildCare, TModuleCommand::mcCustom1, TViewState::vsNew),
                              ModuleCommandText(TModuleID::miChildCare, TModuleCommand::mcCustom1, TViewState::vsEdit, -1,
                                                {{kCCGUIDParam, first}}),
                              ModuleCommandText(TModuleID::miChildCare, TModuleCommand::mcCustom1, TViewState::vsNew),
                          }));
}

TEST_P(ChildCareModuleTest, TheNavigatorPopupOffersANewAdmissionOnlyWithoutOne)
{
    bool useDefault = false;
    ASSERT_EQ(m_module->GetNavigatorPopup(nullptr, useDefault), &m_module->PopupNavigatorMenu());
    EXPECT_TRUE(m_module->NewChildHealthCareAction()->isEnabled());
    AddAdmission(QDate(2021, 5, 1));
    // The enabled state is brought up to date when the popup is asked for, so the call is repeated
    // after the admission was added.
    m_module->GetNavigatorPopup(nullptr, useDefault);
    EXPECT_FALSE(m_module->NewChildHealthCareAction()->isEnabled());
    EXPECT_TRUE(m_module->NewChildCareCareAction()->isEnabled());
    EXPECT_TRUE(m_module->NewCentreAction()->isEnabled());
}

TEST_P(ChildCareModuleTest, WhatTheModuleOffersFollowsTheContainer)
{
    struct Case {
        const char* name;
        ContainerType kind;
        bool minis;
        QStringList commands;
        const char* overview; // class name of the overview frame, empty for none
    };
    const Case cases[] = {
        {"MyWork",
         ContainerType::ctUser,
         false,
         {"Overview child care centre", "New child care centre"},
         "qor::TfrmChildCareOverViewUser"},
        {"Casebook",
         ContainerType::ctCasebook,
         true,
         {"Overview child health care", "New child care centre", "New child health care", "New child care"},
         "qor::TfrmChildCareOverView"},
        {"PatientAdministration",
         ContainerType::ctPatientAdm,
         true,
         {"Overview child health care", "New child care centre", "New child health care", "New child care"},
         "qor::TfrmChildCareOverView"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // CreateFrame below is not told the kind, so the container must carry it; GetMiniVariants
        // and GetModuleCommands get it as an argument.
        m_container.kind = c.kind;
        QString caption;
        bool visible = true;
        QStringList items;
        m_module->GetMiniVariants(c.kind, caption, visible, items);
        EXPECT_EQ(visible, c.minis);
        EXPECT_EQ(items.size(), c.minis ? 3 : 0);
        TZVOpenModuleCommandList list(ModuleIDToInt(TModuleID::miChildCare));
        m_module->GetModuleCommands(c.kind, list);
        QStringList captions;
        for (int index = 0; index < list.Count(); ++index)
            captions << list.GetItem(index).caption;
        EXPECT_EQ(captions, c.commands);
        TZVOpenModuleCommand command;
        command.Parse(ModuleCommandText(TModuleID::miChildCare, TModuleCommand::mcOverView));
        QWidget* frame = nullptr;
        m_module->CreateFrame(&m_owner, frame, command);
        EXPECT_EQ(frame ? QString::fromLatin1(frame->metaObject()->className()) : QString(), QString::fromLatin1(c.overview));
        // The frame is deleted here so that the next case starts without it among the owner's
        // children; deleting null does nothing.
        delete frame;
    }
}

TEST_P(ChildCareModuleTest, TheCommandCaptionNamesItsKindOrNothing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"miChildCare;mcNew; child care centre", "Child health care- child care centre"},
        {"miChildCare;mcCustom1; child health care", "Child health care- child health care"},
        {"miChildCare;mcCustom2; child care", "Child health care- child care"},
        {"miChildCare;mcOverView;something else", "Child health care-"},
    };
    for (const auto& [command, caption] : cases)
        EXPECT_EQ(m_module->GetCommandCaption(QString::fromLatin1(command)), QString::fromUtf8(caption)) << command;
}

TEST_P(ChildCareModuleTest, ACarePeriodPreviewsItsPlaceOrItsOwnAddress)
{
    // This row has only the place's ID, so the name and address expected below come from the
    // place.
    const QString atPlace = AddCare(QDate(2023, 1, 9),
                                    [this](DataSet& row) { row.FieldByName(kAddressID).SetAsInteger(m_place); });
    const QString typed = AddCare(QDate(2024, 1, 9), [](DataSet& row) {
        row.FieldByName(kName).SetAsString(QStringLiteral("Grandmother"));
        row.FieldByName(kCity).SetAsString(QStringLiteral("Ystad"));
        row.FieldByName(kEndDate).SetAsDateTime(QDate(2024, 6, 1).startOfDay());
    });
    // An open period has no To row, whereas address rows appear even when empty, as Address 2
    // does.
    EXPECT_EQ(Rendered(TChildCareKind::ckCare, atPlace), (Rows{{"From", Day(QDate(2023, 1, 9))},
                                                               {"Cared at:", "Förskolan Solrosen"},
                                                               {"Address 1:", "Förskolan Solrosen street 1"},
                                                               {"Address 2:", ""},
                                                               {"ZipCode:", "21120"},
                                                               {"City:", "Lund"}}));
    EXPECT_EQ(Rendered(TChildCareKind::ckCare, typed), (Rows{{"From", Day(QDate(2024, 1, 9))},
                                                             {"To", Day(QDate(2024, 6, 1))},
                                                             {"Cared at:", "Grandmother"},
                                                             {"Address 1:", ""},
                                                             {"Address 2:", ""},
                                                             {"ZipCode:", ""},
                                                             {"City:", "Ystad"}}));
}

TEST_P(ChildCareModuleTest, AnAdmissionPreviewsOnlyTheFactsItKnows)
{
    const QString unknown = AddAdmission(QDate(2021, 5, 1));
    EXPECT_EQ(Rendered(TChildCareKind::ckAdmission, unknown), (Rows{{"From", Day(QDate(2021, 5, 1))}}));
    const QString known = AddAdmission(QDate(2022, 5, 1), [](DataSet& row) {
        // False is an answer and prints as No, which keeps it apart from a fact that is null and
        // gets no row.
        row.FieldByName(kNeonatalWard).SetAsBoolean(false);
        row.FieldByName(kFosterChild).SetAsBoolean(true);
        row.FieldByName(kChildInOrder).SetAsInteger(3);
        row.FieldByName(kAdmitComment).SetAsString(QStringLiteral("Twin"));
    });
    EXPECT_EQ(Rendered(TChildCareKind::ckAdmission, known), (Rows{{"From", Day(QDate(2022, 5, 1))},
                                                                  {"Neonatal ward:", "No"},
                                                                  {"Foster child:", "Yes"},
                                                                  {"Child in order:", "3"},
                                                                  {"Comment", "Twin"}}));
}

TEST_P(ChildCareModuleTest, ARegistrationViewInMyWorkStartsWithTheChild)
{
    const QString open = AddRegistration(m_childPatient, m_centre, QDate(2024, 1, 1));
    const Rows casebook = Rendered(TChildCareKind::ckCentreRegistration, open, TZVChildCareData::TPreviewMode::pmView);
    EXPECT_EQ(casebook, (Rows{{"From", Day(QDate(2024, 1, 1))}, {"Child care centre", "BVC Norrby"}}))
        << "no To line without an end";
    m_container.kind = ContainerType::ctUser;
    const Rows myWork = Rendered(TChildCareKind::ckCentreRegistration, open, TZVChildCareData::TPreviewMode::pmView);
    ASSERT_EQ(myWork.size(), 3);
    EXPECT_EQ(myWork.first().first, QStringLiteral("Child"));
    EXPECT_TRUE(myWork.first().second.endsWith(QStringLiteral("Lindqvist, Elsa"))) << myWork.first().second.toStdString();
}

TEST_P(ChildCareModuleTest, TheCentreListWithoutResponsiblePrintsEveryChildOfToday)
{
    const int theo = AddPatient(QStringLiteral("Nilsson, Theo"), QDate(2022, 11, 3), QStringLiteral("M"));
    AddRegistration(m_childPatient, m_centre, QDate(2024, 1, 1), {}, m_annaUserId);
    // Theo's registration ended yesterday, which takes him off today's list; Maja's is still open
    // but has no responsible.
    AddRegistration(theo, m_centre, QDate(2023, 1, 1), kToday.addDays(-1));
    AddRegistration(AddPatient(QStringLiteral("Berg, Maja"), QDate(2020, 2, 2)), m_centre, QDate(2023, 1, 1));
    // Responsible 0 means no filter, so this lists both current children; the next call narrows
    // the list to Anna's. The third returns true as well although it prints nothing, so the count
    // of print jobs is what tells the difference.
    EXPECT_TRUE(m_module->PrintCentreList(kChildCareListMyWorkReport, 0, m_centre));
    EXPECT_TRUE(m_module->PrintCentreList(kChildCareListMyWorkReport, m_annaUserId, m_centre));
    EXPECT_TRUE(m_module->PrintCentreList(QStringLiteral("Another_List"), 0, m_centre));
    ASSERT_EQ(m_printed.size(), 2) << "another report name prints nothing";
    QStringList everyone;
    for (const auto& row : m_printed[0].rows)
        everyone << row.value(QStringLiteral("PatientName"));
    EXPECT_EQ(everyone, (QStringList{"Berg, Maja", "Lindqvist, Elsa"}));
    EXPECT_EQ(m_printed[0].mainName, QStringLiteral("ChildCare"));
    ASSERT_EQ(m_printed[1].rows.size(), 1);
    EXPECT_EQ(m_printed[1].rows[0].value(QStringLiteral("ResponsibleName")), QStringLiteral("Anna Berg,"));
}

TEST_P(ChildCareModuleTest, TheCentreMiniMarksCurrentRegistrationsAndFillsOneRowMoreThanFits)
{
    const QDate today = kToday;
    // The three start tomorrow, 30 days ago and 400 days ago, and only the first has no end. None
    // covers today, so no row may carry the mark.
    AddRegistration(m_childPatient, m_centre, today.addDays(1));
    AddRegistration(m_childPatient, m_centre, today.addDays(-30), today.addDays(-1));
    AddRegistration(m_childPatient, m_centre, today.addDays(-400), today.addDays(-300));
    TfrmChildCareChildCareCenter mini;
    // A height of 34 leaves room for fewer than three rows; the exact number is asked of the grid
    // instead of being assumed.
    Fill(mini, QSize(360, 16 * 2 + 2));
    const TZVMiniStringGrid& grid = mini.Grid();
    const int fit = grid.CalcVisibleRows();
    ASSERT_LT(fit, 3);
    // Column 0 holds the mark, column 1 the period and column 2 the centre. Rows run from the
    // latest start back, so row 0 is tomorrow's registration.
    EXPECT_EQ(grid.Cells(0, 0), QString()) << "one that starts tomorrow is no current one";
    EXPECT_EQ(grid.Cells(2, 0), QStringLiteral("BVC Norrby"));
    EXPECT_EQ(grid.Cells(0, 1), QString()) << "one that ended yesterday neither";
    EXPECT_EQ(grid.Cells(1, 1), Day(today.addDays(-30)) + QStringLiteral(" - ") + Day(today.addDays(-1)));
    // If one row fits, row 1 is the extra one and row 2, the third registration, must stay empty.
    EXPECT_EQ(grid.Cells(1, fit + 1), QString()) << "at most one row more than fits";
}

TEST_P(ChildCareModuleTest, TheAdmissionMiniShowsOnlyKnownFactsAndTrueMarks)
{
    AddAdmission(QDate(2021, 5, 1), [](DataSet& row) {
        // The two false values are treated differently: the false OAE fact is a result and shows
        // as No, while a false Adopted is dropped.
        row.FieldByName(kOAELeftEarUA).SetAsBoolean(false);
        row.FieldByName(kAdoptedChild).SetAsBoolean(false);
        row.FieldByName(kFosterChild).SetAsBoolean(true);
    });
    TfrmChildCareAdmint_Mini mini;
    mini.SetParty(&m_party);
    mini.SetDataModule(m_module.get());
    mini.resize(300, 200);
    mini.show();
    // At least three rows must fit, or the empty row 2 checked last could be due to lack of room
    // instead of a missing fact.
    ASSERT_GE(mini.Grid().CalcVisibleRows(), 3);
    mini.LoadData();
    EXPECT_TRUE(mini.EnabledMark());
    EXPECT_EQ(mini.Grid().Cells(0, 0), QStringLiteral("OAE left ear u:a"));
    EXPECT_EQ(mini.Grid().Cells(1, 0), QStringLiteral("No"));
    EXPECT_EQ(mini.Grid().Cells(0, 1), QStringLiteral("Foster child"));
    EXPECT_EQ(mini.Grid().Cells(0, 2), QString());
}

TEST_P(ChildCareModuleTest, TheAdmissionMiniFillsOneFactMoreThanFits)
{
    AddAdmission(QDate(2021, 5, 1), [](DataSet& row) {
        // All six yes/no facts are true because false marks would be left out; the child's order
        // makes the seventh.
        for (const QString& fact : {kNeonatalPerionUA, kNeonatalWard, kOAERightEarUA, kOAELeftEarUA, kAdoptedChild, kFosterChild})
            row.FieldByName(fact).SetAsBoolean(true);
        row.FieldByName(kChildInOrder).SetAsInteger(2);
    });
    TfrmChildCareAdmint_Mini mini;
    Fill(mini, QSize(300, 16 * 2 + 2));
    const TZVMiniStringGrid& grid = mini.Grid();
    const int fit = grid.CalcVisibleRows();
    // The limit of five protects the checks below: row runs up to fit, at most 4, the last index
    // of facts, and row fit + 1 is at most 5, where the sixth of the seven facts would stand if
    // the mini filled too much.
    ASSERT_LT(fit, 5) << "seven facts, more than the panel shows";
    const QStringList facts = {QStringLiteral("Neonatalperiod u:a"), QStringLiteral("Neonatal ward"),
                               QStringLiteral("OAE right ear u:a"), QStringLiteral("OAE left ear u:a"),
                               QStringLiteral("Adopted")};
    for (int row = 0; row <= fit; ++row)
        EXPECT_EQ(grid.Cells(0, row), facts.at(row)) << "row " << row << " of " << fit << " that fit, and the one after";
    EXPECT_EQ(grid.Cells(0, fit + 1), QString()) << "at most one row more than fits";
}

TEST_P(ChildCareModuleTest, AViewOfAnOlderVersionOffersNoEditing)
{
    const QString item = AddRegistration(m_childPatient, m_centre, QDate(2024, 1, 1));
    // Saving a changed copy of the stored registration gives it a second version: version 1 has no
    // comment, version 2 has moved.
    FacadeDataSet row = FacadeProxy::Call(Anna(), ChildCareFacade::GetCentreRegistration, item);
    row->First();
    row->Edit();
    row->FieldByName(kComment).SetAsString(QStringLiteral("moved"));
    row->Post();
    FacadeProxy::Call(Anna(), ChildCareFacade::SaveCentreRegistration, *row);

    auto view = OpenCommand<TfrmChildCareView>(TModuleCommand::mcView, TViewState::vsView, item);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->EditButton().isEnabled());
    EXPECT_EQ(test::PreviewTableRows(view->Preview()).last(), (QPair<QString, QString>{"Comment", "moved"}));
    // The version is chosen first and the refresh is then called directly; editing goes off
    // because version 1 is no longer the current one.
    view->ShowVersion(1);
    view->DoWorkForChanged(nullptr);
    EXPECT_FALSE(view->EditButton().isEnabled());
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kChildCareCardMyWorkReport);
    // The current version would print moved here, so an empty comment goes with version 1.
    EXPECT_EQ(m_printed[0].rows.value(0).value(QStringLiteral("Comment")), QString()) << "the card of the version shown";

    // Showing version 1 had switched the button off; it is turned on by hand before OpenEditor is
    // tried, and the resulting command must name the same registration.
    view->EditButton().setEnabled(true);
    view->OpenEditor();
    ASSERT_FALSE(m_executed.isEmpty());
    EXPECT_TRUE(m_executed.last().contains(QStringLiteral("mcEdit"))) << m_executed.last().toStdString();
    EXPECT_TRUE(m_executed.last().contains(item)) << m_executed.last().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, ChildCareModuleTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
