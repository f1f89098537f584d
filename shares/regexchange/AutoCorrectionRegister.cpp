/*
 * Converts between a plain list of corrections and the exchange document, where the typed nodes
 * are handles, so filling one changes the document that is returned.
 */
#include "AutoCorrectionRegister.h"

#include "RegisterImport.h"

namespace qor {

TXMLQorData NewAutoCorrectionRegister(const QString& name, const QList<TAutoCorrection>& corrections)
{
    TXMLQorData document = NewQorData();
    TXMLRegAutoCorrection reg = document.Data().RegAutoCorrection().Add();
    reg.SetName(name);
    TXMLAutoCorrectionItemList items = reg.AutoCorrectionItem();
    for (const TAutoCorrection& correction : corrections) {
        TXMLAutoCorrectionItem item = items.Add();
        item.SetKeySequence(correction.keySequence);
        item.SetSubstitute(correction.substitute);
    }
    return document;
}

// Does not check the register code; the caller must pass an auto-correction register.
QList<TAutoCorrection> AutoCorrectionsOf(const TRegisterItem& item)
{
    const TXMLAutoCorrectionItemList items = item.As<TXMLRegAutoCorrection>().AutoCorrectionItem();
    QList<TAutoCorrection> corrections;
    for (int index = 0; index < items.Count(); ++index) {
        TXMLAutoCorrectionItem entry = items.Items(index);
        corrections.append({entry.KeySequence(), entry.Substitute()});
    }
    return corrections;
}

QString AutoCorrectionRegisterCaption(const TRegisterItem& item)
{
    // The code is tested before the element is viewed as a TXMLRegAutoCorrection, so other
    // registers never reach that conversion.
    if (item.Code != kAutoCorrectionRegister)
        return {};
    return QStringLiteral("Auto correction register: ") + item.As<TXMLRegAutoCorrection>().Name();
}

} // namespace qor
