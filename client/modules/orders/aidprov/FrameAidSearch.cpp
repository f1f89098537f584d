/*
 * Lets the user pick a register, search it by a typed text and choose one of the articles found.
 * m_registers runs parallel to the items of cmbRegisterCx; Search uses the selected entry to send
 * the text to SearchSil or SearchServer, which fill the same tree columns. Focusing a row starts
 * TimerNodeChange, whose timeout draws the preview, while Enter or a double click passes the row
 * through BuildArticle to OnArticleChosen. Kind, Session and SilService have to be set before
 * LoadRegisters, and a register can be preselected only after it. ReleaseSettings writes the state
 * back, at the latest from the destructor.
 */
#include "FrameAidSearch.h"

#include "AidProvFacade.h"
#include "AidSettings.h"
#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FrameDataWaitScope.h"
#include "PreViewSlide.h"
#include "RichFormats.h"
#include "RichViewStyle.h"
#include "SilDB2.h"
#include "SystemPalette.h"
#include "ZVCustomSettings.h"
#include "ZVFrameData.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace AidProvFacade;
using namespace AidProvFacade::Fields;
using namespace PrescSVFacade::Fields;

constexpr int kAidKind = 2;
constexpr int kProvisionKind = 3;
// The drug database's registers get negative ids, so that one stored integer tells them from
// server registers, which SelectRegister matches only above 0.
constexpr int kSilAids = -1;
constexpr int kSilProvisions = -2;
constexpr int kGroupCodeLength = 7;
// Three characters are also the least the group code test can work with: one character and two
// digits, as in H09.
constexpr int kMinimumText = 3;
// The price in ten-thousandths is kept under this role beside the cell's text, which is rounded to
// two decimals.
constexpr int kPriceRole = Qt::UserRole;

// Whether the first count characters (from the given position) form a whole number.
bool IsNumberAt(const QString& text, int from, int count)
{
    // mid returns a shorter string when the text ends early, so without this check "12" would pass
    // as a number of three characters.
    if (text.size() < from + count)
        return false;
    bool ok = false;
    text.mid(from, count).toInt(&ok);
    return ok;
}

// A text shorter than a full code becomes a prefix pattern: H09 gives H09%, while a text of seven
// characters or more is searched as it stands.
QString GroupCodePattern(const QString& text)
{
    return text.size() < kGroupCodeLength ? text + QLatin1Char('%') : text;
}

// Turns ten-thousandths into a text with two decimals: 2895000 becomes 289.50. The result is for
// display only; BuildArticle takes the price from kPriceRole.
QString PriceText(qint64 price)
{
    return QString::number(double(price) / 10000.0, 'f', 2);
}

} // namespace

