/*
 * Builds the dialog pages of a wizard and works out which page follows which. Each page form owns
 * a dataset, and a grid page lays a table model over it, so ticking or editing a cell writes
 * straight into that dataset's row. A grid page comes from NewEcUpdatePage, has its dataset
 * filled, then needs BindGrid before ShowPage; EcUpdatePageAfter turns the result into the next
 * page number. The model keeps no rows of its own but moves the dataset's cursor to read a cell,
 * so the current row changes whenever the view paints.
 */
#include "EcUpdatePages.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EcMoney.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace qor {

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TFormEcUpdatePage", text);
}

constexpr int kFillerWidth = 500;
constexpr int kCheckWidth = 40;

// A click ends the form's modal loop through done(result), so the number given here is what exec
// returns.
QPushButton* NewButton(QWidget* parent, const char* name, const char* caption, TEcUpdatePageResult result, QDialog& form)
{
    auto* button = new QPushButton(Translated(caption), parent);
    button->setObjectName(QLatin1String(name));
    // QDialog makes its push buttons auto-default, and the focused one would then take over as
    // default button; with this off, the one given setDefault keeps that role.
    button->setAutoDefault(false);
    // Help is passed prCancel as well, so the name tells the two apart and Help stays unconnected.
    if (result != prCancel || QLatin1String(name) == QLatin1String("ButtonCancel"))
        QObject::connect(button, &QPushButton::clicked, &form, [&form, result] { form.done(result); });
    return button;
}

} // namespace

TEcUpdateGridModel::TEcUpdateGridModel(DataSet& rows, QList<TEcUpdateColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_rows(rows), m_columns(std::move(columns))
{
}

// An empty reset is enough because the rows are not copied here: attached views drop their indexes
// and ask for the counts and cells again.
void TEcUpdateGridModel::Reload()
{
    beginResetModel();
    endResetModel();
}

void TEcUpdateGridModel::SetCaption(int column, const QString& caption)
{
    m_columns[column].caption = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

// The grid is attached to the model while the page is being constructed, so a dataset without
// fields counts as empty and is not asked for its records. A valid parent gives 0 because a table
// has no child rows.
int TEcUpdateGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || m_rows.FieldCount() == 0 ? 0 : m_rows.RecordCount();
}

// The extra column is the filler: with three described columns, 0 to 2, the count is 4 and the
// filler is column 3.
int TEcUpdateGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size()) + 1;
}

// Null stands for the filler column, and callers test for it to leave that column blank and
// read-only. The pointer goes into m_columns, so it must not be kept across a change of that list.
const TEcUpdateColumn* TEcUpdateGridModel::ColumnAt(int column) const
{
    return column < m_columns.size() ? &m_columns[column] : nullptr;
}

// Counts from the first record: row 0 stays there, row 3 moves on by three. Although const, it
// moves the cursor of the dataset that ADODataSet1 hands out, and the former position is not put
// back, so code using that dataset must position it again after the view has read cells.
void TEcUpdateGridModel::MoveTo(int row) const
{
    m_rows.First();
    m_rows.MoveBy(row);
}

QVariant TEcUpdateGridModel::data(const QModelIndex& index, int role) const
{
    const TEcUpdateColumn* column = ColumnAt(index.column());
    if (!column || !index.isValid())
        return {};
    MoveTo(index.row());
    // A column whose field the dataset lacks shows blank cells.
    const Field* field = m_rows.FindField(column->field);
    if (!field)
        return {};
    // Only the check state is answered for such a column, so no text is drawn beside the box.
    if (column->check)
        return role == Qt::CheckStateRole ? QVariant(field->AsBoolean() ? Qt::Checked : Qt::Unchecked) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // A null amount does not take this branch and is shown through AsString like other fields.
    if (field->DataType() == FieldType::Currency && !field->IsNull())
        return EcMoneyEditText(field->AsCurrencyRaw());
    return field->AsString();
}

// Each accepted edit is a whole Edit and Post on the dataset's row, so no row is left half changed
// between two cells.
bool TEcUpdateGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const TEcUpdateColumn* column = ColumnAt(index.column());
    if (!column || !column->editable)
        return false;
    MoveTo(index.row());
    Field& field = m_rows.FieldByName(column->field);
    m_rows.Edit();
    // The view sends the check state as a number, and anything but Qt::Checked stores false. Text
    // is cut to the field's size: with a size of 10, 14 typed characters keep the first 10, while
    // a size of 0 sets no limit.
    if (column->check && role == Qt::CheckStateRole)
        field.SetAsBoolean(value.toInt() == Qt::Checked);
    else if (!column->check && role == Qt::EditRole)
        field.SetAsString(field.Size() > 0 ? value.toString().left(field.Size()) : value.toString());
    else {
        // The row was put into edit state before the role was checked, so a role that does not fit
        // the column has to take it out again.
        m_rows.Cancel();
        return false;
    }
    m_rows.Post();
    // Comes after Post, because views answer the signal by reading the cell back from the dataset.
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags TEcUpdateGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const TEcUpdateColumn* column = ColumnAt(index.column());
    // A check column that is not editable still shows its box, but the user cannot tick it.
    if (column && column->editable)
        flags |= column->check ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return flags;
}

