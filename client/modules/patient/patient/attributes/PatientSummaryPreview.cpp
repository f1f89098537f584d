/*
 * Writes a loaded patient summary as rich text into the patient card's view.
 * TPatientSummaryPreview::Write creates a SummaryWriter for the view and calls its section methods
 * in the order in which they appear on the page, since each one adds at the end. Sections read the
 * datasets of TPatientSummaryData, which must have been loaded beforehand, and a few fetch term
 * lists or the master registration from the facade when needed. Sections with nothing to show
 * mostly return before writing their heading. Line breaks come from AddParagraph, while Append
 * continues the current paragraph, so several methods depend on what the previous one left open.
 */
#include "PatientSummaryPreview.h"

#include "CodeNumberHandler.h"
#include "DataSet.h"
#include "DataSetContent.h"
#include "DateUtils.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "ImageModules.h"
#include "PatTypes.h"
#include "PatientAddressFields.h"
#include "PatientCardView.h"
#include "PatientSummaryData.h"
#include "Patientattributes2_Data.h"
#include "RichFormats.h"
#include "RichWriter.h"
#include "ZVPatient.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextLength>
#include <QTextTable>

#include <algorithm>
#include <memory>
#include <optional>

namespace qor {

namespace {

using namespace PatientCardStyles;

// These are positions in the Common_Images16 list, so they have to follow any reordering of that
// list.
constexpr int kMaleImage = 32;
constexpr int kFemaleImage = 33;
// Width, then height. PreviewPhoto stretches every photo to exactly this size without keeping its
// proportions.
constexpr QSize kPhotoSize(90, 120);
constexpr double kPhotoColumnPercent = 16;
constexpr int kAddressTypeColumnWidth = 200;
// For patients and double-registration masters of this type the summary leaves out the code
// number; the master's line shows the birth date instead.
constexpr auto kBirthDateOnlyType = QLatin1StringView("B");
constexpr auto kCodeNumberType = QLatin1StringView("C");

bool IsWordSeparator(QChar character)
{
    // A hyphen is not a separator, so "Anna-Maria" counts as one word when call names are marked.
    return character == u' ' || character == u',' || character == u'.';
}

// The mark's digit at the index, 0 where the mark is shorter; nullopt for any other character.
std::optional<int> MarkDigit(const QString& mark, int index)
{
    // Lets a short mark be read without a length check: for "2", index 0 gives 2 and index 1 gives
    // 0.
    if (index >= mark.size())
        return 0;
    const QChar digit = mark.at(index);
    // Compared with the ASCII digits directly, because QChar::isDigit would also accept digits of
    // other scripts, for which the subtraction below gives no value from 0 to 9.
    if (digit < u'0' || digit > u'9')
        return std::nullopt;
    return digit.unicode() - u'0';
}

QString Text(const DataSet& data, const QString& field)
{
    // Reads the dataset's current row, so the result depends on where its cursor stands.
    return data.FieldByName(field).AsString();
}

bool IsSet(const DataSet& data, const QString& field)
{
    // Decides by text, not by null, so an empty string counts as not set and its line is left out.
    return !Text(data, field).isEmpty();
}

bool Flag(const DataSet& data, const QString& field)
{
    return data.FieldByName(field).AsBoolean();
}

QString ShortDate(const DataSet& data, const QString& field)
{
    return DateToShortStr(false, data.FieldByName(field).AsDateTime());
}

// text, followed by " Code:" and the code when the code field is set.
QString WithCode(const QString& text, const DataSet& data, const QString& codeField)
{
    // With the text "12345 Town" and the code "0180" the result is "12345 Town Code:0180".
    return IsSet(data, codeField) ? text + QStringLiteral(" Code:") + Text(data, codeField) : text;
}

// The term's name in a TermID / TermName list; empty when the list has no such term.
QString TermName(DataSet& terms, int termId)
{
    // Moves the cursor of terms to the match. Unlike a null id, which the callers rule out first,
    // an unknown id is handled here.
    if (!terms.Locate(PatientCodeFields::kTermID, termId))
        return {};
    return Text(terms, PatientCodeFields::kTermName);
}

bool HasActiveAddress(const DataSet& addresses)
{
    // A clone is walked because the address dataset is shared with other sections. The domiciled
    // address counts as well as the others.
    const std::unique_ptr<DataSet> rows = addresses.Clone();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        if (Flag(*rows, PatientAddressFields::kActive))
            return true;
    }
    return false;
}

// The photo stretched onto a picture of the preview's size and passed through JPEG once more;
// nullopt for bytes that are not a JPEG.
std::optional<QImage> PreviewPhoto(const QByteArray& jpeg)
{
    QImage photo;
    // Naming the format makes Qt try the JPEG reader, so a picture in another format is treated
    // like no photo.
    if (jpeg.isEmpty() || !photo.loadFromData(jpeg, "JPEG"))
        return std::nullopt;
    QImage stretched(kPhotoSize, QImage::Format_ARGB32);
    {
        // The inner block ends the painter before the image is saved; QPainter finishes its work
        // on the image when it is destroyed. A 600 by 600 photo ends up 90 wide and 120 high.
        QPainter painter(&stretched);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(stretched.rect(), photo);
    }
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    stretched.save(&buffer, "JPEG");
    QImage stored;
    stored.loadFromData(encoded, "JPEG");
    return stored;
}

QImage SexPicture(const QString& sex)
{
    // Only the exact texts "M" and "F" choose a picture; for anything else the index stays -1.
    int index = -1;
    if (sex == u"M")
        index = kMaleImage;
    else if (sex == u"F")
        index = kFemaleImage;
    return ImageModule2().Common_Images16().GetPixmap(index).toImage();
}

QTextLength Fixed(int width)
{
    return QTextLength(QTextLength::FixedLength, width);
}

QTextLength Variable()
{
    return QTextLength(QTextLength::VariableLength, 0);
}

// A one-row table in paragraph style "Normal" under the item name, with the column widths.
QTextTable& AddItemTable(RichWriter& writer, const QString& itemName, const QList<QTextLength>& widths)
{
    // The number of widths sets the number of columns, so each caller's list must have an entry
    // for every cell it writes to.
    QTextTable& table = *writer.AddTable(1, int(widths.size()), kNormalPara);
    table.setObjectName(itemName);
    // format() returns a copy, so the changed widths take effect only through setFormat below.
    QTextTableFormat format = table.format();
    format.setColumnWidthConstraints(widths);
    table.setFormat(format);
    return table;
}

// A paragraph of style "AddressesOther" in the address column beside the type line: the table
// column gives the indent and the line stands level with the type.
void AddOtherAddressLine(RichWriter& cell, const QString& text)
{
    cell.AddParagraph(text, kNormalText, kAddressesOtherPara);
    PlaceInColumn(cell.Cursor());
}

void AddEmailLine(RichWriter& writer, const QString& email, int paraStyle)
{
    // The label opens the paragraph and the link continues it; the other way round the link would
    // land in the previous line.
    writer.AddParagraph(QStringLiteral("eMail: "), kNormalText, paraStyle);
    writer.AppendLink(email, kJump3Text, kEmailLinkTag);
}

// Writes the summary's sections at the end of the view.
class SummaryWriter {
public:
    // Takes references to the data and the code-number handler, so both must outlive the writer.
    // It is created for one Write call and dropped afterwards.
    SummaryWriter(TPatientSummaryData& data, TPatCodeNumber& codeNumbers, const FacadeSession& session, TPatientCardView& view)
        : m_data(data), m_patient(data.PatientData()), m_codeNumbers(codeNumbers), m_session(session), m_writer(view.Writer())
    {
        // The methods read m_patient without positioning it, so the cursor has to be on the
        // patient row from the start.
        m_patient.First();
    }