// Builds the controls, then connects them. No register is loaded here, because Kind, Session and
// SilService are public members that the owner sets after construction.
TZVAidSearch::TZVAidSearch(QWidget* owner) : QFrame(owner)
{
    // A click on the top panel or around the preview focuses the frame.
    setFocusPolicy(Qt::ClickFocus);
    auto* top = Named(new QWidget(this), QStringLiteral("pnlTop"));
    edtSearch = Named(new QLineEdit(top), QStringLiteral("edtSearch"));
    btnSearchDrug = Named(new QPushButton(tr("Search"), top), QStringLiteral("btnSearchDrug"));
    // textChanged comes only with a change, so the button has to start disabled to match the empty
    // edit.
    btnSearchDrug->setEnabled(false);
    cmbRegisterCx = Named(new QComboBox(top), QStringLiteral("cmbRegisterCx"));
    auto* topLayout = new QHBoxLayout(top);
    auto* textLabel = new QLabel(tr("&Text:"), top);
    textLabel->setBuddy(edtSearch);
    topLayout->addWidget(textLabel);
    topLayout->addWidget(edtSearch, 1);
    topLayout->addWidget(btnSearchDrug);
    topLayout->addWidget(new QLabel(tr("Register:"), top));
    topLayout->addWidget(cmbRegisterCx);

    auto* client = Named(new QWidget(this), QStringLiteral("pnlClient"));
    cxTreeList = Named(new QTreeWidget(client), QStringLiteral("cxTreeList"));
    cxTreeList->setColumnCount(ColumnCount);
    cxTreeList->setHeaderLabels({tr("Name"), tr("Size"), tr("Characteristic"), tr("Manufacturer"), tr("Price"), QString(),
                                 QString(), QString(), QString()});
    // The hidden columns carry values that BuildArticle, FocusedArticleNo and ShowPreview read
    // back from the row, so they must stay filled although nobody sees them.
    for (int column : {ColGroupCode, ColAssortmentCode, ColArticleNo, ColPackage})
        cxTreeList->setColumnHidden(column, true);
    cxTreeList->setRootIsDecorated(false);
    cxTreeList->setSortingEnabled(true);
    cxTreeList->sortByColumn(ColName, Qt::AscendingOrder);
    cxTreeList->header()->setStretchLastSection(false);
    // Sizes and prices are short: the names take the width they leave.
    cxTreeList->header()->setSectionResizeMode(ColName, QHeaderView::Stretch);
    for (int column : {ColSize, colPrice})
        cxTreeList->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    PreViewSlide = MakeInfoSlide(client, {"PreViewSlide", "pnlInfo", "RichView1"}, RichView1, false);
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);
    clientLayout->addWidget(cxTreeList, 1);
    clientLayout->addWidget(PreViewSlide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(client, 1);

    TimerNodeChange = Named(new QTimer(this), QStringLiteral("TimerNodeChange"));
    // Each start of a running timer begins the delay anew, so moving quickly through the list
    // draws one preview, for the row where the focus rests.
    TimerNodeChange->setSingleShot(true);
    TimerNodeChange->setInterval(kNodeChangeMs);

    KeepDefaultWhileFocused(*edtSearch, *btnSearchDrug);
    // Key presses in the list go through eventFilter first, which handles Enter and typed text
    // before the tree does.
    cxTreeList->installEventFilter(this);
    connect(edtSearch, &QLineEdit::textChanged, this,
            [this](const QString& text) { btnSearchDrug->setEnabled(text.size() >= kMinimumText); });
    connect(edtSearch, &QLineEdit::returnPressed, this, &TZVAidSearch::Search);
    connect(btnSearchDrug, &QPushButton::clicked, this, &TZVAidSearch::Search);
    connect(cxTreeList, &QTreeWidget::itemDoubleClicked, this, [this] { ChooseFocused(); });
    // Clearing the list reports a null current item, for which there is nothing to preview.
    connect(cxTreeList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (current)
            TimerNodeChange->start();
    });
    connect(TimerNodeChange, &QTimer::timeout, this, &TZVAidSearch::ShowPreview);
    // A folded preview shows nothing; opened again, it shows the focused article after the delay.
    connect(PreViewSlide, &TZVPreViewSlide::OnChangeState, this, [this](TZVPreViewSlide*, bool minimized) {
        if (minimized)
            TimerNodeChange->stop();
        else
            TimerNodeChange->start();
    });
    // activated comes only when the user picks an entry, not from setCurrentIndex, so
    // LoadRegisters and SelectRegister leave the results alone. After a user's pick the old rows
    // would belong to another register, so they go, and with them the possibility to prescribe.
    connect(cmbRegisterCx, &QComboBox::activated, this, [this] {
        ClearResults();
        if (m_prescribe)
            m_prescribe->setEnabled(false);
    });
}

// The child widgets still exist while this body runs, so the preview state and the selected
// register can be read. After an earlier ReleaseSettings the prefix is empty and SettingsRoot is
// null, and nothing is written a second time.
TZVAidSearch::~TZVAidSearch()
{
    ReleaseSettings();
}

// The buttons are not owned here. Their state is not touched until the next show, hide, search or
// register change.
void TZVAidSearch::SetButtons(QAbstractButton* seek, QAbstractButton* prescribe)
{
    m_seek = seek;
    m_prescribe = prescribe;
}