QVariant TEcUpdateGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const TEcUpdateColumn* column = ColumnAt(section);
    return column ? column->caption : QString();
}

TFormEcUpdatePage::TFormEcUpdatePage(const QString& caption, bool sizeable, QWidget* parent)
    : TZVResizeForm(parent), m_sizeable(sizeable), m_dataSet(std::make_unique<DataSet>())
{
    setWindowTitle(caption);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    setFont(tahoma);
    resize(847, 634);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ButtonBack = NewButton(this, "ButtonBack", "< &Back", prBack, *this);
    ButtonNext = NewButton(this, "ButtonNext", "&Next >", prNext, *this);
    ButtonFinish = NewButton(this, "ButtonFinish", "&Finish", prFinish, *this);
    ButtonCancel = NewButton(this, "ButtonCancel", "Cancel", prCancel, *this);
    ButtonHelp = NewButton(this, "ButtonHelp", "Help", prCancel, *this);
    ButtonNext->setDefault(true);
    for (QPushButton* button : {ButtonBack, ButtonNext, ButtonFinish, ButtonCancel, ButtonHelp})
        buttons->addWidget(button);
    // Holds place 0 of the layout until SetContent replaces it, and keeps the buttons at the
    // bottom on a page without content.
    layout->addStretch();
    layout->addLayout(buttons);
}

TFormEcUpdatePage::~TFormEcUpdatePage() = default;

// A page that is not sizeable is frozen at the size it has now, 847 by 634 unless it was changed
// since construction, and runs its own modal loop.
int TFormEcUpdatePage::ShowPage()
{
    if (m_sizeable)
        return ShowModal();
    setFixedSize(size());
    return exec();
}

// Meant to be called once, from a page's constructor: it relies on the QVBoxLayout made by the
// base constructor and on the stretch still being its first item. takeAt hands the item over,
// hence the delete. The factor 1 gives the content all spare height.
void TFormEcUpdatePage::SetContent(QWidget* content)
{
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    delete layout->takeAt(0);
    layout->insertWidget(0, content, 1);
}

// The form sees the keys before its controls, a cell editor's included.
bool TFormEcUpdatePage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // The filter is on the application and so sees the keys of every window; this test lets
        // those of other windows, open popups included, pass untouched.
        if (widget && widget->window() == this) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                done(prNext);
                return true;
            }
            if (key == Qt::Key_Backspace) {
                done(prBack);
                return true;
            }
        }
    }
    return TZVResizeForm::eventFilter(watched, event);
}

void TFormEcUpdatePage::showEvent(QShowEvent* event)
{
    // Key presses go to the focused control, not to the form, so the filter has to sit on the
    // application. It is there only while the page is shown; hideEvent takes it off, or a closed
    // page would go on watching events.
    qApp->installEventFilter(this);
    TZVResizeForm::showEvent(event);
}

void TFormEcUpdatePage::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    TZVResizeForm::hideEvent(event);
}

TFormExportEcModuleSettings::TFormExportEcModuleSettings(QWidget* parent)
    : TFormEcUpdatePage(Translated("Export settings  for update"), true, parent)
{
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    GroupBox1 = new QGroupBox(content);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* inside = new QVBoxLayout(GroupBox1);
    CheckBoxExportSettings = new QCheckBox(Translated("Export application name and settings"), GroupBox1);
    CheckBoxExportSettings->setObjectName(QStringLiteral("CheckBoxExportSettings"));
    inside->addWidget(CheckBoxExportSettings);
    layout->addWidget(GroupBox1);
    layout->addStretch();
    SetContent(content);
}

