/*
 * Hands out the process-wide scanner: the installed one while there is one, else a SaneScanner
 * built on first use.
 */
#include "Scanner.h"

#include "SaneScanner.h"

namespace qor {

namespace {

Scanner* g_installed = nullptr;

} // namespace

Scanner& Scanners()
{
    if (g_installed)
        return *g_installed;
    static SaneScanner machineScanners;
    return machineScanners;
}

Scanner* InstallScanner(Scanner* scanner)
{
    Scanner* previous = g_installed;
    g_installed = scanner;
    return previous;
}

} // namespace qor
