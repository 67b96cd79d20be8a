// orva_layoutview: renders the pages of the layout files with the artwork
// and the language texts into PNG files, and lists on stderr what overlaps,
// sticks out of the window or has its caption cut.

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "LayoutValues.h"
#include "Options.h"
#include "OverlapReport.h"
#include "PageBuilder.h"
#include "Pictures.h"
#include "Renderer.h"
#include "core/skin/Languages.h"
#include "core/skin/OrgSettings.h"

namespace {

using namespace layoutview;

// A failure anywhere during setup or rendering exits with 1, and bad usage exits with 2.
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

void report(const QString& line) { std::fprintf(stderr, "%s\n", qUtf8Printable(line)); }

// QSaveFile replaces the target only on commit, so a failed open, encode or commit leaves no
// half-written PNG at the path.
bool savePng(const QImage& image, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
    report("cannot write " + path + ": " + file.errorString());
    return false;
  }
  return true;
}

// Renders one page and reports its problems; false when nothing was written.
bool renderOne(int language, orva::PageId page, const QString& path, const orva::PageContext& base,
               const RenderOptions& renderOptions) {
  // For example, language 2 and the page "led" give "lang2 led: ".
  const QString prefix =
      QStringLiteral("lang%1 %2: ").arg(language).arg(QString::fromUtf8(orva::pageName(page).data()));
  const LayoutValues layout(language);
  // When the layout file for the language cannot be loaded, the page is neither built nor written.
  if (!layout.error().empty()) {
    report(prefix + QString::fromStdString(layout.error()));
    return false;
  }
  // Each render gets its own copy of the shared context with the language set.
  orva::PageContext context = base;
  context.language = language;
  const Page placed = buildPage(page, context, layout, orva::languageTable(language));
  const std::vector<Overlap> overlaps = findOverlaps(placed);
  for (const QString& line : describeProblems(placed, overlaps)) report(prefix + line);
  // Reported after buildPage, which is where the layout keys are looked up.
  for (const std::string& key : layout.takeMissing()) {
    report(prefix + "missing layout key " + QString::fromStdString(key));
  }
  // Problems are reported even when the PNG cannot be saved, and the result reflects only the
  // save.
  return savePng(renderPage(placed, overlaps, renderOptions), path);
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults to the offscreen platform so rendering works without a display, while keeping any
  // platform chosen in the environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  QString error;
  const auto options = parseOptions(app.arguments(), error);
  if (!options) {
    std::fprintf(stderr, "orva_layoutview: %s\n%s", qUtf8Printable(error), kUsage);
    return kExitUsage;
  }
  // The web position and the gun option read here are the same for every rendered page.
  const orva::OrgSettingsResult settings = orva::LoadOrgSettings();
  if (!settings) {
    report("settings block: " + QString::fromStdString(settings.error));
    return kExitFailed;
  }
  const orva::PageContext context{.webX = settings.settings->Web_X,
                            .webY = settings.settings->Web_Y,
                            .gunOption = settings.settings->GD_Enable};
  const RenderOptions renderOptions{.outline = options->outline};

  bool ok = true;
  if (options->allDir.isEmpty()) {
    // parseOptions allows an empty allDir only together with a page and an output path, so
    // *options->page is set here.
    ok = renderOne(options->language, *options->page, options->out, context, renderOptions);
  } else {
    if (!QDir().mkpath(options->allDir)) {
      report("cannot create " + options->allDir);
      return kExitFailed;
    }
    for (int language = orva::kFirstLanguage; language <= orva::kLanguageCount; ++language) {
      for (orva::PageId page : orva::kAllPages) {
        const QString name = QString::fromUtf8(orva::pageName(page).data());
        const QString path =
            QDir(options->allDir).filePath(QStringLiteral("lang%1-%2.png").arg(language).arg(name));
        // renderOne is called before the && so that every page is still rendered after an earlier
        // failure.
        ok = renderOne(language, page, path, context, renderOptions) && ok;
      }
    }
  }
  // Pictures found missing in any render are listed once at the end. They do not change the exit
  // code.
  for (const QString& name : missingPictures()) report("picture not embedded yet: " + name);
  return ok ? 0 : kExitFailed;
}