    void WriteDeceased(const TZVPatient& patient);
    void WriteDoubleRegistration();
    void WriteDemographics();
    void WritePersonalTerms();
    void WriteMoreAddresses();
    void WriteFamilyDoctor();
    void WriteCodes();
    void WriteRelatives();
    void WriteEmployers();
    void WriteFormerPatientIds();
    void WriteComments();

private:
    void WritePhoto();
    void WriteName();
    void WriteCodeNumber();
    void WriteDomiciledAddress();
    void WriteContacts();
    void WriteOtherAddress(const DataSet& address);
    void WriteRelative(DataSet& relative);
    void WriteRelativeName(const DataSet& relative);
    void WriteRelativeContacts(const DataSet& relative);
    void WriteEmployer(const DataSet& employer);
    // This and the two heading helpers start a new paragraph at the end of the view; text that
    // should stay on the same line goes through m_writer.Append.
    void AddLine(const QString& text) { m_writer.AddParagraph(text, kNormalText, kNormalPara); }
    void AddHeading(const QString& text) { m_writer.AddParagraph(text, kHeadingText, kHeadingPara); }
    void AddSubHeading(const QString& text) { m_writer.AddParagraph(text, kHeadingText, kSubHeadingPara); }
    bool HasFamilyDoctor() const;

