/*
 * Fills a small read-only patient panel that shows the address and phones, the family doctor, or
 * the patient codes, depending on the frame's parameter string. Content() turns that string into a
 * variant, which ApplyVariant uses for the caption and column widths and FillByVariant for
 * choosing the fill method. Loading, refreshing and matching module notifications all end in
 * FillByVariant, which clears the grid and reads the patient's data through the session's facade
 * again. The address variant first reduces the address rows to two snapshots, then hands them with
 * the patient row to a writer that tracks the next free grid row.
 */
#include "PatientAttributes2_Mini.h"

#include "DataSet.h"
#include "DataSetContent.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "PatTypes.h"
#include "PatientAddressFields.h"
#include "Patientattributes2_Data.h"
#include "UserFramesetSettings.h"
#include "ZVFrameData.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

#include <QHash>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <optional>

namespace qor {
namespace {

constexpr int kHelpContext = 104015;
constexpr int kGridColumns = 3;

struct TVariantLayout {
    const char* caption;
    int firstColumnWidth;
    int secondColumnWidth;
};

namespace addressFields = PatientAddressFields;
namespace fields = EditPatientFacade::Fields;

// An empty dataset has no current row to read, so it gives "" and the callers treat it like a
// blank field.
QString Text(const DataSet& row, const QString& field)
{
    return row.IsEmpty() ? QString() : row.FieldByName(field).AsString();
}

// Keeps a null id apart from a stored 0: null or no row gives nullopt, while 0 is returned as an
// id.
std::optional<int> NonNullId(const DataSet& row, const QString& field)
{
    if (row.IsEmpty())
        return std::nullopt;
    const Field& id = row.FieldByName(field);
    return id.IsNull() ? std::nullopt : std::optional<int>(id.AsInteger());
}

// The term's name from the session's term cache; "" for a term the server does not know.
QString TermName(TZVFrameData& frameData, int termId)
{
    const TzvTerm* term = frameData.GetTerm(termId);
    return term ? term->termName : QString();
}

// The texts of one address row the panel shows, by field name.
struct TAddress {
    int type = 0;
    QHash<QString, QString> fields;
};

// Copies the texts out of the current row, so the result stays valid when the caller moves the
// dataset on.
TAddress CurrentAddress(const DataSet& addresses)
{
    // WriteLines looks its texts up by these names. A field missing here reads as "" there and its
    // line silently loses that part.
    static const QLatin1StringView kFields[] = {addressFields::kCareOf,  addressFields::kAddress1, addressFields::kAddress2,
                                                addressFields::kZipCode, addressFields::kCity,     addressFields::kPhoneNumber};
    TAddress address;
    address.type = addresses.FieldByName(addressFields::kAddressType).AsInteger();
    for (const QLatin1StringView field : kFields)
        address.fields.insert(field, Text(addresses, field));
    return address;
}

// The first active address and the first domicile address (type 0), active or not.
struct TPatientAddresses {
    std::optional<TAddress> active;
    std::optional<TAddress> domicile;
};

// One pass serves both searches, and the first match wins. A single row can fill both results, as
// an active domicile address does. The dataset's cursor is left at the end.
TPatientAddresses FindAddresses(DataSet& addresses)
{
    TPatientAddresses found;
    for (addresses.First(); !addresses.Eof(); addresses.Next()) {
        if (!found.active && addresses.FieldByName(PatientAddressFields::kActive).AsBoolean())
            found.active = CurrentAddress(addresses);
        if (!found.domicile && addresses.FieldByName(PatientAddressFields::kAddressType).AsInteger() == 0)
            found.domicile = CurrentAddress(addresses);
    }
    return found;
}

// Writes the address panel's items in order, each from the row after the last written one,
// until the rows written pass the rows that fit.
class TAddressPanelWriter {
public:
    // The grid and the patient row are held by reference and must outlive the writer; the
    // addresses are its own copy.
    TAddressPanelWriter(TZVMiniStringGrid& grid, int capacity, const DataSet& patient, TPatientAddresses addresses)
        : m_grid(grid), m_capacity(capacity), m_patient(patient), m_addresses(std::move(addresses))
    {
    }

