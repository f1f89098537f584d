/*
 * Lists a patient's relatives in a two-column table sized to the lines the view can hold.
 * ShowRelatives fetches the relatives and the relative types, counts the lines needed, creates the
 * table, and passes the rows to WriteRelative through a RelativesTable, which hands out free rows
 * and remembers when one was refused. That refusal decides whether a closing "more..." line
 * follows. Names of relatives found as patients become links carrying the patient id, and a click
 * on one comes back through OnAnchorClicked to RichView1Jump, which runs a journal command for
 * that id.
 */
#include "PatientAttributes2_Mini_Relatives.h"

#include "DataSet.h"
#include "DataSetContent.h"
#include "EditPatientFacade.h"
#include "HelpService.h"
#include "MacroCommand.h"
#include "PatTypes.h"
#include "PatientAddressFields.h"
#include "Patientattributes2_Data.h"
#include "RichFormats.h"
#include "RichViewStyle.h"
#include "RichWriter.h"
#include "UserFramesetSettings.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QTextBrowser>
#include <QTextTable>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>

namespace qor {

namespace {

using RichViewStyles::kDefaultPara;
using RichViewStyles::kJournalTextPara;
using RichViewStyles::kLinkText;
using RichViewStyles::kNormalText;

constexpr int kMinimumViewWidth = 370;
constexpr int kOpenCasebookJournalType = -1;

struct PhoneField {
    QLatin1StringView field;
    QLatin1StringView word;
};

namespace fields = EditPatientFacade::Fields; // a relative's own fields spelt as the patient row's

// The order here is the order of the phone lines. Counting and writing both walk this list, so a
// new entry is taken into account by both.
constexpr PhoneField kPhoneFields[] = {
    {PatientAddressFields::kPhoneNumber, QLatin1StringView("Home")},
    {fields::kMobilePhone, QLatin1StringView("Mobile")},
    {fields::kWorkPhone, QLatin1StringView("Work")},
};

bool IsSet(const DataSet& row, QLatin1StringView fieldName)
{
    // A field holding only blanks counts as not set.
    return !row.FieldByName(fieldName).AsString().trimmed().isEmpty();
}

// The relative's name line and one line for each phone that is set.
int LinesOfRelative(const DataSet& relative)
{
    int lines = 1;
    // A relative with a home and a mobile number but no work number takes 3 lines.
    for (const PhoneField& phone : kPhoneFields)
        lines += IsSet(relative, phone.field) ? 1 : 0;
    return lines;
}

int NeededLines(DataSet& relatives)
{
    int lines = 0;
    for (relatives.First(); !relatives.Eof(); relatives.Next())
        lines += LinesOfRelative(relatives);
    return lines;
}

// Empty for a type the list does not hold.
QString RelativeTypeName(DataSet& types, const DataSet& relative)
{
    const Field& typeId = relative.FieldByName(PatientRelativeFields::kRelativeTypeID);
    // Locate moves the type list to the matching row, from which the name is then read.
    if (typeId.IsNull() || !types.Locate(QStringLiteral("TermID"), typeId.AsInteger()))
        return QString();
    return types.FieldByName(QStringLiteral("TermName")).AsString();
}

// The two-column table the relatives fill row by row; asking for a row past the last marks it
// full. Without a table it is full at the first request.
class RelativesTable {
public:
    // Neither the table nor the style sheet is owned; both must outlive this object.
    RelativesTable(QTextTable* table, const RichStyleSheet& sheet) : m_table(table), m_sheet(sheet) {}

    // The next free row; nullopt, and the table full, when none is left.
    std::optional<int> TakeRow()
    {
        // Taking the last row does not make the table full, only asking for one more does. With 5
        // rows, the fifth request succeeds and the sixth sets the flag, so a list that fits
        // exactly is not reported as cut.
        if (!m_table || m_nextRow >= m_table->rows()) {
            m_full = true;
            return std::nullopt;
        }
        return m_nextRow++;
    }

