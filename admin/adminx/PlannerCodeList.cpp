/*
 * Lists codes from the server in a grid and edits them through a modal dialog. DoRefresh fills the
 * grid and AppendRow puts the code's id into the cells, from which SelectedCodeID reads it back
 * for editing and deleting. Changes go one way: fetch a data set, change and post it, send its
 * delta with SaveTmCodes, then reload. The selected row is kept in m_selectedRow counted from 1,
 * where 0 or -1 means none.
 */
#include "PlannerCodeList.h"

#include "AdminTmFacades.h"
#include "AdminXFacades.h"
#include "ColorMath.h"
#include "DataSet.h"
#include "EditTmCode.h"
#include "MessageDialogs.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

namespace codes = AdminTmCodeFacade;

// The item role under which the cells of a row carry the id of their code.
constexpr int kCodeIdRole = Qt::UserRole;

// A line break: carriage return and line feed, or either alone (the memo of "Time code" writes a
// lone line feed).
const QRegularExpression& LineBreak()
{
    // The pair stands first in the pattern, so "a\r\nb" becomes "a b" with one space and not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return lineBreak;
}

// A cell whose text is a colour number shows a swatch of it, inset by 2 pixels but at the bottom.
class TColorSwatchDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        bool isNumber = false;
        const int color = index.data().toString().toInt(&isNumber);
        // An empty text is no number either, so the blank row of an empty list is painted the
        // usual way.
        if (!isNumber) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->fillRect(option.rect, option.palette.color(QPalette::Base));
        // The base colour painted before stays visible as the margin: a cell of 50 by 16 pixels
        // gets a swatch of 46 by 14. The selection is not painted over the colour.
        painter->fillRect(option.rect.adjusted(2, 2, -2, 0), ColorFromTColor(color));
    }
};

// The dialog's values into the code being edited or appended, posted.
void StoreCode(DataSet& code, const TfrmTmCode& dialog)
{
    // The data set must already be in edit or append state, which the callers see to with Edit or
    // Append.
    const auto field = [&](const char* name) -> Field& { return code.FieldByName(QLatin1String(name)); };
    field("Name").SetAsString(dialog.CodeName());
    field("Color").SetAsInteger(TColorFromColor(dialog.CodeColor()));
    // An empty description is stored as null, and EditCode reads null back as no description.
    if (dialog.CodeDescription().isEmpty())
        field("Description").Clear();
    else
        field("Description").SetAsString(dialog.CodeDescription());
    field("Active").SetAsBoolean(dialog.CodeActive());
    field("DefLength").SetAsInteger(dialog.CodeDefLength());
    field("CPSShared").SetAsBoolean(dialog.CodeShared());
    // The callers take the delta after this, so the record has to be posted here.
    code.Post();
}

} // namespace

