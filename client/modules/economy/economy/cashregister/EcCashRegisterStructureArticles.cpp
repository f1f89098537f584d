// The cash register view's combined articles: each adds its parts to the new payment at once,
// the parts another party pays with their own paying part.
#include "EcCashRegisterView.h"

#include "DataSet.h"
#include "EcArticlePreview.h"
#include "DataSetField.h"
#include "EcRegistrationFacade.h"
#include "FacadeProxy.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

using namespace EcRegistrationFacade::Fields;

namespace {

// Paying part 0 is the patient's and 1 the other party's. RegisterPayingPart takes the same two
// numbers.
constexpr int kPatientPart = 0;
constexpr int kOtherPart = 1;
// The id column is hidden, but its UserRole data holds the combined article's id as a number. The
// preview and AddStructureArticle read it from there, not from the text.
constexpr int kIdColumn = 0;
constexpr int kNameColumn = 1;
// Below the combined preview's table.
constexpr int kStructurePreviewMargin = 5;

} // namespace

// Runs while the constructor builds the pages, so the grid starts empty and ShowStructureArticles
// fills it later. Through the event filter the grid's keys reach StructureArticleKey, and gaining
// the focus clears its search.
QWidget* TfrmeconomyOverView::BuildStructureArticlePage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    m_structureGrid = new QTreeWidget(page);
    m_structureGrid->setObjectName(QStringLiteral("cxGridStructureArticle"));
    m_structureGrid->setRootIsDecorated(false);
    m_structureGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_structureGrid->setHeaderLabels({tr("ID"), tr("Name")});
    m_structureGrid->setColumnHidden(kIdColumn, true);
    m_structureGrid->installEventFilter(this);
    m_structureSearchLabel = new QLabel(page);
    m_structureSearchLabel->setObjectName(QStringLiteral("LabelStructSearch"));
    m_structureSearchLabel->hide();
    layout->addWidget(m_structureSearchLabel);
    layout->addWidget(m_structureGrid);
    m_structurePreview = new TEcListPreview(
        page, QStringLiteral("StructureArticle"),
        [this] {
            // The preview asks for its rows at each refresh. Without a current row, or before
            // LoadArticleData has set m_structArtDef, it gets an empty list.
            const QTreeWidgetItem* row = m_structureGrid->currentItem();
            if (!row || !m_structArtDef)
                return QList<TPreviewRow>();
            return CombinedArticlePreviewRows(*m_structArtDef, *m_allArticles, *m_articleItems,
                                              row->data(kIdColumn, Qt::UserRole).toInt());
        },
        kStructurePreviewMargin);
    layout->addWidget(m_structurePreview);
    connect(m_structureGrid, &QTreeWidget::currentItemChanged, m_structurePreview, &TEcListPreview::Refresh);
    return page;
}

void TfrmeconomyOverView::LoadStructureArticles()
{
    const FacadeSession facade = m_session->Facade();
    const int module = m_session->EcModuleID;
    m_structureArticles = FacadeProxy::Call(facade, EcRegistrationFacade::GetEcStructureArticles, module);
    m_categoryStructureArticles = FacadeProxy::Call(facade, EcRegistrationFacade::GetCategoryStructureArticles, module);
}

// A category above 0 lists its own combined articles in stored order; 0 or less lists them all.
// Either way a typed search narrows the rows.
void TfrmeconomyOverView::ShowStructureArticles(int categoryId)
{
    m_structureGrid->clear();
    if (!m_structureArticles)
        return;
    const auto addRow = [this](int id) {
        const QString code = QString::number(id);
        if (!m_structureArticles->Locate(kEcStructureArticleID, id) ||
            !m_structureSearch.Accepts(m_structureArticles->FieldByName(kName).AsString(), &code))
            return;
        auto* row = new QTreeWidgetItem(m_structureGrid,
                                        {QString::number(id), m_structureArticles->FieldByName(kName).AsString()});
        row->setData(kIdColumn, Qt::UserRole, id);
    };
    if (categoryId > 0) {
        DataSet& listed = *m_categoryStructureArticles;
        for (listed.First(); !listed.Eof(); listed.Next())
            if (listed.FieldByName(kEcCategoryID).AsInteger() == categoryId)
                addRow(listed.FieldByName(kEcStructureArticleID).AsInteger());
    } else {
        // The ids are gathered before any row is added, because addRow calls Locate on this same
        // data set and would move the cursor under the loop. The category branch walks another
        // data set and needs no such copy.
        QList<int> all;
        for (m_structureArticles->First(); !m_structureArticles->Eof(); m_structureArticles->Next())
            all << m_structureArticles->FieldByName(kEcStructureArticleID).AsInteger();
        for (const int id : all)
            addRow(id);
    }
    if (m_structureGrid->topLevelItemCount() > 0)
        m_structureGrid->setCurrentItem(m_structureGrid->topLevelItem(0));
    m_structureGrid->resizeColumnToContents(kNameColumn);
}

