/*
 * Lets the user pick one ATC code from a filtered grid or a tree. ShowModal loads both pages
 * through FormShow and then runs the event loop. The grid filters rows already in memory, while
 * the tree asks the facade for a level when its parent is first expanded. Both pages share the OK
 * button, whose handler reads the selection of the visible page and stores it before accepting.
 */
#include "frmATC.h"

#include "ATCCodeFacade.h"
#include "AtcGridModel.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace ATCCodeFacade;

constexpr int kGridCodeWidth = 80;
constexpr int kGridDescriptionWidth = 340;
constexpr int kTreeCodeWidth = 150;
constexpr int kTreeDescriptionWidth = 300;

} // namespace

// The pages, the grid model and the OK button are created in the initializer list because the page
// builders and the connections below use them.
TfrmATC::TfrmATC(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmATC")), m_pages(Named(new QTabWidget(this), "PageControl1")),
      m_register(new TAtcGridModel(this)), m_ok(Named(new QPushButton(tr("OK"), this), "btnOK"))
{
    setWindowTitle(tr("ATC-codes"));
    SetHelpContext(kHelpContext);
    m_searchPage = CreateSearchPage();
    m_pages->addTab(m_searchPage, tr("&Search"));
    m_pages->addTab(CreateTreePage(), tr("ATC &register"));

    auto* cancel = Named(new QPushButton(tr("Cancel"), this), "btnCancel");
    auto* help = Named(new QPushButton(tr("Help"), this), "btnHelp");
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &TfrmATC::btnOKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    // Connected after the tabs are added, so the currentChanged sent by the first addTab does not
    // reach PageChanged.
    connect(m_pages, &QTabWidget::currentChanged, this, &TfrmATC::PageChanged);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);
}

QWidget* TfrmATC::CreateSearchPage()
{
    auto* page = Named(new QWidget, "TabSheetReg");
    m_code = Named(new QLineEdit(page), "edtCode");
    m_description = Named(new QLineEdit(page), "edtDesc");
    // Both boxes share one slot, as the filter is rebuilt from the two texts together.
    connect(m_code, &QLineEdit::textChanged, this, &TfrmATC::edtDescChange);
    connect(m_description, &QLineEdit::textChanged, this, &TfrmATC::edtDescChange);

    m_grid = Named(new QTableView(page), "ZVDBGrid1");
    m_grid->setModel(m_register);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    // Widths can be set only after setModel, since the header has no sections before it.
    m_grid->setColumnWidth(TAtcGridModel::CodeColumn, kGridCodeWidth);
    m_grid->setColumnWidth(TAtcGridModel::DescriptionColumn, kGridDescriptionWidth);
    KeepWideEnoughFor(*m_grid, kGridCodeWidth + kGridDescriptionWidth);
    connect(m_grid, &QTableView::doubleClicked, this, &TfrmATC::btnOKClick);
    // The grid always has a current row while it shows rows, as a bound grid has.
    connect(m_register, &QAbstractItemModel::modelReset, this, [this] {
        // Runs after the view's own reset handling, which setModel connected earlier. That
        // handling drops the current index, so row 0 is made current again after each load or
        // filter change, and OK works without a click in the grid.
        if (m_register->rowCount() > 0)
            m_grid->setCurrentIndex(m_register->index(0, 0));
    });

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(m_code, 1);
    boxes->addWidget(m_description, 4);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(boxes);
    layout->addWidget(m_grid);
    return page;
}

QWidget* TfrmATC::CreateTreePage()
{
    auto* page = Named(new QWidget, "TabSheetTree");
    m_tree = Named(new TZVTreeList(page), "ZVTreeList1");
    m_tree->SetColumns({{tr("ATC-code"), kTreeCodeWidth}, {tr("Description"), kTreeDescriptionWidth}});
    KeepWideEnoughFor(m_tree->GetGrid(), kTreeCodeWidth + kTreeDescriptionWidth);
    m_tree->SetOnExpanding([this](TZVTreeListRow& row, bool& allow) { ZVTreeList1SubTreeListExpanding(row, allow); });
    // Stays hidden until FillTopLevel has put the first rows in.
    m_tree->setVisible(false);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_tree);
    return page;
}

// Loading comes before exec, so a facade error leaves this method before the dialog opens.
int TfrmATC::ShowModal()
{
    FormShow();
    return exec();
}