    TPatientSummaryData& m_data;
    // The same dataset as m_data.PatientData(), held for short access; it is not a copy.
    DataSet& m_patient;
    TPatCodeNumber& m_codeNumbers;
    FacadeSession m_session;
    RichWriter m_writer;
};

void SummaryWriter::WriteDeceased(const TZVPatient& patient)
{
    if (!patient.Deceased())
        return;
    // A deceased patient without a date still gets the line, with the words for an unknown date in
    // place of the date.
    const QString date = IsEmptyDate(patient.DeceasedDate()) ? QStringLiteral("Unknown deceased date ")
                                                             : DateToShortStr(false, patient.DeceasedDate());
    m_writer.AddParagraph(QStringLiteral("The patient is deceased since %1").arg(date), kHeadingText, kPatDeceasedPara);
}

void SummaryWriter::WriteDoubleRegistration()
{
    // The flag is tested first so that the facade is asked only for patients marked as double
    // registrations.
    if (!Flag(m_patient, EditPatientFacade::Fields::kDoubleReg))
        return;
    const std::unique_ptr<DataSet> master =
        FacadeProxy::Call(m_session, EditPatientFacade::GetDoubleRegMaster,
                          m_patient.FieldByName(EditPatientFacade::Fields::kPatientID).AsInteger());
    // The flag alone does not guarantee a master record; without one there is nobody to name and
    // the line is left out.
    if (master->IsEmpty())
        return;
    master->First();
    // The three spaces separate the name from what follows, as in "Doe, Anna   Patient ID 123".
    const QString name = Text(*master, EditPatientFacade::Fields::kName) + QStringLiteral("   ");
    const QString identity = Text(*master, EditPatientFacade::Fields::kCodeNumberType) == kBirthDateOnlyType
                                 ? QStringLiteral("Born ") + ShortDate(*master, EditPatientFacade::Fields::kBirthDate)
                                 : QStringLiteral("Patient ID ") + Text(*master, EditPatientFacade::Fields::kCodeNumber);
    // Name and identity are joined before the call, so one placeholder takes both and a percent
    // sign in the name is not read as another placeholder.
    m_writer.AddParagraph(QStringLiteral("The patient is a double-registration of %1").arg(name + identity), kHeadingText,
                          kPatDeceasedPara);
}

void SummaryWriter::WriteDemographics()
{
    AddHeading(QStringLiteral("Demographics"));
    WritePhoto();
    WriteName();
    // Gap, sex picture and code number are appended, not added as paragraphs, which keeps them on
    // the line of the name that WriteName has just written.
    m_writer.Append(QStringLiteral("  "), kNormalText);
    m_writer.AppendPicture(SexPicture(Text(m_patient, EditPatientFacade::Fields::kSex)), QStringLiteral("sex"));
    WriteCodeNumber();
    // Also appears for a patient with no addresses at all, since the check then finds no active
    // row.
    if (!HasActiveAddress(m_data.Addresses()))
        m_writer.AddParagraph(QStringLiteral("There is no active adress for this patient!"), kHighlightText, kNormalPara);
    WriteDomiciledAddress();
    AddLine(QStringLiteral("  "));
    WriteContacts();
}

void SummaryWriter::WritePhoto()
{
    const std::optional<QImage> photo = PreviewPhoto(m_patient.FieldByName(PatientSummaryFields::kPhoto).AsBytes());
    if (photo) {
        QTextTable& table = AddItemTable(m_writer, QStringLiteral("table"),
                                         {QTextLength(QTextLength::PercentageLength, kPhotoColumnPercent), Variable()});
        m_writer.Cell(table, 0, 0).AppendPicture(*photo, QStringLiteral("photo"));
    }
    // Opens the empty paragraph that WriteName appends to. It is needed with and without a photo:
    // otherwise the name would continue the heading or follow on wherever the table left the
    // writer.
    AddLine(QString());
}

void SummaryWriter::WriteName()
{
    const QString title = Text(m_patient, EditPatientFacade::Fields::kTitle).trimmed();
    const QString name = Text(m_patient, EditPatientFacade::Fields::kName).trimmed();
    // The title is put in front only when there is one, which avoids a leading space. It does not
    // disturb the marking as long as it has no comma, because words are counted from the first
    // comma in the text.
    const QString text = title.isEmpty() ? name : title + u' ' + name;
    const QList<bool> marked = MarkedCallNameCharacters(text, m_patient.FieldByName(EditPatientFacade::Fields::kNMark).Value());
    // Splits the text into runs of equal marking and appends each run once. With "Doe, Anna Maria"
    // and only "Maria" marked, the runs are "Doe, Anna " in normal style and "Maria" underlined.
    // An empty text gives no run.
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start + 1;
        while (end < text.size() && marked[end] == marked[start])
            ++end;
        m_writer.Append(text.mid(start, end - start), marked[start] ? kHeadingUnderlineText : kNormalText);
        start = end;
    }
}

void SummaryWriter::WriteCodeNumber()
{
    const QString type = Text(m_patient, EditPatientFacade::Fields::kCodeNumberType);
    if (type == kBirthDateOnlyType)
        return;
    // The gap is written for every type except birth date only, but the number follows only for
    // type "C".
    m_writer.Append(QStringLiteral("    "), kNormalText);
    if (type == kCodeNumberType)
        m_writer.Append(FormatCodeNumber(Text(m_patient, EditPatientFacade::Fields::kCodeNumber), type, QDateTime()),
                        kNormalText);
}

