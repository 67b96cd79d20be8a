#pragma once
// Qt's own texts (the file and colour dialogs, the standard buttons) in the
// window's language, from the translations the system keeps for Qt.

namespace orva::gui {

// `language` 1..3; English needs none. A missing translation leaves Qt's
// English texts. The default locale becomes the language's too.
void useQtTranslations(int language);

}  // namespace orva::gui
