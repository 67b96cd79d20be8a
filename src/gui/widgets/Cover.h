#pragma once
// The cover over the pages: it keeps clicks off their controls while there
// is no mouse or a job runs. Without a mouse it is seen too: the page shows
// dimmed under it, with what is missing in its middle.

#include <QString>
#include <QWidget>

namespace orva::gui {

class Cover : public QWidget {
  Q_OBJECT
 public:
  explicit Cover(QWidget* parent);
  // Dimmed with `caption`, or (an empty caption) clear, as during a job.
  void setCaption(const QString& caption);
  QString caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

}  // namespace orva::gui
