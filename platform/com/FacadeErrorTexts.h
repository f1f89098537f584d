#pragma once

#include "FacadeErrors.h"

#include <QList>
#include <span>

namespace qor {

struct FacadeErrorText {
    int code;
    const char* text;
};

// The texts FacadeErrorMessage gives: the platform's own (the session codes) and those every area
// declares for its codes in a source of its own folder (qor_add_facade_error_texts), which each
// program adds before main runs.

// Adds the texts of server codes that source gives; a code that has a text already throws,
// naming it and both sources, and nothing of the texts is added.
void AddFacadeErrorTexts(const char* source, std::span<const FacadeErrorText> texts);

// Every code with a text, by code.
QList<FacadeErrorText> FacadeErrorTexts();

} // namespace qor
