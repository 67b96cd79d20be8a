#pragma once
// One page on its own, with the services the window lends it: a document
// holding default image 1 as if read from a mouse, the shipped settings
// block, an empty macro library in a temporary folder, and the messages the
// page shows. The layout can be changed key by key before it is applied.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QTest>

#include "core/params/DefaultImages.h"
#include "core/resources/Resources.h"
#include "core/skin/Languages.h"
#include "core/skin/LayoutFile.h"
#include "core/skin/OrgSettings.h"
#include "gui/pages/WindowPage.h"
#include "gui/widgets/SkinPictures.h"
#include "support/TempFolder.h"

namespace orva::gui::test {

// The shipped layout of `language` with some keys set to other values.
inline LayoutFile layoutWith(int language, const std::vector<std::pair<std::string, int>>& changes = {}) {
  const auto text = findResource(layoutResourceName(language));
  std::string ini(reinterpret_cast<const char*>(text->data()), text->size());
  for (const auto& [key, value] : changes) {
    const std::size_t at = ini.find("\n" + key + "=");
    if (at == std::string::npos) throw std::runtime_error("no layout key " + key);
    const std::size_t end = ini.find_first_of("\r\n", at + 1);
    ini.replace(at + 1, end - at - 1, key + "=" + std::to_string(value));
  }
  return *LoadLayout(ini, layoutResourceName(language)).layout;
}

// Default image 1 as read from a mouse.
inline ParameterState readState(const std::function<void(ParameterState&)>& change = {}) {
  ParameterState state;
  state.DataBuf = *builtInDefaultImage(1);
  TakeInImage(state, /*withMacroAndFireAreas=*/true, /*heldByMouse=*/true);
  if (change) change(state);
  return state;
}

template <typename Page>
struct PageRig {
  explicit PageRig(OrgSettings settings = *LoadOrgSettings().settings) : org(std::move(settings)) {
    services = std::make_unique<PageServices>(PageServices{
        document, org, gunScripts, macros, roller, [this] { ++menusClosed; }, [] { return true; },
        [this](const char* key) { messages.push_back(key); },
        [this](const QString& text) { messages.push_back(text.toStdString()); }, [this] { return language; },
        {}, {}, {}});
    page = std::make_unique<Page>(*services, nullptr);
    QObject::connect(&document, &Document::changed, page.get(), [this] { page->showDocument(); });
    page->resize(1030, 662);
    document.takeRead(readState());
    show(1);
  }

  // Layout and texts of `lang`, as a language switch applies them.
  void show(int lang, const LayoutFile& layout) {
    language = lang;
    // The window's background and the page's picture, as the window shows them.
    background = skinPicture(QString("L%1_BackGround").arg(lang));
    page->setBackground(&background);
    page->loadPicture(lang);
    page->applyLayout(layout);
    page->applyTexts(languageTable(lang));
    page->showDocument();
    page->show();
    QApplication::processEvents();
  }
  void show(int lang) { show(lang, layoutWith(lang)); }

  // With ORVA_PAGE_SHOTS set to a folder, the page as it looks now goes
  // there as <name>.png: pictures of states the window reaches only with
  // another layout, to look at.
  void shot(const QString& name) {
    const QByteArray folder = qgetenv("ORVA_PAGE_SHOTS");
    if (!folder.isEmpty()) page->grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
  }

  template <typename Widget = QWidget>
  Widget* find(const QString& name) {
    return page->template findChild<Widget*>(name);
  }

  orva::test::TempFolder folder;
  Document document;
  OrgSettings org;
  fire::GunKeyScriptStore gunScripts;
  MacroLibrary macros{folder.path() / "Macro.bin"};
  CaptionRoller roller;
  QPixmap background;
  int language = 1;
  int menusClosed = 0;
  std::vector<std::string> messages;
  std::unique_ptr<PageServices> services;
  std::unique_ptr<Page> page;
};

}  // namespace orva::gui::test
