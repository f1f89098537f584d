/*
 * Shows a patient's growth measurements as a tree list, with the parents' data in a group below,
 * and prints them. FetchRows loads the parents' data and the weight differences before any line is
 * built; AddLine then turns a record into a row, and LinesAdded finishes with the parents. The
 * group row, parent data and differences are members that belong to one fill of the list and are
 * renewed by the next FetchRows. Column visibility depends on the patient's age and sex and on the
 * IsoBMI setting, which is applied last so that it wins.
 */
#include "Growth_OverView.h"

#include "ControlHelpers.h"
#include "DataRowFrameModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "ZVDivWorkSpaceColor.h"
#include "GrowthChartSettings.h"
#include "Growth_Data.h"
#include "Growth_Logic.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "NoteToolBar.h"
#include "OverviewRows.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "ZVDRFacade.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVSortOrderGroup.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "frmParent_Data.h"

#include <QLocale>
#include <QToolBar>
#include <QToolButton>

namespace qor {

namespace {

constexpr int kParentDataTag = 6;
constexpr int kSchoolAge = 6;
constexpr int kLeastBmiAge = 2;
// The whole-number limits are compared with the patient's present age and decide on columns; the
// two fractional ones below are compared with the half-year age at a measurement and decide on
// cells.
constexpr int kLeastIsoBmiAge = 2;
constexpr int kMostIsoBmiAge = 18;
constexpr double kLeastCategoryAge = 2;
constexpr double kMostCategoryAge = 18;
constexpr int kCommentWidth = 300;

using Col = TfrmGrowthOverView::Column;

QString Text(const DataSet& rows, const char* field)
{
    return rows.FieldByName(QString::fromLatin1(field)).AsString();
}

QString Number(const DataSet& rows, const char* field)
{
    const Field& value = rows.FieldByName(QString::fromLatin1(field));
    // Read reverses this text, since both use the default locale; AddMeasures and the parent rows
    // rely on that.
    return value.IsNull() ? QString() : QLocale().toString(value.AsFloat(), 'g', QLocale::FloatingPointShortest);
}

// The marking colour of the workspace colours; red without frame data.
// A value read in the locale's number format; 0 for a text that is none.
double Read(const QString& text)
{
    return QLocale().toDouble(text);
}

bool Measured(const QString& text)
{
    // Number writes a zero as "0", so this test also keeps a height of 0 away from CalcBMI, which
    // would throw.
    return !text.isEmpty() && text != QLatin1String("0");
}

QString Stage(const DataSet& rows, const char* stage, const char* status)
{
    const QString value = Text(rows, stage);
    const QString mark = Text(rows, status);
    // Stage 3 with the status "a" reads "3  (a)"; without a status the stage stands alone.
    return mark.isEmpty() ? value : value + QStringLiteral("  (") + mark + u')';
}

QString BackText(const DataSet& rows)
{
    const Field& back = rows.FieldByName(QStringLiteral("Back"));
    if (back.IsNull())
        return QString();
    // Three outcomes: blank for not recorded, "X" for yes and "O" for no.
    return back.AsBoolean() ? QStringLiteral("X") : QStringLiteral("O");
}

void SetCells(TZVTreeListRow& line, const QList<std::pair<int, QString>>& cells)
{
    for (const auto& [column, text] : cells)
        SetCellText(line, column, text);
}

} // namespace

TfrmGrowthOverView::TfrmGrowthOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowOverview(owner, TModuleID::miGrowth, tr("Growth"), {colDataRowID, colVersion, colJournalTypeID}, bus)
{
    SetHelpContext(this, kHelpContext);
    SetCanRefresh(true);
    QToolBar& toolBar = *ToolBar();
    QToolButton* btnGraph = AddTextToolButton(toolBar, QStringLiteral("btnGraph"), tr("Graph"));
    QToolButton* btnParent = AddTextToolButton(toolBar, QStringLiteral("btnParent"), tr("Parent data..."));
    SetToolButtonTag(*btnParent, kParentDataTag);
    AddSettingsButton(tr("Se&ttings..."));
    connect(btnGraph, &QToolButton::clicked, this, [this] {
        // Without a selected data row the ID is negative and the click does nothing.
        if (SelectedRowID() >= 0)
            Module().RunCommand(TModuleCommand::mcCustom1, TViewState::vsCustom1, SelectedRowID());
    });
    connect(btnParent, &QToolButton::clicked, this, [this] {
        // The dialog can change what the parents' group shows, so the whole list is loaded again,
        // but only when the dialog reports success.
        if (EditParentData(GrowthModuleOf(*this), this))
            RefreshAll();
    });

    TZVTreeList& list = TreeList();
    const QString cm = QStringLiteral(" (") + tr("cm") + u')';
    const QString kg = QStringLiteral(" (") + tr("kg") + u')';
    // The col... constants address these columns by position, so a column added or moved here
    // needs the same change in the Column enumeration. Columns of width 0 carry row data that
    // other code reads back from the cells, such as the data row ID.
    list.SetColumns({{tr("Date"), 75},
                     {tr("Age"), 95},
                     {tr("Height") + cm, 75},
                     {tr("Weight") + kg, 75},
                     {tr("Difference") + kg, 90},
                     {tr("BMI"), 45},
                     {tr("IsoBMI"), 70},
                     {tr("Head circumference"), 75},
                     {tr("Pubic hair"), 60},
                     {tr("Breast growth"), 70},
                     {tr("Menarche date"), 75},
                     {tr("Left testis (ml)"), 60},
                     {tr("Right testis (ml)"), 60},
                     {tr("Back problems"), 60},
                     {tr("Init"), 35},
                     {tr("Sign"), 32},
                     {QString(), 0},
                     {tr("Comment"), kCommentWidth},
                     {tr("UnitID"), 0},
                     {tr("PatientID"), 0},
                     {tr("CreatedBy"), 0},
                     {tr("Created"), 0},
                     {tr("Deleted"), 0},
                     {tr("JournalTypeID"), 0},
                     {tr("SignedBy"), 0},
                     {tr("SignedDate"), 0},
                     {tr("DataRowID"), 0},
                     {tr("OwnedBy"), 0},
                     {tr("Menarche"), 0}});
    list.GetColumn(colComment)->SetAutoWidth(true);
    list.GetColumn(colComment)->SetSingleLine(true);
    list.SetOptions(tgoChecked);
    // Beside the widened captions the comment would otherwise shrink to nothing; the list scrolls instead.
    list.GetColumn(colComment)->SetMinWidth(kCommentWidth);
    list.GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    // Group and parent rows have no data row ID and so cannot be checked; this confines the
    // checked rows that Print collects to real measurements.
    list.SetOnCanCheck([](TZVTreeListRow& row, bool& allow) { allow = !CellText(&row, colDataRowID).trimmed().isEmpty(); });
    PlaceList(SortOrderOptions(QStringLiteral("rdoDescending"), QStringLiteral("rdoAscending")));
}

QRadioButton& TfrmGrowthOverView::Ascending() const
{
    return SortOrder()->AscendingButton();
}

int TfrmGrowthOverView::PatientAge() const
{
    const QString ageText = Party() ? Party()->Patient().GetAgeText() : QString();
    // -1 stands for an unknown age, without a party or without an age text. A text that does not
    // begin with a number makes AgeTextYears throw, and that exception passes to the caller.
    return ageText.isEmpty() ? -1 : AgeTextYears(ageText);
}

void TfrmGrowthOverView::InitializeFrame()
{
    // Has to come before the choices by sex: from school age on it shows the testis and menarche
    // columns for everyone, and the branches below hide the ones that do not apply.
    SetupColumns();
    const QString sex = Party() ? Party()->Patient().Sex() : QString();
    if (sex == QLatin1String("M")) {
        TreeList().GetColumn(colBreastGrowth)->SetCaption(tr("Genital growth"));
        TreeList().GetColumn(colMenarcheDate)->SetVisible(false);
    } else if (sex == QLatin1String("F")) {
        SetColumnsVisible({colTestisLeft, colTestisRight}, false);
    }
    // Runs after the captions are final, so that "Genital growth" is taken into account for the
    // width as well.
    TreeList().WidenColumnsToContent({colAge, colHeight, colWeight, colDifference, colBmi, colIsoBmi, colHeadCirc, colPubicHair,
                                      colBreastGrowth, colMenarcheDate, colTestisLeft, colTestisRight, colBack, colInit,
                                      colSign});
    TZVDataRowOverview::InitializeFrame();
    // Comes last because SetupColumns has already set the IsoBMI column by age alone, and the
    // user's setting must override that.
    ApplyIsoBmiSetting();
}

void TfrmGrowthOverView::SetColumnsVisible(std::initializer_list<int> columns, bool visible)
{
    for (int column : columns)
        TreeList().GetColumn(column)->SetVisible(visible);
}

void TfrmGrowthOverView::SetupColumns()
{
    SetColumnsVisible({colDate, colAge, colHeight, colWeight, colDifference, colHeadCirc}, true);
    // Hidden as a starting point; the testis columns come back below when the age reaches
    // kSchoolAge.
    SetColumnsVisible({colMenarche, colTestisLeft, colTestisRight}, false);
    // With an unknown age the columns that depend on it keep the visibility they had. At age 4,
    // BMI and IsoBMI are shown and the puberty and back columns are hidden; at 6 all of them are
    // shown.
    if (const int age = PatientAge(); age >= 0) {
        SetColumnsVisible({colBmi}, age >= kLeastBmiAge);
        SetColumnsVisible({colIsoBmi}, age >= kLeastIsoBmiAge && age <= kMostIsoBmiAge);
        SetColumnsVisible({colPubicHair, colBreastGrowth, colBack, colMenarcheDate, colTestisLeft, colTestisRight},
                          age >= kSchoolAge);
    }
    SetColumnsVisible({colComment, colDate, colSign, colInit}, true);
    SetColumnsVisible({colDataRowID, colPatientID, colJournalTypeID, colUnitID, colDeleted, colVersion, colCreatedBy, colOwnedBy,
                       colCreated, colSignedBy, colSignedDate},
                      false);
}

void TfrmGrowthOverView::ApplyIsoBmiSetting()
{
    // Also covers the unknown age, since -1 is below the limit, and leaves the column as
    // SetupColumns set it.
    if (PatientAge() < kLeastIsoBmiAge)
        return;
    // The value 1 hides the column; other values show it. The setting is read on each call, so a
    // change takes effect with the next refresh.
    const bool hidden = GrowthSettingItem(kIsoBmiSetting).Value().toInt() == 1;
    SetColumnsVisible({colIsoBmi}, !hidden);
}

void TfrmGrowthOverView::RefreshData()
{
    TZVDataRowOverview::RefreshData();
    // Follows the base class's work, so the setting has the last word on the column.
    ApplyIsoBmiSetting();
}

void TfrmGrowthOverView::RefreshAll()
{
    RefreshData();
}

void TfrmGrowthOverView::DoDataRowChanged(TModuleID senderModuleID, int dataRowID)
{
    TZVDataRowOverview::DoDataRowChanged(senderModuleID, dataRowID);
    ApplyIsoBmiSetting();
}

std::unique_ptr<DataSet> TfrmGrowthOverView::FetchRows()
{
    // The pointer refers to a row of the previous fill; clearing it makes AddLine or LinesAdded
    // create a new group instead of adding to the old one.
    m_growthGroup = nullptr;
    m_parents = GrowthModuleOf(*this).ParentData();
    std::unique_ptr<DataSet> rows = Module().Facade().GetDataRows();
    // GetWeightDifferences is called as descending and walks from the last record back, so the
    // newest visit must come first. In another order the differences would be taken between the
    // wrong visits.
    rows->SetSort(QStringLiteral("DataDate DESC"));
    const QStringList differences = GetWeightDifferences(true, *rows);
    m_differences.clear();
    int index = 0;
    // The calculation leaves the cursor before the first record, hence the rewind. The index then
    // runs in step with the record positions, and storing by data row ID lets AddLine find a
    // difference whatever order the rows arrive in.
    for (rows->First(); !rows->Eof(); rows->Next(), ++index)
        m_differences.insert(rows->FieldByName(QStringLiteral("DataRowID")).AsInteger(), differences.value(index));
    return rows;
}

void TfrmGrowthOverView::AddLine(DataSet& rows)
{
    // The first line of a fill creates the group and later lines join it.
    if (!m_growthGroup)
        m_growthGroup = AddGroupRow(TreeList(), nullptr, tr("Growth data"), 0, true);
    TZVTreeListRow& line = *m_growthGroup->AddChildRow(ShortDateOf(rows, QStringLiteral("DataDate")));
    // A party is required from here on; the birth date, sex and journal type are all read from it.
    const QDateTime birthDate = Party()->Patient().BirthDate();
    const QDateTime dataDate = rows.FieldByName(QStringLiteral("DataDate")).AsDateTime();
    const int owner = rows.FieldByName(QStringLiteral("OwnedBy")).AsInteger();
    SetCells(line, {{colAge, FormatAge(birthDate, dataDate)},
                    {colHeight, Number(rows, "Height")},
                    {colWeight, Number(rows, "Weight")},
                    {colHeadCirc, Number(rows, "HeadCirc")},
                    {colPubicHair, Stage(rows, "PH", "PHStatus")},
                    {colBreastGrowth, Stage(rows, "BG", "BGStatus")},
                    {colMenarcheDate, ShortDateOf(rows, QStringLiteral("MenarcheDate"))},
                    {colTestisLeft, Text(rows, "TestisLeft")},
                    {colTestisRight, Text(rows, "TestisRight")},
                    {colBack, BackText(rows)},
                    {colInit, InitialsOfUser(owner)},
                    {colVersion, Text(rows, "Version")},
                    {colComment, Text(rows, "Comment")},
                    {colUnitID, Text(rows, "UnitID")},
                    {colPatientID, Text(rows, "PatientID")},
                    {colCreatedBy, Text(rows, "CreatedBy")},
                    {colCreated, Text(rows, "Created")},
                    {colDeleted, Text(rows, "Deleted")},
                    {colJournalTypeID, Text(rows, "JournalTypeID")},
                    {colSignedBy, Text(rows, "SignedBy")},
                    {colSignedDate, Text(rows, "SignedDate")},
                    {colDataRowID, Text(rows, "DataRowID")},
                    {colOwnedBy, QString::number(owner)},
                    {colMenarche, Text(rows, "Menarche")}});
    // Empty for the oldest visit and for visits without a weight; the cell then stays blank.
    const QString difference = m_differences.value(rows.FieldByName(QStringLiteral("DataRowID")).AsInteger());
    if (!difference.isEmpty()) {
        // No change counts as a gain: "0" becomes "+ 0" in green. A loss such as "-0,5" already
        // carries its sign and gets the marking colour.
        const bool gained = Read(difference) >= 0;
        SetCellText(line, colDifference, gained ? QStringLiteral("+ ") + difference : difference);
        line.GetCell(colDifference)->SetFontColor(gained ? QColor(Qt::darkGreen) : MarkingColor());
    }
    // Needs the height and weight cells filled above, because it takes both values from the row's
    // texts and not from the record.
    AddMeasures(line, rows);
    // Rows written under another journal type than the party's current one are shown disabled.
    line.SetEnabled(rows.FieldByName(QStringLiteral("JournalTypeID")).AsInteger() == Party()->JournalTypeID());
    SetSignStateCell(line, colSign, rows);
}

void TfrmGrowthOverView::AddMeasures(TZVTreeListRow& line, DataSet& rows)
{
    const QString height = CellText(&line, colHeight);
    const QString weight = CellText(&line, colWeight);
    // Both values are needed for an index; otherwise the BMI and IsoBMI cells stay blank.
    if (!Measured(height) || !Measured(weight))
        return;
    const QDateTime birthDate = Party()->Patient().BirthDate();
    const QDateTime dataDate = rows.FieldByName(QStringLiteral("DataDate")).AsDateTime();
    const QString halfYearAge = HalfYearAgeText(birthDate, dataDate);
    const double bmi = CalcBMI(Read(height), Read(weight));
    SetCellText(line, colBmi, ShortestFloatText(bmi));
    // Without a birth date the BMI stays, but no category can be looked up.
    if (halfYearAge.isEmpty())
        return;
    const double age = Read(halfYearAge);
    // Strictly between the limits, a half-year age has a row in the cut-off table. 125 cm and 30
    // kg give 19.2, which for a boy of 7.5 is "Overweight".
    if (age > kLeastCategoryAge && age < kMostCategoryAge) {
        SetCellText(line, colIsoBmi, ClassifyIsoBmi(halfYearAge, Party()->Patient().Sex(), bmi));
    } else if (age < kLeastCategoryAge) {
        // Takes back the BMI written above: measurements made before the age of 2 show neither
        // index nor category.
        SetCellText(line, colBmi, QString());
    }
}

void TfrmGrowthOverView::LinesAdded()
{
    // Without a single measurement AddLine has not run, so the heading is created here; it also
    // has to stand before the parents' group.
    if (!m_growthGroup)
        m_growthGroup = AddGroupRow(TreeList(), nullptr, tr("Growth data"), 0, true);
    AddParentRows();
}

void TfrmGrowthOverView::AddParentRows()
{
    // Created before the test for data, so the heading appears even when nothing is recorded about
    // the parents.
    TZVTreeListRow* group = AddGroupRow(TreeList(), nullptr, tr("Parent data"), 0, true);
    if (!m_parents || m_parents->IsEmpty())
        return;
    const DataSet& parents = *m_parents;
    const auto addParent = [&](const QString& caption, const char* height, const char* weight, const char* head) {
        const QString heightText = Number(parents, height);
        const QString weightText = Number(parents, weight);
        const QString headText = Number(parents, head);
        TZVTreeListRow& line = *group->AddChildRow(caption);
        QFont bold = line.GetFont();
        bold.setBold(true);
        // The caption sits in the first column, which is the date column of the measurement rows;
        // only that cell is bold.
        line.GetCell(colDate)->SetFont(bold);
        SetCells(line, {{colHeight, heightText}, {colWeight, weightText}, {colHeadCirc, headText}});
        // Parents get a BMI without any age limit and no IsoBMI category.
        if (Measured(heightText) && Measured(weightText))
            SetCellText(line, colBmi, ShortestFloatText(CalcBMI(Read(heightText), Read(weightText))));
        return &line;
    };
    const auto allEmpty = [&](std::initializer_list<const char*> fields) {
        return std::all_of(fields.begin(), fields.end(),
                           [&](const char* field) { return parents.FieldByName(QString::fromLatin1(field)).IsNull(); });
    };
    // The gestational age has no row of its own and is shown in the mother's comment, so weeks or
    // days alone are enough to create her row.
    if (!allEmpty({"GAWeeks", "GADays", "MotherHeight", "MotherWeight", "MotherHC"})) {
        TZVTreeListRow* mother = addParent(tr("Mother"), "MotherHeight", "MotherWeight", "MotherHC");
        QString gestation;
        if (!parents.FieldByName(QStringLiteral("GAWeeks")).IsNull())
            gestation = tr("Gestational age") + u' ' + Text(parents, "GAWeeks") + u' ' + tr("Weeks");
        // Appended to the weeks: 39 and 4 read "Gestational age 39 Weeks 4 Days" when
        // untranslated.
        if (!parents.FieldByName(QStringLiteral("GADays")).IsNull())
            gestation += u' ' + Text(parents, "GADays") + u' ' + tr("Days");
        SetCellText(*mother, colComment, gestation);
    }
    // The father's row is left out when all three of his values are missing.
    if (!allEmpty({"FatherHeight", "FatherWeight", "FatherHC"}))
        addParent(tr("Father"), "FatherHeight", "FatherWeight", "FatherHC");
}

void TfrmGrowthOverView::Print()
{
    TZVGrowthData& module = GrowthModuleOf(*this);
    const QList<TZVTreeListRow*> checked = CheckedDataRows(TreeList(), colDataRowID);
    // Nothing checked means the whole list on one report; otherwise the checked rows are printed
    // as cards.
    if (checked.isEmpty()) {
        const std::unique_ptr<DataSet> rows = Module().Facade().GetDataRows();
        // Newest first, as the list: each weight difference is to the visit before.
        rows->SetSort(QStringLiteral("DataDate DESC"));
        module.PrintRows(QStringLiteral("Growth_List1"), *rows, false);
        return;
    }
    PrintRowCards(checked, colDataRowID, [&](int dataRowID, bool directPrint) {
        // The record is fetched by ID for its card and is released when PrintRows has returned.
        const std::unique_ptr<DataSet> row = Module().Facade().GetDataRow(dataRowID);
        return module.PrintRows(QStringLiteral("Growth_Card1"), *row, directPrint);
    });
}

} // namespace qor
