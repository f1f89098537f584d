#pragma once

#include "FormPrescPrint.h"
#include "PrescSvArticle.h"
#include "ZVToolFrame.h"

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class DataSet;
class PrinterCatalog;
class SilDB2;
class TfrmNotatInfo;
class TRegItem;
class TZVAidBase;
class TZVAidData;
class TZVAidSearch;
class TZVPrescSvSend;

// The editor of an aid or provision prescription set: one article frame per article, listed in
// "&Articles", and the article search; the set's output, pharmacy, delivery location, fee and
// comment. Saving prints the forms or runs the send dialog first; a set for e-prescription is
// sent once stored. The first article fixes the register kind of the set.
class TfrmAidEdit : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 28001;
    static constexpr int kAidKind = 2;
    static constexpr int kProvisionKind = 3;
    static constexpr int kSearchPane = 4;

    // connectSil gives the drug database's service, or nullptr; ConnectSilService when not given.
    explicit TfrmAidEdit(QWidget* owner = nullptr, std::function<std::shared_ptr<SilDB2>()> connectSil = {},
                         TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmAidEdit() override;

    // The printers and how one form is printed; the print system and the report manager unless set.
    void SetPrinting(const PrinterCatalog* printers, TPrescFormPrinter printForm);

    void InitializeFrame() override;
    bool Save() override;
    void Print() override;
    bool MarkModified() override;
    void ClearModified() override;
    bool IsSameCommand(const QString& paramCommand) const override;
    bool TakeSameCommand(const QString& paramCommand) override;
    void DoModuleNotify(int value) override;
    void DoWorkForChanged(const TZVParty* party) override;

    int Kind() const { return m_kind; }
    int RegisterID() const { return m_registerId; }
    int ArticleCount() const;
    TZVAidBase& ArticleFrame(int index) const;
    TZVAidSearch& Search() const { return *m_search; }
    // The output type of the selected item.
    int OutputType() const;

    // An article chosen in the search.
    void AddArticle(const IZVArticle& article);
    void AddFreeArticle();
    void DeleteFocusedArticle();
    void ShowPane(int kind);
    // The rows of the module's copy list; false when one could not be copied.
    bool TakeCopies();

protected:
    void LoadUserSettings(TRegItem& item) override;
    void LoadLocalSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A new command asking this kind of editor to take the copied sets in.
    bool TakesCopies(const QString& paramCommand) const;
    // pnlBack fills the work space less a margin, never below its minimum size.
    void FitBackPanel();
    TZVAidData& Module() const;
    void BuildToolBar();
    void BuildSidePanel();
    bool ParseCommand();
    void ApplyPatientDefaults();
    // The pharmacy's name in lblPharmacy, cut to its width with an ellipsis, and whole in its hint.
    void ShowPharmacy(const QString& name);
    void ElidePharmacy();
    void UpdateToolBar();
    void UpdateCost();
    void RefillOutputTypes(bool withEPrescription);
    void LockSearchButtons(bool lock);
    void FocusLast();
    bool HasFreeTextArticle() const;
    TZVAidBase* CreateArticleFrame(int frameKind);
    TZVAidBase& AddRegisterFrame(const IZVArticle& article, int loadMode);
    TZVAidBase& AddFreeFrame(const IZVArticle& article, int loadMode);
    TZVAidBase& PlaceFrame(TZVAidBase* frame, int loadMode, const IZVArticle& article, bool load);
    TZVAidBase* FrameOf(const QTreeWidgetItem* item) const;
    void LoadSet();
    bool CopyRow(int dataRowId, int sortOrder);
    bool CheckSilArticle(const QString& articleNo);
    bool ValidateArticles();
    QString ValidateForReceiver(int addressId);
    bool RunSendDialog();
    bool PrintPrescriptions();
    bool PrintReminder();
    std::unique_ptr<DataSet> PrintRows() const;
    void FillHeader(DataSet& header, bool newSet);
    void WriteItems(DataSet& items);
    void SaveAndClose();
    void Sign();

    std::function<std::shared_ptr<SilDB2>()> m_connectSil;
    TfrmNotatInfo* m_noteStrip;
    TZVAidSearch* m_search = nullptr;
    QToolButton* m_btnAvbryt = nullptr;
    QToolButton* m_btnSave = nullptr;
    QToolButton* m_btnSign = nullptr;
    QToolButton* m_btnSearch = nullptr;
    QToolButton* m_btnPrescribe = nullptr;
    QToolButton* m_btnFree = nullptr;
    QToolButton* m_btnDelete = nullptr;
    QToolButton* m_btnSilVersion = nullptr;
    QToolButton* m_btnPatInfo = nullptr;
    QWidget* m_container = nullptr;
    QWidget* m_drugsPanel = nullptr;
    QTreeWidget* m_articles = nullptr;
    QPlainTextEdit* m_editInfo = nullptr;
    QLabel* m_lblCost = nullptr;
    QLineEdit* m_cost = nullptr;
    QLabel* m_lblPharmacy = nullptr;
    QComboBox* m_cmbOutput = nullptr;
    QCheckBox* m_cbShowPSettings = nullptr;

    int m_kind = 8;
    int m_dataRowId = -1;
    int m_version = 0;
    int m_registerId = 0;
    bool m_editing = false;
    bool m_signOnSave = false;
    int m_fee = 0;
    int m_pharmacyAddressId = 0;
    int m_receiverAddressId = 0;
    std::optional<QString> m_deliveryLocation;
    int m_sentState = 0;
    std::shared_ptr<SilDB2> m_silService;
    TRegItem* m_settingsRoot = nullptr;
    TRegItem* m_localSettings = nullptr;
    const PrinterCatalog* m_printers = nullptr;
    std::unique_ptr<PrinterCatalog> m_systemPrinters;
    TPrescFormPrinter m_printForm;
};

} // namespace qor
