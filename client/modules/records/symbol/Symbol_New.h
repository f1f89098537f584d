#pragma once

#include "ZVNoteEditFrame.h"

#include <memory>

class QListWidget;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qor {

class DataSet;

// New symbols of the casebook: picked from the catalogue of the party's casebook type (the same
// one as often as wanted), each renamed and commented at will, saved as one new row each in one
// call. Modified from the first Add until the last chosen symbol is removed or all are saved;
// "Si&gn" saves and signs them (the server signs as the session's user) and closes.
class TfrmSymbolNew : public TZVNoteEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 11003;

    explicit TfrmSymbolNew(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmSymbolNew() override;

    void InitializeFrame() override;
    bool Save() override;

    // The chosen symbols, one row each.
    DataSet* Chosen() const { return m_chosen.get(); }

    void btnAddClick();
    void btnRemoveClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreateCatalogueSide();
    QWidget* CreateChosenSide();
    void FillCatalogue();
    void ShowCatalogueEntry(int index);
    void FillChosenList();
    void ShowChosen(int index);
    void StoreChosen();
    void SelectChosen(int index);
    void btnSignClick();

    std::unique_ptr<DataSet> m_catalogue;
    std::unique_ptr<DataSet> m_chosen;
    bool m_signWhenSaving = false;
    bool m_showing = false;
    QListWidget* m_catalogueList;
    QPlainTextEdit* m_description;
    QPushButton* m_btnAdd;
    QPushButton* m_btnRemove;
    QListWidget* m_chosenList;
    QLineEdit* m_chosenName;
    QPlainTextEdit* m_chosenComment;
};

} // namespace qor
