/*
 * Lists stored code values in a grid and shows the current row's value in a read-only box below.
 * Both public fill methods go through one routine, which copies the source rows into an in-memory
 * list and adds a grid row for each. The value box is then served from that list by row position,
 * so grid and list must keep the same rows in the same order.
 */
#include "ShowCodeSys.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcStoredCodeFacade.h"
#include "FieldDefBuilders.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

using namespace EcStoredCodeFacade;
using namespace EcStoredCodeFacade::Fields;

namespace {

constexpr int kShowCodeSysHelp = 113034;
constexpr int kShownSize = 50;
const QString kCodeSysType = QStringLiteral("CodeSysType");

std::unique_ptr<DataSet> NewShownCodeList()
{
    auto shown = std::make_unique<DataSet>();
    for (const QString& field : {kCodeSysType, kCodeSysName, kCodeValue})
        shown->AddFieldDef(FieldDefBuilders::Text(field, kShownSize));
    return shown;
}

// The context string matches that of the class's own tr(), so texts from the free functions here
// are looked up together with the form's.
QString Tr(const char* text)
{
    return QCoreApplication::translate("qor::TFormShowCodeSys", text);
}

} // namespace

// A level without a case still gets its row in the list, only with a blank type: 5 gives
// "Article", 2 gives an empty string.
QString CodeSysTypeText(int informationLevel)
{
    switch (informationLevel) {
    case kCashRegisterLevel:
        return Tr("Cash register");
    case kCareProviderLevel:
        return Tr("Care liable");
    case kEcUnitLevel:
        return Tr("Cash register unit");
    case kArticleLevel:
        return Tr("Article");
    case kQorUnitLevel:
        return Tr("Qor Unit");
    default:
        return {};
    }
}

// The list is created here already, since ShownCodeList dereferences it even when nothing has been
// filled in.
TFormShowCodeSys::TFormShowCodeSys(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormShowCodeSys")), m_shown(NewShownCodeList())
{
    setWindowTitle(tr("Codes"));
    SetHelpContext(kShowCodeSysHelp);
    auto* layout = new QVBoxLayout(this);
    m_grid = new QTreeWidget(this);
    m_grid->setObjectName(QStringLiteral("GridCodes"));
    m_grid->setRootIsDecorated(false);
    m_grid->setHeaderLabels({QStringLiteral("codesystype"), QStringLiteral("codesysname")});
    layout->addWidget(m_grid);
    layout->addWidget(new QLabel(tr("Value:"), this));
    m_value = new QPlainTextEdit(this);
    m_value->setObjectName(QStringLiteral("MemoValue"));
    m_value->setReadOnly(true);
    layout->addWidget(m_value);
    auto* buttons = new QDialogButtonBox(this);
    auto* close = buttons->addButton(tr("Close"), QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("ButtonClose"));
    close->setDefault(true);
    auto* help = buttons->addButton(QDialogButtonBox::Help);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    connect(m_grid, &QTreeWidget::currentItemChanged, this, &TFormShowCodeSys::ShowValue);
}

// Defined here, where DataSet is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
TFormShowCodeSys::~TFormShowCodeSys() = default;

int TFormShowCodeSys::FillArticleCodes(FacadeDataSet source)
{
    return Fill(std::move(source), false);
}

int TFormShowCodeSys::FillItemCodes(FacadeDataSet source)
{
    const int rows = Fill(std::move(source), true);
    // Nothing shows the column again, so a form filled with item codes stays without it. The type
    // is still kept in ShownCodeList.
    m_grid->hideColumn(0);
    m_grid->header()->hide();
    return rows;
}

int TFormShowCodeSys::Fill(FacadeDataSet source, bool items)
{
    m_source = std::move(source);
    m_shown = NewShownCodeList();
    m_grid->clear();
    for (m_source->First(); !m_source->Eof(); m_source->Next()) {
        const QString type = items ? tr("Item") : CodeSysTypeText(m_source->FieldByName(kInformationLevel).AsInteger());
        m_shown->Append();
        m_shown->FieldByName(kCodeSysType).SetAsString(type);
        m_shown->FieldByName(kCodeSysName).SetAsString(m_source->FieldByName(kCodeSysName).AsString());
        m_shown->FieldByName(kCodeValue).SetAsString(m_source->FieldByName(kCodeValue).AsString());
        m_shown->Post();
        new QTreeWidgetItem(m_grid, {type, m_source->FieldByName(kCodeSysName).AsString()});
    }
    m_grid->setCurrentItem(m_grid->topLevelItem(0));
    // An empty source leaves no current item and may give no change signal; this call then clears
    // any earlier value.
    ShowValue();
    return m_shown->RecordCount();
}

void TFormShowCodeSys::ShowValue()
{
    const int row = m_grid->indexOfTopLevelItem(m_grid->currentItem());
    if (row < 0) {
        m_value->clear();
        return;
    }
    // Grid index and record position agree because Fill adds to both in the same pass: index 2
    // moves two records on from the first, to the third.
    m_shown->First();
    m_shown->MoveBy(row);
    m_value->setPlainText(m_shown->FieldByName(kCodeValue).AsString());
}

} // namespace qor
