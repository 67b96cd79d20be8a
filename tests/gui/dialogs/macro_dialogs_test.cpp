// What the macro page's dialogs share: each opens as its own kind of the
// dialog frame, centred over the main window in the window's language.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <functional>

#include "gui/dialogs/DelayDialog.h"
#include "gui/dialogs/DialogFrame.h"
#include "gui/dialogs/MacroNameDialog.h"
#include "gui/dialogs/SingleKeyDialog.h"
#include "gui/dialogs/ValueDialog.h"

namespace orva::gui {
namespace {

// Describes one dialog class: its trace label, the frame kind it must build, a lambda that opens
// it, and its English title.
struct Opening {
  const char* dialog;
  DialogKind kind;
  std::function<DialogFrame*(int language, QWidget* main)> open;
  QString englishTitle;
};

// Constructs Dialog with the language first, any extra arguments next and the main window last as
// parent, opens it, and returns its frame for the checks.
template <typename Dialog, typename... Args>
DialogFrame* openDialog(int language, QWidget* main, Args... args) {
  auto* dialog = new Dialog(language, args..., main);
  dialog->open();
  return dialog->frame();
}

TEST(MacroDialogs, OpenOverTheMainWindowInItsLanguage) {
  // The extra arguments are a start name, an edit kind, a delay and a value; this test checks only
  // the frame each dialog builds.
  const Opening openings[] = {
      {"macro name", DialogKind::MacroName,
       [](int l, QWidget* m) { return openDialog<MacroNameDialog>(l, m, QString("M1")); }, "Macro Name"},
      {"single key", DialogKind::EditKey,
       [](int l, QWidget* m) { return openDialog<SingleKeyDialog>(l, m, EditKind::Release); }, "Input One Key"},
      {"delay", DialogKind::EditTime, [](int l, QWidget* m) { return openDialog<DelayDialog>(l, m, 50); },
       "Input Delay Time"},
      {"value", DialogKind::Value,
       [](int l, QWidget* m) { return openDialog<ValueDialog>(l, m, EditKind::MoveY, -3); }, "Input Value"},
  };
  QWidget main;
  main.setGeometry(100, 100, 1030, 662);
  for (const Opening& o : openings) {
    SCOPED_TRACE(o.dialog);
    DialogFrame* frame = o.open(1, &main);
    EXPECT_EQ(frame->kind(), o.kind);
    EXPECT_EQ(frame->title()->text(), o.englishTitle);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(frame->isModal());
    // Centred the same way as in the frame test: 100 + (1030 - 1000) / 2 = 115 and 100 + (662 -
    // 660) / 2 = 101.
    EXPECT_EQ(frame->pos(), QPoint(115, 101));
    EXPECT_EQ(frame->size(), QSize(1000, 660));
    // Focus starts in the field, so typing goes there at once.
    EXPECT_EQ(frame->focusWidget(), frame->field());
    frame->close();

    // Another language and another place of the main window.
    main.setGeometry(40, 300, 1030, 662);
    DialogFrame* chinese = o.open(3, &main);
    // Moving main to (40, 300) moves the frame with it: 40 + 15 = 55 and 300 + 1 = 301.
    EXPECT_EQ(chinese->pos(), QPoint(55, 301));
    EXPECT_NE(chinese->title()->text(), o.englishTitle);
    EXPECT_FALSE(chinese->title()->text().isEmpty());
    chinese->close();
    // Restores main so the next opening's first checks expect (115, 101) again.
    main.setGeometry(100, 100, 1030, 662);
  }
}

}  // namespace
}  // namespace orva::gui