// Adds one entry to m_registers for each item of the combo box, in the same order; the index of
// the one is used for the other everywhere, so both must be changed together.
void TZVAidSearch::LoadRegisters()
{
    if (m_registersLoaded)
        return;
    m_registersLoaded = true;
    if (SilService) {
        cmbRegisterCx->addItem(Kind == kAidKind ? QStringLiteral("SIL Hjälpmedel") : QStringLiteral("SIL Livsmedel"));
        m_registers.append({rkSil, Kind == kAidKind ? kSilAids : kSilProvisions});
    }
    const QString regType = Kind == kAidKind ? kAidRegType : kProvisionRegType;
    const FacadeDataSet registers = FacadeProxy::Call(Session, GetAidProvRegisters);
    for (registers->First(); !registers->Eof(); registers->Next()) {
        // The server call returns registers of both types and inactive ones too, so the choice is
        // made here.
        if (registers->FieldByName(kRegType).AsString() != regType || !registers->FieldByName(kActive).AsBoolean())
            continue;
        cmbRegisterCx->addItem(registers->FieldByName(kName).AsString());
        m_registers.append({rkServer, registers->FieldByName(kAidProvRegID).AsInteger()});
    }
    // The placeholder keeps the combo box from being empty; its id 0 matches no register in
    // SelectRegister.
    if (m_registers.isEmpty()) {
        cmbRegisterCx->addItem(QStringLiteral("[None]"));
        m_registers.append({rkNone, 0});
    }
    cmbRegisterCx->setCurrentIndex(0);
}

// A stored -1 or -2 selects the drug database's entry, 5 the server register with id 5, and 0
// matches nothing. Without a match the current selection stays.
void TZVAidSearch::PreselectRegister()
{
    if (!SettingsRoot)
        return;
    const TZVAidSettings settings(SettingsRoot);
    const int stored = Kind == kProvisionKind ? settings.GetProvisionRegister() : settings.GetAidRegister();
    SelectRegister(stored < 0, stored);
}

// For the drug database registerId is ignored, since LoadRegisters adds at most one such entry,
// the one for the frame's kind. Returns false and keeps the selection when the register is not in
// the list.
bool TZVAidSearch::SelectRegister(bool isSil, int registerId)
{
    for (int index = 0; index < m_registers.size(); ++index) {
        const TRegisterEntry& entry = m_registers[index];
        const bool found = isSil ? entry.kind == rkSil && SilService
                                 : registerId > 0 && entry.kind == rkServer && entry.id == registerId;
        if (found) {
            cmbRegisterCx->setCurrentIndex(index);
            return true;
        }
    }
    return false;
}

// Returns the negative id for the drug database, and 0 for the placeholder or before the registers
// are loaded.
int TZVAidSearch::SelectedRegisterID() const
{
    const int index = cmbRegisterCx->currentIndex();
    return index < 0 || index >= m_registers.size() ? 0 : m_registers[index].id;
}

void TZVAidSearch::SetRegisterEnabled(bool enabled)
{
    cmbRegisterCx->setEnabled(enabled);
}

QString TZVAidSearch::FocusedArticleNo() const
{
    const QTreeWidgetItem* item = cxTreeList->currentItem();
    return item ? item->text(ColArticleNo) : QString();
}

// Reads everything from the focused row's columns, so a value the article needs must have been put
// there by SearchServer or SearchSil. Rows from a server register have no AssortmentCode, as
// SearchServer leaves that column empty.
IZVArticle TZVAidSearch::BuildArticle() const
{
    const QTreeWidgetItem* item = cxTreeList->currentItem();
    if (!item)
        return nullptr;
    IZVArticle article = CoArticle::Create();
    article->Name = item->text(ColName);
    article->ArticleNo = item->text(ColArticleNo);
    article->Size = item->text(ColSize);
    article->GroupCode = item->text(ColGroupCode);
    article->AidProvRegID = SelectedRegisterID();
    article->Price = item->data(colPrice, kPriceRole).toLongLong();
    article->Package = item->text(ColPackage);
    article->Characteristic = item->text(ColCharacteristic);
    article->AssortmentCode = item->text(ColAssortmentCode);
    return article;
}

