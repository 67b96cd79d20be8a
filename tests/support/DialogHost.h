#pragma once
// What the small dialogs' tests share: a main window for them to open over,
// the key events they are sent, and the deletion a closed dialog asks for.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace orva::test {

class DialogHost : public ::testing::Test {
 protected:
  DialogHost() { main.setGeometry(100, 100, 1030, 662); }
  QWidget main;  // owns the dialogs still open at the end
};

// A closed dialog deletes itself later; let that happen now.
inline void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A key pressed and released in `widget`; `keysym` is X11's where the side of
// a key matters, `text` what the key types.
inline void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     std::uint32_t keysym = 0, const QString& text = {}) {
  QKeyEvent down(QEvent::KeyPress, key, modifiers, 0, keysym, 0, text);
  QKeyEvent up(QEvent::KeyRelease, key, modifiers, 0, keysym, 0, text);
  QApplication::sendEvent(widget, &down);
  QApplication::sendEvent(widget, &up);
}

// Key events that type `text`, as a keyboard layout of any script gives them.
inline void typeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) pressKey(widget, Qt::Key_unknown, Qt::NoModifier, 0, QString(c));
}

}  // namespace orva::test
