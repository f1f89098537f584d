/*
 * Stores patient data through the facade, loads the mini attributes panel in its variants and
 * compares the grid's rows, column widths and commands with expected text. A test first saves
 * addresses, codes or doctor fields for the patient made in SetUp, then calls Panel to build and
 * bind a panel, then loads it and reads the grid back through Rows. Saving comes before loading,
 * because the load is what fetches the rows from the facade. Parameterised fixtures repeat these
 * steps over tables of variants, heights, doctors and notifications.
 */
#include "DataSetContent.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "PatientAttributes2_Mini.h"

#include "DataSet.h"
#include "Error.h"
#include "HelpService.h"
#include "PatTypes.h"
#include "PatientCardTestSupport.h"
#include "ZVMiniStringGrid.h"

#include <QTest>

#include <memory>

namespace qor::test {
namespace {

// One address to store. Domicile() uses type 0 and Temporary() type 3, so a default row is an
// active domicile with empty text fields.
struct TAddressRow {
    int type = 0;
    bool active = true;
    QString careOf;
    QString address1;
    QString address2;
    QString zipCode;
    QString city;
    QString phone;
};

// A stored patient Berg with home, mobile and work phone and e-mail, shown in grid panels of
// the casebook's party.
class PatientMiniGridTest : public PatientCardTest {
protected:
    // The base fixture is set up first because StorePatient and the casebook come from it. The
    // party gets the new ID last; panels bound later take their patient from that party.
    void SetUp() override
    {
        PatientCardTest::SetUp();
        patientId = StorePatient([](DataSet& row) {
            row.FieldByName(QStringLiteral("CodeNumberType")).SetAsString(QStringLiteral("C"));
            row.FieldByName(QStringLiteral("CodeNumber")).SetAsString(NewCodeNumber(QDate(1970, 4, 5), false));
            row.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Berg, Anna"));
            // The blanks around the number make trimming visible: " 08-111 " has to come out as
            // "Phone| 08-111", with one blank before the value and none after it.
            row.FieldByName(QStringLiteral("PhoneNumber")).SetAsString(QStringLiteral(" 08-111 "));
            row.FieldByName(QStringLiteral("MobilePhone")).SetAsString(QStringLiteral("070-222"));
            row.FieldByName(QStringLiteral("WorkPhone")).SetAsString(QStringLiteral("08-333"));
            row.FieldByName(QStringLiteral("Email")).SetAsString(QStringLiteral("anna@berg.se"));
        });
        modules.casebook.party.Patient().SetID(patientId);
    }

    // Builds, binds, sizes and shows a panel but does not load it; the test calls LoadData or
    // RefreshData itself. The size is set before that load because the height decides how many
    // rows are filled. A second call destroys the earlier panel, so references to it or its grid
    // must not be kept across calls.
    TfrmPatientAttributes2Mini& Panel(const QString& variant, int height = 196)
    {
        panel = std::make_unique<TfrmPatientAttributes2Mini>(nullptr, bus);
        panel->BindToModule(TModuleFrameBinding{&modules.casebook.party, variant, QString(), TModuleCommand::mcMini, &module,
                                                TZVPatientattributes2Data::kModuleID});
        panel->SetOnExecuteCommand([this](QObject*, const QString& text) { commands.append(text); });
        panel->resize(358, height);
        panel->show();
        return *panel;
    }

    // Finds the grid by its object name at each call, so it follows the current panel. A missing
    // grid ends the test with a message instead of a null dereference.
    TZVMiniStringGrid& Grid() const
    {
        auto* grid = panel->findChild<TZVMiniStringGrid*>(QStringLiteral("grdPatient"));
        if (!grid)
            throw Exception(QStringLiteral("The panel has no grdPatient"));
        return *grid;
    }

    // Each row as "first column|second column".
    QStringList Rows() const
    {
        // The grid has a third column that is not part of this text, so comparing Rows() says
        // nothing about it.
        QStringList rows;
        for (int row = 0; row < Grid().RowCount(); ++row)
            rows.append(Grid().Cells(0, row) + u'|' + Grid().Cells(1, row));
        return rows;
    }

