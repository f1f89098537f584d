#pragma once

#include "FacadeSession.h"
#include "PrescSvArticle.h"

#include <QDateTime>
#include <QFrame>

#include <functional>
#include <memory>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QTimer;
class QTreeWidget;

namespace qor {

class SilDB2;
class TRegItem;
class TZVPreViewSlide;

// The article search of the aid editor: a register (the drug database's aids or provisions, a
// server register, or "[None]"), a text taken as an article number, a group code or a name, the
// articles found with a preview of the focused one; a chosen article goes to the editor.
class TZVAidSearch : public QFrame {
    Q_OBJECT

public:
    enum TRegisterKind { rkSil = 0, rkServer = 1, rkNone = 2 };
    struct TRegisterEntry {
        TRegisterKind kind = rkNone;
        int id = 0;
    };
    enum Column {
        ColName,
        ColSize,
        ColCharacteristic,
        ColCompany,
        colPrice,
        ColGroupCode,
        ColAssortmentCode,
        ColArticleNo,
        ColPackage,
        ColumnCount
    };
    static constexpr int kNodeChangeMs = 500;

    explicit TZVAidSearch(QWidget* owner = nullptr);
    ~TZVAidSearch() override;

    int Kind = 8;
    bool StoreRegister = true;
    FacadeSession Session;
    std::shared_ptr<SilDB2> SilService;
    TRegItem* SettingsRoot = nullptr;
    std::function<void(const IZVArticle&)> OnArticleChosen;

    QLineEdit* edtSearch = nullptr;
    QPushButton* btnSearchDrug = nullptr;
    QComboBox* cmbRegisterCx = nullptr;
    QTreeWidget* cxTreeList = nullptr;
    // The folding preview below the list, holding RichView1.
    TZVPreViewSlide* PreViewSlide = nullptr;
    QTextBrowser* RichView1 = nullptr;
    QTimer* TimerNodeChange = nullptr;

    // The editor's Seek (may be nullptr) and Prescribe buttons.
    void SetButtons(QAbstractButton* seek, QAbstractButton* prescribe);
    QAbstractButton* PrescribeButton() const { return m_prescribe; }
    void LockSeekButton() { m_seek = nullptr; }

    // Once per frame: the drug database's register of the kind when there is a service, the
    // active server registers of the kind, "[None]" when there is no other; the first selected.
    void LoadRegisters();
    // The stored register of the kind ("AidRegister", "ProvisionRegister"), negative for SIL.
    void PreselectRegister();
    bool SelectRegister(bool isSil, int registerId);
    int SelectedRegisterID() const;
    void SetRegisterEnabled(bool enabled);
    const QList<TRegisterEntry>& Registers() const { return m_registers; }

    QString FocusedArticleNo() const;
    // The focused row as an article; nullptr without one.
    IZVArticle BuildArticle() const;
    void SetSettingsPrefix(const QString& prefix);
    // Stores the preview state and, when StoreRegister, the selected register, then lets the
    // settings go: the editor's settings node does not outlive the editor's settings save.
    void ReleaseSettings();
    bool PreviewMinimized() const;
    void SetPreviewMinimized(bool minimized);

    // The search of btnSearchDrug: nothing for 2 characters or fewer or without a register.
    void Search();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // btnSearchDrug is the default button while edtSearch has the focus; in the list Enter chooses
    // the focused article and other text typed searches it incrementally.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SearchServer(int registerId, const QString& text);
    void SearchSil(const QString& text);
    void ShowPreview();
    void ClearResults();
    void ChooseFocused();
    // Focuses the first row whose name starts with the text typed so far; a pause longer than the
    // keyboard input interval starts a new text.
    void SearchIncrementally(const QString& typed);

    QAbstractButton* m_seek = nullptr;
    QAbstractButton* m_prescribe = nullptr;
    QList<TRegisterEntry> m_registers;
    bool m_registersLoaded = false;
    QString m_settingsPrefix;
    QString m_typed;
    QDateTime m_lastTyped;
    int m_searchKind = rkNone;
};

} // namespace qor
