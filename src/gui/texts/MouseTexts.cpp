/*
 * Words the core's device, read, apply, fire-write and image-write outcomes as window texts in the
 * given language, filling each text's placeholders with counts, byte numbers or nested phrases.
 * transferText builds the phrase for a transfer that broke off, and stillDiffer the phrase for a
 * verify that still differed. The failure texts embed these phrases, and broken-off sentences pass
 * through asSentence. An empty string means there is nothing to report.
 */
#include "gui/texts/MouseTexts.h"

#include <array>

#include <QStringList>

#include "gui/texts/WindowTexts.h"

namespace orva::gui {
namespace {

// The names of the sections, in Section's order.
constexpr std::array<WindowText, kSections.size()> kSectionNames = {
    WindowText::RepairedDpiLevels, WindowText::RepairedActiveState, WindowText::RepairedButtons,
    WindowText::RepairedFireKeys,  WindowText::RepairedFireOffsets, WindowText::RepairedFireColours,
    WindowText::RepairedFireKey};

// The last byte of the parameters an apply writes first.
constexpr int kLastParameterByte = kParameterWriteLength - 1;

// The placeholders are filled in order with the count of differing places, the number of repair
// passes and the first differing place, or 0 if none differ. Example: diff {40, 41} after 2 passes
// gives 2, 2, 40.
QString stillDiffer(const std::vector<int>& diff, int passes, int language) {
  return windowText(WindowText::StillDiffer, language)
      .arg(diff.size())
      .arg(passes)
      .arg(diff.empty() ? 0 : diff.front());
}

// Two upper-case hex digits after "0x", for example status 10 gives "0x0A".
QString statusByte(int status) { return "0x" + QString::number(status, 16).toUpper().rightJustified(2, '0'); }

}  // namespace

QString deviceHint(const DevInfo& info, int language) {
  switch (info.outcome) {
    case DevInfoOutcome::Accepted:
      return {};
    case DevInfoOutcome::IdentityMismatch:
      // A mismatch with no identity read gives no hint. Otherwise identity bytes 0 and 1 go into
      // the text as plain integers.
      if (!info.identity) return {};
      return windowText(WindowText::MouseOtherModel, language).arg(int((*info.identity)[0])).arg(int((*info.identity)[1]));
    case DevInfoOutcome::NotUsable:
      if (!info.ParamAccess) return windowText(WindowText::MouseNoAccess, language);
      return windowText(WindowText::MouseUnknownChip, language).arg(int(info.chipCode));
    case DevInfoOutcome::Stopped:
      // A status that was read and is not kStatusReady is shown as a hex byte.
      if (info.status && *info.status != kStatusReady) {
        return windowText(WindowText::MouseNotReady, language).arg(statusByte(*info.status));
      }
      return windowText(WindowText::MouseNoAnswer, language);  // or ready, but the identity read went unanswered
  }
  return {};
}

QString repairedSettings(const std::vector<Section>& repaired, int language) {
  if (repaired.empty()) return {};
  QStringList names;
  // Each Section is cast to an index into kSectionNames, so that array must follow Section's
  // order. Names keep the order in which they appear in `repaired`.
  for (Section section : repaired) names << windowText(kSectionNames[static_cast<std::size_t>(section)], language);
  return windowText(WindowText::RepairedSettings, language)
      .arg(names.join(windowText(WindowText::ListSeparator, language)));
}

QString transferText(const BlockTransfer& transfer, int language) {
  // There are four cases: stopped or not stopped, each split by whether the transfer had started.
  // Only the cases after a start give the first failed chunk out of the total.
  if (transfer.stopped) {
    if (!transfer.started) return windowText(WindowText::TransferStoppedBeforeBegin, language);
    return windowText(WindowText::TransferStopped, language).arg(transfer.firstFailed).arg(transfer.chunks);
  }
  if (!transfer.started) return windowText(WindowText::TransferNoAnswer, language);
  return windowText(WindowText::TransferBrokeOff, language).arg(transfer.firstFailed).arg(transfer.chunks);
}

QString applyFailureText(const ApplyResult& result, int language) {
  const auto text = [language](WindowText which) { return windowText(which, language); };
  switch (result.outcome) {
    case ApplyOutcome::Written:
      return {};
    case ApplyOutcome::NotReady:
      return text(WindowText::ApplyNotReady);
    case ApplyOutcome::NoAccess:
      return text(WindowText::ApplyNoAccess);
    case ApplyOutcome::NotTaken: {
      // Steps after the parameters also name kLastParameterByte, the end of the part that was
      // written first.
      const QString differ = stillDiffer(result.VerifyDiff, result.repairPasses, language);
      switch (result.brokeAt) {
        case ApplyStep::FireDirectory:
          return text(WindowText::ApplyNotTakenFire).arg(differ).arg(kLastParameterByte);
        case ApplyStep::MacroSlots:
          return text(WindowText::ApplyNotTakenSlots).arg(differ).arg(kLastParameterByte);
        case ApplyStep::Parameters:
        case ApplyStep::Verifying:
          break;
      }
      return text(WindowText::ApplyNotTaken).arg(differ);
    }
    case ApplyOutcome::DeviceFailed:
      break;
  }
  // DeviceFailed ends up here. The broken-off sentence is chosen by the step it broke at, and
  // `partly` picks the partly-written wording for the parameters step.
  const QString broken = transferText(result.broken, language);
  switch (result.brokeAt) {
    case ApplyStep::Parameters:
      return asSentence(text(result.partly ? WindowText::ApplyBrokeOffPartly : WindowText::ApplyBrokeOff).arg(broken));
    case ApplyStep::Verifying:
      return asSentence(text(WindowText::ApplyBrokeOffVerifying).arg(broken));
    case ApplyStep::FireDirectory:
      return asSentence(text(WindowText::ApplyBrokeOffFire).arg(broken).arg(kLastParameterByte));
    case ApplyStep::MacroSlots:
      return asSentence(text(WindowText::ApplyBrokeOffSlots).arg(broken).arg(kLastParameterByte));
  }
  return {};
}

QString fireWriteFailureText(const FireWriteResult& result, int language) {
  switch (result.outcome) {
    case FireWriteOutcome::Written:
      return {};
    case FireWriteOutcome::NotReady:
      return windowText(WindowText::FireWriteNotReady, language);
    case FireWriteOutcome::NotUsable:
      return windowText(WindowText::FireWriteNotUsable, language);
    case FireWriteOutcome::NotTaken:
      return windowText(WindowText::FireWriteNotTaken, language)
          .arg(stillDiffer(result.VerifyDiff, result.repairPasses, language));
    case FireWriteOutcome::DeviceFailed:
      break;
  }
  // `begun` picks the partly-written wording.
  const WindowText text = result.begun ? WindowText::FireWriteBrokeOffPartly : WindowText::FireWriteBrokeOff;
  return asSentence(windowText(text, language).arg(transferText(result.broken, language)));
}

QString writeFailureText(const WriteResult& result, int language) {
  const auto text = [language](WindowText which) { return windowText(which, language); };
  // This is computed for every outcome but used only by BackupFailed and the broken-off sentences
  // below.
  const QString broken = transferText(result.broken, language);
  switch (result.outcome) {
    case WriteOutcome::Fail:
      return text(WindowText::WriteFail).arg(stillDiffer(result.VerifyDiff, result.repairPasses, language));
    case WriteOutcome::Aborted:
      break;
    case WriteOutcome::BackupFailed:
      // A backup file error, if one is given, is reported instead of a broken transfer.
      if (!result.backupError.empty()) {
        return text(WindowText::WriteBackupFile).arg(QString::fromStdString(result.backupError));
      }
      return asSentence(text(WindowText::WriteBackupBrokeOff).arg(broken));
    case WriteOutcome::NotReady:
      // A mouse that is not ready gets the same text as an apply would.
      return text(WindowText::ApplyNotReady);
    case WriteOutcome::NotUsable:
      return text(WindowText::WriteNotUsable);
    case WriteOutcome::DeviceFailed:
      return text(WindowText::WriteNoAnswer);
    case WriteOutcome::Verified:
      // A verified write reports only that the mouse did not close it.
      return result.closed ? QString() : text(WindowText::WriteNotClosed);
    case WriteOutcome::FileUnreadable:
    case WriteOutcome::ForeignImage:
      return {};
  }
  // Aborted ends up here. At the Repairing step the text also names how many places still differed
  // and the first of them, or 0.
  switch (result.brokeAt) {
    case WriteStep::Writing:
      return asSentence(text(result.partly ? WindowText::WriteBrokeOffPartly : WindowText::WriteBrokeOff).arg(broken));
    case WriteStep::Verifying:
      return asSentence(text(WindowText::WriteBrokeOffVerifying).arg(broken));
    case WriteStep::Repairing:
      return asSentence(text(WindowText::WriteBrokeOffRepairing)
                            .arg(broken)
                            .arg(result.VerifyDiff.size())
                            .arg(result.VerifyDiff.empty() ? 0 : result.VerifyDiff.front()));
  }
  return {};
}

}  // namespace orva::gui
