#pragma once

#include "ScanDialog.h"
#include "Scanner.h"

#include <functional>

namespace qor {

// The machine's scanners through libsane. Every call starts and ends its own SANE session.
// Acquiring asks the prompt before each scan; one scan transfers one picture (grey, line-art or
// colour, 8 or 16 bits, also in three passes) as 24-bit RGB with the scan's resolution. Scans run
// on the calling thread.
class SaneScanner final : public Scanner {
public:
    // Given the device's name; true scans, false closes the source.
    using ScanPrompt = std::function<bool(const QString& deviceName)>;

    // Given the device's name and its scan mode and resolution options to change; true scans.
    using OptionsPrompt = std::function<bool(const QString& deviceName, QList<ScanOption>& options)>;

    // By default the prompts are our own dialogs (AskToScan, AskScanOptions).
    explicit SaneScanner(ScanPrompt prompt = {}, OptionsPrompt optionsPrompt = {});

    // One source per SANE device, its model as the product name.
    QList<ScanSource> Sources() override;
    void Acquire(int sourceIndex, const ImageHandler& onImage) override;
    // The word list of the device's resolution option.
    QList<int> Resolutions(int sourceIndex) override;
    // Sets the device's scan mode (line art, else grey, for black and white; colour), its depth
    // and resolution where it has those options; the options prompt stands for the source's
    // dialog, built from the device's mode and resolution options.
    QImage Scan(int sourceIndex, const ScanSettings& settings, const RowsHandler& onRows) override;

private:
    ScanPrompt m_prompt;
    OptionsPrompt m_optionsPrompt;
};

} // namespace qor
