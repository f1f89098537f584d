/*
 * Two lists feed one prescribing flow: register drugs looked up by name or ATC code, and templates
 * read from a chosen template list. Rows carry their item id as data, and choosing a row passes
 * that id to a handler set by the owner. Focus changes in either list update the owner's prescribe
 * button and restart a single-shot timer, which then fills the summary of the page in view.
 * Register summaries are read from the data set kept from the last search, while template
 * summaries are fetched from the server. Templates are loaded on first need, tracked by a flag
 * that refilling the lists resets.
 */
#include "PrescSearch.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ImageModules.h"
#include "PrescFacade.h"
#include "PrescSettings.h"
#include "PrescUtils.h"
#include "PreViewSlide.h"
#include "StrUtils.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace PrescFacade::Fields;

constexpr int kSummaryDelayMs = 500;
// The values are tab indexes, so they hold only while the constructor builds the search page
// before the template page.
enum Page { SearchPage = 0, TemplatePage = 1 };
// The order matches the header labels set in BuildSearchPage. The item id is stored on ColName, so
// lookups must read it from that column.
enum ResultColumn { ColName, ColStrength, ColForm, ColPackage };
constexpr int kItemIdRole = Qt::UserRole;
// Set on template rows only; it tells a group row from a template that can be prescribed.
constexpr int kFolderRole = Qt::UserRole + 1;

// Sets the object name and hands the widget back, so creation and naming fit in one expression.
// The names matter at run time: RegisterChanged finds a label by its name.
template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A summary table row in the info colour: the caption, the cell's HTML and a narrow end column.
QString SummaryRowHtml(const QString& caption, const QString& cellHtml)
{
    const QString info = QApplication::palette().color(QPalette::ToolTipBase).name();
    // The three values go into one arg call, which replaces all markers in a single pass. Chained
    // calls would also replace a "%1" or "%2" that happens to occur in the caption or in the cell,
    // such as in an encoded link.
    return QStringLiteral("<tr><td width=\"120\" bgcolor=\"%1\">%2</td><td bgcolor=\"%1\">%3</td>"
                          "<td width=\"20\" bgcolor=\"%1\"></td></tr>")
        .arg(info, caption.toHtmlEscaped(), cellHtml);
}

// For plain text: the value is escaped here, so "<5 mg" is shown as written. A cell that needs
// markup goes to SummaryRowHtml directly and must escape its own parts.
QString SummaryRow(const QString& caption, const QString& text)
{
    return SummaryRowHtml(caption, text.toHtmlEscaped());
}

// A minimised preview slide holding the panel with the summary view.
TZVPreViewSlide* SummarySlide(QWidget* page, const char* slideName, const char* panelName, QTextBrowser* view)
{
    auto* slide = Named(new TZVPreViewSlide(page), slideName);
    auto* panel = Named(new QWidget, panelName);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    // The view is created without a parent; adding it to the panel's layout makes the panel its
    // parent.
    layout->addWidget(view);
    slide->SetContent(panel);
    // Starting minimised means that no summary is made until the slide is opened, because the
    // timer is not started for a minimised slide.
    slide->Button()->SetMiniMized(true);
    return slide;
}

// Borderless, without padding or spacing, on the button face.
QString SummaryTable(const QString& rows)
{
    return QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\" bgcolor=\"%1\">%2</table>")
        .arg(QApplication::palette().color(QPalette::Button).name(), rows);
}

} // namespace