void SummaryWriter::WriteDomiciledAddress()
{
    const Bookmark domiciled = m_data.DomiciledAddress();
    // An invalid bookmark means no address is flagged as domiciled, and then the caption is left
    // out too.
    if (domiciled == Bookmark())
        return;
    const std::unique_ptr<DataSet> address = m_data.Addresses().Clone();
    address->GotoBookmark(domiciled);
    AddLine(QStringLiteral("Domiciled Address:"));
    if (IsSet(*address, PatientAddressFields::kCareOf))
        AddLine(QStringLiteral("C/O : ") + Text(*address, PatientAddressFields::kCareOf));
    // Written without a check, unlike the optional lines around it, so an empty first address line
    // still takes up a line.
    AddLine(Text(*address, PatientAddressFields::kAddress1));
    if (IsSet(*address, PatientAddressFields::kAddress2))
        AddLine(Text(*address, PatientAddressFields::kAddress2));
    // Zip code and city share a line, and the code after them is the city's.
    AddLine(WithCode(Text(*address, PatientAddressFields::kZipCode) + u' ' + Text(*address, PatientAddressFields::kCity),
                     *address, PatientAddressFields::kCityCode));
    if (IsSet(*address, PatientAddressFields::kDistrict))
        AddLine(WithCode(Text(*address, PatientAddressFields::kDistrict), *address, PatientAddressFields::kDistrictCode));
    if (IsSet(*address, PatientAddressFields::kState))
        AddLine(WithCode(Text(*address, PatientAddressFields::kState), *address, PatientAddressFields::kStateCode));
    if (IsSet(*address, PatientAddressFields::kCountry))
        AddLine(Text(*address, PatientAddressFields::kCountry));
}

void SummaryWriter::WriteContacts()
{
    bool written = false;
    // Captures by reference, because written has to record whether at least one line came out.
    const auto addContact = [&](const QString& label, const QString& field) {
        if (!IsSet(m_patient, field))
            return;
        AddLine(label + Text(m_patient, field));
        written = true;
    };
    addContact(QStringLiteral("Phone: "), EditPatientFacade::Fields::kPhoneNumber);
    addContact(QStringLiteral("Mobile phone: "), EditPatientFacade::Fields::kMobilePhone);
    // The e-mail address does not go through addContact since it needs a link after its label, so
    // it sets written itself.
    if (IsSet(m_patient, EditPatientFacade::Fields::kEmail)) {
        AddEmailLine(m_writer, Text(m_patient, EditPatientFacade::Fields::kEmail), kNormalPara);
        written = true;
    }
    addContact(QStringLiteral("Work phone: "), EditPatientFacade::Fields::kWorkPhone);
    // The closing blank line follows only when there was a contact; WriteDemographics has already
    // put one before the contacts.
    if (written)
        AddLine(QStringLiteral("  "));
}

void SummaryWriter::WritePersonalTerms()
{
    // readTerms is a function, not a dataset, so the list is fetched from the server only after
    // the id has proved usable.
    const auto addTerm = [&](const QString& label, const QString& idField, auto readTerms) {
        const Field& id = m_patient.FieldByName(idField);
        // Negative ids count as no choice, the same as null.
        if (id.IsNull() || id.AsInteger() < 0)
            return;
        // The fetched list is a temporary that lives until the end of this statement, and TermName
        // returns a copy of the text, so nothing refers to the list afterwards.
        const QString term = TermName(*readTerms(), id.AsInteger());
        if (!term.isEmpty())
            AddLine(label + QStringLiteral(": ") + term);
    };
    addTerm(QStringLiteral("Marital status"), EditPatientFacade::Fields::kMartialStatusID,
            [&] { return FacadeProxy::Call(m_session, EditPatientFacade::GetMaritalStatuses); });
    // CallInto fills an existing dataset, so one is made here to give addTerm the same kind of
    // owning pointer that the marital status call returns.
    addTerm(QStringLiteral("Nationality"), EditPatientFacade::Fields::kNationalityID, [&] {
        auto terms = std::make_unique<DataSet>();
        CallInto(*terms, m_session, EditPatientFacade::GetNationalities);
        return terms;
    });
    addTerm(QStringLiteral("Language"), EditPatientFacade::Fields::kLanguageID, [&] {
        auto terms = std::make_unique<DataSet>();
        CallInto(*terms, m_session, EditPatientFacade::GetLanguages);
        return terms;
    });
    if (Flag(m_patient, EditPatientFacade::Fields::kInterpreterNeeded))
        AddLine(QStringLiteral("Needs interpreter"));
}

void SummaryWriter::WriteMoreAddresses()
{
    // Taken before the sort; a bookmark identifies the row, so it still finds the domiciled
    // address in the sorted clone.
    const Bookmark domiciled = m_data.DomiciledAddress();
    const std::unique_ptr<DataSet> addresses = m_data.Addresses().Clone();
    addresses->SetSort(PatientAddressFields::kAddressType);
    bool headed = false;
    for (addresses->First(); !addresses->Eof(); addresses->Next()) {
        const QString type = Text(*addresses, PatientAddressFields::kAddressType);
        // Rows whose type does not begin with a digit are passed over: "2" is shown, while an
        // empty type or "-1" is not. The domiciled address is left out because the demographics
        // section already has it.
        if (type.isEmpty() || !type.front().isDigit() || addresses->GetBookmark() == domiciled)
            continue;
        // The heading waits for the first address that passes the test, so a patient with only a
        // domiciled address gets no empty section.
        if (!headed)
            AddSubHeading(QStringLiteral("More adresses"));
        headed = true;
        WriteOtherAddress(*addresses);
    }
}