    // Fetching the patient's addresses first gives the set its columns, and the new rows are
    // appended to it. They go back to the facade in a single SaveAddresses call.
    void AddAddresses(const QList<TAddressRow>& rows) const
    {
        DataSet addresses;
        CallInto(addresses, m_frameData.Facade(), EditPatientFacade::GetAddresses, patientId);
        for (const TAddressRow& address : rows) {
            addresses.Append();
            // Field names are plain ASCII literals, while values stay QString so that text such as
            // "Strandvägen 2" keeps its letters.
            const auto set = [&](const char* field, const QString& value) {
                addresses.FieldByName(QLatin1String(field)).SetAsString(value);
            };
            addresses.FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
            addresses.FieldByName(QStringLiteral("AddressType")).SetAsInteger(address.type);
            addresses.FieldByName(QStringLiteral("Active")).SetAsBoolean(address.active);
            set("CareOf", address.careOf);
            set("Address1", address.address1);
            set("Address2", address.address2);
            set("ZipCode", address.zipCode);
            set("City", address.city);
            set("PhoneNumber", address.phone);
            addresses.Post();
        }
        FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::SaveAddresses, addresses);
    }

    // A domicile with every field filled takes four grid rows: care of, two address lines, then
    // zip code and city joined. Its phone differs from the patient's 08-111, which shows whose
    // number the panel picks.
    static TAddressRow Domicile()
    {
        return {0,
                true,
                QStringLiteral("c/o Lund"),
                QStringLiteral("Storgatan 1"),
                QStringLiteral("Lgh 1201"),
                QStringLiteral("171 64"),
                QStringLiteral("Solna"),
                QStringLiteral("08-999")};
    }

    // Without care of and second address line this address shrinks to two grid rows. Its phone,
    // 0498-44, occurs nowhere else in the test data.
    static TAddressRow Temporary(bool active)
    {
        return {3,
                active,
                QString(),
                QStringLiteral("Strandvägen 2"),
                QString(),
                QStringLiteral("621 57"),
                QStringLiteral("Visby"),
                QStringLiteral("0498-44")};
    }

    int patientId = 0;
    // Being a member of the derived fixture, the panel is destroyed before the base fixture's bus
    // and module that it was bound to.
    std::unique_ptr<TfrmPatientAttributes2Mini> panel;
    // Command texts in the order the panel ran them; the callback set in Panel() appends here.
    QStringList commands;
};

// Expected look of one variant: its caption and the pixel widths of the grid's first two columns.
struct VariantCase {
    const char* variant;
    const char* caption;
    int firstWidth;
    int secondWidth;
};

class PatientMiniGridVariantTest : public PatientMiniGridTest, public ::testing::WithParamInterface<VariantCase> {};

// Nothing is loaded here, so caption and widths must already be in place after binding.
TEST_P(PatientMiniGridVariantTest, TakesCaptionAndColumnWidthsFromTheVariant)
{
    TfrmPatientAttributes2Mini& mini = Panel(QString::fromLatin1(GetParam().variant));

    EXPECT_EQ(mini.Caption(), QString::fromLatin1(GetParam().caption));
    EXPECT_EQ(Grid().ColCount(), 3);
    EXPECT_EQ(Grid().columnWidth(0), GetParam().firstWidth);
    EXPECT_EQ(Grid().columnWidth(1), GetParam().secondWidth);
    EXPECT_EQ(Grid().geometry(), mini.rect());
    EXPECT_EQ(Grid().MoreText(), QStringLiteral("more..."));
    EXPECT_EQ(HelpContextOf(&Grid()), 104015);
    // Panel() sets a size of its own, so the default size is checked on a separate panel that was
    // neither bound nor resized.
    EXPECT_EQ(TfrmPatientAttributes2Mini(nullptr, bus).size(), QSize(358, 196));
}

// The variants "-1:" and "" must look the same as "0". Variants "2" and "3" have their own
// captions and split the width differently.
INSTANTIATE_TEST_SUITE_P(Variants, PatientMiniGridVariantTest,
                         ::testing::Values(VariantCase{"0", "Patient attributes", 110, 250},
                                           VariantCase{"-1:", "Patient attributes", 110, 250},
                                           VariantCase{"", "Patient attributes", 110, 250},
                                           VariantCase{"2", "Family doctor", 80, 250},
                                           VariantCase{"3", "Patient codes", 180, 150}));

// The only address is an inactive domicile, so one notice row replaces the address lines. The
// phone row is missing too, although the patient has a number; mobile, work phone and e-mail still
// follow.
TEST_F(PatientMiniGridTest, WithoutAnActiveAddressTheContactRowsFollowTheNotice)
{
    AddAddresses({TAddressRow{0, false, QString(), QStringLiteral("Storgatan 1"), QString(), QString(), QString(), QString()}});
    Panel(QStringLiteral("0")).LoadData();

    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("|No active adress registered!"), QStringLiteral("Mobilephone| 070-222"),
                                   QStringLiteral("Work phone| 08-333"), QStringLiteral("E-mail| anna@berg.se")}));
    EXPECT_FALSE(Grid().isHidden());
}

