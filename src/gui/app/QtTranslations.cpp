#include "gui/app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orva::gui {
namespace {

// Qt names a file's kind ("Folder", "Drive") under a context that its
// shipped translations may lack; the file dialog's own context has the
// same words translated.
class FileKindNames final : public QTranslator {
 public:
  FileKindNames(const QTranslator& qt, QObject* parent) : QTranslator(parent), qt_(qt) {}
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int n) const override {
    if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
    return qt_.translate("QFileDialog", source, nullptr, n);
  }

 private:
  const QTranslator& qt_;
};

QLocale localeOf(int language) {
  switch (language) {
    case 2: return QLocale(QLocale::Russian, QLocale::Russia);
    case 3: return QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
    default: return QLocale(QLocale::English, QLocale::UnitedStates);
  }
}

}  // namespace

void useQtTranslations(int language) {
  // Live as long as the program; one language at a time.
  static QTranslator* translator = nullptr;
  static QTranslator* kindNames = nullptr;
  for (QTranslator** installed : {&kindNames, &translator}) {
    if (!*installed) continue;
    QCoreApplication::removeTranslator(*installed);
    delete *installed;
    *installed = nullptr;
  }
  // Dates, sizes and the file kinds' descriptions Qt writes (the file
  // dialogs' columns among them) follow the window's language too.
  QLocale::setDefault(localeOf(language));
  const char* name = language == 2 ? "qtbase_ru" : language == 3 ? "qtbase_zh_TW" : nullptr;
  if (!name) return;
  auto* loaded = new QTranslator(QCoreApplication::instance());
  if (!loaded->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete loaded;
    return;
  }
  QCoreApplication::installTranslator(loaded);
  translator = loaded;
  kindNames = new FileKindNames(*loaded, QCoreApplication::instance());
  QCoreApplication::installTranslator(kindNames);
}

}  // namespace orva::gui
