#pragma once

#include "ArticleArray.h"
#include "EcArticleLists.h"
#include "EcCashRegisterLayout.h"
#include "EcClaimEdit.h"
#include "EcDiagnoseShortList.h"
#include "EcModuleSettingsXML.h"
#include "EcPatientStatusRows.h"
#include "EcPaymentType.h"
#include "EconomyItems.h"
#include "FacadeOp.h"
#include "Receipt.h"
#include "ShowTransaction.h"
#include "ThisEcSession.h"
#include "ZVSlideFrame.h"

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace qor {

class PrinterCatalog;

struct TChosenFee;
class TEcFavouriteSlide;
class TEcListPreview;
class TEcInterfaceOptions;
class TEcItemFunctionDialogs;
class TFormSelectArticleItems;
class TFrameAccounting;
class TFrameGenericReport;
class TFrameSessionList;
class TEcOtherPayingParty;
class TEcPatientPanel;
class TEcPendingArticleList;
class TEcVisitDateStrip;
class TZVEconomyData;
class TZVOpenModuleCommand;
class TZVParamList;

// "Cash register": the working surface of one cash register, made for the economy module's frame
// name "CashRegister". Its first page "New payment" holds the economy unit, article list, care
// provider and Qor unit choices, the favourites and the article list the cashier searches by
// name or code, and the new payment with its lines.
class TfrmeconomyOverView final : public TZVSlideFrame {
    Q_OBJECT

public:
    // The printers the payment types print on; the system's when none is given.
    void SetPrinterCatalog(const PrinterCatalog* printers) { m_printers = printers; }
    enum TPage { pgNewPayment = 0, pgAccounting = 1, pgReports = 2, pgPaymentList = 3 };

    TfrmeconomyOverView(IFrameDataServices& frameData, const TZVOpenModuleCommand& command, QWidget* owner = nullptr,
                        TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmeconomyOverView() override;

    // TZVFrame
    void InitializeFrame() override;
    void HandleEscape(bool& handled) override;
    // Opens or closes the article preview.
    void TogglePreview() override;
    // A command for the view's module and cash register, or one of the planner with a patient,
    // is served here: "New payment" is shown with the command's patient.
    bool IsSameCommand(const QString& paramCommand) const override;
    // On "New payment": adding the current article, enabled while the article list has the focus,
    // and the "Article list" menu; none on the other pages.
    QMenu* GetModuleMenu(QMenu* popup) override;
    // "Payment list" prints the list, "Reports" the report; the other pages print nothing.
    void Print() override;
    // "New payment" reads the settings again, "Payment list" loads the session's payments again.
    void RefreshData() override;
    // A module notification 0 (the settings page was saved): ReadViewSettings.
    void DoModuleNotify(int value) override;
    // The module's switches and the user's settings of the view taken over: configure mode as the
    // administrator level allows it, the tool buttons of the application type, the reset dialogs
    // as the user chose them. A payment in progress is discarded only after the cashier agreed;
    // false when not.
    bool ReadViewSettings();
    // The module's settings page for the view's application, with the administrator level its
    // configure mode asks for.
    void ShowModuleSettings();
    // The layout keys into the user's settings of the module, once the view has read them.
    void SaveLocalSettings(TRegItem& item) override;
    // The item list in the view (ShowItemList) or in the item selection dialog, the payment summary
    // below the article lists or on the lower right (PaymentSummaryOnLowerRight), and the stored
    // panel sizes and column widths.
    void ApplyViewLayout();
    // The grid's own search in the article list's columns other than "Article".
    bool EnableIncSearch() const { return m_enableIncSearch; }
    // -1 while the item list is shown in the view; else the item selection dialog with the level
    // being chosen: OK when the item chain completed an article, Cancel when the cashier cancelled.
    int ShowItemDialog();
    TFormSelectArticleItems& ItemDialog() const { return *m_itemDialog; }
    // The item chain ended without an article of exactly the chosen items: a new one is made of
    // them and added.
    void AddArticleFromItems();
    // "Save new article": the article of the chosen items stored (named in the dialog unless the
    // module saves it without asking) and the article data read again; its id, 0 when the
    // cashier cancelled.
    int CreateArticleFromItems();
    // Articles are defined without registering payments.
    bool ConfigureMode() const { return m_configureMode; }

    bool Opened() const { return m_opened; }
    TThisEcSession& Session() const { return *m_session; }
    const IXMLEcModuleCommonSettings& ModuleSettings() const { return m_moduleSettings; }
    TEcArticleLists& ArticleLists() const { return *m_articleLists; }
    // Absent while nothing is chosen.
    TArticleArray* NewReceipt() const { return m_newReceipt.get(); }

    int GetEcUnitID() const;
    int GetEcUnitCategoryID() const;
    int GetEcUnitContractID() const;
    // The current reimbursement level of the chosen unit's agreement, 0 without one.
    int GetEcUnitReimbLevel() const;
    QString GetEcUnitText() const;
    // The user id of the chosen care provider, 0 for none.
    int GetLiableUserID() const;
    int GetQorUnitID() const;
    // The compensation per unit of the chosen unit's price level, 0 without one.
    qint64 GetEcUnitCompUnitPrice() const;

    // Applies the chosen economy unit: its care providers and Qor units with their presets (0:
    // none; the care provider preset falls back to the view's default one when the module sets
    // the user as care provider), then its article list.
    void SelectEcUnit(int liableId, int qorUnitId);
    // Fills the "Patient status" box from the patient's age status and rebates, then presets the
    // name search from it.
    void RebuildPatientStatus();
    const QList<TPatientStatusRow>& PatientStatusRows() const { return m_statusRows; }
    // Sets the name search from the age status (when the module filters on it) or, on the
    // articles page, from the status row in focus or the first row that filters the article list;
    // fromGrid clears a search that is set first.
    void ApplyPatientStatusFilter(bool fromGrid);
    // Resets the searches when the name search came from the age status.
    void ClearAutomaticStatusFilter();
    // Applies the article list chosen in the article list box.
    void ApplyCategory();
    // The numbered entries of the article list box and the "Article list" menu's items.
    void FillArticleListCombo();
    // Ctrl+1 ... Ctrl+9: the first entry numbered n, unless the chosen one is.
    void SelectArticleListByNumber(int number);
    // The unit's article list, when the box has it, then the chosen entry applied.
    void SelectUnitArticleList();
    QMenu& ArticleListMenu() const { return *m_articleListMenu; }

    // The other economy views, opened through the economy module.
    void OpenSessionHistory(int sessionId, int ecCashRegId, int ecModuleId, const QString& ecModuleName);
    void OpenCashRegisterReports(int ecCashRegId, const QString& ecCashRegName, int trSessionId, const QString& ecModuleName,
                                 int ecModuleId);
    void OpenCompanyOverview();
    // The claim basis of the chosen unit's agreement; nothing without one.
    void OpenClaimBasis();

    // The register session was closed by the cash counting: shown as closed in the caption.
    void ShowSessionClosed();
    // On "New payment" with the session closed: AskReopenSession.
    void CheckSessionOpen();
    // Opens a new session after the cashier agreed (true), else closes the view (false).
    bool AskReopenSession();

    // "A&greement": an active agreement of the module other than the chosen unit's narrows the
    // unit list to its units.
    void ChooseAgreement();
    // The agreement of the company (0: none) narrows the unit list; several are chosen among.
    void ApplyCompanyAgreement(int addressId);
    void ApplyAgreement(int ecContractId);
    // The unit list: the units given (EcUnitID; none: the list restored), then those without an
    // agreement, the chosen unit kept when it stays.
    void ApplyAgreementUnits(DataSet* units);

    // "&Patient": the patient chosen in the patient finder is shown; false when cancelled.
    bool PickPatient();
    // "&Patient" and a double click on the patient's picture: a patient picked is followed by the
    // reset's start dialogue.
    void ButtonOpenPatientClick();
    // The patient into the session; a patient the session refuses opens the patient's
    // information instead.
    void LoadSessionPatient(int patientId);
    void ClearSessionPatient();
    // The patient's information, for an id above 0.
    void ViewPatientInfo(int patientId);
    // "Edit" of the patient status: the patient's fee categories edited and stored.
    void EditPatientRebates();
    // A double click on a previous registration: the patient's transaction, with refund,
    // cancellation and claim, or a company row's invoice.
    void OpenPreviousRegistration();

    // The diagnosis of a new line chosen in "Select diagnose" from the user's short list; empty
    // when cancelled. A short list changed in the dialog is kept as the user's.
    TShortListDiagnosis SelectLineDiagnosis();
    // The user's diagnosis short list, its entries as one text.
    const QString& DiagnoseList() const { return m_diagnoseList; }

    // A shown payment paid back in this cash register (a card payment in the way the cashier
    // chooses), or cancelled whole in its own cash register's open session; true when done, the
    // previous registrations then filled again.
    bool RefundFromView(const TTrMain& receipt);
    bool CancelFromView(const TTrMain& receipt);
    // The claim view of the claim, through the economy module.
    void OpenClaimView(int trArticleClaimId);

    // Claim edit mode (opened with "TrArticleClaimID" and no cash register): the claim changed.
    const TEditedClaim& EditedClaim() const { return m_claim; }
    // Hides what does not serve the claim: "&Patient", "Clear" and "Group", the pages other than
    // the first ("Change claim") and the patient's other pages, "Combine&d articles", the payment
    // summary and every tool button but "&Close"; the original claim shown beside the lists.
    // Configure mode is off.
    void ShowClaimEditLayout();
    // Takes the claim of the command and shows it as "Original claim"; the visit date becomes the
    // claim's, the unit list keeps the units of the claim's agreement with the claim's unit chosen
    // and its care provider preset. False when no unit of the agreement is left.
    bool LoadClaim(const TZVParamList& params);
    // After a new version was saved: the claim is forgotten but for its agreement and fee, and a
    // second change is refused.
    void ClearClaim();
    // "New version saved" with the first line's article, amounts, care provider and unit.
    void ShowClaimVersionSummary();
    // The original claim, or the summary of the version saved.
    QTextBrowser& OriginalClaimView() const { return *m_originalClaim; }
    // The cash counting of the view's session ("Accounting"), made when its page is first shown;
    // none before. Its closing of the session shows the session closed.
    TFrameAccounting* Accounting() const { return m_accounting; }
    // The report the cash counting writes ("Reports") and the session's payments ("Payment
    // list"), made with the cash counting; none before.
    TFrameGenericReport* GenericReport() const { return m_report; }
    TFrameSessionList* SessionList() const { return m_sessionList; }
    // The cash counting wrote its report: "Reports" gets its tab and is shown.
    void ShowReportsPage();
    // Refunding, cancelling and the claim view of a payment the view shows; a refusal of the
    // server is told and leaves the payment as it was.
    TReceiptHooks ReceiptHooks();

    // "P&ending article": the patient's pending lines, filled while the page is shown.
    TEcPendingArticleList& PendingArticleList() const { return *m_pendingList; }
    void FillPendingArticles();
    // The ticked (or focused) pending lines into the new payment, registered then when asked;
    // the "Patient" page is shown.
    void AddPendingArticles(bool registerAfter);
    // The ticked (or focused) pending lines deleted one by one after the cashier agreed.
    void DeleteSelectedPendingArticles();
    // "Edit date": the visit date of the focused (else the first ticked) pending line chosen in
    // "Visit date" and stored; the list filled again on that line.
    void EditPendingArticleDate();

    // The visit date label above the lists: "Today", or the session's visit date marked.
    void ShowVisitDate();
    // The button beside it: the session's visit date chosen in "Visit date"; the label shown again.
    void ChooseVisitDate();
    TEcVisitDateStrip& VisitDateStrip() const { return *m_visitDateStrip; }

    // A bus string "PATIENTID|<id>" changes the patient to the id above 0.
    void ReceiveBusString(const QString& text);
    // Another patient for the view; a payment in progress is discarded only after the cashier
    // agreed. The start dialogue follows as after a reset.
    void ChangePatient(int patientId);
    // Clears the typed searches and OnlyArticleID and shows the full lists again.
    void ResetSearch();
    // The current article of the article list (fromFavourites: of the favourites) into the new
    // payment: -1 refused, 0 more items are needed, 1 added.
    int AddCurrentArticle(bool fromFavourites);
    // Enter and double click in the lists: the article added, then registered unless several
    // articles are collected.
    void AddCurrentArticleAndCheckOut(bool fromFavourites);
    // Shows the items of the level being chosen; the number offered.
    int SelectItemType();
    // The item list offers only items of the listed articles (FilterItemList), but in configure mode.
    bool ItemListFiltered() const;
    // The item under the cursor of the item list into the chain; an item that leaves one
    // choice goes on with it, a chain that leaves one article adds it.
    void ChooseItem();
    // Removes the last chosen item; with one chosen it resets like Escape.
    void StepBack();
    // The function of the item chosen last, on the fee and compensation accumulated before it;
    // false when the user cancelled its dialog.
    bool ApplyItemFunction();
    // The current article of the source grid (the article list or the favourites) dropped on
    // the favourite target: it takes the target's place.
    void DropOnFavourite(const QTreeWidget& source, const QTreeWidgetItem& target);
    // Deletes the current favourite after the cashier confirmed it.
    void DeleteFavourite();

    // The view's reset is due to ask for a patient: set when the view opens and after every
    // registration, cleared when a patient is shown.
    bool PatientDialoguePending = false;
    // "By whom and where" was answered since the last registration.
    bool WhoAndWhereAsked = false;
    // The start and reset dialogs: the patient picker while a patient is due, then "By whom and
    // where" (shown when the module asks for the care provider or the Qor unit); forced by
    // "&Start", else as the module asks them on reset. Nothing before the view opened or in
    // claim edit mode.
    void StartDialogue(bool forced);

    // An article was added by the registration itself (the payment type's or the adjusted fee's
    // line): the next ResetSearch resets the lists even when nothing is chosen or typed.
    bool ExtraArticleAdded = false;
    // The module's article as a line of the paying part, with its items, no agreement and no
    // further choice, after the checks before an article is added: -1 refused, 0 no such
    // article (nothing added), 1 added.
    int AddArticleByID(int ecArticleId, int payingPart);
    // "Combine&d articles": the parts of the combined article in focus into the new payment, the
    // patient's first (under the chosen unit's agreement), then those another party pays (under
    // none); registered then when asked. False when the checks refused them.
    bool AddStructureArticle(bool registerAfter);
    QTreeWidget& StructureArticleGrid() const { return *m_structureGrid; }
    // Under the article list: the current article's items; under the combined articles: the
    // current combined article's parts with their items. Minimised when the view is made.
    TEcListPreview& ArticlePreview() const { return *m_articlePreview; }
    TEcListPreview& StructureArticlePreview() const { return *m_structurePreview; }
    // The agreements a stored receipt claimed under with their current reimbursement level
    // (EcContractID, CurrentReimbLevel): the agreements read again, the units of each agreement
    // given that level, and the chosen unit applied again (its articles and agreement label).
    void RefreshAgreementLevels(DataSet& levels);

    // What registering one paying part came to.
    enum TRegistration { rgRegistered = 0, rgDiscarded = 1, rgKept = 2 };
    // Registers the new payment: the patient's lines first, the other party's only after them.
    // Nothing happens without lines. A save the server refuses passes out and keeps the lines.
    void RegisterReceipt(bool resetItemsAfterCancel);
    // The payment dialog and the receipt of the lines of one paying part.
    TRegistration RegisterPayingPart(int payingPart);
    // When the lines' items name one payment type the dialog lists, "Confirm payment" asks for it:
    // Yes registers with it (printing when every line names it with printing) without the
    // dialog, No shows the dialog, Cancel gives mrAbort. Else the dialog's result.
    int ConfirmPresetPaymentType(TFormPaymentType& dialog);
    // Frees the new payment, hides its panel and resets the article choice.
    void ResetNewReceipt();
    // "Clear": every line removed.
    void ClearArticles();
    // "Delete" and the Delete key in the new payment: the focused line removed.
    void DeleteReceiptLine();
    // "Group": the new payment registered once for each patient of a group, each with its visit
    // date, after one payment dialog. The shown patient is cleared before and after.
    void ButtonGroupRegistrationClick();
    // The payment dialog's totals of an article: its items summed, the VAT in its fee.
    TArticleTotals GetArticleTotals(int ecArticleId) const;
    // The payment dialog's choice of a company (relative): ChooseCompany (the relative chosen
    // as "Select relative" does) and the session's company (relative) name.
    QString SelectPresetCompany();
    QString SelectPresetRelative();
    // "Company": the address list's company becomes the session's, not the patient's preset.
    void ChooseCompany();
    // The session's company cleared and its name with it; the unit list no longer narrowed to
    // its agreement.
    void ClearSessionCompany();
    // "Open casebook" is enabled while a patient is loaded, "View Company invoice" while the
    // session has a company.
    void UpdateCompanyButtons();
    // "Open casebook": the loaded patient's casebook, without its pop-ups.
    void OpenPatientJournal();
    // The company invoice frame for the company (0: the session's) and, above 0, the transaction.
    void OpenCompanyInvoice(int trMainId, int addressId);
    TEcOtherPayingParty& OtherPayingParty() const { return *m_otherPayer; }
    // The company buttons and the "Other paying party" labels and buttons of the session.
    void ShowPayers();

    // In fee calculation mode (EcFeeCalculate 1) the module's fee calculations (EcFeeCalculateID,
    // Name, Expr, ExprVar, VAT, FeeIncludesVat), read again; the error and false without one.
    // True outside that mode, the table left empty.
    bool LoadFeeCalculations();
    DataSet& FeeCalculations() const { return *m_feeCalculations; }
    // The article of the item with the fee calculation function (101); 0 outside fee calculation
    // mode.
    int FeeCalcArticleID() const { return m_feeCalcArticleID; }
    // With EnableEditableFee: the article of the item with the editable fee function (102) and
    // its name, the payment dialog's caption of the adjusted fee; 0 and empty otherwise.
    int EditableFeeArticleID() const { return m_editableFeeArticleID; }
    const QString& EditableFeeArticleName() const { return m_editableFeeArticleName; }
    // The parts of the module's combined articles with their articles' data.
    DataSet& StructureArticleDefinition() const { return *m_structArtDef; }

    QTabWidget& Pages() const { return *m_pages; }
    // "&Articles (*)" and "Combine&d articles".
    QTabWidget& ArticlePages() const { return *m_articlePages; }
    // The left, middle and right columns; the article lists over the middle column's payment
    // summary; the item list over the lower right area.
    QSplitter& ColumnSplitter() const { return *m_columns; }
    QSplitter& MiddleSplitter() const { return *m_middleSplitter; }
    QSplitter& RightSplitter() const { return *m_rightSplitter; }
    QWidget& PaymentSummary() const { return *m_paymentSummary; }
    QComboBox& EcUnitCombo() const { return *m_ecUnit; }
    QComboBox& CategoryCombo() const { return *m_category; }
    QComboBox& LiableCombo() const { return *m_liable; }
    QComboBox& QorUnitCombo() const { return *m_qorUnit; }
    QTreeWidget& ArticleGrid() const { return *m_articleGrid; }
    QTreeWidget& FavouriteGrid() const { return *m_favouriteGrid; }
    QTreeWidget& NewReceiptGrid() const { return *m_newReceiptGrid; }
    QTreeWidget& ItemGrid() const { return *m_itemGrid; }
    // The chosen items under the item list, each with its fee and its sub items.
    QTextBrowser& SelectedItemsView() const { return *m_selectedItems; }
    QLabel& SearchLabel() const { return *m_searchLabel; }
    // The chosen unit's agreement, shown for "SWEPRIVATE" modules.
    QLabel& AgreementLabel() const { return *m_agreementLabel; }
    QLabel& PaymentSumLabel() const { return *m_paymentSum; }
    // "Preliminary claim": the claims of new lines are made preliminary ("SWEPRIVATE" only).
    QCheckBox& PreliminaryClaimBox() const { return *m_prelClaim; }
    TEcPatientPanel& PatientPanel() const { return *m_patientPanel; }

    // The favourites above the article list, opened as the user left them when there are any.
    TEcFavouriteSlide& FavouriteSlide() const { return *m_favouriteSlide; }
    // "Interface option" of the slide panel, shown on "New payment"; the payment list's options
    // in PanelSlideListSetting, shown on "Payment list".
    TEcInterfaceOptions& InterfaceOptions() const { return *m_interfaceOptions; }
    QWidget& ListSettingPanel() const { return *m_listSettingPanel; }
    // The splitters between the lists: movable while "Enable position changes" is ticked.
    QList<QSplitter*> ListSplitters() const;
    // "Restore default sizes": the left and middle columns take the widths their contents ask
    // for, the item list's columns the widths the view opened with; the user's sizes from then on.
    void RestoreDefaultSizes();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolBar();
    // The item list's panel into the right column or into the item selection dialog.
    void PlaceItemList();
    // The current widths of the columns the layout keeps (TCashRegisterLayout::TColumn order).
    QList<int> LayoutColumnWidths() const;
    void ApplyLayoutSizes();
    // The slide panel's "Interface option" and the place of the payment list's options.
    void BuildSlideOptions();
    // The stored sizes applied again when the columns are first shown, once they can be met
    // exactly.
    void ApplyLayoutSizesOnceShown();
    // The slide panel's part of the page shown.
    void ShowSlideOptions(int page);
    // The item list's column widths RestoreDefaultSizes returns to, taken when the view opens.
    void RememberDefaultSizes();
    void ApplyPositionChange();
    // The favourites slide opened with the user's height when the user left it open and there
    // are favourites, else closed.
    void ApplyFavouriteSlide();
    // The new receipt's columns of the application type, "Article" taking the width left.
    void FitNewReceiptColumns();
    // The frame's resize rule for the article list over the payment summary.
    void FitArticleListToPage();
    // The article data read again with the chosen items kept; the article list chosen anew.
    void ReloadArticleData();
    void BuildArticleListActions();
    void RunEconomyView(const QString& name, const QList<std::pair<QString, QString>>& params);
    QWidget* BuildNewPaymentPage();
    // The page "Combine&d articles" with the combined articles of the chosen article list.
    QWidget* BuildStructureArticlePage(QWidget* parent);
    // The module's combined articles and those of its article lists.
    void LoadStructureArticles();
    // The combined articles of the article list (0: every one) into their grid.
    void ShowStructureArticles(int categoryId);
    // Enter registers after adding, Insert only adds; typing searches the combined articles by id
    // (from a digit on) or by name. False for a key not handled.
    bool StructureArticleKey(const QKeyEvent& key);
    // Grey plus opens and grey minus closes the list's preview (not in configure mode); whether
    // the key was one of them.
    bool PreviewKey(const QKeyEvent& key, TEcListPreview& preview);
    // The typed search of the combined articles cleared and the list shown whole again.
    void ClearStructureSearch();
    // The typed search above the combined articles, and the list filtered by it.
    void ShowStructureSearch();
    // With AutoSaveOthersPartOfStrArticle, the other party's lines of a payment that holds a
    // combined article's part of another party are saved without payment for the session's
    // company (asked for when there is none); false when that is not the case or no company
    // was chosen.
    bool SaveOthersPartOfStructureArticle(int payingPart);
    QWidget* BuildTopStrip(QWidget* page);
    QWidget* BuildLeftColumn();
    QWidget* BuildMiddleColumn();
    QWidget* BuildRightColumn();
    bool CheckCareProviderAndQorUnit();
    // The item chain's articles: the favourite it began with, else one left is added; several are
    // left to the cashier.
    void ChainEnded();
    // The chain of chosen items began with a favourite.
    bool ChainFromFavourite() const;
    // After an article of the chain was added: registration, or the next article when several
    // are collected.
    void CheckOutOrCollect();
    bool OpenFromCommand();
    bool HasCashRegisterAccess() const;
    int LoadEcUnits();
    void FillEcUnitCombo();
    // The unit box holds these entries of the unit copy; the unit of the id is chosen when listed,
    // else the first.
    void ShowEcUnits(const QList<int>& indexes, int ecUnitId);
    bool AgreementsByAddress() const;
    bool LoadReferenceData();
    bool LoadArticleData();
    void EcUnitChanged();
    // The chosen unit's care providers and Qor units, each list led by an empty entry.
    void FillUnitLists();
    bool SwePrivate() const;
    // The module's active agreements; the error and false without one.
    bool LoadAgreements();
    void ShowAgreement();
    // The care provider preset when a line names none.
    int DefaultLiable() const;
    void PresetLiable(int liableId);
    void PresetQorUnit(int qorUnitId);
    void UpdateCaption();
    void ShowSessionCaption();
    // The unit box when the module asks for it and there is a choice, else the article lists.
    void FocusFirstControl();
    // The combined articles on their page, else the favourites while their slide is open, else
    // the article list.
    void FocusArticleList();
    // Grey "*": favourites to articles, article or combined lists to the item list shown in the
    // view, else the lists; false for any other key.
    bool ToggleListFocusKey(const QObject* watched, const QKeyEvent& key);
    // "By whom and where": the unit it returns chosen with its care provider and Qor unit;
    // false when it was not confirmed.
    bool AskWhoAndWhere();
    // The paying patient of the view: loaded, or cleared for 0.
    void ShowPatient(int patientId);
    // The session's patient on the patient pages, its payers and status.
    void ShowSessionPatient();
    // A configuration table without rows: the error and false.
    bool ConfigurationEmpty(const QString& caption, const QString& table) const;
    void TypeSearchKey(QChar key, bool backspace);
    void ShowSearchText();
    void RefilterArticles();
    void ShowArticles(QTreeWidget& grid, DataSet& articles) const;
    void ShowNewReceipt();
    void ShowSelectedItems();
    // The messages of the checks before an article is added; false when one refuses.
    bool CheckBeforeAdd();
    int AddArticleToNewReceipt(DataSet& article);
    // A new line of an article with a reimbursement level (CompLevel) in a "SWEPRIVATE" module:
    // the state of "Preliminary claim" and, above 0, the agreement with its current
    // reimbursement level and the article's Ackumulate and NetCompensation; an agreement that is
    // not active is told and the line keeps none.
    void SetLineAgreement(TTrArticle& line, const DataSet& article, int ecContractId);
    // "Preliminary claim" shown for "SWEPRIVATE" outside claim edit mode, ticked as the user's
    // setting asks.
    void ShowPreliminaryClaim(bool asDefault);
    // The article (fields EcArticleID, Name, EcArticleCode, Account, TaxPercentage, PayingPart) as a
    // line of the new payment made of the items, claimed under the agreement (0 none); 1.
    int AddNewReceiptLine(DataSet& article, const TArrSelectedItem& items, int ecContractId);
    // In fee calculation mode: "Article for fee calculation not found." and false without the
    // article of the fee calculation item.
    bool FindFeeCalculationArticle();
    // The fee calculation step of the paying part (EcFeeCalculate 1): false when it did not
    // complete.
    bool RunFeeStep(int payingPart);
    // The fee chosen in the fee calculation, a line of the fee calculation article made of its
    // item at that fee; false when the line was refused.
    bool AddFeeCalculationLine(const TChosenFee& fee);
    // The fee calculation line out of the new payment again.
    void RemoveFeeCalculationLine();
    // The article of the first item of the module with that primary function; 0 for none.
    int ArticleOfItemFunction(int primaryFunction) const;
    // The article a line is made of when it has one item only; without a reimbursement level
    // the line claims nothing.
    struct TSingleItemArticle {
        int ecArticleId = 0;
        QString name;
        double taxPercentage = 0;
        int payingPart = 0;
        QString code;
        QString account;
        std::optional<int> compLevel;
        int ecContractId = 0;
    };
    // A line of the article made of the items, after the checks before an article is added;
    // false when it was refused.
    bool AddLineOfArticle(const TSingleItemArticle& article, const TArrSelectedItem& items);
    // The lines the payment dialog's choice adds before the receipt is stored: the payment
    // type's article and the adjusted fee; each added line's ArticleIndex into added. False when
    // one was refused.
    bool AddPaymentExtraArticles(const TFormPaymentType& dialog, int payingPart, QList<int>& added);
    // Those lines out of the new payment again.
    void RemoveReceiptLines(const QList<int>& articleIndexes);
    // A line of the article made of the one item, after the checks before an article is added;
    // false when it was refused.
    bool AddSingleItemLine(const TSingleItemArticle& article, const TSelectedItem& item);
    // With EnableEditableFee: "Article for editable fee not found." and false without the article
    // of the editable fee item.
    bool FindEditableFeeArticle();
    // The adjusted fee of the payment dialog (above 0) as a line of the editable fee article, so
    // that the lines of the paying part total that amount; false when the line was refused.
    bool AddEditableFeeArticle(int payingPart, qint64 amount);
    // The line of that article out of the new payment again, when it holds one.
    void RemoveLineOfArticle(int ecArticleId);
    // Makes, stores and prints the receipt of the paying part as the dialog chose it; false
    // when it was not stored.
    bool SaveReceipt(const TFormPaymentType& dialog, int payingPart);
    // The session's company when the dialog chose it as paying party, else 0.
    int ChosenCompany(const TFormPaymentType& dialog) const;
    // "Save only": the lines of the paying part stored without payment for the patient and the
    // company (0 none), to be paid later.
    void SaveLinesWithoutPayment(int payingPart, int addressId);
    // The receipt the payment dialog chose; none, after the message, for a payment type of an
    // unknown kind.
    std::optional<TTrMain::NewReceipt> ChosenPayment(const TFormPaymentType& dialog);
    // The user's printer of the payment type kind, the printer settings shown first when asked.
    QString PaymentPrinter(int kind, bool showSettings);
    // The payment dialog of the group's paying part, then a receipt per patient of the group.
    void RegisterGroup(DataSet& group, int payingPart);
    // "Group" is enabled exactly while the new payment has lines.
    void UpdateGroupButton();
    void DropNewReceipt();
    void PaymentUndone();
    void AddPendingArticlePage();
    void ReadPendingArticles();
    // The pending lines that showing the patient read are reused once when their page is
    // filled within the same second for the same patient; whether they were.
    bool TakePatientsPendingRead();
    // The TrArticleIDs of the pending lines the new payment holds.
    QList<int> PendingLinesInPayment() const;
    // The shown patient's pending lines: with CheckForPendingArticle a patient with pending lines
    // is shown on their page, else on "Patient"; otherwise their page is filled while shown.
    void ShowPatientsPendingArticles();
    // The previous registrations or the pending lines again, whichever page is shown.
    void FillActivePatientPage();
    void AddPendingLine(int trArticleId, int payingPart);
    // The pending line under the chosen unit's active agreement: its current reimbursement level,
    // the state of "Preliminary claim" and the article's Ackumulate and NetCompensation (of its item
    // of the module's own item type); all 0 or false without such an agreement.
    void SetPendingLineAgreement(TTrArticle& line);
    // The new payment's lines taken from pending lines removed (another patient is shown).
    void RemovePendingLines();
    // The report, payment list and cash counting pages' frames, made once.
    void CreateHostedFrames();
    void CreateAccounting();
    // The page shown: "Accounting" shows the view's session, "Payment list" its payments with the
    // articles chosen in the report and its options in the slide panel.
    void ShowHostedPage(int page);
    void LoadSessionPayments();
    // The diagnosis of a line the module adds: the one the new payment keeps, else asked.
    TShortListDiagnosis LineDiagnosis();
    // The cash register of the claim's payment, whose article lists a claim is changed from.
    int ClaimCashRegister(int trArticleClaimId) const;
    // The layout and the claim of the opening command; the caption names the edit. False, after
    // the message, when no unit of the claim's agreement is left.
    bool OpenClaimEdit(const TZVParamList& params);
    // A later command's claim loaded into the open view, or the message when it cannot be.
    void ShowClaim(const TZVParamList& params);
    bool IsClaimEditCommand(const TZVParamList& params) const;
    // The claim edit checks of an article to add (all told); true outside claim edit mode.
    bool CheckClaimEditBeforeAdd(const DataSet& article);
    // In claim edit mode the items' fee must be the claim's; told when it is not.
    bool ClaimFeeUnchanged(const TArrSelectedItem& items);
    // "Save new version of claim": the patient's lines stored as new versions of the claim after
    // the user's OK; the payment is discarded either way.
    TRegistration SaveClaimVersion();
    // Each new line of the patient stored as a new version of its claim.
    void SaveClaimVersionLines();
    void WriteOriginalClaim(const QString& heading, const QList<std::pair<QString, QString>>& rows);

    QString m_openCommand; // the command the view was made for
    std::unique_ptr<TThisEcSession> m_session;
    IXMLEcModuleCommonSettings m_moduleSettings;
    const PrinterCatalog* m_printers = nullptr;
    std::unique_ptr<PrinterCatalog> m_systemPrinters;
    QList<int> m_storedFavourites;
    QString m_diagnoseList;
    // The diagnosis the new payment's lines share when the module asks it once.
    std::optional<TShortListDiagnosis> m_paymentDiagnosis;
    TIntegerMatrixArray m_itemTypes;
    std::unique_ptr<DataSet> m_itemTypeRows;
    FacadeDataSet m_ecUnits;
    FacadeDataSet m_ecUnitOwners;
    FacadeDataSet m_ecUnitUnits;
    FacadeDataSet m_allArticles;
    FacadeDataSet m_allArticlesNotExcluded;
    FacadeDataSet m_articleItems;
    FacadeDataSet m_categories;
    FacadeDataSet m_categoryArticles;
    FacadeDataSet m_paymentTypes;
    FacadeDataSet m_items;
    FacadeDataSet m_itemCodes; // the module's item code values, handed to every new line
    FacadeDataSet m_agreements;
    FacadeDataSet m_priceLevels;
    QList<TEcUnitComboListObejct> m_ecUnitObjects;
    // Every unit loaded, with its text, so that the unit box can be rebuilt from it.
    QList<TEcUnitComboListObejct> m_allEcUnitObjects;
    QStringList m_allEcUnitTexts;
    std::unique_ptr<TEcArticleLists> m_articleLists;
    std::unique_ptr<TArticleArray> m_newReceipt;
    std::unique_ptr<TEcItemFunctionDialogs> m_itemFunctions;
    int m_lastCategoryID = -1;
    QList<TPatientStatusRow> m_statusRows;
    bool m_automaticStatusFilter = false;
    int m_defaultLiableID = 0;
    int m_selectedQorUnitID = 0;
    bool m_multipleArticles = false;
    // An article is being taken from the favourites.
    bool m_fromFavourite = false;
    bool m_opened = false;
    bool m_configureMode = false;
    bool m_settingsRead = false;
    TCashRegisterLayout m_layout;
    bool m_layoutSizesMet = false;
    // The item list's "Menu item" and "Fee" widths at opening.
    struct {
        int itemNameColWidth = -1;
        int itemFeeColWidth = -1;
    } m_defaultSizes;
    bool m_enableIncSearch = false;
    bool m_paymentSummaryOnLowerRight = false;
    // The payment dialog offers "Register without printing" as its default.
    bool m_noPrintOutAsDefault = false;
    // The reset dialogs as the module's document asks them when loaded.
    struct {
        bool patient = false;
        bool whoAndWhere = false;
    } m_resetDialogues;

    QWidget* m_back;
    QTabWidget* m_pages;
    QComboBox* m_ecUnit;
    QLabel* m_ecUnitText;
    QComboBox* m_category;
    QComboBox* m_liable;
    QComboBox* m_qorUnit;
    // The captions of the two lists, shown with them.
    QLabel* m_liableLabel = nullptr;
    QLabel* m_qorUnitLabel = nullptr;
    QLabel* m_agreementLabel;
    TEcVisitDateStrip* m_visitDateStrip;
    QTabWidget* m_articlePages;
    QTreeWidget* m_favouriteGrid;
    QSplitter* m_favouriteSplitter;
    TEcFavouriteSlide* m_favouriteSlide;
    TEcInterfaceOptions* m_interfaceOptions;
    QWidget* m_listSettingPanel;
    QTreeWidget* m_articleGrid;
    QLabel* m_searchLabel;
    QLabel* m_newReceiptCaption;
    QTreeWidget* m_newReceiptGrid;
    QLabel* m_paymentSum;
    QWidget* m_paymentSummary;
    QPushButton* m_registerButton;
    QCheckBox* m_prelClaim;
    QTreeWidget* m_itemGrid;
    QWidget* m_itemPanel;
    QLabel* m_itemListHeader;
    TFormSelectArticleItems* m_itemDialog;
    QToolButton* m_addByItem;
    QSplitter* m_columns;
    QSplitter* m_middleSplitter;
    QSplitter* m_rightSplitter;
    QWidget* m_lowerRight;
    QTextBrowser* m_selectedItems;
    TEcPatientPanel* m_patientPanel;
    TEcOtherPayingParty* m_otherPayer;
    QWidget* m_viewCompany;
    QWidget* m_agreementButton;
    QToolButton* m_openCaseBook;
    QMenu* m_popupMenu;
    QAction* m_addToNewReceipt;
    // What the module menu's first entry adds: the article, combined article or pending lines in focus.
    std::function<void()> m_addFromFocusedList;
    QMenu* m_articleListMenu;
    QList<QAction*> m_articleListActions;
    TFrameAccounting* m_accounting = nullptr;
    TFrameGenericReport* m_report = nullptr;
    TFrameSessionList* m_sessionList = nullptr;
    TEcPendingArticleList* m_pendingList = nullptr;
    FacadeDataSet m_pendingRows;
    // When and for which patient showing the patient read m_pendingRows; invalid once used.
    QDateTime m_pendingFetchTime;
    int m_pendingFetchPatientID = 0;
    std::unique_ptr<DataSet> m_feeCalculations;
    int m_feeCalcArticleID = 0;
    int m_editableFeeArticleID = 0;
    QString m_editableFeeArticleName;
    int m_moduleEcItemTypeID = 0;
    std::unique_ptr<DataSet> m_structArtDef;
    TEditedClaim m_claim;
    int m_claimCashRegID = 0;
    QTextBrowser* m_originalClaim = nullptr;
    TArticleSearch m_structureSearch;
    QLabel* m_structureSearchLabel = nullptr;
    FacadeDataSet m_structureArticles;
    FacadeDataSet m_categoryStructureArticles;
    QTreeWidget* m_structureGrid = nullptr;
    TEcListPreview* m_articlePreview = nullptr;
    TEcListPreview* m_structurePreview = nullptr;
};

// The patient id of a bus string holding "PATIENTID|" (any case): the whole number after the first
// "|"; none when that is empty or not a number.
std::optional<int> BusStringPatientID(const QString& text);

// Configure mode as stored, where the module's required administrator level (0 none, 1 local, 2
// system administrator) allows it for the user's level; never for a system administrator
// editing a claim unless none is required.
bool EffectiveConfigureMode(bool stored, int requiredAdminLevel, int adminLevel, bool claimMode);
// Whether the reset asks for the patient: the user's choice (0 the module's setting, 1 yes, 2
// no), never in configure mode.
bool ResetOpensPatientDialogue(bool moduleSetting, int userChoice, bool configureMode);

bool RegisterEcCashRegisterView();

} // namespace qor
