#include "gui/dialogs/FileDialog.h"

#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace orva::gui {
namespace {

// The file list's columns, as the file system model has them.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// The dates and sizes of the file list in the default locale, which
// follows the window's language.
class LocalisedFileList final : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    const int column = index.column();
    if (role != Qt::DisplayRole || !files || (column != kSizeColumn && column != kDateColumn)) {
      return QIdentityProxyModel::data(index, role);
    }
    const QModelIndex source = mapToSource(index);
    if (column == kDateColumn) return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    if (files->isDir(source)) return QIdentityProxyModel::data(index, role);
    return QLocale().formattedDataSize(files->size(source));
  }
};

}  // namespace

QFileDialog* makeFileDialog(QWidget* parent, const QString& filter) {
  auto* dialog = new QFileDialog(parent, QString(), QString(), filter);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setProxyModel(new LocalisedFileList(dialog));
  return dialog;
}

}  // namespace orva::gui