// The empty data set lets the code call Locate before the first search without a null check. The
// pages are built before FillTemplateLists, which needs the group combo. The combo is connected
// last, so the initial fill reads no templates; they wait until the template page is first needed.
TZVPrescSearch::TZVPrescSearch(FacadeSession session, int userId, QWidget* parent)
    : QWidget(parent), m_session(std::move(session)), m_userId(userId), m_results(std::make_unique<DataSet>()),
      m_pageControl1(Named(new QTabWidget(this), "PageControl1")), m_timerNodeChange(new QTimer(this))
{
    setObjectName(QStringLiteral("ZVPrescSearch"));
    m_timerNodeChange->setObjectName(QStringLiteral("TimerNodeChange"));
    m_timerNodeChange->setInterval(kSummaryDelayMs);
    m_timerNodeChange->setSingleShot(true);
    connect(m_timerNodeChange, &QTimer::timeout, this, &TZVPrescSearch::RefreshSummary);
    BuildSearchPage();
    BuildTemplatePage();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pageControl1);
    FillTemplateLists();
    connect(m_pageControl1, &QTabWidget::currentChanged, this, &TZVPrescSearch::PageChanged);
    connect(m_cmbTemplateGroupCx, &QComboBox::currentIndexChanged, this, [this] { LoadTemplates(); });
}

// Defined here rather than in the header because the unique_ptr to DataSet needs the complete type
// to delete it, and the header only declares that class.
TZVPrescSearch::~TZVPrescSearch() = default;

void TZVPrescSearch::BuildSearchPage()
{
    auto* page = Named(new QWidget(m_pageControl1), "TabSearch");
    m_pageControl1->addTab(page, tr("Search"));
    auto* text = Named(new QLabel(tr("Text:"), page), "lblText");
    m_searchText = Named(new QLineEdit(page), "SearchText");
    m_cbRegister = Named(new QComboBox(page), "cbRegister");
    m_btnSearch = Named(new QPushButton(tr("Search"), page), "btnSearch");
    m_atc = Named(new TAtcCodeButton(m_searchText, page), "atc");
    m_atc->SetChooser(AtcDialogChooser(this, m_session));
    m_btnSameAtc = Named(new QPushButton(tr("Generic"), page), "btnSameAtc");
    m_btnSearch->setEnabled(false);
    m_btnSameAtc->setEnabled(false);
    // The text and its caption stay disabled until RegisterChanged sees a real register.
    for (QWidget* widget : std::initializer_list<QWidget*>{text, m_searchText})
        widget->setEnabled(false);
    m_cxTreeList = Named(new QTreeWidget(page), "cxTreeList");
    m_cxTreeList->setHeaderLabels({tr("Name"), tr("Strength"), tr("Form"), tr("Package")});
    m_cxTreeList->setRootIsDecorated(false);
    m_richViewSearch = Named(new QTextBrowser, "RichViewSearch");
    // With this off, a click on the link raises anchorClicked and the browser does not navigate
    // away from the summary.
    m_richViewSearch->setOpenLinks(false);
    m_previewSlide = SummarySlide(page, "PreViewSlide", "pnlInfo", m_richViewSearch);
    auto* top = new QHBoxLayout;
    top->addWidget(text);
    top->addWidget(m_searchText);
    top->addWidget(new QLabel(tr("Register:"), page));
    top->addWidget(m_cbRegister);
    top->addWidget(m_btnSearch);
    top->addWidget(m_atc);
    top->addWidget(m_btnSameAtc);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(m_cxTreeList);
    layout->addWidget(m_previewSlide);

    connect(m_searchText, &QLineEdit::textChanged, this,
            [this](const QString& value) { m_btnSearch->setEnabled(IsSearchText(value)); });
    connect(m_searchText, &QLineEdit::returnPressed, this, &TZVPrescSearch::Search);
    KeepDefaultWhileFocused(*m_searchText, *m_btnSearch);
    connect(m_btnSearch, &QPushButton::clicked, this, &TZVPrescSearch::Search);
    // Finds the drugs that share the focused result's ATC code. Locate puts the data set on the
    // focused row, the code replaces the search text, and Search runs on it in the register
    // already chosen. The code must be read before Search, which replaces m_results.
    connect(m_btnSameAtc, &QPushButton::clicked, this, [this] {
        QTreeWidgetItem* focused = m_cxTreeList->currentItem();
        if (!focused || !m_results->Locate(kPrescItemID, focused->data(ColName, kItemIdRole)))
            return;
        m_searchText->setText(m_results->FieldByName(kATC).AsString());
        Search();
    });
    connect(m_cbRegister, &QComboBox::currentIndexChanged, this, &TZVPrescSearch::RegisterChanged);
    connect(m_cxTreeList, &QTreeWidget::itemActivated, this, [this] {
        if (m_onItemChosen && FocusedRegisterItem() >= 0)
            m_onItemChosen(FocusedRegisterItem());
    });
    connect(m_cxTreeList, &QTreeWidget::currentItemChanged, this, [this] {
        UpdatePrescribeButton();
        RestartSummaryTimer();
    });
    // Opening the slide starts the timer too, so a row focused while it was minimised still gets
    // its summary.
    connect(m_previewSlide, &TZVPreViewSlide::OnChangeState, this, &TZVPrescSearch::RestartSummaryTimer);
    connect(m_richViewSearch, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        const QString text = link.toString();
        // The caption is all that follows the first dot: "a.b.c" gives "b.c", and a link without a
        // dot gives an empty caption.
        if (m_onLinkFollowed)
            m_onLinkFollowed(text, text.section(u'.', 1));
    });
}