// The phone shown is the patient's 08-111, not the 08-999 stored with the domicile. The e-mail of
// two blanks counts as empty, yet its row stays as "|", which makes eight rows: four for the
// address and four for contacts.
TEST_F(PatientMiniGridTest, ActiveDomicileShowsItsLinesAndThePatientsPhone)
{
    AddAddresses({Domicile()});
    ChangePatient(patientId, [](DataSet& row) { row.FieldByName(QStringLiteral("Email")).SetAsString(QStringLiteral("  ")); });
    Panel(QStringLiteral("0")).LoadData();

    EXPECT_EQ(Rows(),
              (QStringList{QStringLiteral("Address| c/o Lund"), QStringLiteral("| Storgatan 1"), QStringLiteral("| Lgh 1201"),
                           QStringLiteral("| 171 64 Solna"), QStringLiteral("Phone| 08-111"),
                           QStringLiteral("Mobilephone| 070-222"), QStringLiteral("Work phone| 08-333"), QStringLiteral("|")}));
    // -1 means that no row carries the "more..." text, because all rows fit.
    EXPECT_EQ(Grid().MoreRow(), -1);
}

// One active address is enough to bring back the inactive domicile, which is listed first. With no
// zip code its city row reads "|  Solna": one blank before the value and one between zip code and
// city. The phone comes from the active temporary address and wins over both 08-777 and the
// patient's 08-111.
TEST_F(PatientMiniGridTest, ActiveTemporaryAddressFollowsTheDomicileAndGivesThePhone)
{
    AddAddresses({TAddressRow{0, false, QString(), QStringLiteral("Storgatan 1"), QString(), QString(), QStringLiteral("Solna"),
                              QStringLiteral("08-777")},
                  Temporary(true)});
    Panel(QStringLiteral("0")).LoadData();

    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("Address| Storgatan 1"), QStringLiteral("|  Solna"),
                                   QStringLiteral("Temporary address| Strandvägen 2"), QStringLiteral("| 621 57 Visby"),
                                   QStringLiteral("Phone| 0498-44"), QStringLiteral("Mobilephone| 070-222"),
                                   QStringLiteral("Work phone| 08-333"), QStringLiteral("E-mail| anna@berg.se")}));
}

// Here the temporary address is the inactive one, so its lines disappear and its phone no longer
// replaces the patient's.
TEST_F(PatientMiniGridTest, InactiveTemporaryAddressIsLeftOut)
{
    AddAddresses({Domicile(), Temporary(false)});
    Panel(QStringLiteral("0")).LoadData();

    EXPECT_FALSE(Rows().join(u'\n').contains(QStringLiteral("Temporary address")));
    EXPECT_FALSE(Rows().join(u'\n').contains(QStringLiteral("Visby")));
    EXPECT_TRUE(Rows().contains(QStringLiteral("Phone| 08-111")));
}

// With no domicile stored there must be no empty "Address" row on top: the temporary address
// starts at row 0.
TEST_F(PatientMiniGridTest, AddressCaptionWithoutDomicileGivesWayToTheTemporaryAddress)
{
    AddAddresses({Temporary(true)});
    Panel(QStringLiteral("0")).LoadData();

    EXPECT_EQ(Rows().mid(0, 3), (QStringList{QStringLiteral("Temporary address| Strandvägen 2"), QStringLiteral("| 621 57 Visby"),
                                             QStringLiteral("Phone| 0498-44")}));
}

// A panel height in pixels, the rows the grid then holds, and the index of the row displayed as
// "more...".
struct CapacityCase {
    int height;
    QStringList rows;
    int moreRow;
};

class PatientMiniGridCapacityTest : public PatientMiniGridTest, public ::testing::WithParamInterface<CapacityCase> {};

// Filling goes one row past what fits and then stops. At height 32 two rows fit: the address gives
// up its last two lines, the phone row becomes the third, and mobile, work phone and e-mail are
// not added.
TEST_P(PatientMiniGridCapacityTest, StopsOnceTheRowsPassTheRowsThatFit)
{
    AddAddresses({Domicile()});
    Panel(QStringLiteral("0"), GetParam().height).LoadData();

    EXPECT_EQ(Rows(), GetParam().rows);
    EXPECT_EQ(Grid().MoreRow(), GetParam().moreRow);
    // The "more..." text comes from the model's display data. The cell keeps its own content,
    // which is why Rows() still gives "| Storgatan 1" for that row at height 32.
    EXPECT_EQ(Grid().model()->index(GetParam().moreRow, 0).data().toString(), QStringLiteral("more..."));
}

