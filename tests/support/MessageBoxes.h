#pragma once
// The program's message boxes and questions as widget tests see them.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace orva::test {

inline QList<QMessageBox*> shownMessageBoxes() {
  QList<QMessageBox*> shown;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) shown.push_back(box);
  }
  return shown;
}

// Clicks the answer `text` of the question shown; false when none offers it.
// No events run here, so that a job the answer starts is still there to be
// waited for.
inline bool answerQuestion(const QString& text) {
  for (QMessageBox* box : shownMessageBoxes()) {
    for (QAbstractButton* button : box->buttons()) {
      if (button->text() != text) continue;
      QTest::mouseClick(button, Qt::LeftButton);
      return true;
    }
  }
  return false;
}

}  // namespace orva::test