    void Write()
    {
        // The order here is the order on the panel. Without an active address the first item
        // writes a notice and the next two write nothing, but the mobile, work phone and e-mail
        // lines still appear.
        const std::function<void()> items[] = {
            [this] { WriteAddress(); },
            [this] { WriteTemporaryAddress(); },
            [this] { WritePhone(); },
            [this] { WriteContact(QStringLiteral("Mobilephone"), Text(m_patient, fields::kMobilePhone)); },
            [this] { WriteContact(QStringLiteral("Work phone"), Text(m_patient, fields::kWorkPhone)); },
            [this] { WriteContact(QStringLiteral("E-mail"), Text(m_patient, fields::kEmail)); },
        };
        for (const auto& item : items) {
            // Makes the row at m_row exist before the item writes its first cell there.
            m_grid.SetRowCount(m_row + 1);
            item();
            // Being equal to the capacity does not stop the loop: with a capacity of 3, three
            // written rows let the next item run, and a fourth ends it.
            if (m_row > m_capacity)
                return;
        }
    }

private:
    void WriteAddress()
    {
        if (!m_addresses.active) {
            m_grid.SetCells(1, m_row++, QStringLiteral("No active adress registered!"));
            return;
        }
        // The caption does not advance m_row, so it shares a row with the first address line. If
        // no line follows, the next caption is written over it.
        m_grid.SetCells(0, m_row, QStringLiteral("Address"));
        if (m_addresses.domicile)
            WriteLines(*m_addresses.domicile);
    }

    void WriteTemporaryAddress()
    {
        // Type 0 is the domicile address, which WriteAddress has already shown.
        if (!m_addresses.active || m_addresses.active->type == 0)
            return;
        m_grid.SetCells(0, m_row, QStringLiteral("Temporary address"));
        WriteLines(*m_addresses.active);
    }

    void WritePhone()
    {
        if (!m_addresses.active)
            return;
        const TAddress& active = *m_addresses.active;
        // An active address of another type brings its own phone number; for the domicile address
        // the number comes from the patient row.
        WriteContact(QStringLiteral("Phone"),
                     active.type != 0 ? active.fields.value(addressFields::kPhoneNumber) : Text(m_patient, fields::kPhoneNumber));
    }

    void WriteContact(const QString& caption, const QString& value)
    {
        const QString trimmed = value.trimmed();
        // A blank value takes no row, so the contacts stay without gaps.
        if (trimmed.isEmpty())
            return;
        m_grid.SetCells(0, m_row, caption);
        m_grid.SetCells(1, m_row++, u' ' + trimmed);
    }

    // One line per format, its fields each after a blank; blank lines are left out.
    void WriteLines(const TAddress& address)
    {
        static const char* const kLineFormats[] = {"CareOf", "Address1", "Address2", "ZipCode-City"};
        for (const char* format : kLineFormats) {
            QString line;
            // For "ZipCode-City", the values "111" and "Town" give " 111 Town". With both empty
            // the line is two blanks, which the trimmed test below drops.
            for (const QString& field : QString::fromLatin1(format).split(u'-'))
                line += u' ' + address.fields.value(field);
            if (!line.trimmed().isEmpty())
                m_grid.SetCells(1, m_row++, line);
            // Stops a long address early. With a capacity of 3, the check ends the address once
            // m_row reaches 3.
            if (m_row + 1 > m_capacity)
                return;
        }
    }