void TZVPrescSearch::BuildTemplatePage()
{
    auto* page = Named(new QWidget(m_pageControl1), "TabTemplate");
    m_pageControl1->addTab(page, tr("Drug templates"));
    m_cbShowTemplateTree = Named(new QCheckBox(tr("Show template groups"), page), "cbShowTemplateTree");
    m_cbShowTemplateTree->setChecked(true);
    m_cmbTemplateGroupCx = Named(new QComboBox(page), "cmbTemplateGroupCx");
    m_cxTreeListTemplate = Named(new QTreeWidget(page), "cxTreeListTemplate");
    m_cxTreeListTemplate->setHeaderLabels(
        {tr("Name"), QString(), tr("Drug name"), tr("Strength"), tr("Form"), tr("Dosage"), tr("ATC Code")});
    // Several templates can be chosen in one go; ChooseTemplates passes them on one by one.
    m_cxTreeListTemplate->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_richViewTemplate = Named(new QTextBrowser, "RichViewTemplate");
    m_previewSlideTemplate = SummarySlide(page, "PreViewSlideTemplate", "pnlInfoTemplate", m_richViewTemplate);
    auto* top = new QHBoxLayout;
    top->addWidget(m_cbShowTemplateTree);
    top->addWidget(m_cmbTemplateGroupCx);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(m_cxTreeListTemplate);
    layout->addWidget(m_previewSlideTemplate);
    connect(m_cbShowTemplateTree, &QCheckBox::toggled, this, [this] {
        // ApplySettings raises m_updating while it sets this box, so restoring the setting does
        // not trigger a load from here.
        if (m_updating == 0)
            LoadTemplates();
    });
    connect(m_cxTreeListTemplate, &QTreeWidget::itemActivated, this, &TZVPrescSearch::ChooseTemplates);
    connect(m_cxTreeListTemplate, &QTreeWidget::currentItemChanged, this, [this] {
        UpdatePrescribeButton();
        RestartSummaryTimer();
    });
    connect(m_previewSlideTemplate, &TZVPreViewSlide::OnChangeState, this, &TZVPrescSearch::RestartSummaryTimer);
}

// Stores the pointers without taking ownership, and either may be null. The buttons are not
// updated here; their state changes at the next SetShown or, for prescribe, the next focus or page
// change while shown.
void TZVPrescSearch::SetButtons(QAbstractButton* registerSearch, QAbstractButton* prescribe)
{
    m_registerSearchButton = registerSearch;
    m_prescribeButton = prescribe;
}

void TZVPrescSearch::SetShown(bool shown)
{
    // Must be set before PageChanged runs below, because UpdatePrescribeButton does nothing while
    // the panel counts as hidden.
    m_shown = shown;
    if (m_registerSearchButton)
        m_registerSearchButton->setEnabled(!shown);
    if (!shown) {
        if (m_prescribeButton)
            m_prescribeButton->setEnabled(false);
        return;
    }
    // Called directly since showing the panel does not change the tab. It loads the templates if
    // their page is current and they are not loaded yet, then sets the prescribe button.
    PageChanged(m_pageControl1->currentIndex());
    if (RegisterPageShown())
        m_searchText->setFocus();
    else
        m_cxTreeListTemplate->setFocus();
}