// The prefix is kept even when there are no settings yet, as ReleaseSettings looks for them again.
// Without a stored value the preview stays as it is.
void TZVAidSearch::SetSettingsPrefix(const QString& prefix)
{
    m_settingsPrefix = prefix;
    TZVFrameData* frameData = FrameData();
    if (!frameData || !frameData->Settings())
        return;
    if (const std::optional<bool> minimized =
            TZVCustomSettings(frameData->Settings()).ReadBooleanText(prefix + QStringLiteral("\\SearchPreview")))
        SetPreviewMinimized(*minimized);
}

bool TZVAidSearch::PreviewMinimized() const
{
    return PreViewSlide->IsMiniMized();
}

void TZVAidSearch::SetPreviewMinimized(bool minimized)
{
    PreViewSlide->Button()->SetMiniMized(minimized);
}

// Writes first and forgets afterwards: clearing the prefix and SettingsRoot is what makes a
// further call do nothing.
void TZVAidSearch::ReleaseSettings()
{
    TZVFrameData* frameData = FrameData();
    if (!m_settingsPrefix.isEmpty() && frameData && frameData->Settings())
        TZVCustomSettings(frameData->Settings())
            .WriteBooleanText(m_settingsPrefix + QStringLiteral("\\SearchPreview"), PreviewMinimized());
    if (StoreRegister && SettingsRoot) {
        TZVAidSettings settings(SettingsRoot);
        // Only the two known kinds have a setting of their own; for another Kind, such as the
        // default 8, the register is not stored.
        if (Kind == kProvisionKind)
            settings.SetProvisionRegister(SelectedRegisterID());
        else if (Kind == kAidKind)
            settings.SetAidRegister(SelectedRegisterID());
    }
    m_settingsPrefix.clear();
    SettingsRoot = nullptr;
}

void TZVAidSearch::ClearResults()
{
    RichView1->clear();
    cxTreeList->clear();
}

// Runs the search and leaves the focus on the first row found, ready for Enter. When nothing is
// found the focus stays where it was and Prescribe is disabled.
void TZVAidSearch::Search()
{
    const QString text = edtSearch->text();
    const int index = cmbRegisterCx->currentIndex();
    if (text.size() < kMinimumText || index < 0 || index >= m_registers.size())
        return;
    const TRegisterEntry entry = m_registers[index];
    m_searchKind = entry.kind;
    // A delay still running belongs to a row that is about to be removed.
    TimerNodeChange->stop();
    {
        const TFrameDataWaitScope wait;
        cxTreeList->setUpdatesEnabled(false);
        // With sorting on, a row could move while its columns are being filled, and each insertion
        // would cost a sort.
        cxTreeList->setSortingEnabled(false);
        ClearResults();
        try {
            if (entry.kind == rkSil)
                SearchSil(text);
            else
                SearchServer(entry.id, text);
        } catch (...) {
            // Without this a failed search would leave the list frozen and unsorted; the exception
            // goes on to the caller.
            cxTreeList->setSortingEnabled(true);
            cxTreeList->setUpdatesEnabled(true);
            throw;
        }
        cxTreeList->setSortingEnabled(true);
        cxTreeList->setUpdatesEnabled(true);
    }
    if (cxTreeList->topLevelItemCount() == 0) {
        if (m_prescribe)
            m_prescribe->setEnabled(false);
        return;
    }
    cxTreeList->setFocus();
    if (m_prescribe)
        m_prescribe->setEnabled(true);
    // Sorting is on again by now, so this is the first row as displayed, not the first one
    // received. Making it current also starts the preview delay.
    cxTreeList->setCurrentItem(cxTreeList->topLevelItem(0));
}

