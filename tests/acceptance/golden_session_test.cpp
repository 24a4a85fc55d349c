// Golden sessions: each tests/golden/<name>.jsonl is an automation script played through the real
// executable; its answers (the captured log among them) must match <name>.expected line for line,
// so any change in behaviour shows as a diff. Numbers are compared to 3 decimals, and the folders
// of this checkout and of the run read as <assets> and <data>.
//
// After an intended change, rewrite the expected files with CC_UPDATE_GOLDEN=1 and review the diff.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/game_process.hpp"

namespace cc::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kGoldenDir = fs::path(CC_ASSET_DIR).parent_path() / "tests" / "golden";

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

struct Normalizer {
  std::string assets, data;
  Json operator()(const Json& j) const {
    if (j.is_object()) {
      Json out = Json::object();
      for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = (*this)(it.value());
      return out;
    }
    if (j.is_array()) {
      Json out = Json::array();
      for (const auto& v : j) out.push_back((*this)(v));
      return out;
    }
    if (j.is_number_float()) {
      const double r = std::round(j.get<double>() * 1000) / 1000;
      return r == 0 ? 0.0 : r;  // no "-0"
    }
    if (j.is_string()) {
      std::string s = j.get<std::string>();
      replaceAll(s, data, "<data>");
      replaceAll(s, assets, "<assets>");
      return s;
    }
    return j;
  }
};

std::vector<std::string> readLines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> sessions() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(kGoldenDir, ec))
    if (e.path().extension() == ".jsonl") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class GoldenSession : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenSession, AnswersAndLogMatchTheRecord) {
  const std::string name = GetParam();
  const fs::path dir = fs::temp_directory_path() / ("cc-golden-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const Normalizer normalize{fs::weakly_canonical(CC_ASSET_DIR).string(), dir.string()};

  std::vector<std::string> got;
  {
    GameProcess game({"--headless", "--data-dir", dir.string()});
    ASSERT_TRUE(game.running());
    for (const std::string& line : readLines(kGoldenDir / (name + ".jsonl"))) {
      const Json request = Json::parse(line, nullptr, false);
      ASSERT_FALSE(request.is_discarded()) << name << ".jsonl: not JSON: " << line;
      got.push_back(normalize(game.send(request)).dump());
    }
    game.finish();
  }
  fs::remove_all(dir);

  const fs::path expectedFile = kGoldenDir / (name + ".expected");
  if (std::getenv("CC_UPDATE_GOLDEN")) {
    std::ofstream out(expectedFile);
    for (const auto& l : got) out << l << "\n";
    GTEST_SKIP() << "rewrote " << expectedFile;
  }
  const std::vector<std::string> expected = readLines(expectedFile);
  ASSERT_FALSE(expected.empty()) << "no record in " << expectedFile << " (make it with CC_UPDATE_GOLDEN=1)";
  const std::size_t n = std::min(got.size(), expected.size());
  for (std::size_t i = 0; i < n; ++i) {
    // The first difference says what changed; the rest usually follows from it.
    ASSERT_EQ(got[i], expected[i]) << name << " answer " << i + 1 << " differs";
  }
  EXPECT_EQ(got.size(), expected.size()) << name << ": a different number of answers";
}

INSTANTIATE_TEST_SUITE_P(Sessions, GoldenSession, ::testing::ValuesIn(sessions()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace cc::test
