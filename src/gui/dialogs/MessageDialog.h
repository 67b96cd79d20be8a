#pragma once
// The program's message box: the text, one OK button, no icon, titled and
// set in the face of language `languageIndex`. It is modal for the whole
// program but returns at once: the caller's follow-up goes into `onClosed`,
// which runs when the user closes the box (OK, Escape or the window's close
// button). The box deletes itself once closed; the pointer is for looking.

#include <QString>
#include <QStringList>

#include <functional>

class QMessageBox;
class QWidget;

namespace orva::gui {

QMessageBox* RefreshFormMessagDialog(const QString& text, int languageIndex, QWidget* parent,
                                     std::function<void()> onClosed = {});

// The same box asking a question: one button per answer, left to right, the
// first the default. `onAnswer` gets the index of the answer chosen; Escape
// and the window's close button choose the last one, so the last answer is
// the one that changes nothing.
QMessageBox* askQuestion(const QString& text, const QStringList& answers, int languageIndex, QWidget* parent,
                         std::function<void(int answer)> onAnswer);

}  // namespace orva::gui
