// orva-config: the configuration program of the ORVA310B mouse.
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QMessageBox>

#include "core/skin/Languages.h"
#include "core/skin/OrgSettings.h"
#include "gui/app/Fonts.h"
#include "gui/app/MainWindow.h"
#include "gui/document/PointerSource.h"
#include "platform/AppFolder.h"
#include "platform/input/InputCaptureFactory.h"
#include "platform/pointer/SystemPointer.h"
#include "gui/app/ProgramOptions.h"
#include "gui/app/SingleInstance.h"
#include "gui/app/StartNotes.h"

int main(int argc, char** argv) {
  using namespace orva;
  using namespace orva::gui;
  // The options first: help and usage errors need no display, and the
  // application object cannot be made without one.
  QStringList arguments;
  // argv[0], the program's own path, is left out; each argument is decoded from the local 8-bit
  // encoding.
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const ParsedProgramOptions parsed = parseProgramOptions(arguments);
  if (!parsed.options) {
    std::fprintf(stderr, "orva-config: %s\n%s", qPrintable(parsed.error), programUsage());
    // Status 2 marks bad options, as it does a device that cannot be opened; 0 is for help and for
    // a second start, 1 for a missing folder or unusable settings.
    return 2;
  }
  if (parsed.options->help) {
    std::fputs(programUsage(), stdout);
    return 0;
  }

  std::string folderError;
  const std::optional<std::string> appFolder = AppFolder(folderError);
  const std::optional<std::string> configFolder = userConfigFolder(folderError);
  if (!appFolder || !configFolder) {
    std::fprintf(stderr, "orva-config: %s\n", folderError.c_str());
    return 1;
  }

  // The check is made just before QApplication and reset right after it. Its message handler
  // therefore covers only the platform's start, and a fatal message later goes to the earlier
  // handler.
  std::optional<DisplayCheck> displayCheck(std::in_place);
  QApplication app(argc, argv);
  displayCheck.reset();
  QApplication::setApplicationName("orva-config");
  QApplication::setQuitOnLastWindowClosed(true);

  // A second start brings the running window to the front and ends.
  SingleInstance instance;
  // Only the first start goes on. A later one reports what it was given and ends with 0, because
  // the running window was raised.
  if (!instance.becomePrimary()) {
    std::fprintf(stderr, "orva-config: %s\n", qPrintable(secondStartNote(arguments)));
    return 0;
  }

  installFontSubstitutions();
  const OrgSettingsResult org = LoadOrgSettings();
  if (!org) {
    // The display is up by now, so the settings error is shown in a message box rather than on
    // stderr.
    QMessageBox::critical(nullptr, kWindowCaption, QString::fromStdString(org.error));
    return 1;
  }
  std::string error;
  auto backend = DeviceBackend::create(parsed.options->device, error);
  if (!backend) {
    std::fprintf(stderr, "orva-config: %s\n", error.c_str());
    return 2;
  }

  OrgSettings settings = *org.settings;
  if (parsed.options->gunItems) showGunItems(settings);
  WindowSetup setup;
  setup.inputCapture = [] { return makeInputCapture(); };
  // The desktop's pointer settings, shown as they are now.
  const std::unique_ptr<SystemPointer> pointer = SystemPointer::forThisSession(*configFolder);
  PointerSource pointerSource(*pointer);
  pointerSource.load(error);
  setup.pointer = &pointerSource;
  setup.appFolder = *appFolder;
  MainWindow window(settings, std::move(backend), std::move(setup));
  // Each activation request from a later start raises this window.
  QObject::connect(&instance, &SingleInstance::activationRequested, &window, [&window] { bringToFront(&window); });
  // Btn_LangClick runs only when the asked language differs from kFirstLanguage.
  if (parsed.options->language != kFirstLanguage) window.Btn_LangClick(parsed.options->language);
  window.show();
  window.startPolling();
  return app.exec();
}