void TZVPrescSearch::SetPreviewMinimized(bool minimized)
{
    m_previewSlide->Button()->SetMiniMized(minimized);
    m_previewSlideTemplate->Button()->SetMiniMized(minimized);
}

bool TZVPrescSearch::SearchPreviewMinimized() const
{
    return m_previewSlide->IsMiniMized();
}

void TZVPrescSearch::SetAtcChooser(TAtcCodeButton::Chooser chooser)
{
    m_atc->SetChooser(std::move(chooser));
}

void TZVPrescSearch::FillRegisters()
{
    FillDrugRegisterCombo(*m_cbRegister, true, m_session);
}

// The registers must already be in the combo, otherwise findData finds none of them. The template
// lists are there from the constructor on.
void TZVPrescSearch::ApplySettings(TZVPrescSettings& settings)
{
    ++m_updating;
    const int last = settings.ReadInteger(QStringLiteral("LastRegisterID"), 0);
    const int preferred = settings.GetPreferedRegisterID();
    if (settings.GetRememberRegister()) {
        // A remembered register that is no longer in the combo gives index -1, which leaves
        // nothing selected and the register id at 0.
        m_cbRegister->setCurrentIndex(m_cbRegister->findData(last));
    } else {
        const int index = m_cbRegister->findData(preferred);
        // A preferred register that is not found gives -1 and falls back to the first entry, so
        // the combo still shows a choice.
        m_cbRegister->setCurrentIndex(index > 0 ? index : 0);
    }
    // Called explicitly because the combo sends no signal when the index stays the same, and the
    // text field must be enabled or disabled in that case too.
    RegisterChanged(m_cbRegister->currentIndex());
    // Set before the template list: a changed list index loads the templates at once, and that
    // load reads this box to choose between tree and flat list.
    m_cbShowTemplateTree->setChecked(settings.GetShowTemplateGroups());
    // -1 means that no list was stored, so the combo keeps its current entry.
    if (settings.GetSelectedTemplateList() != -1)
        m_cmbTemplateGroupCx->setCurrentIndex(m_cmbTemplateGroupCx->findData(settings.GetSelectedTemplateList()));
    if (settings.GetStartWithTemplate()) {
        settings.SetSelectedTemplateList(ChosenTemplateList());
        // Changing the tab runs PageChanged, which loads the templates if the list change above
        // has not done so.
        m_pageControl1->setCurrentIndex(TemplatePage);
        m_cxTreeListTemplate->setFocus();
    }
    --m_updating;
}

void TZVPrescSearch::StoreSettings(TZVPrescSettings& settings) const
{
    settings.SetLastRegisterID(m_registerId);
    settings.SetShowTemplateGroups(m_cbShowTemplateTree->isChecked());
    // Without a chosen list the stored setting is left as it was, rather than being overwritten
    // with -1.
    if (m_cmbTemplateGroupCx->currentIndex() >= 0)
        settings.SetSelectedTemplateList(ChosenTemplateList());
}

int TZVPrescSearch::ChosenTemplateList() const
{
    return m_cmbTemplateGroupCx->currentIndex() < 0 ? -1 : m_cmbTemplateGroupCx->currentData().toInt();
}

void TZVPrescSearch::RegisterChanged(int index)
{
    // Index 0 is the entry for no register and -1 means no selection; both become id 0, which
    // Search refuses.
    m_registerId = index <= 0 ? 0 : m_cbRegister->itemData(index).toInt();
    const bool chosen = m_registerId > 0;
    m_searchText->setEnabled(chosen);
    // The label is not kept as a member but looked up by the name given in BuildSearchPage. Both
    // strings must stay equal, as the result is used without a null check.
    findChild<QLabel*>(QStringLiteral("lblText"))->setEnabled(chosen);
    if (chosen)
        m_searchText->setFocus();
}