TFormEcUpdateGridPage::TFormEcUpdateGridPage(const QString& caption, bool sizeable, const QList<TEcUpdateColumn>& columns,
                                             QWidget* parent)
    : TFormEcUpdatePage(caption, sizeable, parent)
{
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    LabelMarkToInclude = new QLabel(Translated("Mark to include"), content);
    LabelMarkToInclude->setObjectName(QStringLiteral("LabelMarkToInclude"));
    cxGrid1DBTableView1 = new QTableView(content);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cxGrid1DBTableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The 500 pixel filler may run past the right edge, and without this it would bring up a
    // horizontal scroll bar.
    cxGrid1DBTableView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cxGrid1DBTableView1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cxGrid1DBTableView1->verticalHeader()->hide();
    cxGrid1DBTableView1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                         QAbstractItemView::EditKeyPressed);
    // The tick column goes in front, so a page's own columns start at grid column 1.
    QList<TEcUpdateColumn> all{{QString(), kEcUpdateChecked, true, true}};
    all += columns;
    m_model = new TEcUpdateGridModel(ADODataSet1(), all, this);
    cxGrid1DBTableView1->setModel(m_model);
    // Has to follow setModel, as the header has no columns before. The size of the list is the
    // filler's index: a page with only kName has columns 0 and 1, and the filler is 2.
    cxGrid1DBTableView1->setColumnWidth(int(all.size()), kFillerWidth);
    layout->addWidget(LabelMarkToInclude);
    layout->addWidget(cxGrid1DBTableView1, 1);
    SetContent(content);
}

// Call it once the dataset has its fields and rows; until then the view still works with the row
// count of an empty dataset.
void TFormEcUpdateGridPage::BindGrid()
{
    m_model->Reload();
    const QList<TEcUpdateColumn>& columns = m_model->Columns();
    // A check column is narrow, yet wide enough for its caption.
    for (int i = 0; i < columns.size(); ++i) {
        if (!columns[i].check)
            continue;
        cxGrid1DBTableView1->setColumnWidth(i, kCheckWidth);
        WidenColumnToContents(*cxGrid1DBTableView1, i);
    }
    cxGrid1DBTableView1->setColumnWidth(m_model->columnCount() - 1, kFillerWidth);
}