TPlannerCodeList::TPlannerCodeList(QWidget* parent) : TZVAdminFormX(parent), m_grid(new QTableWidget(this))
{
    setObjectName(QStringLiteral("PlannerCodeList"));
    m_grid->setObjectName(QStringLiteral("grdCodes"));
    m_grid->setColumnCount(3);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(16);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // The view does not take ownership of a delegate, so the grid is made its parent.
    m_grid->setItemDelegateForColumn(0, new TColorSwatchDelegate(m_grid));
    m_grid->installEventFilter(this);
    // Key presses arrive at the grid but mouse presses at its viewport, so both need the filter.
    m_grid->viewport()->installEventFilter(this);
    // Follows the keyboard as well as the mouse. The signal counts rows from 0 and gives -1 for
    // none, which becomes 0 here.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row) { m_selectedRow = row + 1; });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { RunCommand([this] { EditCode(); }); });

    m_delete = new QAction(tr("Delete"), m_grid);
    m_delete->setObjectName(QStringLiteral("actDelete"));
    auto* refresh = new QAction(tr("Refresh"), m_grid);
    refresh->setObjectName(QStringLiteral("actRefresh"));
    auto* separator = new QAction(m_grid);
    separator->setSeparator(true);
    m_properties = new QAction(tr("Properties"), m_grid);
    m_properties->setObjectName(QStringLiteral("actProperties"));
    QFont bold = m_properties->font();
    bold.setBold(true);
    m_properties->setFont(bold);
    m_grid->addActions({m_delete, refresh, separator, m_properties});
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_delete, &QAction::triggered, this, [this] { RunCommand([this] { DeleteCode(); }); });
    connect(refresh, &QAction::triggered, this, [this] { RunCommand([this] { DoRefresh(); }); });
    connect(m_properties, &QAction::triggered, this, [this] { RunCommand([this] { EditCode(); }); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void TPlannerCodeList::InitForm(const QString& ticket, const QString& facadeServer, bool showDeleted)
{
    // Set before the reload, which filters by it.
    m_showDeleted = showDeleted;
    TZVAdminFormX::InitForm(ticket, facadeServer);
    DoRefresh();
}

void TPlannerCodeList::InitForm(const QString& ticket, const QString& facadeServer)
{
    // Reloads with the kind of list chosen last.
    InitForm(ticket, facadeServer, m_showDeleted);
}

void TPlannerCodeList::InitForm(const QString& ticket, const QString& facadeServer, const QVariantList& arguments)
{
    // Without an argument the list shows the active codes.
    InitForm(ticket, facadeServer, !arguments.isEmpty() && arguments.first().toBool());
}

bool TPlannerCodeList::Invoke(const QString& method)
{
    if (method != QLatin1StringView("NewCode"))
        return false;
    NewCode();
    // True means that the command is known, even if the user cancelled the dialog.
    return true;
}

void TPlannerCodeList::DoRefresh()
{
    // Fetched before the grid is touched, so a call that throws leaves the old rows in place.
    const FacadeDataSet codeRows = CoAdminTmCode::CreateRemote(FacadeServer()).Call(Ticket(), codes::GetTmCodes);
    m_grid->setRowCount(0);
    m_grid->setHorizontalHeaderLabels({QString(), tr("Name"), tr("Description")});
    for (codeRows->First(); !codeRows->Eof(); codeRows->Next())
        if (codeRows->FieldByName(QStringLiteral("Active")).AsBoolean() != m_showDeleted)
            AppendRow(*codeRows);
    if (m_grid->rowCount() == 0)
        m_grid->setRowCount(1);
    // The old number would now point at another code, so a row has to be selected again before
    // Edit or Delete does anything.
    m_selectedRow = 0;
}

void TPlannerCodeList::AppendRow(const DataSet& code)
{
    const int row = m_grid->rowCount();
    m_grid->insertRow(row);
    const QString description = code.FieldByName(QStringLiteral("Description")).AsString();
    // The order follows the header captions, and the colour must stay in column 0, where the
    // swatch delegate is set.
    const QStringList cells = {code.FieldByName(QStringLiteral("Color")).AsString(),
                               code.FieldByName(QStringLiteral("Name")).AsString(),
                               QString(description).replace(LineBreak(), QStringLiteral(" "))};
    for (int column = 0; column < cells.size(); ++column) {
        auto* cell = new QTableWidgetItem(cells[column]);
        cell->setData(kCodeIdRole, code.FieldByName(QStringLiteral("TmCodeID")).AsInteger());
        m_grid->setItem(row, column, cell);
    }
}

int TPlannerCodeList::SelectedCodeID() const
{
    // Row 3 is read from item (2, 1). The range check covers 0, -1 and a number left over from a
    // longer list.
    if (m_selectedRow < 1 || m_selectedRow > m_grid->rowCount())
        return 0;
    const QTableWidgetItem* cell = m_grid->item(m_selectedRow - 1, 1);
    return cell ? cell->data(kCodeIdRole).toInt() : 0;
}

bool TPlannerCodeList::eventFilter(QObject* watched, QEvent* event)
{
    // The press is not consumed, so the grid still handles it afterwards. The right button passes
    // here too, which sets the row and the actions before the context menu opens.
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonPress)
        SelectRowAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            RunCommand([this] { EditCode(); });
            // Consumed, so that the grid does not also act on the key.
            return true;
        }
        if (key == Qt::Key_Delete) {
            RunCommand([this] { DeleteCode(); });
            return true;
        }
    }
    return TZVAdminFormX::eventFilter(watched, event);
}