// Replaces the rows and m_results together. They must stay in step: a row holds just four texts
// and the item id, and the ATC code, cost and other details are found later by locating that id in
// m_results.
void TZVPrescSearch::Search()
{
    const QString text = m_searchText->text();
    if (m_registerId <= 0 || !IsSearchText(text))
        return;
    m_cxTreeList->clear();
    // The form of the text decides the query: an ATC search text is looked up by code, other text
    // as the beginning of a name.
    m_results = IsAtcSearchText(text) ? FacadeProxy::Call(m_session, PrescFacade::FindRegisterItemsByAtc, text, m_registerId)
                                      : FacadeProxy::Call(m_session, PrescFacade::FindRegisterItems, text, m_registerId,
                                                          PrescFacade::kNameBeginsWith);
    m_results->SetSort(QStringLiteral("Name ASC, Strength ASC"));
    // Finding drugs with the same ATC code needs a result to start from, so an empty result turns
    // the button off.
    m_btnSameAtc->setEnabled(!m_results->IsEmpty());
    for (m_results->First(); !m_results->Eof(); m_results->Next()) {
        auto* row = new QTreeWidgetItem(m_cxTreeList);
        row->setText(ColName, m_results->FieldByName(kName).AsString());
        row->setText(ColStrength, m_results->FieldByName(kStrength).AsString());
        row->setText(ColForm, m_results->FieldByName(kForm).AsString());
        row->setText(ColPackage, m_results->FieldByName(kPackage).AsString());
        row->setData(ColName, kItemIdRole, m_results->FieldByName(kPrescItemID).AsInteger());
    }
    if (m_cxTreeList->topLevelItemCount() > 0) {
        // Making the first row current raises currentItemChanged, which updates the prescribe
        // button and starts the summary timer. With no hits the focus stays where it was, so the
        // text can be corrected.
        m_cxTreeList->setCurrentItem(m_cxTreeList->topLevelItem(0));
        m_cxTreeList->setFocus();
    }
}

bool TZVPrescSearch::RegisterPageShown() const
{
    return m_pageControl1->currentIndex() == 0;
}

int TZVPrescSearch::FocusedRegisterItem() const
{
    const QTreeWidgetItem* focused = m_cxTreeList->currentItem();
    // Callers test for a value of 0 or more, so -1 stands for no focused row.
    return focused ? focused->data(ColName, kItemIdRole).toInt() : -1;
}

void TZVPrescSearch::FillTemplateLists()
{
    // Clearing and refilling would otherwise change the current index and load templates in the
    // middle of the fill. As the signals are held back, the flag reset at the end is what marks
    // the shown templates as out of date.
    const QSignalBlocker blocker(m_cmbTemplateGroupCx);
    m_cmbTemplateGroupCx->clear();
    const std::unique_ptr<DataSet> lists = FacadeProxy::Call(m_session, PrescFacade::GetTemplateLists, m_userId);
    // Two passes put the user's own lists before the common ones, which have user id 0. For user 7
    // and lists owned by 0, 7 and 3, the combo gets the list of 7, then that of 0; the list of 3
    // is left out. For user 0 the lists match in the first pass and are not added again in the
    // second.
    for (const bool own : {true, false})
        for (lists->First(); !lists->Eof(); lists->Next())
            if ((lists->FieldByName(kUserID).AsInteger() == m_userId) == own &&
                (own || lists->FieldByName(kUserID).AsInteger() == 0))
                m_cmbTemplateGroupCx->addItem(ImageModule2().Common_Images16().GetIcon(own ? kOwnListImage : kCommonListImage),
                                              lists->FieldByName(kName).AsString(), lists->FieldByName(kListID).AsInteger());
    m_templatesLoaded = false;
}

void TZVPrescSearch::ReloadTemplateLists()
{
    const int position = m_cmbTemplateGroupCx->currentIndex();
    FillTemplateLists();
    const int count = m_cmbTemplateGroupCx->count();
    m_cmbTemplateGroupCx->setCurrentIndex(position + 1 >= count ? (count > 0 ? 0 : -1) : position);
    // Needed even after setting the index, since an unchanged index sends no signal and the tree
    // would keep its old rows.
    LoadTemplates();
}

