// Loading the engine as the program does, looking exports up by name, and
// the few faults that still end the program.
#include <cstdio>
#include <limits>

#include "engine_fixture.h"

// The hook as the program declares it in engine/ephem.h, exported from the
// test program so that the engine finds it by name.
extern "C" __attribute__((visibility("default"))) void ZodiaxRuntimeErrorHook(int code,
                                                                              const char* message) {
  std::fprintf(stderr, "hook %d: %s\n", code, message);
}
#include <elf.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace zx_test {
namespace {

class Library : public EngineBuildTest {};
ZX_FOR_BOTH_ENGINE_BUILDS(Library);

TEST_P(Library, ExportsAreFoundWhateverTheLetterCase) {
  for (const char* name : {"GREGTOJUL", "GregToJul", "gregtojul", "AstroExtras", "Moons_Angle",
                           "wep", "LOCAL_TIME", "NowTimes"}) {
    EXPECT_NE(engine().library().Lookup(name), nullptr) << name;
  }
  EXPECT_EQ(engine().library().Lookup("DayFractionToClock"), nullptr);  // internal
  EXPECT_EQ(engine().Get<WEP_PROC>("WEP")(0), 1);
}

TEST_P(Library, CallByNameCallsOnlyWhatItFinds) {
  Real48 jd = R(-1);
  EXPECT_TRUE(engine().library().Call<GREGTOJUL_PROC>("GregToJul", R(1), 1, 1996, &jd));
  EXPECT_EQ(Val(jd), 2450083.5L);
  jd = R(-1);
  EXPECT_FALSE(engine().library().Call<GREGTOJUL_PROC>("GregToJulian", R(1), 1, 1996, &jd));
  EXPECT_EQ(Val(jd), -1);
}

TEST(EngineLoading, PreferredBuildAndMissingLibrary) {
  EXPECT_EQ(platform::PreferredEngineFile(), std::numeric_limits<long double>::digits == 64
                                                 ? "libephem_hw.so"
                                                 : "libephem_sw.so");
  platform::EngineLibrary missing;
  EXPECT_FALSE(missing.Load("libephem_none.so"));
  EXPECT_FALSE(missing.IsLoaded());
  EXPECT_NE(missing.LoadError().find("libephem_none.so"), std::string::npos);
  EXPECT_EQ(missing.Lookup("GREGTOJUL"), nullptr);
  platform::EngineLibrary preferred;
  EXPECT_TRUE(preferred.Load());
  EXPECT_NE(preferred.FilePath().find(platform::PreferredEngineFile()), std::string::npos);
}

// A copy of an engine build cut to half its size once ended the program
// with SIGBUS inside dlopen; any other shared library loaded "successfully".
TEST(EngineLoading, DamagedOrForeignLibrariesAreRefused) {
  const std::string here = std::filesystem::temp_directory_path() / "zx_engine_check_XXXXXX";
  std::string directory = here;
  ASSERT_NE(::mkdtemp(directory.data()), nullptr);
  const std::string original = platform::ExecutableDirectory() + "/libephem_hw.so";
  const auto size = std::filesystem::file_size(original);
  const struct {
    const char* file;
    std::uintmax_t keep;  // bytes of the engine build kept
    const char* error;
  } cases[] = {
      {"half.so", size / 2, "it is cut short"},
      {"one_byte_short.so", size - 1, "it is cut short"},
      {"segments_cut.so", 0x8000, "it is cut short"},
      {"header_only.so", 64, "it is cut short"},
      {"tiny.so", 10, "it is too short for a shared library"},
  };
  for (const auto& c : cases) {
    const std::string path = directory + "/" + c.file;
    std::filesystem::copy_file(original, path);
    std::filesystem::resize_file(path, c.keep);
    platform::EngineLibrary engine;
    EXPECT_FALSE(engine.Load(c.file, directory)) << c.file;
    EXPECT_NE(engine.LoadError().find(c.error), std::string::npos) << engine.LoadError();
    EXPECT_FALSE(engine.IsLoaded());
  }
  std::ofstream(directory + "/text.so") << std::string(200, '#') << "not a library\n";
  platform::EngineLibrary text;
  EXPECT_FALSE(text.Load("text.so", directory));
  EXPECT_NE(text.LoadError().find("it is not an ELF file"), std::string::npos);
  // A real shared library of this machine, but not an engine.
  platform::EngineLibrary other;
  EXPECT_FALSE(other.Load("libnot_an_engine.so"));
  EXPECT_NE(other.LoadError().find("it has no export GREGTOJUL"), std::string::npos)
      << other.LoadError();
  EXPECT_FALSE(other.IsLoaded());
  std::filesystem::remove_all(directory);
}

// Of 200 full-size copies with 4 bytes flipped in the loader's metadata,
// most once ended in SIGSEGV or an ld.so assertion inside dlopen. A build
// must now match the checksum recorded beside it when it was built.
TEST(EngineLoading, BuildThatDoesNotMatchItsChecksumIsRefused) {
  std::string directory =
      (std::filesystem::temp_directory_path() / "zx_engine_checksum_XXXXXX").string();
  ASSERT_NE(::mkdtemp(directory.data()), nullptr);
  const std::string original = platform::ExecutableDirectory() + "/libephem_hw.so";
  for (const char* name : {"good.so", "flipped.so", "unrecorded.so"}) {
    std::filesystem::copy_file(original, directory + "/" + name);
    if (std::string(name) != "unrecorded.so") {
      std::filesystem::copy_file(original + ".sha256", directory + "/" + name + ".sha256");
    }
  }
  // Four bytes of the first entry of the dynamic section, which the shape
  // check of the file does not read.
  std::fstream file(directory + "/flipped.so", std::ios::in | std::ios::out | std::ios::binary);
  Elf64_Ehdr header{};
  file.read(reinterpret_cast<char*>(&header), sizeof header);
  std::streamoff dynamic = 0;
  for (int i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment{};
    file.seekg(static_cast<std::streamoff>(header.e_phoff + i * sizeof segment));
    file.read(reinterpret_cast<char*>(&segment), sizeof segment);
    if (segment.p_type == PT_DYNAMIC) dynamic = static_cast<std::streamoff>(segment.p_offset);
  }
  ASSERT_GT(dynamic, 0);
  char bytes[4];
  file.seekg(dynamic + 8);
  file.read(bytes, sizeof bytes);
  for (char& b : bytes) b = static_cast<char>(~b);
  file.seekp(dynamic + 8);
  file.write(bytes, sizeof bytes);
  file.close();

  const struct {
    const char* file;
    const char* error;  // "" for a build that loads
  } cases[] = {
      {"good.so", ""},
      {"flipped.so", "it is damaged: it does not match the checksum recorded when it was built"},
      {"unrecorded.so", "unrecorded.so.sha256 is missing"},
  };
  for (const auto& c : cases) {
    platform::EngineLibrary engine;
    EXPECT_EQ(engine.Load(c.file, directory), *c.error == '\0') << c.file;
    if (*c.error != '\0') {
      EXPECT_NE(engine.LoadError().find(c.error), std::string::npos) << engine.LoadError();
    }
  }
  std::filesystem::remove_all(directory);
}

TEST_P(Library, ResultsNotProducedKeepTheCallersValues) {
  PhaseResult p;
  CountedString times[6] = {};
  for (int i = 0; i < 6; ++i) p.days[i] = p.kinds[i] = -7;
  engine().Get<CALCNEXTMOONPHASES_PROC>("CalcNextMoonPhases")(
      0, 1, 1996, 0, R(0), 0, 0, 0, p.days, p.kinds, &p.count, &p.nextDay, &p.nextMonth,
      &p.nextYear, times);
  EXPECT_EQ(p.count, 4);
  EXPECT_EQ(p.days[4], -7);  // a month of four phases leaves entry 5 alone
  EXPECT_EQ(times[4][0], 0);
}

TEST_P(Library, PhaseRolledIntoTheNewYearIsTheNextPhase) {
  // Canberra, December 2030: the first quarter at 23:36 standard time on
  // 31 December is 00:36 summer time on 1 January 2031.
  const PhaseResult dec = engine().Phases(9, 12, 2030, 1, 10, false, true, false);
  EXPECT_EQ(dec.nextDay, 1);
  EXPECT_EQ(dec.nextMonth, 1);
  EXPECT_EQ(dec.nextYear, 2031);
  EXPECT_EQ(dec.kinds[5], 1);
  EXPECT_EQ(dec.times[5], "00:36");
  // Without summer time it stays in December, and the next phase comes
  // later.
  const PhaseResult noDst = engine().Phases(9, 12, 2030, 1, 10, true, true, false);
  EXPECT_EQ(noDst.count, dec.count + 1);
  EXPECT_EQ(noDst.days[noDst.count - 1], 31);
  EXPECT_EQ(noDst.times[noDst.count - 1], "23:36");
}

TEST_P(Library, TheProgramsRuntimeErrorHookGetsTheNumberAndMessage) {
  auto fraction = engine().Get<CALCMOONSFRACTION_PROC>("CALCMOONSFRACTION");
  Real48 out{};
  // The hook below writes what it was given; the engine ends the process
  // with the error number after it returns.
  EXPECT_EXIT(fraction(R(1.7e38L), &out), ::testing::ExitedWithCode(205),
              "hook 205: Runtime error 205 at [0-9A-F]{4}:[0-9A-F]{4}");
}

TEST_P(Library, OverflowEndsTheProgramWithError205) {
  auto fraction = engine().Get<CALCMOONSFRACTION_PROC>("CALCMOONSFRACTION");
  Real48 out{};
  EXPECT_EXIT(fraction(R(1.7e38L), &out), ::testing::ExitedWithCode(205),
              "Runtime error 205 at [0-9A-F]{4}:[0-9A-F]{4}");
}

TEST_P(Library, TruncationOutsideThe32BitRange) {
  // Lunation 1.96e9 puts the phase near day 3e9.
  auto flmoon = engine().Get<FLMOON_PROC>("FLMOON");
  int32_t day = 0;
  Real48 fraction{};
  if (std::string(GetParam()) == platform::kSoftwareEngineFile) {
    EXPECT_EXIT(flmoon(1960000000, 0, 1, &day, &fraction), ::testing::ExitedWithCode(207),
                "Runtime error 207 at ");
  } else {
    // The coprocessor's integer store gives the integer indefinite
    // (-2147483648) for the day count, which the 32-bit sum with the
    // lunation's base day then wraps; the program goes on.
    flmoon(1960000000, 0, 1, &day, &fraction);
    const std::uint32_t base = 2415020u + 28u * 1960000000u;
    EXPECT_EQ(day, static_cast<int32_t>(
                       base + static_cast<std::uint32_t>(std::numeric_limits<int32_t>::min())));
  }
}

}  // namespace
}  // namespace zx_test
