#pragma once
// The file dialogs of the window: Qt's own dialog, with its file list's
// dates and sizes written in the window's language. Qt writes them in the
// system's locale, which the window's language buttons do not change.

#include <QFileDialog>
#include <QString>

namespace orva::gui {

// A dialog over `parent` that deletes itself on closing, offering files of
// `filter` ("Mouse profile (*.bin)").
QFileDialog* makeFileDialog(QWidget* parent, const QString& filter);

}  // namespace orva::gui