// The marked row is the last one that fits: index 1 of two rows at height 32, index 3 of four at
// height 64. The phone row lies just below it in both cases.
INSTANTIATE_TEST_SUITE_P(Heights, PatientMiniGridCapacityTest,
                         ::testing::Values(CapacityCase{32,
                                                        {QStringLiteral("Address| c/o Lund"), QStringLiteral("| Storgatan 1"),
                                                         QStringLiteral("Phone| 08-111")},
                                                        1},
                                           CapacityCase{64,
                                                        {QStringLiteral("Address| c/o Lund"), QStringLiteral("| Storgatan 1"),
                                                         QStringLiteral("| Lgh 1201"), QStringLiteral("| 171 64 Solna"),
                                                         QStringLiteral("Phone| 08-111")},
                                                        3}));

// The flags tell which of the three doctor columns are stored; a column whose flag is false is
// left as it was. The name becomes the test's suffix, so it has to be unique and alphanumeric.
struct FamilyDoctorCase {
    const char* name;
    bool user;
    bool unit;
    bool status;
    QStringList rows;
};

class PatientMiniFamilyDoctorTest : public PatientMiniGridTest, public ::testing::WithParamInterface<FamilyDoctorCase> {};

// The status ID is looked up by its term in the facade's own list, so the test does not depend on
// a fixed number.
TEST_P(PatientMiniFamilyDoctorTest, ShowsDoctorAndPlace)
{
    const std::unique_ptr<DataSet> statuses = FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::GetFamilyDoctorStatuses);
    const int listed = TermID(*statuses, QStringLiteral("Listed"));
    const int userId = m_frameData.LoginUser().ID();
    const int unitId = m_frameData.UnitID();
    ChangePatient(patientId, [&](DataSet& row) {
        if (GetParam().user)
            row.FieldByName(QStringLiteral("FDUserID")).SetAsInteger(userId);
        if (GetParam().unit)
            row.FieldByName(QStringLiteral("FDUnitID")).SetAsInteger(unitId);
        if (GetParam().status)
            row.FieldByName(QStringLiteral("FDStatus")).SetAsInteger(listed);
    });
    Panel(QStringLiteral("2")).LoadData();

    EXPECT_EQ(Rows(), GetParam().rows);
}

// The first row ends in a blank after the doctor's name. The second joins status and unit with a
// blank, which remains in front when there is no status. "None" does store a status, but without
// doctor and unit it is not shown and both rows are empty.
INSTANTIATE_TEST_SUITE_P(
    Doctors, PatientMiniFamilyDoctorTest,
    ::testing::Values(
        FamilyDoctorCase{"DoctorAtUnit",
                         true,
                         true,
                         true,
                         {QStringLiteral("Family doctor|Distriktsläkare Anna Lindqvist "),
                          QStringLiteral("|Listed Vårdcentralen Norrby")}},
        FamilyDoctorCase{
            "UnitOnly", false, true, false, {QStringLiteral("Family doctor|"), QStringLiteral("| Vårdcentralen Norrby")}},
        FamilyDoctorCase{"None", false, false, true, {QStringLiteral("|"), QStringLiteral("|")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatientMiniGridTest, AFamilyDoctorPlaceWiderThanThePanelWrapsAtItsEdge)
{
    const std::unique_ptr<DataSet> statuses = FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::GetFamilyDoctorStatuses);
    ChangePatient(patientId, [&](DataSet& row) {
        row.FieldByName(QStringLiteral("FDUnitID")).SetAsInteger(m_frameData.UnitID());
        row.FieldByName(QStringLiteral("FDStatus")).SetAsInteger(TermID(*statuses, QStringLiteral("Listing applied for")));
    });
    Panel(QStringLiteral("2")).LoadData();
    // The panel is narrowed after loading, so column width and row height have to follow the
    // resize as well as the load.
    panel->resize(260, 196);

    const QString place = Grid().Cells(1, 1);
    ASSERT_EQ(place, QStringLiteral("Listing applied for Vårdcentralen Norrby"));
    // Text width depends on the font. If the place fitted on one line, the height check below
    // would prove nothing, so the test stops here in that case.
    ASSERT_GT(Grid().fontMetrics().horizontalAdvance(place), Grid().columnWidth(1)) << "the place needs wrapping";
    EXPECT_EQ(Grid().columnViewportPosition(1) + Grid().columnWidth(1), Grid().viewport()->width());
    // Two lines of text are the least that wrapping can give, while the doctor's row above must
    // keep the standard height.
    EXPECT_GE(Grid().rowHeight(1), 2 * Grid().fontMetrics().height());
    EXPECT_EQ(Grid().rowHeight(0), TZVCustomMiniColorGrid::kMiniRowHeight);
}

// The codes are saved with "Insurance number" first but shown with "Blood group" first, so the
// grid does not follow the order of saving. Term IDs are again looked up by name.
TEST_F(PatientMiniGridTest, CodesPanelListsTermAndCodeUntilTheRowsPassTheRowsThatFit)
{
    const std::unique_ptr<DataSet> codeTypes = FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::GetCodeTerms);
    const std::unique_ptr<DataSet> codes = FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::GetPatientCodes, patientId);
    for (const auto& [term, code] : {std::pair{"Insurance number", "INS-1"}, std::pair{"Blood group", "A RhD+"}}) {
        codes->Append();
        codes->FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
        codes->FieldByName(QStringLiteral("TermID")).SetAsInteger(TermID(*codeTypes, QString::fromLatin1(term)));
        codes->FieldByName(QStringLiteral("Code")).SetAsString(QString::fromLatin1(code));
        codes->Post();
    }
    FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::SavePatientCodes, *codes, patientId);

    Panel(QStringLiteral("3")).LoadData();
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("Blood group|A RhD+"), QStringLiteral("Insurance number|INS-1")}));

    // At 15 pixels a single row already passes what fits, so filling stops after the first code.
    // The refresh refills the grid for the new height.
    panel->resize(358, 15);
    panel->RefreshData();
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("Blood group|A RhD+")});
}

