#include "gui/dialogs/MessageDialog.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include <memory>
#include <utility>

#include "core/skin/Languages.h"

namespace orva::gui {
namespace {

// A box in the skin's colours and the language's face, deleted once closed.
QMessageBox* styledBox(const QString& text, int languageIndex, QWidget* parent) {
  const LanguageTable& table = languageTable(languageIndex);
  // Texts are joined with carriage returns in places; every break is a line.
  QString lines = text;
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));

  auto* box = new QMessageBox(QMessageBox::NoIcon, QString::fromStdString(table.title()), lines,
                              QMessageBox::NoButton, parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Plain text: a message is never read as markup, and its breaks stay.
  box->setTextFormat(Qt::PlainText);
  // In the colours of the skin rather than the desktop's.
  box->setStyleSheet(
      "QMessageBox { background: #1b1e24; border: 1px solid #2f8fb8; }"
      "QLabel { color: #e4e8ee; }"
      "QPushButton { color: #e4e8ee; background: #262b33; border: 1px solid #2f8fb8; border-radius: 3px;"
      " padding: 4px 18px; min-width: 60px; }"
      "QPushButton:hover, QPushButton:focus { background: #1f4a5e; }");
  QFont font = box->font();
  font.setFamily(QString::fromStdString(table.fontName()));
  box->setFont(font);
  return box;
}

// Modal for the whole program, as these must be answered first, yet shown
// without a nested event loop: the caller carries on.
void showModal(QMessageBox* box) {
  box->setWindowModality(Qt::ApplicationModal);
  box->show();
}

}  // namespace

QMessageBox* RefreshFormMessagDialog(const QString& text, int languageIndex, QWidget* parent,
                                     std::function<void()> onClosed) {
  QMessageBox* box = styledBox(text, languageIndex, parent);
  box->setStandardButtons(QMessageBox::Ok);
  box->button(QMessageBox::Ok)->setIcon(QIcon());
  if (onClosed) QObject::connect(box, &QMessageBox::finished, box, [run = std::move(onClosed)] { run(); });
  showModal(box);
  return box;
}

QMessageBox* askQuestion(const QString& text, const QStringList& answers, int languageIndex, QWidget* parent,
                         std::function<void(int answer)> onAnswer) {
  QMessageBox* box = styledBox(text, languageIndex, parent);
  auto buttons = std::make_shared<QList<QAbstractButton*>>();
  for (const QString& answer : answers) {
    // ActionRole keeps the buttons in the order given on every desktop.
    buttons->push_back(box->addButton(answer, QMessageBox::ActionRole));
  }
  if (!buttons->isEmpty()) box->setDefaultButton(qobject_cast<QPushButton*>(buttons->front()));
  // Escape and the window's close button take the last answer.
  if (!buttons->isEmpty()) box->setEscapeButton(buttons->back());
  QObject::connect(box, &QMessageBox::finished, box, [box, buttons, run = std::move(onAnswer)] {
    if (run) run(static_cast<int>(buttons->indexOf(box->clickedButton())));
  });
  showModal(box);
  return box;
}

}  // namespace orva::gui