bool TfrmeconomyOverView::StructureArticleKey(const QKeyEvent& key)
{
    // Configure mode defines articles through the item list only.
    if (m_configureMode)
        return false;
    if (PreviewKey(key, *m_structurePreview))
        return true;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        AddStructureArticle(true);
        return true;
    }
    if (key.key() == Qt::Key_Insert) {
        AddStructureArticle(false);
        return true;
    }
    const QString text = key.text();
    const bool backspace = key.key() == Qt::Key_Backspace;
    // A search key is one printable character without Alt or Ctrl. The signs are left out because
    // the keypad's star moves the focus and its plus and minus work the preview: "a" searches, "+"
    // does not.
    const bool typed = text.size() == 1 && text.at(0).isPrint() && !QStringLiteral("*+-/").contains(text.at(0)) &&
                       !(key.modifiers() & (Qt::AltModifier | Qt::ControlModifier));
    if (!backspace && !typed)
        return false;
    m_structureSearch.TypeKey(backspace ? QChar() : text.at(0), backspace);
    ShowStructureSearch();
    return true;
}

void TfrmeconomyOverView::ClearStructureSearch()
{
    // Leaving early when nothing was typed keeps the current row; a refill would jump to the first
    // one.
    if (m_structureSearch.IsEmpty())
        return;
    m_structureSearch.Clear();
    ShowStructureSearch();
}

void TfrmeconomyOverView::ShowStructureSearch()
{
    const QString text = m_structureSearch.CodeSearchText.isEmpty() ? m_structureSearch.NameSearchText
                                                                    : m_structureSearch.CodeSearchText;
    m_structureSearchLabel->setText(tr("Search: ") + text);
    m_structureSearchLabel->setVisible(!text.isEmpty());
    ShowStructureArticles(m_lastCategoryID);
}

bool TfrmeconomyOverView::AddStructureArticle(bool registerAfter)
{
    const QTreeWidgetItem* current = m_structureGrid->currentItem();
    if (!current || !m_articleLists)
        return false;
    const int combined = current->data(kIdColumn, Qt::UserRole).toInt();
    // Asked once for the whole combined article, since AddNewReceiptLine checks nothing itself.
    if (!CheckBeforeAdd())
        return false;
    DataSet& parts = *m_structArtDef;
    for (const int payingPart : {kPatientPart, kOtherPart})
        for (parts.First(); !parts.Eof(); parts.Next()) {
            const int ecArticleId = parts.FieldByName(kEcArticleID).AsInteger();
            if (parts.FieldByName(kEcStructureArticleID).AsInteger() != combined ||
                parts.FieldByName(kPayingPart).AsInteger() != payingPart || !m_allArticles->Locate(kEcArticleID, ecArticleId))
                continue;
            // The parts row stands in for an article row, so it must carry the same fields. Only
            // the patient's parts go under the unit's agreement; the others get contract 0.
            AddNewReceiptLine(parts, m_articleLists->ItemsOf(ecArticleId),
                              payingPart == kPatientPart ? GetEcUnitContractID() : 0);
            // AddNewReceiptLine has made the payment by now, so m_newReceipt is set. Without this
            // flag SaveOthersPartOfStructureArticle leaves the part to the payment dialog.
            if (payingPart == kOtherPart)
                m_newReceipt->OtherPartFlag = true;
        }
    if (registerAfter)
        RegisterReceipt(false);
    return true;
}

// True tells RegisterPayingPart that the part is saved and needs no payment dialog. False sends it
// on to the dialog: for the patient's part, without the flag or the setting, or when no company
// gets chosen.
bool TfrmeconomyOverView::SaveOthersPartOfStructureArticle(int payingPart)
{
    if (payingPart != kOtherPart || !m_newReceipt->OtherPartFlag || !m_moduleSettings->AutoSaveOthersPartOfStrArticle())
        return false;
    if (m_session->Company.AddressID <= 0)
        SelectPresetCompany();
    if (m_session->Company.AddressID <= 0)
        return false;
    SaveLinesWithoutPayment(kOtherPart, m_session->Company.AddressID);
    return true;
}

} // namespace qor