void TZVPrescSearch::LoadTemplates()
{
    m_richViewTemplate->clear();
    m_cxTreeListTemplate->clear();
    const int listId = ChosenTemplateList();
    const std::unique_ptr<DataSet> items = FacadeProxy::Call(m_session, PrescFacade::GetTemplateItems,
                                                             QStringLiteral(",%1,").arg(listId));
    AddTemplateRows(nullptr, TemplateTree(*items, m_cbShowTemplateTree->isChecked()));
    // Sorting comes after all rows are in place and also orders the children inside their groups
    // by name.
    m_cxTreeListTemplate->sortItems(0, Qt::AscendingOrder);
    m_templatesLoaded = true;
}

// Adds the nodes depth first, calling itself for the children. A null parent makes top-level rows,
// which is how LoadTemplates starts it.
void TZVPrescSearch::AddTemplateRows(QTreeWidgetItem* parent, const QList<TTemplateNode>& nodes)
{
    for (const TTemplateNode& node : nodes) {
        auto* row = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_cxTreeListTemplate);
        // The order must match the header labels in BuildTemplatePage and the cells in
        // RefreshTemplate. The second column has no title and stays empty.
        const QStringList cells{node.name, QString(), node.drugName, node.strength, node.form, node.dosage, node.atc};
        for (int column = 0; column < int(cells.size()); ++column)
            row->setText(column, cells[column]);
        row->setData(0, kItemIdRole, node.itemId);
        row->setData(0, kFolderRole, node.folder);
        if (node.folder)
            row->setFlags(row->flags() & ~Qt::ItemIsSelectable);
        AddTemplateRows(row, node.children);
    }
}

// Updates the row's texts in place, so selection, focus and open groups are kept; the row is not
// sorted again if its name changes. Nothing is done before the templates are loaded, because that
// load reads current data anyway.
void TZVPrescSearch::RefreshTemplate(int itemId)
{
    if (!m_templatesLoaded)
        return;
    // The wildcard matches any name and the recursive flag reaches rows inside groups, so this
    // yields the whole tree to be searched by id.
    const QList<QTreeWidgetItem*> found = m_cxTreeListTemplate->findItems(QStringLiteral("*"),
                                                                          Qt::MatchWildcard | Qt::MatchRecursive);
    for (QTreeWidgetItem* row : found) {
        if (row->data(0, kItemIdRole).toInt() != itemId)
            continue;
        std::unique_ptr<DataSet> item = FacadeProxy::Call(m_session, PrescFacade::GetTemplateItem, itemId);
        // If the server no longer returns the template, the row keeps its old texts.
        if (item->IsEmpty())
            return;
        item->First();
        // Uses the same conversion as the full load, in its flat form, so the cells are made up in
        // the same way. The first node is the template.
        const QList<TTemplateNode> node = TemplateTree(*item, false);
        if (node.isEmpty())
            return;
        const QStringList cells{node[0].name, QString(),      node[0].drugName, node[0].strength,
                                node[0].form, node[0].dosage, node[0].atc};
        for (int column = 0; column < int(cells.size()); ++column)
            row->setText(column, cells[column]);
        return;
    }
}

QList<int> TZVPrescSearch::SelectedTemplates() const
{
    QList<int> ids;
    for (const QTreeWidgetItem* row : m_cxTreeListTemplate->selectedItems())
        if (!row->data(0, kFolderRole).toBool())
            ids << row->data(0, kItemIdRole).toInt();
    const QTreeWidgetItem* focused = m_cxTreeListTemplate->currentItem();
    // The fallback covers a focused template that is not selected. With nothing selected and a
    // group focused, the result stays empty.
    if (ids.isEmpty() && focused && !focused->data(0, kFolderRole).toBool())
        ids << focused->data(0, kItemIdRole).toInt();
    return ids;
}

void TZVPrescSearch::ChooseTemplates()
{
    if (!m_onTemplateChosen)
        return;
    // The ids are collected before the first handler call, so a handler that reloads the tree does
    // not disturb the loop.
    for (const int itemId : SelectedTemplates())
        m_onTemplateChosen(itemId);
}