    TZVMiniStringGrid& m_grid;
    const int m_capacity;
    const DataSet& m_patient;
    const TPatientAddresses m_addresses;
    int m_row = 0;
};

// Hides the grid while it lives.
class TGridHiddenScope {
public:
    // Declare it before the work on the grid: the destructor shows the grid again on every way
    // out, including an exception from a facade call.
    explicit TGridHiddenScope(QWidget& grid) : m_grid(grid) { m_grid.hide(); }
    ~TGridHiddenScope() { m_grid.show(); }
    TGridHiddenScope(const TGridHiddenScope&) = delete;
    TGridHiddenScope& operator=(const TGridHiddenScope&) = delete;

private:
    QWidget& m_grid;
};

// The family doctor's title and name, each followed by a blank; "" without a family doctor user.
QString FamilyDoctorName(TZVFrameData& frameData, const DataSet& patient)
{
    const std::optional<int> userId = NonNullId(patient, fields::kFDUserID);
    if (!userId)
        return QString();
    const TZVPerson& doctor = frameData.GetUserByUserID(*userId);
    QString text;
    for (const QString& part : {doctor.Title(), doctor.Name()})
        if (!part.isEmpty())
            text += part + u' ';
    return text;
}

// The listing status and the family doctor's unit; "" without a family doctor user or unit.
QString FamilyDoctorPlace(TZVFrameData& frameData, const DataSet& patient)
{
    const std::optional<int> userId = NonNullId(patient, fields::kFDUserID);
    const std::optional<int> unitId = NonNullId(patient, fields::kFDUnitID);
    // A unit alone is enough to go on, and so is a user alone. The status by itself shows nothing.
    if (!userId && !unitId)
        return QString();
    const std::optional<int> statusId = NonNullId(patient, fields::kFDStatus);
    QString text = statusId ? TermName(frameData, *statusId) : QString();
    if (unitId) {
        const QString unitName = frameData.GetUnit(*unitId).name;
        // The blank is added even when there is no status text: "Listed" and "North" give "Listed
        // North", while a missing status gives " North".
        if (!unitName.isEmpty())
            text += u' ' + unitName;
    }
    return text;
}

} // namespace

TfrmPatientAttributes2Mini::TfrmPatientAttributes2Mini(QWidget* owner, TZVBusDispatcher& bus)
    : TPatientAttributesMiniFrame(owner, bus), m_grid(new TZVMiniStringGrid(this))
{
    m_grid->setObjectName(QStringLiteral("grdPatient"));
    m_grid->SetColCount(kGridColumns);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_grid);
    SetHelpContext(this, kHelpContext);
    resize(358, 196);
    // ApplyVariant uses m_grid and its columns, so it comes after both are set up.
    ApplyVariant();
}

TfrmPatientAttributes2Mini::~TfrmPatientAttributes2Mini() = default;

void TfrmPatientAttributes2Mini::BindToModule(const TModuleFrameBinding& binding)
{
    TZVMiniFrame::BindToModule(binding);
    // Repeated after the base call because the variant depends on Params(), which may differ once
    // the frame is bound.
    ApplyVariant();
}

void TfrmPatientAttributes2Mini::LoadData()
{
    TZVMiniFrame::LoadData();
    FillByVariant();
}

void TfrmPatientAttributes2Mini::RefreshData()
{
    TZVMiniFrame::RefreshData();
    FillByVariant();
}

void TfrmPatientAttributes2Mini::DoModuleNotify(int value)
{
    bool numeric = false;
    const int variant = Params().toInt(&numeric);
    // The address panel with parameter "0" also follows changes to the other addresses, since it
    // may show one of them as the temporary address.
    const bool addressesChanged = value == PatientAttributesNotify::kOtherAddresses && Params() == u"0";
    // toInt gives 0 for text that is not a number, so without the numeric test a notification of 0
    // would refill panels with an empty or non-numeric parameter. With parameter "3", the value 3
    // refills the codes.
    if (addressesChanged || (numeric && variant == value))
        FillByVariant();
}