// The order of the tests decides: 771 starts with three digits and is searched as article number
// 771%, H09 as group code H09%, and Lan as name Lan%. A group code made of digits only, such as
// 0910, is therefore taken as an article number.
void TZVAidSearch::SearchServer(int registerId, const QString& text)
{
    FacadeDataSet found;
    if (IsNumberAt(text, 0, 3))
        found = FacadeProxy::Call(Session, SearchArticlesByArticleNo, registerId, text + QLatin1Char('%'));
    else if (IsNumberAt(text, 1, 2))
        found = FacadeProxy::Call(Session, SearchArticlesByGroupCode, registerId, GroupCodePattern(text));
    else
        found = FacadeProxy::Call(Session, SearchArticlesByName, registerId, text + QLatin1Char('%'));
    for (found->First(); !found->Eof(); found->Next()) {
        auto* item = new QTreeWidgetItem(cxTreeList);
        item->setText(ColName, found->FieldByName(kName).AsString());
        item->setText(ColSize, found->FieldByName(kSize).AsString());
        item->setText(ColCharacteristic, found->FieldByName(kCharacteristic).AsString());
        item->setText(ColCompany, found->FieldByName(kManufacturer).AsString());
        const qint64 price = found->FieldByName(kPrice).AsCurrencyRaw();
        item->setText(colPrice, PriceText(price));
        item->setData(colPrice, kPriceRole, price);
        item->setText(ColArticleNo, found->FieldByName(kArticleNo).AsString());
        item->setText(ColPackage, found->FieldByName(kDescription).AsString());
        item->setText(ColGroupCode, found->FieldByName(kGroupCode).AsString());
    }
}

// Differs from SearchServer in the first test: an article number needs six leading digits and is
// looked up without a wildcard. Fewer digits, such as 7712, pass the second test and are searched
// as group code 7712%.
void TZVAidSearch::SearchSil(const QString& text)
{
    if (!SilService)
        return;
    QList<sil::NoneDrugArticle> found;
    if (IsNumberAt(text, 0, 6))
        found = SilService->getNoneDrugArticlesByArticleNoList({text}, true);
    else if (IsNumberAt(text, 1, 2))
        found = SilService->getNoneDrugArticlesByArticleGroupCode(GroupCodePattern(text), true);
    else
        found = SilService->getNoneDrugArticlesByArticleName(text + QLatin1Char('%'), true);
    const QString codes = Kind == kAidKind ? QStringLiteral("22,23,26,29") : QStringLiteral("24,27");
    for (const sil::NoneDrugArticle& article : found) {
        // An empty code has to be ruled out separately, because contains is true for an empty
        // string.
        if (article.assortmentCode.isEmpty() || !codes.contains(article.assortmentCode))
            continue;
        auto* item = new QTreeWidgetItem(cxTreeList);
        item->setText(ColName, article.articleName);
        QString size = article.sizeText;
        // Without a size text the size is put together from number and unit, such as 50 and pcs to
        // "50 pcs"; a number of 0 leaves the unit alone.
        if (size.isEmpty())
            size = (article.sizeNum != 0 ? QString::number(article.sizeNum) + QLatin1Char(' ') : QString()) + article.sizeUnit;
        item->setText(ColSize, size);
        item->setText(ColCharacteristic, article.strengthText);
        item->setText(ColCompany, article.companySupplierName);
        // Rounding instead of truncating keeps a product that falls just below a whole number from
        // losing a unit: 289.5 becomes 2895000.
        const qint64 price = qRound64(double(article.sellingPrice) * 10000.0);
        item->setText(colPrice, PriceText(price));
        item->setData(colPrice, kPriceRole, price);
        item->setText(ColArticleNo, article.articleNo);
        item->setText(ColPackage, article.packDescription);
        item->setText(ColGroupCode, article.articleGroupCode);
        item->setText(ColAssortmentCode, article.assortmentCode);
    }
}