// A notification value sent to a panel of the given variant, and whether it must fetch data again.
struct NotifyCase {
    const char* variant;
    int value;
    bool refreshes;
};

class PatientMiniGridNotifyTest : public PatientMiniGridTest, public ::testing::WithParamInterface<NotifyCase> {};

// Calls recorded while the panel was built are forgotten first, so the count covers the
// notification alone. The notification is posted, not sent, so the event queue has to be run
// before counting. Either facade call counts as a refresh, which lets one check serve patient data
// and codes alike.
TEST_P(PatientMiniGridNotifyTest, RefreshesOnTheVariantsNotifications)
{
    Panel(QString::fromLatin1(GetParam().variant));
    Calls().Forget();

    module.PostModuleNotify(GetParam().value);
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(Calls().CallsOf(QStringLiteral("GetPatientData")) + Calls().CallsOf(QStringLiteral("GetPatientCodes")) > 0,
              GetParam().refreshes);
}

// Value 2 refreshes the doctor panel but not the address panel, and 6 does the reverse. "-1:"
// looks like "0" but ignores both 0 and 6.
INSTANTIATE_TEST_SUITE_P(Values, PatientMiniGridNotifyTest,
                         ::testing::Values(NotifyCase{"0", 0, true}, NotifyCase{"0", 6, true}, NotifyCase{"0", 2, false},
                                           NotifyCase{"-1:", 0, false}, NotifyCase{"-1:", 6, false}, NotifyCase{"2", 2, true},
                                           NotifyCase{"2", 6, false}, NotifyCase{"3", 3, true}, NotifyCase{"3", 0, false}));

// A panel that ignores notifications must still fill when RefreshData is called directly. The
// patient has no address rows at all here, which gives the same notice as an inactive address.
TEST_F(PatientMiniGridTest, PanelWithoutVariantFillsOnRefresh)
{
    Panel(QStringLiteral("-1:")).RefreshData();

    EXPECT_EQ(Rows().value(0), QStringLiteral("|No active adress registered!"));
}

TEST_F(PatientMiniGridTest, ActivationOpensThePatientsOverview)
{
    const QString overview = QStringLiteral("Journal:-100:%1#NoMacro#miPatAttribContainer;mcOverView;-1:").arg(patientId);
    TfrmPatientAttributes2Mini& mini = Panel(QStringLiteral("2"));

    mini.OpenOverview();
    EXPECT_EQ(commands, QStringList{overview});
    // The click goes to the native window, so Qt passes it on to whichever child lies at that
    // point, as for a real click. This needs the panel shown, since windowHandle() is null before
    // that. It must add a second, identical command.
    QTest::mouseClick(mini.windowHandle(), Qt::LeftButton, {}, QPoint(30, 8));
    EXPECT_EQ(commands, (QStringList{overview, overview}));
}

TEST_F(PatientMiniGridTest, FacadeErrorPassesOutWithTheGridShown)
{
    TfrmPatientAttributes2Mini& mini = Panel(QStringLiteral("0"));
    // The session ends after binding, so it is the load that fails. The exception must reach the
    // caller, and the grid must not stay hidden behind it.
    EndServerSession();

    EXPECT_THROW(mini.LoadData(), Exception);
    EXPECT_FALSE(Grid().isHidden());
}

} // namespace
} // namespace qor::test