void SummaryWriter::WriteOtherAddress(const DataSet& address)
{
    QTextTable& table = AddItemTable(m_writer, QStringLiteral("AddressesOther"), {Fixed(kAddressTypeColumnWidth), Variable()});
    const QString type = TZVPatientattributes2Data::AddressTypeText(
                             address.FieldByName(PatientAddressFields::kAddressType).AsInteger()) +
                         QStringLiteral(":  ");
    // Cell gives a writer of its own for each cell, so type and address lines can be written
    // independently of the end of the view.
    RichWriter typeCell = m_writer.Cell(table, 0, 0);
    // The word "Active" and the highlight style go together, while an inactive address shows its
    // type alone.
    if (Flag(address, PatientAddressFields::kActive))
        typeCell.AddParagraph(type + QStringLiteral("Active"), kHighlightText, kNormalPara);
    else
        typeCell.AddParagraph(type, kNormalText, kNormalPara);

    RichWriter lines = m_writer.Cell(table, 0, 1);
    if (IsSet(address, PatientAddressFields::kCareOf))
        AddOtherAddressLine(lines, QStringLiteral("C/O : ") + Text(address, PatientAddressFields::kCareOf));
    AddOtherAddressLine(lines, Text(address, PatientAddressFields::kAddress1));
    if (IsSet(address, PatientAddressFields::kAddress2))
        AddOtherAddressLine(lines, Text(address, PatientAddressFields::kAddress2));
    // One of the two is enough for the line. Trimming removes padding from the zip code, so the
    // single space added here is the only one before the city.
    if (IsSet(address, PatientAddressFields::kZipCode) || IsSet(address, PatientAddressFields::kCity))
        AddOtherAddressLine(lines, WithCode(Text(address, PatientAddressFields::kZipCode).trimmed() + u' ' +
                                                Text(address, PatientAddressFields::kCity),
                                            address, PatientAddressFields::kCityCode));
    if (IsSet(address, PatientAddressFields::kDistrict))
        AddOtherAddressLine(lines, WithCode(Text(address, PatientAddressFields::kDistrict), address,
                                            PatientAddressFields::kDistrictCode));
    // State and country share a line, and the code appended after the country is the state's. This
    // differs from the domiciled address, where each has its own line.
    if (IsSet(address, PatientAddressFields::kState) || IsSet(address, PatientAddressFields::kCountry))
        AddOtherAddressLine(lines, WithCode(Text(address, PatientAddressFields::kState).trimmed() + u' ' +
                                                Text(address, PatientAddressFields::kCountry),
                                            address, PatientAddressFields::kStateCode));
    if (IsSet(address, PatientAddressFields::kPhoneNumber))
        AddOtherAddressLine(lines, QStringLiteral("Phone: ") + Text(address, PatientAddressFields::kPhoneNumber));
}

bool SummaryWriter::HasFamilyDoctor() const
{
    // The same condition under which FillFamilyDoctor adds its row, so after a Load a true result
    // means the dataset has a row to read. The two must be changed together.
    const Field* user = m_patient.FindField(EditPatientFacade::Fields::kFDUserID);
    const Field* unit = m_patient.FindField(EditPatientFacade::Fields::kFDUnitID);
    return (user && !user->IsNull()) || (unit && !unit->IsNull());
}

void SummaryWriter::WriteFamilyDoctor()
{
    if (!HasFamilyDoctor())
        return;
    DataSet& doctor = m_data.FamilyDoctor();
    doctor.First();
    AddSubHeading(QStringLiteral("Family doctor"));
    AddLine(QStringLiteral("State per: ") + ShortDate(doctor, PatientSummaryFields::kChangeDate));
    // These lines are written even when a text is empty, for instance when only the unit is known,
    // so the block keeps its shape.
    AddLine(QStringLiteral("At unit: ") + Text(doctor, PatientSummaryFields::kUnitName));
    AddLine(QStringLiteral("Doctor: ") + Text(doctor, PatientSummaryFields::kDocTitle) + u' ' +
            Text(doctor, PatientSummaryFields::kDocName));
    AddLine(QStringLiteral("Status: ") + Text(doctor, PatientSummaryFields::kStatus));
}

void SummaryWriter::WriteCodes()
{
    DataSet& codes = m_data.PatCodeWork();
    if (codes.IsEmpty())
        return;
    AddHeading(QStringLiteral("Codes"));
    // Walks the shared dataset itself, not a clone, and leaves its cursor past the last row.
    for (codes.First(); !codes.Eof(); codes.Next()) {
        // Each code gets its own one-row table, and equal widths line the rows up. The third
        // column is never filled; it shares the remaining width with the second.
        QTextTable& table = AddItemTable(m_writer, QStringLiteral("CodeWork"), {Fixed(120), Variable(), Variable()});
        m_writer.Cell(table, 0, 0)
            .AddParagraph(Text(codes, PatientCodeFields::kTermName) + QStringLiteral(" : "), kNormalText, kRightAlignPara);
        m_writer.Cell(table, 0, 1).AddParagraph(Text(codes, PatientCodeFields::kCode), kNormalText, kPlainPara);
    }
}