void TPlannerCodeList::SelectRowAt(const QPoint& position)
{
    // Both actions start disabled and are enabled again only once a row with a code is found.
    m_delete->setEnabled(false);
    m_properties->setEnabled(false);
    const int row = m_grid->rowAt(position.y());
    // A press below the last row gives -1. The grid may keep its current cell, but the commands
    // then find no code.
    m_selectedRow = row < 0 ? -1 : row + 1;
    if (m_selectedRow < 1)
        return;
    // A press beside the last column gives column -1; the first column is taken instead.
    m_grid->setCurrentCell(row, std::max(m_grid->columnAt(position.x()), 0));
    m_selectedRow = row + 1;
    if (SelectedCodeID() != 0) {
        m_properties->setEnabled(true);
        // A code in the inactive list can be edited but not deleted, as DeleteCode also checks for
        // itself.
        m_delete->setEnabled(!m_showDeleted);
    }
}

void TPlannerCodeList::EditCode()
{
    const int codeId = SelectedCodeID();
    if (codeId == 0)
        return;
    // The code is read from the server because the grid lacks some of its fields and shows the
    // description without line breaks.
    FacadeDataSet code = CoAdminTmCode::CreateRemote(FacadeServer()).Call(Ticket(), codes::GetTmCode, codeId);
    // A code that is gone from the server by now ends the command without a message.
    if (code->RecordCount() != 1)
        return;
    const auto field = [&](const char* name) -> Field& { return code->FieldByName(QLatin1String(name)); };
    TfrmTmCode dialog(this);
    dialog.SetCodeName(field("Name").AsString());
    dialog.SetCodeColor(ColorFromTColor(field("Color").AsInteger()));
    if (!field("Description").IsNull())
        dialog.SetCodeDescription(field("Description").AsString());
    dialog.SetCodeActive(field("Active").AsBoolean());
    dialog.SetCodeDefLength(field("DefLength").AsInteger());
    dialog.SetCodeShared(field("CPSShared").AsBoolean());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The data set stays unchanged until OK, so cancelling leaves nothing to undo.
    code->Edit();
    StoreCode(*code, dialog);
    CoAdminTmCode::CreateRemote(FacadeServer()).Call(Ticket(), codes::SaveTmCodes, FacadeDelta(*code));
    DoRefresh();
}

void TPlannerCodeList::NewCode()
{
    TfrmTmCode dialog(this);
    dialog.SetCodeColor(Qt::lightGray);
    dialog.SetCodeActive(true);
    dialog.SetCodeDefLength(15);
    // The server is called only after OK.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TRemoteFacade facade = CoAdminTmCode::CreateRemote(FacadeServer());
    FacadeDataSet code = facade.Call(Ticket(), codes::GetNewTmCodes);
    // The new record goes into the data set the server supplies, and its delta then carries the
    // code to SaveTmCodes.
    code->Append();
    StoreCode(*code, dialog);
    facade.Call(Ticket(), codes::SaveTmCodes, FacadeDelta(*code));
    DoRefresh();
}

void TPlannerCodeList::DeleteCode()
{
    const int codeId = SelectedCodeID();
    // The Delete key reaches this even while the action is disabled, hence the check of the list's
    // kind.
    if (m_showDeleted || codeId == 0)
        return;
    const TRemoteFacade facade = CoAdminTmCode::CreateRemote(FacadeServer());
    FacadeDataSet code = facade.Call(Ticket(), codes::GetTmCode, codeId);
    if (code->RecordCount() != 1)
        return;
    const QString question =
        tr("Do you want to delete code type: %1 ?").arg(code->FieldByName(QStringLiteral("Name")).AsString());
    if (ShowMessageDlg(question, MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    // Deletes only in the local data set; the server learns of it through the delta.
    code->Delete();
    try {
        facade.Call(Ticket(), codes::SaveTmCodes, FacadeDelta(*code));
    } catch (const std::exception&) {
        // A code the server keeps (in use) is made inactive instead.
        FacadeDataSet fresh = facade.Call(Ticket(), codes::GetTmCode, codeId);
        fresh->Edit();
        fresh->FieldByName(QStringLiteral("Active")).SetAsBoolean(false);
        fresh->Post();
        facade.Call(Ticket(), codes::SaveTmCodes, FacadeDelta(*fresh));
    }
    DoRefresh();
}

} // namespace qor