    RichWriter Cell(int row, int column) const { return RichWriter(m_table->cellAt(row, column).firstCursorPosition(), m_sheet); }

    bool Full() const { return m_full; }

private:
    QTextTable* m_table;
    const RichStyleSheet& m_sheet;
    int m_nextRow = 0;
    bool m_full = false;
};

// Top-aligned cells on the background colour, the cells' text formats kept.
void FormatCells(QTextTable& table, const QColor& background)
{
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            QTextTableCell cell = table.cellAt(row, column);
            // Starting from the cell's present format changes only the alignment and the
            // background.
            QTextTableCellFormat format = cell.format().toTableCellFormat();
            format.setVerticalAlignment(QTextCharFormat::AlignTop);
            format.setBackground(background);
            cell.setFormat(format);
        }
    }
}

// A custodian of type "Mother" gives "Mother   (Custodian)   "; without a type the cell holds
// "(Custodian) ", or a single blank when there is no custody either.
void WriteTypeCell(RichWriter cell, const QString& typeName, bool custodian)
{
    const QString custody = custodian ? QStringLiteral("(Custodian)") : QString();
    const QString gap = QStringLiteral("   ");
    if (typeName.isEmpty())
        cell.AddParagraph(custody + u' ', kNormalText, kJournalTextPara);
    else
        cell.AddParagraph(typeName + gap + custody + gap, kNormalText, kDefaultPara);
}

void WriteNameCell(RichWriter cell, const DataSet& relative, TPatCodeNumber& codeNumbers)
{
    const QString name = relative.FieldByName(fields::kName).AsString();
    int patientId = -1;
    if (codeNumbers.FindPatient(relative.FieldByName(fields::kCodeNumber).AsString(), patientId)) {
        // The empty paragraph is there for the link to be appended to.
        cell.AddParagraph(QString(), kLinkText, kDefaultPara);
        cell.AppendLink(name, kLinkText, patientId);
    } else {
        cell.AddParagraph(name, kNormalText, kDefaultPara);
    }
}

// Writes as much of the relative as rows are left; false once the table is full.
bool WriteRelative(RelativesTable& table, const DataSet& relative, const QString& typeName, TPatCodeNumber& codeNumbers)
{
    // The first row holds type and name; each phone that is set takes a further row.
    const std::optional<int> row = table.TakeRow();
    if (!row)
        return false;
    WriteTypeCell(table.Cell(*row, 0), typeName, relative.FieldByName(PatientRelativeFields::kCustodian).AsBoolean());
    WriteNameCell(table.Cell(*row, 1), relative, codeNumbers);
    for (const PhoneField& phone : kPhoneFields) {
        // This must stay the same test as in LinesOfRelative, or the rows counted and the rows
        // used drift apart.
        if (!IsSet(relative, phone.field))
            continue;
        const std::optional<int> phoneRow = table.TakeRow();
        // The name and the phones already written stay in the table.
        if (!phoneRow)
            return false;
        const QString text = relative.FieldByName(phone.field).AsString() + QStringLiteral("  (") + phone.word + u')';
        // The first column is left blank, so the number stands below the name.
        table.Cell(*phoneRow, 0).AddParagraph(QString(), kNormalText, kJournalTextPara);
        table.Cell(*phoneRow, 1).AddParagraph(text, kNormalText, kJournalTextPara);
    }
    return true;
}

} // namespace

TfrmPatientAttributes2MiniRelatives::TfrmPatientAttributes2MiniRelatives(QWidget* owner, TZVBusDispatcher& bus)
    : TPatientAttributesMiniFrame(owner, bus), m_richView(new QTextBrowser(this)),
      m_codeNumbers(std::make_unique<TPatCodeNumber>())
{
    SetCaption(QStringLiteral("Relatives"));
    SetHelpContext(this, kHelpContext);
    resize(401, 96);

    m_richView->setObjectName(QStringLiteral("RichView1"));
    m_richView->setReadOnly(true);
    // Otherwise the browser would try to open the link's address as a document itself; now it only
    // emits anchorClicked.
    m_richView->setOpenLinks(false);
    m_richView->setFrameShape(QFrame::NoFrame);
    m_richView->setMinimumWidth(kMinimumViewWidth);
    m_richView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_richView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_richView, &QTextBrowser::anchorClicked, this, &TfrmPatientAttributes2MiniRelatives::OnAnchorClicked);
    LeaveLinkClicksTo(*m_richView);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_richView);

    TdmRichViewStyle& styles = RichViewStyle();
    // Passing this as the context ends the connection with the panel, so the lambda never reaches
    // a deleted view.
    connect(&styles, &TdmRichViewStyle::StyleChanged, this,
            [this, &styles] { RestyleDocument(*m_richView->document(), styles.RVStyle()); });
}