void SummaryWriter::WriteRelatives()
{
    DataSet& relatives = m_data.Relatives();
    if (relatives.IsEmpty())
        return;
    AddHeading(QStringLiteral("Relatives"));
    // The dataset is passed on as it stands: WriteRelative reads the current row and must not move
    // the cursor, or relatives would be skipped.
    for (relatives.First(); !relatives.Eof(); relatives.Next())
        WriteRelative(relatives);
}

void SummaryWriter::WriteRelative(DataSet& relative)
{
    const Field& typeId = relative.FieldByName(PatientRelativeFields::kRelativeTypeID);
    const QString type = typeId.IsNull() ? QString() : TermName(m_data.RelativeTypes(), typeId.AsInteger());
    // A paragraph is opened even without a type, using a single space, because the name is
    // appended to it. With a type the line begins like "Mother  Doe, Anna".
    m_writer.AddParagraph(type.isEmpty() ? QStringLiteral(" ") : type + QStringLiteral("  "), kHeadingText, kNormalPara);
    WriteRelativeName(relative);
    // Has to come directly after the name, since it is appended to the same line before the next
    // AddLine starts a new one.
    if (Flag(relative, PatientRelativeFields::kCustodian))
        m_writer.Append(QStringLiteral("   In custody of"), kHeadingText);
    if (IsSet(relative, EditPatientFacade::Fields::kCodeNumber))
        AddLine(QStringLiteral(" Relative ID: ") + Text(relative, EditPatientFacade::Fields::kCodeNumber));
    if (IsSet(relative, EditPatientFacade::Fields::kBirthDate))
        AddLine(QStringLiteral(" Birth date: ") + ShortDate(relative, EditPatientFacade::Fields::kBirthDate));
    if (IsSet(relative, PatientRelativeFields::kProfession))
        AddLine(QStringLiteral(" Profession: ") + Text(relative, PatientRelativeFields::kProfession));
    WriteRelativeContacts(relative);
    // Separates this relative from the next and puts the writer back in a paragraph below the
    // contacts table.
    m_writer.AddParagraph(QStringLiteral(" "), kNormalText, kPlainPara);
}

void SummaryWriter::WriteRelativeName(const DataSet& relative)
{
    QString name = Text(relative, EditPatientFacade::Fields::kName);
    if (Flag(relative, EditPatientFacade::Fields::kDeceased))
        name += QStringLiteral("   [Deceased]");
    const QString codeNumber = Text(relative, EditPatientFacade::Fields::kCodeNumber);
    // FindPatient receives this variable to report the id in, and it is used only when the call
    // returns true.
    int patientId = -1;
    if (!codeNumber.isEmpty() && m_codeNumbers.FindPatient(codeNumber, patientId))
        m_writer.AppendLink(name, kJump2Text, patientId);
    else
        m_writer.Append(name, kHeadingText);
}

void SummaryWriter::WriteRelativeContacts(const DataSet& relative)
{
    // The columns are contacts, the address label and the address lines. The table is made even if
    // all of them stay empty.
    QTextTable& table = AddItemTable(m_writer, QStringLiteral("Relatives"), {Fixed(200), Fixed(80), Variable()});
    RichWriter contacts = m_writer.Cell(table, 0, 0);
    const auto addLine = [&relative](RichWriter& cell, const QString& prefix, const QString& field) {
        if (IsSet(relative, field))
            cell.AddParagraph(prefix + Text(relative, field), kNormalText, kPlainPara);
    };
    addLine(contacts, QStringLiteral("Phone: "), PatientAddressFields::kPhoneNumber);
    addLine(contacts, QStringLiteral("Mobile phone: "), EditPatientFacade::Fields::kMobilePhone);
    if (IsSet(relative, EditPatientFacade::Fields::kEmail))
        AddEmailLine(contacts, Text(relative, EditPatientFacade::Fields::kEmail), kPlainPara);
    addLine(contacts, QStringLiteral("Work phone: "), EditPatientFacade::Fields::kWorkPhone);

    const QStringList addressFields = {PatientAddressFields::kCareOf,   PatientAddressFields::kAddress1,
                                       PatientAddressFields::kAddress2, PatientAddressFields::kState,
                                       PatientAddressFields::kCountry,  PatientAddressFields::kZipCode,
                                       PatientAddressFields::kCity};
    // The label depends on the same seven fields that the third column prints, so it never stands
    // beside an empty address. A field added to the column belongs in this list too.
    if (std::any_of(addressFields.begin(), addressFields.end(), [&](const QString& field) { return IsSet(relative, field); }))
        m_writer.Cell(table, 0, 1).AddParagraph(QStringLiteral("Address: "), kNormalText, kRightAlignPara);

    RichWriter address = m_writer.Cell(table, 0, 2);
    addLine(address, QStringLiteral("Co :"), PatientAddressFields::kCareOf);
    addLine(address, QString(), PatientAddressFields::kAddress1);
    addLine(address, QString(), PatientAddressFields::kAddress2);
    if (IsSet(relative, PatientAddressFields::kZipCode) || IsSet(relative, PatientAddressFields::kCity))
        address.AddParagraph(Text(relative, PatientAddressFields::kZipCode) + u' ' + Text(relative, PatientAddressFields::kCity),
                             kNormalText, kPlainPara);
    addLine(address, QString(), PatientAddressFields::kState);
    addLine(address, QString(), PatientAddressFields::kCountry);
}