void TfrmATC::FormShow()
{
    FillTopLevel();
    const FacadeDataSet all = FacadeProxy::Call(m_session, GetAtcCodes, 0);
    m_register->SetRegister(*all);
    m_pages->setCurrentWidget(m_searchPage);
    // Called directly because setCurrentWidget sends no currentChanged when the search page is
    // already in front.
    UpdateSearchOK();
    m_code->setFocus();
}

// Fetches the rows before clearing, so a facade error leaves the tree's old rows in place. The
// inner block ends the update object before the tree is made visible.
void TfrmATC::FillTopLevel()
{
    const FacadeDataSet rows = FacadeProxy::Call(m_session, GetChildAtcCodes, QString());
    {
        const TZVTreeListUpdate update(*m_tree);
        m_tree->Clear();
        for (rows->First(); !rows->Eof(); rows->Next())
            AddTreeRow(nullptr, rows->FieldByName(Fields::kAtcCode).AsString(),
                       rows->FieldByName(Fields::kDescription).AsString());
    }
    m_tree->setVisible(true);
}

void TfrmATC::AddTreeRow(TZVTreeListRow* parent, const QString& code, const QString& description)
{
    TZVTreeListRow* row = parent ? parent->AddChildRow(code) : m_tree->AddRow(0, false, code);
    row->GetCell(1)->SetText(description);
    // The button is offered on depth alone, before anything is known about the level below.
    // N02BE01 at level 4 gets one because 4 < 6; if nothing is found under it, the expanding
    // handler withdraws it.
    row->SetHasChildren(row->GetLevel() < kExpandableDepth);
}

void TfrmATC::ZVTreeList1SubTreeListExpanding(TZVTreeListRow& row, bool& allow)
{
    // Existing children mean the level was read before, so expanding again asks the facade nothing
    // and leaves allow as it came.
    if (row.GetChildCount() > 0)
        return;
    const FacadeDataSet rows = FacadeProxy::Call(m_session, GetChildAtcCodes, row.GetCell(0)->GetText());
    if (rows->IsEmpty()) {
        row.SetHasChildren(false);
        allow = false;
        return;
    }
    for (rows->First(); !rows->Eof(); rows->Next())
        AddTreeRow(&row, rows->FieldByName(Fields::kAtcCode).AsString(), rows->FieldByName(Fields::kDescription).AsString());
}

void TfrmATC::edtDescChange()
{
    // SetFilter resets the model, which also moves the current row to the first match, so OK is
    // updated afterwards from the new row count.
    m_register->SetFilter({m_code->text(), m_description->text()});
    UpdateSearchOK();
}

bool TfrmATC::SearchPageActive() const
{
    return m_pages->currentWidget() == m_searchPage;
}

void TfrmATC::UpdateSearchOK()
{
    m_ok->setEnabled(m_register->rowCount() > 0);
}

// The tree page offers OK; back on the search page OK follows the grid again.
void TfrmATC::PageChanged()
{
    if (SearchPageActive())
        UpdateSearchOK();
    else
        m_ok->setEnabled(true);
}

void TfrmATC::btnOKClick()
{
    // A double click in the grid arrives here without passing through the button, so the enabled
    // state is checked again.
    if (!m_ok->isEnabled())
        return;
    if (SearchPageActive()) {
        const QModelIndex current = m_grid->currentIndex();
        if (!current.isValid())
            return;
        // The index counts shown rows, and Entry translates it to the register row.
        const TAtcEntry& entry = m_register->Entry(current.row());
        m_chosenCode = entry.atcCode.trimmed();
        m_chosenDescription = entry.description.trimmed();
    } else {
        // With nothing selected no row comes back, and returning without accept keeps the dialog
        // open and the choice unchanged.
        const TZVTreeListRow* row = m_tree->GetRow(m_tree->GetSelectedIndex());
        if (!row)
            return;
        m_chosenCode = row->GetCell(0)->GetText().trimmed();
        m_chosenDescription = row->GetCell(1)->GetText().trimmed();
    }
    accept();
}

std::optional<TAtcChoice> ChooseAtcCode(QWidget* owner, const FacadeSession& session)
{
    TfrmATC dialog(owner);
    dialog.SetServerName(session.serverName);
    dialog.SetSessionTicket(session.ticket);
    if (dialog.ShowModal() != QDialog::Accepted)
        return std::nullopt;
    // The getters return references into the dialog, which ends with this function; TAtcChoice
    // takes copies.
    return TAtcChoice{dialog.GetAtcCode(), dialog.GetDescription()};
}

} // namespace qor