// Defined here because the header only forward-declares TPatCodeNumber, and unique_ptr needs the
// complete type to delete it.
TfrmPatientAttributes2MiniRelatives::~TfrmPatientAttributes2MiniRelatives() = default;

void TfrmPatientAttributes2MiniRelatives::LoadData()
{
    TZVMiniFrame::LoadData();
    ShowRelatives();
}

void TfrmPatientAttributes2MiniRelatives::RefreshData()
{
    TZVMiniFrame::RefreshData();
    ShowRelatives();
}

void TfrmPatientAttributes2MiniRelatives::DoModuleNotify(int value)
{
    if (value == PatientAttributesNotify::kRelatives)
        ShowRelatives();
}

void TfrmPatientAttributes2MiniRelatives::RichView1Jump(int id)
{
    TZVMacroCommand command;
    command.Journal().SetJournalTypeID(kOpenCasebookJournalType);
    command.Journal().SetPatientID(id);
    command.Journal().SetShowPopUps(true);
    ExecuteCommand(this, command.ToString());
}

void TfrmPatientAttributes2MiniRelatives::OnAnchorClicked(const QUrl& href)
{
    // An address without a tag is ignored.
    if (const std::optional<int> tag = RichWriter::LinkTag(href))
        RichView1Jump(*tag);
}

void TfrmPatientAttributes2MiniRelatives::ShowRelatives()
{
    // Cleared before the server calls, so a call that throws leaves an empty view and not the
    // relatives shown before.
    m_richView->document()->clear();
    TZVFrameData& frameData = SessionFrameData();
    DataSet relatives;
    DataSet types;
    CallInto(relatives, frameData.Facade(), EditPatientFacade::GetRelatives, PatientID());
    CallInto(types, frameData.Facade(), EditPatientFacade::GetRelativeTypes);

    // A view 96 pixels high has 6 lines. If 5 are needed, the table gets 5 rows; if 6 or more are
    // needed, it still gets 5, and the last line is kept for "more...".
    const int lines = m_richView->height() / kLineHeight;
    const int needed = NeededLines(relatives);
    const int rows = needed < lines ? needed : lines - 1;

    const RichStyleSheet& sheet = RichViewStyle().RVStyle();
    RichWriter writer(*m_richView->document(), sheet);
    // A table needs at least one row. In a view one line high with relatives to show, rows is 0,
    // the first request for a row is refused, and only "more..." appears.
    QTextTable* table = rows > 0 ? writer.AddTable(rows, 2, kDefaultPara) : nullptr;
    RelativesTable filler(table, sheet);
    // NeededLines left the data set at its end, so it has to go back to the first row.
    for (relatives.First(); !relatives.Eof(); relatives.Next()) {
        if (relatives.FieldByName(fields::kDeceased).AsBoolean())
            continue;
        if (!WriteRelative(filler, relatives, RelativeTypeName(types, relatives), *m_codeNumbers))
            break;
    }
    // After the cells are written: a cell's first paragraph carries the cell's format.
    if (table)
        FormatCells(*table, m_richView->palette().color(QPalette::Base));
    // Both must hold: a relative was cut off, and a line was held back for this text.
    if (filler.Full() && needed >= lines)
        writer.AddParagraph(QStringLiteral("more..."), kNormalText, kJournalTextPara);
}

} // namespace qor