void SummaryWriter::WriteEmployers()
{
    DataSet& employers = m_data.Employers();
    if (employers.IsEmpty())
        return;
    AddHeading(QStringLiteral("Employer: "));
    for (employers.First(); !employers.Eof(); employers.Next())
        WriteEmployer(employers);
}

void SummaryWriter::WriteEmployer(const DataSet& employer)
{
    const QString name = Text(employer, QStringLiteral("name"));
    // The first paragraph of each employer; it also moves the text below the previous employer's
    // table.
    m_writer.AddParagraph(Flag(employer, QStringLiteral("MainEmployer")) ? name + QStringLiteral("    (main employer)") : name,
                          kHeadingText, kNormalPara);
    QTextTable& table = AddItemTable(m_writer, QStringLiteral("Relatives"), {Fixed(80), Fixed(250), Fixed(250)});
    // Labels and values are separate columns of paragraphs that line up only by position. Each
    // label therefore needs a value paragraph as its counterpart, and the two sides have to reach
    // the same count before the next pair.
    RichWriter labels = m_writer.Cell(table, 0, 0);
    RichWriter values = m_writer.Cell(table, 0, 1);
    const auto addLabel = [&labels](const QString& text) { labels.AddParagraph(text, kNormalText, kRightAlignPara); };
    const auto addValue = [&values](const QString& text) { values.AddParagraph(text, kNormalText, kPlainPara); };

    addLabel(QStringLiteral("Address: "));
    // Collected first because the number of lines decides how many filler labels the left column
    // needs.
    QStringList addressLines;
    for (const auto field : {PatientAddressFields::kAddress1, PatientAddressFields::kAddress2}) {
        if (IsSet(employer, field))
            addressLines.append(Text(employer, field));
    }
    if (IsSet(employer, PatientAddressFields::kZipCode) || IsSet(employer, PatientAddressFields::kCity))
        addressLines.append(Text(employer, PatientAddressFields::kZipCode) + u' ' + Text(employer, PatientAddressFields::kCity));
    if (IsSet(employer, PatientAddressFields::kCountry))
        addressLines.append(Text(employer, PatientAddressFields::kCountry));
    // With two address lines the labels are "Address: " and two blanks, and the values are both
    // lines and the blank below: three on each side. With none it is "Address: " against one
    // blank, so the columns match there as well.
    for (const QString& line : addressLines) {
        addValue(line);
        addLabel(QStringLiteral("  "));
    }
    addValue(QStringLiteral("  "));

    if (IsSet(employer, EditPatientFacade::Fields::kWorkPhone)) {
        addValue(Text(employer, EditPatientFacade::Fields::kWorkPhone));
        addLabel(QStringLiteral("Direct phone: "));
    }
    if (IsSet(employer, QStringLiteral("FaxNumber"))) {
        addValue(Text(employer, QStringLiteral("FaxNumber")));
        addLabel(QStringLiteral("Fax: "));
    }
    if (IsSet(employer, EditPatientFacade::Fields::kEmail)) {
        // Opens an empty paragraph for the link to be appended to; without it the link would join
        // the value above and the label would be one row too low.
        addValue(QString());
        values.AppendLink(Text(employer, EditPatientFacade::Fields::kEmail), kJump3Text, kEmailLinkTag);
        addLabel(QStringLiteral("eMail: "));
    }

    // This column stands on its own, with label and text in one paragraph, so missing entries need
    // no fillers.
    RichWriter employment = m_writer.Cell(table, 0, 2);
    const auto addEmployment = [&](const QString& label, const QString& field, bool isDate) {
        if (IsSet(employer, field))
            employment.AddParagraph(label + (isDate ? ShortDate(employer, field) : Text(employer, field)), kNormalText,
                                    kPlainPara);
    };
    addEmployment(QStringLiteral("Profession: "), PatientRelativeFields::kProfession, false);
    addEmployment(QStringLiteral("Employed from: "), QStringLiteral("HiredFrom"), true);
    addEmployment(QStringLiteral("Employed to: "), QStringLiteral("HiredTo"), true);
    addEmployment(QStringLiteral("Employment No: "), QStringLiteral("HiredNr"), false);
    m_writer.AddParagraph(QStringLiteral(" "), kNormalText, kPlainPara);
}

