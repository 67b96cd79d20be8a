#include "gui/app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orva::gui {

void useQtTranslations(int language) {
  // Lives as long as the program; one translation at a time.
  static QTranslator* translator = nullptr;
  if (translator) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
  }
  const char* name = language == 2 ? "qtbase_ru" : language == 3 ? "qtbase_zh_TW" : nullptr;
  if (!name) return;
  auto* loaded = new QTranslator(QCoreApplication::instance());
  if (!loaded->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete loaded;
    return;
  }
  QCoreApplication::installTranslator(loaded);
  translator = loaded;
}

}  // namespace orva::gui
