#pragma once
// Settings the window edits that are kept elsewhere than in the mouse: the
// macro library's file, the desktop's pointer settings, the PC-side
// driver's store. They share one small face, so that Apply and its mark
// cover those Apply stores, and a page observes its source as it observes
// the document.

#include <string>

#include <QObject>

namespace orva::gui {

class SettingsSource : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // Takes in what is stored; false, with `error` saying why, when it cannot
  // (the working settings stay as they were then).
  virtual bool load(std::string& error) = 0;
  // Stores the working settings; false, with `error` saying why.
  virtual bool store(std::string& error) = 0;
  // The working settings become the source's defaults; false for a source
  // that has none.
  virtual bool takeDefaults() = 0;
  virtual bool differsFromStored() const = 0;
  // Apply stores it along with the mouse's settings, and its mark covers it.
  virtual bool storedByApply() const = 0;
  // Loaded again after every read of the mouse, as the window shows what
  // is in effect then (the pointer settings).
  virtual bool followsReads() const { return false; }

 signals:
  // The working settings changed.
  void changed();
};

}  // namespace orva::gui