void SummaryWriter::WriteFormerPatientIds()
{
    const std::unique_ptr<DataSet> history = m_data.CodeNumberHistory().Clone();
    // Counts the rows to print from the start of the history; it falls by one when the last row
    // turns out to be the current number.
    int shown = history->RecordCount();
    if (shown > 0 && Text(m_patient, EditPatientFacade::Fields::kCodeNumberType) != kBirthDateOnlyType) {
        history->Last();
        // Only the last row is compared. With three rows of which the last equals the patient's
        // number, two are shown; with that row alone none are left and the heading is omitted.
        // Patients of the birth-date-only type skip this, so all their rows count as former.
        if (Text(*history, EditPatientFacade::Fields::kCodeNumber) == Text(m_patient, EditPatientFacade::Fields::kCodeNumber))
            --shown;
    }
    if (shown == 0)
        return;
    AddHeading(QStringLiteral("The patients former Patient ID"));
    history->First();
    // Bounded by shown, not by Eof, so that a current number in the last row is not reached.
    for (int row = 0; row < shown; ++row, history->Next()) {
        QTextTable& table = AddItemTable(m_writer, QStringLiteral("CNHistory"), {Fixed(100), Variable(), Variable()});
        m_writer.Cell(table, 0, 0).AddParagraph(Text(*history, EditPatientFacade::Fields::kCodeNumber), kNormalText, kPlainPara);
        m_writer.Cell(table, 0, 1).AddParagraph(ShortDate(*history, QStringLiteral("Created")), kNormalText, kPlainPara);
    }
}

void SummaryWriter::WriteComments()
{
    const Field& comment = m_patient.FieldByName(EditPatientFacade::Fields::kComment);
    // Only a null comment drops the section; an empty but non-null text still gets the heading.
    if (comment.IsNull())
        return;
    AddHeading(QStringLiteral("Comments"));
    AddLine(CommentOnOneLine(comment.AsString()));
}

} // namespace

QList<bool> MarkedCallNameCharacters(const QString& name, const QVariant& nmark)
{
    // One entry per character of name, false to begin with, so each early return gives a list that
    // WriteName can index safely by text position.
    QList<bool> marked(name.size(), false);
    const QString mark = nmark.toString();
    // The mark's first digit is the number of the first marked word, the second how many words are
    // marked; characters beyond the second are not looked at.
    const std::optional<int> first = MarkDigit(mark, 0);
    const std::optional<int> count = MarkDigit(mark, 1);
    const qsizetype comma = name.indexOf(u',');
    // Without a comma there is no telling where the given names begin, so nothing is marked.
    if (nmark.isNull() || !first || !count || comma < 0)
        return marked;
    // The number of the last marked word: the mark "21" gives 2 + 1 - 1 = 2, so only the second
    // word is marked.
    const int last = *first + *count - 1;
    int words = 0;
    bool inWord = false;
    bool marking = false;
    // Starting after the comma keeps the surname out of both the count and the marking.
    for (qsizetype index = comma + 1; index < name.size(); ++index) {
        const bool wordCharacter = !IsWordSeparator(name.at(index));
        // A word is counted at its first character. For "Doe, Anna Maria" and the mark "21",
        // "Maria" becomes word 2 at index 10, and marking runs from there to the end at index 14.
        if (wordCharacter && !inWord) {
            ++words;
            // Words are numbered from 1, so a first digit of 0 never matches and leaves the name
            // unmarked.
            if (words == *first)
                marking = true;
        } else if (!wordCharacter && inWord && words == last) {
            // Marking ends at the first separator after the last marked word, not at every
            // separator. The mark "12" therefore also marks the space between "Anna" and "Maria",
            // which gives one unbroken underline.
            marking = false;
        }
        inWord = wordCharacter;
        marked[index] = marking;
    }
    return marked;
}

TPatientSummaryPreview::TPatientSummaryPreview(TPatientSummaryData& data, TPatCodeNumber& codeNumbers,
                                               const FacadeSession& session)
    : m_data(data), m_codeNumbers(codeNumbers), m_session(session)
{
}

void TPatientSummaryPreview::Write(TPatientCardView& view, const TZVPatient& patient)
{
    // A new writer for each call puts the patient dataset back on its first row. Nothing is loaded
    // or cleared here, so the data must already belong to the patient passed in.
    SummaryWriter writer(m_data, m_codeNumbers, m_session, view);
    // The deceased and double-registration notices come before the first heading, so they stand at
    // the top of what is written.
    writer.WriteDeceased(patient);
    writer.WriteDoubleRegistration();
    writer.WriteDemographics();
    writer.WritePersonalTerms();
    writer.WriteMoreAddresses();
    writer.WriteFamilyDoctor();
    writer.WriteCodes();
    writer.WriteRelatives();
    writer.WriteEmployers();
    writer.WriteFormerPatientIds();
    writer.WriteComments();
}

} // namespace qor
