#pragma once
// The macro page on its own with a loaded library, macros stored in it,
// and dialogs that answer at once with the value a test gives them.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QListWidget>

#include "core/macros/MacroCodec.h"
#include "gui/pages/PageRig.h"
#include "gui/pages/macro/MacroPage.h"

namespace orva::gui::test {

struct MacroPageRig : PageRig<MacroPage> {
  MacroPageRig() {
    EXPECT_TRUE(macros.CheckPCMacro().ok());
    page->setDialogs(MacroDialogs{
        [this](const QString&, std::function<void(const QString&)> confirmed) {
          ++dialogsOpened;
          if (nameAnswer) confirmed(*nameAnswer);
        },
        [this](int ms, std::function<void(int)> confirmed) {
          ++dialogsOpened;
          dialogStart = ms;
          if (numberAnswer) confirmed(*numberAnswer);
        },
        [this](EditKind, int value, std::function<void(int)> confirmed) {
          ++dialogsOpened;
          dialogStart = value;
          if (numberAnswer) confirmed(*numberAnswer);
        },
        [this](EditKind kind, std::function<void(const QString&)> confirmed) {
          ++dialogsOpened;
          keyKind = kind;
          if (keyAnswer) confirmed(*keyAnswer);
        },
    });
    page->showDocument();
  }

  // A library macro holding `lines` (line 0 the header) with `options`.
  int store(const std::string& name, const std::vector<std::string>& lines, const MacroOptions& options = {}) {
    const MacroLibraryResult made = macros.newMacro(name);
    EXPECT_TRUE(made.ok()) << name;
    MacroData data{};
    EncodeMacro(lines, options, data);
    EXPECT_TRUE(macros.storeData(made.selected, data).ok());
    page->showDocument();
    return made.selected;
  }

  // A click on the library list's entry `index`.
  void showMacro(int index) {
    QListWidget& list = page->library().list();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(index)).center());
  }

  QStringList names() {
    QStringList shown;
    QListWidget& list = page->library().list();
    for (int i = 0; i < list.count(); ++i) shown << list.item(i)->text();
    return shown;
  }

  // What the event list shows.
  QStringList entries() {
    QStringList shown;
    QListWidget& list = page->events().list();
    for (int i = 0; i < list.count(); ++i) shown << list.item(i)->text();
    return shown;
  }

  // The library as a fresh start reads it from its file.
  MacroLibrary reread() {
    MacroLibrary again(folder.path() / "Macro.bin");
    EXPECT_TRUE(again.CheckPCMacro().ok());
    return again;
  }

  std::optional<QString> nameAnswer;
  std::optional<int> numberAnswer;
  std::optional<QString> keyAnswer;
  std::optional<int> dialogStart;
  std::optional<EditKind> keyKind;
  int dialogsOpened = 0;
};

}  // namespace orva::gui::test
