#pragma once

#include "RegisterImport.h"
#include "ZVDialogForms.h"

#include <functional>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace qor {

// "Register import": the user picks a register file; its registers that the caller can import
// are listed, and Import hands each checked one to the caller.
class TZVRegImport : public TZVResizeForm {
    Q_OBJECT
public:
    // Sets caption to the line's text when the caller can import the register; left empty,
    // the register is listed by its element name and cannot be chosen.
    using CaptionHandler = std::function<void(const TRegisterItem& item, QString& caption)>;
    using ImportHandler = std::function<void(const TRegisterItem& item)>;

    static constexpr int kHelpContext = 106;

    explicit TZVRegImport(QWidget* parent = nullptr);

    void SetAllowedRegisters(const TRegisterCodeSet& allowed);
    void SetSingleSelect(bool single) { m_singleSelect = single; }
    void SetOnRegisterCaption(CaptionHandler handler) { m_onCaption = std::move(handler); }
    void SetOnImportRegister(ImportHandler handler) { m_onImport = std::move(handler); }

    const TZVRegisterImport& Engine() const { return m_engine; }

private:
    void btnFileClick();
    void FillList();
    void lbRegisterClickCheck(QListWidgetItem* line);
    void btnImportClick();

    TZVRegisterImport m_engine;
    bool m_singleSelect = false;
    bool m_filling = false;
    CaptionHandler m_onCaption;
    ImportHandler m_onImport;

    QLineEdit* m_editFile;
    QListWidget* m_registers;
    QPushButton* m_import;
};

} // namespace qor