// The result is a grid column, so the tick column counts as 0. Letter case is ignored.
int TFormEcUpdateGridPage::ColumnOfField(const QString& field) const
{
    const QList<TEcUpdateColumn>& columns = m_model->Columns();
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// A field the page has no column for is passed over silently, here and in HideColumn.
void TFormEcUpdateGridPage::SetColumnCaption(const QString& field, const QString& caption)
{
    if (const int column = ColumnOfField(field); column >= 0)
        m_model->SetCaption(column, caption);
}

// Hides the column in the view only: the model keeps it, so the indexes of the others do not
// shift.
void TFormEcUpdateGridPage::HideColumn(const QString& field)
{
    if (const int column = ColumnOfField(field); column >= 0)
        cxGrid1DBTableView1->setColumnHidden(column, true);
}

namespace {

TEcUpdateColumn Shown(const char* caption, const char* field)
{
    return {Translated(caption), QLatin1String(field)};
}

TEcUpdateColumn Edited(const char* caption, const char* field)
{
    return {Translated(caption), QLatin1String(field), true};
}

// A box to look at: check is set, editable is not, so flags does not make it tickable.
TEcUpdateColumn Flag(const char* caption, const char* field)
{
    return {Translated(caption), QLatin1String(field), false, true};
}

const TEcUpdateColumn kName = Shown("NameX", "Name");
const TEcUpdateColumn kRequired = Flag("Req", "Required");

} // namespace

TFormExportEcCategoryUpdate::TFormExportEcCategoryUpdate(QWidget* parent)
    : TFormEcUpdateGridPage(Translated("Export article lists for update"), false, {kName}, parent)
{
}

TFormExportEcReportUpdate::TFormExportEcReportUpdate(QWidget* parent)
    : TFormEcUpdateGridPage(Translated("Export reports for update"), false, {kName}, parent)
{
}

TFormExportEcPaymentTypeUpdate::TFormExportEcPaymentTypeUpdate(QWidget* parent)
    : TFormEcUpdateGridPage(Translated("Export payment types  for update"), false, {kName}, parent)
{
}

TFormExportEcStructureArticleUpdate::TFormExportEcStructureArticleUpdate(QWidget* parent)
    : TFormEcUpdateGridPage(Translated("Export combined articles for update"), false, {kRequired, kName}, parent)
{
}

TFormExportEcArticleUpdate::TFormExportEcArticleUpdate(QWidget* parent)
    : TFormEcUpdateGridPage(Translated("Export articles for update"), false,
                            {kRequired, kName, Edited("Article no", "EcArticleCode"), Edited("Search code", "ShortName")}, parent)
{
}

// The order given is the order on screen: after the tick column at 0 come Required at 1, Active at
// 2 and Name at 3. Besides the tick, only EcItemTypeName at 6 can be edited.
TFormExportEcItemUpdate::TFormExportEcItemUpdate(QWidget* parent)
    : TFormEcUpdateGridPage(Translated("Export items for update"), false,
                            {kRequired, Flag("ActiveX", "Active"), kName, Shown("FeeX", "Fee"), Shown("Reimb", "Compensation"),
                             Edited("Item type", "EcItemTypeName"), Shown("Code", "ExternalCode"), Shown("", "ExtFilterValue"),
                             Shown("Lvl", "CompLevel")},
                            parent)
{
}

TFormExportEcItemTypeUpdate::TFormExportEcItemTypeUpdate(QWidget* parent)
    : TFormEcUpdateGridPage(Translated("Export item types for update"), false, {kRequired, Flag("ActiveX", "Active"), kName},
                            parent)
{
}

TFormExportEcFeeCalculateUpdate::TFormExportEcFeeCalculateUpdate(QWidget* parent)
    : TFormEcUpdateGridPage(Translated("Export fee calculations for update"), true, {kName}, parent)
{
}

TFormExportEcPriceLevelUpdate::TFormExportEcPriceLevelUpdate(QWidget* parent)
    : TFormEcUpdateGridPage(Translated("Export price levels  for update"), true, {kName}, parent)
{
}

TFormExportEcModuleCodeSysUpdate::TFormExportEcModuleCodeSysUpdate(QWidget* parent)
    : TFormEcUpdateGridPage(
          Translated("Export code systems  for update"), false,
          {Shown("TermNameX", "TermName"), {QStringLiteral("Description"), QStringLiteral("Description"), true}}, parent)
{
}

TFormExportEcSummationTypeUpdate::TFormExportEcSummationTypeUpdate(QWidget* parent)
    : TFormEcUpdateGridPage(Translated("Export summation types  for update"), true,
                            {kName, Edited("DescriptionX", "Description")}, parent)
{
}

// The number is not limited at the top: Next on page 12 gives 13, which lies outside 1 to 12 and
// so ends the run.
int EcUpdatePageAfter(int page, int result)
{
    switch (result) {
    case prFinish:
        return 0;
    case prNext:
        return page + 1;
    case prBack:
        // Without the special case, Back on page 1 would give 0, the same number as Finish.
        return page == 1 ? -2 : page - 1;
    default:
        return -1;
    }
}

// Keeps the direction of travel: page 5 passed over after page 4 leads to 6, but after page 6 it
// leads back to 4. With a fixed step onwards, Back could never get behind such a page.
int EcUpdatePagePassed(int page, int previous)
{
    return previous < page ? page + 1 : page - 1;
}

// Takes over definitions only, no rows, and does not clear dest first.
void CopyDataSetStructure(const DataSet& source, DataSet& dest)
{
    for (const FieldDef& def : source.FieldDefs())
        dest.AddFieldDef(def);
}

// Qt stacks override cursors, so this one must be matched by exactly one restore.
TEcWaitCursor::TEcWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

TEcWaitCursor::~TEcWaitCursor()
{
    End();
}

// May be called early, for instance before a dialog is shown; the flag then keeps the destructor
// from restoring again, which would take away a cursor set by someone else.
void TEcWaitCursor::End()
{
    if (m_shown)
        QApplication::restoreOverrideCursor();
    m_shown = false;
}

// Page 1 is not made here because it has no grid. Each call gives a new form with its own dataset,
// owned by the caller.
std::unique_ptr<TFormEcUpdateGridPage> NewEcUpdatePage(int page)
{
    switch (page) {
    case 2:
        return std::make_unique<TFormExportEcCategoryUpdate>();
    case 3:
        return std::make_unique<TFormExportEcReportUpdate>();
    case 4:
        return std::make_unique<TFormExportEcPaymentTypeUpdate>();
    case 5:
        return std::make_unique<TFormExportEcStructureArticleUpdate>();
    case 6:
        return std::make_unique<TFormExportEcArticleUpdate>();
    case 7:
        return std::make_unique<TFormExportEcItemUpdate>();
    case 8:
        return std::make_unique<TFormExportEcItemTypeUpdate>();
    case 9:
        return std::make_unique<TFormExportEcFeeCalculateUpdate>();
    case 10:
        return std::make_unique<TFormExportEcPriceLevelUpdate>();
    case 11:
        return std::make_unique<TFormExportEcModuleCodeSysUpdate>();
    case 12:
        return std::make_unique<TFormExportEcSummationTypeUpdate>();
    // Any number outside 2 to 12 ends here, so the result has to be tested unless the page is
    // known to be in range.
    default:
        return nullptr;
    }
}

} // namespace qor