TfrmPatientAttributes2Mini::TContent TfrmPatientAttributes2Mini::Content() const
{
    if (Params() == u"2")
        return TContent::FamilyDoctor;
    if (Params() == u"3")
        return TContent::Codes;
    // Any other parameter, including an empty one, selects the address panel.
    return TContent::Address;
}

void TfrmPatientAttributes2Mini::ApplyVariant()
{
    // Indexed by the numeric value of TContent, so the entries must stay in the order of its
    // enumerators.
    static constexpr TVariantLayout kLayouts[] = {
        {"Patient attributes", 110, 250},
        {"Family doctor", 80, 250},
        {"Patient codes", 180, 150},
    };
    const TVariantLayout& layout = kLayouts[int(Content())];
    SetCaption(QString::fromLatin1(layout.caption));
    m_grid->SetColWidth(0, layout.firstColumnWidth);
    m_grid->SetColWidth(1, layout.secondColumnWidth);
    // The listing status with the unit's name may be wider than the panel.
    m_grid->SetWrappedColumn(Content() == TContent::FamilyDoctor ? 1 : -1);
}

void TfrmPatientAttributes2Mini::FillByVariant()
{
    // Without a default case, compilers that check enum switches can report a TContent value that
    // has no fill method.
    switch (Content()) {
    case TContent::Address:
        return FillAddress();
    case TContent::FamilyDoctor:
        return FillFamilyDoctor();
    case TContent::Codes:
        return FillCodes();
    }
}

void TfrmPatientAttributes2Mini::FillAddress()
{
    const TGridHiddenScope hidden(*m_grid);
    m_grid->ClearGrid();
    // Measured after clearing and before any row is added; the writer uses it as its limit.
    const int capacity = m_grid->CalcVisibleRows();
    TZVFrameData& frameData = SessionFrameData();
    const std::unique_ptr<DataSet> patient = FacadeProxy::Call(frameData.Facade(), EditPatientFacade::GetPatientData,
                                                               PatientID());
    patient->First();
    DataSet addresses;
    CallInto(addresses, frameData.Facade(), EditPatientFacade::GetAddresses, PatientID());
    TAddressPanelWriter(*m_grid, capacity, *patient, FindAddresses(addresses)).Write();
}

void TfrmPatientAttributes2Mini::FillFamilyDoctor()
{
    m_grid->ClearGrid();
    // The two rows are fixed: doctor above, listing status and unit below. Either may be blank,
    // and the caption appears when at least one has text.
    m_grid->SetRowCount(2);
    TZVFrameData& frameData = SessionFrameData();
    const std::unique_ptr<DataSet> patient = FacadeProxy::Call(frameData.Facade(), EditPatientFacade::GetPatientData,
                                                               PatientID());
    patient->First();
    const QString doctor = FamilyDoctorName(frameData, *patient);
    const QString place = FamilyDoctorPlace(frameData, *patient);
    if (!doctor.isEmpty() || !place.isEmpty())
        m_grid->SetCells(0, 0, QStringLiteral("Family doctor"));
    m_grid->SetCells(1, 0, doctor);
    m_grid->SetCells(1, 1, place);
}

void TfrmPatientAttributes2Mini::FillCodes()
{
    m_grid->ClearGrid();
    const int capacity = m_grid->CalcVisibleRows();
    TZVFrameData& frameData = SessionFrameData();
    const std::unique_ptr<DataSet> codes = FacadeProxy::Call(frameData.Facade(), EditPatientFacade::GetPatientCodes, PatientID());
    int row = 0;
    for (codes->First(); !codes->Eof(); codes->Next()) {
        m_grid->SetRowCount(row + 1);
        m_grid->SetCells(0, row, TermName(frameData, codes->FieldByName(PatientCodeFields::kTermID).AsInteger()));
        m_grid->SetCells(1, row, Text(*codes, PatientCodeFields::kCode));
        // Ends the loop one row past the capacity: with a capacity of 4, the fifth code is still
        // written and later ones are left out.
        if (++row > capacity)
            return;
    }
}

} // namespace qor
