#pragma once
// orvactl set on profile files and on the virtual mouse: the files, a macro
// library with two macros, and the image compared byte for byte.

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/macros/MacroLibrary.h"
#include "core/macros/MacroSlots.h"
#include "core/params/Checksum.h"
#include "integration/cli/cli_fixture.h"

namespace orva::test {

class SetFixture : public CliFixture {
 protected:
  std::string at(const std::string& name) const { return (dir / name).string(); }

  CliRun set(const std::string& file, std::vector<std::string> settings) {
    settings.insert(settings.begin(), {"set", "--image", file});
    return orvactl(settings);
  }

  Image imageOf(const std::filesystem::path& file) {
    const Bytes bytes = bytesOf(file);
    Image image{};
    if (bytes.size() == image.size()) std::copy(bytes.begin(), bytes.end(), image.begin());
    return image;
  }

  // Default image 1 with `bytes` (address, value) changed and the three
  // checksums sealed again.
  static Image factoryWith(const std::vector<std::pair<int, int>>& bytes) {
    Image image = *builtInDefaultImage(1);
    for (const auto& [address, value] : bytes) image[address] = static_cast<std::uint8_t>(value);
    for (const Area& a : {kParameterA, kProfile, kFireKey}) sealChecksum(std::span(image).subspan(a.offset, a.length));
    return image;
  }

  // The addresses where two images differ, with both values: a readable failure.
  static std::string differences(const Image& got, const Image& wanted) {
    std::ostringstream out;
    for (int a = 0; a < kImageSize; ++a) {
      if (got[a] != wanted[a]) out << "byte " << a << ": " << int(got[a]) << ", wanted " << int(wanted[a]) << "\n";
    }
    return out.str();
  }

  // The data folder's macro library (the one `macros` uses): "Jump" plays
  // to its end, "Reload" stops when released; each holds one event.
  void makeLibrary() {
    MacroLibrary library((dir / "data" / "Macro.bin").string());
    ASSERT_TRUE(library.CheckPCMacro().ok());
    ASSERT_TRUE(library.newMacro("Jump").ok());
    ASSERT_TRUE(library.newMacro("Reload").ok());
    ASSERT_TRUE(library.storeData(0, macroData(StopMode::PlayToEnd, 0xA1)).ok());
    ASSERT_TRUE(library.storeData(1, macroData(StopMode::StopOnRelease, 0xA2)).ok());
  }

  static MacroData macroData(StopMode stop, std::uint8_t event) {
    MacroData data{};
    data[0] = static_cast<std::uint8_t>(stop);
    data[1] = 2;  // L: one content byte
    data[2] = event;
    data[3] = checksumOf(std::span(data).subspan(1, 2));
    return data;
  }

  // The record in device slot `slot` of an image.
  static MacroRecord slotRecord(const Image& image, int slot) {
    return MacroRecord::fromBytes(std::span(image).subspan(macroSlotImageOffset(slot), kMacroRecordSize));
  }
};

}  // namespace orva::test