// Draws the focused row as a borderless table of caption, value and a narrow empty column at the
// right. A folded preview is skipped; unfolding it starts the timer again.
void TZVAidSearch::ShowPreview()
{
    const QTreeWidgetItem* item = cxTreeList->currentItem();
    if (!item || PreviewMinimized())
        return;
    const SystemPalette colors = SystemPalette::Current();
    QTextDocument& document = *RichView1->document();
    document.clear();
    QTextTableFormat layout;
    layout.setBorder(0);
    layout.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    layout.setCellSpacing(0);
    layout.setCellPadding(0);
    layout.setBackground(colors.btnFace);
    layout.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    layout.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 120), QTextLength(QTextLength::VariableLength, 0),
                                      QTextLength(QTextLength::FixedLength, 20)});
    // Line breaks in the package text would split the cell into paragraphs, so a newline becomes a
    // space and a carriage return is dropped, which turns a pair of both into one space.
    const QStringList rows[] = {
        {tr("Name:"), item->text(ColName)},
        {tr("Package:"), QString(item->text(ColPackage)).replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'))},
        {QString(), item->text(ColCharacteristic)},
        {tr("Groupcode:"), item->text(ColGroupCode)},
        {tr("ArticleNo:"), item->text(ColArticleNo)}};
    QTextCursor cursor(&document);
    QTextTable* table = cursor.insertTable(int(std::size(rows)), 3, layout);
    const RichStyleSheet& styles = RichViewStyle().RVStyle();
    const QTextCharFormat text = RichCharFormat(styles, RichViewStyles::kNormalText);
    const QTextBlockFormat paragraph = RichBlockFormat(styles, RichViewStyles::kJournalTextPara);
    for (int row = 0; row < table->rows(); ++row)
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = table->cellAt(row, column);
            QTextCharFormat colour = cell.format();
            colour.setBackground(colors.infoBk);
            cell.setFormat(colour);
            QTextCursor at = cell.firstCursorPosition();
            at.setBlockFormat(paragraph);
            // Each entry of rows has two strings only, so the third column must not index into it.
            at.insertText(column < 2 ? rows[row][column] : QString(), text);
        }
}

void TZVAidSearch::ChooseFocused()
{
    // Calling an empty std::function throws, so a frame without a receiver ignores the choice.
    if (!cxTreeList->currentItem() || !OnArticleChosen)
        return;
    OnArticleChosen(BuildArticle());
}

bool TZVAidSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cxTreeList && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter chooses here, not through the list's activation: that also comes with a double click.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            ChooseFocused();
            return true;
        }
        const QString text = key->text();
        // Arrow keys have no text, and Tab or Escape give control characters, so these reach the
        // list for navigation. Shortcuts with Ctrl, Alt or Meta are left alone as well.
        const bool typing = !text.isEmpty() && text.at(0).isPrint() &&
                            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (typing) {
            SearchIncrementally(text);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

// Typing L and then a without a pause searches for "La" and focuses Lancets; a T after a pause
// starts over and finds Test strips. Rows are tried in displayed order, ignoring case, and without
// a match the focus stays.
void TZVAidSearch::SearchIncrementally(const QString& typed)
{
    const QDateTime now = Now();
    if (!m_lastTyped.isValid() || m_lastTyped.msecsTo(now) > QApplication::keyboardInputInterval())
        m_typed.clear();
    m_lastTyped = now;
    m_typed += typed;
    for (int index = 0; index < cxTreeList->topLevelItemCount(); ++index) {
        QTreeWidgetItem* item = cxTreeList->topLevelItem(index);
        if (item->text(ColName).startsWith(m_typed, Qt::CaseInsensitive)) {
            cxTreeList->setCurrentItem(item);
            return;
        }
    }
}

void TZVAidSearch::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    btnSearchDrug->setEnabled(edtSearch->text().size() >= kMinimumText);
    // Seek is off while the search is already visible. Once LockSeekButton has cleared m_seek,
    // neither button is changed on showing or hiding.
    if (m_seek && m_prescribe) {
        m_seek->setEnabled(false);
        m_prescribe->setEnabled(cxTreeList->currentItem() != nullptr);
    }
    edtSearch->setFocus();
}

void TZVAidSearch::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    if (m_seek && m_prescribe) {
        m_seek->setEnabled(true);
        m_prescribe->setEnabled(false);
    }
}

} // namespace qor
