/*
 * Turns the command-line arguments into Options, or sets error and returns nullopt. Arguments are
 * read left to right after the program name. --outline is a flag, and each of the other four
 * options takes the next argument as its value, so a repeated option keeps its last value. After
 * the loop, the combination is checked so that exactly one mode is chosen.
 */
#include "Options.h"

#include <QStringList>

#include "core/skin/Languages.h"

namespace layoutview {

std::optional<Options> parseOptions(const QStringList& arguments, QString& error) {
  Options options;
  bool languageGiven = false;
  // Index 0 is the program name, as in QCoreApplication::arguments(), so reading starts at 1.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == "--outline") {
      options.outline = true;
      continue;
    }
    const bool takesValue = argument == "--language" || argument == "--page" ||
                            argument == "--out" || argument == "--all";
    if (!takesValue) {
      error = "unknown option " + argument;
      return std::nullopt;
    }
    if (i + 1 >= arguments.size()) {
      error = argument + " needs a value";
      return std::nullopt;
    }
    // The pre-increment consumes the value, so the loop goes on with the argument after it.
    const QString value = arguments[++i];
    if (argument == "--language") {
      bool ok = false;
      options.language = value.toInt(&ok);
      if (!ok || options.language < orva::kFirstLanguage || options.language > orva::kLanguageCount) {
        error = "language must be 1.." + QString::number(orva::kLanguageCount);
        return std::nullopt;
      }
      languageGiven = true;
    } else if (argument == "--page") {
      options.page = orva::pageFromName(value.toStdString());
      if (!options.page) {
        error = "unknown page " + value;
        return std::nullopt;
      }
    } else if (argument == "--out") {
      options.out = value;
    } else {
      options.allDir = value;
    }
  }
  // Any of --language, --page or --out selects the single-page mode.
  const bool single = languageGiven || options.page || !options.out.isEmpty();
  // This fails when neither mode is given, when both are given (for example --all dir --language
  // 2), or when a single render lacks --page or --out. "--page led --out a.png" passes: allDir is
  // empty (true), !single is false, and both page and out are set.
  if (options.allDir.isEmpty() == !single || (single && (!options.page || options.out.isEmpty()))) {
    error = "give either --page with --out (and --language), or --all";
    return std::nullopt;
  }
  return options;
}

}  // namespace layoutview