void TZVPrescSearch::PageChanged(int index)
{
    if (index == TemplatePage && !m_templatesLoaded)
        LoadTemplates();
    UpdatePrescribeButton();
}

void TZVPrescSearch::UpdatePrescribeButton()
{
    // While the panel is hidden, focus changes must not turn the button back on after SetShown has
    // disabled it.
    if (m_prescribeButton && m_shown)
        m_prescribeButton->setEnabled(CanPrescribe());
}

bool TZVPrescSearch::CanPrescribe() const
{
    // A register result needs no folder test, as the search tree holds drugs only.
    if (RegisterPageShown())
        return FocusedRegisterItem() >= 0;
    const QTreeWidgetItem* focused = m_cxTreeListTemplate->currentItem();
    return focused && !focused->data(0, kFolderRole).toBool();
}

TZVPreViewSlide* TZVPrescSearch::ActiveSlide() const
{
    return RegisterPageShown() ? m_previewSlide : m_previewSlideTemplate;
}

void TZVPrescSearch::RestartSummaryTimer()
{
    if (ActiveSlide()->IsMiniMized())
        m_timerNodeChange->stop();
    else
        m_timerNodeChange->start();
}

void TZVPrescSearch::RefreshSummary()
{
    // The page is judged when the timer fires, not when it was started. The user may have changed
    // tabs in between, and the slide now in view can be minimised.
    if (ActiveSlide()->IsMiniMized())
        return;
    if (m_pageControl1->currentIndex() == SearchPage)
        m_richViewSearch->setHtml(SearchSummary());
    else
        m_richViewTemplate->setHtml(TemplateSummary());
}

QString TZVPrescSearch::SearchSummary() const
{
    const QVariant itemId = FocusedRegisterItem();
    // Locate also moves m_results to the focused drug, and the field reads below depend on that
    // position. An empty string clears the view.
    if (itemId.toInt() < 0 || !m_results->Locate(kPrescItemID, itemId))
        return {};
    const auto text = [this](const QString& field) { return m_results->FieldByName(field).AsString(); };
    const QString link = InfoUrlOf(text(kInfoURL));
    return SummaryTable(SummaryRow(tr("ATC code:"), text(kATC)) + SummaryRow(tr("Cost:"), CostText(text(kCost))) +
                        SummaryRow(tr("Manufacturer:"), text(kManufacturer)) +
                        SummaryRowHtml(tr("Information:"), QStringLiteral("<a href=\"%1\">%1</a>").arg(link.toHtmlEscaped())) +
                        SummaryRow(tr("Description:"), text(kDescription)));
}

QString TZVPrescSearch::TemplateSummary() const
{
    const QTreeWidgetItem* focused = m_cxTreeListTemplate->currentItem();
    if (!focused || focused->data(0, kItemIdRole).toInt() < 0)
        return {};
    // A group has no details to fetch, so it gets a table without rows and no server call.
    if (focused->data(0, kFolderRole).toBool())
        return SummaryTable(QString());
    // Fetched for each summary, since the tree rows lack some of the details, such as the
    // dispenses. The timer delay keeps these calls down while the focus moves through the list.
    const std::unique_ptr<DataSet> item = FacadeProxy::Call(m_session, PrescFacade::GetTemplateItem,
                                                            focused->data(0, kItemIdRole).toInt());
    if (item->IsEmpty())
        return {};
    item->First();
    const auto text = [&item](const QString& field) { return item->FieldByName(field).AsString(); };
    return SummaryTable(
        SummaryRow(tr("Name:"), text(kName)) +
        SummaryRow(tr("Drug:"), text(kDrugName) + u' ' + text(kStrength) + u' ' + text(kShortForm) + u' ' + text(kForm)) +
        SummaryRow(tr("Dosage:"), OneLineDosage(text(kDosage))) + SummaryRow(tr("Dispenses:"), text(kIteration)));
}

} // namespace qor
