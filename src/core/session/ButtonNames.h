#pragma once
// The names the nine buttons of both profiles are shown with, and what
// naming them needs besides the codes: the language's texts, the settings
// block's mode, the gun key scripts kept in the data folder and the mouse's
// macro slots as the program holds them.

#include <string>

#include "core/fire/GunKeyScriptStore.h"
#include "core/session/KeyNames.h"
#include "core/session/ParameterState.h"
#include "core/skin/OrgSettings.h"

namespace orva {

// The gun key scripts of the data folder (the settings block's Path, else
// `appFolder`); empty with `error` set when the file is there but unusable.
fire::GunKeyScriptStore loadGunKeyScripts(const OrgSettings& org, const std::string& appFolder, std::string& error);

// Naming without its macro-slot lookup, which buttonNames adds.
KeyNaming keyNaming(const OrgSettings& org, TextLookup text, const fire::GunKeyScriptStore& scripts);

KeyNames buttonNames(const EditableSettings& state, KeyNaming naming);

}  // namespace orva
